/*
 * Qt Test cases for editing a clock time field: key handling, overwrite typing, the order of
 * keyTyped, paste, cut and copy, drag and drop, setText, the accessibility interface and its
 * notices, a real message box, size and painting. Each case builds its own ClockFieldTestWindow
 * and reads its beep and box counters. NoticeLog registers a hook through SetAccessibleEventHook
 * and records every accessibility event as a SeenEvent, which lets the notice tests compare whole
 * event sequences.
 */
#include "ClockFieldTestWindow.h"

#include "ui/accessibility/AccessibleEvents.h"
#include "ui/clockfield/ClockFieldAccessible.h"
#include "ui/clockfield/FocusControl.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <tuple>
#include <utility>

using tarvell::ui::ClockFieldKind;
using tarvell::ui::ClockTimeField;
using tarvell::ui::testing::ClockFieldTestWindow;

namespace {

// One recorded accessibility event. The removed and inserted texts are filled only for text
// updates; other events keep them empty.
struct SeenEvent {
    QObject* object;
    QAccessible::Event type;
    int position; // of a text change, or -1
    QString removed;
    QString text;
};

// Only a TextUpdated event carries a change position and texts, which is why the cast is made only
// after checking the type. Any other event keeps position -1.
SeenEvent Describe(QAccessibleEvent& event)
{
    SeenEvent seen{event.object(), event.type(), -1, {}, {}};
    if (event.type() == QAccessible::TextUpdated) {
        auto& update = static_cast<QAccessibleTextUpdateEvent&>(event);
        seen.position = update.changePosition();
        seen.removed = update.textRemoved();
        seen.text = update.textInserted();
    }
    return seen;
}

// Collects every accessibility notice while it lives.
class NoticeLog {
public:
    // The hook captures this, so a log must not be copied or moved. The destructor clears the hook
    // so that it never points at a destroyed log.
    NoticeLog()
    {
        tarvell::ui::SetAccessibleEventHook(
            [this](QAccessibleEvent& event) { events.append(Describe(event)); });
    }
    ~NoticeLog() { tarvell::ui::SetAccessibleEventHook({}); }
    NoticeLog(const NoticeLog&) = delete;
    NoticeLog& operator=(const NoticeLog&) = delete;

    // Counts the recorded events that match both the object and the type. Events from other fields
    // are not included.
    int count(QObject* object, QAccessible::Event type) const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const SeenEvent& event) {
            return event.object == object && event.type == type;
        }));
    }
    QList<SeenEvent> events;
};

} // namespace

// Each private slot is one test case. A slot ending in _data supplies rows to the slot with the
// same base name.
class ClockFieldInputTest : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void typingOverwritesPositionByPosition_data();
    void typingOverwritesPositionByPosition();
    void keyTypedComesBeforeTheFieldsOwnProcessing();
    void enterInIntervalFieldNeitherBeepsNorInserts();
    void pasteFollowsTheTypingRules_data();
    void pasteFollowsTheTypingRules();
    void cutAndCopyGoThroughTheClipboard();
    void dropFollowsTheTypingRules_data();
    void dropFollowsTheTypingRules();
    void dropOnlyIntoTheFocusedField();
    void setTextRefusesAndKeepsTheField();
    void assistiveTechnologyReadsNameAndText();
    void assistiveTechnologyIsToldOfChanges();
    void assistiveTechnologyHearsNoCaretWithTheFocus();
    void assistiveTechnologyReadsRunsAndShownSelection();
    void realMessageBoxGivesTheFocusBack();
    void fitsItsSizeInTheWindowFont();
    void paintsSelectionOnlyWhileFocused();
};

