#include "ui/startup/FirstPaintProbe.h"

#include "ui/startup/AfterFirstPaint.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace tarvell::ui {
namespace {

// The process's peak resident memory so far, as the kernel counts it.
std::string PeakMemoryLine()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return line;
        }
    }
    return "VmHWM: unknown";
}

} // namespace

void ReportFirstPaint()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Processor time of all threads so far: unlike the clock, it does not
    // grow when other work on the machine delays the program.
    const std::clock_t processor = std::clock();
    std::printf("first-paint %lld\nprocessor-us %lld\n%s\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                static_cast<long long>(processor) * 1'000'000 / CLOCKS_PER_SEC,
                PeakMemoryLine().c_str());
    std::fflush(stdout);
    QCoreApplication::quit();
}

void InstallFirstPaintProbeIfAsked()
{
    if (qEnvironmentVariableIsSet("TARVELL_FIRST_PAINT_PROBE")) {
        AfterFirstPaint::run(&ReportFirstPaint);
    }
}

} // namespace tarvell::ui
