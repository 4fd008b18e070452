// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

namespace kolomir {

StartedProgram::StartedProgram(const Seams& seams, const QString& programPath)
    : model(std::make_unique<Model>()), form(std::make_unique<TForm1>(*model, seams, programPath)),
      about(new TAboutForm(seams.openUrl, form.get())) {
    form->SetAboutForm(about);
}

} // namespace kolomir
