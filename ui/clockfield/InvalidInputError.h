#pragma once

#include <stdexcept>

namespace tarvell::ui {

// Raised when a changed night field is left with a required digit unfilled.
class InvalidInputError : public std::runtime_error {
public:
    static constexpr const char* kMessage = "Invalid input value.  Use escape key to abandon changes";

    InvalidInputError();
};

} // namespace tarvell::ui
