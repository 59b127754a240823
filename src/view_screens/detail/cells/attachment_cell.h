#pragma once

#include "components/base_collection_view_cell.h"

#include <QPointer>
#include <QString>

class LKLabel;
namespace platform::ui {
class ImageView;
}

// One tile of a document's attachments on the document detail screen: the preview picture over
// the file name. A preview address that is empty or not a web address shows no picture.
class AttachmentCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit AttachmentCell(QWidget* parent = nullptr);

    QPointer<platform::ui::ImageView> imageView;
    QPointer<LKLabel> label;

    void configureCellWithTitle(const QString& title, const QString& imageURL);

protected:
    void initialization() override;
};
