# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of ours links kolomir_warnings, so the warning set lives in one place.
add_library(kolomir_warnings INTERFACE)
target_compile_options(kolomir_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    $<$<BOOL:${KOLOMIR_WERROR}>:-Werror>)
