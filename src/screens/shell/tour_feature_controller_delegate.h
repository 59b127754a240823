#pragma once

#include <QtPlugin>

// What the feature-tour chooser calls with the chosen tour (1 sales quote, 2 sales approval,
// 3 sales by customer report, 4 expenses), once the chooser has gone.
class TourFeatureControllerDelegate {
public:
    virtual ~TourFeatureControllerDelegate() = default;
    virtual void featureDidSelect(qint64 type) = 0;
};
Q_DECLARE_INTERFACE(TourFeatureControllerDelegate, "TourFeatureControllerDelegate")

// The view-based chooser's opener: told `featureAction` with the chosen tour, the same values.
class TourFeatureViewControllerDelegate {
public:
    virtual ~TourFeatureViewControllerDelegate() = default;
    virtual void featureAction(qint64 type) = 0;
};
Q_DECLARE_INTERFACE(TourFeatureViewControllerDelegate, "TourFeatureViewControllerDelegate")
