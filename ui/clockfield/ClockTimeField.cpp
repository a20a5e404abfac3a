/*
 * Wraps a ClockFieldEditor in a widget driven by keys, mouse, clipboard and drops. Every change
 * runs through edit(), which applies the editor operation, tells assistive technology which
 * characters and caret positions changed, and repaints. Keys are claimed at ShortcutOverride and
 * dispatched in keyPressEvent; Enter, Backspace and typed characters first emit keyTyped and stop
 * if a handler deleted the field or moved the focus. On entry the field remembers its text, and
 * keyboard arrival selects everything. On a move to another control it runs the completeness
 * check, reclaiming the focus and throwing InvalidInputError inside GuardedCall when it fails, or
 * else emits exited.
 */
#include "ui/clockfield/ClockTimeField.h"

#include "ui/clockfield/ClockFieldAccessible.h"
#include "ui/clockfield/ForeignPressGuard.h"
#include "ui/platform/Beep.h"
#include "ui/platform/GuardedCall.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvell::ui {
namespace {

// Room between the frame and the text: "00:00" in an 8-point font has to fit
// a field 34 pixels wide.
constexpr int kInnerMargin = 2;
// Both size hints return this fixed size, and the vertical policy is Fixed, so layouts keep the
// field 21 pixels high.
constexpr QSize kSizeHint(34, 21);

// A view into the array's bytes, valid only while the QByteArray lives; callers keep the array in
// a local for the whole paste.
std::string_view ViewOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Which keys the field takes, and as what.

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

enum class ClipboardAction { None, Copy, Cut, Paste, SelectAll };

bool IsTypedCharacter(char32_t code)
{
    return code >= 0x20 && code != 0x7f;
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

ClipboardAction ClipboardActionOf(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        return ClipboardAction::SelectAll;
    }
    if (event->matches(QKeySequence::Copy)) {
        return ClipboardAction::Copy;
    }
    if (event->matches(QKeySequence::Cut)) {
        return ClipboardAction::Cut;
    }
    if (event->matches(QKeySequence::Paste)) {
        return ClipboardAction::Paste;
    }
    // The older bindings, whatever the platform's key bindings say.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Insert) {
        return ClipboardAction::Copy;
    }
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_Delete) {
        return ClipboardAction::Cut;
    }
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_Insert) {
        return ClipboardAction::Paste;
    }
    return ClipboardAction::None;
}

bool IsCaretKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

// Keys the field handles itself, so that no window shortcut may take them
// first; Esc only while the field has changes to abandon.
bool IsOwnKey(const QKeyEvent* event, bool modified)
{
    const int key = event->key();
    // Clipboard chords are claimed before the modifier test, so a window shortcut on Ctrl+C or
    // Ctrl+V cannot take them.
    if (ClipboardActionOf(event) != ClipboardAction::None) {
        return true;
    }
    if ((event->modifiers() & kCommandModifiers) != 0) {
        return false;
    }
    if (key == Qt::Key_Escape) {
        // Esc is claimed only with no modifier and with changes to abandon; otherwise the window's
        // cancel button gets it.
        return modified && (event->modifiers() & ~Qt::KeypadModifier) == 0;
    }
    return IsCaretKey(key) || IsEnterKey(key) || key == Qt::Key_Backspace || key == Qt::Key_Delete ||
           (!event->text().isEmpty() && IsTypedCharacter(event->text().front().unicode()));
}

// How the field is painted: a sunken one-line edit, the five characters in
// the field's font, the selection and the caret while focused.

void PaintPanel(const ClockTimeField& field, QPainter& painter)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);
}

