# Run by cpack on the staged folder of a package before it packs it
# (CPACK_PRE_BUILD_SCRIPTS): every folder gets mode 755 and every file 644,
# as neither Windows nor a web server has more to keep, and every entry the
# release date as its time (SOURCE_DATE_EPOCH, which the project's CPack
# options set), so that the same sources give the same package. It also
# measures the folder for the installer's entry in the list of programs
# (TRISECANT_INSTALLED_SIZE_KB), and refuses a file name that makensis
# would read as code.

set(staged "${CPACK_TEMPORARY_DIRECTORY}")
execute_process(COMMAND find "${staged}" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${staged}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND du -s --apparent-size --block-size=1024 "${staged}"
                OUTPUT_VARIABLE size COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^[0-9]+" TRISECANT_INSTALLED_SIZE_KB "${size}")

file(GLOB_RECURSE names RELATIVE "${staged}" LIST_DIRECTORIES true "${staged}/*")
foreach(name IN LISTS names)
  if(name MATCHES "[$\"`]")
    message(FATAL_ERROR "The staged file name ${name} has a character that makensis would read as code")
  endif()
endforeach()
