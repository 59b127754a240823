#pragma once

#include "components/base_collection_view_cell.h"

class LKLabel;

// The add tile after an entry form's attachments: a framed, rounded "+" as large as an
// attachment's thumbnail.
class CTAttachmentAddCollectionCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit CTAttachmentAddCollectionCell(QWidget* parent = nullptr);

    LKLabel* lblAdd() const { return lblAdd_; }
    QSize sizeHint() const override;

protected:
    void initialization() override;

private:
    LKLabel* lblAdd_ = nullptr;
};
