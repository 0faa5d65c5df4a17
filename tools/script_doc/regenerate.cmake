# Writes the script once into a scratch folder and once into docs/, and insists that both
# runs wrote the same bytes: the files in docs/ change only when the data does.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(out ${WORK} ${ROOT}/docs)
  execute_process(COMMAND ${EXE} ${ROOT}/data ${BAKED} ${out}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "script_doc failed (${status}): ${err}")
  endif()
endforeach()
foreach(language ko en ja)
  file(READ ${WORK}/script-${language}.md first)
  file(READ ${ROOT}/docs/script-${language}.md second)
  if(first STREQUAL "" OR NOT first STREQUAL second)
    message(FATAL_ERROR "script-${language}.md: two runs wrote different text, or none")
  endif()
endforeach()
