# One fuzzing run under the locale of the environment (LC_ALL), as a CTest
# test: the fuzzer tries the large texts in LARGE, then grows a corpus in
# WORK (made afresh) from the seed corpus CORPUS for SECONDS seconds, or
# for the seconds in the environment variable TRISECANT_FUZZ_SECONDS where
# it is set. An input that breaks a property is kept under the prefix
# ARTIFACTS; the fuzzer's output goes to LOG, whose end is shown when the
# run fails.
#   cmake -DFUZZER=... -DLARGE=... -DCORPUS=... -DWORK=... -DARTIFACTS=...
#         -DLOG=... -DSECONDS=... -P run_fuzzer.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED ENV{TRISECANT_FUZZ_SECONDS})
  set(SECONDS "$ENV{TRISECANT_FUZZ_SECONDS}")
endif()
if(NOT SECONDS MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "the fuzzing time must be a whole number of seconds, not '${SECONDS}'")
endif()

# A locale that is not installed would leave the fuzzer on the C locale's
# point without a word.
execute_process(COMMAND locale -a OUTPUT_VARIABLE installed)
string(TOLOWER "$ENV{LC_ALL}" wanted)
string(TOLOWER "${installed}" installed)
string(REPLACE "utf-8" "utf8" wanted "${wanted}")
string(REGEX REPLACE "\n" ";" installed "${installed}")
if(NOT wanted IN_LIST installed)
  message(FATAL_ERROR "the locale '$ENV{LC_ALL}' is not installed (scripts/fuzz.sh installs it)")
endif()

# run_fuzzer(WHAT ARGUMENTS...): appends the fuzzer's output to LOG; a
# failure ends the test with the log's last lines.
function(run_fuzzer what)
  execute_process(COMMAND "${FUZZER}" ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  file(APPEND "${LOG}" "${output}")
  if(NOT status EQUAL 0)
    execute_process(COMMAND tail -n 40 "${LOG}")
    message(FATAL_ERROR "${what} under $ENV{LC_ALL} failed (${status}; log: ${LOG})")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${LOG}" "")
file(GLOB large_texts "${LARGE}/*")
run_fuzzer("the large texts" -timeout=20 ${large_texts})
run_fuzzer("fuzzing for ${SECONDS} s" -max_total_time=${SECONDS} -max_len=4096 -timeout=10
           "-artifact_prefix=${ARTIFACTS}" "${WORK}" "${CORPUS}")
file(STRINGS "${LOG}" done REGEX "^Done [0-9]+ runs")
message("${done}")
