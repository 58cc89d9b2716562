/*
 * Turns the text of a key script into a list of user actions. ReadKeyScriptFile checks and loads
 * the file, then passes its text to ParseKeyScript, which takes tokens from a Scanner and turns
 * them into events, mostly through the table of named keys. The first problem ends the parse
 * through Refused, which drops the events gathered so far. Scanner and its tokens are views, so
 * the text must outlive them.
 */
#include "platform/key_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>

#include "output/message_text.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace solunex::platform {
namespace {

using Kind = ScriptEvent::Kind;

// Built on the first call and then shared, so iterators from separate calls belong to the same
// map. The transparent std::less<> lets find take a string_view without making a string.
const std::map<std::string, ScriptEvent, std::less<>>& NamedKeys() {
  static const std::map<std::string, ScriptEvent, std::less<>> names = [] {
    std::map<std::string, ScriptEvent, std::less<>> m = {
        {"Up", {Kind::kExtendedKey, scan::kUp}},
        {"Down", {Kind::kExtendedKey, scan::kDown}},
        {"Left", {Kind::kExtendedKey, scan::kLeft}},
        {"Right", {Kind::kExtendedKey, scan::kRight}},
        {"Home", {Kind::kExtendedKey, scan::kHome}},
        {"End", {Kind::kExtendedKey, scan::kEnd}},
        {"PgUp", {Kind::kExtendedKey, scan::kPageUp}},
        {"PgDn", {Kind::kExtendedKey, scan::kPageDown}},
        {"Ins", {Kind::kExtendedKey, scan::kInsert}},
        {"Del", {Kind::kExtendedKey, scan::kDelete}},
        {"Ctrl+Left", {Kind::kExtendedKey, scan::kCtrlLeft}},
        {"Ctrl+Right", {Kind::kExtendedKey, scan::kCtrlRight}},
        {"Shift+Tab", {Kind::kExtendedKey, scan::kShiftTab}},
        {"Enter", {Kind::kKey, key::kEnter}},
        {"Esc", {Kind::kKey, key::kEscape}},
        {"Tab", {Kind::kKey, key::kTab}},
        {"Backspace", {Kind::kKey, key::kBackspace}},
        {"Space", {Kind::kKey, ' '}},
        {"LeftUp", {Kind::kMouseRelease, mouse_event::kLeftReleased}},
        {"RightUp", {Kind::kMouseRelease, mouse_event::kRightReleased}},
        {"MiddleUp", {Kind::kMouseRelease, mouse_event::kMiddleReleased}},
        {"Break", {Kind::kBreak, 0}},
    };
    // Built by appending: GCC 12 warns falsely about operator+ on short strings.
    const auto named = [](const char* prefix, const std::string& suffix) {
      std::string name = prefix;
      name.append(suffix);
      return name;
    };
    // The function keys' scan codes are consecutive: F10 is 59 + 10 - 1 = 68.
    for (int f = 1; f <= 10; ++f)
      m[named("F", std::to_string(f))] = {Kind::kExtendedKey, scan::kF1 + f - 1};
    // Alt letters are extended keys, but Ctrl letters are plain characters 1 to 26, so Ctrl+M
    // gives 13, the same event as Enter.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      m[named("Alt+", std::string(1, letter))] = {Kind::kExtendedKey, scan::AltLetter(letter)};
      m[named("Ctrl+", std::string(1, letter))] = {Kind::kKey, letter - 'A' + 1};
    }
    return m;
  }();
  return names;
}

// A whole number of cells, clamped to ±kMouseMoveLimitCells however many digits it has.
bool ParseCells(std::string_view text, int& cells) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops after the last digit even when the number is out of range, so this test
  // covers both cases. "12x" and "1.5" fail here, and so does "+5", since from_chars takes no plus
  // sign.
  if (end != text.data() + text.size()) return false;
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves value unchanged when the number is out of range, so the sign has to come
    // from the text.
    value = text.front() == '-' ? -kMouseMoveLimitCells : kMouseMoveLimitCells;
  } else if (error != std::errc{}) {
    return false;
  }
  cells =
      static_cast<int>(std::clamp<long long>(value, -kMouseMoveLimitCells, kMouseMoveLimitCells));
  return true;
}

