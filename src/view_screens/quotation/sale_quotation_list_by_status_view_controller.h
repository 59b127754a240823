#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "view_screens/quotation/quotation_list_controller.h"

#include <QList>

#include <memory>

class TransInvoice;

// Told when the status list closes after a quote was changed or deleted from its detail screen.
class SaleQuotationListByStatusViewControllerDelegate {
public:
    virtual ~SaleQuotationListByStatusViewControllerDelegate() = default;
    virtual void reloadSalesList(qint64 type) { Q_UNUSED(type); }
};

// Every sales quote of one status, open or closed: pages of 20 until a page that does not bring
// exactly 20, a search on number, contact and tags, pull to refresh and load-more; a quote opens
// its view-based detail. The title counts the quotes of the status that match the search.
//
// Only the answer to the newest request counts: the search runs at every keystroke (and once
// more a second after the last one), so an answer for an older keyword or a page superseded by
// a refresh is dropped. A failed page steps the list back so that the same page is asked again.
class SaleQuotationListByStatusViewController : public QuotationListController,
                                                public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(DetailTransactionViewControllerDelegate)
public:
    static constexpr int kTransactionPerPage = 20;
    static constexpr int kReloadDelayMs = 200;
    static constexpr int kPlaceholderTop = 32;
    // The list's bottom follows the keyboard in this time.
    static constexpr int kKeyboardMs = 500;

    explicit SaleQuotationListByStatusViewController(QWidget* parent = nullptr);
    ~SaleQuotationListByStatusViewController() override;

    // Set by the opener before the list loads.
    bool isOpen() const { return isOpen_; }
    void setIsOpen(bool isOpen) { isOpen_ = isOpen; }
    qint64 transactionCount() const { return transactionCount_; }
    void setTransactionCount(qint64 count) { transactionCount_ = count; }
    SaleQuotationListByStatusViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SaleQuotationListByStatusViewControllerDelegate* delegate) { delegate_ = delegate; }

    const QList<std::shared_ptr<TransInvoice>>& normalTransactions() const { return quotes_.rows(); }
    QString keyword() const { return keyword_; }
    int transactionPage() const { return quotes_.page(); }
    bool isEndOfPage() const { return isEndOfPage_; }
    bool isReloadPage() const { return isReloadPage_; }

    // Page 1 of the field's text, trimmed of spaces and tabs (an empty text lists every quote).
    void getHintsFromTextField() override;
    // The field's editing-changed action: the same check at once.
    void editChangedTextfield();
    // Tells the delegate when a quote changed, then leaves.
    void backButtonDidTap();
    void updateTitleBar();

    // DetailTransactionViewControllerDelegate
    void deleted(const std::shared_ptr<TransInvoice>& transaction) override;
    void reloadAfterSuccessWith(qint64 type) override;

    // TableViewDataSource / TableViewDelegate
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;

    // The room kept below the list: the keyboard's height while it shows, else 0.
    int constraintBotomOfMainView() const { return bottomOfMainView_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void initUI();
    void defaultDateUI();
    // The table again, or for `nextPage` only the quotes a later page added after those shown.
    void reloadData(bool nextPage = false);
    // Asks for the request's page with its keyword.
    void getTransactionAtPage(const Request& request);
    void pageArrived(const Request& request, const QList<std::shared_ptr<TransInvoice>>& quotes, qint64 total);
    void pageFailed(const Request& request, const platform::Error& error, int code);
    // Page 1 of the keyword in force, 0.2 seconds after a detail screen's report.
    void reloadAfterDetailChange();

    void searchViewDidClear(LKSearchView* view) override;
    // The list's bottom moves to `room` points above the screen's bottom, animated.
    void keyboardWillShow(int height);
    void keyboardWillHide();
    void moveBottomOfMainView(int room);

    QString keyword_;
    platform::ui::PagedList<std::shared_ptr<TransInvoice>> quotes_{kTransactionPerPage};
    bool isEndOfPage_ = false;
    platform::ui::WeakDelegate<SaleQuotationListByStatusViewControllerDelegate> delegate_;
    bool isOpen_ = false;
    bool isReloadPage_ = false;
    qint64 transactionCount_ = 0;
    int bottomOfMainView_ = 0;
};
