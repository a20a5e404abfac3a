#pragma once

#include <functional>

namespace tarvell::ui {

// The platform's warning sound; tests count beeps through the hook.
void Beep();
void SetBeepHook(std::function<void()> hook);

} // namespace tarvell::ui
