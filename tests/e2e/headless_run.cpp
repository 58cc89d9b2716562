/*
 * Replays a string of keys through the shell inside the test process and gathers what it showed
 * into a HeadlessRun. Clock, year, video and input are set through shared program state, so they
 * are prepared before the shell starts. Frontend and fixed clock are released after it, before the
 * records are copied out.
 */
#include "e2e/headless_run.h"

#include <gtest/gtest.h>

#include <fstream>

#include "calendar/today.h"
#include "core/selection.h"
#include "locations/profile_place.h"
#include "platform/clock.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/video.h"
#include "support/kept_records.h"
#include "support/poll_limit.h"

namespace solunex::testing {
namespace {

// Far more polls than any story makes.
constexpr long kPollLimit = 100000;

}  // namespace

std::string ProfileFirstLine() {
  std::ifstream profile(locations::ProfilePath());
  std::string line;
  std::getline(profile, line);
  return line;
}

HeadlessRun RunHeadless(const std::string& keys, const std::string& now) {
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  const auto fixed = platform::ParseLocalDateTime(now);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns a HeadlessRun.
  EXPECT_TRUE(fixed.has_value()) << now;
  platform::SetFixedNow(fixed);
  // The year of the clock, as the program takes it when no --year is given.
  core::TheSelection().year =
      static_cast<std::int16_t>(core::PredictionYearOf(calendar::LocalToday().year));
  platform::ResetVideo();
  platform::ResetInput();

  const platform::KeyScript script = platform::ParseKeyScript(keys);
  EXPECT_EQ(script.error, "");
  platform::HeadlessFrontend frontend(script.events);
  frontend.KeepLast(kKeptRecords);
  PollLimit limit(frontend, kPollLimit);
  // The shell talks to the limit, which wraps the recording frontend. Both are locals, so the
  // pointer must be cleared before this function returns.
  platform::SetFrontend(&limit);
  HeadlessRun run;
  run.outcome = shell::RunShell();
  platform::SetFrontend(nullptr);
  EXPECT_FALSE(limit.Exceeded()) << keys << ": the run would not end";
  platform::SetFixedNow(std::nullopt);
  run.screens.assign(frontend.Records().begin(), frontend.Records().end());
  run.pauses.assign(frontend.Pauses().begin(), frontend.Pauses().end());
  run.beeps = frontend.Beeps();
  run.finalScreen = platform::CaptureScreen();
  run.lastPicture = frontend.LastPicture();
  return run;
}

}  // namespace solunex::testing
