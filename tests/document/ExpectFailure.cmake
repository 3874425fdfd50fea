# Runs PROGRAM info DOCUMENT and requires a failing exit, nothing on stdout
# and EXPECTED (a regular expression) on stderr.
execute_process(COMMAND ${PROGRAM} info ${DOCUMENT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "pellwick info succeeded on ${DOCUMENT}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "unexpected output: ${out}")
endif()
if(NOT err MATCHES "${EXPECTED}")
  message(FATAL_ERROR "stderr does not match '${EXPECTED}':\n${err}")
endif()
