# ccache for every compile, set up so that it serves a clone in any folder: the test command
# builds five presets, and CI builds a fresh clone in a new folder each time.
# - base_dir: the absolute paths of this tree on a command line are hashed as relative ones;
# - hash_dir off: the build folder, named in the debug information, is left out of the hash;
# - sloppiness: a precompiled header made by a fresh build is trusted by its content, not by
#   its time; its macros are the target's own.
find_program(ORTAQ_CCACHE ccache)
if(ORTAQ_CCACHE)
    set(ORTAQ_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${ORTAQ_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${ORTAQ_CCACHE_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ORTAQ_CCACHE_LAUNCHER})
endif()
