# Bakes assets/art and assets/fonts.txt into data/pictures.pack, and into the library `assets`, which names
# every sprite and font.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fontconfig libzstd)

file(GLOB bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
list(FILTER bake_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(bake STATIC ${bake_sources})
target_include_directories(bake PUBLIC tools src)
target_link_libraries(bake PRIVATE PkgConfig::BAKE_LIBRARIES Threads::Threads)
target_compile_options(bake PRIVATE -O2)

add_executable(plumbreeze-bake tools/bake/main.cpp)
target_link_libraries(plumbreeze-bake PRIVATE bake)

set(generated ${CMAKE_BINARY_DIR}/generated)
set(picture_pack ${CMAKE_BINARY_DIR}/data/pictures.pack)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS assets/art/*.svg)
set(art_headers ${generated}/art/fonts.h)
foreach(source IN LISTS art_sources)
  if(source MATCHES "/assets/art/([^/]+)/[^_/][^/]*\\.svg$")
    list(APPEND art_headers ${generated}/art/${CMAKE_MATCH_1}.h)
  endif()
endforeach()
list(REMOVE_DUPLICATES art_headers)

# Depending on the list of sheets is what makes the removal of one count as a change.
file(CONFIGURE OUTPUT ${generated}/sheets.txt CONTENT "${art_sources}")

add_custom_command(
  OUTPUT ${picture_pack}
  BYPRODUCTS ${art_headers} ${generated}/art/pictures.cpp
  COMMAND plumbreeze-bake pictures ${PROJECT_SOURCE_DIR}/assets ${generated} ${picture_pack}
  DEPENDS plumbreeze-bake ${art_sources} assets/fonts.txt ${generated}/sheets.txt
  COMMENT "Baking pictures"
  VERBATIM)
add_custom_target(pictures DEPENDS ${picture_pack})

add_library(assets STATIC ${generated}/art/pictures.cpp)
add_dependencies(assets pictures)
target_include_directories(assets PUBLIC ${generated} src)
