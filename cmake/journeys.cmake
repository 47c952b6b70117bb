# The tests that run whole programs: the journeys, one seed giving one game, and the real window.

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.journey)
foreach(journey IN LISTS journeys)
  cmake_path(GET journey STEM name)
  add_test(NAME journey.${name} COMMAND plumbreeze-drive --no-pictures ${journey})
  # Every journey starts from a saved game that the game takes whole.
  set_tests_properties(journey.${name} PROPERTIES LABELS journey FAIL_REGULAR_EXPRESSION "PB.ini is damaged")
endforeach()

add_test(NAME drive.determinism COMMAND ${PROJECT_SOURCE_DIR}/tests/drive/determinism_test.sh
                                        $<TARGET_FILE:plumbreeze-drive>)
add_test(NAME drive.unusable-folder COMMAND ${PROJECT_SOURCE_DIR}/tests/drive/unusable_folder_test.sh
                                           $<TARGET_FILE:plumbreeze> $<TARGET_FILE:plumbreeze-drive>)

add_executable(window-probe tests/window/probe.cpp)
target_link_libraries(window-probe PRIVATE drive)
plumbreeze_sanitize(window-probe)

add_test(NAME window COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1024x24 -noreset"
                             ${PROJECT_SOURCE_DIR}/tests/window/window_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(window PROPERTIES LABELS window TIMEOUT 180)

# The short forms; docs/PERFORMANCE.md tells how to run the long ones.
add_test(NAME soak.bot COMMAND plumbreeze-soak bot --level 17 --journeys ${CMAKE_BINARY_DIR})
foreach(seed 1 11 21)
  add_test(NAME soak.monkey${seed} COMMAND plumbreeze-soak monkey --steps 45000 --seed ${seed}
                                           --journeys ${CMAKE_BINARY_DIR})
endforeach()
add_test(NAME soak.damage COMMAND plumbreeze-soak damage --files 40 --journeys ${CMAKE_BINARY_DIR})
add_test(NAME soak.read-only COMMAND plumbreeze-soak read-only --journeys ${CMAKE_BINARY_DIR})
add_test(NAME soak.kill COMMAND plumbreeze-soak kill --times 4 --journeys ${CMAKE_BINARY_DIR})
