#pragma once

#include "components/lk_keyboard.h"
#include "screens/setting/pin_code_view.h"
#include "support/screen_test.h"
#include "support/test_support.h"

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

// Waits until the PIN pad below `root` has the answer of the check of its entry (the check runs
// off the main thread and is slow on purpose: on a busy machine it takes seconds); false when it
// did not come in time.
inline bool waitForPinCheck(const QObject* root)
{
    QPointer<PinCodeView> pad = findIn<PinCodeView>(root, QStringLiteral("mView"));
    return waitUntil([&pad] { return !pad || !pad->isChecking(); }, 60000);
}

}  // namespace testsupport
