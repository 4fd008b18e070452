#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace kolomir {

/// Runs `work` on another thread while the caller's thread waits for it. A run that lasts past
/// `delay` gets a modal busy dialog over `parent` (no cancel), so the window keeps painting but
/// takes no input until the work is done. Rethrows whatever `work` threw.
void RunWithBusyDialog(QWidget* parent, const std::function<void()>& work,
                       std::chrono::milliseconds delay = std::chrono::milliseconds(300));

} // namespace kolomir