void ClockFieldInputTest::keys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("modified");
    // The night field holds "22:00" with the whole text selected.
    const Qt::KeyboardModifiers none;
    // Over the full selection, a digit fills only the first position and unfills the rest. A
    // letter or a space is refused with a beep and leaves the text unmodified.
    QTest::newRow("digit") << Qt::Key_5 << none << QStringLiteral("5_:__") << 0 << true;
    QTest::newRow("keypad digit") << Qt::Key_5 << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << QStringLiteral("5_:__") << 0 << true;
    QTest::newRow("letter") << Qt::Key_A << none << QStringLiteral("22:00") << 1 << false;
    QTest::newRow("blank") << Qt::Key_Space << none << QStringLiteral("22:00") << 1 << false;
    // A colon, Backspace or Delete over the full selection unfills everything without a beep.
    QTest::newRow("colon") << Qt::Key_Colon << none << QStringLiteral("__:__") << 0 << true;
    QTest::newRow("backspace") << Qt::Key_Backspace << none << QStringLiteral("__:__") << 0 << true;
    QTest::newRow("delete") << Qt::Key_Delete << none << QStringLiteral("__:__") << 0 << true;
    // These keys do nothing to the text and do not beep, including Ctrl+Z (undo).
    QTest::newRow("F5") << Qt::Key_F5 << none << QStringLiteral("22:00") << 0 << false;
    QTest::newRow("Insert") << Qt::Key_Insert << none << QStringLiteral("22:00") << 0 << false;
    QTest::newRow("Ctrl+5") << Qt::Key_5 << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << QStringLiteral("22:00") << 0 << false;
    QTest::newRow("Alt+5") << Qt::Key_5 << Qt::KeyboardModifiers(Qt::AltModifier) << QStringLiteral("22:00")
                           << 0 << false;
    QTest::newRow("Ctrl+Z") << Qt::Key_Z << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << QStringLiteral("22:00") << 0 << false;
    QTest::newRow("Shift+Right at end")
        << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringLiteral("22:00") << 0 << false;
}

void ClockFieldInputTest::keys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(bool, modified);
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightStart));

    // showAndFocus focuses the night field, so every row starts from "22:00" with the whole text
    // selected.
    QTest::keyClick(window.nightStart, key, modifiers);
    QCOMPARE(window.nightStart->displayText(), shown);
    QCOMPARE(window.beeps, beeps);
    QCOMPARE(window.nightStart->isModified(), modified);
    QVERIFY(window.nightStart->hasFocus());
}

void ClockFieldInputTest::typingOverwritesPositionByPosition_data()
{
    QTest::addColumn<bool>("clickHourUnits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    // Typed into the emptied interval field, focused by a handler (all selected)
    // or by a click on the hour units.
    QTest::newRow("8, colon, 3, 0") << false << QStringLiteral("8:30") << QStringLiteral("80:30");
    QTest::newRow("0, 8, 3, 0") << false << QStringLiteral("0830") << QStringLiteral("08:30");
    QTest::newRow("7 on the hour units") << true << QStringLiteral("7") << QStringLiteral("07:00");
}

void ClockFieldInputTest::typingOverwritesPositionByPosition()
{
    QFETCH(bool, clickHourUnits);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    ClockFieldTestWindow window;
    ClockTimeField* field = window.intervalStart;
    // setText and then clear leave the field emptied, so the typed digits land on unfilled
    // positions.
    field->setText("12:34");
    field->clear();
    QVERIFY(window.showAndFocus(clickHourUnits ? window.nightStart : field));
    if (clickHourUnits) {
        const tarvell::ui::ClockFieldGeometry geometry = field->textGeometry();
        // The point is a quarter of the way from boundary 1 to boundary 2, nearer boundary 1. For
        // example, boundaries at 9 and 15 give (27 + 15) / 4 = 10. That lands inside the hour
        // units digit with the caret at 1.
        const int x = (geometry.boundaryX(1) * 3 + geometry.boundaryX(2)) / 4;
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
        QCOMPARE(field->editor().caret(), 1);
    }

    QTest::keyClicks(field, typed);
    QCOMPARE(QString::fromStdString(field->text()), read);
    QCOMPARE(window.beeps, 0);
}

void ClockFieldInputTest::keyTypedComesBeforeTheFieldsOwnProcessing()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    QList<QPair<QChar, QString>> seen;
    // Recording the shown text inside the slot shows that keyTyped fires before the field acts on
    // the key.
    connect(window.intervalStart, &ClockTimeField::keyTyped, &window, [&](QChar key) {
        seen.append({key, window.intervalStart->displayText()});
    });

    QTest::keyClick(window.intervalStart, '7');
    QTest::keyClick(window.intervalStart, 'x');
    QTest::keyClick(window.intervalStart, Qt::Key_Backspace);
    QTest::keyClick(window.intervalStart, Qt::Key_Return);
    QTest::keyClick(window.intervalStart, Qt::Key_Left);
    // '7' is seen against "00:00" before it fills the field. The refused 'x' is still reported.
    // Backspace and Return are reported as '\b' and '\r'. Left carries no character and emits
    // nothing, so the list has four entries.
    const QList<QPair<QChar, QString>> expected{{QChar(u'7'), QStringLiteral("00:00")},
                                                {QChar(u'x'), QStringLiteral("70:00")},
                                                {QChar(u'\b'), QStringLiteral("70:00")},
                                                {QChar(u'\r'), QStringLiteral("00:00")}};
    QCOMPARE(seen, expected);
}

