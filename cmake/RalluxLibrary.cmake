# Helpers that keep every library and test executable built the same way.
# Sources are gathered from the folder, so adding a file needs no edit here.

# rallux_library(NAME DIR [DEPS ...]): a static library from every .cpp under DIR.
function(rallux_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# rallux_tests(NAME DIR [DEPS ...]): one GoogleTest executable from every .cpp
# under tests/DIR, registered with CTest test by test.
function(rallux_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "RALLUX_RESOURCES_DIR=${CMAKE_SOURCE_DIR}/resources;RALLUX_SOURCE_DIR=${CMAKE_SOURCE_DIR};RALLUX_TESTDATA_DIR=${CMAKE_SOURCE_DIR}/../shared/testdata")
endfunction()
