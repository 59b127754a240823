#pragma once

#include "components/base_collection_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <QUrl>

class CTAttachmentCollectionCell;
class LKLabel;
class QPushButton;

namespace platform::ui {
class ImageView;
}

class CTAttachmentCollectionCellDelegate {
public:
    virtual ~CTAttachmentCollectionCellDelegate() = default;
    virtual void attachmentCollectionCellDidClickDelete(CTAttachmentCollectionCell* cell) = 0;
};

// An attachment tile of an entry form's attachment row: the thumbnail (framed, rounded) or, for a
// file that is no picture, its extension in its place; the file name under it; a delete badge
// in the thumbnail's corner.
class CTAttachmentCollectionCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    static constexpr int kWidth = 120;
    static constexpr int kNameHeight = 40;
    static constexpr int kHeight = kWidth + kNameHeight;
    static constexpr int kCornerRadius = 7;

    explicit CTAttachmentCollectionCell(QWidget* parent = nullptr);

    CTAttachmentCollectionCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTAttachmentCollectionCellDelegate* delegate) { delegate_ = delegate; }
    platform::ui::ImageView* imageView() const { return imageView_; }
    QPushButton* btnDelete() const { return btnDelete_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblUnsupportedType() const { return lblUnsupportedType_; }

    // The name and the picture loaded from `imageURL` (web addresses only); no extension.
    void configureCellWithTitleAndImageURL(const QString& title, const QUrl& imageURL);
    // The name and ".<extension>" in place of the picture.
    void configureCellWithTitleAndUnsupportedFileExtensionString(const QString& title, const QString& extension);
    void btnDeleteDidClick();

    QSize sizeHint() const override { return QSize(kWidth, kHeight); }

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<CTAttachmentCollectionCellDelegate> delegate_;
    platform::ui::ImageView* imageView_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblUnsupportedType_ = nullptr;
};
