/*
 * Converts the Qt-free pixel types to and from QRect and QPoint through left, top, width and
 * height, so QRect's inclusive right() never enters.
 */
#pragma once

#include "ui/platform/PixelGeometry.h"

#include <QPoint>
#include <QRect>

namespace tarvell::ui {

inline QRect ToQRect(const PixelRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

inline PixelRect ToPixelRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline QPoint ToQPoint(PixelPoint point)
{
    return {point.x, point.y};
}

} // namespace tarvell::ui
