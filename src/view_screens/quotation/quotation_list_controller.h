#pragma once

#include "components/base_scroll_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_search_view.h"
#include "platform/debouncer.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/table_view.h"
#include "services/transaction_web_service.h"

#include <memory>

class QuotationListView;
class TransactionPagesService;

// What the two quotation lists share: the screen view (a search field over the table, which
// this screen feeds and answers), the quotes' status request through a service a test can
// replace, the search check a second after the last keystroke, and the navigation bar shown.
class QuotationListController : public BaseViewController,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate,
                                public BaseScrollScreenViewDelegate,
                                protected LKSearchViewDelegate {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 1000;

    explicit QuotationListController(QWidget* parent = nullptr);
    ~QuotationListController() override;

    // A test hands in a fake before the screen loads.
    void setService(std::unique_ptr<TransactionPagesService> service);

    QuotationListView* mainView() const { return mainView_; }
    platform::ui::TableView* tableView() const;
    SearchTextField* txtSearch() const;

    // The check that the search field schedules.
    virtual void getHintsFromTextField() = 0;

protected:
    using Request = platform::ui::PagedListState::Request;

    void viewWillAppear(bool animated) override;

    // The sales quotes of `status` ("open", "closed"): the request's page and keyword, `pageSize`
    // a page. The answers run while this screen lives.
    void getQuotes(const QString& status, const Request& request, int pageSize,
                   TransactionWebService::CountedDocumentsBlock onSuccess, BaseWebService::FailureBlock onFailure);

    // Every change of the text re-arms the check; the clear button drops a check still due.
    void searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* view, qsizetype start, qsizetype length,
                                                           const QString& newString) override;
    void cancelSearchCheck() { searchCheck_.cancel(); }

private:
    std::unique_ptr<TransactionPagesService> service_;
    QuotationListView* mainView_ = nullptr;
    platform::Debouncer searchCheck_{kSearchDelayMs};
};
