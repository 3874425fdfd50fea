# Runs the length check on a sample with a limit of three lines: it must fail
# naming the two long functions without a reason, and allow the one with.
execute_process(COMMAND ${PYTHON} ${CHECK} --all --max 3 ${SAMPLE} RESULT_VARIABLE result OUTPUT_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the length check passed functions without a reason")
endif()
foreach(expected "Sample.cpp:3: Holder: 5 lines\n" "Sample.cpp:12: Explained: 5 lines (kept long)"
    "Sample.cpp:19: Unexplained: 5 lines\n")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing '${expected}' in:\n${out}")
  endif()
endforeach()
string(FIND "${out}" "Short" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a short function was listed:\n${out}")
endif()
