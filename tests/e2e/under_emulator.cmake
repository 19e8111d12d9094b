# Included from tests/CMakeLists.txt after the scripted tests of the real
# program. Those scripts start the program and send_wm_delete themselves, which
# in a cross build cannot run as they are; here they start them through small
# wrappers that call the emulator, as twins of the tests, which are disabled.
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  foreach(program trisecant send_wm_delete)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/emulated/${program}
         CONTENT "#!/bin/sh\nexec ${CMAKE_CROSSCOMPILING_EMULATOR} \"$<TARGET_FILE:${program}>\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()
  set(emulated ${CMAKE_CURRENT_BINARY_DIR}/emulated)

  set_tests_properties(RealWindow.TypeClickAndClose Program.WithoutADisplayShowsWhyAndExitsWithZero
                       PROPERTIES DISABLED TRUE)
  add_test(NAME RealWindow.TypeClickAndClose.Emulated
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/real_window_test.sh ${emulated}/trisecant ${emulated}/send_wm_delete)
  set_tests_properties(RealWindow.TypeClickAndClose.Emulated PROPERTIES TIMEOUT 240 LABELS real)
  add_test(NAME Program.WithoutADisplayShowsWhyAndExitsWithZero.Emulated
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/no_display_test.sh ${emulated}/trisecant)
  set_tests_properties(Program.WithoutADisplayShowsWhyAndExitsWithZero.Emulated PROPERTIES LABELS real)
endif()
