#pragma once

#include <QObject>

namespace tarvell::ui {

// For start-up measurements from outside (bench/startup): once the first
// window has been painted and handed to the display, prints
// "first-paint <steady clock in nanoseconds>", "processor-us <processor time
// used so far, in microseconds>" and the peak memory line of
// /proc/self/status ("VmHWM: <n> kB") on standard output, and quits.
// Installed only while TARVELL_FIRST_PAINT_PROBE is set in the environment.
class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
};

// Installs the probe on the application when the environment asks for it.
void InstallFirstPaintProbeIfAsked();

} // namespace tarvell::ui
