#pragma once

#include "platform/error.h"
#include "platform/ui/paged_list_state.h"
#include "platform/ui/placement.h"

#include <QString>

#include <functional>

class BaseScreenView;
class BaseViewController;

// How a list screen (and any screen that had nothing to show yet) shows a failed load: the error
// view with Retry in place of the empty state, so that a failure never looks like empty data.
namespace PageFailure {

// The text of a failure: its message, or the app's general failure text ("Common-SomethingWentWrong")
// when the message is empty (a failed answer with a body of `{}` or none).
QString messageOf(const QString& message);

// The error view over `placement` of `view` (the whole view by default): the failure picture, the
// text of `message` (messageOf) and a "Common-Retry" button whose tap runs `handler`. It replaces
// any empty state the view shows (object name "errorView").
void showErrorView(BaseScreenView* view, const QString& message, std::function<void()> handler,
                   const platform::ui::Placement& placement = platform::ui::fillParent());

// A list's failed page, shown as its paging state says (`shown`, its empty view after the failure):
// no connection the no-connection view over `view`; a list that shows nothing the error view over
// `view` with the error's message and Retry; either runs `handler` while `screen` lives. With rows
// on show (or no view) the screen's message that fits the failure
// (BaseViewController::showCorrespondingErrorMessageWithError) and the rows stay.
void show(BaseViewController* screen, BaseScreenView* view, platform::ui::PagedListState::EmptyView shown,
          const platform::Error& error, qint64 responseCode, std::function<void()> handler);

}  // namespace PageFailure
