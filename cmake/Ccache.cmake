# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles through ccache where it is installed, so that a fresh clone (CI's, or a second
# worktree) compiles only what it does not share with the builds before it.
option(KOLOMIR_CCACHE "Compile through ccache when it is installed" ON)
find_program(KOLOMIR_CCACHE_PROGRAM ccache)
if(KOLOMIR_CCACHE AND KOLOMIR_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # The settings travel with the command rather than in the user's ccache.conf. Paths under
    # the source folder are hashed relative to it, so clones at other places share the cache;
    # the precompiled header of the tests needs the two pch sloppinesses; and a fresh clone's
    # headers are all newer than the cache, which must not keep it from being used.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${KOLOMIR_CCACHE_PROGRAM})
endif()

# __FILE__ (every GoogleTest assertion's location) names the file by its path from the source
# folder rather than by the clone's absolute path, which the unity builds' generated sources
# would otherwise put into every test object.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
