#include "screens/inbox/inbox_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/inbox/approval_log_controller.h"
#include "screens/inbox/draft_transaction_controller.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/notification_controller.h"
#include "screens/inbox/require_approval_controller.h"

namespace InboxStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kName, kInboxController, [] { return new InboxController; });
    factory.registerScreen(kName, kNotificationController, [] { return new NotificationController; });
    factory.registerScreen(kName, kRequireApprovalController, [] { return new RequireApprovalController; });
    factory.registerScreen(kDraftTransaction, kDraftTransactionController, [] { return new DraftTransactionController; });
    factory.registerScreen(kApprovalLogController, kApprovalLogController, [] { return new ApprovalLogController; });
}

}  // namespace InboxStoryboard
