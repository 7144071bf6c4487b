# cmake -DCLI=<quorvex-cli> -DIN=<page.1.in> -DOUT=<page.1> -P ManPage.cmake
# The manual page of quorvex-cli with the program's own --help text, so the two never differ.
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed: ${result}")
endif()
# Inside a no-fill block only the escape character and a line's leading dot or quote mean
# anything to troff.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n+$" "" HELP "${help}")
configure_file(${IN} ${OUT} @ONLY)
