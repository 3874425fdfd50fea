# Runs PROGRAM info DOCUMENT, reads what it prints as JSON and requires each
# entry of FIELDS ("path=value" entries joined by "|"; a path is keys and
# array indexes joined by "/") to hold its value.
execute_process(COMMAND ${PROGRAM} info ${DOCUMENT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pellwick info failed on ${DOCUMENT}: ${err}")
endif()
string(JSON type ERROR_VARIABLE error TYPE "${out}")
if(error OR NOT type STREQUAL "OBJECT")
  message(FATAL_ERROR "the output is not a JSON object (${error}):\n${out}")
endif()
string(REPLACE "|" ";" fields "${FIELDS}")
foreach(field IN LISTS fields)
  string(FIND "${field}" "=" eq)
  string(SUBSTRING "${field}" 0 ${eq} path)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${field}" ${start} -1 expected)
  string(REPLACE "/" ";" keys "${path}")
  string(JSON actual ERROR_VARIABLE error GET "${out}" ${keys})
  if(error OR NOT actual STREQUAL expected)
    message(FATAL_ERROR "${path}: expected '${expected}', got '${actual}' ${error}\n${out}")
  endif()
endforeach()
