#pragma once

#include <QtGlobal>

class CSATFeedbackViewController;
class CSATSpecialViewController;
class QObject;

// The satisfaction surveys as the router opens them: each maker answers a new screen, or null
// when the screen factory makes none of its class.
namespace CSATRoutes {

// The popup of the feature `type` (CSATType); `delegate` is the opener when it adopts
// CSATSpecialViewControllerDelegate (null otherwise).
CSATSpecialViewController* makeSpecial(qint64 type, QObject* delegate);
// The general survey; it takes no input.
CSATFeedbackViewController* makeGeneral();

}  // namespace CSATRoutes
