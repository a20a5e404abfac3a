/*
 * Builds the program's one window and its fixed-size controls, then wires them to the handlers
 * that change the interval table. The constructor's order matters: BuildControls creates every
 * widget, and then the tab chain, the shortcuts (one of which is owned by the grid), the signal
 * connections, the paste keys, the header row and the focus announcer use those widgets in turn.
 * The table is a member and the grid watches it, so the destructor deletes the grid first. The
 * global frmTarvell points at the window for as long as it exists.
 */
#include "ui/window/unTarvell.h"

#include "ui/accessibility/AccessibleFactory.h"
#include "ui/accessibility/FocusAnnouncer.h"
#include "ui/accessibility/LineEditAccessible.h"
#include "ui/accessibility/PanelAccessibility.h"
#include "ui/accessibility/WindowAccessible.h"
#include "ui/clockfield/ClockTimeField.h"
#include "ui/grid/StringGrid.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/QtPixels.h"
#include "ui/platform/SafeConnect.h"
#include "ui/widgets/AlignLayout.h"
#include "ui/widgets/AlignRules.h"
#include "ui/widgets/ApplicationFontScope.h"
#include "ui/widgets/BevelLine.h"
#include "ui/widgets/DesktopCentring.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/RadioTabStop.h"
#include "ui/widgets/TarvellStyle.h"
#include "ui/window/SpokenResults.h"
#include "ui/window/WindowDesign.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QShortcut>

#include <limits>

// Set on the first line of the constructor. It is reset in the destructor only while it still
// points at that window.
tarvell::ui::TfrmTarvell* frmTarvell = nullptr;

namespace tarvell::ui {
namespace {

// Every panel goes through this helper, so the accessibility install runs before any panel frame
// exists. A panel built without a raised bevel keeps QFrame's default frame.
QFrame* MakePanel(QWidget* parent, const char* name, bool raisedBevel)
{
    InstallPanelAccessibility();
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    if (raisedBevel) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
    }
    return panel;
}

// adjustSize runs after the move, so the label keeps its design position and only its size follows
// the caption.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint at)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    label->adjustSize();
    return label;
}