void ClockFieldInputTest::enterInIntervalFieldNeitherBeepsNorInserts()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    QTest::keyClicks(window.intervalStart, QStringLiteral("12"));
    // After "12" the caret has skipped the colon and sits at 3. Return in the interval field
    // leaves the text and the caret unchanged and opens no box.
    QTest::keyClick(window.intervalStart, Qt::Key_Return);
    QCOMPARE(window.intervalStart->displayText(), QStringLiteral("12:00"));
    QCOMPARE(window.intervalStart->editor().caret(), 3);
    QCOMPARE(window.beeps, 0);
    QVERIFY(window.boxes.isEmpty());
}

void ClockFieldInputTest::pasteFollowsTheTypingRules_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    // Pasted into the interval field holding "00:00" with everything selected.
    QTest::newRow("time, Ctrl+V") << QStringLiteral("08:30") << Qt::Key_V << ctrl << QStringLiteral("08:30")
                                  << 0;
    QTest::newRow("time, Shift+Insert")
        << QStringLiteral("17:45") << Qt::Key_Insert << shift << QStringLiteral("17:45") << 0;
    QTest::newRow("one-digit hour") << QStringLiteral("8:30") << Qt::Key_V << ctrl << QStringLiteral("08:30")
                                    << 0;
    QTest::newRow("twelve-hour clock")
        << QStringLiteral("8:30:00 PM") << Qt::Key_V << ctrl << QStringLiteral("20:30") << 0;
    QTest::newRow("no-break space before PM")
        << QStringLiteral("8:30\u00a0PM") << Qt::Key_V << ctrl << QStringLiteral("20:30") << 0;
    QTest::newRow("two times") << QStringLiteral("08:00\t12:00") << Qt::Key_V << ctrl
                               << QStringLiteral("00:00") << 1;
    QTest::newRow("letters") << QStringLiteral("ab") << Qt::Key_V << ctrl << QStringLiteral("00:00") << 1;
    QTest::newRow("markup") << QStringLiteral("<b>1</b>") << Qt::Key_V << ctrl << QStringLiteral("00:00")
                            << 1;
    QTest::newRow("full-width digits")
        << QStringLiteral("\uff11\uff12") << Qt::Key_V << ctrl << QStringLiteral("00:00") << 1;
    QTest::newRow("too long") << QStringLiteral("123456") << Qt::Key_V << ctrl << QStringLiteral("00:00")
                              << 1;
}

void ClockFieldInputTest::pasteFollowsTheTypingRules()
{
    QFETCH(QString, clipboard);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    QGuiApplication::clipboard()->setText(clipboard);

    QTest::keyClick(window.intervalStart, key, modifiers);
    QCOMPARE(window.intervalStart->displayText(), shown);
    QCOMPARE(window.beeps, beeps);
    // The field counts as modified exactly when the paste was accepted.
    QCOMPARE(window.intervalStart->isModified(), beeps == 0);
}

