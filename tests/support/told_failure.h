#pragma once

#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"

#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// A failed first page of a list, as the screens whose own form tells every failure meet it: the
// view laid over the empty list (no connection, or the error view "errorView" with its retry) and,
// beside it, the failure told by its kind (nothing more for no connection, the retry alert for a
// time-out, a toast with the error's text for anything else).
struct FirstPageFailure {
    int code;
    QString view;  // the object name of the view over the list; empty: not checked
    bool retryAlert;
    bool toast;
};

inline const FirstPageFailure kFirstPageFailures[] = {
    {-1009, QString(), false, false},
    {-1001, QStringLiteral("errorView"), true, false},
    {500, QStringLiteral("errorView"), false, true},
};

// Checks what `screen` in `window` told of `failure` beside its view: the retry alert on top (it
// is answered), or the toast with `message`.
inline platform::ui::AlertController* expectToldByKind(const FirstPageFailure& failure, platform::ui::Window* window,
                                                       const QWidget* screen, const QString& message)
{
    auto* alert = qobject_cast<platform::ui::AlertController*>(window->topViewController());
    EXPECT_EQ(alert != nullptr, failure.retryAlert);
    const platform::ui::Toast* toast = platform::ui::Toast::current(screen);
    EXPECT_EQ(toast != nullptr, failure.toast);
    if (toast)
        EXPECT_EQ(toast->message(), message);
    return alert;
}

}  // namespace testsupport
