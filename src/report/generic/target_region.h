// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens and closes a stretch of a kernel's file whose functions, templates included, are
// compiled for an instruction set the rest of the program may not assume.

#define KOLOMIR_STRINGIFY_(x) #x
#define KOLOMIR_STRINGIFY(x) KOLOMIR_STRINGIFY_(x)

#if defined(__clang__)
#define KOLOMIR_TARGET_REGION(features)                                                            \
    _Pragma(KOLOMIR_STRINGIFY(                                                                     \
        clang attribute push(__attribute__((target(features))), apply_to = function)))
#define KOLOMIR_UNTARGET_REGION _Pragma("clang attribute pop")
#else
#define KOLOMIR_TARGET_REGION(features)                                                            \
    _Pragma("GCC push_options") _Pragma(KOLOMIR_STRINGIFY(GCC target(features)))
#define KOLOMIR_UNTARGET_REGION _Pragma("GCC pop_options")
#endif
