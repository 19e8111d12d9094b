# How the project's own targets are made: one set of warnings that every
# target links, and libraries whose headers only their users can reach.

# The warnings of every target of ours, for g++, clang++ and mingw-w64's g++.
# CMAKE_COMPILE_WARNING_AS_ERROR=ON makes them errors (the checks do so).
add_library(trisecant_warnings INTERFACE)
add_library(trisecant::warnings ALIAS trisecant_warnings)
target_compile_options(trisecant_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>)

# trisecant_library(NAME KIND [SOURCES...])
# Adds the library NAME of the current folder (KIND: STATIC, OBJECT or
# INTERFACE) and its alias trisecant::NAME, which link lines use, so that a
# misspelt name stops the configure step instead of becoming a -l flag.
# Its headers are included as "<folder>/<header>.h" through an include root
# in the build tree that holds a link to this folder and nothing else: only
# targets that link the library, directly or through another, can include
# them, so the build refuses a header from a layer below that is not
# declared. (Symbolic links: the project builds on Linux hosts only.)
function(trisecant_library name kind)
  add_library(${name} ${kind} ${ARGN})
  add_library(trisecant::${name} ALIAS ${name})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  if(kind STREQUAL "INTERFACE")
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${name} INTERFACE trisecant::warnings)
  else()
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${name} PRIVATE trisecant::warnings)
  endif()
endfunction()
