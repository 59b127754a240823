#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace platform {

// User preferences, kept in an INI file in the app data folder.
class UserDefaults {
public:
    static UserDefaults& standard();

    QVariant objectForKey(const QString& key) const;
    QString stringForKey(const QString& key) const;  // "" when absent
    qint64 integerForKey(const QString& key) const;  // 0 when absent or not a number
    double doubleForKey(const QString& key) const;
    bool boolForKey(const QString& key) const;
    bool contains(const QString& key) const;
    QStringList allKeys() const;

    void setObject(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);
    void synchronize();

    // Reopens the store at the current data folder (after AppPaths::setRootOverride in tests).
    void reload();

    // Changes at every write, removal and reload, so that values read from the preferences
    // can be kept until then.
    quint64 revision() const { return revision_; }

private:
    UserDefaults();
    ~UserDefaults();
    std::unique_ptr<QSettings> settings_;
    quint64 revision_ = 0;
};

}  // namespace platform
