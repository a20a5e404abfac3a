// The window as assistive technology sees it: what a screen reader starts
// from (roles, names, states, label relations, the table), and what it is told
// after each act. What Orca makes of it is checked by the screen-reader roads in tests/e2e/.

#include "WindowHarness.h"

#include "table/Recalculation.h"
#include "ui/accessibility/AccessibleEvents.h"
#include "ui/window/SpokenResults.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <utility>

using tarvell::ui::testing::WindowHarness;

namespace {

struct Notice {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    bool backed; // the interface the event calls for is there
};

// Every notice the window sends, with what its interface answers then.
class NoticeRecorder {
public:
    NoticeRecorder()
    {
        tarvell::ui::SetAccessibleEventHook([this](QAccessibleEvent& event) { Record(event); });
    }
    ~NoticeRecorder() { tarvell::ui::SetAccessibleEventHook({}); }
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    // The texts of the notifications shown, in order.
    QStringList Spoken() const
    {
        QStringList texts;
        for (const Notice& notice : notices) {
            if (notice.type == QAccessible::ObjectShow && notice.role == QAccessible::Notification) {
                texts.append(notice.name);
            }
        }
        return texts;
    }

    QList<Notice> notices;

private:
    void Record(QAccessibleEvent& event)
    {
        QAccessibleInterface* accessible = event.accessibleInterface();
        if (accessible == nullptr) {
            notices.append({event.type(), QAccessible::NoRole, {}, false});
            return;
        }
        bool backed = true;
        switch (event.type()) {
        case QAccessible::ValueChanged:
            backed = accessible->valueInterface() != nullptr;
            break;
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
            backed = accessible->textInterface() != nullptr;
            break;
        case QAccessible::TableModelChanged:
            backed = accessible->tableInterface() != nullptr;
            break;
        default:
            break;
        }
        notices.append({event.type(), accessible->role(), accessible->text(QAccessible::Name), backed});
    }
};

QAccessibleInterface* Of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QList<QAccessibleInterface*> Labels(QObject* object)
{
    QList<QAccessibleInterface*> labels;
    for (const auto& [label, relation] : Of(object)->relations(QAccessible::Label)) {
        labels.append(label);
    }
    return labels;
}

} // namespace

class AccessibleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsHaveRolesNamesAndStates_data();
    void controlsHaveRolesNamesAndStates();
    void panelsAreNoWindows();
    void labelsStandOnlyForWhatTheyName();
    void tableShowsFiveColumnsItsCountAndItsTotalsRow();
    void resultsReachTheFocusedControl();
    void aPickSaysWhereTheIntervalWent();
    void everyNoticeHasItsInterface();
    void weightFieldReadsItsWholeText();
    void aFailedPassSaysWhyAndTheTableStaysTrue();
    void undoAndRedoSayWhatChangedAtBothEnds();
    void clearSaysWhatItEmptied();
    void escSaysTheValuePutBack_data();
    void escSaysTheValuePutBack();
    void durationsAreSpokenAsDurations_data();
    void durationsAreSpokenAsDurations();
    void everyShownDurationReadsBackFromItsWords();
    void windowIsAFrameNamedByItsTitle();
};

void AccessibleWindowTest::controlsHaveRolesNamesAndStates_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    const auto row = [](const char* control, QAccessible::Role role, const char* name, bool checked = false) {
        QTest::newRow(control) << QString::fromLatin1(control) << role << QString::fromUtf8(name) << checked;
    };
    row("editInicio", QAccessible::EditableText, "Início");
    row("editFim", QAccessible::EditableText, "Fim");
    row("btnAdicionar", QAccessible::PushButton, "Adicionar");
    row("btnLimpar", QAccessible::PushButton, "Limpar");
    row("BitBtn1", QAccessible::PushButton, "Fechar");
    row("GridHoras", QAccessible::Table, "Horas, nenhum intervalo");
    row("rbMinutos", QAccessible::RadioButton, "Minutos", true);
    row("rbCentesimal", QAccessible::RadioButton, "Centesimal");
    row("editIniNot", QAccessible::EditableText, "Início do período noturno");
    row("editFimNot", QAccessible::EditableText, "Fim do período noturno");
    row("cbPeso", QAccessible::CheckBox, "Peso noturno", true);
    row("editPeso", QAccessible::EditableText, "Número do peso noturno");
}

