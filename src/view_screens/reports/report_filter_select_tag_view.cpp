/*
 * Lays out the tag picker's page and passes data and events between its widgets and the owner of
 * the tags. It stores no tags: the table's questions go on to the data source, taps and searches
 * to the delegate. Both sit in weak holders, so the pointer is checked before a call, and a
 * missing one gives an empty table or no action. Typed text goes through a delayed look-up that
 * ends in getHintsFromTextField. The section count cached by numberOfSections is what the footer
 * methods use to find the last section.
 */
#include "view_screens/reports/report_filter_select_tag_view.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/reports/cells/report_filter_select_tag_cell.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// The data source counts in qint64 and the table in int. A plain cast could wrap and turn
// 4294967297 into 1; here it becomes 2147483647, and -1 becomes 0.
int clampedCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace

ReportFilterSelectTagView::ReportFilterSelectTagView(QWidget* parent) : BaseTableScreenView(parent) {}

// Builds the page from top to bottom. The last steps depend on this: the base set-up needs the
// table, and setSelectedTag needs lblSelectedTag_.
void ReportFilterSelectTagView::initialization()
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    searchView_ = BaseView::create<LKSearchView>(this);
    searchView_->searchField()->setObjectName(QStringLiteral("txtSearch"));
    searchView_->searchField()->setPlaceholderText(platform::localized("Common-Search"));
    searchView_->setFixedHeight(kSearchViewHeight);
    searchView_->setDelegate(this);
    column->addWidget(searchView_);

    containerSelectedTag_ = new QWidget(this);
    containerSelectedTag_->setObjectName(QStringLiteral("containerSelectedTag"));
    platform::ui::setBackgroundColor(containerSelectedTag_, Qt::white);
    auto* countLine = new QHBoxLayout(containerSelectedTag_);
    countLine->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    lblSelectedTag_ = LKLabel::initWithLabelSize(1, UIColorExt::mediumGreyColor());
    lblSelectedTag_->setObjectName(QStringLiteral("lblSelectedTag"));
    countLine->addWidget(lblSelectedTag_);
    column->addWidget(containerSelectedTag_);

    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    // The list's own grey lilac (232, 230, 241) behind its rows, a shade apart from the screen's
    // solitude blue.
    platform::ui::setBackgroundColor(table->viewport(), UIColorExt::tableGroundColor());
    table->registerCell<ReportFilterSelectTagCell>(ReportFilterSelectTagCell::kReuseIdentifier);
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(44);
    table->setDataSource(this);
    table->setDelegate(this);
    // The stretch of 1 gives the table all the height that the search field and the count line
    // leave.
    column->addWidget(table, 1);

    // The base takes the table as the screen's scroll area: pull to refresh and load-more.
    BaseTableScreenView::initialization();
    // Shows a count of zero until the owner sends the real one.
    setSelectedTag(QStringLiteral("%1 0 Tag").arg(platform::localized("Common-Selected")));
}

void ReportFilterSelectTagView::reloadData()
{
    tableView()->reloadData();
}

void ReportFilterSelectTagView::setSelectedTag(const QString& text)
{
    lblSelectedTag_->setText(text);
}

// --- Search ----------------------------------------------------------------------------------

void ReportFilterSelectTagView::searchViewDidChangeCharactersInRangeWithNewString(LKSearchView*, qsizetype, qsizetype,
                                                                                 const QString&)
{
    // The range and the new text are ignored because the look-up reads the field when it fires,
    // and so sees the latest text.
    lookUp_.schedule(this, [this] { getHintsFromTextField(); });
}

void ReportFilterSelectTagView::getHintsFromTextField()
{
    ReportFilterSelectTagViewDelegate* target = delegate_.get();
    if (!target)
        return;
    const QString keyword = searchView_->getCurrentSearchKeyword();
    if (keyword.isEmpty())
        target->reportFilterDidFinishSearching();
    else
        target->reportFilterSelectTagViewDidSearchWithKeyword(keyword);
}

