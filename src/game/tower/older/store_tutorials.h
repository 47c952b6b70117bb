#pragma once

#include "game/ui/tutorial_window.h"

namespace pb {

class towerButtonOL;

/// On the map, points at the way into the tower of stores. It never closes: the only way on is inside.
class towerTutorial final : public Actor {
 private:
  void create() override;
  void draw(Canvas& canvas) const override;
};

/// The small arrow over a button that a tutorial of this tower asks for.
class towerButtonArrow final : public BobbingArrow {
 public:
  /// Bobs over the button.
  void pointAt(const Instance& button);

 private:
  void create() override;
};

/// A veil over the tower with a few words on it, out of which one floor's button is lifted.
class StoreTutorial : public Actor {
 protected:
  StoreTutorial(int floor, std::string_view words) : floor(floor), words(words) {}

  void create() override;
  void onDestroy() override;
  /// Its button has come out of the veil.
  virtual void onLifted(towerButtonOL&) {}

 private:
  void draw(Canvas& canvas) const override;
  void liftButton();

  Alarm liftTimer{*this, 0, &StoreTutorial::liftButton};
  int floor;
  std::string_view words;
  Handle<Instance> lifted;
};

/// Holds the tower until the first store of the first floor is bought.
class TowerExtTutorialSet final : public StoreTutorial {
 public:
  TowerExtTutorialSet();

 private:
  void create() override;
  void onDestroy() override;
  void onLifted(towerButtonOL& button) override;

  Handle<towerButtonArrow> arrow;
};

/// Explains a floor's revenue or its milestones.
class StoreLesson : public StoreTutorial {
 public:
  enum class Topic {
    Revenue = 1,    ///< Stays until the first milestone, and gives the tower back.
    Milestone = 2,  ///< Fades at a press, once there has been time to read it.
  };

 protected:
  StoreLesson(int floor, Topic topic);

 private:
  void create() override;
  void step() override;
  void onDestroy() override;
  void pressAnywhere() override { fading = fading || canDie; }

  Alarm readingTimer{*this, 1, [this] { canDie = idd == Topic::Milestone; }};
  Topic idd;
  bool canDie = false;
  bool fading = false;
};

/// The lesson that follows the first store.
class casinoTutorial2 final : public StoreLesson {
 public:
  explicit casinoTutorial2(Topic topic = Topic::Revenue) : StoreLesson(1, topic) {}
};

/// The lesson that follows the first milestone.
class casinoTutorial3 final : public StoreLesson {
 public:
  explicit casinoTutorial3(int floor = 1) : StoreLesson(floor, Topic::Milestone) {}
};

inline void removeStoreTutorials(World& world) { world.destroyAll<StoreLesson>(); }

}  // namespace pb
