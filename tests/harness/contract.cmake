# The harness's promises about exit statuses, messages and repeatable output.
function(run script out_var err_var status_var)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(COMMAND ${EXE} --headless --data ${ROOT}/tests/data --scene HarnessScene
                          --save-dir ${WORK} --script ${script}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
  set(${status_var} "${status}" PARENT_SCOPE)
endfunction()

set(dir ${ROOT}/tests/harness)
run(${dir}/broken.script out err status)
if(NOT status EQUAL 2 OR NOT err MATCHES "broken.script:3: unknown command 'jump'")
  message(FATAL_ERROR "malformed script: status ${status}, stderr ${err}")
endif()

run(${dir}/broken_tapping.script out err status)
if(NOT status EQUAL 2 OR NOT err MATCHES "broken_tapping.script:3: expected 'tapping X Y'")
  message(FATAL_ERROR "tapping without its point: status ${status}, stderr ${err}")
endif()

run(${dir}/failing.script out err status)
if(NOT status EQUAL 1 OR NOT err STREQUAL "${dir}/failing.script:2: expected ProbeController.Score == 11, found 10\n")
  message(FATAL_ERROR "failing script: status ${status}, stderr '${err}'")
endif()

run(${ROOT}/tests/scenarios/engine/harness.script first err status)
run(${ROOT}/tests/scenarios/engine/harness.script second err status)
if(NOT status EQUAL 0 OR NOT first STREQUAL second OR first STREQUAL "")
  message(FATAL_ERROR "two runs printed different bytes or failed (${status}): ${err}")
endif()

execute_process(COMMAND ${EXE} --headless --data ${ROOT}/tests/data --scene NoSuchScene --save-dir ${WORK}
                ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "NoSuchScene.json: no such file")
  message(FATAL_ERROR "bad first scene: status ${status}, stderr ${err}")
endif()
