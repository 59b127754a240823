#include "screens/product/cells/warehouse_detail_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kCardRadius = 8;
constexpr int kCodeRadius = 4;

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

}  // namespace

WarehouseDetailCell::WarehouseDetailCell(QWidget* parent) : BaseTableViewCell(parent) {}

void WarehouseDetailCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("vCard"));
    KitStyles::box(card, KitStyles::BoxLook{Qt::white, kCardRadius, QColor(), 1});
    outer->addWidget(card);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingSmall);
    auto label = [card](const char* name, const LKLabelStyle& style) {
        auto* made = new LKLabel(card, style);
        made->setObjectName(QString::fromLatin1(name));
        made->setWordWrap(true);
        return made;
    };
    lblName_ = label("lblName", LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    column->addWidget(lblName_);

    containerCode_ = new QWidget(card);
    containerCode_->setObjectName(QStringLiteral("containerCode"));
    KitStyles::box(containerCode_, KitStyles::BoxLook{UIColorExt::solitudeBlueColor(), kCodeRadius, QColor(), 1});
    auto* codeRow = new QHBoxLayout(containerCode_);
    codeRow->setContentsMargins(kPaddingSmall, 2, kPaddingSmall, 2);
    lblCode_ = new LKLabel(containerCode_, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::navyBlueColor()));
    lblCode_->setObjectName(QStringLiteral("lblCode"));
    codeRow->addWidget(lblCode_);
    auto* codeLine = new QHBoxLayout;
    codeLine->addWidget(containerCode_);
    codeLine->addStretch(1);
    column->addLayout(codeLine);

    const LKLabelStyle caption = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    const LKLabelStyle value = LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor());
    column->addSpacing(kPaddingSmall);
    lblAddressTitle_ = label("lblAddressTitle", caption);
    lblAddress_ = label("lblAddress", value);
    lblDescriptionTitle_ = label("lblDescriptionTitle", caption);
    lblDescription_ = label("lblDescription", value);
    column->addWidget(lblAddressTitle_);
    column->addWidget(lblAddress_);
    column->addSpacing(kPaddingSmall);
    column->addWidget(lblDescriptionTitle_);
    column->addWidget(lblDescription_);

    lblAddressTitle_->setText(platform::localized("Address", "Product"));
    lblDescriptionTitle_->setText(platform::localized("Description", "Product"));
}

void WarehouseDetailCell::configure(const QString& name, const QString& code, const QString& address,
                                    const QString& description)
{
    lblName_->setText(name);
    lblCode_->setText(code);
    lblAddress_->setText(orDash(address));
    lblDescription_->setText(orDash(description));
    containerCode_->setVisible(!code.isEmpty());
}
