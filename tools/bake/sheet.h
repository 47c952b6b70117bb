#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bake/expand.h"
#include "runtime/geometry.h"

namespace pb::bake {

/// What a sheet may use without drawing it: tables, and gradients, filters and shapes with an id.
struct Definitions {
  Tables tables;
  std::string svg;
};

/// One sprite as its sheet describes it.
struct Drawing {
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;

  std::string name;
  std::filesystem::path file;
  int line = 0;
  Rect box;
  Rect mask;
  double density = 1;
  std::vector<double> advances;
  std::vector<std::string> frames;  ///< Plain SVG elements.
  std::shared_ptr<const std::string> definitions;
};

struct Sheet {
  Definitions definitions;  ///< Its own and those it inherited.
  std::vector<Drawing> drawings;
};

[[nodiscard]] Sheet parseSheet(const Markup& source, const Definitions& inherited = {});

/// Reads a sheet with its folder's _defs.svg and the shared.svg above that.
[[nodiscard]] std::vector<Drawing> readSheet(const std::filesystem::path& file);

}  // namespace pb::bake
