#pragma once

#include "game/map/shop/cherry_reward.h"
#include "game/ui/window.h"

namespace pb {

/// The map's cherry counter; a press opens the cherry boxes.
class cherryButton final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;
};

/// The pop-up with the two cherry boxes.
class CherryTem final : public PopWindow {
 public:
  [[nodiscard]] bool answersCloseButton() const override;

 private:
  void create() override;
  void onOpened() override;
  void onGone() override;
  void drawPicture(Canvas& canvas) const override;
};

/// A box with its price; a press shows what it can hold.
class CherryBox final : public Button {
 public:
  explicit CherryBox(BoxKind idd = BoxKind::Small) : idd(idd) {}

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  BoxKind idd;
};

/// The window that shows what a box can hold, and sells it.
class CherryTemDetails final : public PopWindow {
 public:
  explicit CherryTemDetails(BoxKind idd = BoxKind::Small) : idd(idd) {}

 private:
  void create() override;
  void onOpened() override;
  void drawPicture(Canvas& canvas) const override;

  BoxKind idd;
};

/// Closes the details and leaves the boxes open.
class X_ButtonCherry final : public Button {
 private:
  void create() override;
};

/// Buys a box at a press.
class CherryBoxDetails final : public Button {
 public:
  explicit CherryBoxDetails(BoxKind idd = BoxKind::Small) : idd(idd) {}

 private:
  void create() override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  BoxKind idd;
};

}  // namespace pb
