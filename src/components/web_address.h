#pragma once

#include <QString>
#include <QUrl>

namespace platform::ui {
class WebView;
}

// What the app's web views may open, and what a page may do. Pages load remotely over http and
// https only; local files open only from inside the app's own documents and cache folders, only
// when they are of a document kind the viewers show, and never run scripts; every other scheme
// (and a text that is no address) is refused with a message for the user.
namespace WebAddress {

enum class Kind { Remote, LocalFile, Refused };

// The document kinds by the address's extension, compared exactly ("PNG" and "jpeg" are no
// kind); the values are the older document viewer's `type` codes.
enum DocumentKind : qint64 { Png = 0, Jpg = 1, Pdf = 2, Csv = 3, Xls = 4, Xlsx = 5, Unsupported = 6 };
DocumentKind kindOf(const QUrl& url);

// A web address (http or https, by the scheme; not by the text holding "http" somewhere).
bool isRemote(const QUrl& url);

// Readies `view` for showing `address`: scripts run for web pages only, never in a local file.
// (No page of the app's web views reads other files from a local file: the engine view keeps
// that off.)
void applyPageRules(platform::ui::WebView* view, const QUrl& address);

struct Target {
    Kind kind = Kind::Refused;
    QUrl url;        // what to load (empty when refused)
    QString reason;  // why it was refused, for the user
};

// The app's cache folder (inside its data folder).
QString cacheDirectory();
// Whether `filePath` (its links followed) lies under the app's own folders: its documents folder
// or its cache.
bool isAppFile(const QString& filePath);

// Reads an address: "http(s)://..." loads remotely; "file:..." or an absolute path is a local
// file, allowed only inside the documents or cache folder (after resolving "..", links) and only
// of a document kind (`kindOf`).
Target classify(const QUrl& url);

// Whether a page may go to `url`: http, https, or a local file that `classify` allows.
bool isNavigationAllowed(const QUrl& url);

// The first "/"-separated piece of `text` that holds a "." (a web address's host); null when none.
QString getDomainFromString(const QString& text);

}  // namespace WebAddress
