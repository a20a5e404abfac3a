#include "ui/fonts/ApplicationFonts.h"

#include <QFontDatabase>
#include <QString>

#include <array>

namespace tarvell::ui {
namespace {

constexpr std::array<const char*, 2> kFontFiles{
    ":/fonts/LiberationSans-Regular.ttf",
    ":/fonts/LiberationSans-Bold.ttf",
};

bool RegisterAll()
{
    bool all = true;
    for (const char* file : kFontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
            qWarning("font %s could not be registered", file);
            all = false;
        }
    }
    return all;
}

} // namespace

bool RegisterApplicationFonts()
{
    static const bool registered = RegisterAll();
    return registered;
}

} // namespace tarvell::ui
