# What the Debian, Windows and web packages say of this version, for CPack and for
# the packaging scripts: the version, the release date, the publisher and
# the program's id, from the project's own settings.
#   TRISECANT_RELEASE_EPOCH   the release date as seconds since 1970 (UTC):
#                             every file of a package carries it as its time
#   TRISECANT_PUBLISHER       the maintainer's name without the address
# package_facts(NAME) writes PROJECT_BINARY_DIR/package-facts.sh, which the
# scripts source, NAME being the package's file name without its ending.

execute_process(COMMAND date -u -d ${TRISECANT_RELEASE_DATE} +%s
                OUTPUT_VARIABLE TRISECANT_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE " *<.*" "" TRISECANT_PUBLISHER "${TRISECANT_MAINTAINER}")

function(package_facts name)
  set(TRISECANT_PACKAGE_NAME ${name})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/package-facts.sh.in ${PROJECT_BINARY_DIR}/package-facts.sh @ONLY)
endfunction()
