# Fuzz targets: libFuzzer programs built with clang whatever compiler builds
# the rest, in CMake projects of their own that the main build builds through
# ExternalProject, only when clang links a libFuzzer program here.
#
# Each target gets a runner script <build>/fuzz/<target>.sh that runs it with
# its options and seed folders for the seconds given; the CTest test of the
# target runs it for ZL_FUZZ_SECONDS, scripts/fuzz.sh for as long as wanted.
# New inputs collect in <build>/fuzz/corpus/<target>, and the input of a
# crash, a hang or a memory blow-up lands in <build>/fuzz/artifacts/.
#
# Main build:  zl_fuzz_project(<name> SOURCE_DIR <dir>)
#              zl_fuzz_test(<target> PROJECT <name> SEEDS <folder>... [MAX_LEN <bytes>])
# Fuzz project: zl_fuzz_executable(<target> <sources>...), zl_fuzz_instrument(<library>)

include_guard(GLOBAL)

set(ZL_FUZZ_SECONDS 15 CACHE STRING "How long the CTest test of each fuzz target runs, in seconds")
set(ZL_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)

# Sets `out` to whether clang links a libFuzzer program with the sanitizers;
# asked once per build tree.
function(zl_fuzz_supported out)
  if(NOT DEFINED ZL_LIBFUZZER_WORKS)
    find_program(ZL_CLANGXX NAMES clang++ clang++-14)
    set(works OFF)
    if(ZL_CLANGXX)
      set(probe_dir ${ZL_FUZZ_DIR}/probe)
      file(WRITE ${probe_dir}/probe.cpp
        "#include <cstddef>\n#include <cstdint>\n"
        "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
      execute_process(COMMAND ${ZL_CLANGXX} -fsanitize=fuzzer,address,undefined probe.cpp -o probe
        WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
      if(probe_result EQUAL 0)
        set(works ON)
      endif()
    endif()
    set(ZL_LIBFUZZER_WORKS ${works} CACHE INTERNAL "clang links libFuzzer targets")
  endif()
  set(${out} ${ZL_LIBFUZZER_WORKS} PARENT_SCOPE)
endfunction()

# Builds the fuzz project in SOURCE_DIR with clang. The project sees the
# checkout as ZL_SOURCE_DIR. Without clang and libFuzzer it is left out, and
# so are its tests.
function(zl_fuzz_project name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR" "" ${ARGN})
  zl_fuzz_supported(supported)
  if(NOT supported)
    message(STATUS "clang with libFuzzer not found: the fuzz targets of ${name} are left out")
    return()
  endif()
  include(ExternalProject)
  set(args -DCMAKE_CXX_COMPILER=${ZL_CLANGXX} -DCMAKE_BUILD_TYPE=Debug
           -DZL_SOURCE_DIR=${CMAKE_SOURCE_DIR})
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    list(APPEND args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  ExternalProject_Add(${name}
    SOURCE_DIR ${ARG_SOURCE_DIR}
    BINARY_DIR ${ZL_FUZZ_DIR}/${name}
    CMAKE_ARGS ${args}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
endfunction()

# The runner script and the CTest test of one target of a fuzz project.
# Each input may take 5 s and the process 1 GB, so a reader that hangs or
# swells on a damaged file fails the test. A seed folder that is absent is
# skipped. The test runs
# alone: a fuzzer takes a whole core for its time, which would starve the
# timers of the window tests beside it.
function(zl_fuzz_test target)
  cmake_parse_arguments(ARG "" "PROJECT;MAX_LEN" "SEEDS" ${ARGN})
  if(NOT TARGET ${ARG_PROJECT})
    return()
  endif()
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 4096)
  endif()
  set(binary ${ZL_FUZZ_DIR}/${ARG_PROJECT}/${target})
  set(corpus ${ZL_FUZZ_DIR}/corpus/${target})
  set(artifacts ${ZL_FUZZ_DIR}/artifacts)
  set(seed_lines "")
  foreach(seeds ${ARG_SEEDS})
    string(APPEND seed_lines "[ -d \"${seeds}\" ] && set -- \"$@\" \"${seeds}\"\n")
  endforeach()
  set(runner ${ZL_FUZZ_DIR}/${target}.sh)
  file(CONFIGURE OUTPUT ${runner} @ONLY CONTENT [=[#!/bin/sh
# Written by CMake: runs @target@ for the seconds given (@ZL_FUZZ_SECONDS@ when none).
mkdir -p "@corpus@" "@artifacts@"
set -- -max_total_time="${1:-@ZL_FUZZ_SECONDS@}" -timeout=5 -rss_limit_mb=1024 \
  -max_len=@ARG_MAX_LEN@ -artifact_prefix="@artifacts@/@target@-" "@corpus@"
@seed_lines@exec "@binary@" "$@"
]=])
  file(CHMOD ${runner} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  add_test(NAME ${target} COMMAND ${runner})
  math(EXPR limit "${ZL_FUZZ_SECONDS} + 120")
  set_tests_properties(${target} PROPERTIES TIMEOUT ${limit} RUN_SERIAL TRUE
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# In a fuzz project: instruments a target for coverage and checks it with
# AddressSanitizer and UndefinedBehaviorSanitizer; undefined behaviour ends
# the run like a crash. Libraries of the code under test get it too, so the
# fuzzer sees their branches. Line tables are all a report needs, and they
# cost far less to build than full debug information.
function(zl_fuzz_instrument target)
  target_compile_options(${target} PRIVATE -gline-tables-only -O1
                         -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
endfunction()

# In a fuzz project: a libFuzzer program of the sources.
function(zl_fuzz_executable target)
  add_executable(${target} ${ARGN})
  zl_fuzz_instrument(${target})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
