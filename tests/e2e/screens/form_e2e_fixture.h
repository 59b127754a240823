#pragma once

// The entry forms on a real window against the sandbox's demo company over loopback: the demo
// owner signed in (staging flavour), the English tables, the clock pinned to 2 March 2026 10:00,
// and what the sandbox received, to compare whole.
#include "../services/catalogue_e2e_fixture.h"

#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"

#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class FormE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        platform::Clock::pin(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    }
    void TearDown() override
    {
        delete window.data();
        platform::Clock::pin(QDateTime());
        CatalogueE2E::TearDown();
    }

    // A JSON object laid out one member a line, so that a failed comparison shows where it differs.
    static std::string indented(const QJsonValue& object)
    {
        return QJsonDocument(object.toObject()).toJson(QJsonDocument::Indented).toStdString();
    }

    // The requests of `method` on the signed-in `path` that the sandbox received, in order.
    QList<QJsonObject> requestsTo(const QString& method, const QString& path) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["method"].toString() == method && request["path"].toString() == signedInPath(path))
                found << request.toObject();
        return found;
    }

    // The alert or sheet on top of the window, or null.
    platform::ui::AlertController* shownAlert() const
    {
        return window ? qobject_cast<platform::ui::AlertController*>(window->topViewController()) : nullptr;
    }

    // Taps the button of that title on the alert or sheet on top, once it shows.
    void tap(const QString& title)
    {
        QPushButton* button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = shownAlert() ? shownAlert()->buttonWithTitle(title) : nullptr;
            return button && button->isVisible();
        })) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QPointer<platform::ui::Window> window;
};
