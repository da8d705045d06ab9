# Runs one script test on a fresh data folder, so every run (also a repeated one) starts as a
# first run of the game. SCRIPT may list several scripts separated by "|": they run one after
# the other on the same folder, as the game started again. Each runs in DATA_DIR-files, made
# afresh: what a script writes to a relative path (screenshot, dump) lands there, never in the
# folder ctest was started from.
file(REMOVE_RECURSE "${DATA_DIR}" "${DATA_DIR}-files")
file(MAKE_DIRECTORY "${DATA_DIR}-files")
string(REPLACE "|" ";" parts "${SCRIPT}")
foreach(part ${parts})
  # A first line "#!olvarin OPTIONS" adds options to that run (--ads, --consent, --clock, ...).
  file(STRINGS "${part}" first LIMIT_COUNT 1)
  set(extra "")
  if(first MATCHES "^#!olvarin (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  execute_process(
    COMMAND "${OLVARIN}" --headless --data-dir "${DATA_DIR}" --clock 1798000000 --seed 7
            ${extra} --script "${part}"
    WORKING_DIRECTORY "${DATA_DIR}-files"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "script ${part} failed (exit ${status})")
  endif()
endforeach()
