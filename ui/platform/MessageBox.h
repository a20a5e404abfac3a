#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace tarvell::ui {

inline constexpr const char* kApplicationTitle = "Tarvell";

struct MessageBoxRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Every box of the program goes through here: modal, one OK button, plain text.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// Tests see the boxes through this hook instead of blocking on them. An empty
// hook puts the real QMessageBox back.
using MessageBoxHook = std::function<void(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

} // namespace tarvell::ui