QPalette::ColorGroup GroupOf(const ClockTimeField& field)
{
    if (!field.isEnabled()) {
        return QPalette::Disabled;
    }
    return field.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

using FilledPositions = std::array<bool, ClockFieldEditor::kLength>;

// A snapshot of which positions hold digits, taken before and after an edit.
FilledPositions FilledPositionsOf(const ClockFieldEditor& editor)
{
    FilledPositions filled{};
    for (int position = 0; position < ClockFieldEditor::kLength; ++position) {
        filled[static_cast<std::size_t>(position)] = editor.isFilled(position);
    }
    return filled;
}

// The focus the field had comes back with its window: caret and selection stay.
bool IsFocusComingBack(Qt::FocusReason reason)
{
    // Reactivating the window, closing a popup or leaving the menu bar gives back a focus the
    // field already had.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

} // namespace

// ---- construction and the program's operations ------------------------------

ClockTimeField::ClockTimeField(ClockFieldKind kind, QWidget* parent)
    : QWidget(parent), editor_(kind), guard_(new ForeignPressGuard(this))
{
    // Registers the accessibility interface before the widget can be queried; each field calls it,
    // and repeated calls are allowed.
    InstallClockFieldAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Input methods are off, so characters arrive only through key events.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setBackgroundRole(QPalette::Base);
}

ClockTimeField::~ClockTimeField()
{
    guard_->setActive(false);
}

QString ClockTimeField::displayText() const
{
    return QString::fromStdString(editor_.displayText());
}

void ClockTimeField::edit(const std::function<void()>& change, EditKind kind)
{
    // Shown text, caret, anchor and filled cells are captured before the change, so the
    // notifications below describe only what it altered.
    const QString before = displayText();
    const int caretBefore = editor_.caret();
    const int anchorBefore = editor_.anchor();
    const FilledPositions filledBefore = FilledPositionsOf(editor_);
    const bool overSelection = kind == EditKind::Content && editor_.hasSelection();
    const int selectionStart = editor_.selectionStart();
    const int selectionEnd = editor_.selectionEnd();
    change();
    const QString after = displayText();
    // The positions whose shown character changed. The user's edit also tells
    // every position it filled or unfilled, even where the shown digit stays
    // (an unfilled interval digit shows 0), and the selection it typed over,
    // as a stock line edit tells the character typed or deleted.
    const bool content = kind == EditKind::Content;
    const FilledPositions filledAfter = FilledPositionsOf(editor_);
    // The range starts empty (first 5, end 0) unless a content edit typed over a selection, which
    // is reported whole. For example, typing 7 over a whole-field selection of interval "10:30"
    // reports [0, 5).
    int first = overSelection ? selectionStart : ClockFieldEditor::kLength;
    int end = overSelection ? selectionEnd : 0;
    for (int position = 0; position < ClockFieldEditor::kLength; ++position) {
        const auto index = static_cast<std::size_t>(position);
        // For a content edit, a cell that was filled or unfilled counts even when its shown
        // character stays the same, as when 0 is typed into an unfilled interval digit.
        if (before[position] != after[position] || (content && filledBefore[index] != filledAfter[index])) {
            first = std::min(first, position);
            end = std::max(end, position + 1);
        }
    }
    NotifyClockFieldText(this, before, after, first, end);
    // Caret news goes out only after focusInEvent has set focusArrived_, and only when the caret
    // or the anchor moved.
    if (focusArrived_ && (editor_.caret() != caretBefore || editor_.anchor() != anchorBefore)) {
        NotifyClockFieldCaret(this, editor_);
    }
    update();
}

void ClockTimeField::setText(std::string_view text)
{
    edit([&] { editor_.setText(text); });
}

void ClockTimeField::clear()
{
    edit([&] { editor_.clear(); });
}

void ClockTimeField::selectAll()
{
    edit([&] { editor_.selectAll(); });
}

void ClockTimeField::setSelection(int anchor, int caret)
{
    edit([&] {
        // The anchor is placed first without extending, then the caret extends from it, so the
        // selection can run in either direction.
        editor_.moveTo(anchor, false);
        editor_.moveTo(caret, true);
    });
}

void ClockTimeField::checkComplete()
{
    const std::optional<int> missing = editor_.firstUnfilledRequired();
    // Nothing happens for an unchanged field or for one with every required digit filled.
    if (editor_.passesCompletenessCheck() || !missing) {
        return;
    }
    Beep();
    // If another widget of the window holds the focus, the field takes it back before the caret
    // goes to the missing digit.
    if (!isFocusedInWindow()) {
        reclaimFocus();
    }
    edit([&] { editor_.moveTo(*missing, false); });
    // Thrown only after the caret is placed, so the field already points at the missing digit.
    throw InvalidInputError();
}

bool ClockTimeField::isFocusedInWindow() const
{
    // The window keeps its focus child while a message box is up, when no
    // widget has the application's focus.
    return window()->focusWidget() == this;
}

void ClockTimeField::reclaimFocus()
{
    // The flag makes focusInEvent skip the entry handling, so the text is not remembered again and
    // everything is not selected.
    reclaimingFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    reclaimingFocus_ = false;
}

// ---- geometry ---------------------------------------------------------------

QRect ClockTimeField::textArea() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // The frame width is removed on every side, giving the rectangle the text is clipped to.
    return rect().adjusted(frame, frame, -frame, -frame);
}

