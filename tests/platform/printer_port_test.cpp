/*
 * Checks port names, the opening and writing of ports, and the printer status, using real files
 * and device nodes. A name is first sorted into parallel, serial or plain file; the first two are
 * then looked up in a device folder, which the fixture replaces with a scratch one. Failures come
 * back as a negative port or a short count, with the reason in a string.
 */
#include "platform/printer_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/scratch_directory.h"

namespace solunex::platform {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ParsePortName, DevicesOfTheirNumbersAndPlainFileNames) {
  struct Case {
    const char* name;
    bool valid;
    PortKind kind;
    int number;
  };
  // LPT0, LPT4 and COM5 are refused outright instead of being taken as names of print files.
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
    // The kind and number of a refused name are not compared.
    if (!port) continue;
    EXPECT_EQ(port->kind, c.kind) << c.name;
    EXPECT_EQ(port->number, c.number) << c.name;
  }
}

class PrinterPort : public ::testing::Test {
 protected:
  // The device folder is a setting that outlasts the test, so it is put back for the tests that
  // follow.
  void TearDown() override { SetDeviceFolder("/dev"); }
  // Device files of the test: a folder of links to real character devices or of plain
  // files, standing in for /dev.
  void Devices(std::initializer_list<std::pair<const char*, const char*>> links) {
    // The usb subfolder must exist before a link such as usb/lp2 can be made in it.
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

TEST_F(PrinterPort, APrintFileIsCreatedOrEmptiedInTheWorkingDirectory) {
  // The old text is longer than the four bytes written below, so a file that was not emptied would
  // show its tail.
  std::ofstream("F0315.DAT") << "old contents that must go";
  std::string failure;
  const int port = OpenPrinterPort("F0315.DAT", failure);
  ASSERT_GE(port, 0) << failure;
  const std::uint8_t bytes[] = {0x1B, 'K', 0x00, 0xFF};
  EXPECT_EQ(WritePrinterPort(port, bytes, 4, failure), 4u);
  ClosePrinterPort(port);
  // The explicit length keeps the zero byte; without it the expected string would end after the K.
  EXPECT_EQ(Contents("F0315.DAT"), std::string("\x1BK\0\xFF", 4));
}

TEST_F(PrinterPort, ALinkOrANonRegularFileUnderThePrintFileNameIsRefused) {
  std::ofstream("elsewhere") << "keep";
  fs::create_symlink("elsewhere", "F0315.DAT");
  std::string failure;
  EXPECT_EQ(OpenPrinterPort("F0315.DAT", failure), -1);
  EXPECT_FALSE(failure.empty());
  // The refusal must come before any emptying, or the link's target would have lost its text.
  EXPECT_EQ(Contents("elsewhere"), "keep");

  // A blocking write-only open of a FIFO waits for a reader, and none comes here, so the refusal
  // must not depend on such an open.
  ASSERT_EQ(::mkfifo("F0316.DAT", 0600), 0);
  EXPECT_EQ(OpenPrinterPort("F0316.DAT", failure), -1);
  fs::create_directory("F0317.DAT");
  EXPECT_EQ(OpenPrinterPort("F0317.DAT", failure), -1);
}

TEST_F(PrinterPort, APathIsNeverOpened) {
  // The folder exists, so the open fails because of the name and not because of a missing
  // directory.
  fs::create_directory("sub");
  std::string failure;
  EXPECT_EQ(OpenPrinterPort("sub/F0315.DAT", failure), -1);
  EXPECT_EQ(failure, "not an output port");
  EXPECT_FALSE(fs::exists("sub/F0315.DAT"));
}

TEST_F(PrinterPort, APortWithoutItsDeviceCannotBeOpenedAndHasNoDevice) {
  // An empty list still switches to an empty device folder, which keeps the result independent of
  // the machine's own printers.
  Devices({});
  std::string failure;
  EXPECT_EQ(OpenPrinterPort("LPT1", failure), -1);
  EXPECT_EQ(failure, "no such device");
  EXPECT_EQ(OpenPrinterPort("COM2", failure), -1);
  EXPECT_EQ(ReadParallelStatus(1).kind, PortStatusKind::kNoDevice);
}

TEST_F(PrinterPort, DevicesAreFoundByNumberAndMustBeCharacterDevices) {
  // Device files count from 0 and port names from 1: LPT2 finds lp1, LPT3 finds usb/lp2 and COM4
  // finds ttyS3.
  Devices(
      {{"lp1", "/dev/null"}, {"usb/lp2", "/dev/null"}, {"ttyS3", "/dev/null"}, {"lp0", nullptr}});
  std::string failure;
  for (const char* name : {"LPT2", "LPT3", "COM4"}) {
    const int port = OpenPrinterPort(name, failure);
    EXPECT_GE(port, 0) << name << ": " << failure;
    ClosePrinterPort(port);
  }
  EXPECT_EQ(OpenPrinterPort("LPT1", failure), -1);  // a plain file stands there
  EXPECT_EQ(failure, "not a device");
  // A device without a printer status may print; a plain file gives none either.
  EXPECT_EQ(ReadParallelStatus(2).kind, PortStatusKind::kNoStatus);
  // Something stands under the name lp0, so the answer differs from the kNoDevice of an empty
  // folder.
  EXPECT_EQ(ReadParallelStatus(1).kind, PortStatusKind::kNoStatus);
}

TEST_F(PrinterPort, AFailedWriteReportsHowMuchWasWrittenAndWhy) {
  // On Linux /dev/full opens normally and fails each write for lack of space.
  Devices({{"ttyS0", "/dev/full"}});
  std::string failure;
  const int port = OpenPrinterPort("COM1", failure);
  ASSERT_GE(port, 0) << failure;
  const std::uint8_t bytes[8] = {};
  EXPECT_EQ(WritePrinterPort(port, bytes, sizeof bytes, failure), 0u);
  EXPECT_EQ(failure, "No space left on device");
  ClosePrinterPort(port);
}

// The register values follow from keeping the top five bits and flipping acknowledge and error,
// 0x48: 0xD8 becomes 0x90, 0xF8 becomes 0xB0 and 0x50 becomes 0x18.
TEST(PrinterStatus, ParallelRegisterAndUsbStatusGiveThePrinterServiceBits) {
  // Ready: not busy, no acknowledge pulse (high), selected, no error (high).
  EXPECT_EQ(StatusFromParallelRegister(0xD8), 0x90);
  EXPECT_EQ(StatusFromParallelRegister(0xDF), 0x90);  // the unused low bits are dropped
  EXPECT_EQ(StatusFromParallelRegister(0xF8), 0xB0);  // out of paper
  EXPECT_EQ(StatusFromParallelRegister(0x50), 0x18);  // busy, selected, error line low
  // The USB status has no busy bit. Of these four values only 0x18, selected with paper and no
  // error, comes out as not busy, 0x80.
  EXPECT_EQ(StatusFromUsbPortStatus(0x18), 0x90);
  EXPECT_EQ(StatusFromUsbPortStatus(0x38), 0x38);
  EXPECT_EQ(StatusFromUsbPortStatus(0x08), 0x08);
  EXPECT_EQ(StatusFromUsbPortStatus(0x10), 0x58);
}

}  // namespace
}  // namespace solunex::platform
