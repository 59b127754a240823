#include "screens/ctdetail/choice/ct_choice_list_view.h"

#include "components/lk_list_item_cell.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

CTChoiceListView::CTChoiceListView(QWidget* parent, QString cellIdentifier)
    : BaseScreenView(parent), cellIdentifier_(std::move(cellIdentifier))
{
}

void CTChoiceListView::initialization()
{
    BaseScreenView::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    tableView_->registerCell<LKListItemCell>(cellIdentifier_);
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());
    layout->addWidget(tableView_);
    // The view is held weakly: a pull after the screen has gone does nothing.
    tableView_->addPullToRefresh([view = QPointer<CTChoiceListView>(this)] {
        if (view)
            view->choiceShouldRefresh();
    });
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void CTChoiceListView::reloadData()
{
    if (auto* control = tableView_->pullToRefreshControl())
        control->stopAnimating();
    tableView_->reloadData();
}

int CTChoiceListView::numberOfRowsInSection(TableView*, int)
{
    return std::max(numberOfChoices(), 0);
}

platform::ui::TableViewCell* CTChoiceListView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = static_cast<LKListItemCell*>(tableView->dequeueReusableCell(cellIdentifier_, indexPath));
    cell->setTitle(nameOfChoiceAtIndex(indexPath.row));
    cell->setChecked(isChosenAtIndex(indexPath.row));
    return cell;
}

void CTChoiceListView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    choiceDidSelectAtIndex(indexPath.row);
}
