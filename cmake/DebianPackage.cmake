# The Debian package that `cpack` makes from the install rules:
# trisecant_<version>_amd64.deb. scripts/package.sh builds it.

# The window's font comes from this package; the shared libraries'
# packages are found by dpkg-shlibdeps.
set(TRISECANT_FONT_PACKAGE "fonts-liberation" CACHE STRING "Debian package with the window's font")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trisecant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TRISECANT_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugin is loaded at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, ${TRISECANT_FONT_PACKAGE}")
# Qt's own texts (a message box's buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The synopsis is the project's description; CPack indents these lines and
# marks the empty one as the control file wants.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
A one-window desktop program that runs the triangle secant method, a
two-dimensional secant method that interpolates over a triangle of points,
on the fixed system x*x + x - x*y + y*y = 0, x*x + y - x*y + y*y = 0.

Each click runs 20 iterations in 80-bit extended precision from the
starting triangle typed into the window, shows the new point and the
triangle's measures, plots the iterates near the root, and appends every
iteration to result.txt in the working directory.

The console program trisecant-run writes the same blocks from the command
line, for one triangle or a file of them, or a CSV summary of each run:
which root it reached, how soon, and with how many rotation steps.]])

include(CPack)

# The package's name, as DEB-DEFAULT makes it, for scripts/package.sh,
# which packs on the machine the package is for.
if(NOT CMAKE_CROSSCOMPILING)
  include(${CMAKE_CURRENT_LIST_DIR}/PackageFacts.cmake)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE debian_architecture
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  package_facts(trisecant_${PROJECT_VERSION}_${debian_architecture})
endif()
