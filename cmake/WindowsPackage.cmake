# The two Windows packages that `cpack` makes from the install rules of
# data/windows, in the build folder; scripts/package-windows.sh runs it:
#   trisecant-<version>-windows-x86_64.zip        (ZIP) a folder that runs as
#                                                 it is unpacked
#   trisecant-<version>-windows-x86_64-setup.exe  (NSIS) the installer, from
#                                                 data/windows/NSIS.template.in
# Each holds the files of no component (Unspecified) and the README of its
# own component, zip or installer (WindowsPackageOptions.cmake.in).
include(${CMAKE_CURRENT_LIST_DIR}/PackageFacts.cmake)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME trisecant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TRISECANT_PUBLISHER})
set(CPACK_PACKAGE_FILE_NAME trisecant-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_files.cmake)
# Our NSIS.template.in in place of CMake's own.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/data/windows)
set(CPACK_NSIS_MUI_ICON ${TRISECANT_ICON_BUILD_DIR}/trisecant.ico)
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -V2 -INPUTCHARSET UTF8)

set(options ${PROJECT_BINARY_DIR}/WindowsPackageOptions.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/WindowsPackageOptions.cmake.in ${options} @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${options})
package_facts(${CPACK_PACKAGE_FILE_NAME})
include(CPack)
