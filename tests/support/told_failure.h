#pragma once

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QTest>

#include <functional>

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

// A failed first answer: the view in the screen's place (the error view, else the no-connection
// view) and, beside it, what the screen's form tells of the failure's code.
struct ToldFailure {
    int code;
    bool errorView;
    bool alert;
    bool toast;
    bool banner;
};

// The base screens' form: the retry alert for a time-out, the no-connection banner
// "NoConnection-Detail" (beside the no-connection view), a toast with the error's text otherwise.
inline QList<ToldFailure> baseFormFailures()
{
    return {{500, true, false, true, false},
            {-1001, true, true, false, false},
            {-1009, false, false, false, true},
            {-1005, false, false, false, true}};
}

// The view-based screens' form: the no-connection view and nothing more, the retry alert for a
// time-out, a toast with the error's text otherwise.
inline QList<ToldFailure> viewFormFailures()
{
    return {{500, true, false, true, false},
            {-1001, true, true, false, false},
            {-1009, false, false, false, false},
            {-1005, false, false, false, false}};
}

// The older pickers' form: the no-connection view (also for a failure without an answer, code 0),
// the retry alert for a time-out, the failure banner with the error's text otherwise.
inline QList<ToldFailure> pickerFormFailures()
{
    return {{500, true, false, false, true},
            {-1001, true, true, false, false},
            {-1009, false, false, false, false},
            {0, false, false, false, false}};
}

// Checks what `screen` shows over `view` after the failure `c` whose text is `message`, and
// returns the button that asks again: the alert's Retry, else the view's own action.
inline QAbstractButton* expectToldBesideView(BaseViewController* screen, BaseScreenView* view,
                                             platform::ui::Window* window, const ToldFailure& c,
                                             const QString& message)
{
    LKEmptyView* shown = view->emptyView();
    EXPECT_NE(shown, nullptr);
    if (!shown)
        return nullptr;
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->objectName() == "errorView", c.errorView);
    if (c.errorView)
        EXPECT_EQ(shown->textLabel()->text(), message);
    const platform::ui::Toast* toast = platform::ui::Toast::current(screen);
    EXPECT_EQ(toast != nullptr, c.toast);
    if (toast)
        EXPECT_EQ(toast->message(), message);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window->topViewController());
    EXPECT_EQ(alert != nullptr, c.alert);
    EXPECT_EQ(screen->arrNotification().size(), c.banner ? 1 : 0);
    if (alert)
        return alert->buttonWithTitle(QStringLiteral("Retry"));
    return shown->btnAction();
}

// expectToldBesideView, then a tap on the button it returns; `settle` lets the screen take the tap
// (an alert leaves over its transition).
inline void expectToldThenAskAgain(BaseViewController* screen, BaseScreenView* view, platform::ui::Window* window,
                                   const ToldFailure& c, const QString& message, const std::function<void()>& settle)
{
    QAbstractButton* again = expectToldBesideView(screen, view, window, c, message);
    ASSERT_NE(again, nullptr);
    QTest::mouseClick(again, Qt::LeftButton);
    settle();
}

}  // namespace testsupport
