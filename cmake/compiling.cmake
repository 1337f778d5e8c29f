# How our code is compiled: the flags, the compiler cache and the precompiled library headers.

# No fused multiply-add and no fast-math: prices depend on exact single precision.
# Without the last flag, this standard library warns of its own internals wherever std::stable_sort is used.
set(TAVRIN_FLAGS -std=c++20 -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
    -fdebug-compilation-dir=. -DGLM_FORCE_CTOR_INIT -Wno-deprecated-declarations)
add_compile_options(${TAVRIN_FLAGS})
add_link_options(-fuse-ld=mold -pthread)

find_program(CCACHE ccache)
if(CCACHE)
    # With paths made relative, all checkouts on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# CMake's own precompiled headers hold the path of the checkout, which would defeat that cache. Read from standard
# input and compiled in the root directory, this one comes out the same everywhere.
function(tavrin_precompile name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/library_headers.h)
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    separate_arguments(preset_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} ${preset_flags} ${TAVRIN_FLAGS} ${ARGN} -fpch-instantiate-templates
                -Xclang -fno-pch-timestamp -x c++-header - -o ${output} < ${header}
        DEPENDS ${header} WORKING_DIRECTORY / COMMENT "Precompiling ${name}")
    add_custom_target(${name} DEPENDS ${output})
endfunction()

function(tavrin_use_precompiled target name)
    set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
    add_dependencies(${target} ${name})
endfunction()

tavrin_precompile(library_headers)
tavrin_precompile(test_headers -DTAVRIN_TESTS)
