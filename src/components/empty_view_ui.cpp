/*
 * Stacks a fixed-size icon over a centred, localized title and fills both in on construction, so
 * the view needs no further set-up before it is shown.
 */
#include "components/empty_view_ui.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

EmptyViewUI::EmptyViewUI(QWidget* parent, const EmptyViewUIStyle& st) : QWidget(parent)
{
    imgIcon_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setFixedSize(st.iconSize, st.iconSize);
    imgIcon_->setImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")));
    lblTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignCenter));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setText(platform::Localization::shared().localized(QStringLiteral("EmptyTitle-General")));

    auto* column = new QVBoxLayout(this);
    column->setSpacing(st.spacing);
    // The stretches of 1 above and 2 below hold the icon and title above the middle: of 300 spare
    // points about 100 go above them and 200 below.
    column->addStretch(1);
    column->addWidget(imgIcon_, 0, Qt::AlignHCenter);
    column->addWidget(lblTitle_);
    column->addStretch(2);
}
