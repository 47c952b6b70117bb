#include "platform/input_mapping.h"

namespace pb {
namespace {

using Kind = InputEvent::Kind;

std::optional<InputEvent> mapKey(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return InputEvent{.kind = Kind::Key, .key = static_cast<char>(key)};
  if (key >= SDLK_a && key <= SDLK_z) {
    return InputEvent{.kind = Kind::Key, .key = static_cast<char>(key - SDLK_a + 'A')};
  }
  return std::nullopt;
}

}  // namespace

// SDL reports the first finger on a touch screen as the mouse, so fingers need no case of their own.
std::optional<InputEvent> mapInput(const SDL_Event& event, const Letterbox& letterbox, Profile profile) {
  const auto at = [&](int x, int y) {
    return letterbox.toLogical({static_cast<double>(x), static_cast<double>(y)});
  };
  const bool desktop = profile == Profile::Desktop;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::Move, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 position = at(event.button.x, event.button.y);
      if (!kScreen.contains(position)) break;  // Controls wait off screen, behind the black bars.
      if (event.button.button == SDL_BUTTON_LEFT) return InputEvent{Kind::Press, position};
      if (event.button.button == SDL_BUTTON_RIGHT && desktop) return InputEvent{Kind::RightPress, position};
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return InputEvent{Kind::Release, at(event.button.x, event.button.y)};
    case SDL_KEYDOWN:
      if (desktop && !event.key.repeat) return mapKey(event.key.keysym.sym);
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace pb
