#include "screens/transaction/list/sectioned_search_table_view.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

SectionedSearchTableView::SectionedSearchTableView(QWidget* parent) : BaseTableScreenView(parent) {}

void SectionedSearchTableView::initialization()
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
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    column->addWidget(table, 1);

    // The base finds the table and makes it the screen's scroll area: it refreshes and loads more.
    BaseTableScreenView::initialization();
}

SearchTextField* SectionedSearchTableView::txtSearch() const
{
    return searchRow_->txtSearch;
}

void SectionedSearchTableView::reloadData(bool nextPage)
{
    if (nextPage)
        tableView()->insertRowsAtSectionEnds();
    else
        tableView()->reloadData();
}

void SectionedSearchTableView::btnCancelDidClick()
{
    searchRow_->searchView->resetKeyword();
}

int SectionedSearchTableView::numberOfSections(TableView*)
{
    tempSectionCount_ = sectionCount();
    return tempSectionCount_;
}

int SectionedSearchTableView::numberOfRowsInSection(TableView*, int section)
{
    return rowCount(section);
}

int SectionedSearchTableView::heightForHeaderInSection(TableView*, int)
{
    return kHeaderHeight;
}

QWidget* SectionedSearchTableView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(sectionTitle(section));
    return header;
}

int SectionedSearchTableView::heightForFooterInSection(TableView*, int section)
{
    return hasReachedEndOfPage_ && tempSectionCount_ == section + 1 ? kFooterHeight : 0;
}

QWidget* SectionedSearchTableView::viewForFooterInSection(TableView*, int section)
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

void SectionedSearchTableView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    rowDidSelect(indexPath);
}
