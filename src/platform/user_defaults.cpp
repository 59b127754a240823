/*
 * Stores preferences as key and value pairs in an INI file through one shared QSettings object.
 * The constructor runs reload, which creates that object, so the other methods use it without a
 * null check. Reads turn missing or unreadable values into plain defaults, and each set, removal
 * or reload raises revision_.
 */
#include "platform/user_defaults.h"

#include "platform/app_paths.h"

#include <QSettings>

namespace platform {

UserDefaults& UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

UserDefaults::UserDefaults()
{
    reload();
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::reload()
{
    // synchronize does not raise the count, though its sync may also bring in changes from the
    // file.
    ++revision_;
    // Writes pending changes out before the object is replaced, so the new one reads them from the
    // file.
    if (settings_)
        settings_->sync();
    // The file is made owner-only before the settings first write it; their later writes keep its mode.
    const QString path = AppPaths::dataDirectory() + QStringLiteral("/preferences.ini");
    AppPaths::prepareOwnerOnlyFile(path);
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant UserDefaults::objectForKey(const QString& key) const
{
    return settings_->value(key);
}

QString UserDefaults::stringForKey(const QString& key) const
{
    const QVariant v = settings_->value(key);
    return v.isValid() ? v.toString() : QString();
}

qint64 UserDefaults::integerForKey(const QString& key) const
{
    bool ok = false;
    const qint64 n = settings_->value(key).toLongLong(&ok);
    // Text such as "12x" gives 0, the same as a missing key; contains tells the two apart.
    return ok ? n : 0;
}

double UserDefaults::doubleForKey(const QString& key) const
{
    bool ok = false;
    const double d = settings_->value(key).toDouble(&ok);
    return ok ? d : 0.0;
}

bool UserDefaults::boolForKey(const QString& key) const
{
    const QVariant v = settings_->value(key);
    // INI files give back texts: "true"/"false" and numbers both read as flags.
    if (v.typeId() == QMetaType::QString) {
        // " TRUE " and "0.5" read as true; "0", "no" and other words as false.
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("yes"))
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0.0;
    }
    return v.toBool();
}

bool UserDefaults::contains(const QString& key) const
{
    return settings_->contains(key);
}

QStringList UserDefaults::allKeys() const
{
    return settings_->allKeys();
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    ++revision_;
    // An invalid QVariant removes the key instead of storing an empty value.
    if (!value.isValid()) {
        settings_->remove(key);
        return;
    }
    settings_->setValue(key, value);
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    ++revision_;
    // QSettings removes the keys grouped under this one too: removing "a" also drops "a/b".
    settings_->remove(key);
}

void UserDefaults::synchronize()
{
    settings_->sync();
}

}  // namespace platform
