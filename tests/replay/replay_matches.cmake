# A run recorded while a script plays (input only: taps, keys and waits) and its replay
# end in the same state, byte for byte.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save ${WORK}/replay-save)
file(WRITE ${WORK}/save/VeylaSaveData.json ${SAVE})
execute_process(
  COMMAND ${EXE} --headless --save-dir ${WORK}/save --screens ${WORK} --script ${SCRIPT}
          --record ${WORK}/run.rec --dump ${WORK}/recorded.json
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the recorded run failed with status ${status}")
endif()
execute_process(
  COMMAND ${EXE} --replay ${WORK}/run.rec --save-dir ${WORK}/replay-save --dump ${WORK}/replayed.json
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay failed with status ${status}")
endif()
file(READ ${WORK}/recorded.json recorded)
file(READ ${WORK}/replayed.json replayed)
if(recorded STREQUAL "" OR NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the replay ended elsewhere:\n${recorded}\n---\n${replayed}")
endif()
