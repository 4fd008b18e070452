// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the About dialog says, the same in both windows. The makers' lines are ours: a project,
// not a person, stands behind the program.

#include <string_view>

namespace kolomir {

inline constexpr std::string_view kAboutCaption = "About...";
inline constexpr std::string_view kAboutLabel1 = "Авторы Kolomir";
inline constexpr std::string_view kAboutLabel2 = "Свободная программа";
inline constexpr std::string_view kAboutLabel3 = "kolomir@kolomir.example";
inline constexpr std::string_view kAboutLabel5 = "Чат: #kolomir";
inline constexpr std::string_view kAboutLabel6 = "На форуме: kolomir";
inline constexpr std::string_view kAboutClose = "Закрыть";

} // namespace kolomir
