#pragma once

// The document detail screens on a real window against the sandbox's demo company over loopback:
// the demo owner signed in (staging flavour), the English tables, and the requests the sandbox
// received, each compared whole.
#include "../services/catalogue_e2e_fixture.h"

#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"

#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

class DetailScreenE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    }
    void TearDown() override
    {
        delete window.data();
        CatalogueE2E::TearDown();
    }

    // Taps the button of the alert on top once it shows.
    void tap(const QString& title)
    {
        QPushButton* button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto* alert = qobject_cast<platform::ui::AlertController*>(window->topViewController());
            button = alert ? alert->buttonWithTitle(title) : nullptr;
            return button && button->isVisible();
        })) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The requests of that method and path received so far.
    QList<QJsonObject> requestsTo(const QString& method, const QString& path) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["method"].toString() == method && request["path"].toString() == path)
                found << request.toObject();
        return found;
    }

    // The path of the PDF the app fetched after its export, once it has: the address the export
    // gave, one no one can guess, of the file `name`.
    QString fetchedPdfPath(const QString& name) const
    {
        QString path;
        EXPECT_TRUE(settle([&] {
            path = sandbox.requests().last()["path"].toString();
            return path.startsWith(QLatin1String("/files/"));
        }));
        const QRegularExpression secret(QStringLiteral("^/files/transaction_pdfs/[0-9a-f]{32}/") +
                                        QRegularExpression::escape(name) + QLatin1Char('$'));
        EXPECT_TRUE(secret.match(path).hasMatch()) << path.toStdString();
        return path;
    }

    // Waits for exactly one such request and compares it whole; a request that is not signed in
    // carries none of the session's headers.
    void expectOne(const QString& method, const QString& path, const QJsonObject& query, const QJsonValue& json,
                   bool signedIn = true)
    {
        ASSERT_TRUE(settle([&] { return !requestsTo(method, path).isEmpty(); })) << method.toStdString() << " " << path.toStdString();
        const QList<QJsonObject> found = requestsTo(method, path);
        ASSERT_EQ(found.size(), 1) << path.toStdString();
        const QJsonObject request = found.first();
        EXPECT_EQ(request["query"].toObject(), query) << path.toStdString();
        if (json.isUndefined())
            EXPECT_EQ(request["body"].toString(), QString()) << path.toStdString();
        else
            EXPECT_EQ(request["json"], json) << path.toStdString();
        const QJsonObject headers = request["headers"].toObject();
        if (signedIn) {
            expectNewerHeaders(headers, path.toStdString());
        } else {
            for (const char* header : {"authorization", "apikey", "x-lekora-locale", "x-consumer-id"})
                EXPECT_FALSE(headers.contains(QLatin1String(header))) << header;
        }
    }

    QPointer<platform::ui::Window> window;
};
