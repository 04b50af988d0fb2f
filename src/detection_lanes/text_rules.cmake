# Detection text, decoders, categories, phrase rules and the similarity lane.
add_library(detection_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/category.cc
  ${CMAKE_CURRENT_LIST_DIR}/decoders.cc
  ${CMAKE_CURRENT_LIST_DIR}/normalize.cc
  ${CMAKE_CURRENT_LIST_DIR}/phrase_rules.cc
  ${CMAKE_CURRENT_LIST_DIR}/similarity.cc)
target_include_directories(detection_text PUBLIC ${CMAKE_SOURCE_DIR}/src)

# The phrase-rule automaton, built from phrase_tables.h by a host program and
# compiled in as constant arrays.
add_executable(rule_tables_gen ${CMAKE_SOURCE_DIR}/tools/rule_tables/rule_tables_gen.cc)
target_include_directories(rule_tables_gen PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(RULE_AUTOMATON_SOURCE ${CMAKE_BINARY_DIR}/generated/rule_automaton_tables.cc)
add_custom_command(
  OUTPUT ${RULE_AUTOMATON_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND rule_tables_gen ${RULE_AUTOMATON_SOURCE}
  DEPENDS rule_tables_gen
  COMMENT "Building the phrase-rule automaton"
  VERBATIM)
target_sources(detection_text PRIVATE ${RULE_AUTOMATON_SOURCE})
target_link_libraries(detection_text PUBLIC utf8)
corvane_embed(detection_text EXEMPLARS_TSV_BYTES ${CMAKE_SOURCE_DIR}/src/dev_exemplars.tsv)

add_executable(detection_text_tests
  ${CMAKE_CURRENT_LIST_DIR}/category_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/decoders_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/normalize_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/phrase_rules_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/similarity_test.cc)
target_link_libraries(detection_text_tests PRIVATE detection_text GTest::gtest_main)
gtest_discover_tests(detection_text_tests)
