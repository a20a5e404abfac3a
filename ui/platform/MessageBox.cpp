#include "ui/platform/MessageBox.h"

#include <QWidget>

#include <utility>

namespace tarvell::ui {
namespace {

MessageBoxHook& InstalledMessageBoxHook()
{
    static MessageBoxHook hook;
    return hook;
}

// A label laid out over a megabyte of text takes seconds and outgrows the
// screen; beyond this length the box shows the start and keeps the whole text
// in its scrollable details.
constexpr qsizetype kMaxShownLength = 600;

// A window manager gives the window back the keyboard once the box is gone;
// without one nothing would, and the user could not type on.
void ReactivateAfterBox(QWidget* parent)
{
    QWidget* window = parent != nullptr ? parent->window() : nullptr;
    if (window != nullptr && window->isVisible() && !window->isActiveWindow()) {
        window->activateWindow();
    }
}

} // namespace

void SetMessageBoxHook(MessageBoxHook hook)
{
    InstalledMessageBoxHook() = std::move(hook);
}

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    if (InstalledMessageBoxHook()) {
        InstalledMessageBoxHook()(MessageBoxRequest{icon, title, text});
        return;
    }
    const bool tooLong = text.size() > kMaxShownLength;
    QMessageBox box(icon,
                    title,
                    tooLong ? text.left(kMaxShownLength) + QStringLiteral("…") : text,
                    QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    if (parent != nullptr) {
        // A box is a window of its own and would not inherit the font.
        box.setFont(parent->window()->font());
    }
    if (tooLong) {
        box.setDetailedText(text);
    }
    box.exec();
    ReactivateAfterBox(parent);
}

} // namespace tarvell::ui
