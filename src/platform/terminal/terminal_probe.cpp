/*
 * Asks the terminal about its cursor style, sixel support and cell size, and turns the replies
 * into one set of answers. The questions go out together while line buffering and echo are off;
 * replies then gather in one string until the device attributes arrive, the time runs out or
 * reading fails. Parsing is separate from the terminal traffic and keeps no state, so the same
 * parser decides when to stop waiting and gives the final result. Answers that did not come keep
 * their defaults.
 */
#include "platform/terminal/terminal_probe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/terminal/pixel_images.h"

namespace solunex::platform::terminal {
namespace {

constexpr const char* kAskCursorStyle = "\033P$q q\033\\";
constexpr const char* kAskSixelDisplayMode = "\033[?80$p";
constexpr const char* kAskCellSize = "\033[16t";
// Asked last: a terminal answers in order, so this reply shows that the earlier questions have
// been dealt with, answered or not.
constexpr const char* kAskDeviceAttributes = "\033[c";
constexpr char kEscape = '\033';
constexpr int kSixelAttribute = 4;
// Device classes from 62 (the VT200 family) on list attributes; a VT100's second number
// is a set of option bits instead, where 4 is not sixel.
constexpr int kFirstClassWithAttributes = 62;

// Splits at semicolons. An empty field counts as 0, so "62;;4" gives 62, 0, 4, and empty text
// gives a single 0: callers may use front() unchecked.
std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(';', at), text.size());
    numbers.push_back(std::atoi(std::string(text.substr(at, end - at)).c_str()));
    at = end + 1;
  }
  return numbers;
}

// The views point into the reply text and must not outlive it.
struct ControlSequence {
  std::string_view parameters;
  std::string_view intermediates;
  char final = 0;
};

// Reads the control sequence whose parameters begin at text[at]; at moves past it.
// False when the text ends first.
bool ReadControlSequence(std::string_view text, std::size_t& at, ControlSequence& sequence) {
  const std::size_t start = at;
  while (at < text.size() && text[at] >= 0x30 && text[at] <= 0x3F) ++at;
  const std::size_t parametersEnd = at;
  while (at < text.size() && text[at] >= 0x20 && text[at] <= 0x2F) ++at;
  // For "?80;1$y" the parameters are "?80;1", the intermediates "$" and the final byte 'y'.
  if (at >= text.size()) return false;
  sequence.parameters = text.substr(start, parametersEnd - start);
  sequence.intermediates = text.substr(parametersEnd, at - parametersEnd);
  sequence.final = text[at++];
  return true;
}

void TakeControlSequence(const ControlSequence& sequence, TerminalAnswers& answers) {
  const std::string_view parameters = sequence.parameters;
  if (sequence.final == 'c' && sequence.intermediates.empty() && parameters.starts_with('?')) {
    const std::vector<int> numbers = Numbers(parameters.substr(1));
    answers.answered = true;
    // A reply such as "?1;2" still counts as answered, which ends the wait, but its second number
    // is not looked at.
    if (numbers.front() < kFirstClassWithAttributes) return;
    for (std::size_t i = 1; i < numbers.size(); ++i) {
      if (numbers[i] == kSixelAttribute) answers.sixel = true;
    }
  } else if (sequence.final == 'y' && sequence.intermediates == "$" &&
             parameters.starts_with("?80;")) {
    const int state = std::atoi(std::string(parameters.substr(4)).c_str());
    // 1 set, 2 reset, 3 permanently set, 4 permanently reset; 0 not known.
    if (state >= 1 && state <= 4) answers.sixelDisplayMode = state % 2 == 1;
  } else if (sequence.final == 't' && sequence.intermediates.empty()) {
    const std::vector<int> numbers = Numbers(parameters);
    // The height comes before the width: "6;20;10" is a cell 10 wide and 20 high.
    if (numbers.size() == 3 && numbers[0] == 6 && numbers[1] > 0 && numbers[2] > 0) {
      answers.cell = CellSize{numbers[2], numbers[1]};
    }
  }
}

// A device control string's body, "1$r2 q" for a cursor style of 2.
void TakeControlString(std::string_view body, TerminalAnswers& answers) {
  if (!body.starts_with("1$r") || !body.ends_with(" q")) return;
  // The two fixed parts take 3 + 2 characters and cannot overlap, so the length never wraps below
  // zero.
  const std::string_view number = body.substr(3, body.size() - 5);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return;
  const int style = std::atoi(std::string(number).c_str());
  if (style <= 6) answers.cursorStyle = style;
}

// Parses everything received so far again, because a reply may be split between two reads.
bool HasDeviceAttributes(std::string_view replies) {
  return ParseTerminalAnswers(replies).answered;
}

void WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace

TerminalAnswers ParseTerminalAnswers(std::string_view replies) {
  TerminalAnswers answers;
  std::size_t at = 0;
  while ((at = replies.find(kEscape, at)) != std::string_view::npos) {
    ++at;
    if (at >= replies.size()) break;
    // An escape followed by any other character is skipped. A sequence cut off at the end stops
    // the parsing but keeps the answers already found.
    const char kind = replies[at++];
    if (kind == '[') {
      ControlSequence sequence;
      if (!ReadControlSequence(replies, at, sequence)) break;
      TakeControlSequence(sequence, answers);
    } else if (kind == 'P') {
      const std::size_t end = replies.find("\033\\", at);
      if (end == std::string_view::npos) break;
      TakeControlString(replies.substr(at, end - at), answers);
      at = end + 2;
    }
  }
  return answers;
}

std::string ProbeQuestions(ProbeRoute route) {
  if (route == ProbeRoute::kThroughTmux) {
    return ThroughTmux(std::string(kAskSixelDisplayMode) + kAskCellSize + kAskDeviceAttributes);
  }
  return std::string(kAskCursorStyle) + kAskSixelDisplayMode + kAskCellSize + kAskDeviceAttributes;
}

TerminalAnswers ProbeTerminal(int inputFd, int outputFd, ProbeRoute route,
                              int timeoutMilliseconds) {
  termios modes{};
  if (tcgetattr(inputFd, &modes) != 0) return {};
  termios reading = modes;
  // Replies end without a newline, so line mode would hold them back, and echo would print them on
  // the screen.
  reading.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  reading.c_cc[VMIN] = 0;
  reading.c_cc[VTIME] = 0;
  if (tcsetattr(inputFd, TCSANOW, &reading) != 0) return {};
  WriteAll(outputFd, ProbeQuestions(route));

  using Clock = std::chrono::steady_clock;
  // One deadline for the whole exchange, so that replies trickling in cannot prolong the wait.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  std::string replies;
  while (!HasDeviceAttributes(replies)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd input{inputFd, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(left));
    // A signal only interrupts the wait; the time left is worked out afresh.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (input.revents & POLLIN) == 0) break;
    char buffer[256];
    const ssize_t n = read(inputFd, buffer, sizeof buffer);
    if (n <= 0) break;
    replies.append(buffer, static_cast<std::size_t>(n));
  }
  // Each way out of the loop comes through here, so the caller's modes are put back after a
  // timeout or a failed read too.
  tcsetattr(inputFd, TCSANOW, &modes);
  return ParseTerminalAnswers(replies);
}

}  // namespace solunex::platform::terminal
