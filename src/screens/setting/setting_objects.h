#pragma once

#include <QList>
#include <QString>

// One row of the settings table: its title (already in the app's language; the screen picks the
// row's action by it) and the name of its picture.
struct SettingMenu {
    QString title;
    QString iconName;

    SettingMenu() = default;
    SettingMenu(const QString& title, const QString& iconName) : title(title), iconName(iconName) {}
};

// One group of rows under its title.
struct SettingObjects {
    QString name;
    QList<SettingMenu> arraySection;

    SettingObjects() = default;
    SettingObjects(const QString& name, const QList<SettingMenu>& array) : name(name), arraySection(array) {}
};
