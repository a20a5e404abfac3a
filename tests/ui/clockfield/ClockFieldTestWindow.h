#pragma once

#include "ui/clockfield/ClockTimeField.h"
#include "ui/platform/MessageBox.h"

#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

namespace tarvell::ui::testing {

// A small window with the controls a clock-time field meets in the program:
// two night fields, an interval field, a button, a pair of radio buttons and a
// table. Enter in the first night field moves the focus to the interval field
// the way a handler does. Beeps and message boxes are counted, not shown.
class ClockFieldTestWindow : public QWidget {
    Q_OBJECT

public:
    ClockFieldTestWindow();
    ~ClockFieldTestWindow() override;

    // Shows the window, makes it active and puts the focus into `field` as a
    // handler would.
    bool showAndFocus(ClockTimeField* field);

    ClockTimeField* nightStart;
    ClockTimeField* nightEnd;
    ClockTimeField* intervalStart;
    QPushButton* button;
    QRadioButton* radioChecked;
    QRadioButton* radioOther;
    QTableWidget* table;

    int beeps = 0;
    QList<MessageBoxRequest> boxes;
    int buttonClicks = 0;
    int escapesReached = 0;
    int nightStartExits = 0;
    int nightEndExits = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tarvell::ui::testing
