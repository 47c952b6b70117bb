# Bakes assets/sounds and assets/music into <build>/data/sounds. The library `sounds` exports their names.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_file(PLUMBREEZE_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED
          DOC "The General MIDI instruments that play the scores")

block()
  file(GLOB inputs CONFIGURE_DEPENDS assets/sounds/*.txt assets/music/*.abc tools/bake_sound/*.py)
  set(generated ${CMAKE_BINARY_DIR}/generated/sounds)
  set(bake Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/bake_sound/bake.py
           --assets ${PROJECT_SOURCE_DIR}/assets)

  # The list is rewritten only when it differs, so that removing a source bakes again as well.
  file(CONFIGURE OUTPUT ${generated}/inputs.txt CONTENT "${inputs}")
  list(APPEND inputs ${generated}/inputs.txt)

  # The names have a step of their own: compiling never waits for the samples.
  add_custom_command(
    OUTPUT ${generated}/sounds.h ${generated}/sounds.cpp
    COMMAND ${bake} names ${generated}
    DEPENDS ${inputs}
    COMMENT "Listing the sounds")
  add_library(sounds STATIC ${generated}/sounds.cpp)
  target_include_directories(sounds PUBLIC ${generated} ${PROJECT_SOURCE_DIR}/src)

  add_custom_command(
    OUTPUT ${generated}/levels.txt
    COMMAND ${bake} samples ${CMAKE_BINARY_DIR}/data/sounds --soundfont ${PLUMBREEZE_SOUNDFONT}
            --report ${generated}/levels.txt
    DEPENDS ${inputs}
    COMMENT "Baking the sounds")
  add_custom_target(sound_samples ALL DEPENDS ${generated}/levels.txt)
endblock()

enable_testing()
add_test(NAME SoundBake.BrokenSources
         COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tests/bake_sound/broken_sources_test.py
                 ${PLUMBREEZE_SOUNDFONT})
