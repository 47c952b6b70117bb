# The tests of the platform and of the tools, which use real files and an offscreen window.

file(GLOB platform_test_sources CONFIGURE_DEPENDS tests/platform/*.cpp tests/bake/*.cpp tests/drive/*.cpp)
add_executable(plumbreeze-platform-tests ${platform_test_sources} tests/support/fake_platform.cpp)
target_include_directories(plumbreeze-platform-tests PRIVATE tests)
target_link_libraries(plumbreeze-platform-tests PRIVATE bake drive GTest::gmock GTest::gtest_main)
add_dependencies(plumbreeze-platform-tests sound_samples)
plumbreeze_sanitize(plumbreeze-platform-tests)

gtest_discover_tests(plumbreeze-platform-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
