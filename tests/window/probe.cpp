// The real window and loop around a world of one button, which prints what reaches it.

#include <iostream>

#include "art/fonts.h"
#include "drive/headless_game.h"
#include "platform/game_loop.h"
#include "runtime/canvas.h"

namespace pb {
namespace {

class Button final : public Instance {
 public:
  explicit Button(GameLoop& gameLoop) : loop(gameLoop) {}

 private:
  void create() override {
    mask = Rect::around({}, 40, 40);
    touchable = true;
  }
  void step() override {
    // std::endl flushes the line at once, so a program that reads the output through a pipe
    // needn't wait for a buffer to fill.
    if (world().stepCount() == 2) std::cout << "ready" << std::endl;
  }
  void draw(Canvas& canvas) const override {
    canvas.rect(bounds(), kRed);
    canvas.text("Here", position(), {.font = font18});
  }
  void release() override { std::cout << "click " << ++clicks << std::endl; }
  void keyPress(char key) override {
    std::cout << "key " << key << std::endl;
    // The key is printed and flushed before the question is asked, so its line is out however long
    // the answer takes.
    const std::optional<int> number = loop.askNumber("Number");
    // Without an answer this prints 0, the same as for an entered 0.
    std::cout << "number " << number.value_or(0) << std::endl;
  }

  // main gives the button the same loop that then runs its world.
  GameLoop& loop;
  int clicks = 0;
};

}  // namespace
}  // namespace pb

int main() {
  using namespace pb;
  DesktopWindow window(SdlVideo::Output::Display, assetFolder());
  drive::HeadlessGame game({}, [](World&) {});
  GameLoop loop(window, game.ad(), Profile::Desktop, [](bool) {});
  game.world().create<Button>({600, 1100}, loop);
  loop.run(game.world());
}
