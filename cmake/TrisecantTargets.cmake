# How the project's own targets are made: one set of warnings that every
# target links, and libraries whose headers only their users can reach.

# The warnings of every target of ours, for g++, clang++ and mingw-w64's g++.
# CMAKE_COMPILE_WARNING_AS_ERROR=ON makes them errors (the checks do so).
add_library(trisecant_warnings INTERFACE)
add_library(trisecant::warnings ALIAS trisecant_warnings)
target_compile_options(trisecant_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>)

# trisecant_library(NAME KIND [SOURCES...] [HEADERS [HEADER...]])
# Adds the library NAME of the current folder (KIND: STATIC, OBJECT or
# INTERFACE) and its alias trisecant::NAME, which link lines use, so that a
# misspelt name stops the configure step instead of becoming a -l flag.
# Its headers are included as "<folder>/<header>.h" through an include root
# of its own in the build tree (include/NAME): a link to the folder, or,
# where a folder holds more than one library, links to the HEADERS named,
# none when HEADERS comes alone. Only targets that link the library, directly
# or PUBLIC through another, can include them, so the build refuses a header
# from a layer below that is not declared, and a PRIVATE dependency stays
# with the library that declares it. (Symbolic links: the project builds on
# Linux hosts only.)
function(trisecant_library name kind)
  set(sources ${ARGN})
  set(headers)
  set(own_headers OFF)
  list(FIND sources HEADERS at)
  if(at GREATER_EQUAL 0)
    set(own_headers ON)
    math(EXPR first "${at} + 1")
    list(LENGTH sources count)
    if(first LESS count)
      list(SUBLIST sources ${first} -1 headers)
    endif()
    list(SUBLIST sources 0 ${at} sources)
  endif()
  add_library(${name} ${kind} ${sources})
  add_library(trisecant::${name} ALIAS ${name})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  # Made anew at each configure, so that a header taken off the list goes.
  # (file(REMOVE) takes a link away, never what it points to.)
  if(IS_SYMLINK ${root}/${folder})
    file(REMOVE ${root}/${folder})
  elseif(IS_DIRECTORY ${root}/${folder})
    file(GLOB old_links LIST_DIRECTORIES true ${root}/${folder}/*)
    if(old_links)
      file(REMOVE ${old_links})
    endif()
  endif()
  file(MAKE_DIRECTORY ${root})
  if(own_headers)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
      if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        message(FATAL_ERROR "trisecant_library(${name}): no header ${header} in ${CMAKE_CURRENT_SOURCE_DIR}")
      endif()
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
  else()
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
