#pragma once

#include "screens/tour/tour_feature_controller.h"

// The view-based twin of the chooser, for an opener that adopts TourFeatureViewControllerDelegate
// (`featureAction` with the chosen value). Its cards take their texts from the default table
// (the approval card speaks of sales approvals), a closed card takes only its first entry off the
// list, closing the last one dismisses it without animation, and each rest of a drag is noted in
// the log with the offset.
class TourFeatureViewController : public TourFeatureController {
    Q_OBJECT
public:
    explicit TourFeatureViewController(QWidget* parent = nullptr);

    QList<qint64> arrayTourType() const { return arrTourType(); }
    void scrollViewDidEndDecelerating() override;

protected:
    NewTourFeatureCollectionCell* makeCard() override;
    void removeClosed(qint64 type) override { arrTourType_.removeOne(type); }
    void endWithoutCards() override { dismissViewController(false); }
    std::function<void()> answerOfChoice(qint64 type) const override;
};
