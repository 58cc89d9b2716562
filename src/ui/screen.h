// The text screen as the program draws on it: cells and strings at the cursor, the
// cursor itself, the current text and frame attributes (mapped to monochrome ones on
// a monochrome display), text helpers for fixed-width fields, the five box styles,
// and rectangles copied to and from memory.
//
// Rows and columns count from 0 at the top left of the 80 x 25 screen. Characters are
// code-page-437 bytes; an attribute is background in bits 4-6, blink in bit 7,
// foreground in bits 0-2 and intensity in bit 3.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"

namespace solunex::ui {

// Bright white on brown: banners and input fields.
constexpr int kAccentAttribute = 0x6F;

// --- cursor ---
void SetCursor(int row, int column);
struct CursorPosition {
  int row;
  int column;
};
CursorPosition ReadCursor();
// Remembers the cursor position; RestoreCursor() puts it back there.
void SaveCursor();
void RestoreCursor();
void RestoreCursor(CursorPosition position);
void HideCursor();
// The normal underline cursor: lines 6-7, or 12-13 in video mode 7.
void ShowCursor();
void SetCursorShape(int start, int end);

// --- cells and strings (explicit attributes are written unchanged) ---
// One cell at the cursor; the cursor stays.
void WriteCell(std::uint8_t character, int attribute);
// One cell at the cursor, then the cursor one column right on the same row (no wrap).
void PutCell(std::uint8_t character, int attribute);
// The cell count times from the cursor, on in screen order; the cursor stays.
void WriteCells(std::uint8_t character, int attribute, int count);
// PutCell for each byte of the text.
void WriteString(std::string_view text, int attribute);
// SetCursor, then WriteString in the current text attribute.
void WriteAt(int row, int column, std::string_view text);
// The whole screen blank in the attribute, the cursor at 0,0.
void ClearScreen(int attribute);
int GetVideoMode();

// --- attributes ---
// Sets the current text and frame attributes to the (mapped) attribute and returns the
// current text attribute; -1 changes nothing and only returns it.
int SetTextAttribute(int attribute);
// Sets both, each mapped.
void SetAttributes(int textAttribute, int frameAttribute);
int FrameAttribute();
// The monochrome equivalent of a colour attribute when the display is monochrome
// (video mode 7, 0 or 2); the attribute itself otherwise.
int MonoAttribute(int attribute);
// Whether the display is monochrome (worked out on first use, then kept).
bool MonochromeDisplay();

// --- text helpers (bytes; white space is blank, tab, line end, form feed) ---
// The text without leading and trailing white space.
std::string TrimText(std::string_view text);
// The trimmed text followed by blanks up to width characters (never cut).
std::string PadText(std::string_view text, int width);
// The text with (width - length) / 2 blanks before it and the rest after it.
std::string CentreText(std::string_view text, int width);
// A place name as shown: a leading full stop becomes a blank, then the text is trimmed.
std::string PlaceDisplayName(std::string_view name);

// --- boxes (in the current frame attribute) ---
// Styles: 1 single, 2 double horizontals, 3 double, 4 double verticals, 5 ASCII
// (+ - |); any other value is the character used for the whole frame.
struct BoxCharacters {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight;
  std::uint8_t horizontal, vertical;
  std::uint8_t leftTee, rightTee;
};
BoxCharacters BoxStyle(int style);
void DrawBox(int top, int left, int bottom, int right, int style);
// Left tee, horizontals, right tee.
void DrawSeparator(int row, int left, int right, int style);

// --- rectangles (corners included, row after row) ---
using CellBuffer = std::vector<platform::Cell>;
CellBuffer SaveRect(int top, int left, int bottom, int right);
// Copies the buffer back; a buffer shorter than the rectangle fills only its first cells.
void RestoreRect(int top, int left, int bottom, int right, const CellBuffer& buffer);
CellBuffer SaveScreen();
void RestoreScreen(const CellBuffer& buffer);

// Attributes back to 07h, the display state and saved cursor forgotten (tests).
void ResetScreenState();

}  // namespace solunex::ui
