/*
 * Sorts key events for a clock-time field. ClipboardActionOf maps the platform's standard
 * sequences and the older Insert and Delete chords to clipboard actions. IsOwnKey combines that
 * with the other key tests to decide which presses the field claims before window shortcuts see
 * them.
 */
#include "ui/clockfield/ClockFieldKeys.h"

namespace tarvell::ui {

bool IsTypedCharacter(char32_t code)
{
    // Control characters below space, and DEL, are not typed text.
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

bool IsOwnKey(const QKeyEvent* event, bool modified)
{
    const int key = event->key();
    if (ClipboardActionOf(event) != ClipboardAction::None) {
        return true;
    }
    // Any other key held with Ctrl, Alt or Meta is left to the window's shortcuts.
    if ((event->modifiers() & kCommandModifiers) != 0) {
        return false;
    }
    if (key == Qt::Key_Escape) {
        // Esc is claimed only with no modifier and only while there is a change to abandon;
        // otherwise it reaches the window.
        return modified && (event->modifiers() & ~Qt::KeypadModifier) == 0;
    }
    return IsCaretKey(key) || IsEnterKey(key) || key == Qt::Key_Backspace || key == Qt::Key_Delete ||
           (!event->text().isEmpty() && IsTypedCharacter(event->text().front().unicode()));
}

} // namespace tarvell::ui
