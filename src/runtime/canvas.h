#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "runtime/draw_list.h"

namespace pb {

/// How a picture is drawn.
struct Look {
  int frame = 0;  ///< Counts round and round.
  Scale scale{};
  double angle = 0;
  Colour tint{};
  double alpha = 1;
  bool additive = false;
};

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  FontId font{};
  Align align = Align::Centre;
  VAlign valign = VAlign::Middle;
  Colour colour{};
  double alpha = 1;
  double scale = 1;
  double maxWidth = std::numeric_limits<double>::infinity();  ///< A wider text shrinks to fit.
};

/// The size of a text as `Canvas::text` draws it.
[[nodiscard]] Vec2 measureText(std::string_view text, const TextStyle& style);

/// What instances draw on: it turns pictures and texts in the room into the quads of a frame, leaving out
/// those that are off screen or fully transparent.
class Canvas {
 public:
  /// `view` is where the screen's top left corner lies in the room.
  explicit Canvas(DrawList& list, Vec2 view = {}) : list(list), shift(view * -1) {}

  /// A canvas on which everything comes out scaled about a point and faded: how a window grows as one.
  [[nodiscard]] Canvas zoomed(Vec2 about, double factor, double alpha = 1) const;

  /// With its origin at the point. No picture draws nothing.
  void sprite(SpriteId picture, Vec2 at, const Look& look = {});
  /// Filling the area; the look's scale and angle play no part.
  void stretched(SpriteId picture, const Rect& area, const Look& look = {});
  /// Only `piece` (relative to the origin), lying where it does in the whole picture.
  void part(SpriteId picture, const Rect& piece, Vec2 at, const Look& look = {});
  /// Filling the area by stretching only what lies more than `border` inside the picture's edges. The look's
  /// scale applies to the border.
  void nineSlice(SpriteId picture, double border, const Rect& area, const Look& look = {});
  /// Only `piece` (relative to the origin), stretched over four points: where its top left, top right, bottom
  /// right and bottom left go. The look's scale and angle play no part.
  void quad(SpriteId picture, const Rect& piece, const std::array<Vec2, 4>& corners, const Look& look = {});
  void rect(const Rect& area, Colour colour, double alpha = 1);
  /// Lines end at '\n'.
  void text(std::string_view text, Vec2 at, const TextStyle& style);

 private:
  /// Draws `part` of an image over `local`, which is scaled and turned about `at`.
  void image(ImageIndex index, Quad::Part part, const Rect& local, Vec2 at, const Look& look);
  [[nodiscard]] std::uint8_t alphaOf(const Look& look) const;
  /// Corners on the screen; `alpha` is the look's, faded with the canvas.
  void push(ImageIndex index, Quad::Part part, const std::array<Quad::Corner, 4>& corners, const Look& look,
            std::uint8_t alpha);

  DrawList& list;
  Vec2 shift;
  double zoom = 1;
  double opacity = 1;
};

}  // namespace pb
