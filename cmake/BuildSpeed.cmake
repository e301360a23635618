# Compile time, set in this one place for the desktop, the cross and the web builds.
#
# A behaviour is some 90,000 lines of the standard library's headers before
# its own, so each library precompiles the system headers once. A test file
# costs mostly the code that googletest's macros and the engine's templates
# turn into, alike in every file, so the test program is compiled in batches
# of files that share it. The project's own headers stay out of the
# precompiled set: touching one rebuilds only the objects that include it.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them (to see a missing
# include), -DCMAKE_UNITY_BUILD=OFF builds the tests file by file.

set(MAKEOVER_SYSTEM_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstdio> <cstdlib> <cstring>
    <deque> <exception> <filesystem> <fstream> <functional> <future> <map> <memory> <mutex> <optional>
    <set> <span> <sstream> <stdexcept> <string> <string_view> <thread> <type_traits> <unordered_map>
    <utility> <variant> <vector> <nlohmann/json_fwd.hpp>)

# With a precompiled header GCC 12 reports three of its middle-end warnings
# (known false alarms inside its own std::string) at our call sites, which it
# keeps quiet when it reads the same headers as text. A build without
# precompiled headers still has them.
function(makeover_quiet_pch_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
     AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

# A library (or a program of many files) with a precompiled set of its own.
function(makeover_precompile target)
  target_precompile_headers(${target} PRIVATE ${MAKEOVER_SYSTEM_HEADERS} ${ARGN})
  makeover_quiet_pch_warnings(${target})
endfunction()

# A program of one file takes the set of a library whose compile flags it
# shares (the one that brings its preprocessor definitions), rather than
# paying for a set of its own.
function(makeover_precompile_like target library)
  target_precompile_headers(${target} REUSE_FROM ${library})
  makeover_quiet_pch_warnings(${target})
endfunction()

# The test program: its own set with googletest in it, and batches of files.
# ALONE: files compiled on their own, without the precompiled set (a test of
# what a header pulls in must see only that).
function(makeover_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ALONE")
  makeover_precompile(${target} <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
  # The code under test is built at the libraries' level; the tests' own code
  # (expectations, fixtures) needs neither full optimisation nor variable-level
  # debug information, which are nearly half their compile time (line tables
  # stay for a failure's backtrace; the debug preset has it all).
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${target} PRIVATE -O1 -g1)
  endif()
  if(NOT DEFINED CMAKE_UNITY_BUILD OR CMAKE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  set_source_files_properties(${ARG_ALONE} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
