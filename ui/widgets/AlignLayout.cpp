/*
 * Lays out a widget's children by the rules of ArrangeAligned. Each entry pairs a layout item with
 * its rule; setGeometry collects the rules in entry order and gives the rectangles back to the
 * items by the same index. The layout deletes every item it still holds when it is destroyed.
 * addAligned wraps a widget in a new item, while items that arrive through addItem fill the client
 * area.
 */
#include "ui/widgets/AlignLayout.h"

#include "ui/platform/QtPixels.h"

#include <QWidgetItem>

#include <vector>

namespace tarvell::ui {

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // No constraint and a zero minimum size let the parent shrink below the heights of its bottom
    // children.
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout()
{
    // Qualified: a destructor reaches only this class's override anyway.
    while (QLayoutItem* item = AlignLayout::takeAt(0)) {
        delete item;
    }
}

void AlignLayout::addAligned(QWidget* widget, Align rule, int height)
{
    addChildWidget(widget);
    entries_.append(Entry{new QWidgetItem(widget), AlignedChild{rule, height}});
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item)
{
    // Items that come in through QLayout's own API get the Client rule, whose height is not used.
    entries_.append(Entry{item, AlignedChild{Align::Client, 0}});
}

QSize AlignLayout::sizeHint() const
{
    // The hint is the same empty size as the minimum, so the layout asks nothing of its parent.
    return minimumSize();
}

QSize AlignLayout::minimumSize() const
{
    return QSize(0, 0);
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    std::vector<AlignedChild> rules;
    for (const Entry& entry : entries_) {
        rules.push_back(entry.rule);
    }
    // The rectangles come back in the order of the rules, so rects[i] belongs to entries_[i].
    const auto rects = ArrangeAligned(ToPixelRect(area), rules);
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        entries_[i].item->setGeometry(ToQRect(rects[static_cast<std::size_t>(i)]));
    }
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= entries_.size()) {
        return nullptr;
    }
    return entries_.takeAt(index).item;
}

int AlignLayout::count() const
{
    return static_cast<int>(entries_.size());
}

} // namespace tarvell::ui
