#pragma once

#include "components/lk_keyboard.h"
#include "support/screen_test.h"

#include <QPushButton>
#include <QTest>

namespace testsupport {

// Taps `keys` on the keypad of the PIN pad below `root`: digits, and "<" for backspace.
inline void tapPinKeys(const QObject* root, const QString& keys)
{
    auto* keyboard = findIn<LKKeyboard>(root, QStringLiteral("keyboard"));
    for (const QChar c : keys) {
        LKKeyboardButton* key = c == QLatin1Char('<') ? keyboard->btnDelete() : keyboard->btnArray()[c.digitValue()];
        QTest::mouseClick(key->btnKeypad(), Qt::LeftButton);
    }
}

}  // namespace testsupport
