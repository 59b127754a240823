#include "screens/ctdetail/account/ct_discount_view_controller.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/localization.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

namespace {

QString beforeAfterTaxText(bool isTaxAfterDiscount)
{
    return platform::Localization::shared().localized(isTaxAfterDiscount
                                                          ? QStringLiteral("TransactionCreate-DiscountBeforeTax")
                                                          : QStringLiteral("TransactionCreate-DiscountAfterTax"));
}

CTAmountEditorViewController::Layout discountLayout()
{
    CTAmountEditorViewController::Layout layout;
    layout.headerKey = QStringLiteral("TransactionDetail-Discount");
    layout.rowHeight = CTDiscountViewController::kRowHeight;
    layout.unitTitleKey = QStringLiteral("TransactionCreate-DiscountUsing");
    layout.amountTitleKey = QStringLiteral("TransactionCreate-DiscountAmount");
    layout.amountPlaceholder = QStringLiteral("IDR 0,00");
    return layout;
}

}  // namespace

CTDiscountViewController::CTDiscountViewController(QWidget* parent)
    : CTAmountEditorViewController(discountLayout(), parent)
{
}

QList<platform::ui::TableViewCell*> CTDiscountViewController::makeOwnRows()
{
    cellBeforeAfterTax_ = new CTPopoverCell;
    cellBeforeAfterTax_->setObjectName(QStringLiteral("cellDiscountBeforeAfterTax"));
    cellBeforeAfterTax_->setCaptionHidden();
    LKPopoverView* popover = cellBeforeAfterTax_->popover();
    popover->setTitleFont(UIFontExt::normalFont());
    popover->setTitleColor(Qt::black);
    popover->setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    popover->setDataSource(this);
    popover->setDelegate(this);
    setTaxAfterDiscount(true);
    return {cellBeforeAfterTax_};
}

QString CTDiscountViewController::unitTitle(qint64 type) const
{
    return EnumUtil::shortStringDisplayForDiscountType(type);
}

void CTDiscountViewController::setTaxAfterDiscount(bool isTaxAfterDiscount)
{
    isTaxAfterDiscount_ = isTaxAfterDiscount;
    cellBeforeAfterTax_->popover()->setTitle(beforeAfterTaxText(isTaxAfterDiscount));
}

void CTDiscountViewController::setDiscountWithType(qint64 type, const QString& amount, bool isTaxAfterDiscount)
{
    loadViewIfNeeded();
    setUnit(type);
    cellAmount()->setAmountText(amount);
    setTaxAfterDiscount(isTaxAfterDiscount);
}

QString CTDiscountViewController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == cellBeforeAfterTax_->popover())
        return beforeAfterTaxText(index == 0);
    return CTAmountEditorViewController::popoverViewTitleOfItemAtIndex(view, index);
}

void CTDiscountViewController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == cellBeforeAfterTax_->popover())
        setTaxAfterDiscount(index == 0);
    else
        CTAmountEditorViewController::popoverViewDidSelectAtIndex(view, index);
}

void CTDiscountViewController::btnDoneDidClick()
{
    answer(kNotificationSubmitCTDiscount, {{NotificationKey::kDiscountType, QVariant::fromValue(discountType())},
                                           {NotificationKey::kTaxAfterDiscount, isTaxAfterDiscount_},
                                           {NotificationKey::kAmount, amountForAnswer()}});
}

void CTDiscountViewController::remove()
{
    answer(kNotificationSubmitCTDiscount, {{NotificationKey::kDiscountType, QVariant::fromValue(qint64(0))},
                                           {NotificationKey::kTaxAfterDiscount, isTaxAfterDiscount_},
                                           {NotificationKey::kAmount, QStringLiteral("0")}});
}
