#pragma once

#include <QString>

// The "Transaction" storyboard: the screens of the document area, made by the screen factory.
namespace TransactionStoryboard {

inline const QString kName = QStringLiteral("Transaction");
// The entry form's own storyboard.
inline const QString kCreateTransaction = QStringLiteral("CreateTransaction");
// The send-by-e-mail screen's storyboard, and the document viewer's interface file.
inline const QString kNewSendEmail = QStringLiteral("NewSendEmail");
inline const QString kOpenDocumentWebController = QStringLiteral("OpenDocumentWebController");

// Whether `storyboard` is one of the area's storyboards.
inline bool owns(const QString& storyboard)
{
    return storyboard == kName || storyboard == kCreateTransaction || storyboard == kNewSendEmail ||
           storyboard == kOpenDocumentWebController;
}

// Registers the storyboard's screens with platform::ui::ScreenFactory; later calls do nothing.
void load();

}  // namespace TransactionStoryboard
