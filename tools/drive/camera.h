#pragma once

#include <functional>
#include <string>

#include "platform/window.h"

namespace pb::drive {

/// Takes pictures through the real renderer, with no display.
class Camera {
 public:
  Renderer::Cost shoot(const DrawList& frame, const std::string& png);
  /// `count` frames side by side, at half size.
  void shootStrip(int count, const std::function<const DrawList&(int index)>& frameAt,
                  const std::string& png);

 private:
  DesktopWindow window{SdlVideo::Output::Offscreen, assetFolder()};
};

}  // namespace pb::drive