void AccessibleWindowTest::controlsHaveRolesNamesAndStates()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(bool, checked);
    WindowHarness h;
    auto* widget = h.Window().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = Of(widget);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->state().checked, checked);
    QVERIFY(accessible->state().focusable);
}

// Qt makes a plain QFrame a border, which AT-SPI calls a frame, the role of a
// top-level window; Orca then stays silent on every control inside it.
void AccessibleWindowTest::panelsAreNoWindows()
{
    WindowHarness h;
    for (QFrame* panel : {h.Window().Panel1, h.Window().Panel2, h.Window().Panel3, h.Window().Panel4}) {
        QCOMPARE(Of(panel)->role(), QAccessible::Pane);
    }
    QList<QAccessibleInterface*> pending{Of(&h.Window())};
    int seen = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface* accessible = pending.takeFirst();
        ++seen;
        if (accessible->role() == QAccessible::Table) {
            continue;
        }
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            QVERIFY(child->role() != QAccessible::Border && child->role() != QAccessible::Window);
            pending.append(child);
        }
    }
    QVERIFY(seen > 22);
    // The labels keep their captions.
    QCOMPARE(Of(h.Window().Label5)->text(QAccessible::Name), QStringLiteral("as"));
}

// Orca says a field's label in place of its name. The start and end fields
// are labelled "Início" and "Fim"; the night fields and the weight have no
// label, since "Período noturno", "as" and the check box's caption would not
// say what they hold.
void AccessibleWindowTest::labelsStandOnlyForWhatTheyName()
{
    WindowHarness h;
    const QList<QAccessibleInterface*> startLabels = Labels(h.Window().editInicio);
    QCOMPARE(startLabels.size(), 1);
    QCOMPARE(startLabels.front()->object(), h.Window().Label1);
    const QList<QAccessibleInterface*> endLabels = Labels(h.Window().editFim);
    QCOMPARE(endLabels.size(), 1);
    QCOMPARE(endLabels.front()->object(), h.Window().Label2);
    for (QWidget* unlabelled :
         std::initializer_list<QWidget*>{h.Window().editIniNot, h.Window().editFimNot, h.Window().editPeso}) {
        QVERIFY2(Labels(unlabelled).isEmpty(), qPrintable(unlabelled->objectName()));
    }
}

void AccessibleWindowTest::tableShowsFiveColumnsItsCountAndItsTotalsRow()
{
    WindowHarness h;
    h.AddInterval(QStringLiteral("2000"), QStringLiteral("2330"));
    h.AddInterval(QStringLiteral("0800"), QStringLiteral("1200"));
    QAccessibleInterface* grid = Of(h.Window().GridHoras);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Horas, 2 intervalos"));
    QAccessibleTableInterface* table = grid->tableInterface();
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->rowCount(), 3);
    const QStringList headers{"Inicio", "Fim", "Diurno", "Noturno", "Total"};
    // The sums are named by their columns, for a row read as a whole.
    const QStringList totals{"Linha de totais", "Total", "Diurno 06:00", "Noturno 01:43", "Total 07:43"};
    for (int col = 0; col < 5; ++col) {
        QAccessibleInterface* cell = table->cellAt(2, col);
        QCOMPARE(cell->text(QAccessible::Name), totals[col]);
        QCOMPARE(cell->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
                 headers[col]);
    }
    // On screen the cell stays empty.
    QCOMPARE(h.Table().Cell(0, 3), std::string());
    h.Click(h.Window().btnLimpar);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Horas, nenhum intervalo"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString());
}

