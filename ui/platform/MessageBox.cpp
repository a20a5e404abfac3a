#include "ui/platform/MessageBox.h"

#include <utility>

namespace tarvell::ui {
namespace {

MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}

// A label laid out over a megabyte of text takes seconds and outgrows the
// screen; beyond this length the box shows the start and keeps the whole text
// in its scrollable details.
constexpr qsizetype kMaxShownLength = 600;

} // namespace

void SetMessageBoxHook(MessageBoxHook hook)
{
    Hook() = std::move(hook);
}

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    if (Hook()) {
        Hook()(MessageBoxRequest{icon, title, text});
        return;
    }
    const bool tooLong = text.size() > kMaxShownLength;
    QMessageBox box(icon,
                    title,
                    tooLong ? text.left(kMaxShownLength) + QStringLiteral("…") : text,
                    QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    if (tooLong) {
        box.setDetailedText(text);
    }
    box.exec();
}

} // namespace tarvell::ui
