#pragma once

namespace tarvell::ui {

// For start-up measurements from outside (bench/startup): once the first
// window has been painted and handed to the display, prints
// "first-paint <steady clock in nanoseconds>", "processor-us <processor time
// used so far, in microseconds>" and the peak memory line of
// /proc/self/status ("VmHWM: <n> kB") on standard output, and quits.
// Installed only while TARVELL_FIRST_PAINT_PROBE is set in the environment.
void InstallFirstPaintProbeIfAsked();

// The report itself. It keeps a symbol of its own, so that callgrind can dump
// its count when the report begins.
void ReportFirstPaint();

} // namespace tarvell::ui