// The start field, where the focus goes after Add, a pick and Clear, carries
// the results in its description, which Orca reads with the focus; an act
// that leaves the focus where it is tells them in a notification that Orca
// speaks at once, and in the focused control's description for Where Am I,
// until the focus next comes back to it.
void AccessibleWindowTest::resultsReachTheFocusedControl()
{
    WindowHarness h;
    auto& w = h.Window();
    QCOMPARE(w.editInicio->accessibleDescription(), QStringLiteral("Tabela vazia."));
    NoticeRecorder recorder;
    h.AddInterval(QStringLiteral("2000"), QStringLiteral("2330"));
    const QString evening = QStringLiteral(
        "1 intervalo; totais: diurno 2 horas, noturno 1 hora e 43 minutos, total 3 horas e 43 minutos.");
    QCOMPARE(w.editInicio->accessibleDescription(),
             QStringLiteral("Intervalo de 20:00 a 23:30 adicionado. ") + evening);
    QVERIFY(w.editInicio->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken(), QStringList());

    const QString unweighted = QStringLiteral(
        "1 intervalo; totais: diurno 2 horas, noturno 1 hora e 30 minutos, total 3 horas e 30 minutos.");
    w.cbPeso->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken(), QStringList{unweighted});
    QCOMPARE(w.cbPeso->accessibleDescription(), unweighted);
    // Every other control carries the new results for Where Am I.
    QCOMPARE(w.btnLimpar->accessibleDescription(), unweighted);
    QVERIFY(w.GridHoras->accessibleDescription().startsWith(unweighted));

    // The same results again say nothing: a pass over an unchanged night field.
    w.editIniNot->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken(), QStringList{unweighted});
    // Once the focus comes back to the check box, it carries the results for
    // good, as every control does, for Where Am I.
    QCOMPARE(w.cbPeso->accessibleDescription(), unweighted);
    w.cbPeso->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.cbPeso->accessibleDescription(), unweighted);

    // A radio button reached by an arrow gets the results with its focus.
    w.rbMinutos->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Right);
    QVERIFY(w.rbCentesimal->hasFocus());
    QCoreApplication::processEvents();
    const QString centesimal =
        QStringLiteral("1 intervalo; totais: diurno 2 horas, noturno 1,50 hora, total 3,50 horas.");
    QCOMPARE(w.rbCentesimal->accessibleDescription(), centesimal);
    QCOMPARE(recorder.Spoken(), QStringList{unweighted});

    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken().last(),
             QStringLiteral("Desfeito: intervalo de 20:00 a 23:30 retirado. "
                            "Início volta a 20:00 e Fim a 23:30. Tabela vazia."));
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken().last(),
             QStringLiteral("Refeito: intervalo de 20:00 a 23:30 adicionado. Início e Fim limpos. ") +
                 centesimal);

    // A paste leaves the focus where it is, and says how many intervals came in.
    QGuiApplication::clipboard()->setText(QStringLiteral("08:00 12:00 13:00 17:00\n"));
    WindowHarness::Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken().last(),
             QStringLiteral("2 intervalos colados. 3 intervalos; totais: diurno 10 horas, noturno 1,50 hora, "
                            "total 11,50 horas."));
}

void AccessibleWindowTest::aPickSaysWhereTheIntervalWent()
{
    WindowHarness h;
    auto& w = h.Window();
    h.AddInterval(QStringLiteral("2000"), QStringLiteral("2330"));
    h.AddInterval(QStringLiteral("0800"), QStringLiteral("1200"));
    w.GridHoras->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Down);
    QVERIFY(w.editInicio->hasFocus());
    const QString morning =
        QStringLiteral("1 intervalo; totais: diurno 4 horas, noturno 0 minutos, total 4 horas.");
    const QString picked =
        QStringLiteral("Intervalo de 20:00 a 23:30 tirado da tabela para Início e Fim. ") + morning;
    QCOMPARE(w.editInicio->accessibleDescription(), picked);
    // Once heard, the field goes back to the results alone with its next focus.
    WindowHarness::Press(Qt::Key_Tab);
    QCOMPARE(w.editInicio->accessibleDescription(), picked);
    WindowHarness::Press(Qt::Key_Backtab);
    QCOMPARE(w.editInicio->accessibleDescription(), morning);
}

// Qt's screen-reader bridge drops a notice whose interface is missing, with
// a warning ("ValueChanged event and no ValueInterface").
void AccessibleWindowTest::everyNoticeHasItsInterface()
{
    WindowHarness h;
    auto& w = h.Window();
    NoticeRecorder recorder;
    h.AddInterval(QStringLiteral("2000"), QStringLiteral("2330"));
    h.FocusAndType(w.editIniNot, QStringLiteral("2100"));
    WindowHarness::Press(Qt::Key_Tab);
    h.FocusAndType(w.editPeso, QStringLiteral("5"));
    h.ClickRow(1);
    WindowHarness::Press(Qt::Key_Z, Qt::ControlModifier);
    h.Click(w.btnLimpar);
    QCoreApplication::processEvents();
    QVERIFY(recorder.notices.size() > 20);
    for (const Notice& notice : std::as_const(recorder.notices)) {
        QVERIFY2(notice.backed,
                 qPrintable(QStringLiteral("event %1 of %2").arg(notice.type).arg(notice.name)));
        QVERIFY(notice.type != QAccessible::ValueChanged);
    }
}

