#pragma once

#include <QIODevice>
#include <QString>

class QFile;

namespace platform {

// Where the app keeps its files: the data folder (preferences, object store, logs, the secure
// store's install key) and the documents folder (downloaded documents and report exports).
// Tests point both at a temporary folder of their own.
//
// Everything there is the user's alone: both folders are made (and, when an older release made
// them, set) owner-only (0700), and every file the app keeps in them is owner-only (0600). The
// file helpers below create files with that mode and set it again on every open, so that a file
// an older release left readable by others is closed off the next time it is used.
class AppPaths {
public:
    static QString dataDirectory();
    static QString documentsDirectory();
    // The user's pictures folder (the photo library's stand-in), made when missing; under the root
    // override it is <root>/Pictures. It is the user's own folder: its mode is left as it is.
    static QString picturesDirectory();

    // Replaces the root of both folders (documents become <root>/Documents); empty restores the default.
    static void setRootOverride(const QString& root);

    // Creates `path` empty and owner-only when it is missing, and makes an existing one owner-only;
    // false when the file cannot be made or its mode cannot be set.
    static bool prepareOwnerOnlyFile(const QString& path);
    // Opens `file` in `mode`, creating it owner-only when missing, and makes it owner-only.
    static bool openOwnerOnly(QFile& file, QIODevice::OpenMode mode);
    // The process's file-creation mask becomes owner-only (077): the belt under the explicit modes,
    // for files that libraries make on their own (lock files, temporary files). Called once at launch.
    static void restrictNewFilesToOwner();
};

}  // namespace platform
