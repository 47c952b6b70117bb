# The game itself and, for development, the driver and the long-running players.

find_package(CLI11 REQUIRED)

add_executable(plumbreeze src/main.cpp)
target_link_libraries(plumbreeze PRIVATE game platform sounds CLI11::CLI11)
target_compile_definitions(plumbreeze PRIVATE PLUMBREEZE_VERSION="${PROJECT_VERSION}")
add_dependencies(plumbreeze sound_samples)
plumbreeze_sanitize(plumbreeze)

# The program finds its data beside itself, so the installed folder can be moved anywhere.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE /opt/plumbreeze)
endif()
install(TARGETS plumbreeze DESTINATION .)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data DESTINATION .)

if(PLUMBREEZE_DEVELOPMENT)
  find_package(nlohmann_json REQUIRED)
  pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)

  file(GLOB drive_sources CONFIGURE_DEPENDS tools/drive/*.cpp)
  list(FILTER drive_sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(drive STATIC ${drive_sources})
  target_include_directories(drive PUBLIC tools)
  target_link_libraries(drive PUBLIC game platform nlohmann_json::nlohmann_json PRIVATE PkgConfig::SDL_IMAGE)
  plumbreeze_sanitize(drive)

  add_executable(plumbreeze-drive tools/drive/main.cpp)
  target_link_libraries(plumbreeze-drive PRIVATE drive CLI11::CLI11)
  plumbreeze_sanitize(plumbreeze-drive)

  file(GLOB soak_sources CONFIGURE_DEPENDS tools/soak/*.cpp)
  list(FILTER soak_sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(soak STATIC ${soak_sources})
  target_link_libraries(soak PUBLIC drive)
  plumbreeze_sanitize(soak)

  add_executable(plumbreeze-soak tools/soak/main.cpp)
  target_link_libraries(plumbreeze-soak PRIVATE soak CLI11::CLI11)
  plumbreeze_sanitize(plumbreeze-soak)

  file(GLOB bench_sources CONFIGURE_DEPENDS tools/bench/*.cpp)
  add_executable(plumbreeze-bench ${bench_sources})
  target_link_libraries(plumbreeze-bench PRIVATE soak sounds CLI11::CLI11)
  add_dependencies(plumbreeze-bench sound_samples)
  plumbreeze_sanitize(plumbreeze-bench)
endif()
