#pragma once

#include "game/ui/button.h"

namespace pb {

/// A round switch for one of the two sound settings, in a level's menu or on the map.
class SoundSwitch : public Button {
 protected:
  SoundSwitch(const Sprite& picture, bool Progress::*setting, std::string_view reportName)
      : picture(picture), setting(setting), reportName(reportName) {}

  void activate() override;

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void showSetting() { frame = controller().*setting ? 1 : 0; }

  SpriteId picture;
  bool Progress::*setting;
  std::string_view reportName;
};

/// Turns the sound effects on and off.
class SFXButton final : public SoundSwitch {
 public:
  SFXButton();
};

/// Turns the music on and off.
class MusicButton final : public SoundSwitch {
 public:
  MusicButton();

 private:
  void activate() override;
};

}  // namespace pb
