# The scripted tests of the real program start it, and send_wm_delete,
# themselves. In a cross build they cannot run as they are: there the scripts
# get small wrappers that start them under the emulator. Sets
# trisecant_command and send_wm_delete_command for the tests to use.
set(trisecant_command $<TARGET_FILE:trisecant>)
set(send_wm_delete_command $<TARGET_FILE:send_wm_delete>)
set(real_program_timeout 120)
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  foreach(program trisecant send_wm_delete)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/emulated/${program}
         CONTENT "#!/bin/sh\nexec ${CMAKE_CROSSCOMPILING_EMULATOR} \"$<TARGET_FILE:${program}>\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${program}_command ${CMAKE_CURRENT_BINARY_DIR}/emulated/${program})
  endforeach()
  set(real_program_timeout 240)
endif()
