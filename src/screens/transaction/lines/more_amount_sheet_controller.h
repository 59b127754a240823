#pragma once

#include "models/trans_more_amount_object.h"
#include "screens/transaction/lines/amount_sheet_controller.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace platform::ui {
class TextField;
}
class LKLabel;
class QPushButton;

// The ground of the discount and deposit sheets: they edit their own copy of an extra amount of
// the document. Add reads the typed amount (with every decimal typed) into the copy and reports
// it, delete reports a removal, both after the sheet has gone; close reports nothing.
class MoreAmountSheetController : public AmountSheetController {
    Q_OBJECT
public:
    using Completion = std::function<void(const std::optional<TransMoreAmountObject>& item, bool isRemoved)>;

    // Set before the sheet loads.
    void setItem(const TransMoreAmountObject& item) { item_ = item; }
    const TransMoreAmountObject& item() const { return item_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }

    void closePopupAction();
    void deleteAction();
    void addAction();

protected:
    MoreAmountSheetController(const Metrics& metrics, QWidget* parent);

    void backdropTapped() override { closePopupAction(); }
    // The title (named `titleName`) with the delete button "btnDelete" and the add button
    // "btnAdd", at the top of the sheet.
    void buildTitleBar(const QString& titleName);
    // The field the amount is typed in.
    virtual platform::ui::TextField* amountField() const = 0;
    // Tells the opener's delegate (of the sheet's own interface).
    virtual void tellDelegate(QObject* delegate, const std::optional<TransMoreAmountObject>& item, bool isRemoved) = 0;

    TransMoreAmountObject item_;
    LKLabel* titleLabel_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    QPushButton* btnAdd_ = nullptr;

private:
    void closeAndReport(const std::optional<TransMoreAmountObject>& item, bool isRemoved);

    QPointer<QObject> delegate_;
    Completion completion_;
};
