// Where the focus ends when a handler moves it around a message box.
//
// A real box takes the activation from the window while it is open. When it
// closes, the handler goes on while the window is still inactive, and a
// window manager re-activates the window only after the handler has
// returned; on another desktop the activation may come first. The stand-in box
// below does the same on the offscreen platform: it is a window of its own
// that takes the activation and is hidden again, and then the window is
// re-activated either after the act (the handler's focus move first) or before
// the box returns (the activation first).

#include "WindowHarness.h"

#include <QTest>

#include <memory>

using tarvell::ui::ClockTimeField;
using tarvell::ui::MessageBoxRequest;
using tarvell::ui::SetMessageBoxHook;
using tarvell::ui::testing::kIncomplete;
using tarvell::ui::testing::kInvalidTime;
using tarvell::ui::testing::WindowHarness;

// Outside the anonymous namespace: the test class holds one, and in a unity
// build GCC sees this file as a header, where a class with a member of an
// anonymous namespace's type draws -Wsubobject-linkage.
enum class Order { HandlerMoveFirst, ActivationFirst };

namespace {

const QString kBadWeight = QStringLiteral("'x' is not a valid integer value.");

enum class Road {
    AddInvalidStartByEnter,
    AddInvalidStartByClick,
    AddInvalidEnd,
    NightStartEnterFailedRecalculation,
    NightStartTabFailedRecalculation,
    NightEndBacktabFailedRecalculation,
};

struct Expected {
    QString box;
    const char* focused; // objectName
    QString text;        // shown, whole text selected, and what Esc puts back
};

bool WaitActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(Expected)

class FocusAroundBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roadEndsWithTheWholeTextSelected_data();
    void roadEndsWithTheWholeTextSelected();
    void refusedNightFieldKeepsItsCaret_data();
    void refusedNightFieldKeepsItsCaret();
    void reactivationWithoutAMoveKeepsCaretAndSelection();

private:
    // Opens the stand-in box, as a real one takes the activation.
    void StandInBox(const MessageBoxRequest& request);
    void DoRoad(Road road);
    void LeaveOneRowAndABadWeight();
    bool ReactivateIfNeeded();

    std::unique_ptr<WindowHarness> h;
    std::unique_ptr<QWidget> box;
    Order order = Order::HandlerMoveFirst;
    QStringList shown;
    bool windowInactiveAfterBox = true;
};

void FocusAroundBoxesTest::init()
{
    h = std::make_unique<WindowHarness>();
    box = std::make_unique<QWidget>();
    box->resize(120, 60);
    order = Order::HandlerMoveFirst;
    shown.clear();
    windowInactiveAfterBox = true;
    SetMessageBoxHook([this](const MessageBoxRequest& request) { StandInBox(request); });
}

void FocusAroundBoxesTest::cleanup()
{
    h.reset();
    box.reset();
}

void FocusAroundBoxesTest::StandInBox(const MessageBoxRequest& request)
{
    shown.append(request.text);
    box->show();
    if (!WaitActive(box.get())) {
        qWarning("the stand-in box did not become active");
    }
    box->hide();
    if (order == Order::ActivationFirst) {
        if (!WaitActive(h->window.get())) {
            qWarning("the window did not become active again");
        }
    } else {
        windowInactiveAfterBox = windowInactiveAfterBox && !h->Window().isActiveWindow();
    }
}

bool FocusAroundBoxesTest::ReactivateIfNeeded()
{
    return h->Window().isActiveWindow() || WaitActive(h->window.get());
}

void FocusAroundBoxesTest::LeaveOneRowAndABadWeight()
{
    auto& w = h->Window();
    h->AddInterval("2000", "2330");
    h->FocusAndType(w.editPeso, QString());
    w.editPeso->selectAll();
    WindowHarness::Type("x"); // the recalculation fails from now on
    QVERIFY(ReactivateIfNeeded());
    shown.clear();
}

void FocusAroundBoxesTest::DoRoad(Road road)
{
    auto& w = h->Window();
    switch (road) {
    case Road::AddInvalidStartByEnter:
        WindowHarness::Type("8:30");
        WindowHarness::Press(Qt::Key_Return);
        WindowHarness::Press(Qt::Key_Return);
        WindowHarness::Press(Qt::Key_Return);
        break;
    case Road::AddInvalidStartByClick:
        WindowHarness::Type("8:30");
        WindowHarness::Click(w.btnAdicionar);
        break;
    case Road::AddInvalidEnd:
        WindowHarness::Type("0800");
        WindowHarness::Press(Qt::Key_Return);
        WindowHarness::Type("2500");
        WindowHarness::Click(w.btnAdicionar);
        break;
    case Road::NightStartEnterFailedRecalculation:
        LeaveOneRowAndABadWeight();
        h->FocusAndType(w.editIniNot, QStringLiteral("2300"));
        WindowHarness::Press(Qt::Key_Return);
        break;
    case Road::NightStartTabFailedRecalculation:
        LeaveOneRowAndABadWeight();
        h->FocusAndType(w.editIniNot, QStringLiteral("2300"));
        WindowHarness::Press(Qt::Key_Tab);
        break;
    case Road::NightEndBacktabFailedRecalculation:
        LeaveOneRowAndABadWeight();
        h->FocusAndType(w.editFimNot, QStringLiteral("0600"));
        WindowHarness::Press(Qt::Key_Backtab);
        break;
    }
}

