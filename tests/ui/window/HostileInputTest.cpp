// What a user can throw at the window through its controls: huge and strange
// weight texts, extreme weights, very many intervals, and a storm of setting
// changes. The window must answer each with the right texts, never a wrong
// number, and stay usable. What these acts cost is measured in
// bench/window/WindowBench.cpp, not here.

#include "IndependentResults.h"
#include "WindowHarness.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <random>
#include <utility>

using tarvell::ui::testing::ExpectedDuration;
using tarvell::ui::testing::ExpectedSettings;
using tarvell::ui::testing::ExpectedSplit;
using tarvell::ui::testing::WindowHarness;
using Cells = std::vector<std::string>;
using Interval = std::pair<std::string, std::string>;

namespace {

QString RefusalText(const QString& weight)
{
    return QLatin1Char('\'') + weight + QStringLiteral("' is not a valid integer value.");
}

// "HH:MM" as the table stores it, and the four digits a user types for it.
std::string ClockText(int minutes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

QString Keys(const std::string& clock)
{
    return QString::fromStdString(clock.substr(0, 2) + clock.substr(3, 2));
}

// What the real message box showed while it was open.
struct ShownBox {
    bool seen = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString detailedText;
};

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void init() { h = std::make_unique<WindowHarness>(); }
    void cleanup() { h.reset(); }

    void megabyteWeightIsRefusedPromptly();
    void weightTextIsShownLiterally_data();
    void weightTextIsShownLiterally();
    void extremeWeightsGiveTrueTotals_data();
    void extremeWeightsGiveTrueTotals();
    void twentyThousandIntervals();
    void rapidModeAndWeightingAlternation();

private:
    // Replaces the weight text as a user's paste does: one change of the text.
    void PasteWeight(const QString& text);
    void Add(const Interval& interval);
    ExpectedSettings SettingsShown() const;
    // Every interval row and the totals row hold the independently computed
    // texts (and the totals row the sums of the rows' minutes).
    void CheckResults(const ExpectedSettings& settings);
    std::vector<Cells> Snapshot();
    // Runs act with the real QMessageBox instead of the test hook, reads the
    // box while it is open and closes it.
    ShownBox WithRealBox(const std::function<void()>& act);

    std::unique_ptr<WindowHarness> h;
};

void HostileInputTest::PasteWeight(const QString& text)
{
    QLineEdit* field = h->Window().editPeso;
    QGuiApplication::clipboard()->setText(text);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void HostileInputTest::Add(const Interval& interval)
{
    h->AddInterval(Keys(interval.first), Keys(interval.second));
}

ExpectedSettings HostileInputTest::SettingsShown() const
{
    auto& w = h->Window();
    ExpectedSettings settings;
    settings.nightStart = tarvell::ui::testing::MinutesOfDigits(w.editIniNot->text());
    settings.nightEnd = tarvell::ui::testing::MinutesOfDigits(w.editFimNot->text());
    settings.weightingOn = w.cbPeso->isChecked();
    settings.weight = settings.weightingOn ? w.editPeso->text().toInt() : 0;
    settings.centesimal = w.rbCentesimal->isChecked();
    return settings;
}

void HostileInputTest::CheckResults(const ExpectedSettings& settings)
{
    const auto& table = h->Table();
    const int totals = table.RowCount() - 1;
    std::int64_t daySum = 0;
    std::int64_t nightSum = 0;
    for (int row = 1; row < totals; ++row) {
        const std::string& start = table.Cell(0, row);
        const std::string& end = table.Cell(1, row);
        const auto minutes = ExpectedSplit(start, end, settings);
        daySum += minutes.day;
        nightSum += minutes.night;
        const Cells expected{start,
                             end,
                             ExpectedDuration(minutes.day, settings.centesimal),
                             ExpectedDuration(minutes.night, settings.centesimal),
                             ExpectedDuration(minutes.day + minutes.night, settings.centesimal),
                             ""};
        if (h->Row(row) != expected) {
            QCOMPARE(h->Row(row), expected); // reports the first differing row only
        }
    }
    const Cells expectedTotals{"",
                               totals > 1 ? "Total" : table.Cell(1, totals),
                               ExpectedDuration(daySum, settings.centesimal),
                               ExpectedDuration(nightSum, settings.centesimal),
                               ExpectedDuration(daySum + nightSum, settings.centesimal),
                               ""};
    QCOMPARE(h->Row(totals), expectedTotals);
}

std::vector<Cells> HostileInputTest::Snapshot()
{
    std::vector<Cells> rows;
    rows.reserve(static_cast<std::size_t>(h->Table().RowCount()));
    for (int row = 0; row < h->Table().RowCount(); ++row) {
        rows.push_back(h->Row(row));
    }
    return rows;
}

ShownBox HostileInputTest::WithRealBox(const std::function<void()>& act)
{
    ShownBox shown;
    QTimer poll;
    poll.setInterval(1);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        shown.seen = true;
        shown.text = box->text();
        shown.format = box->textFormat();
        shown.detailedText = box->detailedText();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelText = label->text();
            shown.labelFormat = label->textFormat();
        }
        poll.stop();
        box->accept();
    });
    tarvell::ui::SetMessageBoxHook({});
    poll.start();
    act();
    poll.stop();
    tarvell::ui::SetMessageBoxHook(
        [this](const tarvell::ui::MessageBoxRequest& request) { h->boxes.push_back(request); });
    // The closed box leaves no window active here (no window manager hands
    // the activation back), and keys go to the focus of the active window.
    QApplication::setActiveWindow(&h->Window());
    h->Window().activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&h->Window());
    return shown;
}

