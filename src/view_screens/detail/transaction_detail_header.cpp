#include "view_screens/detail/transaction_detail_header.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int kImageSize = 24;

}  // namespace

TransactionDetailHeader::TransactionDetailHeader(QWidget* parent) : BaseView(parent)
{
    setObjectName(QStringLiteral("TransactionDetailHeader"));
}

void TransactionDetailHeader::initialization()
{
    BaseView::initialization();
    setMinimumHeight(kHeight);
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    row->setSpacing(kPaddingSmall);
    imgHeader = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    imgHeader->setObjectName(QStringLiteral("imgHeader"));
    imgHeader->setFixedSize(kImageSize, kImageSize);
    row->addWidget(imgHeader, 0, Qt::AlignVCenter);
    lblHeader = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    row->addWidget(lblHeader, 1, Qt::AlignVCenter);
    btnToggle = new QPushButton(this);
    btnToggle->setObjectName(QStringLiteral("btnToggle"));
    btnToggle->setIcon(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")));
    btnToggle->setIconSize(QSize(kImageSize, kImageSize));
    btnToggle->setFocusPolicy(Qt::NoFocus);
    KitStyles::iconButton(btnToggle);
    row->addWidget(btnToggle, 0, Qt::AlignVCenter);
    connect(btnToggle, &QPushButton::clicked, this, [this] { btnToggleDidClick(btnToggle); });
}

void TransactionDetailHeader::configureHeaderWithTitle(const QString& title, const QIcon& image)
{
    runInitialization();
    lblHeader->setText(title);
    imgHeader->setImage(image);
}

void TransactionDetailHeader::setToggleVisible(bool visible)
{
    runInitialization();
    btnToggle->setVisible(visible);
}

void TransactionDetailHeader::btnToggleDidClick(QPushButton*) {}