// Qt's own line edit reports an empty attribute run at each offset, and Orca
// then drops the last character.
void AccessibleWindowTest::weightFieldReadsItsWholeText()
{
    WindowHarness h;
    QAccessibleTextInterface* text = Of(h.Window().editPeso)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->text(0, 4), QStringLiteral("1428"));
    for (int offset = 0; offset <= 4; ++offset) {
        int start = -2;
        int end = -2;
        // In Brazilian Portuguese, whatever the session's language.
        QCOMPARE(text->attributes(offset, &start, &end), QStringLiteral("language:pt-BR;"));
        QCOMPARE(std::pair(start, end), std::pair(0, 4));
    }
    h.FocusAndType(h.Window().editPeso, QStringLiteral("9"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("91428"));
    QCOMPARE(text->cursorPosition(), 1);
}

// A failed pass opens the error box, which takes the focus and gives it back;
// the tests' boxes take nothing, so the focus makes that trip here.
static void FocusTripThroughBox(QWidget* focused, QWidget* elsewhere)
{
    elsewhere->setFocus(Qt::OtherFocusReason);
    focused->setFocus(Qt::ActiveWindowFocusReason);
}

void AccessibleWindowTest::aFailedPassSaysWhyAndTheTableStaysTrue()
{
    WindowHarness h;
    auto& w = h.Window();
    h.AddInterval(QStringLiteral("2000"), QStringLiteral("2330"));
    h.AddInterval(QStringLiteral("0800"), QStringLiteral("1200"));
    const QString failed2 =
        QStringLiteral("2 intervalos; totais não calculados: o Número do peso noturno está vazio.");
    w.editPeso->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Backspace);
    QCOMPARE(h.boxes.size(), std::size_t{1});
    QCOMPARE(h.boxes.back().text, QStringLiteral("'' is not a valid integer value."));
    // Told once the box gives the focus back, and for good everywhere else.
    FocusTripThroughBox(w.editPeso, w.BitBtn1);
    QCOMPARE(w.editPeso->accessibleDescription(), failed2);
    QCOMPARE(w.editFim->accessibleDescription(), failed2);

    // An Add whose pass fails: the interval is in the table and said so.
    h.boxes.clear();
    w.btnAdicionar->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Return);
    QCOMPARE(h.boxes.size(), std::size_t{1});
    QVERIFY(w.btnAdicionar->hasFocus());
    QAccessibleInterface* grid = Of(w.GridHoras);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Horas, 3 intervalos"));
    QCOMPARE(grid->tableInterface()->rowCount(), 4);
    QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("00:00"));
    const QString failed3 =
        QStringLiteral("3 intervalos; totais não calculados: o Número do peso noturno está vazio.");
    FocusTripThroughBox(w.btnAdicionar, w.BitBtn1);
    QCOMPARE(w.btnAdicionar->accessibleDescription(),
             QStringLiteral("Intervalo de 00:00 a 00:00 adicionado. ") + failed3);

    // A keyboard pick whose pass fails: the table's name follows, and the
    // notice comes as a notification with the focus back on the table.
    NoticeRecorder recorder;
    w.GridHoras->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Down);
    QVERIFY(w.GridHoras->hasFocus());
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Horas, 2 intervalos"));
    FocusTripThroughBox(w.GridHoras, w.BitBtn1);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken(),
             QStringList{QStringLiteral("Intervalo de 08:00 a 12:00 tirado da tabela para Início e Fim. ") +
                         failed2});

    // A weight again: the totals are back.
    h.FocusAndType(w.editPeso, QStringLiteral("1428"));
    QCOMPARE(w.editFim->accessibleDescription(),
             QStringLiteral("2 intervalos; totais: diurno 2 horas, noturno 1 hora e 43 minutos, "
                            "total 3 horas e 43 minutos."));
}