ClockFieldGeometry ClockTimeField::textGeometry() const
{
    const QFontMetrics metrics(font());
    const std::string shown = editor_.displayText();
    ClockFieldGeometry::Advances advances{};
    for (std::size_t i = 0; i < advances.size(); ++i) {
        // Advances are measured on the shown characters, so '_' and '0' blanks each get their own
        // width.
        advances[i] = metrics.horizontalAdvance(QChar::fromLatin1(shown[i]));
    }
    // The first character starts kInnerMargin pixels inside the frame.
    return ClockFieldGeometry(textArea().left() + kInnerMargin, advances);
}

int ClockTimeField::boundaryAt(const QPoint& point) const
{
    return textGeometry().boundaryAt(point.x());
}

QSize ClockTimeField::sizeHint() const
{
    return kSizeHint;
}

QSize ClockTimeField::minimumSizeHint() const
{
    return kSizeHint;
}

// ---- painting ---------------------------------------------------------------

void ClockTimeField::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintPanel(*this, painter);

    const QRect area = textArea();
    painter.setClipRect(area);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int textTop = area.top() + (area.height() - metrics.height()) / 2;
    const int baseline = textTop + metrics.ascent();

    // Painting, clicks and accessibility all take their boundaries from textGeometry, so all three
    // agree on where each character stands.
    const ClockFieldGeometry geometry = textGeometry();
    const QPalette& colours = palette();
    const QPalette::ColorGroup group = GroupOf(*this);
    const bool focused = hasFocus();
    const bool showSelection = focused && editor_.hasSelection();

    if (showSelection) {
        const int left = geometry.boundaryX(editor_.selectionStart());
        const int right = geometry.boundaryX(editor_.selectionEnd());
        painter.fillRect(QRect(left, textTop, right - left, metrics.height()),
                         colours.color(group, QPalette::Highlight));
    }
    const std::string shown = editor_.displayText();
    for (int position = 0; position < ClockFieldEditor::kLength; ++position) {
        const bool selected =
            showSelection && position >= editor_.selectionStart() && position < editor_.selectionEnd();
        painter.setPen(colours.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(QPoint(geometry.boundaryX(position), baseline),
                         QString(QChar::fromLatin1(shown[static_cast<std::size_t>(position)])));
    }
    if (focused && !editor_.hasSelection()) {
        // The end caret is held at the area's right edge, where the clip would otherwise hide it.
        const int x = std::min(geometry.boundaryX(editor_.caret()), area.right());
        painter.fillRect(QRect(x, textTop, 1, metrics.height()), colours.color(group, QPalette::Text));
    }
}

// ---- keyboard ---------------------------------------------------------------

bool ClockTimeField::event(QEvent* event)
{
    // Accepting the ShortcutOverride makes Qt deliver the key to keyPressEvent instead of firing a
    // window shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        if (IsOwnKey(static_cast<QKeyEvent*>(event), editor_.isModified())) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void ClockTimeField::keyPressEvent(QKeyEvent* event)
{
    // Clipboard and caret keys come first because they may carry Ctrl or Shift, which the test
    // below would turn away.
    if (handleClipboardKey(event) || handleCaretKey(event)) {
        return;
    }
    // Any other key held with Ctrl, Alt or Meta is ignored and so passes to the parent.
    if ((event->modifiers() & kCommandModifiers) != 0) {
        event->ignore();
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        handleEscape(event);
    } else if (IsEnterKey(key)) {
        handleEnter();
    } else if (key == Qt::Key_Backspace) {
        handleBackspace();
    } else if (key == Qt::Key_Delete) {
        edit([&] { editor_.deleteForward(); }, EditKind::Content);
    } else if (!event->text().isEmpty() && IsTypedCharacter(event->text().front().unicode())) {
        handleTyping(event->text());
    } else {
        event->ignore();
    }
}

bool ClockTimeField::handleClipboardKey(QKeyEvent* event)
{
    switch (ClipboardActionOf(event)) {
    case ClipboardAction::SelectAll:
        selectAll();
        return true;
    case ClipboardAction::Copy:
        copySelection();
        return true;
    case ClipboardAction::Cut:
        cutSelection();
        return true;
    case ClipboardAction::Paste:
        pasteText(QGuiApplication::clipboard()->text());
        return true;
    case ClipboardAction::None:
        break;
    }
    return false;
}

bool ClockTimeField::handleCaretKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Only bare or Shift-held caret keys are taken; Ctrl+Left and the like return false here and
    // are then ignored by the modifier test.
    if (!IsCaretKey(event->key()) || (modifiers & ~Qt::ShiftModifier) != 0) {
        return false;
    }
    const bool extend = modifiers == Qt::ShiftModifier;
    edit([&] {
        switch (event->key()) {
        case Qt::Key_Left:
            editor_.moveLeft(extend);
            break;
        case Qt::Key_Right:
            editor_.moveRight(extend);
            break;
        case Qt::Key_Home:
            editor_.moveHome(extend);
            break;
        default:
            editor_.moveEnd(extend);
            break;
        }
    });
    return true;
}

