# The checker's parser and driver: the internal code, the token walk and tables, the rule,
# pattern, statement and expression parsers, Compile, and the readable dump of code lists.
add_library(krolt_parser STATIC
  parse_tables.cpp
  parse_support.cpp
  parse_statements.cpp
  parse_rules.cpp
  compile.cpp
  code_dump.cpp
)
target_link_libraries(krolt_parser PUBLIC krolt_scanner krolt_runtime krolt_platform)

# Scans and compiles one program and shows its error record, for the driver's end-to-end tests.
add_executable(compile_probe tests/compile_probe.cpp)
target_link_libraries(compile_probe PRIVATE krolt_parser)

krolt_test(parser_tests
  SOURCES tests/parse_errors_test.cpp tests/code_list_test.cpp tests/batch_test.cpp
  LIBS krolt_parser)
add_dependencies(parser_tests compile_probe)
