#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Report;

// One tab of the report menu with the reports of it that the app shows.
class ReportGroup {
public:
    qint64 key = 0;   // "tab_key"
    QString nameID;   // "tab_name_bahasa"; null when absent
    QString nameEN;   // "tab_name"; null when absent
    QList<std::shared_ptr<Report>> reportList;  // "tab_content": never empty

    // The groups of the menu's "report" list, in order; groups that give none are left out.
    static QList<std::shared_ptr<ReportGroup>> initWithArray(const QJsonValue& array);
    // The same, none when the list has groups and not one of them gives a report: such a menu is a
    // malformed answer, not a menu without reports.
    static std::optional<QList<std::shared_ptr<ReportGroup>>> initReadableWithArray(const QJsonValue& array);
    // None when none of the group's entries is a report the app shows.
    static std::shared_ptr<ReportGroup> initWithDictionary(const QJsonObject& dictionary);

    // `nameID` when the app language is "id", else `nameEN`.
    QString name() const;
};
