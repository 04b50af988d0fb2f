# Layered reasons and confidence (library layering).
add_library(layering STATIC
  ${CMAKE_CURRENT_LIST_DIR}/layered.cc)
target_include_directories(layering PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(layering PUBLIC detection_text classifier_lane credential_lane)

add_executable(layered_test
  ${CMAKE_CURRENT_LIST_DIR}/layered_test.cc)
target_link_libraries(layered_test PRIVATE layering GTest::gtest_main)
gtest_discover_tests(layered_test)
