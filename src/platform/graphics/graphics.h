// The graphics layer the chart draws with: the program's one graphics screen, its
// drawing and text operations, and the values they take. The screen is a canvas
// (platform/graphics/canvas.h) over TheFramebuffer() (platform/graphics/framebuffer.h),
// opened and closed with the frontend in force, which shows what is drawn. Each drawing,
// text and state function below is the Canvas member of the same name on the screen's
// canvas, with that member's contract (ClearScreen is Canvas::Clear, GraphicsOpen
// Canvas::IsOpen, TakeGraphicsStatus Canvas::TakeStatus). Drawing while the screen is
// not open does nothing and records kNotOpen.
#pragma once

#include <cstdint>
#include <string_view>

namespace solunex::platform::graphics {

// A graphics mode: a canvas's, and the one the screen's automatic detection finds (the
// command line's --screen).
enum class ScreenMode {
  kVga,  // 640 x 480: MaxY() 479
  kEga,  // 640 x 350: MaxY() 349
  kCga,  // 640 x 200: MaxY() 199
};

// The outcome of the last operation that can fail. kOk is 0; the failures are negative.
enum class GraphicsStatus {
  kOk = 0,
  kNotOpen = -1,          // a drawing operation needs the canvas open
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
class Canvas;
// The screen's canvas, for drawing on the screen with a Canvas. Opened and closed only
// by OpenGraphics and CloseGraphics.
Canvas& TheScreenCanvas();
// Sets the mode the next OpenGraphics finds (default kVga).
void SetDetectedMode(ScreenMode mode);
ScreenMode DetectedMode();
// Switches to the graphics screen in the detected mode: the screen's canvas is opened
// in it (Canvas::Open: the framebuffer takes its size, is cleared to 0, the drawing
// state is the default), the framebuffer made active and the frontend's EnterGraphics
// called. Opening an open screen closes it first. kOk, or kNoDisplay (also recorded)
// when the frontend cannot show graphics, the screen then closed and inactive.
GraphicsStatus OpenGraphics();
// Back to the text screen, which the frontend shows again whole. Nothing when not open.
void CloseGraphics();
bool GraphicsOpen();
GraphicsStatus TakeGraphicsStatus();
// A short English text for a status ("No error" for kOk).
const char* GraphicsStatusText(GraphicsStatus status);
void ClearScreen();
int MaxX();
int MaxY();

// --- drawing state ---
void SetColour(int colour);
int Colour();
void SetWriteMode(WriteMode mode);
WriteMode CurrentWriteMode();
void SetLineStyle(LineStyle style, LineWidth width);

// --- lines and pixels ---
void DrawLine(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
int PositionX();
int PositionY();
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);
void DrawRectangle(int left, int top, int right, int bottom);
void ClearRectangle(int left, int top, int right, int bottom);

// --- text ---
void SetTextStyle(Font font, TextDirection direction, int size);
void SetUserTextScale(int xMultiply, int xDivide, int yMultiply, int yDivide);
void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
void WriteText(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

}  // namespace solunex::platform::graphics
