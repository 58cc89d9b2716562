// The graphics layer the chart draws with: open and close the graphics screen, lines in
// copy and exclusive-or mode (solid or dashed, normal or thick), pixels, rectangles,
// clearing, and text in the linked-in fonts with justification and scaling. Every
// operation draws into TheFramebuffer() (platform/graphics/framebuffer.h) and marks
// what it changed; the frontend in force shows it.
//
// Coordinates are pixels, x to the right and y downward from (0, 0) at the top-left;
// every point and rectangle is inclusive. Drawing is clipped to the screen
// (0..MaxX(), 0..MaxY()): the parts of a line, a rectangle or a glyph outside it are
// not drawn and nothing else is touched; coordinates far outside are allowed.
// Colours are palette indices 0-15; other values are taken modulo 16.
#pragma once

#include <cstdint>
#include <string_view>

namespace solunex::platform::graphics {

// Which mode the automatic detection finds (the command line's --screen).
enum class ScreenMode {
  kVga,  // 640 x 480: MaxY() 479
  kEga,  // 640 x 350: MaxY() 349
  kCga,  // 640 x 200: MaxY() 199
};

// The outcome of the last operation that can fail. kOk is 0; the failures are negative.
enum class GraphicsStatus {
  kOk = 0,
  kNotOpen = -1,         // an operation needs the graphics screen open
  kNoDisplay = -2,       // the frontend cannot show graphics
  kInvalidFont = -3,     // not one of the Font values
  kInvalidTextSize = -4, // a text size outside 0..10
};

enum class WriteMode {
  kCopy,          // the pixel becomes the current colour
  kExclusiveOr,   // the pixel becomes pixel XOR current colour; drawing twice restores it
};

// A line's dash pattern: bit 15 is the first pixel of a line, then one bit a pixel,
// repeating every 16 pixels; a 1 draws.
enum class LineStyle { kSolid, kDashed };
std::uint16_t LinePattern(LineStyle style);  // kSolid 0xFFFF

enum class LineWidth { kNormal = 1, kThick = 3 };

enum class Font {
  kDefault,    // the 8 x 8 code-page-437 bitmap font
  kTriplex,    // stroked, triple-stroke serif
  kSmall,      // stroked, single stroke, small
  kSansSerif,  // stroked, double-stroke sans-serif
};

enum class TextDirection { kHorizontal, kVertical };

enum class HorizontalJustify { kLeft, kCentre, kRight };
enum class VerticalJustify { kBottom, kCentre, kTop };

// --- the screen ---
// Sets the mode the next OpenGraphics finds (default kVga).
void SetDetectedMode(ScreenMode mode);
ScreenMode DetectedMode();
// Switches to the graphics screen in the detected mode: clears it to 0, colour 15,
// copy mode, solid normal lines, default font size 1 horizontal, left/top justified,
// position (0, 0). kOk, or kNoDisplay when the frontend cannot show graphics.
GraphicsStatus OpenGraphics();
// Back to the text screen, which the frontend shows again whole. Nothing when not open.
void CloseGraphics();
bool GraphicsOpen();
// The status of the last failed operation since the last call, then kOk again.
GraphicsStatus TakeGraphicsStatus();
// A short English text for a status ("No error" for kOk).
const char* GraphicsStatusText(GraphicsStatus status);
// Every pixel to 0; the position to (0, 0).
void ClearScreen();
int MaxX();  // 639
int MaxY();  // 479, 349 or 199

// --- drawing state ---
void SetColour(int colour);
int Colour();
void SetWriteMode(WriteMode mode);
void SetLineStyle(LineStyle style, LineWidth width);

// --- lines and pixels ---
// Lines include both end points. A thick line is three pixels wide: the line and its
// neighbours across it (above and below for a line more horizontal than vertical, left
// and right otherwise). A dashed line draws where its pattern has a 1, counting from the
// first end point. In exclusive-or mode every pixel of one line is toggled once.
void DrawLine(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
// A line from the position to (x, y), which becomes the position.
void LineTo(int x, int y);
int PositionX();
int PositionY();
// Sets one pixel to a colour (write mode does not apply); nothing outside the screen.
void PutPixel(int x, int y, int colour);
// The pixel's palette index; 0 outside the screen.
int GetPixel(int x, int y);
// The outline from (left, top) to (right, bottom) in the line style and write mode;
// each corner pixel is drawn once.
void DrawRectangle(int left, int top, int right, int bottom);
// Fills the rectangle with colour 0 (the empty fill), whatever the write mode.
void ClearRectangle(int left, int top, int right, int bottom);

// --- text ---
// Font, direction and size: size 1..10 multiplies the font's own size; 0 takes the
// user scaling of SetUserTextScale for a stroked font (and means 1 for the bitmap font).
// A bad font or size leaves the style as it was and records kInvalidFont or
// kInvalidTextSize.
void SetTextStyle(Font font, TextDirection direction, int size);
// The scaling of size 0: widths times xMultiply / xDivide, heights times yMultiply /
// yDivide (all positive).
void SetUserTextScale(int xMultiply, int xDivide, int yMultiply, int yDivide);
void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
// Writes code-page-437 text at (x, y), placed by the justification: left, centre or
// right of the text at x; its top, middle or bottom (the baseline's bottom row of the
// cell for the bitmap font) at y. Honours colour and write mode; in exclusive-or mode
// every pixel of a glyph is toggled once, even where its strokes meet.
void WriteText(int x, int y, std::string_view text);
// Pixels the text takes in the current style: width along the writing direction,
// height across it (the bitmap font: 8 x size per character, 8 x size high).
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

}  // namespace solunex::platform::graphics
