# The scripted tests of the real program start it, send_wm_delete and the
# block tools themselves. In a cross build they cannot run as they are: there
# the scripts get small wrappers that start them under the emulator. Sets
# <program>_command for each of them, for the tests to use.
set(scripted_programs trisecant send_wm_delete make_triangles write_blocks)
foreach(program IN LISTS scripted_programs)
  set(${program}_command $<TARGET_FILE:${program}>)
endforeach()
set(real_program_timeout 120)
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  foreach(program IN LISTS scripted_programs)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/emulated/${program}
         CONTENT "#!/bin/sh\nexec ${CMAKE_CROSSCOMPILING_EMULATOR} \"$<TARGET_FILE:${program}>\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${program}_command ${CMAKE_CURRENT_BINARY_DIR}/emulated/${program})
  endforeach()
  set(real_program_timeout 240)
endif()
