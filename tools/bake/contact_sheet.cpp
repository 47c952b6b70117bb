/*
 * Draws the frames of the drawings in rows on one PNG, each below its label. layOut gives every
 * frame a cell and finds the size of the sheet, which must be known before the Cairo surface is
 * created; paint then fills the cells one by one. Images and cells are matched by index alone, so
 * layOut has to walk drawings and frames in the same order as rasterise returns its images.
 */
#include "bake/contact_sheet.h"

#include <memory>

#include <cairo.h>

#include "bake/rasterise.h"
#include "platform/pack_format.h"

namespace pb::bake {
namespace {

constexpr double kSheetWidth = 1600;
constexpr double kGap = 10;
constexpr double kLabelHeight = 16;
// Room for one letter of a label: a name of 10 letters reserves 67 pixels, even above a narrower
// picture.
constexpr double kLetterWidth = 6.7;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Cell {
  std::string label;
  Rect area;
};

struct Layout {
  std::vector<Cell> cells;
  Vec2 size{kGap, kGap};
};

Layout layOut(const std::vector<Drawing>& drawings, double zoom) {
  Layout layout;
  Vec2 pen{kGap, kGap};
  for (const Drawing& drawing : drawings) {
    const Rect area{0, 0, drawing.box.width() * zoom, drawing.box.height() * zoom};
    for (std::size_t frame = 0; frame < drawing.frames.size(); ++frame) {
      const std::string label = frame == 0 ? drawing.name : std::to_string(frame);
      // Widths and bottoms are rounded up, so the pen, and with it the corner of each picture,
      // stays on whole pixels at any zoom.
      const double width =
          std::ceil(std::max(area.width(), static_cast<double>(label.size()) * kLetterWidth));
      // Cells 200 wide stand at 10, 220 and so on up to 1270; the next, at 1480, would end at 1680
      // and so starts a new row. The first cell of a row is exempt, so a frame wider than the
      // sheet widens the sheet instead.
      if (pen.x > kGap && pen.x + width > kSheetWidth) pen = {kGap, layout.size.y};
      layout.cells.push_back({label, area.movedBy(pen + Vec2{0, kLabelHeight})});
      pen.x += width + kGap;
      layout.size = {std::max(layout.size.x, pen.x),
                     std::max(layout.size.y, std::ceil(layout.cells.back().area.bottom) + kGap)};
    }
  }
  return layout;
}

void paint(cairo_t* context, const Cell& cell, Bitmap bitmap) {
  const Rect& area = cell.area;
  cairo_set_source_rgb(context, 0.9, 0.85, 1);
  cairo_move_to(context, area.left, area.top - 4);
  cairo_show_text(context, cell.label.c_str());

  cairo_save(context);
  cairo_rectangle(context, area.left, area.top, area.width(), area.height());
  cairo_clip(context);
  cairo_set_source_rgb(context, 0.2, 0.085, 0.42);  // A shade lighter than the sheet, to show the box.
  cairo_paint(context);
  cairo_translate(context, area.left, area.top);
  // Fits the bitmap without its border to the cell: 150 inner pixels in an area 100 wide are
  // scaled by 2/3.
  cairo_scale(context, area.width() / (bitmap.width - 2 * pack::kBorder),
              area.height() / (bitmap.height - 2 * pack::kBorder));
  // Cairo reads the pixels in place, so the bitmap must outlive this surface. As a parameter it
  // does.
  const Surface picture(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
      cairo_surface_destroy);
  // The shift puts the border just outside the clip.
  cairo_set_source_surface(context, picture.get(), -pack::kBorder, -pack::kBorder);
  cairo_paint(context);
  // Drops the clip, the scale and the source, which would otherwise carry over to the label of the
  // next cell.
  cairo_restore(context);
}

}  // namespace

void writeContactSheet(const std::filesystem::path& png, const std::vector<Drawing>& drawings, double zoom) {
  const std::vector<PackedImage> images = rasterise(drawings, defaultCacheFolder());
  const Layout layout = layOut(drawings, zoom);
  const Surface sheet(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, roundToInt(layout.size.x), roundToInt(layout.size.y)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(sheet.get()), cairo_destroy);
  cairo_set_source_rgb(context.get(), 0.16, 0.06, 0.35);
  cairo_paint(context.get());
  cairo_select_font_face(context.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context.get(), 11);
  for (std::size_t i = 0; i < images.size(); ++i)
    paint(context.get(), layout.cells[i], unpackImage(images[i]));
  // Success is status 0, so any other value lands here.
  if (const cairo_status_t status = cairo_surface_write_to_png(sheet.get(), png.c_str())) {
    throw std::runtime_error(png.string() + ": error: " + cairo_status_to_string(status));
  }
}

}  // namespace pb::bake