void HostileInputTest::megabyteWeightIsRefusedPromptly()
{
    auto& w = h->Window();
    Add({"20:00", "23:30"});
    Add({"08:00", "12:00"});
    Add({"22:00", "05:00"});
    const std::vector<Cells> before = Snapshot();

    // Digits all the way, so that a parser that reads on after the limit
    // would have a megabyte to chew through.
    const QString megabyte(1 << 20, QLatin1Char('9'));
    PasteWeight(megabyte);
    QCOMPARE(w.editPeso->text().size(), megabyte.size());
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].icon, QMessageBox::Critical);
    QVERIFY(h->boxes[0].text == RefusalText(megabyte)); // QCOMPARE would print a megabyte
    QCOMPARE(Snapshot(), before);

    // The real box, built over the whole text: its label shows the start, its
    // details the whole message.
    const ShownBox shown = WithRealBox([&] {
        QTest::keyClick(w.editPeso, Qt::Key_End);
        QTest::keyClick(w.editPeso, Qt::Key_Backspace);
    });
    QVERIFY(shown.seen);
    QCOMPARE(shown.format, Qt::PlainText);
    QVERIFY(shown.detailedText == RefusalText(megabyte.left(megabyte.size() - 1)));
    QCOMPARE(Snapshot(), before);

    // Still usable: a good weight recomputes, and Add works.
    h->boxes.clear();
    PasteWeight(QStringLiteral("1428"));
    Add({"01:00", "03:00"});
    QVERIFY(h->boxes.empty());
    QCOMPARE(h->Table().RowCount(), 6);
    QCOMPARE(h->Row(1), (Cells{"01:00", "03:00", "00:00", "02:17", "02:17", ""}));
    CheckResults(SettingsShown());
}

