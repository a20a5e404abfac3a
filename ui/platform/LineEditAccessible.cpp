#include "ui/platform/LineEditAccessible.h"

#include "ui/platform/AccessibleText.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarvell::ui {
namespace {

// Qt's line edit keeps this many pixels between its contents edge and the text.
constexpr int kLineEditTextMargin = 2;

QAccessibleInterface* CreateLineEditAccessible(const QString& className, QObject* object)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit != nullptr && className == QLatin1String(QLineEdit::staticMetaObject.className())) {
        return new LineEditAccessible(edit);
    }
    return nullptr;
}

} // namespace

void InstallLineEditAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(CreateLineEditAccessible);
        return true;
    }();
    (void)installed;
}

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit* LineEditAccessible::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        return lineEdit()->displayText();
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !lineEdit()->isReadOnly();
    state.readOnly = lineEdit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const bool valid = selectionIndex == 0 && lineEdit()->hasSelectedText();
    *startOffset = valid ? lineEdit()->selectionStart() : 0;
    *endOffset = valid ? lineEdit()->selectionEnd() : 0;
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        lineEdit()->deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    return TextRange(lineEdit()->displayText(), startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(lineEdit()->displayText().size());
}

// Where the character lies while the text is not scrolled, which it never is
// while the text fits the field.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString shown = lineEdit()->displayText();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    QStyleOptionFrame option;
    option.initFrom(lineEdit());
    const QRect contents = lineEdit()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, lineEdit())
                               .marginsRemoved(lineEdit()->textMargins());
    const QFontMetrics metrics(lineEdit()->font());
    const int left = contents.left() + kLineEditTextMargin + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(shown.at(offset)), contents.height());
    return {lineEdit()->mapToGlobal(local.topLeft()), local.size()};
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = lineEdit()->mapFromGlobal(point);
    if (!lineEdit()->rect().contains(local)) {
        return -1;
    }
    return lineEdit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    WholeTextAttributeRun(offset, characterCount(), startOffset, endOffset);
    return {};
}

} // namespace tarvell::ui
