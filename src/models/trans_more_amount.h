#pragma once

#include <QtGlobal>

#include <memory>

class Account;

// One extra amount of a document of the table entry forms (a discount on the whole document, a
// deposit or a withholding), handed from the form to the bottom editor that edits it and back.
// Shared by reference: the editor changes the very value it was given. `amount` is always the
// figure as entered (the percentage when `discountType` is 1), never the money the draft
// computes from it.
class TransMoreAmount {
public:
    std::shared_ptr<Account> account;  // deposit and withholding only
    qint64 discountType = 0;           // DiscountType: 0 value, 1 percent
    double amount = 0.0;
    // Discount only: taxes are computed after the discount, that is the discount is taken before
    // tax. The sheet, the discount sub-editor and the drafts' tax maths read the flag one way.
    bool isTaxAfterDiscount = false;

    // A document's new discount value: percent, no amount yet, and taken where the document's
    // taxes already are (its `isTaxAfterDiscount`; true for a new document, a discount before
    // tax), so the sheet opens on what the document would be saved with.
    static std::shared_ptr<TransMoreAmount> newDiscount(bool isTaxAfterDiscount)
    {
        auto value = std::make_shared<TransMoreAmount>();
        value->discountType = 1;
        value->isTaxAfterDiscount = isTaxAfterDiscount;
        return value;
    }

    // The drafts keep a withholding's unit as a WithholdingType, the value as a DiscountType:
    // any unit other than 0 is percent (1) on the other side.
    static qint64 discountTypeOfWithholding(qint64 withholdingType) { return withholdingType != 0 ? 1 : 0; }
    static qint64 withholdingTypeOf(qint64 discountType) { return discountType != 0 ? 1 : 0; }

    // A new withholding value: account, unit (converted) and amount as the draft keeps them.
    static std::shared_ptr<TransMoreAmount> withholding(const std::shared_ptr<Account>& account,
                                                        qint64 withholdingType, double amount)
    {
        auto value = std::make_shared<TransMoreAmount>();
        value->account = account;
        value->discountType = discountTypeOfWithholding(withholdingType);
        value->amount = amount;
        return value;
    }

    // The set-up of a sales or purchase draft's three values: always three new values, the
    // discount's unit percent; an edited or converted document's discount value then takes the
    // draft's discount (when above 0) and its tax-after-discount choice.
    template <class Draft>
    static void setUpDraftValues(Draft& draft, bool isNewDocument)
    {
        draft.depositTrans = std::make_shared<TransMoreAmount>();
        draft.withholdingTrans = std::make_shared<TransMoreAmount>();
        draft.discountTrans = std::make_shared<TransMoreAmount>();
        draft.discountTrans->discountType = 1;
        if (isNewDocument)
            return;
        if (draft.discount > 0) {
            draft.discountTrans->discountType = draft.discountType;
            draft.discountTrans->amount = draft.discount;
        }
        draft.discountTrans->isTaxAfterDiscount = draft.isTaxAfterDiscount;
    }
};