void ClockFieldInputTest::cutAndCopyGoThroughTheClipboard()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightStart));
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Ctrl+C copies the whole selection without modifying the field.
    QTest::keyClick(window.nightStart, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("22:00"));
    QVERIFY(!window.nightStart->isModified());

    QTest::keyClick(window.nightStart, Qt::Key_Home);
    QTest::keyClick(window.nightStart, Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right from Home selects the first digit. Ctrl+X puts "2" on the clipboard and unfills
    // that position, giving "_2:00".
    QTest::keyClick(window.nightStart, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("2"));
    QCOMPARE(window.nightStart->displayText(), QStringLiteral("_2:00"));
    QVERIFY(window.nightStart->isModified());
    QCOMPARE(window.beeps, 0);
}

void ClockFieldInputTest::dropFollowsTheTypingRules_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("accepted");
    // Dropped on the minute tens of the night field holding "22:00".
    QTest::newRow("minutes") << QStringLiteral("45") << QStringLiteral("22:45") << true;
    QTest::newRow("letter inside") << QStringLiteral("4x") << QStringLiteral("22:00") << false;
    QTest::newRow("overflowing") << QStringLiteral("456") << QStringLiteral("22:00") << false;
}

void ClockFieldInputTest::dropFollowsTheTypingRules()
{
    QFETCH(QString, dropped);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    ClockFieldTestWindow window;
    ClockTimeField* field = window.nightStart;
    QVERIFY(window.showAndFocus(field));
    QMimeData data;
    data.setText(dropped);
    const QPointF point(field->textGeometry().boundaryX(3), field->height() / 2.0);

    // Drag enter is accepted in every row, so the content is judged only on the drop.
    QDragEnterEvent enter(point.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(point, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &drop);

    QCOMPARE(field->displayText(), shown);
    QCOMPARE(drop.isAccepted(), accepted);
    if (accepted) {
        // A copy, so the source of a move keeps its text.
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
    // A refused drop beeps once and changes nothing.
    QCOMPARE(window.beeps, accepted ? 0 : 1);
}

void ClockFieldInputTest::dropOnlyIntoTheFocusedField()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    ClockTimeField* field = window.nightStart;
    QMimeData data;
    data.setText(QStringLiteral("23"));
    const QPointF point(field->textGeometry().boundaryX(0), field->height() / 2.0);
    const auto dropOn = [&] {
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &drop);
        return enter.isAccepted() || drop.isAccepted();
    };

    // The night field does not have the focus, so it refuses both the drag enter and the drop,
    // silently and without taking the focus.
    QVERIFY(!dropOn());
    QCOMPARE(field->displayText(), QStringLiteral("22:00"));
    QVERIFY(!field->isModified());
    QVERIFY(window.intervalStart->hasFocus());
    QCOMPARE(window.beeps, 0);

    // Once focused the field takes it, and leaving it runs the exit handler.
    QTest::keyClick(window.intervalStart, Qt::Key_Backtab);
    QTest::keyClick(window.nightEnd, Qt::Key_Backtab);
    QVERIFY(field->hasFocus());
    QVERIFY(dropOn());
    QCOMPARE(field->displayText(), QStringLiteral("23:00"));
    QVERIFY(field->isModified());
    const int exitsBefore = window.nightStartExits;
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(window.nightStartExits, exitsBefore + 1);
}

void ClockFieldInputTest::setTextRefusesAndKeepsTheField()
{
    // The field is built without a window, so setText and clear are checked on their own. A
    // refused setText must leave the earlier text in place.
    ClockTimeField field(ClockFieldKind::Interval);
    field.setText("08:30");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, field.setText("8:30"));
    QCOMPARE(field.displayText(), QStringLiteral("08:30"));
    field.clear();
    // For the interval kind, clear reads back as "00:00".
    QCOMPARE(field.text(), std::string("00:00"));
}

void ClockFieldInputTest::assistiveTechnologyReadsNameAndText()
{
    ClockFieldTestWindow window;
    window.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.nightStart);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("editIniNot"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("22:00"));
    QVERIFY(accessible->state().editable);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 5);
    QCOMPARE(text->text(0, 5), QStringLiteral("22:00"));

    // text() takes a space for an unfilled digit, but the accessible value reports the shown text
    // with an underscore.
    window.nightStart->setText(" 5:00");
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("_5:00"));
    // Selections made through the accessible interface reach the editor, here selecting the
    // minutes, 3 to 5.
    text->setSelection(0, 3, 5);
    QCOMPARE(window.nightStart->editor().selectionStart(), 3);
    QCOMPARE(window.nightStart->editor().selectionEnd(), 5);
}

