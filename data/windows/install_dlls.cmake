# Installs the DLLs that the Windows program and its plugins need, run by
# `cmake --install` (data/windows/CMakeLists.txt sets the variables):
#   program   trisecant.exe as built
#   modules   the plugins as Qt has them
#   plugins   the plugins' paths in the folder, which get stripped like the DLLs
#   dll_dirs  the folders that hold the DLLs to ship, searched in this order
#   work_dir  a folder of the build to use
#   objdump, strip   mingw's tools
# Every DLL that the program, the plugins and the DLLs found so far import is
# looked for in dll_dirs and installed beside the program; one found in none
# of them must be one of Windows' own. Wine builds its own copy of each of
# those, so these are the DLLs in its folder, except the redistributable
# runtimes that it carries and Windows lacks (Visual C++, DirectX extras);
# API sets (api-ms-win-*) the Windows loader resolves itself.

set(wine_dlls /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
set(redistributable "^(msvcp[0-9]|msvcr[0-9]|vcruntime|vcomp|concrt|ucrtbased|d3dcompiler_|d3dx|xinput|xaudio|x3daudio)")

# file(GET_RUNTIME_DEPENDENCIES) looks up a DLL by its name in lower case, as
# Windows' case-blind file names allow: here a folder of links in lower case
# stands between it and the real names (Qt6Core.dll).
file(REMOVE_RECURSE "${work_dir}")
file(MAKE_DIRECTORY "${work_dir}")
foreach(dir IN LISTS dll_dirs)
  file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll" "${dir}/*.DLL")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    if(NOT EXISTS "${work_dir}/${name}")
      file(CREATE_LINK "${dll}" "${work_dir}/${name}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${objdump}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${program}"
  MODULES ${modules}
  DIRECTORIES "${work_dir}"
  PRE_EXCLUDE_REGEXES "^api-ms-win-" "^ext-ms-win-"
  RESOLVED_DEPENDENCIES_VAR shipped
  UNRESOLVED_DEPENDENCIES_VAR system)

foreach(name IN LISTS system)
  if(NOT EXISTS "${wine_dlls}/${name}" OR name MATCHES "${redistributable}")
    message(FATAL_ERROR "${name} is needed, but it is in none of ${dll_dirs}, nor one of Windows' own")
  endif()
endforeach()
list(SORT system)
list(JOIN system " " system)
message(STATUS "Windows' own DLLs used: ${system}")

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(stripped ${plugins})
foreach(dll IN LISTS shipped)
  file(REAL_PATH "${dll}" dll)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES "${dll}")
  get_filename_component(name "${dll}" NAME)
  list(APPEND stripped "${name}")
endforeach()
# Debian's runtime DLLs carry their debugging information; Qt's are
# stripped already, and stripping them again writes only the time in their
# header anew (SOURCE_DATE_EPOCH's, when set).
if(CMAKE_INSTALL_DO_STRIP)
  foreach(name IN LISTS stripped)
    execute_process(COMMAND "${strip}" --strip-unneeded "${destination}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
