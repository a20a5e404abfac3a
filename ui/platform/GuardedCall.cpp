#include "ui/platform/GuardedCall.h"

#include "core/ConversionError.h"
#include "ui/platform/ErrorBoxText.h"
#include "ui/platform/MessageBox.h"

#include <exception>
#include <string>

namespace tarvell::ui {
namespace {

std::string CurrentMessage()
{
    try {
        throw;
    } catch (const ConversionError& error) {
        return error.Message(); // whole, even past a zero byte in the user's text
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

void ReportCurrentException(QWidget* parent) noexcept
{
    try {
        const std::string text = ErrorBoxText(CurrentMessage());
        ShowMessageBox(parent,
                       QMessageBox::Critical,
                       QString::fromLatin1(kApplicationTitle),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    } catch (...) {
        // Reporting must never throw into Qt; a box that cannot be shown is dropped.
    }
}

} // namespace tarvell::ui
