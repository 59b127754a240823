#include "screens/tour/tour_feature_view_controller.h"

#include "screens/shell/tour_feature_controller_delegate.h"

#include <QDebug>

// --- The view-based twin ---

TourFeatureViewController::TourFeatureViewController(QWidget* parent) : TourFeatureController(parent) {}

NewTourFeatureCollectionCell* TourFeatureViewController::makeCard()
{
    return BaseView::create<TourFeatureCollectionCell>();
}

std::function<void()> TourFeatureViewController::answerOfChoice(qint64 type) const
{
    QPointer<QObject> opener = delegate();
    return [opener, type] {
        if (auto* told = opener ? qobject_cast<TourFeatureViewControllerDelegate*>(opener.data()) : nullptr)
            told->featureAction(type);
    };
}

void TourFeatureViewController::scrollViewDidEndDecelerating()
{
    qInfo().noquote() << QStringLiteral("scrolleview scrollViewDidEndDecelerating : %1")
                             .arg(double(collectionView()->contentOffsetX()), 0, 'f', 0);
    TourFeatureController::scrollViewDidEndDecelerating();
}