// Each change as a stock line edit tells it: the characters that changed,
// an edit over a selection as the whole selection replaced, and never a value
// change, which an editable text has no interface for.
void ClockFieldInputTest::assistiveTechnologyIsToldOfChanges()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    NoticeLog log;
    QTest::keyClick(window.intervalStart, '9');
    QTest::keyClick(window.intervalStart, '0');
    window.nightStart->setText("23:00");
    QTest::keyClick(window.intervalStart, Qt::Key_Backspace);

    // Only text updates are kept, as (object, position, removed, inserted), so the comparison does
    // not depend on caret notices in between.
    QList<std::tuple<QObject*, int, QString, QString>> changes;
    for (const SeenEvent& event : log.events) {
        if (event.type == QAccessible::TextUpdated) {
            changes.append({event.object, event.position, event.removed, event.text});
        }
    }
    const QList<std::tuple<QObject*, int, QString, QString>> expected{
        // Over the selection: the whole selection goes.
        {window.intervalStart, 0, QStringLiteral("00:00"), QStringLiteral("90:00")},
        // A typed 0 where an unfilled digit showed 0 is told all the same.
        {window.intervalStart, 1, QStringLiteral("0"), QStringLiteral("0")},
        // A handler's text: only what changed.
        {window.nightStart, 1, QStringLiteral("2"), QStringLiteral("3")},
        // Backspace unfills the 0 typed before it.
        {window.intervalStart, 1, QStringLiteral("0"), QStringLiteral("0")},
    };
    QCOMPARE(changes, expected);
    QCOMPARE(log.count(window.intervalStart, QAccessible::ValueChanged), 0);
    QCOMPARE(log.count(window.nightStart, QAccessible::ValueChanged), 0);
    // At least two caret notices are required, not an exact count, so the checks do not depend on
    // how many caret moves the edits produce.
    QVERIFY(log.count(window.intervalStart, QAccessible::TextCaretMoved) >= 2);
}

// The caret and the selection a field takes with the focus are not told:
// told before Qt tells of the focus, Orca would take the focus from them
// without announcing the field. A handler's move into the field that has the
// focus already is told, since no focus notice follows it.
void ClockFieldInputTest::assistiveTechnologyHearsNoCaretWithTheFocus()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightStart));
    NoticeLog log;
    // Arriving by Tab selects the whole of nightEnd, and the log must show no caret or selection
    // notice for it.
    QTest::keyClick(window.nightStart, Qt::Key_Tab);
    QVERIFY(window.nightEnd->hasFocus());
    QCOMPARE(window.nightEnd->editor().selectionEnd(), 5);
    QCOMPARE(log.count(window.nightEnd, QAccessible::TextCaretMoved), 0);
    QCOMPARE(log.count(window.nightEnd, QAccessible::TextSelectionChanged), 0);

    QTest::keyClick(window.nightEnd, Qt::Key_Right);
    tarvell::ui::FocusControl(window.nightEnd);
    // The two selection notices are Right collapsing the selection and the handler selecting
    // everything again in the field that already has the focus.
    QCOMPARE(log.count(window.nightEnd, QAccessible::TextSelectionChanged), 2);
}

