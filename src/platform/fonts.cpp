#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>

#include <array>
#include <optional>

namespace platform {

namespace {

// The faces the app's named fonts use, as installed under the shared data folders.
struct FaceFile {
    const char* file;
    const char* family;
    int weight;
    bool italic;
};

constexpr std::array<FaceFile, 8> kFaceFiles = {{
    {"Inter-Light.otf", "Inter", QFont::Light, false},
    {"Inter-Regular.otf", "Inter", QFont::Normal, false},
    {"Inter-Medium.otf", "Inter", QFont::Medium, false},
    {"Inter-SemiBold.otf", "Inter", QFont::DemiBold, false},
    {"Inter-Bold.otf", "Inter", QFont::Bold, false},
    {"Inter-Italic.otf", "Inter", QFont::Normal, true},
    {"Inter-BoldItalic.otf", "Inter", QFont::Bold, true},
    {"InterDisplay-Bold.otf", "Inter Display", QFont::Bold, false},
}};
constexpr size_t kRegular = 1;

constexpr const char* kFontFolder = "fonts/opentype/inter/";
constexpr const char* kDefaultFamily = "Inter";

// Each face file is registered once; answers whether it is there.
std::array<std::optional<bool>, kFaceFiles.size()>& loadedFaces()
{
    static std::array<std::optional<bool>, kFaceFiles.size()> loaded;
    return loaded;
}

// Text that names no font of its own (plain labels, the navigation bar) is drawn in the app's
// family as well, not in whatever family the machine prefers.
void useFamilyByDefault()
{
    QFont font = QGuiApplication::font();
    font.setFamilies({QLatin1String(kDefaultFamily)});
    QGuiApplication::setFont(font);
}

bool loadFace(size_t index)
{
    std::optional<bool>& loaded = loadedFaces()[index];
    if (loaded)
        return *loaded;
    const FaceFile& face = kFaceFiles[index];
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QLatin1String(kFontFolder) + QLatin1String(face.file));
    loaded = !path.isEmpty() && QFontDatabase::addApplicationFont(path) >= 0;
    if (!*loaded)
        qWarning("fonts: the face %s is missing; text falls back to the default family", face.file);
    // The first face of the app's family that arrives makes it the default.
    static bool familyIsDefault = false;
    if (*loaded && !familyIsDefault && qstrcmp(face.family, kDefaultFamily) == 0) {
        familyIsDefault = true;
        useFamilyByDefault();
    }
    return *loaded;
}

bool haveGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

bool loadBundledFonts()
{
    // Fonts need the GUI application; without one nothing is loaded yet.
    if (!haveGuiApplication())
        return false;
    bool all = true;
    for (size_t i = 0; i < kFaceFiles.size(); ++i)
        all = loadFace(i) && all;
    return all;
}

bool loadBundledFace(const QString& family, int weight, bool italic)
{
    if (!haveGuiApplication())
        return false;
    for (size_t i = 0; i < kFaceFiles.size(); ++i) {
        const FaceFile& face = kFaceFiles[i];
        if (family == QLatin1String(face.family) && weight == face.weight && italic == face.italic)
            return loadFace(i);
    }
    return loadFace(kRegular);
}

QFont fontFittingWidth(QFont face, const QString& text, int width, int smallestPixels)
{
    int pixels = face.pixelSize() > 0 ? face.pixelSize() : QFontInfo(face).pixelSize();
    while (pixels > smallestPixels && QFontMetricsF(face).horizontalAdvance(text) > width)
        face.setPixelSize(--pixels);
    return face;
}

}  // namespace platform
