#pragma once

#include <string_view>

namespace pb {

/// Only http and https: any other scheme could open a local file or start a program.
[[nodiscard]] bool isWebAddress(std::string_view address);

/// Hands a web address to the system's browser as one argument, with no shell between.
[[nodiscard]] bool openInBrowser(std::string_view address);

}  // namespace pb
