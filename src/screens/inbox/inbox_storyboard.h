#pragma once

#include <QString>

// The inbox area's storyboards: "Inbox" (the inbox, its notification page and the approval
// request list), "DraftTransaction" (the approval categories) and the approval log's own
// interface file, made by the screen factory.
namespace InboxStoryboard {

inline const QString kName = QStringLiteral("Inbox");
inline const QString kDraftTransaction = QStringLiteral("DraftTransaction");
inline const QString kApprovalLogController = QStringLiteral("ApprovalLogController");

inline const QString kInboxController = QStringLiteral("InboxController");
inline const QString kNotificationController = QStringLiteral("NotificationController");
inline const QString kRequireApprovalController = QStringLiteral("RequireApprovalController");
inline const QString kDraftTransactionController = QStringLiteral("DraftTransactionController");

// Registers the area's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace InboxStoryboard
