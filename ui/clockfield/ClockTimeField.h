#pragma once

#include "ui/clockfield/ClockFieldEditor.h"
#include "ui/clockfield/ClockFieldGeometry.h"
#include "ui/clockfield/FocusControl.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class QMimeData;

namespace tarvell::ui {

class ForeignPressGuard;

// Raised when a changed night field is left with a required digit unfilled.
class InvalidInputError : public std::runtime_error {
public:
    static constexpr const char* kMessage = "Invalid input value.  Use escape key to abandon changes";

    InvalidInputError() : std::runtime_error(kMessage) {}
};

// A masked one-line field for a clock time HH:MM. The editing rules live in
// ClockFieldEditor; this class turns keys, the mouse, the clipboard, drops and
// focus changes into calls on it, and paints it as a sunken edit field.
class ClockTimeField : public QWidget {
    Q_OBJECT

public:
    explicit ClockTimeField(ClockFieldKind kind, QWidget* parent = nullptr);
    ~ClockTimeField() override;

    ClockFieldKind kind() const { return editor_.kind(); }
    // The text the program reads: interval "08:30" ("00:00" when empty), night " 5:00".
    std::string text() const { return editor_.text(); }
    // The text shown: "00:00", "_5:00".
    QString displayText() const;
    // Sets a cell text such as "08:30" and remembers it for Esc. Throws
    // std::invalid_argument for anything but HH:MM.
    void setText(std::string_view text);
    // Every digit unfilled.
    void clear();
    bool isModified() const { return editor_.isModified(); }
    void selectAll();

    // The focus is on its way to this field for `reason` (a handler's move,
    // Tab). It may come later and with another reason: a handler that moves
    // it right after a message box does so while the window is still
    // inactive, and the focus then arrives with the window's re-activation.
    // Whenever it arrives the field takes it as given for `reason`, at once
    // if the field has the focus already.
    void expectFocus(Qt::FocusReason reason);
    void cancelExpectedFocus() { expectedFocus_.reset(); }

    // The completeness check. On failure: a beep, the focus back in this field
    // with the caret on the first unfilled required digit, and InvalidInputError.
    void checkComplete();

    const ClockFieldEditor& editor() const { return editor_; }
    ClockFieldGeometry textGeometry() const;
    QRect textArea() const;
    // For assistive technology: selects [anchor, caret) as boundaries 0..5.
    void setSelection(int anchor, int caret);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every typed character (Enter as '\r', Backspace as '\b'), before the
    // field's own processing.
    void keyTyped(QChar key);
    // The focus moved to another control of the same window, after the check passed.
    void exited();
    // Esc put back the text the field had before the user changed it.
    void changesAbandoned();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The user's typing, deleting, cutting or pasting, which replaces a
    // selection, or anything else (a caret move, a handler's text).
    enum class EditKind { Content, Other };
    // Runs a change on the editor, then repaints and tells assistive
    // technology what changed.
    void edit(const std::function<void()>& change, EditKind kind = EditKind::Other);
    bool handleClipboardKey(QKeyEvent* event);
    bool handleCaretKey(QKeyEvent* event);
    void handleEscape(QKeyEvent* event);
    void handleEnter();
    void handleBackspace();
    void handleTyping(const QString& typed);
    bool emitKeyTyped(QChar key);
    bool isFocusedInWindow() const;
    bool isMoveToAnotherControl(const QFocusEvent* event) const;
    void receiveFocus(Qt::FocusReason reason);
    void reclaimFocus();
    void copySelection() const;
    void cutSelection();
    void pasteText(const QString& text);
    bool acceptsDrop(const QMimeData* mime) const;
    int boundaryAt(const QPoint& point) const;

    ClockFieldEditor editor_;
    ForeignPressGuard* guard_;
    std::optional<Qt::FocusReason> expectedFocus_;
    bool reclaimingFocus_ = false;
    // Whether this field's focus-in has run. Until then no caret or selection
    // notice goes out: it would reach assistive technology before Qt tells of
    // the focus, and Orca would then take the focus from it without
    // announcing the field (it reads caret and selection with the focus).
    bool focusArrived_ = false;
    bool selectingWithMouse_ = false;
};

} // namespace tarvell::ui
