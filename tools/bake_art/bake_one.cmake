# Bakes one SVG to PNG: cmake -DRSVG=... -DSOURCE=in.svg -DOUTPUT=out.png -P bake_one.cmake
# rsvg-convert's own complaint rarely names the file, and a half-written PNG would pass the
# next build as up to date, so this names the source and removes the output on failure.

if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "art: missing source ${SOURCE}")
endif()
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(
  COMMAND "${RSVG}" --format=png --output "${OUTPUT}" "${SOURCE}"
  RESULT_VARIABLE status
  ERROR_VARIABLE problem)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  string(STRIP "${problem}" problem)
  message(FATAL_ERROR "art: cannot bake ${SOURCE}: ${problem}")
endif()
