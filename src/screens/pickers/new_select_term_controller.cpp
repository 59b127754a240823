#include "screens/pickers/new_select_term_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "models/select_type.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "screens/pickers/cells/new_select_tax_table_cell.h"

#include <QPointer>

namespace {

constexpr int kEmptyStateRows = 4;

}  // namespace

NewSelectTermController::NewSelectTermController(QWidget* parent)
    : PullUpSheetController(parent), viewModel_(std::make_unique<PickerViewModel>())
{
}

NewSelectTermController::~NewSelectTermController() = default;

void NewSelectTermController::setViewModel(std::unique_ptr<PickerViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
}

void NewSelectTermController::viewDidLoad()
{
    PullUpSheetController::viewDidLoad();
    titleLabel()->setText(
        platform::Localization::shared().localized(QStringLiteral("Select-Term"), QStringLiteral("Common")));
    tableView()->registerCell<NewSelectTaxTableCell>();
    getTermList();
}

void NewSelectTermController::loadMore()
{
    // The counter goes up even while a request runs; that load is then dropped.
    ++page_;
    getTermList();
}

void NewSelectTermController::getTermList()
{
    if (isCallingApi_)
        return;
    isCallingApi_ = true;
    loadingActivity()->startAnimating();
    mainView()->hideEmptyView();
    viewModel_->getResources(
        SelectTypeTerm, 0, QString(),
        platform::ui::guarded(this,
                              [this](const QList<PickerItem>& items, qint64 totalPages) {
                                  isCallingApi_ = false;
                                  loaded_ = true;
                                  arrayTerm_ = items;
                                  isEndOfPage_ = page_ >= totalPages;
                                  reloadData();
                              }),
        platform::ui::guarded(this, [this](const platform::Error& error, qint64 code) {
            isCallingApi_ = false;
            loadingActivity()->stopAnimating();
            showCorrespondingErrorMessageWithError(error, int(code), [this] { getTermList(); });
            stopLoadMore();
            setLoadMoreEnabled(!isEndOfPage_);
        }));
}

void NewSelectTermController::reloadData()
{
    tableView()->reloadData();
    stopLoadMore();
    setLoadMoreEnabled(!isEndOfPage_);
    loadingActivity()->stopAnimating();
    if (arrayTerm_.isEmpty())
        mainView()->showEmptyDataInView(tableView());
    updateConstraintTable();
}

int NewSelectTermController::numberOfRows() const
{
    return loaded_ && arrayTerm_.isEmpty() ? kEmptyStateRows : int(arrayTerm_.size());
}

int NewSelectTermController::numberOfRowsInSection(platform::ui::TableView*, int)
{
    return int(arrayTerm_.size());
}

platform::ui::TableViewCell* NewSelectTermController::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                            const platform::ui::IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewSelectTaxTableCell>(indexPath);
    const int row = indexPath.row;
    if (row < 0 || row >= arrayTerm_.size()) {
        cell->loadDataWithText(QString(), false);
        return cell;
    }
    const auto term = arrayTerm_.at(row).as<Term>();
    cell->loadWithTerm(*term, termSelected && termSelected->ID == term->ID);
    return cell;
}

void NewSelectTermController::didSelectRowAtIndexPath(platform::ui::TableView* tableView,
                                                      const platform::ui::IndexPath& indexPath)
{
    const int row = indexPath.row;
    if (row < 0 || row >= arrayTerm_.size())
        return;
    termSelected = arrayTerm_.at(row).as<Term>();
    tableView->reloadData();
    auto* delegate = delegate_.get();
    QPointer<QObject> delegateObject = dynamic_cast<QObject*>(delegate);
    const bool plainDelegate = delegate && !delegateObject;
    const auto term = termSelected;
    Completion completion = completion_;
    closeAfterChoice([delegate, delegateObject, plainDelegate, term, completion] {
        if (delegate && (plainDelegate || delegateObject))
            delegate->selectTerm(term);
        if (completion)
            completion(term);
    });
}
