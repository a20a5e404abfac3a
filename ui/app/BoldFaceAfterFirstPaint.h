#pragma once

#include <QObject>

namespace tarvell::ui {

// Registers the carried bold face just after the application first paints a
// window, and then goes: nothing bold shows until the user has added an
// interval, so the first frame need not wait for it.
class BoldFaceAfterFirstPaint : public QObject {
public:
    // Watches the application, which owns it; once in the program's life.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tarvell::ui
