// A plain QLineEdit through LineEditAccessible (and so through the text
// field's one implementation): its text, attributes, selection, caret and
// geometry as a screen reader asks for them, and the selection notices kept
// back as its focus comes and goes.

#include "ui/accessibility/LineEditAccessible.h"
#include "ui/accessibility/AccessibleEventVeto.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <utility>

namespace {

QAccessibleTextInterface* TextOf(QLineEdit* edit)
{
    return QAccessible::queryAccessibleInterface(edit)->textInterface();
}

bool SelectionNoticeKeptBack(QLineEdit* edit)
{
    QAccessibleTextSelectionEvent selection(edit, 0, static_cast<int>(edit->text().size()));
    QAccessibleTextCursorEvent caret(edit, 0);
    const bool selectionKept = tarvell::ui::AccessibleEventVetoed(selection);
    const bool caretKept = tarvell::ui::AccessibleEventVetoed(caret);
    if (selectionKept != caretKept) {
        qWarning("selection and caret notices differ");
    }
    return selectionKept;
}

// Asks, while the line edit's focus comes in, whether its notices are kept back.
class FocusInProbe : public QObject {
public:
    explicit FocusInProbe(QLineEdit* edit) : probed(edit) { edit->installEventFilter(this); }
    bool keptBackOnArrival = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == probed && event->type() == QEvent::FocusIn) {
            keptBackOnArrival = SelectionNoticeKeptBack(probed);
        }
        return false;
    }

private:
    QLineEdit* probed;
};

} // namespace

class LineEditAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tarvell::ui::InstallLineEditAccessibility(); }
    void textIsOneRunOfAttributes();
    void selectionAndCaretGoBothWays();
    void characterPlacesAndOffsetsAgree();
    void statesFollowTheEdit();
    void selectionNoticesGoOnlyWithTheFocus();
};

// Qt 6.4's own view reports an empty run at each offset, and Orca then drops
// the last character.
void LineEditAccessibleTest::textIsOneRunOfAttributes()
{
    QLineEdit edit(QStringLiteral("1428"));
    QAccessibleTextInterface* text = TextOf(&edit);
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->text(1, 3), QStringLiteral("42"));
    QCOMPARE(text->text(-5, 99), QStringLiteral("1428"));
    for (int offset = 0; offset <= 4; ++offset) {
        int start = -2;
        int end = -2;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 4));
    }
    int start = 0;
    int end = 0;
    text->attributes(5, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(-1, -1));
}

void LineEditAccessibleTest::selectionAndCaretGoBothWays()
{
    QLineEdit edit(QStringLiteral("20:00 a 23:30"));
    QAccessibleTextInterface* text = TextOf(&edit);
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 2, 5);
    QCOMPARE(edit.selectedText(), QStringLiteral(":00"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(2, 5));
    QCOMPARE(text->cursorPosition(), 5);
    // One selection at most: a new one takes its place.
    text->addSelection(8, 13);
    QCOMPARE(edit.selectedText(), QStringLiteral("23:30"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(1, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 0));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(edit.cursorPosition(), 13);
    text->setCursorPosition(3);
    QCOMPARE(edit.cursorPosition(), 3);
    edit.setSelection(1, 2);
    QCOMPARE(text->cursorPosition(), 3);
    text->setCursorPosition(99);
    QCOMPARE(edit.cursorPosition(), 13);
}

void LineEditAccessibleTest::characterPlacesAndOffsetsAgree()
{
    QLineEdit edit(QStringLiteral("1428"));
    edit.resize(120, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QAccessibleTextInterface* text = TextOf(&edit);
    int lastRight = -1;
    for (int offset = 0; offset < 4; ++offset) {
        const QRect place = text->characterRect(offset);
        QVERIFY(!place.isEmpty());
        QVERIFY(place.left() >= lastRight);
        lastRight = place.right();
        QCOMPARE(text->offsetAtPoint(place.center() - QPoint(place.width() / 4, 0)), offset);
    }
    QVERIFY(text->characterRect(4).isEmpty());
    QVERIFY(text->characterRect(-1).isEmpty());
    QCOMPARE(text->offsetAtPoint(edit.mapToGlobal(QPoint(-10, -10))), -1);
}

void LineEditAccessibleTest::statesFollowTheEdit()
{
    QLineEdit edit;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable);
    edit.setReadOnly(true);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
    edit.setEchoMode(QLineEdit::Password);
    QVERIFY(accessible->state().passwordEdit);
}

// Qt tells of the selection that a line edit makes as its focus comes in
// before it tells of the focus, and of the deselection as the focus goes:
// a screen reader hears the focus tell the selection, and nothing else.
void LineEditAccessibleTest::selectionNoticesGoOnlyWithTheFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("1428"), &window);
    auto* second = new QLineEdit(QStringLiteral("5"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(!SelectionNoticeKeptBack(first));
    QVERIFY(SelectionNoticeKeptBack(second));
    FocusInProbe probe(second);
    second->setFocus(Qt::TabFocusReason);
    QVERIFY(probe.keptBackOnArrival);
    QCoreApplication::processEvents();
    QVERIFY(!SelectionNoticeKeptBack(second));
    QVERIFY(SelectionNoticeKeptBack(first));
    // Other notices of a line edit go as ever.
    QAccessibleTextInsertEvent typed(second, 0, QStringLiteral("9"));
    QVERIFY(!tarvell::ui::AccessibleEventVetoed(typed));
}

QTEST_MAIN(LineEditAccessibleTest)
#include "LineEditAccessibleTest.moc"
