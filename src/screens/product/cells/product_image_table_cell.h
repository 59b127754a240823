#pragma once

#include "components/kit_cell_base.h"

class LKUploadView;

// The picture row of the product form: one upload box, centred at the top of the row, on the
// form's own ground. The form gives the box its delegate and its picture each time it sets the
// row up; the row itself neither highlights nor reacts to a tap.
class ProductImageTableCell : public KitRowCell {
    Q_OBJECT
public:
    explicit ProductImageTableCell(QWidget* parent = nullptr);

    QWidget* mainView() const { return mainView_; }
    LKUploadView* uploadView() const { return uploadView_; }

protected:
    void initialization() override;

private:
    QWidget* mainView_ = nullptr;
    LKUploadView* uploadView_ = nullptr;
};
