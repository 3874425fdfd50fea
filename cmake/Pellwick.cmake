# Helpers shared by every area's CMakeLists.txt.

# pellwick_library(NAME [DEPS lib...])
# A static library from every .cpp below the calling folder. Areas depend on
# each other by name; cycles between areas are allowed (static libraries).
function(pellwick_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Sub-folders built as something else (a loadable module).
  foreach(folder IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(NOT sources)
    # An area whose first class has not landed yet.
    add_library(pellwick_${name} INTERFACE)
    target_include_directories(pellwick_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pellwick_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(pellwick_${name} STATIC ${sources})
  pellwick_unity(pellwick_${name} ${sources})
  target_include_directories(pellwick_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pellwick_${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY PELLWICK_AREAS pellwick_${name})
endfunction()

# pellwick_unity(TARGET source...)
# Most of a file's compile time goes to the headers it shares with its
# neighbours: compiled eight at a time, the program and its tests build in
# less than half the time. The files of cmake/unity-alone.txt
# define helpers under names that another file of their target also uses, or
# open a namespace for the whole file; they are compiled alone.
function(pellwick_unity target)
  if(NOT PELLWICK_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # In a batch every file is an included one, and GCC then warns of each test
  # whose fixture sits in an anonymous namespace: true of a header, not here.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity-alone.txt alone REGEX "^[^#]")
  # A change to the list reshapes the batches at the next build.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/unity-alone.txt)
  foreach(source ${ARGN})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    if(relative IN_LIST alone)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# pellwick_plain_test_code(TARGET)
# The sanitizers are there to find faults in the program's code, which every
# test links instrumented. A test's own code only calls and compares, so it is
# compiled plain, and unoptimised in a debug build: four times faster to
# compile.
function(pellwick_plain_test_code target)
  if(PELLWICK_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    # The code under test stays instrumented: a test of its memory knows.
    target_compile_definitions(${target} PRIVATE PELLWICK_SANITIZED_PROGRAM)
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
endfunction()

# The suite's LeakSanitizer suppressions: what the display, font and web
# libraries allocate once and keep for the life of a process (fontconfig's
# share grows with the length of the folder paths it is given). Every test
# gets them, and so every program a test starts.
set(PELLWICK_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tests/window/lsan.supp")

# pellwick_suppress_library_leaks()
# Gives the suppressions to every test of the calling folder that sets no
# LSAN_OPTIONS of its own, once the folder's CMakeLists.txt is done.
function(pellwick_suppress_library_leaks)
  get_property(scheduled DIRECTORY PROPERTY PELLWICK_LEAKS_SUPPRESSED)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY PELLWICK_LEAKS_SUPPRESSED ON)
    cmake_language(DEFER CALL pellwick_give_leak_suppressions)
  endif()
endfunction()
function(pellwick_give_leak_suppressions)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT environment)
    if(NOT "${environment}" MATCHES "(^|;)LSAN_OPTIONS=")
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LSAN_OPTIONS=${PELLWICK_LSAN_OPTIONS}")
    endif()
  endforeach()
endfunction()

# pellwick_test(NAME [SOURCES file...] [LIBS lib...] [LABELS label...])
# One GoogleTest executable, NAME_tests, from SOURCES or else every .cpp in the
# calling folder, registered with CTest test by test and labelled NAME plus
# LABELS (`client` for tests that need an outside program). Tests find their
# fixtures through PELLWICK_TEST_DATA.
function(pellwick_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  set(target ${name}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} pellwick_test_main)
  pellwick_plain_test_code(${target})
  pellwick_unity(${target} ${sources})
  target_compile_definitions(${target} PRIVATE
    PELLWICK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    PELLWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PELLWICK_BUILD_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${target}
    # Listing the tests of a sanitizer build on a busy machine can take minutes.
    DISCOVERY_TIMEOUT 300
    PROPERTIES ENVIRONMENT "PELLWICK_HOME=${PELLWICK_RESOURCE_DIR}")
  # The discovery flattens list-valued properties, so the labels and the
  # environment are set once the tests are known.
  set(labels ${name} ${ARG_LABELS})
  list(REMOVE_DUPLICATES labels)
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${labels_file}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${labels}\"\n"
    "    ENVIRONMENT \"PELLWICK_HOME=${PELLWICK_RESOURCE_DIR};LSAN_OPTIONS=${PELLWICK_LSAN_OPTIONS}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
  pellwick_suppress_library_leaks()
endfunction()
