#include "screens/inbox/inbox_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/inbox/approval_log_controller.h"
#include "screens/inbox/draft_transaction_controller.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/inbox_storyboard.h"
#include "screens/inbox/notification_controller.h"
#include "screens/inbox/require_approval_controller.h"

namespace InboxRoutes {

namespace {

const platform::ui::ScreenFactory& factory()
{
    return platform::ui::ScreenFactory::shared();
}

}  // namespace

InboxController* makeInbox(bool isOpenTour)
{
    auto* inbox = factory().make<InboxController>(InboxStoryboard::kName, InboxStoryboard::kInboxController);
    if (inbox)
        inbox->setIsOpenTour(isOpenTour);
    return inbox;
}

NotificationController* makeNotificationPage()
{
    return factory().make<NotificationController>(InboxStoryboard::kName, InboxStoryboard::kNotificationController);
}

DraftTransactionController* makeApprovalCategories(bool isOpenTour)
{
    auto* page = factory().make<DraftTransactionController>(InboxStoryboard::kDraftTransaction,
                                                            InboxStoryboard::kDraftTransactionController);
    if (page)
        page->setIsOpenTour(isOpenTour);
    return page;
}

RequireApprovalController* makeRequireApproval(bool isOpenTour, RequireApproveType type)
{
    auto* list = factory().make<RequireApprovalController>(InboxStoryboard::kName,
                                                           InboxStoryboard::kRequireApprovalController);
    if (!list)
        return nullptr;
    list->setIsOpenTour(isOpenTour);
    list->setRequireApprovalType(type);
    return list;
}

ApprovalLogController* makeApprovalLog(const std::shared_ptr<TransInvoice>& document)
{
    auto* log = factory().make<ApprovalLogController>(InboxStoryboard::kApprovalLogController,
                                                      InboxStoryboard::kApprovalLogController);
    if (log)
        log->setupDetail(document);
    return log;
}

}  // namespace InboxRoutes
