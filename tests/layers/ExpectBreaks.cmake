# Runs the layer check on a tree that breaks the layers in six ways and
# requires a failing exit that names each of them.
execute_process(COMMAND ${PYTHON} ${CHECK} ${ROOT} RESULT_VARIABLE result ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a broken tree")
endif()
foreach(expected
    "src/model/Movie.cpp:2: includes \"document/ZevDoc.h\" of area document, which area model does not declare"
    "src/platform/CMakeLists.txt: area platform declares document, which is not below it"
    "the declared areas form a cycle: "
    "src/model/Movie.cpp:4: calls AfxMessageBox"
    "src/model/Movie.cpp:6: calls CurrentMessageSink"
    "src/document/Ask.cpp:1: includes the window header \"ui/dialogs/CantFindFile.h\"")
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing '${expected}' in:\n${err}")
  endif()
endforeach()
# A box named in a comment or a string is no call.
string(FIND "${err}" "src/document/Ask.cpp:2" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a comment was taken for a call:\n${err}")
endif()