void ClockTimeField::handleEscape(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != 0 || !editor_.isModified()) {
        // Esc then belongs to the window, whose cancel button it presses.
        event->ignore();
        return;
    }
    edit([&] { editor_.abandonChanges(); });
    // Emitted after the restored text has been announced and the repaint scheduled.
    emit changesAbandoned();
}

void ClockTimeField::handleEnter()
{
    // Enter goes out as a carriage return; the check runs only if the field still exists and still
    // holds the window's focus.
    if (!emitKeyTyped(QChar(u'\r'))) {
        return;
    }
    // checkComplete can throw InvalidInputError, so it runs inside GuardedCall rather than
    // straight from the key handler.
    GuardedCall(this, [this] { checkComplete(); });
}

void ClockTimeField::handleBackspace()
{
    // Backspace goes out as '\b' and unfills a cell only if the field is still focused after the
    // handlers.
    if (emitKeyTyped(QChar(u'\b'))) {
        edit([&] { editor_.backspace(); }, EditKind::Content);
    }
}

void ClockTimeField::handleTyping(const QString& typed)
{
    // One key event may carry several characters; each is announced and typed in turn, and the
    // loop stops once a handler takes the field away.
    for (const char32_t code : typed.toUcs4()) {
        if (!IsTypedCharacter(code)) {
            continue;
        }
        // Code points above 0xFFFF are announced as the replacement character, while the editor
        // still receives the full code and refuses it.
        const QChar key =
            code <= 0xffff ? QChar(static_cast<char16_t>(code)) : QChar(QChar::ReplacementCharacter);
        if (!emitKeyTyped(key)) {
            return;
        }
        bool accepted = false;
        edit([&] { accepted = editor_.typeCharacter(code); }, EditKind::Content);
        if (!accepted) {
            Beep();
        }
    }
}

bool ClockTimeField::emitKeyTyped(QChar key)
{
    // The QPointer turns null if a handler deletes the field, and the && then keeps
    // isFocusedInWindow from being called on a destroyed widget.
    const QPointer<ClockTimeField> self(this);
    GuardedCall(this, [&] { emit keyTyped(key); });
    return self != nullptr && isFocusedInWindow();
}

// ---- clipboard and drops ----------------------------------------------------

void ClockTimeField::copySelection() const
{
    if (editor_.hasSelection()) {
        // Copies the shown characters, so night blanks go to the clipboard as '_'.
        QGuiApplication::clipboard()->setText(QString::fromStdString(editor_.selectedText()));
    }
}

void ClockTimeField::cutSelection()
{
    if (!editor_.hasSelection()) {
        return;
    }
    // Copied first, while the selection still holds its shown characters.
    copySelection();
    edit([&] { editor_.cutSelection(); }, EditKind::Content);
}

void ClockTimeField::pasteText(const QString& text)
{
    bool accepted = false;
    // The UTF-8 bytes stay in this local for the whole call, because the editor sees them only
    // through a view.
    const QByteArray utf8 = text.toUtf8();
    edit([&] { accepted = editor_.paste(ViewOf(utf8)); }, EditKind::Content);
    if (!accepted) {
        Beep();
    }
}

// Only the field that has the focus takes a drop. A drop elsewhere would
// change a field without the focus ever leaving it, so a night field would
// skip its completeness check and its exit handler's recalculation.
bool ClockTimeField::acceptsDrop(const QMimeData* mime) const
{
    return isEnabled() && isFocusedInWindow() && mime != nullptr && mime->hasText();
}

void ClockTimeField::dragEnterEvent(QDragEnterEvent* event)
{
    // Enter and move share one test, so a drag can be refused as soon as it arrives.
    dragMoveEvent(event);
}

