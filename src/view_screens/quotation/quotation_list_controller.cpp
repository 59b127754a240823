/*
 * Hosts the list view, connects its scroll area, search field and table to this screen, and passes
 * quote requests on to the service. Subclasses supply the rows and the search check, and call
 * getQuotes for their data.
 */
#include "view_screens/quotation/quotation_list_controller.h"

#include "models/enum_util.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "view_screens/quotation/quotation_list_view.h"
#include "view_screens/transaction/transaction_pages_service.h"

#include <QVBoxLayout>

QuotationListController::QuotationListController(QWidget* parent)
    : BaseViewController(parent), service_(std::make_unique<TransactionPagesService>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<QuotationListView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    // The subclass part of the object does not exist yet while this constructor runs, so nothing
    // here may make the table ask for its rows.
    mainView_->setScrollDelegate(this);
    mainView_->searchView()->setDelegate(this);
    mainView_->tableView()->setDataSource(this);
    mainView_->tableView()->setDelegate(this);
    layout->addWidget(mainView_);
}

// Defined here because unique_ptr needs the complete TransactionPagesService type to delete it,
// and the header only declares it.
QuotationListController::~QuotationListController() = default;

void QuotationListController::setService(std::unique_ptr<TransactionPagesService> service)
{
    // The previous service is destroyed; getQuotes uses the new one without a null check, so it
    // must not be null.
    service_ = std::move(service);
}

platform::ui::TableView* QuotationListController::tableView() const
{
    return mainView_->tableView();
}

SearchTextField* QuotationListController::txtSearch() const
{
    return mainView_->txtSearch();
}

void QuotationListController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void QuotationListController::getQuotes(const QString& status, const Request& request, int pageSize,
                                        TransactionWebService::CountedDocumentsBlock onSuccess,
                                        BaseWebService::FailureBlock onFailure)
{
    service_->getTransactionWithStatus(TransactionTypeSalesQuote, status, request.page, pageSize, request.keyword,
                                       platform::ui::guarded(this, std::move(onSuccess)),
                                       platform::ui::guarded(this, std::move(onFailure)));
}

void QuotationListController::searchViewDidChangeCharactersInRangeWithNewString(LKSearchView*, qsizetype, qsizetype,
                                                                               const QString&)
{
    // The edit's details are ignored because the check reads the field itself when it runs, and so
    // sees the latest text.
    searchCheck_.schedule(this, [this] { getHintsFromTextField(); });
}
