#include "components/show_more_ui_view.h"

#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QMouseEvent>

ShowMoreUIView::ShowMoreUIView(QWidget* parent, const ShowMoreUIViewStyle& st) : QWidget(parent), st_(st)
{
    setFixedHeight(st.height);
    setCursor(Qt::PointingHandCursor);
    lblName_ = new LKLabel(this, st.caption);
    lblName_->setObjectName(QStringLiteral("lblName"));
    imgIcon_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setFixedSize(st.arrowSize, st.arrowSize);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    row->addWidget(lblName_);
    row->addWidget(imgIcon_);
    row->addStretch(1);
}

void ShowMoreUIView::loadData(bool isExpanded)
{
    lblName_->setText(platform::Localization::shared().localized(
        isExpanded ? QStringLiteral("Common-ShowLess") : QStringLiteral("Common-ShowMore")));
    arrowName_ = isExpanded ? QStringLiteral("ArrowUp") : QStringLiteral("ArrowDown");
    imgIcon_->setImage(UIImageExt::imageNamedWithColor(arrowName_, st_.arrow));
}

void ShowMoreUIView::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // the release that follows is the tap
}

void ShowMoreUIView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        clickAction();
}

void ShowMoreUIView::clickAction()
{
    if (loadMoreAction_)
        loadMoreAction_();
}
