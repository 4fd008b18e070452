# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows build made here runs its tests and helper programs through wine, in a prefix of the
# build's own: nothing lands in the user's ~/.wine, and a fresh build starts from a clean one.
find_program(KOLOMIR_WINE NAMES wine wine64 REQUIRED)
set(KOLOMIR_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${KOLOMIR_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
    ${KOLOMIR_WINE})

# Making the prefix takes wine some 20 s and prints its progress: done once here, it neither
# eats into the first test's time limit nor mixes into its output.
if(NOT EXISTS ${KOLOMIR_WINEPREFIX}/system.reg)
    message(STATUS "Making the wine prefix ${KOLOMIR_WINEPREFIX}")
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
                    RESULT_VARIABLE wineboot_result OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND env WINEPREFIX=${KOLOMIR_WINEPREFIX} wineserver --wait)
    if(NOT wineboot_result EQUAL 0)
        message(WARNING "wineboot --init failed (${wineboot_result}); the tests may not run")
    endif()
endif()
