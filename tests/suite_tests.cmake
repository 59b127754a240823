# Writes a ctest file with one test per gtest suite of a test executable: the test runs the
# executable with --gtest_filter=<suite>.*, so that the cases of a suite share one process.
# Run after each build of the executable (cmake -P), with:
#   EXE      the test executable
#   PREFIX   put before each suite's name ("e2e.")
#   OUT      the ctest file to write
#   TIMEOUT  seconds a suite may take
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not list the suites of ${EXE} (${status}):\n${listing}\n${errors}")
endif()

# A suite line starts in the first column and ends with its dot ("Flavours/ReportsE2E." for a
# parameterised suite); a case line is indented; "  # ..." comments follow either.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "# Written by suite_tests.cmake after each build of ${EXE}.\n")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${PREFIX}${suite}")
    string(APPEND content
      "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${TIMEOUT})\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXE} lists no suites")
endif()
file(WRITE "${OUT}" "${content}")
