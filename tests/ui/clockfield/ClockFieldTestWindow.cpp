/*
 * Builds a fixed-layout window of clock-time fields and neighbouring controls, and turns its side
 * effects into public counters that tests read. The constructor installs process-wide beep and
 * message-box hooks that capture this window, and the destructor resets both. Enter typed in
 * nightStart moves the focus to intervalStart through GuardedCall. Escape presses that reach the
 * window itself are counted before default handling.
 */
#include "ClockFieldTestWindow.h"

#include "ui/fonts/ApplicationFonts.h"
#include "ui/platform/Beep.h"
#include "ui/platform/GuardedCall.h"
#include "ui/window/WindowDesign.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>

namespace tarvell::ui::testing {

// Each control gets this window as parent, so Qt deletes them with it.
ClockFieldTestWindow::ClockFieldTestWindow()
    : nightStart(new ClockTimeField(ClockFieldKind::Night, this)),
      nightEnd(new ClockTimeField(ClockFieldKind::Night, this)),
      intervalStart(new ClockTimeField(ClockFieldKind::Interval, this)),
      button(new QPushButton(QStringLiteral("OK"), this)),
      radioChecked(new QRadioButton(QStringLiteral("Minutos"), this)),
      radioOther(new QRadioButton(QStringLiteral("Centesimal"), this)), table(new QTableWidget(4, 2, this))
{
    // Fonts are registered before the window font is chosen from them.
    RegisterApplicationFonts();
    setFont(design::WindowFont());
    resize(260, 200);
    nightStart->setGeometry(10, 10, 34, 21);
    nightEnd->setGeometry(60, 10, 34, 21);
    intervalStart->setGeometry(110, 10, 34, 21);
    button->setGeometry(160, 8, 60, 25);
    radioChecked->setGeometry(10, 40, 70, 17);
    radioOther->setGeometry(90, 40, 90, 17);
    table->setGeometry(10, 65, 240, 125);
    nightStart->setText("22:00");
    nightEnd->setText("05:00");
    nightStart->setAccessibleName(QStringLiteral("editIniNot"));
    radioChecked->setChecked(true);
    table->setCurrentCell(0, 0);

    // Both hooks capture this. The destructor resets them with empty functions so that no beep or
    // box reaches a destroyed window.
    SetBeepHook([this] { ++beeps; });
    SetMessageBoxHook([this](const MessageBoxRequest& box) { boxes.append(box); });
    connect(button, &QPushButton::clicked, this, [this] { ++buttonClicks; });
    connect(nightStart, &ClockTimeField::exited, this, [this] { ++nightStartExits; });
    connect(nightEnd, &ClockTimeField::exited, this, [this] { ++nightEndExits; });
    connect(nightStart, &ClockTimeField::keyTyped, this, [this](QChar key) {
        // keyTyped reports Enter as a carriage return.
        if (key == QChar(u'\r')) {
            GuardedCall(this, [this] { FocusControl(intervalStart); });
        }
    });
}

ClockFieldTestWindow::~ClockFieldTestWindow()
{
    SetBeepHook({});
    SetMessageBoxHook({});
}

bool ClockFieldTestWindow::showAndFocus(ClockTimeField* field)
{
    show();
    activateWindow();
    // Gives up when the window does not become active within QTest's default wait; without an
    // active window the focus cannot be checked.
    if (!QTest::qWaitForWindowActive(this)) {
        return false;
    }
    FocusControl(field);
    // Reports whether the focus really landed in the field.
    return field->hasFocus();
}

void ClockFieldTestWindow::keyPressEvent(QKeyEvent* event)
{
    // Only Escapes that no child consumed arrive here. The key still goes on to QWidget's
    // handling.
    if (event->key() == Qt::Key_Escape) {
        ++escapesReached;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tarvell::ui::testing
