/*
 * The command line of the baker, with one command for the game's pictures and one for a contact
 * sheet. The exit code is 0 on success, 2 with the usage text when the arguments fit neither
 * command, and 1 when an exception ends the work, after its message is printed.
 */
#include <iostream>
#include <span>

#include "bake/contact_sheet.h"
#include "bake/pictures.h"
#include "bake/rasterise.h"

namespace {

using namespace pb::bake;

constexpr std::string_view kUsage =
    "usage: plumbreeze-bake pictures ASSETS_DIR GENERATED_DIR PACK_FILE\n"
    "       plumbreeze-bake sheet OUT.png [--zoom Z] SHEET.svg...\n";

void sheetCommand(const std::string& png, std::span<const std::string> arguments) {
  double zoom = 1;
  std::vector<Drawing> drawings;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // May stand anywhere among the sheets, and the last one counts. The value is an expression, so
    // 3/2 means 1.5.
    if (arguments[i] == "--zoom" && i + 1 < arguments.size()) {
      zoom = evaluate(arguments[++i]);
    } else {
      std::ranges::move(readSheet(arguments[i]), std::back_inserter(drawings));
    }
  }
  // evaluate has already refused infinities and NaN, so this comparison is enough.
  if (zoom <= 0) throw std::invalid_argument("the zoom must be above 0");
  writeContactSheet(png, drawings, zoom);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "pictures") {
    bakePictures({arguments[1], arguments[2], arguments[3], defaultCacheFolder()});
  } else if (arguments.size() >= 3 && arguments[0] == "sheet") {
    sheetCommand(arguments[1], std::span(arguments).subspan(2));
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
} catch (const std::exception& problem) {
  std::cerr << problem.what() << '\n';
  return 1;
}
