#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>

namespace platform {

namespace {

// The faces the app's named fonts use, as installed under the shared data folders.
constexpr const char* kFaceFiles[] = {
    "Inter-Light.otf",  "Inter-Regular.otf", "Inter-Medium.otf",     "Inter-SemiBold.otf",
    "Inter-Bold.otf",   "Inter-Italic.otf",  "Inter-BoldItalic.otf", "InterDisplay-Bold.otf",
};

constexpr const char* kFontFolder = "fonts/opentype/inter/";
constexpr const char* kDefaultFamily = "Inter";

bool loadFaces()
{
    bool all = true;
    for (const char* file : kFaceFiles) {
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QLatin1String(kFontFolder) + QLatin1String(file));
        if (path.isEmpty() || QFontDatabase::addApplicationFont(path) < 0) {
            qWarning("fonts: the face %s is missing; text falls back to the default family", file);
            all = false;
        }
    }
    return all;
}

// Text that names no font of its own (plain labels, the navigation bar) is drawn in the app's
// family as well, not in whatever family the machine prefers.
void useFamilyByDefault()
{
    const QString family = QLatin1String(kDefaultFamily);
    if (!QFontDatabase::families().contains(family))
        return;
    QFont font = QGuiApplication::font();
    font.setFamilies({family});
    QGuiApplication::setFont(font);
}

}  // namespace

bool loadBundledFonts()
{
    static const bool loaded = [] {
        const bool all = loadFaces();
        useFamilyByDefault();
        return all;
    }();
    return loaded;
}

}  // namespace platform
