#pragma once

#include "components/base_view.h"

#include <QPointer>

class LKButton;
class LKLabel;
class QHBoxLayout;
class QLabel;

// The listener of a feature card: its main button and its close button, each with the card's
// feature (a CSATType value).
class NewTourFeatureCollectionCellDelegate {
public:
    virtual ~NewTourFeatureCollectionCellDelegate() = default;
    virtual void featureAction(qint64 type) = 0;
    virtual void closeAction(qint64 type) = 0;
};

// A card of the feature-tour chooser: a picture, a title, a description, the button that starts
// the feature's tour and a close button, in a white box inset from the card's edges.
class NewTourFeatureCollectionCell : public BaseView {
    Q_OBJECT
public:
    static constexpr int kCardHeight = 456;

    explicit NewTourFeatureCollectionCell(QWidget* parent = nullptr);

    // The content box's distance from the card's left and right edges.
    int constraintLeftContent() const { return left_; }
    int constraintRightContent() const { return right_; }
    QLabel* iconHeader() const { return iconHeader_; }
    QString iconName() const { return iconName_; }
    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* descriptionLabel() const { return descriptionLabel_; }
    LKButton* seeFeatureButton() const { return seeFeatureButton_; }
    QAbstractButton* closeButton() const { return closeButton_; }
    qint64 csatType() const { return csatType_; }
    void setDelegate(NewTourFeatureCollectionCellDelegate* delegate) { delegate_ = delegate; }

    // Fills the card for the feature `featureType`, the card at `index` (from 0) of `total`. A value
    // outside 1 to 4 leaves the picture and the texts as they are; the insets follow in every case.
    void loadData(qint64 featureType, int index, int total);
    void closeAction();
    void seeFeatureAction();

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Fills the picture and the texts of a feature 1 to 4.
    virtual void fillContent(qint64 featureType);
    // The picture is drawn from its vector when the card first paints it: the cards off the
    // screen cost nothing until they are scrolled in.
    void setIcon(const QString& name);

private:
    void setInsets(int left, int right);

    int left_ = 0;
    int right_ = 0;
    qint64 csatType_ = 0;
    NewTourFeatureCollectionCellDelegate* delegate_ = nullptr;
    QHBoxLayout* insets_ = nullptr;
    QLabel* iconHeader_ = nullptr;
    QString iconName_;
    bool iconPending_ = false;  // iconName_'s picture is still to be drawn
    LKLabel* titleLabel_ = nullptr;
    LKLabel* descriptionLabel_ = nullptr;
    LKButton* seeFeatureButton_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
};

// The card of the view-based chooser: the same card, its texts looked up in the default table,
// the approval card speaking of sales approvals, and one button title for every card.
using TourFeatureCollectionCelllDelegate = NewTourFeatureCollectionCellDelegate;

class TourFeatureCollectionCell : public NewTourFeatureCollectionCell {
    Q_OBJECT
public:
    explicit TourFeatureCollectionCell(QWidget* parent = nullptr);

    qint64 type() const { return csatType(); }

protected:
    void initialization() override;
    void fillContent(qint64 featureType) override;
};
