/*
 * Turns the frames of a list of drawings into packed images on several threads, and keeps the
 * results in a folder where a later bake can find them. A frame is first written out as a complete
 * SVG document, and the hash of that text is part of its cache file's name, so a change to the
 * frame, its box, its pixel size or its definitions leads to another file. A hit renews the file's
 * time stamp, and files whose stamp has grown too old are removed once the workers are done.
 */
#include "bake/rasterise.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include <librsvg/rsvg.h>
#include <zstd.h>

#include "bake/source.h"
#include "platform/pack_format.h"

namespace pb::bake {
namespace {

namespace fs = std::filesystem;

/// Change this whenever the same SVG text should give other bytes than before.
constexpr std::string_view kCacheVersion = "1-" LIBRSVG_VERSION;
constexpr std::chrono::days kCacheLife{14};

// Pixel sizes are rounded up, so their ratio can differ from the box's: 10.5 by 10 units at
// density 1 become 11 by 10 pixels. Without preserveAspectRatio="none" the picture would keep its
// shape and leave a margin.
std::string documentOf(const Drawing& drawing, const std::string& frame) {
  const Rect& box = drawing.box;
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
         R"(preserveAspectRatio="none" width=")" +
         std::to_string(drawing.pixelWidth()) + "\" height=\"" + std::to_string(drawing.pixelHeight()) +
         "\" viewBox=\"" + numberText(box.left) + " " + numberText(box.top) + " " + numberText(box.width()) +
         " " + numberText(box.height()) + "\">" + frame + "<defs>" + *drawing.definitions + "</defs></svg>";
}

Bitmap render(const Drawing& drawing, const std::string& document) {
  Bitmap bitmap(drawing.pixelWidth(), drawing.pixelHeight());
  g_autoptr(GError) error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
  if (handle) {
    // Cairo draws straight into the bitmap's own memory, so the bitmap has to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    rsvg_handle_render_document(handle, context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  // One check serves both a document that does not load and one that does not render, after the
  // cairo objects have been released.
  if (error) throw SourceError(drawing.file, drawing.line, drawing.name + ": " + error->message);
  return bitmap;
}

// On a truncated or foreign file zstd returns an error code, which is a huge number and so differs
// from the length. Extra bytes after the frame make the two differ as well.
bool isWhole(const std::string& bytes) {
  return ZSTD_findFrameCompressedSize(bytes.data(), bytes.size()) == bytes.size();
}

PackedImage cachedFrame(const Drawing& drawing, const std::string& frame, const fs::path& cache) {
  const std::string document = documentOf(drawing, frame);
  const fs::path file =
      cache / (std::string(kCacheVersion) + "-" + std::to_string(std::hash<std::string>{}(document)));
  std::error_code missing;
  // Setting the time does two jobs: it marks the entry as used, and it fails if there is no such
  // file.
  fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
  if (std::string bytes; !missing && isWhole(bytes = readFile(file))) {
    // The file holds just the image's bytes, so the size is worked out anew, with a border on both
    // sides.
    return {drawing.pixelWidth() + 2 * pack::kBorder, drawing.pixelHeight() + 2 * pack::kBorder, bytes};
  }
  PackedImage image = packImage(render(drawing, document));
  try {
    writeFile(file, image.bytes);
  } catch (const std::runtime_error&) {
    // A cache that cannot be written only makes the next bake slower.
  }
  return image;
}

void forgetUnused(const fs::path& cache) {
  const auto oldest = fs::file_time_type::clock::now() - kCacheLife;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(cache, ignored)) {
    if (entry.last_write_time(ignored) < oldest) fs::remove(entry, ignored);
  }
}

}  // namespace

fs::path defaultCacheFolder() { return fs::path(g_get_user_cache_dir()) / "plumbreeze" / "pictures"; }

std::vector<PackedImage> rasterise(const std::vector<Drawing>& drawings, const fs::path& cache) {
  std::vector<std::pair<const Drawing*, const std::string*>> jobs;
  for (const Drawing& drawing : drawings) {
    for (const std::string& frame : drawing.frames) jobs.emplace_back(&drawing, &frame);
  }
  // Sized up front, so that a worker writes to its own slot without a lock and the order of the
  // jobs holds whoever finishes first.
  std::vector<PackedImage> images(jobs.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t job = next++; job < jobs.size(); job = next++) {
      images[job] = cachedFrame(*jobs[job].first, *jobs[job].second, cache);
    }
  };
  // The hardware count may be 0 when it is unknown, and one worker is needed even then.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // This rethrows what a worker threw. The futures left over then wait for their threads as they
  // are destroyed, before the locals those threads use.
  for (auto& worker : workers) worker.get();
  forgetUnused(cache);
  return images;
}

}  // namespace pb::bake
