# How the tests of a room are listed where they differ by system.

# discover_tests_in_locale(TARGET LABEL [FILTER VARIABLE=VALUE]...): its tests
# on the offscreen platform (qt_test_main's choice when nothing else is
# named). On Windows the tests that a FILTER names start alone, with
# TRISECANT_WINE_LOCALE or TRISECANT_WINE_LANGUAGE as given
# (scripts/lib/wine-run.sh).
function(discover_tests_in_locale target label)
  if(NOT WIN32)
    gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES LABELS ${label} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    return()
  endif()
  set(filters ${ARGN})
  set(alone)
  while(filters)
    list(POP_FRONT filters filter variable)
    gtest_discover_tests(${target} NO_PRETTY_VALUES TEST_FILTER ${filter}
      PROPERTIES LABELS ${label} ENVIRONMENT ${variable} RUN_SERIAL TRUE)
    list(APPEND alone ${filter})
  endwhile()
  if(alone)
    list(JOIN alone ":" excluded)
    gtest_discover_tests(${target} NO_PRETTY_VALUES TEST_FILTER "-${excluded}" PROPERTIES LABELS ${label})
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES LABELS ${label})
  endif()
endfunction()

# windows_start_case(TEST PROGRAM LABEL PASS_EXPRESSION VARIABLE=set:VALUE|VARIABLE=unset:...):
# a Windows rule that a process reads at its start. PROGRAM runs in a process
# of its own, started under the case's variables, so it runs alone (--locale
# in scripts/lib/wine-run.sh), and by the plain runner, which leaves the
# variables as the case sets them; it passes when PROGRAM prints PASS_EXPRESSION.
function(windows_start_case test program label pass)
  add_test(NAME ${test} COMMAND ${plain_emulator} $<TARGET_FILE:${program}>)
  set_tests_properties(${test} PROPERTIES LABELS ${label} RUN_SERIAL TRUE ENVIRONMENT_MODIFICATION "${ARGN}"
                       PASS_REGULAR_EXPRESSION "${pass}")
endfunction()
