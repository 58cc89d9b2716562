// The charts of days as PNG images, drawn off the screen: the same pixels and bytes as
// `solunex chart --png`. Drawing one takes a picture, a canvas (exclusive-or stamps and
// scaled glyphs) and the encoder's rows, about a megabyte in all; these are kept between
// charts and lent to one drawing at a time, so that a busy server neither makes them
// afresh for each request nor leaves its allocator's arenas fragmented by them.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "predict/place.h"
#include "predict/prediction.h"

namespace solunex::web {

class ChartImages {
 public:
  ChartImages();
  ~ChartImages();
  ChartImages(const ChartImages&) = delete;
  ChartImages& operator=(const ChartImages&) = delete;

  // The PNG bytes of the chart of place on date in the plot mode and screen class (640
  // x 480, 350 or 200). False with a one-line reason when the chart cannot be drawn or
  // encoded. Safe from many threads at once: each call draws on a workspace no other
  // call holds, made when every kept one is in use; as many are kept as were ever in
  // use at once.
  bool ChartPng(const predict::Place& place, predict::CivilDate date, predict::PlotMode mode,
                predict::ScreenClass screen, std::string& png, std::string& error) const;

  // How many workspaces are kept, none of them lent (for tests).
  std::size_t IdleWorkspaces() const;

 private:
  struct Workspace;
  std::unique_ptr<Workspace> Borrow() const;
  void Return(std::unique_ptr<Workspace> workspace) const;

  mutable std::mutex lock_;
  mutable std::vector<std::unique_ptr<Workspace>> idle_;
};

}  // namespace solunex::web
