#pragma once

// The engine's own view under a web view of the app, for the tests that drive a page's content
// (scripts, history, settings). Only for test programs that link Qt WebEngine themselves.

#include "platform/ui/web_engine_view.h"

#include <QWebEngineView>

namespace testsupport {

// Null when `view` is no engine view or the engine's module is missing.
inline QWebEngineView* engineViewOf(platform::ui::WebView* view)
{
    auto* page = qobject_cast<platform::ui::WebEngineView*>(view);
    return page ? qobject_cast<QWebEngineView*>(page->engineView()) : nullptr;
}

}  // namespace testsupport
