# Helpers that keep every library and test executable built the same way.
# Sources are gathered from the folder, so adding a file needs no edit here.

# rallux_library(NAME DIR [DEPS ...]): a library from every .cpp under DIR (static,
# or shared with RALLUX_SHARED_LIBS),
# except those under a folder of DIR that is a library of its own (declared
# before DIR's).
# rallux_claim_folder(SOURCES PROPERTY ROOT DIR): drops from the list SOURCES
# the files of the folders inside ROOT/DIR that an earlier declaration of the
# same kind (the global PROPERTY lists them) claimed, and claims DIR: a folder
# inside another one with a library (or tests) of its own keeps its files.
function(rallux_claim_folder sources_var property root dir)
  set(sources ${${sources_var}})
  get_property(declared GLOBAL PROPERTY ${property})
  foreach(other IN LISTS declared)
    string(FIND "${other}" "${dir}/" at)
    if(at EQUAL 0)
      list(FILTER sources EXCLUDE REGEX "^${root}/${other}/")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ${property} "${dir}")
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()

# Precompiled headers: the standard library headers nearly every file of the
# tree includes, and for the layers above the engine core the object model and
# the content's field tables, parsed once for the whole tree instead of once
# per unity batch. Two holder targets compile them, with the flags and the
# dependencies' definitions every library and test program shares, and each
# library and program reuses the one of its kind (one header of each kind, not
# a copy of 100 MB or more per target). Off where each file must prove it
# includes what it uses (-DCMAKE_UNITY_BUILD=OFF), in the sanitizer build
# (it saved no measurable time there), with shared libraries (their code is
# position-independent, the programs' is not: one header cannot serve both)
# and with -DRALLUX_PCH=OFF.
set(RALLUX_PCH_STANDARD <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
set(RALLUX_PCH_ENGINE "${CMAKE_SOURCE_DIR}/engine/Object.h" "${CMAKE_SOURCE_DIR}/engine/GameObject.h"
  "${CMAKE_SOURCE_DIR}/engine/Transform.h" "${CMAKE_SOURCE_DIR}/engine/Behaviour.h"
  "${CMAKE_SOURCE_DIR}/engine/content/FieldTable.h" "${CMAKE_SOURCE_DIR}/engine/content/FieldCodecs.h")
set(RALLUX_PCH_ON OFF)
if(RALLUX_PCH AND CMAKE_UNITY_BUILD AND NOT RALLUX_SANITIZE AND NOT RALLUX_SHARED_LIBS)
  set(RALLUX_PCH_ON ON)
  set(holder "${CMAKE_BINARY_DIR}/rallux_pch_holder.cpp")
  if(NOT EXISTS "${holder}")
    file(WRITE "${holder}" "// Compiles the shared precompiled header; holds no code.\n")
  endif()
  # The engine core's own dependencies reach every target, and with them their
  # definitions and options (-pthread among them), which a reused header must match.
  add_library(rallux_pch_standard OBJECT "${holder}")
  target_link_libraries(rallux_pch_standard PRIVATE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
  target_precompile_headers(rallux_pch_standard PRIVATE ${RALLUX_PCH_STANDARD})
  add_library(rallux_pch_engine OBJECT "${holder}")
  target_include_directories(rallux_pch_engine PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(rallux_pch_engine PRIVATE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
  target_precompile_headers(rallux_pch_engine PRIVATE ${RALLUX_PCH_STANDARD} ${RALLUX_PCH_ENGINE})
endif()
function(rallux_precompile name dir)
  if(NOT RALLUX_PCH_ON)
    return()
  endif()
  if(dir MATCHES "^engine")
    target_precompile_headers(${name} REUSE_FROM rallux_pch_standard)
  else()
    target_precompile_headers(${name} REUSE_FROM rallux_pch_engine)
  endif()
endfunction()

function(rallux_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  rallux_claim_folder(sources RALLUX_LIBRARY_DIRS "${CMAKE_SOURCE_DIR}" "${dir}")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} ${RALLUX_LIBRARY_KIND} ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARGN})
  rallux_precompile(${name} "${dir}")
endfunction()

# Where the tests find the shared test data: this folder when set (from
# -DRALLUX_TESTDATA_DIR or the variable of that name at configure time), else
# $RALLUX_TESTDATA_DIR when the tests run, else "shared/testdata" beside the
# source tree. Tests of data that is absent skip.
set(RALLUX_TESTDATA_DIR "$ENV{RALLUX_TESTDATA_DIR}" CACHE PATH "The shared test data folder (empty: look beside the source tree)")

# rallux_tests(NAME DIR [SHARDS N] [TIMEOUT S] [DEPS ...]): one GoogleTest executable from
# every .cpp under tests/DIR, registered with CTest as one test that runs the
# whole executable in one process, in shuffled order, so a test that leaks
# state into the next one fails (the seed is printed first). SHARDS N splits a
# long executable into N tests NAME.1 ... NAME.N, each a shuffled process that
# runs every N-th test case. TIMEOUT S gives each of its tests a limit of S
# seconds instead of the run's default (for executables whose single cases
# play whole races).
function(rallux_tests name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SHARDS;TIMEOUT" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  rallux_claim_folder(sources RALLUX_TEST_DIRS "${CMAKE_SOURCE_DIR}/tests" "${dir}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  rallux_precompile(${name} "${dir}")
  set(environment
    "RALLUX_RESOURCES_DIR=${CMAKE_SOURCE_DIR}/resources"
    "RALLUX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "RALLUX_STREAMING_ASSETS_DIR=${CMAKE_BINARY_DIR}/StreamingAssets")
  if(RALLUX_TESTDATA_DIR)
    list(APPEND environment "RALLUX_TESTDATA_DIR=${RALLUX_TESTDATA_DIR}")
  endif()
  if(NOT arg_SHARDS OR arg_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    if(arg_TIMEOUT)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    return()
  endif()
  foreach(shard RANGE 1 ${arg_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
      "${environment};GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
    if(arg_TIMEOUT)
      set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
  endforeach()
endfunction()
