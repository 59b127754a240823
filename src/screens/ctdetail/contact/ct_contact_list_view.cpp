#include "screens/ctdetail/contact/ct_contact_list_view.h"

#include "components/base_view.h"
#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"
#include "view_screens/contacts/cells/contact_cell.h"

#include <QPointer>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewRowAction;

CTContactListView::CTContactListView(QWidget* parent) : BaseTableScreenView(parent) {}

void CTContactListView::initialization()
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    searchView_ = BaseView::create<LKSearchView>(this);
    searchView_->searchField()->setObjectName(QStringLiteral("txtSearch"));
    searchView_->setFixedHeight(kSearchViewHeight);
    searchView_->setDelegate(this);
    column->addWidget(searchView_);

    auto* table = new TableView(this);
    table->setObjectName(QStringLiteral("tableView"));
    // The table's own ground (232, 230, 241) under the view's solitude blue.
    platform::ui::setBackgroundColor(table->viewport(), UIColorExt::tableGroundColor());
    // Each row is a contact row, its balance under "Common-Balance".
    table->registerCell<ContactCell>(kCustomerCell);
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(kEstimatedHeight);
    platform::ui::TableViewRowActionStyle actions = KitStyles::rowActions();
    // Delete on the system red, Archive on the palette's blue-grey (its title dark, to be read on it).
    actions.normalColor = UIColorExt::boticelliBlueColor();
    table->setRowActionStyle(actions);
    table->setDataSource(this);
    table->setDelegate(this);
    column->addWidget(table, 1);

    // The base takes the table as the screen's scroll area: pull to refresh and load-more.
    BaseTableScreenView::initialization();
}

SearchTextField* CTContactListView::txtSearch() const
{
    return searchView_->searchField();
}

void CTContactListView::reloadData()
{
    tableView()->reloadData();
}

// --- Search ----------------------------------------------------------------------------------

void CTContactListView::searchViewDidChangeCharactersInRangeWithNewString(LKSearchView*, qsizetype, qsizetype,
                                                                         const QString&)
{
    lookUp_.schedule(this, [this] { getHintsFromTextField(); });
}

void CTContactListView::getHintsFromTextField()
{
    ContactTableViewDelegate* target = delegate_.get();
    if (!target)
        return;
    const QString keyword = searchView_->getCurrentSearchKeyword();
    if (keyword.isEmpty())
        target->contactTableViewDidFinishSearching(this);
    else
        target->contactTableViewShouldSearchWithKeyword(this, keyword);
}

void CTContactListView::searchViewBeginSearching(LKSearchView*)
{
    if (ContactTableViewDelegate* target = delegate_.get())
        target->contactTableViewDidBeginSearching(this);
}

void CTContactListView::searchViewDidReturn(LKSearchView*)
{
    txtSearch()->clearFocus();
}

// The clear button has emptied the field already; a look-up still due is dropped.
void CTContactListView::searchViewDidClear(LKSearchView*)
{
    lookUp_.cancel();
    if (ContactTableViewDelegate* target = delegate_.get())
        target->contactTableViewDidFinishSearching(this);
}

void CTContactListView::btnCancelDidClick()
{
    searchView_->resetKeyword();
}

// --- Table -----------------------------------------------------------------------------------

int CTContactListView::numberOfSections(TableView*)
{
    ContactTableViewDataSource* source = dataSource_.get();
    return source ? source->numberOfAlphabetsAtContactTableView(this) : 0;
}

int CTContactListView::numberOfRowsInSection(TableView*, int section)
{
    ContactTableViewDataSource* source = dataSource_.get();
    return source ? source->numberOfCustomersAtSection(this, section) : 0;
}

platform::ui::TableViewCell* CTContactListView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = static_cast<ContactCell*>(tableView->dequeueReusableCell(kCustomerCell, indexPath));
    ContactTableViewDataSource* source = dataSource_.get();
    cell->configure(source ? source->rowOfCustomerAtIndexPath(this, indexPath) : ContactRow());
    return cell;
}

QWidget* CTContactListView::viewForHeaderInSection(TableView*, int section)
{
    ContactTableViewDataSource* source = dataSource_.get();
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(source ? source->letterOfAlphabetAtSection(this, section) : QString());
    return header;
}

int CTContactListView::heightForHeaderInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

QWidget* CTContactListView::viewForFooterInSection(TableView* tableView, int section)
{
    if (section != numberOfSections(tableView) - 1 || !hasReachedEndOfPage_)
        return nullptr;
    auto* footer = new LKLabel(nullptr, LKLabelStyle{UIFontExt::smallFont(), UIColorExt::mediumGreyColor(), Qt::AlignCenter});
    footer->setObjectName(QStringLiteral("endOfPageFooter"));
    footer->setText(platform::localized("Common-FooterPage"));
    platform::ui::setBackgroundColor(footer, UIColorExt::solitudeBlueColor());
    return footer;
}

int CTContactListView::heightForFooterInSection(TableView* tableView, int section)
{
    return section == numberOfSections(tableView) - 1 && hasReachedEndOfPage_ ? kFooterHeight : 0;
}

void CTContactListView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (ContactTableViewDelegate* target = delegate_.get())
        target->contactTableViewDidSelectAtIndexPath(this, indexPath);
}

QList<TableViewRowAction> CTContactListView::trailingSwipeActionsForRowAtIndexPath(TableView* table,
                                                                                 const IndexPath& indexPath)
{
    ContactTableViewDataSource* source = dataSource_.get();
    if (!source)
        return {};
    QPointer<CTContactListView> self(this);
    QList<TableViewRowAction> actions;
    if (source->isDeletableCustomerAtIndexPath(this, indexPath)) {
        TableViewRowAction remove;
        // The buttons read "Delete" and "Archive" in every language.
        remove.title = QStringLiteral("Delete");
        remove.style = TableViewRowAction::Style::Destructive;
        remove.identifier = QStringLiteral("btnDelete");
        remove.iconName = QStringLiteral("Delete");
        remove.icon = UIImageExt::imageNamedWithColor(remove.iconName, table->rowActionStyle().titleColor);
        remove.handler = [self](const IndexPath& path) {
            if (self && self->delegate_)
                self->delegate_->contactTableViewDidDeleteAtIndexPath(self, path);
        };
        actions << remove;
    }
    if (source->isArchivableCustomerAtIndexPath(this, indexPath)) {
        TableViewRowAction archive;
        archive.title = QStringLiteral("Archive");
        archive.identifier = QStringLiteral("btnArchive");
        archive.titleColor = UIColorExt::darkGreyColor();
        // The picture over the title takes the title's colour, to be read on the blue-grey as well.
        archive.iconName = QStringLiteral("Archive");
        archive.icon = UIImageExt::imageNamedWithColor(archive.iconName, archive.titleColor);
        archive.handler = [self](const IndexPath& path) {
            if (self && self->delegate_)
                self->delegate_->contactTableViewDidArchiveAtIndexPath(self, path);
        };
        actions << archive;
    }
    return actions;
}
