#pragma once

class QApplication;

namespace tarvell::ui {

// The program's application-wide settings: title, version, icon, the fonts
// the program carries and the style with the program's timings and metrics. The program and the tests
// that drive the window both start from here.
void SetUpApplication(QApplication& app);

} // namespace tarvell::ui
