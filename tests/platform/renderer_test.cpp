/*
 * Draws lists of quads into an offscreen window and reads the pixels back. Each test packs its
 * bitmaps into a picture file in a temporary folder, opens a window on that folder, and captures a
 * frame. The whole suite runs once with OpenGL and once with SDL's software renderer, and the
 * colours must agree with the same expected values on both.
 */
#include <gmock/gmock.h>

#include "bake/image.h"
#include "platform/window.h"
#include "support/temporary_folder.h"

namespace pb {
namespace {

Quad square(float left, float side, ImageIndex image) {
  // The corners run from the top left to the top right, bottom right and bottom left.
  return {.corners = {{{left, 0}, {left + side, 0}, {left + side, side}, {left, side}}}, .image = image};
}

/// On a graphics card and, by the parameter, on SDL's software renderer.
class Drawing : public testing::TestWithParam<const char*> {
 protected:
  /// Image 0 is white; the others follow in order.
  DesktopWindow& open(const std::vector<bake::Bitmap>& bitmaps) {
    std::vector images{bake::packImage({1, 1, 0xffffffff})};
    // The white picture comes first, so bitmap i of the test is image i + 1.
    for (const bake::Bitmap& bitmap : bitmaps) images.push_back(bake::packImage(bitmap));
    folder.write("pictures.pack", bake::packFile(images));
    // SDL reads the hint when it creates a renderer, so it must be set before the window opens.
    // TearDown resets it for later tests.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    return window.emplace(SdlVideo::Output::Offscreen, folder.path);
  }
  void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

  static void expectColour(const SDL_Surface& picture, int x, std::uint32_t wanted) {
    // The pitch is in bytes and a pixel takes four, so this is pixel x of row 2.
    const Colour actual = rgb(static_cast<const std::uint32_t*>(picture.pixels)[2 * picture.pitch / 4 + x]);
    for (const auto channel : {&Colour::red, &Colour::green, &Colour::blue}) {
      EXPECT_NEAR(actual.*channel, rgb(wanted).*channel, 3) << "at x = " << x;
    }
  }

  TemporaryFolder folder;
  std::optional<DesktopWindow> window;
};

TEST_P(Drawing, BlendsTintsAndAddsAndLeavesNoSeam) {
  // A blue ground under three squares, drawn plain, added and at half alpha. The last square
  // starts at x = 720, beyond the picture, and is missing from the four quads counted below.
  DrawList frame{square(0, 400, kSolidImage), square(0, 100, 1), square(100, 100, 1), square(200, 100, 1),
                 square(720, 100, 1)};
  frame[0].tint = rgb(0x0000c0);
  frame[2].additive = true;
  frame[3].alpha = 128;
  const auto picture = open({{2, 2, 0x80800000}}).capture(frame);

  // The colours are premultiplied. Plain: red 0x80 over blue 0xc0 at half strength gives 0x800060.
  // Added: the blue stays whole. At alpha 128: red falls to 0x40 and a quarter of the blue is
  // covered, leaving 0x90. Columns 0 and 99 are the square's first and last.
  for (const int x : {0, 99}) expectColour(*picture, x, 0x800060);
  expectColour(*picture, 100, 0x8000c0);
  expectColour(*picture, 250, 0x400090);
  expectColour(*picture, 500, 0x000000);
  EXPECT_EQ(window->lastFrameCost().quads, 4);
  EXPECT_EQ(window->lastFrameCost().drawCalls, std::string_view(GetParam()) == "software" ? 3 : 1);
}

TEST_P(Drawing, AFrameThatOutgrowsTheTextureMemoryIsStillRight) {
  constexpr int kEach = 27;  // Neither the atlas nor the budget of full-screen pictures holds so many.
  std::vector<bake::Bitmap> bitmaps;
  DrawList frame;
  // Neighbours differ by 4 in red and blue, more than the tolerance of 3, so a mix-up shows. The
  // highest index, 53, gives 212 and still fits a channel.
  const auto colourOf = [](int index) { return 0xff000000 | index * 0x040004; };
  for (int i = 0; i < 2 * kEach; ++i) {
    // Together the pictures take about 186 million bytes at four to a pixel, more than the limit
    // of 160 MiB checked below.
    const int side = i % 2 ? 1000 : 850;
    bitmaps.emplace_back(side, side, colourOf(i));
    frame.push_back(square(static_cast<float>(i) * 10, 10, static_cast<ImageIndex>(i + 1)));
  }
  open(bitmaps);
  // The second round draws the same pictures again after the first has already overrun the memory.
  for (int round = 0; round < 2; ++round) {
    const auto picture = window->capture(frame);
    for (int i = 0; i < 2 * kEach; ++i) expectColour(*picture, i * 10 + 5, colourOf(i));
    EXPECT_LE(window->lastFrameCost().textureBytes, 160U << 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, Drawing, testing::Values("opengl", "software"));

}  // namespace
}  // namespace pb
