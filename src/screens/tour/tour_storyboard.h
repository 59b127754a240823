#pragma once

#include <QString>

// The guided tours' overlays.
namespace TourStoryboard {

inline const QString kTour = QStringLiteral("Tour");
inline const QString kTourApprovalController = QStringLiteral("TourApprovalController");

// The chooser of the features' tours, presented by the dashboard.
inline const QString kTourFeature = QStringLiteral("TourFeature");
inline const QString kTourFeatureController = QStringLiteral("TourFeatureController");

// The view-based chooser, made from its own interface file; no screen opens it.
inline const QString kTourFeatureViewController = QStringLiteral("TourFeatureViewController");

// Registers the overlays with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace TourStoryboard
