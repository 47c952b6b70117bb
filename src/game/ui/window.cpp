/*
 * Carries a window from popping in to being destroyed. `close` removes the controls and starts the
 * shrinking, and `step` destroys the window once the pop reports that it has gone.
 */
#include "game/ui/window.h"

#include <utility>

namespace pb {

void Window::close() {
  // The flag is set before anything is removed, so a repeated call during closing stops here.
  if (!alive() || std::exchange(closing, true)) return;
  removeControls();
  onClose();
}

void Window::adopt(Instance& control) {
  if (control.depth == kDefaultDepth) control.depth = depth - Depth::kControlsAhead;
  controls.emplace_back(control);
}

void Window::addCloseButton() {
  if (closeButtonAt) addControl<X_ButtonPop>(*closeButtonAt).resize(closeButtonScale);
}

void Window::removeControls() {
  // The list is emptied before the first control is destroyed, so a nested call finds nothing
  // left.
  for (const Handle<Instance>& control : std::exchange(controls, {})) control.destroy();
}

void PopWindow::step() {
  const Pop::Event event = pop.temPop();
  if (event == Pop::Event::Opened) {
    addCloseButton();
    onOpened();
  } else if (event == Pop::Event::Gone) {
    onGone();
    destroy();
  }
}

void PopWindow::onClose() {
  pop.close();
  onClosing();
}

void PopWindow::draw(Canvas& canvas) const {
  darken(canvas, dark);
  Canvas growing = canvas.zoomed(position(), std::max(0.0, pop.Size), pop.Alpha);
  drawPicture(growing);
  if (isOpen()) drawContent(canvas);
}

void X_ButtonPop::activate() {
  for (Window& window : all<Window>()) {
    if (window.answersCloseButton()) window.close();
  }
}

}  // namespace pb
