// A clean screen, window stack, menu table and input layer for each test, with a
// headless frontend fed by a key script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/frontend.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/screen_record.h"
#include "platform/video.h"
#include "support/kept_records.h"
#include "support/program_state.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::ui {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }

  // Feeds the key script to everything that reads input from now on.
  void UseKeys(std::string_view script, bool withMouse = true) {
    const platform::KeyScript parsed = platform::ParseKeyScript(script);
    ASSERT_EQ(parsed.error, "");
    frontend_ = std::make_unique<platform::HeadlessFrontend>(parsed.events, withMouse);
    frontend_->KeepLast(testing::kKeptRecords);
    platform::SetFrontend(frontend_.get());
  }

  // Covers the screen with varied characters and attributes, so that a restore that
  // misplaces a single cell shows.
  static void FillPattern() {
    for (int row = 0; row < platform::kScreenRows; ++row)
      for (int column = 0; column < platform::kScreenColumns; ++column)
        platform::WriteCell(row, column,
                            {static_cast<std::uint8_t>('!' + (row * 7 + column) % 90),
                             static_cast<std::uint8_t>((row * 16 + column) % 256)});
  }

  static platform::ScreenRecord Screen() { return platform::CaptureScreen(); }
  // The code-page-437 bytes of columns [column, column + length) of a row.
  static std::string TextAt(int row, int column, int length) {
    std::string text;
    const platform::ScreenRecord screen = Screen();
    for (int i = column; i < column + length; ++i)
      text += static_cast<char>(screen.CharacterAt(row, i));
    return text;
  }
  static int AttributeAt(int row, int column) { return Screen().AttributeAt(row, column); }

  std::unique_ptr<platform::HeadlessFrontend> frontend_;

 private:
  static void ResetAll() { testing::ResetProgramState(); }
};

}  // namespace solunex::ui
