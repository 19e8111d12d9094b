# A cross build, whose tests run under an emulator, is held to an x86-64
# Linux build of the same sources, the reference: the block tools are built
# here for the build machine, and the tests labelled blocks compare the two
# builds' blocks of TRISECANT_BLOCK_TRIANGLES triangles (the first differing
# ones are kept in reference-check/differences/) and the real program's
# click with the reference block.
set(TRISECANT_BLOCK_TRIANGLES 5000 CACHE STRING "How many triangles the blocks of a cross build are compared on")

include(ExternalProject)
set(reference_tools make_triangles write_blocks compare_blocks)
set(reference_dir ${CMAKE_CURRENT_BINARY_DIR}/reference)
set(reference_tools_dir ${reference_dir}/tests/blocks)
list(TRANSFORM reference_tools PREPEND ${reference_tools_dir}/ OUTPUT_VARIABLE reference_programs)
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(reference_build $(MAKE) ${reference_tools})  # in make's jobserver
else()
  set(reference_build ${CMAKE_COMMAND} --build . --target ${reference_tools})
endif()
ExternalProject_Add(reference_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${reference_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
  BUILD_COMMAND ${reference_build}
  # The sources are this project's own: make decides what changed.
  BUILD_ALWAYS TRUE
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${reference_programs})

set(work ${CMAKE_CURRENT_BINARY_DIR}/reference-check)
set(reference_blocks ${work}/blocks-x86-64.txt)
if(WIN32)
  set(own_blocks ${work}/blocks-windows.txt)
  set(compare_options --ignore-cr)
else()
  set(own_blocks ${work}/blocks-${CMAKE_SYSTEM_PROCESSOR}.txt)
endif()
# write_blocks appends: each run writes its file anew.
set(write_blocks_anew "rm -f \"$2\" && \"$1\" \"$2\" <\"$3\"")
add_test(NAME Blocks.MakeTheTriangles
         COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && \"$2\" \"$3\" >\"$1/triangles.txt\""
                 sh ${work} ${reference_tools_dir}/make_triangles ${TRISECANT_BLOCK_TRIANGLES})
add_test(NAME Blocks.WriteTheReferenceBlocks
         COMMAND sh -c ${write_blocks_anew} sh ${reference_tools_dir}/write_blocks ${reference_blocks}
                 ${work}/triangles.txt)
add_test(NAME Blocks.WriteThisBuildsBlocks
         COMMAND sh -c ${write_blocks_anew} sh ${write_blocks_command} ${own_blocks}
                 ${work}/triangles.txt)
add_test(NAME Blocks.EqualToThoseOfTheReferenceBuild
         COMMAND ${reference_tools_dir}/compare_blocks ${compare_options} --blocks ${TRISECANT_BLOCK_TRIANGLES}
                 --triangles ${work}/triangles.txt --keep ${work}/differences
                 ${reference_blocks} ${own_blocks})
set_tests_properties(Blocks.MakeTheTriangles PROPERTIES FIXTURES_SETUP block_triangles)
set_tests_properties(Blocks.WriteTheReferenceBlocks PROPERTIES
                     FIXTURES_REQUIRED block_triangles FIXTURES_SETUP reference_blocks)
set_tests_properties(Blocks.WriteThisBuildsBlocks PROPERTIES
                     FIXTURES_REQUIRED block_triangles FIXTURES_SETUP own_blocks)
set_tests_properties(Blocks.EqualToThoseOfTheReferenceBuild PROPERTIES
                     FIXTURES_REQUIRED "reference_blocks;own_blocks")
set_tests_properties(Blocks.MakeTheTriangles Blocks.WriteTheReferenceBlocks
                     Blocks.WriteThisBuildsBlocks Blocks.EqualToThoseOfTheReferenceBuild
                     PROPERTIES LABELS blocks)

# The real program's click on the window's defaults writes the reference
# block, in this system's line ends.
add_test(NAME RealWindow.DefaultClickWritesTheReferenceBlock
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/real_click_test.sh ${trisecant_command} ${send_wm_delete_command}
                 ${reference_tools_dir}/make_triangles ${reference_tools_dir}/write_blocks ${program_line_end})
set_tests_properties(RealWindow.DefaultClickWritesTheReferenceBlock PROPERTIES
                     TIMEOUT ${real_program_timeout} LABELS "real;blocks" ${real_program_properties})
