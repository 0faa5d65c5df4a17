# Choosing English in a new game writes exactly this line to the save file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} --headless --save-dir ${WORK} --script ${ROOT}/tests/scenarios/game/new_game.script
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the new-game scenario failed with status ${status}")
endif()
file(READ ${WORK}/VeylaSaveData.json saved)
set(expected [=[{"savelevel":1,"PlayerHeart":5,"SetBattle":0,"Language":2,"PlayerHp":0,"NpcHp":0,"PlayerAdsTime":0,"DollAdsTime":0,"PlayTime":0}]=])
if(NOT saved STREQUAL expected)
  message(FATAL_ERROR "save file holds '${saved}'")
endif()
