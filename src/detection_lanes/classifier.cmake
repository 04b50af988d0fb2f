# The classifier lane: the embedded model and the ONNX Runtime road.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

add_library(classifier_lane STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/classifier.cc
  ${CMAKE_CURRENT_SOURCE_DIR}/onnx_runtime.cc)
target_include_directories(classifier_lane PUBLIC ${CMAKE_SOURCE_DIR}/src)
# ONNX Runtime is loaded at run time, never linked: only its headers here.
target_link_libraries(classifier_lane
  PRIVATE onnxruntime_headers
  PUBLIC ${CMAKE_DL_LIBS} Threads::Threads)
corvane_embed(classifier_lane CLASSIFIER_MODEL_BYTES ${CMAKE_SOURCE_DIR}/model/classifier.onnx)

add_executable(classifier_lane_tests ${CMAKE_CURRENT_SOURCE_DIR}/classifier_test.cc)
target_link_libraries(classifier_lane_tests
  PRIVATE classifier_lane nlohmann_json::nlohmann_json GTest::gtest_main)
target_compile_definitions(classifier_lane_tests PRIVATE
  CLASSIFIER_MODEL_FILE="${CMAKE_SOURCE_DIR}/model/classifier.onnx"
  CLASSIFIER_GOLDEN_FILE="${CMAKE_SOURCE_DIR}/model/golden.jsonl")
gtest_discover_tests(classifier_lane_tests TEST_PREFIX "classifier_lane.")
