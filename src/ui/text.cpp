// Fixed-width text fields for menus, titles and dialogs.
#include <algorithm>

#include "ui/screen.h"

namespace solunex::ui {
namespace {

// Comparing with a fixed list keeps the result independent of the locale, so code page bytes above
// 127 are never trimmed.
bool IsWhiteSpace(char character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\r' ||
         character == '\f' || character == '\v';
}

}  // namespace

std::string TrimText(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string PlaceDisplayName(std::string_view name) {
  std::string shown(name);
  // Only the first stop is replaced: ".York" becomes "York", but "..York" becomes ".York".
  if (!shown.empty() && shown.front() == '.') shown.front() = ' ';
  return TrimText(shown);
}

std::string PadText(std::string_view text, int width) {
  std::string padded = TrimText(text);
  // Compared as int, so a zero or negative width leaves the text alone.
  if (static_cast<int>(padded.size()) < width) padded.resize(width, ' ');
  return padded;
}

std::string CentreText(std::string_view text, int width) {
  const int spare = std::max(0, width - static_cast<int>(text.size()));
  // An odd blank goes to the right: "abc" in width 8 gets 2 before and 3 after.
  const int before = spare / 2;
  return std::string(before, ' ') + std::string(text) + std::string(spare - before, ' ');
}

}  // namespace solunex::ui
