#pragma once

// The satisfaction prompt the table forms open after a counted save: made due for the next save
// of a kind, and found on top of the window.
#include "platform/remote_config.h"
#include "platform/ui/window.h"
#include "screens/csat/csat_special_view_controller.h"
#include "session/user_default_util.h"

#include <QJsonObject>
#include <QPushButton>

namespace formtest {

// The prompt switched on, with four saves of `csatType` counted: the fifth makes it due.
inline void primeSatisfactionPrompt(qint64 csatType)
{
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    for (int i = 0; i < 4; ++i)
        UserDefaultUtil::updateCountCSAT(csatType);
}

inline CSATSpecialViewController* shownSatisfactionPrompt(platform::ui::Window* window)
{
    return window ? qobject_cast<CSATSpecialViewController*>(window->topViewController()) : nullptr;
}

// The prompt's close button (the prompt then slides away and tells its opener).
inline QPushButton* satisfactionPromptCloseButton(CSATSpecialViewController* prompt)
{
    return prompt ? prompt->findChild<QPushButton*>(QStringLiteral("buttonCancel")) : nullptr;
}

// Long enough for the prompt's closing slide and the dismissal after it.
constexpr int kSatisfactionPromptCloseMs = 1000 + platform::ui::Window::kTransitionMs;

}  // namespace formtest
