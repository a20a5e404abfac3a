/*
 * Plays the platform's warning sound, or calls the installed hook in its place when one is set.
 */
#include "ui/platform/Beep.h"

#include <QApplication>

#include <utility>

namespace tarvell::ui {
namespace {

std::function<void()>& InstalledBeepHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetBeepHook(std::function<void()> hook)
{
    InstalledBeepHook() = std::move(hook);
}

void Beep()
{
    if (InstalledBeepHook()) {
        InstalledBeepHook()();
    } else {
        QApplication::beep();
    }
}

} // namespace tarvell::ui