void AccessibleWindowTest::undoAndRedoSayWhatChangedAtBothEnds()
{
    WindowHarness h;
    auto& w = h.Window();
    NoticeRecorder recorder;
    const auto press = [&](Qt::KeyboardModifiers modifiers) {
        WindowHarness::Press(Qt::Key_Z, modifiers);
        QCoreApplication::processEvents();
        return recorder.Spoken().last();
    };
    const Qt::KeyboardModifiers undo = Qt::ControlModifier;
    const Qt::KeyboardModifiers redo = Qt::ControlModifier | Qt::ShiftModifier;
    w.editInicio->setFocus(Qt::TabFocusReason);
    WindowHarness::Press(Qt::Key_Z, undo);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Spoken(), QStringList{QStringLiteral("Nada a desfazer.")});
    h.AddInterval(QStringLiteral("2000"), QStringLiteral("2330"));
    h.ClickRow(1);
    QCOMPARE(press(undo),
             QStringLiteral("Desfeito: intervalo de 20:00 a 23:30 de volta à tabela. Início e Fim limpos. "
                            "1 intervalo; totais: diurno 2 horas, noturno 1 hora e 43 minutos, "
                            "total 3 horas e 43 minutos."));
    QCOMPARE(
        press(undo),
        QStringLiteral("Desfeito: intervalo de 20:00 a 23:30 retirado. Início volta a 20:00 e Fim a 23:30. "
                       "Tabela vazia."));
    QCOMPARE(press(undo), QStringLiteral("Nada a desfazer."));
    QCOMPARE(press(redo),
             QStringLiteral("Refeito: intervalo de 20:00 a 23:30 adicionado. Início e Fim limpos. "
                            "1 intervalo; totais: diurno 2 horas, noturno 1 hora e 43 minutos, "
                            "total 3 horas e 43 minutos."));
    QCOMPARE(press(redo),
             QStringLiteral("Refeito: intervalo de 20:00 a 23:30 tirado da tabela para Início e Fim. "
                            "Início volta a 20:00 e Fim a 23:30. Tabela vazia."));
    QCOMPARE(press(redo), QStringLiteral("Nada a refazer."));
    // A Clear undone brings its intervals back, and says how many.
    h.Click(w.btnLimpar);
    h.AddInterval(QStringLiteral("0800"), QStringLiteral("1200"));
    h.Click(w.btnLimpar);
    QCOMPARE(press(undo),
             QStringLiteral("Desfeito: 1 intervalo de volta à tabela. "
                            "1 intervalo; totais: diurno 4 horas, noturno 0 minutos, total 4 horas."));
}

void AccessibleWindowTest::clearSaysWhatItEmptied()
{
    WindowHarness h;
    auto& w = h.Window();
    h.AddInterval(QStringLiteral("2000"), QStringLiteral("2330"));
    h.AddInterval(QStringLiteral("0800"), QStringLiteral("1200"));
    h.FocusAndType(w.editInicio, QStringLiteral("0715"));
    h.Click(w.btnLimpar);
    QVERIFY(w.editInicio->hasFocus());
    QCOMPARE(
        w.editInicio->accessibleDescription(),
        QStringLiteral("Campos limpos. 2 intervalos; totais: diurno 6 horas, noturno 1 hora e 43 minutos, "
                       "total 7 horas e 43 minutos."));
    h.Click(w.btnLimpar);
    QCOMPARE(w.editInicio->accessibleDescription(),
             QStringLiteral("Tabela limpa: 2 intervalos retirados. Tabela vazia."));
    h.Click(w.btnLimpar);
    QCOMPARE(w.editInicio->accessibleDescription(), QStringLiteral("Campos limpos. Tabela vazia."));
}

void AccessibleWindowTest::escSaysTheValuePutBack_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("putBack");
    // The night start's first digit is typed again as it was, and the night
    // end's is not: a screen reader echoes the change only in the second case.
    QTest::newRow("editInicio") << "editInicio"
                                << "07"
                                << "00:00";
    QTest::newRow("editFim") << "editFim"
                             << "1"
                             << "00:00";
    QTest::newRow("editIniNot 2") << "editIniNot"
                                  << "2"
                                  << "22:00";
    QTest::newRow("editIniNot 23") << "editIniNot"
                                   << "23"
                                   << "22:00";
    QTest::newRow("editIniNot 2300") << "editIniNot"
                                     << "2300"
                                     << "22:00";
    QTest::newRow("editFimNot") << "editFimNot"
                                << "06"
                                << "05:00";
}

