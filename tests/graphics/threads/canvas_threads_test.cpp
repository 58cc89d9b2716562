// Eight threads, each drawing scenes into a canvas of its own at the same time, get the
// pixels and readings that one thread drawing the same scenes gets: canvases share no
// drawing state, exclusive-or stamps or glyph cache.
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "graphics/canvas_scene.h"

namespace solunex::platform::graphics {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 6;  // scenes a thread draws, each over the last

// What a thread ends with: its framebuffer and the readings of its last scene.
struct Drawn {
  std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
  std::vector<int> readings;
};

ScreenMode ModeOf(int thread) {
  const ScreenMode modes[] = {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga};
  return modes[thread % 3];
}

// Thread `thread`'s work: its scenes, in its mode, on a canvas of its own.
void DrawRounds(int thread, Drawn& drawn) {
  Canvas canvas(*drawn.framebuffer, ModeOf(thread));
  for (int round = 0; round < kRounds; ++round) drawn.readings = DrawScene(canvas, thread + round);
}

TEST(CanvasThreads, EightCanvasesAtOnceDrawAsOneThreadDoes) {
  std::vector<Drawn> alone(kThreads);
  for (int t = 0; t < kThreads; ++t) DrawRounds(t, alone[static_cast<std::size_t>(t)]);

  std::vector<Drawn> together(kThreads);
  std::latch start(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([t, &start, &together] {
        start.arrive_and_wait();  // all begin together
        DrawRounds(t, together[static_cast<std::size_t>(t)]);
      });
  }  // joined here
  for (std::size_t t = 0; t < kThreads; ++t) {
    EXPECT_EQ(together[t].readings, alone[t].readings) << "thread " << t;
    EXPECT_EQ(together[t].framebuffer->height, alone[t].framebuffer->height) << "thread " << t;
    EXPECT_TRUE(together[t].framebuffer->pixels == alone[t].framebuffer->pixels) << "thread " << t;
  }
  EXPECT_FALSE(alone[0].framebuffer->pixels == alone[1].framebuffer->pixels);
}

}  // namespace
}  // namespace solunex::platform::graphics
