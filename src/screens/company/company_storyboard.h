#pragma once

#include <QString>

// The company screens of the "Setting" storyboard, made by the screen factory.
namespace CompanyStoryboard {

inline const QString kName = QStringLiteral("Setting");
inline const QString kListOfCompanyController = QStringLiteral("ListOfCompanyController");
inline const QString kCompanyController = QStringLiteral("CompanyController");
inline const QString kCompanyNameController = QStringLiteral("CompanyNameController");
inline const QString kCompanyTransactionController = QStringLiteral("CompanyTransactionController");

// Registers the screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace CompanyStoryboard
