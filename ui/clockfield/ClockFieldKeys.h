#pragma once

#include <QKeyEvent>

namespace tarvell::ui {

// Which keys a clock-time field takes, and as what.

inline constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

enum class ClipboardAction { None, Copy, Cut, Paste, SelectAll };

ClipboardAction ClipboardActionOf(const QKeyEvent* event);
bool IsTypedCharacter(char32_t code);
bool IsEnterKey(int key);
bool IsCaretKey(int key);
// Keys the field handles itself, so that no window shortcut may take them
// first; Esc only while the field has changes to abandon.
bool IsOwnKey(const QKeyEvent* event, bool modified);

} // namespace tarvell::ui
