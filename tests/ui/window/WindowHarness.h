#pragma once

// Drives the real window as a user would, with keys and the mouse sent
// through the application, and sees message boxes and beeps instead of
// blocking on them.

#include "ui/app/ApplicationSetUp.h"
#include "ui/clockfield/ClockTimeField.h"
#include "ui/grid/StringGrid.h"
#include "ui/platform/Beep.h"
#include "ui/platform/MessageBox.h"
#include "ui/window/unTarvell.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tarvell::ui::testing {

// The texts of the two boxes that most of the window's tests expect.
inline const QString kInvalidTime = QStringLiteral("Horário inválido !");
inline const QString kIncomplete = QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

class WindowHarness {
public:
    WindowHarness()
    {
        SetUpApplication(*qApp);
        SetMessageBoxHook([this](const MessageBoxRequest& request) { boxes.push_back(request); });
        SetBeepHook([this] { ++beeps; });
        window = std::make_unique<TfrmTarvell>();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qWarning("the window did not become active");
        }
    }

    ~WindowHarness()
    {
        window.reset();
        SetMessageBoxHook({});
        SetBeepHook({});
    }

    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    TfrmTarvell& Window() { return *window; }
    const IntervalTable& Table() { return window->Table(); }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    // Typed into whatever control has the focus, like the keyboard does.
    static void Type(const QString& keys) { QTest::keyClicks(Focused(), keys); }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focused(), key, modifiers);
    }
    // Mouse clicks enter through the window, as the platform delivers them, so
    // that whatever watches the window's input sees them first.
    static void ClickAt(QWidget* widget, QPoint point)
    {
        QWidget* top = widget->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, point));
    }
    static void Click(QWidget* widget) { ClickAt(widget, widget->rect().center()); }

    void FocusAndType(QWidget* field, const QString& keys)
    {
        ClickAt(field, QPoint(3, field->height() / 2));
        Press(Qt::Key_Home);
        Type(keys);
    }

    // Types start and end into the emptied entry fields and presses Add.
    void AddInterval(const QString& start, const QString& end)
    {
        FocusAndType(window->editInicio, start);
        FocusAndType(window->editFim, end);
        Click(window->btnAdicionar);
    }

    void ClickRow(int row)
    {
        ClickAt(window->GridHoras->viewport(), window->GridHoras->cellRect(0, row).center());
    }

    std::vector<std::string> Row(int row)
    {
        std::vector<std::string> cells;
        cells.reserve(static_cast<std::size_t>(IntervalTable::ColCount));
        for (int col = 0; col < IntervalTable::ColCount; ++col) {
            cells.push_back(Table().Cell(col, row));
        }
        return cells;
    }

    std::vector<MessageBoxRequest> boxes;
    int beeps = 0;
    std::unique_ptr<TfrmTarvell> window;
};

} // namespace tarvell::ui::testing
