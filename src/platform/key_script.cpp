/*
 * Turns the text of a key script into a list of events. Scanner cuts the text into tokens, and
 * ParseKeyScript tries each one as quoted text, as MouseMove with its two numbers, as a name from
 * the NamedKeys table and last as a single character. Parsing stops at the first error; the events
 * read before it stay in the result, so a caller has to look at the error text before using them.
 */
#include "platform/key_script.h"

#include <cctype>
#include <charconv>
#include <map>

#include "platform/input.h"
#include "platform/keys.h"

namespace solunex::platform {
namespace {

using Kind = ScriptEvent::Kind;

// The table is built on the first call and shared afterwards. The transparent comparison lets find
// take a string_view without making a string. Names match exactly, so "up" is not "Up".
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
    // F1 to F10 have consecutive scan codes: F10 is 59 + 10 - 1 = 68.
    for (int f = 1; f <= 10; ++f)
      m[named("F", std::to_string(f))] = {Kind::kExtendedKey, scan::kF1 + f - 1};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      m[named("Alt+", std::string(1, letter))] = {Kind::kExtendedKey, scan::AltLetter(letter)};
      // Ctrl with a letter is a plain key numbered from 1: Ctrl+C is 'C' - 'A' + 1 = 3, the value
      // of key::kCtrlC.
      m[named("Ctrl+", std::string(1, letter))] = {Kind::kKey, letter - 'A' + 1};
    }
    return m;
  }();
  return names;
}

// The number must fill the whole text and fit an int: "-3" passes, while "3x", "+3" and an empty
// text fail.
bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// Walks once through the text. Tokens are views into it, so the text must outlive them.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // Next token; a quoted text comes back with its quotes.
  bool Next(std::string_view& token) {
    SkipBlanksAndComments();
    if (at_ >= text_.size()) return false;
    const std::size_t start = at_;
    // A quote is special only at the start of a token. The token ends right after the closing
    // quote, so "ab"Enter gives two tokens. Without a closing quote the rest of the text is taken,
    // and ParseKeyScript reports it.
    if (text_[at_] == '"') {
      const std::size_t close = text_.find('"', at_ + 1);
      at_ = close == std::string_view::npos ? text_.size() : close + 1;
    } else {
      while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    token = text_.substr(start, at_ - start);
    return true;
  }

 private:
  // A # opens a comment only when a blank or the end of the text follows. In "#1" it belongs to
  // the token, and to type a lone # it has to be quoted.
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
};

}  // namespace

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  Scanner scanner(text);
  std::string_view token;
  while (scanner.Next(token)) {
    if (token.front() == '"') {
      // The size check catches a lone quote, whose first and last character are the same one.
      if (token.size() < 2 || token.back() != '"') {
        script.error = "unterminated quoted text in key script";
        return script;
      }
      // Blanks, # and key names inside quotes are typed as they stand; empty quotes add no event.
      for (char c : token.substr(1, token.size() - 2))
        script.events.push_back({Kind::kKey, static_cast<unsigned char>(c)});
      continue;
    }
    if (token == "MouseMove") {
      std::string_view dx, dy;
      ScriptEvent move{Kind::kMouseMove, 0};
      // The two tokens after MouseMove are taken as its numbers whatever they look like, so a
      // missing number makes the next item fail here.
      if (!scanner.Next(dx) || !scanner.Next(dy) || !ParseInt(dx, move.dx) ||
          !ParseInt(dy, move.dy)) {
        script.error = "MouseMove needs two whole numbers of cells";
        return script;
      }
      script.events.push_back(move);
      continue;
    }
    const auto named = NamedKeys().find(token);
    if (named != NamedKeys().end()) {
      script.events.push_back(named->second);
    } else if (token.size() == 1) {
      // Going through unsigned char keeps bytes above 127 positive, as 128 to 255.
      script.events.push_back({Kind::kKey, static_cast<unsigned char>(token.front())});
    } else {
      script.error = "unknown key name in key script: ";
      script.error.append(token);
      return script;
    }
  }
  return script;
}

}  // namespace solunex::platform
