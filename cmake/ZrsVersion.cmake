# SPDX-License-Identifier: MIT
# One version for everything: the programs' --version, the about box, the AppStream release and
# the package all read project(VERSION) and ZRS_BUILD_DATE through this generated header (or the
# same CMake variables), so a release changes two lines in CMakeLists.txt and nothing else.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZrsVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/ZrsVersion.h @ONLY)
add_library(zrs_version INTERFACE)
target_include_directories(zrs_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
set(ZRS_VERSION_TEXT "${PROJECT_VERSION}[build ${ZRS_BUILD_DATE}]")
