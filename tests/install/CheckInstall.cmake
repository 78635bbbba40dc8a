# cmake -P script: install BUILD_DIR into WORK_DIR/prefix, then configure,
# build and run the consumer program against that prefix, run the installed
# game on the content root installed with it, and run the content tools
# installed beside it on that root.
file(REMOVE_RECURSE ${WORK_DIR})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)
message(STATUS "${last_output}")

# The installed game finds its content in the prefix's share folder, from
# any working folder, and prints nothing but its last line.
execute_process(COMMAND ${WORK_DIR}/prefix/bin/roomfall --headless --frames 30 --data-dir ${WORK_DIR}/data
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "30 frames, 0.5 s simulated\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "the installed game (exit ${rc}) printed:\n${out}\n${err}")
endif()

# The table tool and the room tool lie beside the game and work on the
# installed content root.
set(content ${WORK_DIR}/prefix/share/roomfall/content)
foreach(tool roomfall-tables roomfall-maps)
  if(NOT EXISTS ${WORK_DIR}/prefix/bin/${tool})
    message(FATAL_ERROR "${tool} is not installed in ${WORK_DIR}/prefix/bin")
  endif()
endforeach()
run(${WORK_DIR}/prefix/bin/roomfall-tables --help)
if(NOT last_output MATCHES "^usage: roomfall-tables build")
  message(FATAL_ERROR "the installed roomfall-tables --help printed:\n${last_output}")
endif()
run(${WORK_DIR}/prefix/bin/roomfall-tables dump ${content}/Config/Binary/ExcelData/Achieve_Achieve.bytes
    --table Achieve_Achieve)
if(NOT last_output MATCHES "^{")
  message(FATAL_ERROR "the installed roomfall-tables dump printed:\n${last_output}")
endif()
run(${WORK_DIR}/prefix/bin/roomfall-maps check --content ${content} ${content}/Game/Map/Tiled/firstroom.tmx)
if(NOT last_output MATCHES "firstroom.tmx: ")
  message(FATAL_ERROR "the installed roomfall-maps check printed:\n${last_output}")
endif()
