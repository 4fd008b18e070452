# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds 64-bit Windows programs with Debian's mingw-w64 compiler (the posix thread model,
# which std::thread needs). The programs link the C and C++ runtimes and winpthread statically,
# so a single .exe runs on a bare Windows, and under wine here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KOLOMIR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KOLOMIR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KOLOMIR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KOLOMIR_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KOLOMIR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC keeps the Windows stack aligned to 16 bytes only, yet spills 32- and 64-byte vectors with
# aligned moves; the assembler turns those into unaligned ones, so the AVX kernels cannot fault.
set(CMAKE_CXX_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
