#include "view_screens/transaction/transaction_table_view.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "view_screens/transaction/cells/transaction_cell.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// The toolkit's dark grey: the title of a document that has no detail screen.
QColor toolkitDarkGray()
{
    return UIColorExt::captionGreyColor();
}

}  // namespace

QColor TransactionDataSource::titleColorOfTransactionAtIndexPath(const IndexPath&)
{
    return toolkitDarkGray();
}

QString TransactionDataSource::titleOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

QString TransactionDataSource::customerOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

QString TransactionDataSource::balanceOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

std::optional<QString> TransactionDataSource::balanceTitleOfTransactionAtIndexPath(const IndexPath&)
{
    return std::nullopt;
}

QString TransactionDataSource::statusOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

QColor TransactionDataSource::statusColorOfTransactionAtIndexPath(const IndexPath&)
{
    return QColor();
}

bool TransactionDataSource::shouldShowAttachmentOfTransactionAtIndexPath(const IndexPath&)
{
    return false;
}

TransactionTableView::TransactionTableView(QWidget* parent) : BaseTableScreenView(parent) {}

void TransactionTableView::initialization()
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* search = new QHBoxLayout;
    search->setSpacing(0);
    searchRow_ = BaseTableViewCell::create<TransactionSearchCell>(this);
    searchRow_->setObjectName(QStringLiteral("searchRow"));
    searchRow_->setDelegate(this);
    searchRow_->setFixedHeight(kSearchViewHeight);
    search->addWidget(searchRow_, 1);
    btnCancel_ = new QPushButton(platform::Localization::shared().localized(QStringLiteral("Common-Cancel")), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setFlat(true);
    btnCancel_->setFixedWidth(0);  // the cancel button takes no room
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelDidClick(); });
    search->addWidget(btnCancel_);
    column->addLayout(search);

    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(table->viewport(), UIColorExt::tableGroundColor());
    table->registerCell<TransactionCell>();
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    column->addWidget(table, 1);

    // The base finds the table and makes it the screen's scroll area: it refreshes and loads more.
    BaseTableScreenView::initialization();
}

SearchTextField* TransactionTableView::txtSearch() const
{
    return searchRow_->txtSearch;
}

void TransactionTableView::reloadData()
{
    tableView()->reloadData();
}

void TransactionTableView::clearSearchText()
{
    searchRow_->txtSearch->setText(QString());
}

void TransactionTableView::btnCancelDidClick()
{
    searchRow_->searchView->resetKeyword();
}

void TransactionTableView::transactionDidBeginSearching()
{
    if (auto* target = delegate_.get())
        target->transactionDidBeginSearching();
}

void TransactionTableView::transactionDidFinishSearching()
{
    if (auto* target = delegate_.get())
        target->transactionDidFinishSearching();
}

void TransactionTableView::transactionShouldSearchWithKeyword(const QString& keyword)
{
    if (auto* target = delegate_.get())
        target->transactionShouldSearchWithKeyword(keyword);
}

int TransactionTableView::numberOfSections(TableView*)
{
    auto* source = dataSource_.get();
    tempSectionCount_ = source ? source->numberOfTransactionDates() : 0;
    return tempSectionCount_;
}

int TransactionTableView::numberOfRowsInSection(TableView*, int section)
{
    auto* source = dataSource_.get();
    return source ? source->numberOfTransactionsAtDateIndex(section) : 0;
}

platform::ui::TableViewCell* TransactionTableView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<TransactionCell>(indexPath);
    TransactionDataSource fallback;
    TransactionDataSource* source = dataSource_.get() ? dataSource_.get() : &fallback;
    cell->setTitleColor(source->titleColorOfTransactionAtIndexPath(indexPath));
    cell->configureCellWithTitle(source->titleOfTransactionAtIndexPath(indexPath),
                                 source->customerOfTransactionAtIndexPath(indexPath),
                                 source->statusOfTransactionAtIndexPath(indexPath),
                                 source->statusColorOfTransactionAtIndexPath(indexPath),
                                 source->balanceOfTransactionAtIndexPath(indexPath),
                                 source->shouldShowAttachmentOfTransactionAtIndexPath(indexPath));
    if (const auto caption = source->balanceTitleOfTransactionAtIndexPath(indexPath))
        cell->setBalanceTitle(*caption);
    return cell;
}

int TransactionTableView::heightForHeaderInSection(TableView*, int)
{
    return kHeaderHeight;
}

QWidget* TransactionTableView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    auto* source = dataSource_.get();
    header->configureHeaderTitle(source ? source->transactionDateAtIndex(section) : QString());
    return header;
}

int TransactionTableView::heightForFooterInSection(TableView*, int section)
{
    return hasReachedEndOfPage_ && tempSectionCount_ == section + 1 ? kFooterHeight : 0;
}

QWidget* TransactionTableView::viewForFooterInSection(TableView*, int section)
{
    if (!hasReachedEndOfPage_ || tempSectionCount_ != section + 1)
        return nullptr;
    auto* footer = new LKLabel(nullptr, LKLabelStyle{UIFontExt::smallFont(), UIColorExt::mediumGreyColor(), Qt::AlignCenter});
    footer->setObjectName(QStringLiteral("endOfPageFooter"));
    footer->setFixedHeight(kFooterHeight);
    platform::ui::setBackgroundColor(footer, UIColorExt::solitudeBlueColor());
    footer->setText(platform::Localization::shared().localized(QStringLiteral("Common-FooterPage")));
    return footer;
}

void TransactionTableView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (auto* target = delegate_.get())
        target->transactionDidSelectAtIndexPath(indexPath);
}
