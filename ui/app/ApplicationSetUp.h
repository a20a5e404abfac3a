#pragma once

class QApplication;

namespace tarvell::ui {

// The program's application-wide settings: title, version, icon, the fonts
// the program carries and the style with the program's timings and metrics. The program and the tests
// that drive the window both start from here.
void SetUpApplication(QApplication& app);

// Whether Qt will find a display to show the window on; when not, says so in
// one line on the standard error. Call before the QApplication exists.
bool FindDisplay(int argc, char** argv);

} // namespace tarvell::ui
