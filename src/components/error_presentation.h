#pragma once

#include "platform/ui/paged_list_state.h"
#include "platform/ui/placement.h"

#include <QPointer>
#include <QString>

namespace platform {
struct Error;
enum class ErrorKind;
}
class BaseScreenView;

// Where a screen tells of a failed request (BaseViewController::showErrorMessage decides from it
// and the error's kind):
// - no connection: the no-connection view over `view` with "try again", or without a view the
//   failure banner "NoConnection-Detail";
// - a screen that shows nothing yet (`nothingShown`, with a view): the error view over `view` with
//   the error's text and Retry, so that a failure never looks like empty data. The error view adds
//   to what the screen tells and never replaces it: beside it the failure is told as below;
// - a time-out (and no connection without a view, when the presentation says so): the retry alert;
// - anything else: a toast with the error's text, or the failure banner for `Message::Banner`.
// Every "try again" and Retry runs the screen's retry while the screen lives; the text of an
// error with no message is the general failure text ("Common-SomethingWentWrong").
struct ErrorPresentation {
    enum class Message { Toast, Banner };

    Message message = Message::Toast;
    QPointer<BaseScreenView> view;
    bool nothingShown = false;
    platform::ui::Placement placement = platform::ui::fillParent();
    // The older pickers' reading of a failure that got no answer at all (code 0): no connection.
    bool noAnswerIsNoConnection = false;
    // No connection without a view says nothing (the screen keeps what it shows).
    bool quietOffline = false;
    // No connection without a view offers to try again, as a time-out does (the retry alert).
    bool offlineRetries = false;
    // Beside the no-connection view the failure banner ("NoConnection-Detail") too, for screens
    // whose own form tells no connection on that banner (the base screens' form).
    bool toldBesideNoConnectionView = false;

    // The base screens' form: banner, retry alert or toast; nothing in a view.
    static ErrorPresentation toast();
    // The same with a failure banner in place of the toast.
    static ErrorPresentation banner();
    // No connection and a time-out the retry alert with the error's text, anything else a toast.
    static ErrorPresentation retryAlert();
    // In `view` (over `placement` of it): the no-connection view, and the error view while
    // nothing is shown.
    static ErrorPresentation inView(BaseScreenView* view, bool nothingShown,
                                    const platform::ui::Placement& placement = platform::ui::fillParent());
    // A list's failed page in `view`: nothing shown when its paging state says the error view
    // (`shown`, the state's empty view after the failure).
    static ErrorPresentation inView(BaseScreenView* view, platform::ui::PagedListState::EmptyView shown,
                                    const platform::ui::Placement& placement = platform::ui::fillParent());
    // The older pickers: in `view`, other failures on a banner, no answer read as no connection.
    static ErrorPresentation picker(BaseScreenView* view, bool nothingShown,
                                    const platform::ui::Placement& placement = platform::ui::fillParent());
    // A screen whose own form is the base screens' (the retry alert, the no-connection banner or a
    // toast): `inView`, with the no-connection banner beside the no-connection view too.
    static ErrorPresentation toldBesideView(BaseScreenView* view, bool nothingShown,
                                            const platform::ui::Placement& placement = platform::ui::fillParent());
    // The same for a list's failed page, nothing shown when its paging state says the error view.
    static ErrorPresentation toldBesideView(BaseScreenView* view, platform::ui::PagedListState::EmptyView shown,
                                            const platform::ui::Placement& placement = platform::ui::fillParent());

    // The kind of `error` as this presentation reads it.
    platform::ErrorKind kindOf(const platform::Error& error) const;

    // The text of a failure: its message, or the app's general failure text
    // ("Common-SomethingWentWrong") when the message is empty (a failed answer with a body of
    // `{}` or none); cut as `shownText` cuts.
    static QString messageOf(const QString& message);
    // A failure's text as a toast, banner, alert or label may show it: at most kShownChars
    // characters, a longer text cut at a character's end with "…" after it (a service may send
    // megabytes of error text; laying it all out would stall the screen). Empty stays empty.
    static QString shownText(const QString& message);
    static constexpr int kShownChars = 300;
};
