#pragma once

// What the document viewers' screen tests share: the real web engine, a small PDF and picture
// made in the test, the scripted photo-library question and export dialog, and waiting for loads.

#include "platform/app_paths.h"
#include "platform/main_queue.h"
#include "platform/photos.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/web_view.h"
#include "screens/transaction/viewer/lekora_document_picker_view_controller.h"
#include "support/screen_test.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

class ViewerScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::ui::WebEngineView::install();
        platform::Photos::setPrompt([this](std::function<void(bool)> answer) {
            ++questions;
            answer(grant);
        });
        LekoraDocumentPickerViewController::setChooser(
            [this](QWidget*, const QString& suggested, std::function<void(const QString&)> answer) {
                offeredNames << suggested;
                answer(exportTarget);
            });
    }

    void TearDown() override
    {
        close();
        platform::ui::WebView::setMaker({});
        platform::Photos::setPrompt({});
        LekoraDocumentPickerViewController::setChooser({});
        ScreenTest::TearDown();
    }

    static QString documents() { return platform::AppPaths::documentsDirectory(); }

    // A one-page PDF with a heading and a line of text, in the documents folder.
    static QUrl makePdf(const QString& name)
    {
        const QString path = QDir(documents()).filePath(name);
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setResolution(96);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(28);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QPoint(40, 80), QStringLiteral("INVOICE"));
        font.setPixelSize(14);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QPoint(40, 120), QStringLiteral("No. INV/2026/10021"));
        painter.drawText(QPoint(40, 145), QStringLiteral("PT Lekora Demo - Rp. 1.250.000"));
        painter.end();
        return QUrl::fromLocalFile(path);
    }

    // A picture of 120 x 80 points in the documents folder.
    static QUrl makePicture(const QString& name, const char* format)
    {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(0x1d, 0x2b, 0x4f));
        QPainter painter(&picture);
        painter.fillRect(QRect(20, 20, 80, 40), QColor(0x57, 0xc1, 0xe8));
        painter.end();
        const QString path = QDir(documents()).filePath(name);
        picture.save(path, format);
        return QUrl::fromLocalFile(path);
    }

    // Runs the real event loop (the engine works in other processes) until `done`.
    template <class F>
    bool waitFor(F done, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] {
            platform::MainQueue::advance(50);
            return done();
        }, timeoutMs);
    }

    int questions = 0;
    bool grant = true;
    QStringList offeredNames;
    QString exportTarget;
};
