/*
 * Decides which addresses a web view may open and whether scripts run there. `classify` holds the
 * decision: it sorts an address into remote, local file or refused, using `isRemote` for the
 * scheme, `isAppFile` for the folder and `kindOf` for the extension. `isNavigationAllowed` reduces
 * that result to yes or no, so loading and navigation follow the same rules. `applyPageRules` does
 * not classify: it looks only at the scheme.
 */
#include "components/web_address.h"

#include "platform/app_paths.h"
#include "platform/localization.h"
#include "platform/ui/web_view.h"
#include "utils/constants_file_type.h"

#include <QDir>
#include <QFileInfo>

namespace WebAddress {

namespace {

// The closing "/" makes a prefix test stop at a folder boundary: "/data/Documents/" does not match
// "/data/DocumentsOld/a.pdf". A folder that does not exist gives an empty text.
QString canonicalFolder(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + QLatin1Char('/');
}

}  // namespace

bool isAppFile(const QString& filePath)
{
    // Links and ".." are resolved before the comparison, so a link inside the folder that leads
    // outside it is judged by its target. A file that does not exist has no canonical path and is
    // not an app file.
    const QString file = QFileInfo(filePath).canonicalFilePath();
    if (file.isEmpty())
        return false;
    for (const QString& folder : {platform::AppPaths::documentsDirectory(), cacheDirectory()}) {
        const QString root = canonicalFolder(folder);
        // An empty root must be skipped, because every path starts with an empty text.
        if (!root.isEmpty() && file.startsWith(root))
            return true;
    }
    return false;
}

namespace {

Target refused(const QString& reason)
{
    return Target{Kind::Refused, QUrl(), reason};
}

}  // namespace

DocumentKind kindOf(const QUrl& url)
{
    const QString path = url.path();
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot followed by a later "/" belongs to a folder name: "/a.b/file" has no extension, while
    // "/docs/report.pdf" gives "pdf".
    const QString extension = dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0 ? QString() : path.mid(dot + 1);
    namespace type = Constants::FileType;
    // The position in this list is cast to `DocumentKind`, so the order must match the enum: "xls"
    // is found at 4, which is `Xls`.
    const QString known[] = {type::kFileExtensionPNG, type::kFileExtensionJPG, type::kFileExtensionPDF,
                             type::kFileExtensionCSV, type::kFileExtensionXLS, type::kFileExtensionXLSX};
    for (qint64 i = 0; i < 6; ++i) {
        if (extension == known[i])
            return DocumentKind(i);
    }
    return Unsupported;
}

bool isRemote(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void applyPageRules(platform::ui::WebView* view, const QUrl& address)
{
    if (view)
        view->setJavaScriptEnabled(isRemote(address));
}

QString cacheDirectory()
{
    return platform::AppPaths::dataDirectory() + QStringLiteral("/Caches");
}

Target classify(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return refused(platform::localized(QStringLiteral("WebView-RefusedAddress")));
    const QString scheme = url.scheme().toLower();
    if (isRemote(url)) {
        // An http address without a host names no server to load from.
        if (url.host().isEmpty())
            return refused(platform::localized(QStringLiteral("WebView-RefusedAddress")));
        return Target{Kind::Remote, url, QString()};
    }
    if (scheme == QLatin1String("file") || (scheme.isEmpty() && QDir::isAbsolutePath(url.path()))) {
        // `toLocalFile` gives an empty text for an address without a scheme, so a bare absolute
        // path is taken from `path()`.
        const QString path = scheme.isEmpty() ? url.path() : url.toLocalFile();
        if (!isAppFile(path))
            return refused(platform::localized(QStringLiteral("WebView-RefusedFile")));
        // The kind of the file itself: a link named like a document may lead to a page.
        const QUrl file = QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath());
        if (kindOf(file) == Unsupported)
            return refused(platform::localized(QStringLiteral("WebView-RefusedFileKind")));
        return Target{Kind::LocalFile, file, QString()};
    }
    // A relative path such as "docs/a.pdf" also ends here, with an empty scheme.
    return refused(platform::localized(QStringLiteral("WebView-RefusedScheme")).arg(scheme));
}

bool isNavigationAllowed(const QUrl& url)
{
    return classify(url).kind != Kind::Refused;
}

// The pieces are tested from the left: "x/y.z/w.v" gives "y.z". The piece is returned whole,
// including a port if it has one.
QString getDomainFromString(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('/'));
    for (const QString& piece : pieces) {
        if (piece.contains(QLatin1Char('.')))
            return piece;
    }
    return QString();
}

}  // namespace WebAddress
