#pragma once

#include "screens/ctdetail/account/ct_amount_editor_view_controller.h"

// The document discount editor: a value in the company currency (type 0, "Rp") or a percentage
// (type 1, "%", capped at 100), its amount, and whether it is taken before tax (the tax is
// computed on the discounted amount: `isTaxAfterDiscount`) or after. Done answers
// kNotificationSubmitCTDiscount with the type, the flag and the amount without grouping points
// ("0" when empty); Remove answers type 0, amount "0" and the flag as it stands.
class CTDiscountViewController : public CTAmountEditorViewController {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 50;

    explicit CTDiscountViewController(QWidget* parent = nullptr);

    // The document's discount: its type, its amount as shown (kept as given) and the flag.
    void setDiscountWithType(qint64 type, const QString& amount, bool isTaxAfterDiscount);
    qint64 discountType() const { return unitType(); }
    bool isTaxAfterDiscount() const { return isTaxAfterDiscount_; }
    CTPopoverCell* cellDiscountBeforeAfterTax() const { return cellBeforeAfterTax_; }

    void btnDoneDidClick() override;

    // The unit list of the base, and the before / after tax list (two rows as well): before
    // (index 0), after.
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    QList<platform::ui::TableViewCell*> makeOwnRows() override;
    void remove() override;
    // "Rp" for 0, "%" for 1, nothing for any other type.
    QString unitTitle(qint64 type) const override;

private:
    void setTaxAfterDiscount(bool isTaxAfterDiscount);

    CTPopoverCell* cellBeforeAfterTax_ = nullptr;
    bool isTaxAfterDiscount_ = true;
};
