/*
 * Builds a tile with a bordered picture over a wrapping label, then fills both from a title and an
 * image address when the cell is configured. The two widgets do not exist until initialization has
 * run.
 */
#include "view_screens/detail/cells/attachment_cell.h"

#include "platform/ui/layer.h"
#include "components/lk_label.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QUrl>
#include <QVBoxLayout>

AttachmentCell::AttachmentCell(QWidget* parent) : BaseCollectionViewCell(parent) {}

void AttachmentCell::initialization()
{
    BaseCollectionViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPaddingSmall / 2);

    imageView = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imageView->setObjectName(QStringLiteral("imageView"));
    platform::ui::Layer::of(imageView)->setBorderWidth(1);
    platform::ui::Layer::of(imageView)->setBorderColor(UIColorExt::separatorGreyColor());
    // Stretch 1 against the label's 0 gives the picture the spare height, while the label takes
    // the height its wrapped text needs.
    column->addWidget(imageView, 1);

    label = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkTextColor(),
                                                        Qt::AlignLeft | Qt::AlignTop));
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    column->addWidget(label);
}

void AttachmentCell::configureCellWithTitle(const QString& title, const QString& imageURL)
{
    // Has to come first: label and imageView are null until initialization has created them.
    runInitialization();
    label->setText(title);
    // The loader takes only web addresses; anything else leaves the tile without a picture.
    platform::ui::ImageLoader::shared().setImage(imageView, QUrl(imageURL, QUrl::StrictMode), QIcon());
}
