#pragma once

#include <string>
#include <string_view>

namespace tarvell::ui {

// The text of the error box: the message, with a period added when its last
// byte sorts after the period (after a letter or a digit, not after ")" or "!").
std::string ErrorBoxText(std::string_view message);

} // namespace tarvell::ui
