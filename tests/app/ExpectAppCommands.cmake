# The application's read-only commands against a settings store of their own:
# settings as start-up reads them (a stored old level becomes 6196) and the
# switches of the program folder's ini file, the shipped script library, class lookup with a project folder, a refused
# package name, and a store left byte for byte as it was.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/config/pellwick ${WORK}/data ${WORK}/proj/a/b)
file(WRITE ${WORK}/proj/a/b/C.as "package a.b { public class C {} }\n")
set(store ${WORK}/config/pellwick/registry.reg)
file(WRITE ${store} "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n\"nSkillLevel\"=dword:00000305\n\"nIconSpacing\"=dword:00000002\n\n")
file(READ ${store} before)
set(run ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config XDG_DATA_HOME=${WORK}/data ${PELLWICK})

function(expect_json out path expected)
  string(REPLACE "/" ";" keys "${path}")
  string(JSON actual ERROR_VARIABLE error GET "${out}" ${keys})
  if(error OR NOT actual STREQUAL expected)
    message(FATAL_ERROR "${path}: expected '${expected}', got '${actual}' ${error}\n${out}")
  endif()
endfunction()

execute_process(COMMAND ${run} settings RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pellwick settings failed: ${err}")
endif()
expect_json("${out}" application/nSkillLevel 6196)
expect_json("${out}" application/nMovieWidth 550)
expect_json("${out}" application/nIconSpacing 2)
expect_json("${out}" derived/showScenesIcons 0)
expect_json("${out}" document/sHtml5Subdir js)

# The switches of "tarviston.ini" in the program folder.
file(MAKE_DIRECTORY ${WORK}/home)
file(WRITE ${WORK}/home/tarviston.ini "[Settings]\r\nTraceExportSwf=1\r\nMakeAsciiZev=2\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env PELLWICK_HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/config
                        XDG_DATA_HOME=${WORK}/data ${PELLWICK} settings
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pellwick settings with an ini file failed: ${err}")
endif()
expect_json("${out}" ini/TraceExportSwf 1)
expect_json("${out}" ini/MakeAsciiZev 2)
expect_json("${out}" ini/TraceExit 0)

execute_process(COMMAND ${run} script-library RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pellwick script-library failed: ${err}")
endif()
expect_json("${out}" tree/0/name Debugging)
expect_json("${out}" tree/1/name Movement)
expect_json("${out}" tree/1/children/0/title "Follow mouse")
expect_json("${out}" index/0/keyword trace)
expect_json("${out}" index/3/keyword mouse)

execute_process(COMMAND ${run} classpath --project ${WORK}/proj a.b C
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pellwick classpath failed: ${err}")
endif()
expect_json("${out}" classFile ${WORK}/proj/a/b/C.as)

execute_process(COMMAND ${run} classpath --project ${WORK}/proj ..x
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0 OR NOT err MATCHES "Can't find package path")
  message(FATAL_ERROR "a package name with \"..\" was not refused (${result}): ${out} ${err}")
endif()

# A package folder or class file that is missing is named with this
# system's separators.
foreach(case "a.loop.loop|Can't find package path - /a/loop/loop[\r\n]"
             "a.loop|loop|Can't find class file - /a/loop/loop.as")
  string(REPLACE "|" ";" arguments "${case}")
  list(POP_BACK arguments expected)
  execute_process(COMMAND ${run} classpath --project ${WORK}/proj ${arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0 OR NOT err MATCHES "${expected}" OR err MATCHES "\\\\")
    message(FATAL_ERROR "a missing package is not named as a folder of this system (${result}): ${err}")
  endif()
endforeach()

file(READ ${store} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "a read-only command changed the settings store:\n${after}")
endif()
