#pragma once

#include "models/menu_enums.h"

#include <memory>

class ApprovalLogController;
class DraftTransactionController;
class InboxController;
class NotificationController;
class RequireApprovalController;
class TransInvoice;

// The inbox area's screens as the router and the inbox open them: each maker answers a new
// screen with its inputs set through its typed setters, or null when the screen factory makes
// none of its class.
namespace InboxRoutes {

InboxController* makeInbox(bool isOpenTour);
// The inbox's pages: the notifications and the approval categories.
NotificationController* makeNotificationPage();
DraftTransactionController* makeApprovalCategories(bool isOpenTour);
// The approval requests of one category.
RequireApprovalController* makeRequireApproval(bool isOpenTour, RequireApproveType type);
// The approval log of a document.
ApprovalLogController* makeApprovalLog(const std::shared_ptr<TransInvoice>& document);

}  // namespace InboxRoutes

// A screen the approval tour returns to: the dashboard starts the tour's first step again when
// the inbox goes back to it.
class ApprovalTourStep1Return {
public:
    virtual ~ApprovalTourStep1Return() = default;
    virtual void setIsOpenApprovalTourStep1(bool value) = 0;
};