void ReportFilterSelectTagView::searchViewBeginSearching(LKSearchView*)
{
    if (ReportFilterSelectTagViewDelegate* target = delegate_.get())
        target->reportFilterDidStartSearching();
}

void ReportFilterSelectTagView::searchViewDidReturn(LKSearchView*)
{
    getHintsFromTextField();
}

// The clear button has emptied the field already; a look-up still due is dropped.
void ReportFilterSelectTagView::searchViewDidClear(LKSearchView*)
{
    // Left to run, the look-up would find the field empty and report the end of the search a
    // second time.
    lookUp_.cancel();
    txtSearch()->clearFocus();
    if (ReportFilterSelectTagViewDelegate* target = delegate_.get())
        target->reportFilterDidFinishSearching();
}

// --- Table -----------------------------------------------------------------------------------

int ReportFilterSelectTagView::numberOfSections(TableView*)
{
    ReportFilterSelectTagViewDataSource* source = dataSource_.get();
    // Kept for the footer methods, which get a section number but no total. The table therefore
    // has to ask for the section count before it asks for footers.
    tempSectionCount_ = source ? clampedCount(source->numberOfTagSections()) : 0;
    return tempSectionCount_;
}

int ReportFilterSelectTagView::numberOfRowsInSection(TableView*, int section)
{
    ReportFilterSelectTagViewDataSource* source = dataSource_.get();
    return source ? clampedCount(source->numberOfTagsAtSection(section)) : 0;
}

TableViewCell* ReportFilterSelectTagView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The cast holds because registerCell tied this identifier to ReportFilterSelectTagCell.
    auto* cell = static_cast<ReportFilterSelectTagCell*>(
        tableView->dequeueReusableCell(ReportFilterSelectTagCell::kReuseIdentifier, indexPath));
    ReportFilterSelectTagViewDataSource* source = dataSource_.get();
    // Title and mark are both set on each call, even without a source, since a reused cell may
    // still carry the values of the row it showed before.
    cell->configureCellWithTitle(source ? source->titleOfTagAtIndexPath(indexPath) : QString(),
                                 source && source->shouldSelectTitleOfTagAtIndexPath(indexPath));
    return cell;
}

QWidget* ReportFilterSelectTagView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>(nullptr);
    ReportFilterSelectTagViewDataSource* source = dataSource_.get();
    header->configureHeaderTitle(source ? source->titleOfTagHeaderAtSection(section) : QString());
    return header;
}

int ReportFilterSelectTagView::heightForHeaderInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

QWidget* ReportFilterSelectTagView::viewForFooterInSection(TableView*, int section)
{
    // Only the last section gets the footer. With 3 sections, section 2 passes, as 3 == 2 + 1,
    // while sections 0 and 1 return null.
    if (tempSectionCount_ != section + 1 || !hasReachedEndOfPage_)
        return nullptr;
    auto* footer = new LKLabel(nullptr, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                                  Qt::AlignCenter));
    footer->setObjectName(QStringLiteral("endOfPageFooter"));
    footer->setText(platform::localized("Common-FooterPage"));
    platform::ui::setBackgroundColor(footer, UIColorExt::solitudeBlueColor());
    return footer;
}

int ReportFilterSelectTagView::heightForFooterInSection(TableView*, int section)
{
    // This condition must match the one in viewForFooterInSection, or the table would reserve 44
    // pixels for no view or give the footer no height.
    return tempSectionCount_ == section + 1 && hasReachedEndOfPage_ ? kFooterHeight : 0;
}

void ReportFilterSelectTagView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The table's own selection is cleared straight away because the chosen mark comes from
    // shouldSelectTitleOfTagAtIndexPath, not from the selected row.
    tableView->deselectRowAtIndexPath(indexPath);
    if (ReportFilterSelectTagViewDelegate* target = delegate_.get())
        target->reportFilterSelectTagViewDidSelectTagAtIndexPath(indexPath);
}