// What an over-long script is told.
constexpr const char* kOverLimit = "larger than 16 MiB";
// Stops the build if the limit changes without the wording above.
static_assert(kKeyScriptLimitBytes == 16 * 1024 * 1024);

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // Next token; a quoted text comes back with its quotes.
  bool Next(std::string_view& token) {
    SkipBlanksAndComments();
    // Leaves start_ alone at the end of the text, so Error reports a MouseMove that is cut short
    // on the line of the last token found.
    if (at_ >= text_.size()) return false;
    start_ = at_;
    if (text_[at_] == '"') {
      // Quoted text has no escapes and may run over line ends, which are then typed too. Without a
      // closing quote the token is the rest of the text, and ParseKeyScript refuses it.
      const std::size_t close = text_.find('"', at_ + 1);
      at_ = close == std::string_view::npos ? text_.size() : close + 1;
    } else {
      while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    token = text_.substr(start_, at_ - start_);
    return true;
  }

  // "key script line N: " for the line the last token starts on, and the problem.
  std::string Error(std::string_view problem) const { return ErrorAt(text_, start_, problem); }

  static std::string ErrorAt(std::string_view text, std::size_t at, std::string_view problem) {
    const auto lines =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    std::string error = "key script line " + std::to_string(lines + 1) + ": ";
    return error.append(problem);
  }

 private:
  // A # opens a comment only where a token would start and only before a blank or the end of the
  // text. So "# note" is skipped, "#x" is a token, and a # to be typed must be quoted.
  void SkipBlanksAndComments() {
    while (at_ < text_.size()) {
      if (std::isspace(static_cast<unsigned char>(text_[at_]))) {
        ++at_;
      } else if (text_[at_] == '#' && (at_ + 1 >= text_.size() ||
                                        std::isspace(static_cast<unsigned char>(text_[at_ + 1])))) {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t start_ = 0;
};

// A script that did not parse: its error, no events.
KeyScript Refused(std::string error) {
  return {{}, std::move(error)};
}

}  // namespace

KeyScript ParseKeyScript(std::string_view text) {
  if (text.size() > kKeyScriptLimitBytes) return Refused(std::string("key script ") + kOverLimit);
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) return Refused(Scanner::ErrorAt(text, nul, "a NUL byte"));
  KeyScript script;
  Scanner scanner(text);
  std::string_view token;
  while (scanner.Next(token)) {
    if (token.front() == '"') {
      // The size test catches a lone quote, whose first and last characters are the same one.
      if (token.size() < 2 || token.back() != '"')
        return Refused(scanner.Error("unterminated quoted text"));
      // An empty pair of quotes adds no events. The cast keeps bytes from 0x80 up at 128..255
      // where char is signed.
      for (char c : token.substr(1, token.size() - 2))
        script.events.push_back({Kind::kKey, static_cast<unsigned char>(c)});
      continue;
    }
    if (token == "MouseMove") {
      std::string_view dx, dy;
      ScriptEvent move{Kind::kMouseMove, 0};
      if (!scanner.Next(dx) || !scanner.Next(dy) || !ParseCells(dx, move.dx) ||
          !ParseCells(dy, move.dy)) {
        return Refused(scanner.Error("MouseMove needs two whole numbers of cells"));
      }
      script.events.push_back(move);
      continue;
    }
    const auto named = NamedKeys().find(token);
    if (named != NamedKeys().end()) {
      script.events.push_back(named->second);
    } else if (token.size() == 1) {
      script.events.push_back({Kind::kKey, static_cast<unsigned char>(token.front())});
    } else {
      return Refused(scanner.Error("unknown key name " + output::QuotedForMessage(token)));
    }
  }
  return script;
}

KeyScript ReadKeyScriptFile(const std::string& path) {
  const auto refused = [&](std::string_view problem) {
    std::string error = "key script " + output::QuotedForMessage(path) + ": ";
    return Refused(error.append(problem));
  };
  // Looked at before opening, so that a device is never opened. Should the path change
  // in between, the limit still holds.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return refused(std::strerror(errno));
  if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))
    return refused("not a regular file or a pipe");
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return refused(std::strerror(errno));
  std::string text;
  std::string problem;
  char buffer[1 << 16];
  while (problem.empty()) {
    const ssize_t got = ::read(file, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // The reason is saved before close, which may change errno.
    if (got < 0) problem = std::strerror(errno);
    if (got <= 0) break;
    // Tested before appending, so text never grows past the limit, even from a pipe, whose length
    // is not known beforehand.
    if (text.size() + static_cast<std::size_t>(got) > kKeyScriptLimitBytes)
      problem = kOverLimit;
    else
      text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(file);
  if (!problem.empty()) return refused(problem);
  return ParseKeyScript(text);
}

}  // namespace solunex::platform
