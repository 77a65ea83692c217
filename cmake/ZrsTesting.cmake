# SPDX-License-Identifier: MIT
# Every test runs headless: the offscreen platform needs no display, and a private runtime
# directory keeps Qt from complaining about (or sharing) the user's.
set(ZRS_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${ZRS_TEST_RUNTIME_DIR}")
file(CHMOD "${ZRS_TEST_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# zrs_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
function(zrs_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${ZRS_TEST_RUNTIME_DIR};ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 300)
endfunction()

# zrs_add_command_test(<name> OUTPUT <regex> COMMAND <program> <args...>)
# The command must end with status 0, print output matching <regex> and nothing on standard
# error, with no display at all: DISPLAY and WAYLAND_DISPLAY are unset and Qt is told to use
# X11, so a program that opened a window here would fail.
function(zrs_add_command_test name)
  cmake_parse_arguments(ARG "" "OUTPUT" "COMMAND" ${ARGN})
  string(REPLACE ";" "|" command "${ARG_COMMAND}")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${command}" -DSTATUS=0 "-DOUTPUT=${ARG_OUTPUT}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckCommand.cmake)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;XDG_RUNTIME_DIR=${ZRS_TEST_RUNTIME_DIR}"
    ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:"
    TIMEOUT 60)
endfunction()
