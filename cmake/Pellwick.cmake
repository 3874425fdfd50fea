# Helpers shared by every area's CMakeLists.txt.

# pellwick_library(NAME [DEPS lib...])
# A static library from every .cpp below the calling folder. Areas depend on
# each other by name; cycles between areas are allowed (static libraries).
function(pellwick_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # An area whose first class has not landed yet.
    add_library(pellwick_${name} INTERFACE)
    target_include_directories(pellwick_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pellwick_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(pellwick_${name} STATIC ${sources})
  target_include_directories(pellwick_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pellwick_${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY PELLWICK_AREAS pellwick_${name})
endfunction()

# pellwick_test(NAME [LIBS lib...] [LABELS label...])
# One GoogleTest executable from every .cpp in the calling folder, registered
# with CTest test by test. Tests find their fixtures through PELLWICK_TEST_DATA.
function(pellwick_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    PELLWICK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    PELLWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PELLWICK_BUILD_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name}_tests
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${name};${ARG_LABELS}"
               ENVIRONMENT "PELLWICK_HOME=${PELLWICK_RESOURCE_DIR}")
endfunction()
