# Runs one scenario script with a fresh, empty save folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^#!(.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
# Screenshots go beside the build unless VEYLA_SCREENS names the folder (`make screens`).
set(screens ${SCREENS})
if(DEFINED ENV{VEYLA_SCREENS})
  set(screens $ENV{VEYLA_SCREENS})
endif()
execute_process(
  COMMAND ${EXE} --headless --save-dir ${WORK}/save --screens ${screens} --script ${SCRIPT} ${extra}
  WORKING_DIRECTORY ${ROOT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenario failed with status ${status}")
endif()
