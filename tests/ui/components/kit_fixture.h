#pragma once

#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

// The kit's controls on the test clock, with the app's English texts and the default phone shape.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::MainQueue::setManual(true);
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        platform::Screen::main().reset();
    }

    static QString text(const char* key) { return platform::Localization::shared().localized(QString::fromLatin1(key)); }
};
