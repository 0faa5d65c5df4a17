# A recorded run and its replay end in the same state, byte for byte. The run plays either
# a script of input only (taps, keys and waits) or the autoplay: RUN holds its arguments,
# separated by semicolons. SAVE, if given, is the save file the run starts from; EXPECT_SAVE,
# if given, is a regular expression the save file must match after the run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save ${WORK}/replay-save)
if(DEFINED SAVE)
  file(WRITE ${WORK}/save/VeylaSaveData.json ${SAVE})
endif()
execute_process(
  COMMAND ${EXE} --headless --save-dir ${WORK}/save --screens ${WORK} ${RUN}
          --record ${WORK}/run.rec --dump ${WORK}/recorded.json
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the recorded run failed with status ${status}")
endif()
if(DEFINED EXPECT_SAVE)
  file(READ ${WORK}/save/VeylaSaveData.json saved)
  if(NOT saved MATCHES "${EXPECT_SAVE}")
    message(FATAL_ERROR "the save file holds '${saved}'")
  endif()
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
