#include "screens/shell/walkthrough_content_page.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

WalkthroughContentPage::WalkthroughContentPage(QWidget* parent)
    : ViewController(parent)
{
}

void WalkthroughContentPage::viewDidLoad()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 48, 32, 16);
    layout->setSpacing(12);
    imgView_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgView_->setObjectName(QStringLiteral("imgView"));
    imgView_->setMinimumHeight(200);
    layout->addWidget(imgView_, 1);
    layout->addSpacing(24);
    lblHeader_ = new LKLabel(this, LKLabelStyle::forSizeCode(5, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignHCenter));
    lblHeader_->setObjectName(QStringLiteral("lblHeader"));
    layout->addWidget(lblHeader_);
    lblBottom_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignHCenter));
    lblBottom_->setObjectName(QStringLiteral("lblBottom"));
    layout->addWidget(lblBottom_);
    layout->addSpacing(8);
    fill();
}

void WalkthroughContentPage::setContent(const QString& header, const QString& bottom, const QString& image)
{
    lblHeader_->setText(header);
    lblBottom_->setText(bottom);
    imgView_->setImage(UIImageExt::imageNamed(image));
}

void NewWalkthroughContentController::fill()
{
    struct Page {
        const char* header;
        const char* bottom;
        const char* image;
    };
    static const Page kPages[] = {
        {"Inspect your business reports with ease", "Checking sales and analyzing profits can be done in one place.",
         "img_walkthrough_1"},
        {"Monitor your stocks anytime", "Keep track of your inventory and warehousing in detail.", "img_walkthrough_2"},
        {"Manage transactions wherever you are",
         "Approve or create sales, purchases, and expenses from your mobile phone.", "img_walkthrough_3"},
    };
    const Page& page = kPages[index == 1 || index == 2 ? index : 0];
    const auto& strings = platform::Localization::shared();
    const QString table = QStringLiteral("Onboarding");
    setContent(strings.localized(QString::fromUtf8(page.header), table),
               strings.localized(QString::fromUtf8(page.bottom), table), QString::fromUtf8(page.image));
}

void WalkthroughContentController::fill()
{
    const qint64 number = index >= 0 && index <= 2 ? index + 1 : 4;
    const auto& strings = platform::Localization::shared();
    const QString table = QStringLiteral("Walkthrough");
    setContent(strings.localized(QStringLiteral("Walkthrough-Header-%1").arg(number), table),
               strings.localized(QStringLiteral("Walkthrough-Bottom-%1").arg(number), table),
               QStringLiteral("Scene %1").arg(number));
}
