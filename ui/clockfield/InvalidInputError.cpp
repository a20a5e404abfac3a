/*
 * Gives every instance the fixed text kMessage, which what() returns.
 */
#include "ui/clockfield/InvalidInputError.h"

namespace tarvell::ui {

InvalidInputError::InvalidInputError() : std::runtime_error(kMessage) {}

} // namespace tarvell::ui