// One run without attributes over the whole text at every offset in it, and
// the selection only where it shows, in the field that has the focus. The run
// names the default locale's language, none in the C locale, which is set
// here: a test program's own locale is the session's (en-US under Wine).
void ClockFieldInputTest::assistiveTechnologyReadsRunsAndShownSelection()
{
    // The session locale is saved first, and the guard puts it back even when a failed check
    // returns early.
    const QLocale sessionLocale;
    QLocale::setDefault(QLocale::c());
    const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(sessionLocale); });
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.nightStart));
    QAccessibleTextInterface* start =
        QAccessible::queryAccessibleInterface(window.nightStart)->textInterface();
    // Offsets 0 to 5 inclusive, where 5 is the end of the text, report the single run 0 to 5.
    // Offsets -1 and 6 report -1 and -1.
    for (int offset = -1; offset <= 6; ++offset) {
        int runStart = 99;
        int runEnd = 99;
        QCOMPARE(start->attributes(offset, &runStart, &runEnd), QString());
        const bool inside = offset >= 0 && offset <= 5;
        QCOMPARE(std::pair(runStart, runEnd), inside ? std::pair(0, 5) : std::pair(-1, -1));
    }
    QCOMPARE(start->selectionCount(), 1);
    // After Tab the editor keeps its selection, but the interface reports no selection, and asking
    // for selection 0 gives 0 and 0.
    QTest::keyClick(window.nightStart, Qt::Key_Tab);
    QVERIFY(window.nightStart->editor().hasSelection());
    QCOMPARE(start->selectionCount(), 0);
    int from = 99;
    int to = 99;
    start->selection(0, &from, &to);
    QCOMPARE(std::pair(from, to), std::pair(0, 0));
}

void ClockFieldInputTest::realMessageBoxGivesTheFocusBack()
{
    ClockFieldTestWindow window;
    // Clearing the hook makes the field show real modal boxes. The timer closes each active modal
    // box 20 ms after it opens.
    tarvell::ui::SetMessageBoxHook({});
    QVERIFY(window.showAndFocus(window.nightStart));
    QTest::keyClick(window.nightStart, Qt::Key_Home);
    QTest::keyClick(window.nightStart, Qt::Key_Right);
    QTest::keyClick(window.nightStart, Qt::Key_Delete);
    int closed = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, &window, [&closed] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
            ++closed;
        }
    });
    closer.start(20);

    // keyClick returns only after both boxes have run their modal loops and been closed, so closed
    // must be exactly 2, the same count the hooked test sees.
    QTest::keyClick(window.nightStart, Qt::Key_Return);
    QCOMPARE(closed, 2);
    QCOMPARE(window.focusWidget(), window.nightStart);
    // Without a window manager only the box itself can give the window back
    // its activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.nightStart->hasFocus());
    QCOMPARE(window.nightStart->editor().caret(), 1);
    QCOMPARE(window.nightStartExits, 0);
}

void ClockFieldInputTest::fitsItsSizeInTheWindowFont()
{
    ClockFieldTestWindow window;
    for (ClockTimeField* field : {window.nightStart, window.intervalStart}) {
        // Both field kinds must have a size hint of 34 by 21. The last text boundary and the font
        // height must fit inside the text area.
        QCOMPARE(field->sizeHint(), QSize(34, 21));
        const tarvell::ui::ClockFieldGeometry geometry = field->textGeometry();
        QVERIFY2(geometry.boundaryX(5) <= field->textArea().right(),
                 qPrintable(QStringLiteral("text ends at %1").arg(geometry.boundaryX(5))));
        QVERIFY(QFontMetrics(field->font()).height() <= field->textArea().height());
    }
}

void ClockFieldInputTest::paintsSelectionOnlyWhileFocused()
{
    ClockFieldTestWindow window;
    QVERIFY(window.showAndFocus(window.intervalStart));
    // Only pixels exactly equal to the active highlight colour are counted.
    const QColor highlight = window.intervalStart->palette().color(QPalette::Active, QPalette::Highlight);
    const auto countHighlight = [&highlight](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y) == highlight ? 1 : 0;
            }
        }
        return count;
    };
    const int focusedCount = countHighlight(window.intervalStart->grab().toImage());
    QTest::keyClick(window.intervalStart, Qt::Key_Tab);
    const int unfocusedCount = countHighlight(window.intervalStart->grab().toImage());
    // More than 100 pixels must be highlighted while the field is focused with everything
    // selected. After Tab the selection is kept but must not be painted at all.
    QVERIFY2(focusedCount > 100, qPrintable(QString::number(focusedCount)));
    QCOMPARE(unfocusedCount, 0);
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ClockFieldInputTest)
#include "ClockFieldInputTest.moc"
