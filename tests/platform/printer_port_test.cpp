/*
 * Follows a printout from its port name to a device or a print file. ParsePortName sorts names
 * into parallel ports, serial ports and files; OpenPrinterPort fills a PrinterPort,
 * WritePrinterPort takes the bytes, and ClosePrinterPort ends the job, its flag telling whether
 * the printout is complete. A print file shows its new content only after a complete close. The
 * device folder is shared state, which the fixture points at a scratch folder and then back to
 * /dev.
 */
#include "platform/printer_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/file_helpers.h"
#include "support/scratch_directory.h"

namespace solunex::platform {
namespace {

namespace fs = std::filesystem;
using testing::Contents;

TEST(ParsePortName, DevicesOfTheirNumbersAndPlainFileNames) {
  struct Case {
    const char* name;
    bool valid;
    PortKind kind;
    int number;
  };
  // Port numbers start at 1 and end at 3 for LPT and 4 for COM. LPT0, LPT4 and COM5 are refused
  // outright; they do not fall back to files of those names.
  const Case cases[] = {
      {"LPT1", true, PortKind::kParallel, 1},      {"LPT3", true, PortKind::kParallel, 3},
      {"COM1", true, PortKind::kSerial, 1},        {"COM4", true, PortKind::kSerial, 4},
      {"F0315.DAT", true, PortKind::kFile, 0},     {"out_file-1.prn", false, PortKind::kFile, 0},
      {"LPT0", false, PortKind::kFile, 0},         {"LPT4", false, PortKind::kFile, 0},
      {"COM5", false, PortKind::kFile, 0},         {"", false, PortKind::kFile, 0},
      {"../F0315.DAT", false, PortKind::kFile, 0}, {"/tmp/x", false, PortKind::kFile, 0},
      {"a/b", false, PortKind::kFile, 0},          {".profile", false, PortKind::kFile, 0},
      {"a b", false, PortKind::kFile, 0},
  };
  for (const Case& c : cases) {
    const std::optional<PortName> port = ParsePortName(c.name);
    ASSERT_EQ(port.has_value(), c.valid) << c.name;
    // A refused name has no kind or number, so those columns are mere fillers in the invalid rows.
    if (!port) continue;
    EXPECT_EQ(port->kind, c.kind) << c.name;
    EXPECT_EQ(port->number, c.number) << c.name;
  }
}

class PrinterPorts : public ::testing::Test {
 protected:
  // The folder setting would otherwise carry over into the next test and point at this test's
  // scratch directory.
  void TearDown() override { SetDeviceFolder("/dev"); }
  // Device files of the test: a folder of links to real character devices or of plain
  // files, standing in for /dev.
  void Devices(std::initializer_list<std::pair<const char*, const char*>> links) {
    // The usb subfolder is made even for an empty list, so a link such as usb/lp2 has a parent to
    // stand in.
    fs::create_directories(scratch.Path() / "dev" / "usb");
    for (const auto& [name, target] : links) {
      if (target != nullptr)
        fs::create_symlink(target, scratch.Path() / "dev" / name);
      else
        std::ofstream(scratch.Path() / "dev" / name) << "x";
    }
    SetDeviceFolder((scratch.Path() / "dev").string());
  }
  testing::ScratchDirectory scratch;
};

TEST_F(PrinterPorts, APrintFileTakesItsNewContentWholeInTheWorkingDirectory) {
  std::ofstream("F0315.DAT") << "old contents that must go";
  ::chmod("F0315.DAT", 0640);
  PrinterPort port;
  std::string failure;
  ASSERT_TRUE(OpenPrinterPort("F0315.DAT", port, failure)) << failure;
  // The zero and 0xFF bytes show that printer data passes through unchanged and is measured by its
  // length, not by a terminator.
  const std::uint8_t bytes[] = {0x1B, 'K', 0x00, 0xFF};
  EXPECT_EQ(WritePrinterPort(port, bytes, 4, failure), 4u);
  EXPECT_EQ(Contents("F0315.DAT"), "old contents that must go");  // until the end
  EXPECT_TRUE(ClosePrinterPort(port, true, failure)) << failure;
  // The hex escape ends at K, which is no hex digit, and the length of 4 keeps the zero byte in
  // the expected string.
  EXPECT_EQ(Contents("F0315.DAT"), std::string("\x1BK\0\xFF", 4));
  struct stat info {};
  ASSERT_EQ(::stat("F0315.DAT", &info), 0);
  // The new content must keep the old file's permissions; the mask strips the file type bits from
  // the mode.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // One entry means that no temporary file stays beside the finished one.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(PrinterPorts, AnIncompletePrintoutLeavesTheOldFileAndNothingElse) {
  std::ofstream("F0315.DAT") << "the last printout";
  PrinterPort port;
  std::string failure;
  ASSERT_TRUE(OpenPrinterPort("F0315.DAT", port, failure)) << failure;
  const std::uint8_t bytes[] = {0x1B, '@'};
  WritePrinterPort(port, bytes, 2, failure);
  // Dropping an incomplete printout as asked counts as success, so the close returns true although
  // the file keeps its old content.
  EXPECT_TRUE(ClosePrinterPort(port, false, failure));
  EXPECT_EQ(Contents("F0315.DAT"), "the last printout");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(PrinterPorts, ALinkOrANonRegularFileUnderThePrintFileNameIsRefusedInOurWords) {
  std::ofstream("elsewhere") << "keep";
  fs::create_symlink("elsewhere", "F0315.DAT");
  ASSERT_EQ(::mkfifo("F0316.DAT", 0600), 0);
  fs::create_directory("F0317.DAT");
  const struct {
    const char* name;
    const char* failure;
  } cases[] = {
      {"F0315.DAT", "a link stands under that name"},
      {"F0316.DAT", "not a regular file"},  // a FIFO without a reader: no wait either
      {"F0317.DAT", "not a regular file"},
  };
  for (const auto& c : cases) {
    PrinterPort port;
    std::string failure;
    EXPECT_FALSE(OpenPrinterPort(c.name, port, failure)) << c.name;
    EXPECT_EQ(failure, c.failure) << c.name;
  }
  EXPECT_EQ(Contents("elsewhere"), "keep");
  // The four entries are the link, its target, the FIFO and the folder; a refused open adds
  // nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 4);
}

TEST_F(PrinterPorts, APathIsNeverOpened) {
  // The folder exists, so the open cannot fail merely because a directory is absent: the name
  // itself is refused.
  fs::create_directory("sub");
  PrinterPort port;
  std::string failure;
  EXPECT_FALSE(OpenPrinterPort("sub/F0315.DAT", port, failure));
  EXPECT_EQ(failure, "not an output port");
  EXPECT_FALSE(fs::exists("sub/F0315.DAT"));
}

TEST_F(PrinterPorts, APortWithoutItsDeviceCannotBeOpenedAndHasNoDevice) {
  Devices({});
  PrinterPort port;
  std::string failure;
  EXPECT_FALSE(OpenPrinterPort("LPT1", port, failure));
  EXPECT_EQ(failure, "no such device");
  EXPECT_FALSE(OpenPrinterPort("COM2", port, failure));
  // No device is a different answer from a device that gives no status, which the next test
  // expects.
  EXPECT_EQ(ReadParallelStatus(1).kind, PortStatusKind::kNoDevice);
}

TEST_F(PrinterPorts, DevicesAreFoundByNumberAndMustBeCharacterDevices) {
  // Device files count from 0 and ports from 1, so LPT2 is lp1, LPT3 is usb/lp2 and COM4 is ttyS3.
  // /dev/null serves as a real character device, while the null target makes lp0 a plain file.
  Devices(
      {{"lp1", "/dev/null"}, {"usb/lp2", "/dev/null"}, {"ttyS3", "/dev/null"}, {"lp0", nullptr}});
  std::string failure;
  for (const char* name : {"LPT2", "LPT3", "COM4"}) {
    PrinterPort port;
    EXPECT_TRUE(OpenPrinterPort(name, port, failure)) << name << ": " << failure;
    EXPECT_TRUE(ClosePrinterPort(port, true, failure));
  }
  PrinterPort port;
  EXPECT_FALSE(OpenPrinterPort("LPT1", port, failure));  // a plain file stands there
  EXPECT_EQ(failure, "not a device");
  // A device without a printer status may print; a plain file gives none either.
  EXPECT_EQ(ReadParallelStatus(2).kind, PortStatusKind::kNoStatus);
  EXPECT_EQ(ReadParallelStatus(1).kind, PortStatusKind::kNoStatus);
}

TEST_F(PrinterPorts, AFailedWriteReportsHowMuchWasWrittenAndWhy) {
  // /dev/full fails writes with "no space left", so an error can be provoked without filling a
  // disk.
  Devices({{"ttyS0", "/dev/full"}});
  PrinterPort port;
  std::string failure;
  ASSERT_TRUE(OpenPrinterPort("COM1", port, failure)) << failure;
  const std::uint8_t bytes[8] = {};
  EXPECT_EQ(WritePrinterPort(port, bytes, sizeof bytes, failure), 0u);
  EXPECT_EQ(failure, "No space left on device");
  ClosePrinterPort(port, false, failure);
}

// The parallel cases all fit one rule: drop the low three bits, then flip 0x40 and 0x08. For
// example, 0xD8 ^ 0x48 = 0x90, and 0x50 ^ 0x48 = 0x18.
TEST(PrinterStatus, ParallelRegisterAndUsbStatusGiveThePrinterServiceBits) {
  // Ready: not busy, no acknowledge pulse (high), selected, no error (high).
  EXPECT_EQ(StatusFromParallelRegister(0xD8), 0x90);
  EXPECT_EQ(StatusFromParallelRegister(0xDF), 0x90);  // the unused low bits are dropped
  EXPECT_EQ(StatusFromParallelRegister(0xF8), 0xB0);  // out of paper
  EXPECT_EQ(StatusFromParallelRegister(0x50), 0x18);  // busy, selected, error line low
  // Of the four USB values only 0x18, selected with paper and no error, gives the not-busy bit
  // 0x80. The others each lack one condition: paper in 0x38, selection in 0x08, freedom from error
  // in 0x10.
  EXPECT_EQ(StatusFromUsbPortStatus(0x18), 0x90);
  EXPECT_EQ(StatusFromUsbPortStatus(0x38), 0x38);
  EXPECT_EQ(StatusFromUsbPortStatus(0x08), 0x08);
  EXPECT_EQ(StatusFromUsbPortStatus(0x10), 0x58);
}

}  // namespace
}  // namespace solunex::platform
