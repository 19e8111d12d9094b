# The scripted tests of the real program start it, send_wm_delete and the
# block tools themselves. In a cross build they cannot run as they are: there
# the scripts get small wrappers that start them under the emulator. Sets
# <program>_command for each of them, and real_program_properties, for the
# tests to use.
set(scripted_programs trisecant trisecant-run send_wm_delete make_triangles write_blocks)
foreach(program IN LISTS scripted_programs)
  set(${program}_command $<TARGET_FILE:${program}>)
endforeach()
set(real_program_timeout 120)
set(real_program_properties)
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  set(emulated_programs ${scripted_programs})
  set(trisecant_emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  if(WIN32)
    # send_wm_delete is the build machine's own (tests/CMakeLists.txt). The
    # program runs in a Wine prefix of its own, given by the set-up
    # (scripts/lib/windows.sh): in a prefix where headless test programs run
    # at the same time it gets no window. It starts as a user would, under
    # the locale of the test, by the plain runner.
    list(REMOVE_ITEM emulated_programs send_wm_delete)
    set(trisecant_emulator ${plain_emulator})
    # One at a time: a Wine session belongs to the display it began on.
    set(real_program_properties RESOURCE_LOCK wine_display_session)
    set(TRISECANT_DISPLAY_WINEPREFIX "" CACHE PATH "Wine prefix of the real program's tests under Xvfb")
    if(TRISECANT_DISPLAY_WINEPREFIX)
      list(FIND trisecant_emulator --prefix at)
      math(EXPR at "${at} + 1")
      list(REMOVE_AT trisecant_emulator ${at})
      list(INSERT trisecant_emulator ${at} ${TRISECANT_DISPLAY_WINEPREFIX})
    endif()
  endif()
  foreach(program IN LISTS emulated_programs)
    set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    if(program STREQUAL trisecant)
      set(emulator ${trisecant_emulator})
    endif()
    list(JOIN emulator " " emulator)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/emulated/${program}
         CONTENT "#!/bin/sh\nexec ${emulator} \"$<TARGET_FILE:${program}>\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${program}_command ${CMAKE_CURRENT_BINARY_DIR}/emulated/${program})
  endforeach()
  set(real_program_timeout 240)
endif()
