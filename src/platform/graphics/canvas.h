// A canvas: one framebuffer with everything drawing on it works by (the drawing state,
// the text style, the record of the last failure, the screen mode and size, the
// exclusive-or stamps and the stroked glyphs made at the scales in use). Canvases share
// nothing but constant font tables, so canvases over different framebuffers can be drawn
// on from different threads at once with no lock; one canvas is used by one thread at a
// time.
//
// The canvas draws into a framebuffer it is given and does not own, which outlives it:
// the screen's canvas (platform/graphics/graphics.h) draws into TheFramebuffer(), which
// the frontends present, and a canvas made for a chart without a screen or on a thread
// draws into its maker's framebuffer, which the PNG and printer writers take as it is.
// One framebuffer has one canvas at a time.
//
// Coordinates are pixels, x to the right and y downward from (0, 0) at the top-left;
// every point and rectangle is inclusive. Drawing is clipped to the mode's screen
// (0..MaxX(), 0..MaxY()): the parts of a line, a rectangle or a glyph outside it are
// not drawn and nothing else is touched; coordinates far outside are allowed.
// Colours are palette indices 0-15; other values are taken modulo 16.
// Every drawing operation marks the clipped rectangle it changed on the framebuffer
// (Framebuffer::MarkChanged); one that draws nothing marks nothing. Drawing while the
// canvas is not open does nothing and records kNotOpen; setting the drawing state,
// reading pixels and measuring text work at any time.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics/drawing_state.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/scaled_glyphs.h"

namespace solunex::platform::graphics {

class Canvas {
 public:
  // A closed canvas over framebuffer, whose pixels and size are left as they are.
  explicit Canvas(Framebuffer& framebuffer);
  // A canvas over framebuffer, open in mode (see Open).
  Canvas(Framebuffer& framebuffer, ScreenMode mode);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // --- opening ---
  // Opens for drawing in mode: the framebuffer takes the mode's width and height (640 x
  // 480, 350 or 200), is cleared to 0 and marked changed whole; colour 15, copy mode,
  // solid normal lines, default font size 1 horizontal, user scaling 1/1 1/1, left/top
  // justified, position (0, 0). The failure record is kept, and the framebuffer's active
  // flag (whether a frontend shows it) is left to the screen.
  void Open(ScreenMode mode);
  // Drawing is refused from now until the next Open; the pixels stay.
  void Close();
  bool IsOpen() const { return state_.open; }
  // The mode of the last Open (kVga before any).
  ScreenMode Mode() const { return mode_; }
  Framebuffer& Picture() const { return framebuffer_; }
  // The status of the last failed operation since the last call, then kOk again.
  GraphicsStatus TakeStatus();
  // Records a failure for TakeStatus (the screen's own failures, kNoDisplay, go here).
  void RecordFailure(GraphicsStatus status) { lastFailure_ = status; }
  // Every pixel to 0; the position to (0, 0).
  void Clear();
  int MaxX() const { return framebuffer_.width - 1; }   // 639
  int MaxY() const { return framebuffer_.height - 1; }  // 479, 349 or 199

  // --- drawing state ---
  void SetColour(int colour) { state_.colour = colour & 0x0F; }
  int Colour() const { return state_.colour; }
  void SetWriteMode(WriteMode mode) { state_.writeMode = mode; }
  WriteMode CurrentWriteMode() const { return state_.writeMode; }
  void SetLineStyle(LineStyle style, LineWidth width);

  // --- lines and pixels ---
  // Lines include both end points. A thick line is three pixels wide: the line and its
  // neighbours across it (above and below for a line more horizontal than vertical, left
  // and right otherwise). A dashed line draws where its pattern has a 1, counting from
  // the first end point. In exclusive-or mode every pixel of one line is toggled once.
  void DrawLine(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  // A line from the position to (x, y), which becomes the position.
  void LineTo(int x, int y);
  int PositionX() const { return state_.positionX; }
  int PositionY() const { return state_.positionY; }
  // Sets one pixel to a colour (write mode does not apply); nothing outside the screen.
  void PutPixel(int x, int y, int colour);
  // The pixel's palette index; 0 outside the screen.
  int GetPixel(int x, int y) const;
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
  // triplex and sans-serif 12, 15, 19, 22, 27, 33, 38, 43, 54, 64 rows); size 0 is size
  // 4 times the user scaling of SetUserTextScale. A bad font or size leaves the style as
  // it was and records kInvalidFont or kInvalidTextSize.
  void SetTextStyle(Font font, TextDirection direction, int size);
  // The scaling of size 0 of the stroked faces: along the text times xMultiply /
  // xDivide, across it times yMultiply / yDivide. A value that is not positive leaves the
  // scaling as it was.
  void SetUserTextScale(int xMultiply, int xDivide, int yMultiply, int yDivide);
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  // Writes code-page-437 text at (x, y), placed by the justification. The text's box is
  // TextWidth wide and TextHeight high (turned for vertical text: TextHeight wide,
  // TextWidth high); its left column is x, x - width / 2 or x - width + 1 for left,
  // centre and right, its top row y, y - height / 2 or y - height + 1 for top, centre
  // and bottom. The bitmap font fills the box; a stroked face puts the tops of its
  // capitals on the box's top row and its baseline on the bottom row, with descenders,
  // accents and brackets reaching outside. Honours colour and write mode, not the line
  // style (strokes are solid and one pixel wide); in exclusive-or mode every pixel of the
  // text is toggled once, even where strokes meet.
  void WriteText(int x, int y, std::string_view text);
  // Pixels the text takes in the current style: width along the writing direction (the
  // bitmap font 8 x size per character; a stroked face its glyphs' advances, scaled and
  // rounded), height across it (8 x size; the rows of a capital letter).
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

 private:
  // True when open; otherwise records kNotOpen.
  bool RequireOpen();
  // A shape on this canvas in a write mode and colour.
  Shape BeginShape(WriteMode mode, int colour);

  Framebuffer& framebuffer_;
  ScreenMode mode_ = ScreenMode::kVga;
  DrawingState state_;
  GraphicsStatus lastFailure_ = GraphicsStatus::kOk;
  ExclusiveOrStamps stamps_;
  ScaledGlyphs glyphs_;
};

}  // namespace solunex::platform::graphics
