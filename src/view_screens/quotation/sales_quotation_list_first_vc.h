#pragma once

#include "components/error_presentation.h"
#include "platform/ui/weak_delegate.h"
#include "view_screens/quotation/button_footer_view.h"
#include "view_screens/quotation/quotation_list_controller.h"

#include <QList>

#include <memory>

class QPushButton;
class TransInvoice;

// Told which quote the user chose in the quotation summary, and which status's whole list the
// user asked to see.
class SalesQuotationListFirstVCDelegate {
public:
    virtual ~SalesQuotationListFirstVCDelegate() = default;
    virtual void salesQuotationListFirstVCDidSelectTransaction(const std::shared_ptr<TransInvoice>& transaction)
    {
        Q_UNUSED(transaction);
    }
    virtual void openListByStatus(bool isOpen, qint64 transactionCount)
    {
        Q_UNUSED(isOpen);
        Q_UNUSED(transactionCount);
    }
};

// The sales quotes at a glance: under a search field, the first three open quotes and the first
// three closed ones, each section headed by its status and the service's count of it, with a
// "View all" footer when the status holds more than three. The open quotes are fetched first and
// the closed ones once they are in; a search typed meanwhile waits, and the text in the field is
// searched once the pair is done. Only the newest pair's answers count.
class SalesQuotationListFirstVC : public QuotationListController, public ButtonFooterViewDelegate {
    Q_OBJECT
public:
    static constexpr int kPageSize = 3;
    static constexpr int kHeaderHeight = 48;
    static constexpr int kOpenFooterHeight = 55;
    static constexpr int kClosedFooterHeight = 70;
    static constexpr int kPlaceholderTop = 32;
    static constexpr int kPlaceholderTopOverClosed = 16;

    explicit SalesQuotationListFirstVC(QWidget* parent = nullptr);
    ~SalesQuotationListFirstVC() override;

    SalesQuotationListFirstVCDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SalesQuotationListFirstVCDelegate* delegate) { delegate_ = delegate; }

    QPushButton* btnCancel() const;
    const QList<std::shared_ptr<TransInvoice>>& openedTransactions() const { return openQuotes_.rows(); }
    const QList<std::shared_ptr<TransInvoice>>& closedtransations() const { return closedQuotes_.rows(); }
    QString keyword() const { return keyword_; }
    qint64 openTransactionCount() const { return openTransactionCount_; }
    qint64 closedTransactionCount() const { return closedTransactionCount_; }
    bool isCallingApi() const { return isCallingApi_; }

    // The pair of fetches: the open quotes of `keyword`, then (once they are in) the closed ones.
    void getTransactionOpenAtKeyword(const QString& keyword);
    void getTransactionClosedAtKeyword(const QString& keyword);
    // Empties the keyword and the field.
    void clearSearchText();
    // Empties the search and fetches both sections again.
    void clearAllFilter();
    // Searches `keyword` as typed, unless the sections are being fetched.
    void transactionShouldSearchWithKeyword(const QString& keyword);
    // Leaves the search without asking the service again.
    void transactionDidFinishSearching();
    void btnCancelDidClick();
    // The field's text, as typed, to transactionShouldSearchWithKeyword.
    void getHintsFromTextField() override;

    // ButtonFooterViewDelegate: "open" or "close".
    void click(const QString& type) override;

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;

protected:
    void viewDidLoad() override;

private:
    // Where a failed fetch is told: in the view while no quote is on show.
    ErrorPresentation failureShown();
    // The retry of the open fetch, under the spinner.
    void retryOpenAtKeyword(const QString& keyword);
    void initUI();
    void initData();
    void reloadData();
    bool hasQuotes() const;
    // The quotes of a section: the closed ones in section 1, the open ones otherwise.
    const QList<std::shared_ptr<TransInvoice>>& quotesOfSection(int section) const;
    void getTransactionClosed(const Request& request);

    void searchViewDidClear(LKSearchView* view) override;

    QString keyword_;
    qint64 openTransactionCount_ = 0;
    qint64 closedTransactionCount_ = 0;
    bool isCallingApi_ = false;
    platform::ui::WeakDelegate<SalesQuotationListFirstVCDelegate> delegate_;
    // The quotes of each section, page 1 of its newest fetch: an answer of an older fetch than the
    // section's newest is dropped.
    platform::ui::PagedList<std::shared_ptr<TransInvoice>> openQuotes_{kPageSize};
    platform::ui::PagedList<std::shared_ptr<TransInvoice>> closedQuotes_{kPageSize};
};
