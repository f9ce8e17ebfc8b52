# trelmane.exe for Windows, cross-built with mingw-w64 as a project of its own (host/windows),
# together with the test engine and platform library that the wine tests run it against.
# Without the cross compiler nothing is built and those tests skip.
find_program(TRELMANE_MINGW_CXX x86_64-w64-mingw32-g++)
if(NOT TRELMANE_MINGW_CXX)
  message(STATUS "mingw-w64 not found: trelmane.exe is not built and its wine tests skip "
                 "(scripts/setup.sh installs g++-mingw-w64-x86-64)")
  return()
endif()

include(ExternalProject)
set(TRELMANE_WINDOWS_BUILD_DIR ${CMAKE_BINARY_DIR}/windows)
ExternalProject_Add(trelmane_windows
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/host/windows
  BINARY_DIR ${TRELMANE_WINDOWS_BUILD_DIR}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DTRELMANE_WINDOWS_TESTS=${TRELMANE_BUILD_TESTS}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS
    ${TRELMANE_WINDOWS_BUILD_DIR}/bin/trelmane.exe
    ${TRELMANE_WINDOWS_BUILD_DIR}/test-bin/trelmane_engine.dll
    ${TRELMANE_WINDOWS_BUILD_DIR}/test-bin/trelmane_platform.dll
    ${TRELMANE_WINDOWS_BUILD_DIR}/test-bin/command_line_test.exe
)
