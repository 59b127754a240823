#pragma once

#include "platform/ui/paged_list.h"
#include "platform/ui/weak_delegate.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/pull_up_sheet_controller.h"

#include <QStringList>
#include <QVariant>

#include <memory>

class Account;
class PaymentMethod;

// Told of the item chosen in a pull-up selection sheet, once the sheet is gone: a
// std::shared_ptr<Account> (kind 1), a std::shared_ptr<PaymentMethod> (kind 12) or the shown
// text (kinds 20 and 21), with the sheet's kind.
class SelectedItemPopupControllerDelegate {
public:
    virtual ~SelectedItemPopupControllerDelegate() = default;
    virtual void newSelectedItem(const QVariant& item, qint64 type) = 0;
};

// The pull-up selection sheet: one choice among the company's cash and bank accounts (kind 1)
// or payment methods (12), fetched page by page, or among the report periods (20) and document
// types (21). A tapped row moves the radio mark; the sheet then slides out and tells its delegate
// (and its completion) after it is gone. Closing without a choice tells nobody.
class SelectedItemPopupController : public PullUpSheetController {
    Q_OBJECT
public:
    using Completion = std::function<void(const QVariant& item, qint64 type)>;

    explicit SelectedItemPopupController(QWidget* parent = nullptr);
    ~SelectedItemPopupController() override;

    // Set by the opener before the sheet is shown.
    qint64 selectType = 12;
    QString titleScreen;
    std::shared_ptr<PaymentMethod> paymentMethodSelected;
    std::shared_ptr<Account> accountSelected;
    QString stringSelected;
    SelectedItemPopupControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SelectedItemPopupControllerDelegate* delegate) { delegate_ = delegate; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    void setViewModel(std::unique_ptr<PickerViewModel> viewModel);
    // The action of the close control: slides out over 0.5 s and tells nobody.
    void closeButonAction() { closeButtonAction(); }

    // The rows' texts, in order.
    QStringList rowTexts() const;
    // Whether the row shows the active radio.
    bool isRowSelected(int row) const;
    const platform::ui::PagedListState& paging() const { return items_.state(); }

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    int numberOfRows() const override;
    void loadMore() override;

private:
    bool isFetched() const;
    void localization();
    void initData();
    void getApi(const platform::ui::PagedListState::Request& request);
    void retry();
    // The rows again, or for `nextPage` the rows a later page added after them.
    void reloadData(bool nextPage = false);

    std::unique_ptr<PickerViewModel> viewModel_;
    platform::ui::WeakDelegate<SelectedItemPopupControllerDelegate> delegate_;
    Completion completion_;
    QStringList arrayItem_;
    platform::ui::PagedList<PickerItem> items_{1};
};