void ClockTimeField::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ClockTimeField::dropEvent(QDropEvent* event)
{
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    const QByteArray utf8 = event->mimeData()->text().toUtf8();
    // The paste is tried on a copy at the drop point; only full success replaces the editor, so a
    // refused drop leaves text and caret alone.
    ClockFieldEditor trial = editor_;
    trial.moveTo(boundaryAt(event->position().toPoint()), false);
    if (!trial.paste(ViewOf(utf8))) {
        // Refused: the source must keep its text, even for a move.
        Beep();
        event->ignore();
        return;
    }
    edit([&] { editor_ = trial; });
    // Always reported as a copy, so a move drag does not delete its source text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// ---- mouse ------------------------------------------------------------------

void ClockTimeField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    // Shift+click extends from the existing anchor; a plain click puts the caret on the nearest
    // usable boundary.
    edit([&] { editor_.moveTo(boundaryAt(event->position().toPoint()), extend); });
    // Set so that mouseMoveEvent extends the selection while the left button stays down.
    selectingWithMouse_ = true;
}

void ClockTimeField::mouseMoveEvent(QMouseEvent* event)
{
    if (selectingWithMouse_ && (event->buttons() & Qt::LeftButton) != 0) {
        edit([&] { editor_.moveTo(boundaryAt(event->position().toPoint()), true); });
    }
}

void ClockTimeField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        selectingWithMouse_ = false;
    }
}

void ClockTimeField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        selectAll();
    }
}

// ---- focus ------------------------------------------------------------------

void ClockTimeField::expectFocus(Qt::FocusReason reason)
{
    // With the focus already here, the entry handling runs now; otherwise the reason is kept, and
    // focusInEvent uses it instead of the event's own.
    if (hasFocus()) {
        // What this changes reaches assistive technology through edit(),
        // once the focus has arrived.
        receiveFocus(reason);
        update();
    } else {
        expectedFocus_ = reason;
    }
}

void ClockTimeField::receiveFocus(Qt::FocusReason reason)
{
    expectedFocus_.reset();
    // A returning focus keeps the caret, the selection and the remembered text.
    if (IsFocusComingBack(reason)) {
        return;
    }
    editor_.rememberText();
    // Keyboard and programmatic arrival select everything; a mouse press places the caret itself.
    if (reason != Qt::MouseFocusReason) {
        selectAll();
    }
}

void ClockTimeField::focusInEvent(QFocusEvent* event)
{
    guard_->setActive(true);
    if (reclaimingFocus_) {
        // Back after a refused move: the caret goes where the check puts it.
        expectedFocus_.reset();
    } else {
        receiveFocus(expectedFocus_.value_or(event->reason()));
    }
    // Set only after receiveFocus, so the selection made on entry is not announced as a caret
    // move.
    focusArrived_ = true;
    update();
}

bool ClockTimeField::isMoveToAnotherControl(const QFocusEvent* event) const
{
    if (IsFocusComingBack(event->reason())) {
        return false;
    }
    const QWidget* next = QApplication::focusWidget();
    // Only a move to another widget of the same window counts; losing the focus to another window
    // or to no widget does not run the check.
    return next != nullptr && next != this && next->window() == window();
}

void ClockTimeField::focusOutEvent(QFocusEvent* event)
{
    // Cleared first, so edits made while the field lacks the focus send no caret events.
    focusArrived_ = false;
    guard_->setActive(false);
    selectingWithMouse_ = false;
    update();
    if (!isMoveToAnotherControl(event)) {
        return;
    }
    if (!editor_.passesCompletenessCheck()) {
        // Something moved the focus without asking the field first: take it back.
        reclaimFocus();
        if (event->reason() == Qt::MouseFocusReason) {
            guard_->swallowCurrentPress();
        }
        GuardedCall(this, [this] { checkComplete(); });
        return;
    }
    // The exit handler may show a box before the next control's focus event
    // is sent; that control then gets the focus only with the window's
    // re-activation, and must still take it as given by this move.
    AnnounceFocus(QApplication::focusWidget(), event->reason());
    // exited is emitted only once the completeness check has passed.
    GuardedCall(this, [this] { emit exited(); });
}

bool ClockTimeField::focusNextPrevChild(bool next)
{
    // Tab and Backtab stay in the field while the check fails; returning true tells Qt the move
    // has been handled.
    if (!editor_.passesCompletenessCheck()) {
        GuardedCall(this, [this] { checkComplete(); });
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace tarvell::ui
