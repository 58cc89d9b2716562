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
// Every drawing operation marks the clipped rectangle it changed on the framebuffer
// (Framebuffer::MarkChanged); one that draws nothing marks nothing. Drawing while the
// screen is not open does nothing and records kNotOpen; setting the drawing state,
// reading pixels and measuring text work at any time.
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
  kNotOpen = -1,          // an operation needs the graphics screen open
  kNoDisplay = -2,        // the frontend cannot show graphics
  kInvalidFont = -3,      // not one of the Font values
  kInvalidTextSize = -4,  // a text size outside 0..10
};

enum class WriteMode {
  kCopy,         // the pixel becomes the current colour
  kExclusiveOr,  // the pixel becomes pixel XOR current colour; drawing twice restores it
};

// A line's dash pattern: bit 15 is the first pixel of a line, then one bit a pixel,
// repeating every 16 pixels; a 1 draws.
enum class LineStyle { kSolid, kDashed };
std::uint16_t LinePattern(LineStyle style);  // kSolid 0xFFFF, kDashed 0xF0F0 (4 on, 4 off)

enum class LineWidth { kNormal = 1, kThick = 3 };

// The stroked faces draw printable ASCII; code-page-437 codes 128-255 draw as an ASCII
// look-alike (accented letters as the plain letter, box lines as | - +) or a blank the
// width of a space, as do the control codes and 127.
enum class Font {
  kDefault,    // the 8 x 8 code-page-437 bitmap font
  kTriplex,    // stroked, triple-stroke serif
  kSmall,      // stroked, single stroke, small
  kSansSerif,  // stroked, double-stroke sans-serif
};

// Vertical text is turned 90 degrees counter-clockwise: it reads upward, the tops of
// its letters to the left.
enum class TextDirection { kHorizontal, kVertical };

enum class HorizontalJustify { kLeft, kCentre, kRight };
enum class VerticalJustify { kBottom, kCentre, kTop };

// --- the screen ---
// Sets the mode the next OpenGraphics finds (default kVga).
void SetDetectedMode(ScreenMode mode);
ScreenMode DetectedMode();
// Switches to the graphics screen in the detected mode (the framebuffer takes its width
// and height, is cleared to 0 and made active; the frontend's EnterGraphics is called):
// colour 15, copy mode, solid normal lines, default font size 1 horizontal, user
// scaling 1/1 1/1, left/top justified, position (0, 0). Opening an open screen closes it
// first. kOk, or kNoDisplay (also recorded) when the frontend cannot show graphics.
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
WriteMode CurrentWriteMode();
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
// The outline from (left, top) to (right, bottom) in the line style, width and write
// mode: the four sides as lines (top and bottom left to right, left and right top to
// bottom), each pixel drawn once, so that exclusive-or leaves no holes at the corners.
void DrawRectangle(int left, int top, int right, int bottom);
// Fills the rectangle with colour 0 (the empty fill), whatever the write mode. The
// corners may come in either order.
void ClearRectangle(int left, int top, int right, int bottom);

// --- text ---
// Font, direction and size 0..10. The bitmap font at size n is 8n x 8n pixels a glyph
// (size 0 means 1). A stroked face at size 4 draws one glyph unit a pixel (triplex and
// sans-serif: capitals 22 rows) or a third of one (small: capitals 8 rows), size n
// that times 6, 8, 10, 12, 15, 18, 21, 24, 30, 36 twelfths for n = 1..10 (capitals of
// triplex and sans-serif 12, 15, 19, 22, 27, 33, 38, 43, 54, 64 rows); size 0 is size 4
// times the user scaling of SetUserTextScale. A bad font or size leaves the style as it
// was and records kInvalidFont or kInvalidTextSize.
void SetTextStyle(Font font, TextDirection direction, int size);
// The scaling of size 0 of the stroked faces: along the text times xMultiply / xDivide,
// across it times yMultiply / yDivide. A value that is not positive leaves the scaling
// as it was.
void SetUserTextScale(int xMultiply, int xDivide, int yMultiply, int yDivide);
void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
// Writes code-page-437 text at (x, y), placed by the justification. The text's box is
// TextWidth wide and TextHeight high (turned for vertical text: TextHeight wide,
// TextWidth high); its left column is x, x - width / 2 or x - width + 1 for left,
// centre and right, its top row y, y - height / 2 or y - height + 1 for top, centre and
// bottom. The bitmap font fills the box; a stroked face puts the tops of its capitals on
// the box's top row and its baseline on the bottom row, with descenders, accents and
// brackets reaching outside. Honours colour and write mode, not the line style (strokes
// are solid and one pixel wide); in exclusive-or mode every pixel of the text is toggled
// once, even where strokes meet.
void WriteText(int x, int y, std::string_view text);
// Pixels the text takes in the current style: width along the writing direction (the
// bitmap font 8 x size per character; a stroked face its glyphs' advances, scaled and
// rounded), height across it (8 x size; the rows of a capital letter).
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

}  // namespace solunex::platform::graphics
