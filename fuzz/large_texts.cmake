# Writes the 1 MB texts that every fuzzing run tries first, into the folder
# DIR: long digit strings in each locale's notation, a long exponent, blanks,
# and a run of half separators (the first byte of U+066B).
#   cmake -DDIR=folder -P large_texts.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
set(million 1000000)
string(REPEAT "0" ${million} zeros)
string(REPEAT "9" ${million} nines)
string(REPEAT " " ${million} spaces)
string(REPEAT "\t" ${million} tabs)
string(ASCII 217 half_separator)
string(REPEAT "${half_separator}" ${million} half_separators)

# Each file is named by its separator's bytes in hexadecimal.
foreach(separator_and_name IN ITEMS ",|2c" ".|2e" "٫|d9ab")
  string(REPLACE "|" ";" separator_and_name "${separator_and_name}")
  list(GET separator_and_name 0 separator)
  list(GET separator_and_name 1 name)
  file(WRITE "${DIR}/digits-${name}" "1${zeros}${separator}5")
  file(WRITE "${DIR}/zeros-${name}" "0${separator}${zeros}1e1000000")
endforeach()
file(WRITE "${DIR}/exponent" "1e${nines}")
file(WRITE "${DIR}/blanks" "${spaces}1${tabs}")
file(WRITE "${DIR}/half-separators" "${half_separators}")
