/*
 * Turns the field's keys, clipboard actions, drops and mouse drags into calls on ClockFieldEditor,
 * with text and caret changes run through edit() so the field repaints and assistive technology is
 * told. A key press is tried as a clipboard action, then as a caret key, and only then as Esc,
 * Enter, Backspace, Delete or typed text. Enter, Backspace and each typed character first go out
 * through emitKeyTyped, and the field acts on them only when that returns true. Refused typing,
 * pastes and drops beep. Mouse selection depends on selectingWithMouse_, which a left press sets
 * and a release clears.
 */
#include "ui/clockfield/ClockTimeField.h"

#include "ui/clockfield/ClockFieldKeys.h"
#include "ui/platform/Beep.h"
#include "ui/platform/GuardedCall.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <string_view>

// The field's keyboard, clipboard, drop and mouse handling.

namespace tarvell::ui {
namespace {

// The view points into the QByteArray without copying, so callers keep the array in a named local
// for as long as the editor reads the view.
std::string_view ViewOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

bool ClockTimeField::event(QEvent* event)
{
    // Accepting a ShortcutOverride for a key IsOwnKey claims, given whether the text is modified,
    // makes Qt deliver it to keyPressEvent instead of firing a window shortcut.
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
    // These two run before the modifier test, so Ctrl+C or Shift+Left are handled although they
    // carry modifiers.
    if (handleClipboardKey(event) || handleCaretKey(event)) {
        return;
    }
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
        edit([&] { editor_.deleteForward(); });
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
    // Dropping the keypad flag makes keypad arrows act like the main ones; any modifier but Shift
    // leaves the key to the rest of keyPressEvent.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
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
        // Any caret key other than Left, Right and Home moves to the end.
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
}

void ClockTimeField::handleEnter()
{
    // When emitKeyTyped returns false, the completeness check is skipped.
    if (!emitKeyTyped(QChar(u'\r'))) {
        return;
    }
    // checkComplete throws InvalidInputError on failure, so it runs inside GuardedCall.
    GuardedCall(this, [this] { checkComplete(); });
}

void ClockTimeField::handleBackspace()
{
    if (emitKeyTyped(QChar(u'\b'))) {
        edit([&] { editor_.backspace(); });
    }
}

void ClockTimeField::handleTyping(const QString& typed)
{
    // toUcs4 keeps a surrogate pair as one code point: the signal gets the replacement character
    // for it, but the editor gets the real code.
    for (const char32_t code : typed.toUcs4()) {
        if (!IsTypedCharacter(code)) {
            continue;
        }
        const QChar key =
            code <= 0xffff ? QChar(static_cast<char16_t>(code)) : QChar(QChar::ReplacementCharacter);
        // A false return stops the rest of the typed text, not just this character.
        if (!emitKeyTyped(key)) {
            return;
        }
        bool accepted = false;
        // Each character is a separate edit, so a refused one beeps while later ones are still
        // tried.
        edit([&] { accepted = editor_.typeCharacter(code); });
        if (!accepted) {
            Beep();
        }
    }
}

void ClockTimeField::copySelection() const
{
    if (editor_.hasSelection()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(editor_.selectedText()));
    }
}

void ClockTimeField::cutSelection()
{
    if (!editor_.hasSelection()) {
        return;
    }
    // Copying happens before the editor removes the selection, since the copy reads
    // selectedText().
    copySelection();
    edit([&] { editor_.cutSelection(); });
}

void ClockTimeField::pasteText(const QString& text)
{
    bool accepted = false;
    const QByteArray utf8 = text.toUtf8();
    edit([&] { accepted = editor_.paste(ViewOf(utf8)); });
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
    // The drop is tried on a copy with the caret at the drop point; only a successful paste
    // replaces editor_, so a refusal leaves caret, selection and text untouched.
    ClockFieldEditor trial = editor_;
    trial.moveTo(boundaryAt(event->position().toPoint()), false);
    if (!trial.paste(ViewOf(utf8))) {
        // Refused: the source must keep its text, even for a move.
        Beep();
        event->ignore();
        return;
    }
    edit([&] { editor_ = trial; });
    // Reporting a copy keeps the source from deleting its text when the user asked for a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ClockTimeField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    // With Shift the selection extends from the existing anchor instead of starting anew.
    edit([&] { editor_.moveTo(boundaryAt(event->position().toPoint()), extend); });
    // Set after the move so mouseMoveEvent extends the selection begun by this press.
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

} // namespace tarvell::ui
