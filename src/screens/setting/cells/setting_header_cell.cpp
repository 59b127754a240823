/*
 * Lays out the logo beside the company and user names and covers them with a flat button that
 * passes taps to the onCompanyDetail callback. The constructor leaves the labels without text;
 * loadData fills them from the stored user and has to be called again after that user or the
 * selected company changes.
 */
#include "screens/setting/cells/setting_header_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/cells/menu_header_cell.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SettingHeaderCell::SettingHeaderCell(QWidget* parent) : platform::ui::TableViewCell(parent)
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kPadding);
    imgPhoto_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgPhoto_->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto_->setFixedSize(kLogoSide, kLogoSide);
    row->addWidget(imgPhoto_, 0, Qt::AlignVCenter);

    auto* names = new QVBoxLayout;
    names->setSpacing(kPaddingTiny);
    lblCompanyName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkTextColor()));
    lblCompanyName_->setObjectName(QStringLiteral("lblCompanyName"));
    lblCompanyName_->setWordWrap(true);
    lblUserName_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::greyTextColor()));
    lblUserName_->setObjectName(QStringLiteral("lblUserName"));
    lblUserName_->setWordWrap(true);
    names->addWidget(lblCompanyName_);
    names->addWidget(lblUserName_);
    row->addLayout(names, 1);

    // The whole company area is the button.
    btnCompany_ = new QPushButton(this);
    // The button is created after the picture and labels, so Qt stacks it above them and it
    // receives the taps. It is pinned to the cell and stays out of the row layout, where it would
    // take up space of its own.
    btnCompany_->setObjectName(QStringLiteral("btnCompany"));
    KitStyles::flatButton(btnCompany_);
    platform::ui::pin(btnCompany_, platform::ui::fillParent());
    connect(btnCompany_, &QPushButton::clicked, this, &SettingHeaderCell::openCompanyAction);
}

void SettingHeaderCell::openCompanyAction()
{
    // Calling an empty std::function throws, so a callback that was set to null is skipped.
    if (onCompanyDetail)
        onCompanyDetail();
}

void SettingHeaderCell::loadData()
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return;
    const std::shared_ptr<Company> company = user->selectedCompany;
    // With a user but no selected company, the logo name and company name are empty while the
    // user's name still shows.
    MenuHeaderCell::loadCompanyLogo(imgPhoto_, company ? company->logo : QString());
    lblCompanyName_->setText(company ? company->name : QString());
    lblUserName_->setText(user->name);
    updateGeometry();
}