void HostileInputTest::weightTextIsShownLiterally_data()
{
    QTest::addColumn<QString>("weight");
    QTest::newRow("bold markup") << QStringLiteral("<b>1</b>");
    QTest::newRow("table markup") << QStringLiteral("<table><tr><td>1</td></tr></table>");
    QTest::newRow("image tag") << QStringLiteral("<img src=\"x\">");
    QTest::newRow("entities") << QStringLiteral("&lt;&amp;&#65;&nbsp;");
    QTest::newRow("printf directives") << QStringLiteral("%s%n%d%1");
    QTest::newRow("apostrophes and backslash") << QStringLiteral("'1'\\n");
    QTest::newRow("tab") << QStringLiteral("1\t2");
    QTest::newRow("line breaks") << QStringLiteral("1\n2\r\n3\u2028");
    QTest::newRow("escape and bell") << QStringLiteral("\x1b[31m\x07");
    QTest::newRow("delete and C1 control") << QStringLiteral("1\x7f\u0085");
    QTest::newRow("zero character") << (QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2"));
    QTest::newRow("right-to-left override") << QStringLiteral("\u202e8241");
    QTest::newRow("non-latin digits") << QStringLiteral("\u0661\u0664\u0662\u0668");
}

void HostileInputTest::weightTextIsShownLiterally()
{
    QFETCH(QString, weight);
    auto& w = h->Window();
    Add({"20:00", "23:30"});
    const std::vector<Cells> before = Snapshot();

    PasteWeight(weight);
    QCOMPARE(w.editPeso->text(), weight);
    QCOMPARE(h->boxes.size(), std::size_t{1});
    QCOMPARE(h->boxes[0].text, RefusalText(weight));
    QCOMPARE(Snapshot(), before);

    // The real box shows the same characters, not their rendering as markup.
    const ShownBox shown = WithRealBox([&] { QTest::keyClick(w.rbCentesimal, Qt::Key_Space); });
    QVERIFY(shown.seen);
    QCOMPARE(shown.text, RefusalText(weight));
    QCOMPARE(shown.format, Qt::PlainText);
    QCOMPARE(shown.labelText, RefusalText(weight));
    QCOMPARE(shown.labelFormat, Qt::PlainText);
    QCOMPARE(Snapshot(), before);
}

void HostileInputTest::extremeWeightsGiveTrueTotals_data()
{
    QTest::addColumn<QString>("weight");
    QTest::newRow("largest") << QStringLiteral("2147483647");
    QTest::newRow("smallest") << QStringLiteral("-2147483648");
}

void HostileInputTest::extremeWeightsGiveTrueTotals()
{
    QFETCH(QString, weight);
    auto& w = h->Window();
    // Long stretches of night, some running past midnight on both sides.
    const Interval longNights[] = {
        {"22:00", "05:00"}, {"20:00", "06:00"}, {"23:00", "22:30"}, {"21:30", "05:30"}, {"00:00", "04:59"}};
    constexpr std::size_t kIntervals = 250;
    for (std::size_t i = 0; i < kIntervals; ++i) {
        Add(longNights[i % std::size(longNights)]);
    }
    PasteWeight(weight);
    QVERIFY(h->boxes.empty());
    QCOMPARE(h->Table().RowCount(), static_cast<int>(kIntervals) + 2);

    ExpectedSettings settings = SettingsShown();
    QCOMPARE(settings.weight, weight.toInt());
    std::int64_t nightSum = 0;
    for (std::size_t i = 0; i < kIntervals; ++i) {
        const Interval& interval = longNights[i % std::size(longNights)];
        nightSum += ExpectedSplit(interval.first, interval.second, settings).night;
    }
    QVERIFY(nightSum > std::numeric_limits<std::int32_t>::max() ||
            nightSum < std::numeric_limits<std::int32_t>::min()); // the case is worth having
    CheckResults(settings);

    QTest::mouseClick(w.rbCentesimal, Qt::LeftButton);
    settings.centesimal = true;
    CheckResults(settings);
}

void HostileInputTest::twentyThousandIntervals()
{
    auto& w = h->Window();
    constexpr int kIntervals = 20'000;
    std::mt19937 random(20'000);
    std::uniform_int_distribution<int> minuteOfDay(0, 1439);
    std::vector<Interval> added;
    added.reserve(kIntervals);

    // Every Add goes through the keys, the clicks and the handlers as a
    // user's does; only the window's repaints wait until the last one. Each
    // click lets Qt paint, and 60,000 paints were more than half of this
    // test's time, without checking anything that the checks below and the
    // grid's own tests do not.
    w.setUpdatesEnabled(false);
    for (int i = 0; i < kIntervals; ++i) {
        added.emplace_back(ClockText(minuteOfDay(random)), ClockText(minuteOfDay(random)));
        Add(added.back());
    }
    w.setUpdatesEnabled(true);
    QVERIFY(h->boxes.empty());
    QCOMPARE(h->Table().RowCount(), kIntervals + 2);

    std::sort(added.begin(), added.end());
    for (int row = 1; row <= kIntervals; ++row) {
        const Interval& expected = added[static_cast<std::size_t>(row - 1)];
        const Interval shown{h->Table().Cell(0, row), h->Table().Cell(1, row)};
        if (shown != expected) {
            QCOMPARE(shown, expected);
        }
    }
    CheckResults(SettingsShown());

    // Still answering: one more Add, a pick of a row, a change of mode.
    Add({"00:00", "00:01"});
    QCOMPARE(h->Row(1)[0], std::string("00:00"));
    QCOMPARE(h->Table().RowCount(), kIntervals + 3);
    h->ClickRow(1);
    QCOMPARE(h->Table().RowCount(), kIntervals + 2);
    QCOMPARE(WindowHarness::Focused(), w.editInicio);
    QTest::mouseClick(w.rbCentesimal, Qt::LeftButton);
    QVERIFY(h->boxes.empty());
    CheckResults(SettingsShown());
}

void HostileInputTest::rapidModeAndWeightingAlternation()
{
    auto& w = h->Window();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> minuteOfDay(0, 1439);
    for (int i = 0; i < 40; ++i) {
        Add({ClockText(minuteOfDay(random)), ClockText(minuteOfDay(random))});
    }
    QWidget* const controls[] = {w.rbMinutos, w.rbCentesimal, w.cbPeso};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(controls)) - 1);
    for (int step = 0; step < 400; ++step) {
        QWidget* control = controls[pick(random)];
        if (step % 2 == 0) {
            QTest::mouseClick(control, Qt::LeftButton);
        } else {
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Space);
        }
        QVERIFY(w.rbMinutos->isChecked() != w.rbCentesimal->isChecked());
        QCOMPARE(w.editPeso->isEnabled(), w.cbPeso->isChecked());
        CheckResults(SettingsShown());
        if (QTest::currentTestFailed()) {
            qWarning("after step %d", step);
            return;
        }
    }
    QVERIFY(h->boxes.empty());
}

QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