void FocusAroundBoxesTest::roadEndsWithTheWholeTextSelected_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<Order>("activation");
    QTest::addColumn<Expected>("expected");
    const struct {
        const char* name;
        Road road;
        Expected expected;
    } roads[] = {
        {"invalid start, Enter chain", Road::AddInvalidStartByEnter, {kInvalidTime, "editInicio", "80:30"}},
        {"invalid start, Add clicked", Road::AddInvalidStartByClick, {kInvalidTime, "editInicio", "80:30"}},
        {"invalid end", Road::AddInvalidEnd, {kInvalidTime, "editFim", "25:00"}},
        {"night start left by Enter, recalculation fails",
         Road::NightStartEnterFailedRecalculation,
         {kBadWeight, "editFim", "00:00"}},
        {"night start left by Tab, recalculation fails",
         Road::NightStartTabFailedRecalculation,
         {kBadWeight, "editFimNot", "05:00"}},
        {"night end left by Shift+Tab, recalculation fails",
         Road::NightEndBacktabFailedRecalculation,
         {kBadWeight, "editIniNot", "22:00"}},
    };
    for (const auto& entry : roads) {
        QTest::addRow("%s, handler's move first", entry.name)
            << entry.road << Order::HandlerMoveFirst << entry.expected;
        QTest::addRow("%s, activation first", entry.name)
            << entry.road << Order::ActivationFirst << entry.expected;
    }
}

void FocusAroundBoxesTest::roadEndsWithTheWholeTextSelected()
{
    QFETCH(Road, road);
    QFETCH(Order, activation);
    QFETCH(Expected, expected);
    order = activation;
    DoRoad(road);
    QCOMPARE(shown, QStringList{expected.box});
    QVERIFY2(windowInactiveAfterBox, "the stand-in box did not leave the window inactive");
    // The window manager's re-activation, after the handler has returned.
    QVERIFY(ReactivateIfNeeded());

    auto* field = qobject_cast<ClockTimeField*>(WindowHarness::Focused());
    QVERIFY(field != nullptr);
    QCOMPARE(field->objectName(), QString::fromLatin1(expected.focused));
    QCOMPARE(field->displayText(), expected.text);
    QCOMPARE(field->editor().selectionStart(), 0);
    QCOMPARE(field->editor().selectionEnd(), 5);

    // Typing replaces the selected text from its first digit on, and Esc puts
    // back the text the field had when it got this focus.
    const int beepsBefore = h->beeps;
    WindowHarness::Type("1");
    QCOMPARE(h->beeps, beepsBefore);
    QCOMPARE(field->displayText().left(1), QStringLiteral("1"));
    WindowHarness::Press(Qt::Key_Escape);
    QCOMPARE(field->displayText(), expected.text);
    QVERIFY(h->Window().isVisible());
}

void FocusAroundBoxesTest::refusedNightFieldKeepsItsCaret_data()
{
    QTest::addColumn<Order>("activation");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("boxes");
    QTest::newRow("Enter, handler's move first") << Order::HandlerMoveFirst << Qt::Key_Return << 2;
    QTest::newRow("Enter, activation first") << Order::ActivationFirst << Qt::Key_Return << 2;
    QTest::newRow("Tab, handler's move first") << Order::HandlerMoveFirst << Qt::Key_Tab << 1;
    QTest::newRow("Tab, activation first") << Order::ActivationFirst << Qt::Key_Tab << 1;
}

void FocusAroundBoxesTest::refusedNightFieldKeepsItsCaret()
{
    QFETCH(Order, activation);
    QFETCH(Qt::Key, key);
    QFETCH(int, boxes);
    auto& w = h->Window();
    order = activation;
    WindowHarness::Press(Qt::Key_Backtab); // editPeso
    WindowHarness::Press(Qt::Key_Backtab); // cbPeso
    WindowHarness::Press(Qt::Key_Backtab); // editFimNot
    WindowHarness::Press(Qt::Key_Backtab); // editIniNot, text selected
    QCOMPARE(WindowHarness::Focused(), w.editIniNot);
    WindowHarness::Press(Qt::Key_Home);
    WindowHarness::Press(Qt::Key_Right);
    WindowHarness::Press(Qt::Key_Delete); // "2_:00"

    WindowHarness::Press(key);
    QCOMPARE(shown, QStringList(boxes, kIncomplete));
    QVERIFY(ReactivateIfNeeded());
    QCOMPARE(WindowHarness::Focused(), w.editIniNot);
    QCOMPARE(w.editIniNot->displayText(), QStringLiteral("2_:00"));
    QVERIFY(!w.editIniNot->editor().hasSelection());
    QCOMPARE(w.editIniNot->editor().caret(), 1);
    WindowHarness::Press(Qt::Key_Escape);
    QCOMPARE(w.editIniNot->displayText(), QStringLiteral("22:00"));
}

void FocusAroundBoxesTest::reactivationWithoutAMoveKeepsCaretAndSelection()
{
    auto& w = h->Window();
    WindowHarness::Type("7");
    WindowHarness::Press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("70:00"));
    const int anchor = w.editInicio->editor().anchor();
    const int caret = w.editInicio->editor().caret();
    QVERIFY(anchor != caret);

    box->show();
    QVERIFY(WaitActive(box.get()));
    QVERIFY(WaitActive(h->window.get()));
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    QCOMPARE(w.editInicio->editor().anchor(), anchor);
    QCOMPARE(w.editInicio->editor().caret(), caret);
    WindowHarness::Press(Qt::Key_Escape);
    QCOMPARE(w.editInicio->displayText(), QStringLiteral("00:00"));
}

QTEST_MAIN(FocusAroundBoxesTest)
#include "FocusAroundBoxesTest.moc"
