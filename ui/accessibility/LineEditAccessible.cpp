#include "ui/accessibility/LineEditAccessible.h"

#include "ui/accessibility/AccessibleEventVeto.h"
#include "ui/accessibility/AccessibleFactory.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarvell::ui {
namespace {

// Qt's line edit keeps this many pixels between its contents edge and the text.
constexpr int kLineEditTextMargin = 2;

QLineEdit* PlainLineEdit(QObject* object)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit != nullptr && edit->metaObject() == &QLineEdit::staticMetaObject ? edit : nullptr;
}

// Qt 6.4's line edit selects its text as the focus comes in, and tells of
// that selection before Qt tells of the focus; it deselects as the focus
// goes, and tells of that too. Orca 43 speaks each: "1428 selecionado" before
// the field's name and again with it, "Texto não selecionado" on leaving.
// The focus itself tells the selection, so the selection and caret changes
// of a line edit are kept back while its focus is coming in and while it
// has no focus.
class FocusArrival : public QObject {
public:
    FocusArrival() : QObject(qApp) { qApp->installEventFilter(this); }

    bool arriving(const QLineEdit* edit) const { return arriving_ == edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (QLineEdit* edit = PlainLineEdit(watched); edit != nullptr) {
                arriving_ = edit;
                // Qt tells of the focus once this event is delivered.
                QMetaObject::invokeMethod(
                    this, [this] { arriving_ = nullptr; }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QPointer<QLineEdit> arriving_;
};

bool SelectionNotHeard(const FocusArrival& arrival, QAccessibleEvent& event)
{
    if (event.type() != QAccessible::TextSelectionChanged && event.type() != QAccessible::TextCaretMoved) {
        return false;
    }
    const QLineEdit* edit = PlainLineEdit(event.object());
    return edit != nullptr && (!edit->hasFocus() || arrival.arriving(edit));
}

} // namespace

void InstallLineEditAccessibility()
{
    InstallAccessibleFor<QLineEdit, LineEditAccessible>();
    static const bool vetoed = [] {
        const auto* arrival = new FocusArrival;
        AddAccessibleEventVeto(
            [arrival](QAccessibleEvent& event) { return SelectionNotHeard(*arrival, event); });
        return true;
    }();
    (void)vetoed;
}

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : TextFieldAccessible(edit) {}

QLineEdit* LineEditAccessible::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::shownText() const
{
    return lineEdit()->displayText();
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = TextFieldAccessible::state();
    state.editable = !lineEdit()->isReadOnly();
    state.readOnly = lineEdit()->isReadOnly();
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

int LineEditAccessible::caret() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::shownSelection(int* start, int* end) const
{
    const bool selected = lineEdit()->hasSelectedText();
    *start = selected ? lineEdit()->selectionStart() : 0;
    *end = selected ? lineEdit()->selectionEnd() : 0;
}

void LineEditAccessible::select(int start, int end)
{
    if (start == end) {
        lineEdit()->setCursorPosition(start);
    } else {
        lineEdit()->setSelection(start, end - start);
    }
}

// Where the character lies while the text is not scrolled, which it never is
// while the text fits the field.
QRect LineEditAccessible::characterBox(int offset) const
{
    const QString shown = shownText();
    QStyleOptionFrame option;
    option.initFrom(lineEdit());
    const QRect contents = lineEdit()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, lineEdit())
                               .marginsRemoved(lineEdit()->textMargins());
    const QFontMetrics metrics(lineEdit()->font());
    const int left = contents.left() + kLineEditTextMargin + metrics.horizontalAdvance(shown.left(offset));
    return {left, contents.top(), metrics.horizontalAdvance(shown.at(offset)), contents.height()};
}

int LineEditAccessible::offsetAt(QPoint local) const
{
    return lineEdit()->cursorPositionAt(local);
}

// A line edit scrolls its text to keep the caret in view.
void LineEditAccessible::bringIntoView(int offset)
{
    lineEdit()->setCursorPosition(offset);
}

} // namespace tarvell::ui
