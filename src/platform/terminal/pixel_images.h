// Terminal image sequences for strips of the picture (platform/terminal/picture_strip.h):
// sixel and iTerm2 inline images made by chafa, kitty graphics commands, and the tmux
// passthrough wrapping that carries any of them through tmux to the terminal it runs in.
// Each image is drawn with its top-left corner at the top-left of the cursor's cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/picture_geometry.h"
#include "platform/terminal/picture_strip.h"

namespace solunex::platform::terminal {

// A sixel image (DCS ... ST) of an RGBA strip whose height is a multiple of 6, in
// chafa's 256-colour indexed mode: each PC colour gets a colour register of its own,
// within 9 of its value on each channel. Registers the image does not use are left out.
std::string SixelImage(const StripPixels& rgba);

// An iTerm2 inline image (OSC 1337) of an RGBA strip of whole cells of the given size,
// shown over exactly those cells.
std::string Iterm2Image(const StripPixels& rgba, CellSize cell);

// Kitty graphics commands that send an RGB strip, deflated, as image imageId (>= 1) and show it at
// the cursor at its own size, over earlier images of lower ids, leaving the cursor
// where it is and asking the terminal not to answer. One command a chunk of at most
// 4096 base64 characters, so that each can pass through tmux on its own.
std::vector<std::string> KittyImage(const StripPixels& rgb, std::uint32_t imageId);
// Removes image imageId (its placement and its data).
std::string KittyDeleteImage(std::uint32_t imageId);
// Removes every image on the screen with its data.
std::string KittyDeleteAllImages();

// The sequence wrapped in tmux's passthrough (every ESC doubled), so that tmux hands it
// to its own terminal unchanged.
std::string ThroughTmux(std::string_view sequence);

// Moves the cursor to the cell at row, column (0-based).
std::string CursorTo(int row, int column);

}  // namespace solunex::platform::terminal
