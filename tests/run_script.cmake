# Runs one script test on a fresh data folder, so every run (also a repeated one) starts as a
# first run of the game.
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(
  COMMAND "${OLVARIN}" --headless --data-dir "${DATA_DIR}" --clock 1798000000 --seed 7
          --script "${SCRIPT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${status})")
endif()
