#pragma once

#include <QString>
#include <QUrl>

// What the in-app browser may open. Pages load remotely over http and https only; local files
// open only from inside the app's own documents and cache folders; every other scheme (and a
// text that is no address) is refused with a message for the user.
namespace WebAddress {

enum class Kind { Remote, LocalFile, Refused };

struct Target {
    Kind kind = Kind::Refused;
    QUrl url;        // what to load (empty when refused)
    QString reason;  // why it was refused, for the user
};

// The app's cache folder (inside its data folder).
QString cacheDirectory();

// Reads an address: "http(s)://..." loads remotely; "file:..." or an absolute path is a local
// file, allowed only inside the documents or cache folder (after resolving "..", links).
Target classify(const QUrl& url);

// Whether a page may go to `url`: http, https, or a local file that `classify` allows.
bool isNavigationAllowed(const QUrl& url);

// The first "/"-separated piece of `text` that holds a "." (a web address's host); null when none.
QString getDomainFromString(const QString& text);

}  // namespace WebAddress
