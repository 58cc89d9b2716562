/*
 * Checks chart printing from the chosen port to the finished output: the message for a printer's
 * status, the name of the print file, the bytes written and the reason given for a failure. Model
 * and port are process-wide settings that PrintChart reads, so each test sets what it needs first
 * and the fixture resets them afterwards. Ports resolve to links in a scratch device folder, so no
 * real printer is touched.
 */
#include "printing/print_chart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "dump_fixture.h"
#include "platform/printer_port.h"
#include "printing/model_table.h"
#include "printing/printer_choice.h"
#include "printing/printer_status.h"
#include "printing/screen_dump.h"
#include "support/file_size_limit.h"
#include "support/scratch_directory.h"

namespace solunex::printing {
namespace {

namespace fs = std::filesystem;
using platform::graphics::Framebuffer;

TEST(StatusByteMessage, TheFiveStatusBytes) {
  const std::pair<std::uint8_t, std::string_view> cases[] = {
      {0x90, ""},
      {0x10, "Printer is off or not connected to designated port."},
      {0x18, "Printer is not on line."},
      {0x38, "Printer is out of paper or warming up."},
      {0x58, "I/O ERROR"},
      {0x91, "Printer is off or not connected to designated port."},  // time-out, not busy
      {0x96, ""},                                                     // bits 1 and 2 do not count
  };
  // The cast prints the byte as a number; a uint8_t would be streamed as a character.
  for (const auto& [status, message] : cases)
    EXPECT_EQ(StatusByteMessage(status), message) << int(status);
}

// The month counts from 0 and the day from 1, each padded to two digits: (2, 15) gives 0315.
TEST(PrintFileName, MonthAndDayOfTheSelection) {
  EXPECT_EQ(PrintFileName(2, 15), "F0315.DAT");
  EXPECT_EQ(PrintFileName(0, 1), "F0101.DAT");
  EXPECT_EQ(PrintFileName(11, 31), "F1231.DAT");
}

class PrintChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillNoise(screen);
    fs::create_directories(scratch.Path() / "dev");
    platform::SetDeviceFolder((scratch.Path() / "dev").string());
  }
  // Both settings outlive the fixture; without this a later test would look for devices in this
  // test's scratch folder.
  void TearDown() override {
    platform::SetDeviceFolder("/dev");
    ResetPrinterChoice();
  }
  // Device names count from 0 and ports from 1: LPT2 is lp1, COM2 is ttyS1.
  void Device(const char* name, const char* target) {
    fs::create_symlink(target, scratch.Path() / "dev" / name);
  }

  std::unique_ptr<Framebuffer> screenStore = std::make_unique<Framebuffer>();
  // Bound to *screenStore, so it must stay declared after it: members are initialised in order of
  // declaration.
  Framebuffer& screen = *screenStore;
  testing::ScratchDirectory scratch;
};

// The device folder is empty here, so a check that looked for COM1's device would report a
// message.
TEST_F(PrintChartTest, FilesAndSerialPortsAreNeverChecked) {
  for (const char* port : {"F0315.DAT", "COM1", "COM4"}) {
    SetOutputPort(port);
    EXPECT_EQ(PrinterStatusMessage(), "") << port;
  }
}

TEST_F(PrintChartTest, AParallelPortWithoutItsDeviceIsOff) {
  SetOutputPort("LPT2");
  EXPECT_EQ(PrinterStatusMessage(), "Printer is off or not connected to designated port.");
  Device("lp1", "/dev/null");  // a device without a printer status may print
  EXPECT_EQ(PrinterStatusMessage(), "");
}

// The print file holds what the screen dump writes for the chart's layout.
TEST_F(PrintChartTest, ThePrintFileHoldsTheChartForTheChosenModel) {
  SetPrinterModel(56);
  SetOutputPort("F0315.DAT");
  // A successful print must clear an earlier message.
  std::string failure = "stale";
  ASSERT_TRUE(PrintChart(screen, failure));
  EXPECT_EQ(failure, "");
  std::ifstream in("F0315.DAT", std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  MemoryOutput memory;
  OutputSink sink = memory.Sink();
  // The same job set up by hand with model 56's driver. It comes after PrintChart, so these
  // settings cannot help the file under test.
  ASSERT_TRUE(LoadDriver(65, "F0315.DAT"));
  SetDisplayMode(0x12);
  SetOptions({true, true, true});
  SetPaletteMap({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
  ASSERT_TRUE(PrintRegion(screen, sink, 0, 0, 639, 479, {800, 0, 100, 100}));
  EXPECT_EQ(file, memory.bytes);
  // Keeps two equally empty outputs from passing: 1200 raster rows of 113 bytes are 135600 bytes
  // before any control sequences.
  EXPECT_GT(file.size(), 1200u * 113u);
}

TEST_F(PrintChartTest, TheVideoModeFollowsTheScreenHeight) {
  for (const auto& [height, mode] : {std::pair{480, 0x12}, {350, 0x10}, {200, 0x0E}}) {
    screen.height = height;
    EXPECT_EQ(VideoModeOf(screen), mode);
  }
}

TEST_F(PrintChartTest, FailuresSayWhy) {
  std::string failure;
  SetOutputPort("LPT1");
  EXPECT_FALSE(PrintChart(screen, failure));
  EXPECT_EQ(failure, "LPT1 could not be opened: no such device");

  // /dev/full opens normally but fails each write for lack of space, so the error arises after the
  // open.
  Device("ttyS1", "/dev/full");
  SetOutputPort("COM2");
  EXPECT_FALSE(PrintChart(screen, failure));
  EXPECT_EQ(failure, "short write to COM2: No space left on device");

  // A full disk: the print file stays as it was, with nothing beside it.
  std::ofstream("F0315.DAT") << "the last printout";
  SetOutputPort("F0315.DAT");
  {
    // The chart is larger than 4096 bytes, so writing fails partway; the block lifts the limit
    // before the results are read.
    testing::FileSizeLimit full(4096);
    EXPECT_FALSE(PrintChart(screen, failure));
  }
  EXPECT_EQ(failure, "short write to F0315.DAT: File too large");
  std::ifstream in("F0315.DAT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "the last printout");
  // The two entries are F0315.DAT and dev; a third would be a partial file left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);  // and dev

  // A name with a folder part is refused as a port, and the message quotes it.
  SetOutputPort("../F0315.DAT");
  EXPECT_FALSE(PrintChart(screen, failure));
  EXPECT_EQ(failure, "\"../F0315.DAT\" is not an output port");
}

}  // namespace
}  // namespace solunex::printing
