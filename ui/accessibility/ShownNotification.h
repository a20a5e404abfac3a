#pragma once

#include <QString>

class QWidget;

namespace tarvell::ui {

// Speaks `text` for `window` at once: an accessible notification with no
// place on screen, hidden and shown again, which Orca 43 speaks as it shows.
// Qt 6.4 has no announcement of its own; Qt 6.8 brings one
// (QAccessibleAnnouncementEvent), and with a screen reader that speaks it this
// unit goes, its callers sending that event instead.
void ShowNotification(QWidget* window, const QString& text);

} // namespace tarvell::ui
