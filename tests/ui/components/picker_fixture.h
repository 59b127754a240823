#pragma once
// The pickers, sheets and lists of the kit over a plain screen with a few rows, so that their
// backdrops have something to dim, on the test clock with the English tables.

#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/wheel_picker.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWheelEvent>

class PickerTest : public testsupport::ScreenTest {
protected:
    // The text of `key` in the current language.
    static QString text(const char* key) { return platform::Localization::shared().localized(QString::fromLatin1(key)); }

    // The host screen in a new window of the phone size `phone`.
    platform::ui::ViewController* showHostScreenAt(const QSize& phone)
    {
        startOverAt(phone);
        return showHostScreen();
    }

    // A plain screen listing a few invoices, shown in the window; answers the screen.
    platform::ui::ViewController* showHostScreen()
    {
        auto* host = new platform::ui::ViewController;
        host->setObjectName(QStringLiteral("host"));
        platform::ui::setBackgroundColor(host, UIColorExt::whiteGrayColor());
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(0, 8, 0, 0);
        column->setSpacing(1);
        for (const char* text : {"INV/00042  PT Maju Jaya", "INV/00041  CV Sinar Abadi", "INV/00040  Toko Sejahtera",
                                 "INV/00039  PT Nusantara Logistik"}) {
            auto* row = new QLabel(QString::fromLatin1(text), host);
            row->setFont(UIFontExt::smallFont());
            row->setContentsMargins(16, 0, 16, 0);
            row->setFixedHeight(56);
            platform::ui::setBackgroundColor(row, Qt::white);
            column->addWidget(row);
        }
        column->addStretch(1);
        return show(host);
    }

    // Rolls a wheel `rows` rows on (back for a negative number) as a mouse wheel does, and lets
    // it come to rest.
    void roll(platform::ui::WheelPicker* wheel, int rows)
    {
        const QPointF at(wheel->width() / 2.0, wheel->height() / 2.0);
        QWheelEvent event(at, wheel->mapToGlobal(at), QPoint(), QPoint(0, -120 * rows), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(wheel, &event);
        advance(platform::ui::WheelPicker::kSnapMs);
    }
};
