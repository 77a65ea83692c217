# SPDX-License-Identifier: MIT
# Runs one command and checks its exit status, that its standard output matches a regular
# expression and that it wrote nothing to standard error. For the tests of what a program
# answers without a window:
#   cmake -DCOMMAND=<program|arg|...> -DSTATUS=<n> -DOUTPUT=<regex> -P CheckCommand.cmake
string(REPLACE "|" ";" COMMAND "${COMMAND}")
execute_process(COMMAND ${COMMAND}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${COMMAND}: exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT out MATCHES "${OUTPUT}")
  message(FATAL_ERROR "${COMMAND}: output does not match '${OUTPUT}':\n${out}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "${COMMAND}: wrote to standard error:\n${err}")
endif()
