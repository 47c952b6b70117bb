# The library `platform`: everything that knows the machine.

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 openal sndfile libzstd)
find_library(SIMPLEINI_LIBRARY simpleini REQUIRED)

plumbreeze_library(platform src/platform)
target_link_libraries(platform PUBLIC runtime assets PkgConfig::PLATFORM_LIBRARIES ${SIMPLEINI_LIBRARY} ${CMAKE_DL_LIBS})
