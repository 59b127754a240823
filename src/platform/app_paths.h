#pragma once

#include <QString>

namespace platform {

// Where the app keeps its files: the data folder (preferences, object store, logs)
// and the documents folder (downloaded documents and report exports).
// Tests point both at a temporary folder of their own.
class AppPaths {
public:
    static QString dataDirectory();
    static QString documentsDirectory();

    // Replaces the root of both folders (documents become <root>/Documents); empty restores the default.
    static void setRootOverride(const QString& root);
};

}  // namespace platform
