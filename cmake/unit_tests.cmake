# The tests of the runtime and of the game, which need neither a window nor files.

find_package(GTest REQUIRED)

file(GLOB_RECURSE unit_test_sources CONFIGURE_DEPENDS tests/support/*.cpp tests/runtime/*.cpp tests/game/*.cpp)
add_executable(plumbreeze-tests ${unit_test_sources})
target_include_directories(plumbreeze-tests PRIVATE tests)
target_link_libraries(plumbreeze-tests PRIVATE game GTest::gtest GTest::gmock GTest::gtest_main)
plumbreeze_sanitize(plumbreeze-tests)

include(GoogleTest)
gtest_discover_tests(plumbreeze-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
