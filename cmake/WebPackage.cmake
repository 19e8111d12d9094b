# The web package that `cpack` makes from the install rules of web/, in the
# build folder: trisecant-<version>-web.zip, one folder that any static web
# server serves as it is. scripts/package-web.sh runs it.
include(${CMAKE_CURRENT_LIST_DIR}/PackageFacts.cmake)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME trisecant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TRISECANT_PUBLISHER})
set(CPACK_PACKAGE_FILE_NAME trisecant-${PROJECT_VERSION}-web)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_files.cmake)

set(options ${PROJECT_BINARY_DIR}/WebPackageOptions.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/WebPackageOptions.cmake.in ${options} @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${options})
package_facts(${CPACK_PACKAGE_FILE_NAME})
include(CPack)
