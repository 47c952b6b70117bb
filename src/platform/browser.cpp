/*
 * Checks a web address before handing it to the system's browser.
 */
#include "platform/browser.h"

#include <algorithm>
#include <string>

#include <SDL.h>

namespace pb {

bool isWebAddress(std::string_view address) {
  const auto hasScheme = [&](std::string_view scheme) {
    return address.starts_with(scheme) && address.size() > scheme.size();
  };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::all_of(address, [](unsigned char c) { return c > ' ' && c != 0x7f; });
}

bool openInBrowser(std::string_view address) {
  return isWebAddress(address) && SDL_OpenURL(std::string(address).c_str()) == 0;
}

}  // namespace pb
