#include "dashboard_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

void FixtureDashboardViewModel::getDashboard(DashboardCompletion completion) const
{
    static const QJsonObject summary = [] {
        QFile file(QStringLiteral(LEKORA_FIXTURES_DIR "/models/dashboard_screen.json"));
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object().value("summary").toObject();
    }();
    readDashboardAnswer(QJsonObject{{"dashboard", summary}}, completion);
}
