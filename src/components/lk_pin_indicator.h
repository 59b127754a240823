#pragma once

#include "components/base_view.h"

#include <QList>

// One cell of the PIN indicator: a white outlined circle of kLabelSizeSmall points centred in
// the cell, filled white when full.
class LKCircleIndicator : public BaseView {
    Q_OBJECT

public:
    explicit LKCircleIndicator(QWidget* parent = nullptr);

    void setFull(bool full);
    bool isFull() const { return full_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool full_ = false;
};

// The row of four circles above the PIN keypad that shows how many digits are typed: four cells
// of equal width spanning the row, each as high as the row.
class LKPinIndicator : public BaseView {
    Q_OBJECT

public:
    explicit LKPinIndicator(QWidget* parent = nullptr);

    // Cells 0 to `position` full, the others empty (-1 empties all, 3 fills all).
    void setIndicatorFullUntilIncludePosition(qint64 position);
    const QList<LKCircleIndicator*>& circleArray() const { return circleArray_; }

protected:
    void initialization() override;

private:
    QList<LKCircleIndicator*> circleArray_;
};
