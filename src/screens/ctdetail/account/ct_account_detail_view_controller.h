#pragma once

#include "platform/ui/table_view.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"

#include <memory>

class CTAmountCell;
class CTRemoveCell;
class HorizontalSubtitleCell;
class LKLabel;
class ProductViewModel;
class TextViewCell;
class TransItem;
class TransTax;

// The account line editor: one line that books an amount, with an optional tax, to an account.
// It works on a copy of the line it is given; a tax known only by its identifier (an account's
// default tax) is read from the service. Done needs the tax's detail, an amount and an amount
// above 0, and answers kNotificationSubmitCTItemDetail with the line (quantity 1); Remove answers
// it with no line. Both then close every screen above the form, an account picker included.
class CTAccountDetailViewController : public BaseCTDetailViewController,
                                      public platform::ui::TableViewDataSource,
                                      public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kDescriptionHeight = 143;
    // The amount field keeps this much room at its right end when its font is fitted.
    static constexpr int kFitMargin = 10;

    explicit CTAccountDetailViewController(QWidget* parent = nullptr);
    ~CTAccountDetailViewController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    // The line to edit (the editor keeps a copy): called once, before the editor shows.
    void setAccountDetailWithTransItem(const std::shared_ptr<TransItem>& item);
    void getDefaultTax();
    void btnDoneDidClick();

    std::shared_ptr<TransItem> tempItem() const { return tempItem_; }
    LKLabel* lblAccountName() const { return lblAccountName_; }
    TextViewCell* cellDescription() const { return cellDescription_; }
    CTAmountCell* cellAmount() const { return cellAmount_; }
    HorizontalSubtitleCell* cellTax() const { return cellTax_; }
    CTRemoveCell* cellRemove() const { return cellRemove_; }

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void showTax(const std::shared_ptr<TransTax>& tax);
    void openTaxPicker();
    void remove();

    std::unique_ptr<ProductViewModel> viewModel_;
    std::shared_ptr<TransItem> tempItem_;
    platform::ui::TableViewCell* cellAccount_ = nullptr;
    LKLabel* lblAccountName_ = nullptr;
    TextViewCell* cellDescription_ = nullptr;
    CTAmountCell* cellAmount_ = nullptr;
    HorizontalSubtitleCell* cellTax_ = nullptr;
    CTRemoveCell* cellRemove_ = nullptr;
};
