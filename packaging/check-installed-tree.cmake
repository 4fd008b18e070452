# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that a distribution finds there what it
# needs: the three programs, the menu entry and the metainfo valid, every manual page clean, the
# icons, the copyright file and the changelog.
#
# cmake -DBUILD=<build dir> -DPREFIX=<empty folder> -DAPP_ID=<id> -P check-installed-tree.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(path
        bin/kolomir bin/kolomir-report bin/kolomir-draws
        share/applications/${APP_ID}.desktop
        share/metainfo/${APP_ID}.metainfo.xml
        share/man/man1/kolomir.1.gz share/man/man1/kolomir-report.1.gz
        share/man/man1/kolomir-draws.1.gz
        share/icons/hicolor/scalable/apps/${APP_ID}.svg
        share/icons/hicolor/16x16/apps/${APP_ID}.png share/icons/hicolor/256x256/apps/${APP_ID}.png
        share/doc/kolomir/copyright share/doc/kolomir/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/${APP_ID}.desktop
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate --no-net --pedantic
                        ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(page kolomir kolomir-report kolomir-draws)
    # man prints groff's complaints about a page on standard error.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                            man --warnings -l ${PREFIX}/share/man/man1/${page}.1.gz
                    OUTPUT_QUIET ERROR_VARIABLE problems COMMAND_ERROR_IS_FATAL ANY)
    if(problems)
        message(FATAL_ERROR "${page}.1: ${problems}")
    endif()
endforeach()
