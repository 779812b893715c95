# The two checker programs, KRLCHECK for the command line and krl_che for the editor, on
# one library: the check flow they share and the rewrite of the checked source.
add_library(krolt_checkers STATIC annotate.cpp check_run.cpp)
target_link_libraries(krolt_checkers PUBLIC krolt_parser krolt_scanner krolt_records
  krolt_runtime krolt_platform)

add_executable(KRLCHECK krlcheck_main.cpp)
target_link_libraries(KRLCHECK PRIVATE krolt_checkers)

add_executable(krl_che krl_che_main.cpp)
target_link_libraries(krl_che PRIVATE krolt_checkers)

krolt_test(checkers_tests
  SOURCES tests/annotate_test.cpp tests/krlcheck_test.cpp tests/krl_che_test.cpp
  LIBS krolt_checkers)
add_dependencies(checkers_tests KRLCHECK krl_che)