ClockTimeField* MakeClockField(QWidget* parent, const char* name, ClockFieldKind kind, const QRect& geometry)
{
    auto* field = new ClockTimeField(kind, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    return field;
}

// The button shows only a picture, so the hint is both its tooltip and its accessible name; a
// screen reader says "Adicionar" rather than nothing.
PictureButton* MakePictureButton(QWidget* parent,
                                 const char* name,
                                 const QIcon& picture,
                                 QSize pictureSize,
                                 const QString& hint,
                                 const QRect& geometry)
{
    auto* button = new PictureButton(picture, pictureSize, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setToolTipDuration(TarvellStyle::kToolTipDurationMs);
    button->setAccessibleName(hint);
    button->setGeometry(geometry);
    return button;
}

BevelLine* MakeBevel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* bevel = new BevelLine(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setGeometry(geometry);
    return bevel;
}

} // namespace

TfrmTarvell::TfrmTarvell(QWidget* parent) : QWidget(parent)
{
    frmTarvell = this;
    // Every text of the window is Brazilian Portuguese, whatever language the
    // session speaks; assistive technology reads the language from here.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstallAccessibleFor<TfrmTarvell, WindowAccessible>();
    KeepReturnsFromDialogsQuiet();
    setObjectName(QStringLiteral("frmTarvell"));
    setWindowTitle(QStringLiteral("Tarvell"));
    setFont(design::WindowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    resize(design::kClientSize);
    // DesktopCentring is a child of the window, and Qt deletes it together with the window.
    new DesktopCentring(this);

    {
        // A line edit lays out its text once in the application's font before
        // it takes its window's (QLineEdit's constructor in Qt 6.4.2): built
        // with the window's font as the application's, the controls load one
        // font rather than two.
        const ApplicationFontScope windowFont(font());
        BuildControls();
    }
    // Each of these steps needs widgets that BuildControls made, and ConnectHandlers needs the sc*
    // pointers that BuildShortcuts sets; with the order swapped, it would connect to null senders.
    SetTabOrder();
    BuildShortcuts();
    ConnectHandlers();
    BuildPaste();
    FormCreate();
    // The announcer has to exist before TellResults, which gives it each control's description.
    announcer_ = new FocusAnnouncer(this);
    // With no hearer nothing is spoken. The call only puts the empty-table summary into the
    // descriptions and the table's name, and records it as told, so a later settings act that
    // leaves the results unchanged stays silent.
    TellResults(nullptr);
}

TfrmTarvell::~TfrmTarvell()
{
    // The grid watches the table until it goes, so it goes first (the
    // children would otherwise outlive the table, a member).
    delete GridHoras;
    // Deleting a child widget takes it off its parent's child list, so QWidget's destructor does
    // not delete the grid a second time.
    GridHoras = nullptr;
    if (frmTarvell == this) {
        frmTarvell = nullptr;
    }
}

void TfrmTarvell::BuildControls()
{
    // Panel2 and Panel3 take fixed heights at the bottom, and Panel1 fills what is left: 355 − 55
    // − 28 leaves 272 pixels of client height.
    auto* layout = new AlignLayout(this);
    Panel2 = MakePanel(this, "Panel2", true);
    Panel3 = MakePanel(this, "Panel3", true);
    Panel1 = MakePanel(this, "Panel1", true);
    layout->addAligned(Panel2, Align::Bottom, design::kPanel2Height);
    layout->addAligned(Panel3, Align::Bottom, design::kPanel3Height);
    layout->addAligned(Panel1, Align::Client);

    BuildGridPanel();
    BuildNightPanel();
    BuildEntryPanel();
}

void TfrmTarvell::BuildGridPanel()
{
    auto* layout = new AlignLayout(Panel1);
    // table_ is a member, so it is fully built before the constructor body hands it to the grid.
    GridHoras = new StringGrid(table_, Panel1);
    GridHoras->setObjectName(QStringLiteral("GridHoras"));
    GridHoras->setTotalsRowName(TotalsRowName());
    Panel4 = MakePanel(Panel1, "Panel4", false);
    layout->addAligned(Panel4, Align::Bottom, design::kPanel4Height);
    layout->addAligned(GridHoras, Align::Client);

    rbMinutos = new QRadioButton(QStringLiteral("Minutos"), Panel4);
    rbMinutos->setObjectName(QStringLiteral("rbMinutos"));
    rbMinutos->setGeometry(4, 8, 57, 17);
    // This runs before ConnectHandlers, so the toggled signal it emits triggers no pass. The
    // window therefore starts in minutes mode.
    rbMinutos->setChecked(true);
    rbCentesimal = new QRadioButton(QStringLiteral("Centesimal"), Panel4);
    rbCentesimal->setObjectName(QStringLiteral("rbCentesimal"));
    rbCentesimal->setGeometry(68, 8, 73, 17);
    KeepCheckedRadioAsTabStop({rbMinutos, rbCentesimal});
    Bevel1 = MakeBevel(Panel4, "Bevel1", QRect(144, 5, 9, 21));
}

void TfrmTarvell::BuildNightPanel()
{
    Label4 = MakeLabel(Panel3, "Label4", QStringLiteral("Período noturno"), design::kLabel4At);
    editIniNot = MakeClockField(Panel3, "editIniNot", ClockFieldKind::Night, design::kEditIniNotRect);
    editIniNot->setText("22:00");
    editIniNot->setAccessibleName(QStringLiteral("Início do período noturno"));
    Label5 = MakeLabel(Panel3, "Label5", QStringLiteral("as"), design::kLabel5At);
    editFimNot = MakeClockField(Panel3, "editFimNot", ClockFieldKind::Night, design::kEditFimNotRect);
    editFimNot->setText("05:00");
    editFimNot->setAccessibleName(QStringLiteral("Fim do período noturno"));
    Bevel3 = MakeBevel(Panel3, "Bevel3", QRect(196, 3, 9, 21));

    cbPeso = new QCheckBox(QStringLiteral("Peso noturno"), Panel3);
    cbPeso->setObjectName(QStringLiteral("cbPeso"));
    cbPeso->setGeometry(design::kCbPesoRect);
    // Checked at start, so FailureReason tests the weight text from the first pass onward.
    cbPeso->setChecked(true);
    InstallLineEditAccessibility();
    editPeso = new QLineEdit(QStringLiteral("1428"), Panel3);
    editPeso->setObjectName(QStringLiteral("editPeso"));
    // Not the check box's name: this is the weight itself.
    editPeso->setAccessibleName(QStringLiteral("Número do peso noturno"));
    // Lifts QLineEdit's default limit of 32767 characters, so a pasted weight of any length stays
    // whole.
    editPeso->setMaxLength(std::numeric_limits<int>::max());
    editPeso->setGeometry(design::kEditPesoRect);
    // With no text margins, the digits use the full 49-pixel width of the field.
    editPeso->setTextMargins(0, 0, 0, 0);
    // No label stands for a night field: Orca would say a label in place
    // of the field's name, and "Período noturno" and "as" do not say which
    // end of the night the field holds.
}

void TfrmTarvell::BuildEntryPanel()
{
    Label1 = MakeLabel(Panel2, "Label1", QStringLiteral("Início"), QPoint(8, 9));
    editInicio = MakeClockField(Panel2, "editInicio", ClockFieldKind::Interval, QRect(8, 25, 34, 21));
    editInicio->setAccessibleName(QStringLiteral("Início"));
    Label1->setBuddy(editInicio);
    Label2 = MakeLabel(Panel2, "Label2", QStringLiteral("Fim"), QPoint(64, 9));
    editFim = MakeClockField(Panel2, "editFim", ClockFieldKind::Interval, QRect(64, 25, 33, 21));
    editFim->setAccessibleName(QStringLiteral("Fim"));
    Label2->setBuddy(editFim);

    btnAdicionar = MakePictureButton(Panel2,
                                     "btnAdicionar",
                                     AddButtonIcon(),
                                     QSize(18, 18),
                                     QStringLiteral("Adicionar"),
                                     QRect(112, 21, 41, 25));
    btnLimpar = MakePictureButton(Panel2,
                                  "btnLimpar",
                                  ClearButtonIcon(),
                                  QSize(18, 18),
                                  QStringLiteral("Limpar"),
                                  QRect(160, 21, 41, 25));
    BitBtn1 = MakePictureButton(Panel2,
                                "BitBtn1",
                                CloseButtonIcon(),
                                QSize(32, 32),
                                QStringLiteral("Fechar"),
                                QRect(335, 14, 40, 38));
}

// The same list drives the tab chain and the descriptions that CurrentSummary writes. A control
// added here gets both, and a control left out gets neither.
QList<QWidget*> TfrmTarvell::TabOrder() const
{
    return {editInicio,
            editFim,
            btnAdicionar,
            btnLimpar,
            BitBtn1,
            GridHoras,
            rbMinutos,
            rbCentesimal,
            editIniNot,
            editFimNot,
            cbPeso,
            editPeso};
}

void TfrmTarvell::SetTabOrder()
{
    const QList<QWidget*> order = TabOrder();
    // Chains each control to the next: twelve controls give eleven setTabOrder calls.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    // The window is not shown yet, so this only records the focus widget. changeEvent sets the
    // focus again on the first activation.
    editInicio->setFocus(Qt::OtherFocusReason);
}

void TfrmTarvell::BuildShortcuts()
{
    auto make =
        [](const char* name, QWidget* owner, Qt::ShortcutContext context, const QList<QKeySequence>& keys) {
            auto* shortcut = new QShortcut(owner);
            shortcut->setObjectName(QString::fromLatin1(name));
            shortcut->setKeys(keys);
            shortcut->setContext(context);
            return shortcut;
        };
    // The context is the whole window, so undo also fires while editPeso has the focus.
    // HistoryKeysBelongToFocus then hands the keys back to the field.
    scDesfazer = make("scDesfazer", this, Qt::WindowShortcut, QKeySequence::keyBindings(QKeySequence::Undo));
    // Both usual redo keys, whatever the platform's own binding is.
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    // A key is appended only when the platform list lacks it, so no sequence is bound twice.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redo.contains(key)) {
            redo.append(key);
        }
    }
    scRefazer = make("scRefazer", this, Qt::WindowShortcut, redo);
    // A widget shortcut fires only while the grid has the focus, so Ctrl+C in a text field still
    // copies that field's text.
    scCopiarGrade =
        make("scCopiarGrade", GridHoras, Qt::WidgetShortcut, QKeySequence::keyBindings(QKeySequence::Copy));
    scCopiarTabela =
        make("scCopiarTabela", this, Qt::WindowShortcut, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
}

void TfrmTarvell::ConnectHandlers()
{
    SafeConnect(GridHoras, &StringGrid::clicked, this, [this] { GridHorasClick(); });
    // The grid reports a painting failure itself, once the paint is over: a
    // box opened in the middle of a paint would start an event loop there.
    GridHoras->setDrawCellHandler(
        [this](
            StringGrid& sender, int col, int row, const QRect& rect, GridDrawState state, QPainter& canvas) {
            GridHorasDrawCell(sender, col, row, rect, state, canvas);
        });
    // Switching mode toggles both radio buttons, one off and one on. Reacting only to the one that
    // became checked gives a single pass per switch.
    SafeConnect(rbMinutos, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            rbMinutosClick();
        }
    });
    SafeConnect(rbCentesimal, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            rbCentesimalClick();
        }
    });
    SafeConnect(editInicio, &ClockTimeField::keyTyped, this, [this](QChar key) { editInicioKeyPress(key); });
    SafeConnect(editIniNot, &ClockTimeField::keyTyped, this, [this](QChar key) { editInicioKeyPress(key); });
    SafeConnect(editFim, &ClockTimeField::keyTyped, this, [this](QChar key) { editFimKeyPress(key); });
    SafeConnect(editFimNot, &ClockTimeField::keyTyped, this, [this](QChar key) { editFimKeyPress(key); });
    SafeConnect(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    SafeConnect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    SafeConnect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Each lambda captures its own field, so FieldAbandoned announces the value of the field that
    // Esc affected.
    for (ClockTimeField* field : {editInicio, editFim, editIniNot, editFimNot}) {
        SafeConnect(field, &ClockTimeField::changesAbandoned, this, [this, field] { FieldAbandoned(field); });
    }
    // The night times affect the results only when the focus leaves their field, not on each
    // keystroke.
    SafeConnect(editIniNot, &ClockTimeField::exited, this, [this] { editIniNotExit(); });
    SafeConnect(editFimNot, &ClockTimeField::exited, this, [this] { editFimNotExit(); });
    // toggled also fires on programmatic changes, and each one enables or disables editPeso and
    // runs a pass.
    SafeConnect(cbPeso, &QCheckBox::toggled, this, [this] { cbPesoClick(); });
    // textEdited fires only for the user's typing, so a setText on the weight runs no pass.
    SafeConnect(editPeso, &QLineEdit::textEdited, this, [this] { editPesoChange(); });
    SafeConnect(scDesfazer, &QShortcut::activated, this, [this] { scDesfazerActivated(); });
    SafeConnect(scRefazer, &QShortcut::activated, this, [this] { scRefazerActivated(); });
    SafeConnect(scCopiarGrade, &QShortcut::activated, this, [this] { CopyTable(); });
    SafeConnect(scCopiarTabela, &QShortcut::activated, this, [this] { CopyTable(); });
}

// A snapshot of the controls at call time; the weight goes in as its raw text, parsed or not.
NightPeriod TfrmTarvell::NightSettings() const
{
    return NightPeriod{
        editIniNot->text(), editFimNot->text(), cbPeso->isChecked(), editPeso->text().toStdString()};
}

DisplayMode TfrmTarvell::DisplayModeSetting() const
{
    return rbMinutos->isChecked() ? DisplayMode::Minutes : DisplayMode::Centesimal;
}

void TfrmTarvell::keyPressEvent(QKeyEvent* event)
{
    // Reaches the window only when the focused control left the key alone.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad flag is masked off, so a plain Esc counts regardless of where it came from. Esc
    // with Ctrl or Shift goes on to QWidget.
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        // click() emits clicked, so closing goes through BitBtn1Click as a mouse press would.
        BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmTarvell::changeEvent(QEvent* event)
{
    // The focus moves to the start field only on the first activation. Later activations keep
    // whatever control the user left focused.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_) {
        activatedOnce_ = true;
        editInicio->setFocus(Qt::OtherFocusReason);
    }
    QWidget::changeEvent(event);
}

} // namespace tarvell::ui
