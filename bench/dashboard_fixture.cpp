/*
 * Hands the summary from a JSON fixture to readDashboardAnswer, wrapped in a "dashboard" object.
 */
#include "dashboard_fixture.h"

#include "bench_paths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

void FixtureDashboardViewModel::getDashboard(DashboardCompletion completion) const
{
    // Read and parsed on the first call only, so later reloads repeat no file work.
    static const QJsonObject summary = [] {
        QFile file(benchpaths::fixture(QStringLiteral("models/dashboard_screen.json")));
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object().value("summary").toObject();
    }();
    readDashboardAnswer(QJsonObject{{"dashboard", summary}}, completion);
}