void AccessibleWindowTest::escSaysTheValuePutBack()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, putBack);
    WindowHarness h;
    auto* widget = h.Window().findChild<QWidget*>(field);
    widget->setFocus(Qt::TabFocusReason);
    NoticeRecorder recorder;
    WindowHarness::Type(typed);
    WindowHarness::Press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(h.Window().isVisible());
    QCOMPARE(recorder.Spoken(), QStringList{QStringLiteral("Valor de volta: %1.").arg(putBack)});
}

void AccessibleWindowTest::durationsAreSpokenAsDurations_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char* shown, const char* spoken) {
        QTest::newRow(shown) << QString::fromLatin1(shown) << QString::fromUtf8(spoken);
    };
    row("09:43", "9 horas e 43 minutos");
    row("09.72", "9,72 horas");
    row("01:00", "1 hora");
    row("00:01", "1 minuto");
    row("01:01", "1 hora e 1 minuto");
    row("00:00", "0 minutos");
    row("00.00", "0 horas");
    row("01.50", "1,50 hora");
    row("02.05", "2,05 horas");
    row("-00:30", "menos 30 minutos");
    row("-01:-30", "menos 1 hora e 30 minutos");
    row("-00.-50", "menos 0,50 hora");
    row("1234567:05", "1234567 horas e 5 minutos");
    row("Total", "Total");
    row("", "");
}

void AccessibleWindowTest::durationsAreSpokenAsDurations()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(tarvell::ui::SpokenDuration(shown.toStdString()), spoken);
}

// Over every duration of up to a week either way, in both modes, the words
// say the hours and the minutes or hundredths that the cell shows.
void AccessibleWindowTest::everyShownDurationReadsBackFromItsWords()
{
    static const QRegularExpression kWords(
        QStringLiteral("^(menos )?(?:(\\d+)(?:,(\\d\\d))? horas?)?(?: e )?(?:(\\d+) minutos?)?$"));
    for (std::int64_t minutes = std::int64_t{-7} * 1440; minutes <= std::int64_t{7} * 1440; ++minutes) {
        for (const tarvell::DisplayMode mode :
             {tarvell::DisplayMode::Minutes, tarvell::DisplayMode::Centesimal}) {
            const std::string shown = tarvell::FormatDuration(minutes, mode);
            const QString spoken = tarvell::ui::SpokenDuration(shown);
            const QRegularExpressionMatch match = kWords.match(spoken);
            QVERIFY2(match.hasMatch(), qPrintable(QString::fromStdString(shown) + " -> " + spoken));
            const bool centesimal = mode == tarvell::DisplayMode::Centesimal;
            const qint64 hours = match.captured(2).toLongLong();
            const qint64 rest = centesimal ? match.captured(3).toLongLong() : match.captured(4).toLongLong();
            const QString back = QStringLiteral("%1%2%3%4")
                                     .arg(match.captured(1).isEmpty() ? "" : "-")
                                     .arg(hours, 2, 10, QLatin1Char('0'))
                                     .arg(centesimal ? '.' : ':')
                                     .arg(rest, 2, 10, QLatin1Char('0'));
            // The minus sign may stand before the hours, the rest or both.
            const QString plain = QString::fromStdString(shown).remove(QLatin1Char('-'));
            QCOMPARE(back.mid(back.startsWith(QLatin1Char('-')) ? 1 : 0), plain);
            QCOMPARE(!match.captured(1).isEmpty(), minutes < 0 && shown.find('-') != std::string::npos);
        }
    }
}

// Orca reads the title of a frame; Qt makes a plain top-level widget a
// filler, whose title no one reads.
void AccessibleWindowTest::windowIsAFrameNamedByItsTitle()
{
    WindowHarness h;
    QAccessibleInterface* window = Of(&h.Window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tarvell"));
    QVERIFY(window->childCount() > 0);
}

QTEST_MAIN(AccessibleWindowTest)
#include "AccessibleWindowTest.moc"
