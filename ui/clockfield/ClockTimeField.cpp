#include "ui/clockfield/ClockTimeField.h"

#include "ui/clockfield/ClockFieldAccessible.h"
#include "ui/clockfield/ClockFieldPainter.h"
#include "ui/clockfield/ForeignPressGuard.h"
#include "ui/platform/Beep.h"
#include "ui/platform/GuardedCall.h"

#include <QFontMetrics>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarvell::ui {
namespace {

// Room between the frame and the text: "00:00" in an 8-point font has to fit
// a field 34 pixels wide.
constexpr int kInnerMargin = 2;
constexpr QSize kSizeHint(34, 21);

} // namespace

ClockTimeField::ClockTimeField(ClockFieldKind kind, QWidget* parent)
    : QWidget(parent), editor_(kind), guard_(new ForeignPressGuard(this))
{
    InstallClockFieldAccessibility();
    setFocusPolicy(Qt::StrongFocus);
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

void ClockTimeField::edit(const std::function<void()>& change)
{
    const QString before = displayText();
    const int caretBefore = editor_.caret();
    const int anchorBefore = editor_.anchor();
    change();
    const QString after = displayText();
    if (after != before) {
        NotifyClockFieldText(this, before, after);
    }
    if (editor_.caret() != caretBefore || editor_.anchor() != anchorBefore) {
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
        editor_.moveTo(anchor, false);
        editor_.moveTo(caret, true);
    });
}

void ClockTimeField::checkComplete()
{
    const std::optional<int> missing = editor_.firstUnfilledRequired();
    if (editor_.passesCompletenessCheck() || !missing) {
        return;
    }
    Beep();
    if (!isFocusedInWindow()) {
        reclaimFocus();
    }
    edit([&] { editor_.moveTo(*missing, false); });
    throw InvalidInputError();
}

QRect ClockTimeField::textArea() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return rect().adjusted(frame, frame, -frame, -frame);
}

ClockFieldGeometry ClockTimeField::textGeometry() const
{
    const QFontMetrics metrics(font());
    const std::string shown = editor_.displayText();
    ClockFieldGeometry::Advances advances{};
    for (std::size_t i = 0; i < advances.size(); ++i) {
        advances[i] = metrics.horizontalAdvance(QChar::fromLatin1(shown[i]));
    }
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

bool ClockTimeField::isFocusedInWindow() const
{
    // The window keeps its focus child while a message box is up, when no
    // widget has the application's focus.
    return window()->focusWidget() == this;
}

void ClockTimeField::reclaimFocus()
{
    reclaimingFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    reclaimingFocus_ = false;
}

bool ClockTimeField::emitKeyTyped(QChar key)
{
    const QPointer<ClockTimeField> self(this);
    GuardedCall(this, [&] { emit keyTyped(key); });
    return self != nullptr && isFocusedInWindow();
}

void ClockTimeField::paintEvent(QPaintEvent* /*event*/)
{
    PaintClockField(*this);
}

} // namespace tarvell::ui
