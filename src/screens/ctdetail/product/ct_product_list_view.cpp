/*
 * Builds one scrolling page from a search field, two tappable labels and a table at full height,
 * and turns input on them into delegate calls. The widgets are made in initialization(), and the
 * other methods use those pointers without checking them, so it has to run first. Rows are pulled:
 * after reloadData() the table asks this object, which passes section and row numbers on to the
 * data source. Typed text reaches the delegate through a debounce timer, while Cancel and the
 * clear button cancel that timer and report at once. The data source and the delegate may both be
 * absent.
 */
#include "screens/ctdetail/product/ct_product_list_view.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_cell.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScroller>
#include <QScrollerProperties>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

CTProductListView::CTProductListView(QWidget* parent) : BaseTableScreenView(parent) {}

void CTProductListView::initialization()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    // The rows hear a press at once; the scroll area still takes a vertical drag.
    QScroller* scroller = QScroller::scroller(scroll->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    scroller->setScrollerProperties(properties);
    page->addWidget(scroll, 1);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("vContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    txtSearch_ = new QLineEdit(content);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setMinimumHeight(kTextFieldHeight);
    txtSearch_->setClearButtonEnabled(true);
    KitStyles::searchField(txtSearch_);
    txtSearch_->setPlaceholderText(platform::localized("Common-Search"));
    btnCancel_ = new QPushButton(platform::localized("Common-Cancel"), content);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    KitStyles::flatButton(btnCancel_);
    // Cancel is folded to zero width instead of being hidden; searchTextEdited() widens it as soon
    // as the field holds text.
    btnCancel_->setFixedWidth(0);
    searchRow->addWidget(txtSearch_, 1);
    searchRow->addWidget(btnCancel_);
    column->addLayout(searchRow);

    const LKLabelStyle entry = LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::dodgerBlueColor());
    txtAddNew_ = new LKLabel(content, entry);
    txtAddNew_->setObjectName(QStringLiteral("txtAddNew"));
    txtAddNew_->setText(QStringLiteral("+ %1").arg(platform::localized("Common-AddNew")));
    txtAddNew_->setFixedHeight(kEntryHeight);
    txtAddNew_->setIndent(kPadding);
    platform::ui::setBackgroundColor(txtAddNew_, Qt::white);
    // Taps on the two entry labels are picked up as mouse releases in eventFilter().
    txtAddNew_->installEventFilter(this);
    column->addWidget(txtAddNew_);

    txtProductOnDemand_ = new LKLabel(content, entry);
    txtProductOnDemand_->setObjectName(QStringLiteral("txtProductOnDemand"));
    txtProductOnDemand_->setIndent(kPadding);
    platform::ui::setBackgroundColor(txtProductOnDemand_, Qt::white);
    txtProductOnDemand_->installEventFilter(this);
    column->addWidget(txtProductOnDemand_);
    // Starts the entry collapsed. The call uses txtProductOnDemand_, so it must follow the label's
    // creation.
    showCreateProductWithName(false);

    auto* table = new TableView(content);
    table->setObjectName(QStringLiteral("tableView"));
    // The rows are the product list's own (reused as "ProductCell"): its stock captions and its
    // orange-red archive mark.
    table->registerCell<ProductCell>();
    table->setEstimatedRowHeight(44);
    table->setScrollEnabled(false);
    platform::ui::setBackgroundColor(table->viewport(), UIColorExt::tableGroundColor());
    // No height until the table reports its first content size. The connection below is made
    // before the data source is set, so a size change caused by that is not missed.
    table->setFixedHeight(0);
    // The table is as high as its rows: the scroll area does all the scrolling.
    connect(table, &platform::ui::ScrollView::contentSizeChanged, this,
            [table](const QSize& size) { table->setFixedHeight(size.height()); });
    table->setDataSource(this);
    table->setDelegate(this);
    column->addWidget(table);
    // Takes up the height left over when there are few rows, which keeps the content at the top of
    // the page.
    column->addStretch(1);
    scroll->setContentWidget(content);

    // textEdited comes from the user's edits and not from setText() or clear(), so changing the
    // field in code starts no search.
    connect(txtSearch_, &QLineEdit::textEdited, this, [this] { searchTextEdited(); });
    // Return only drops the focus; a search already scheduled still runs when its delay ends.
    connect(txtSearch_, &QLineEdit::returnPressed, txtSearch_, &QWidget::clearFocus);
    txtSearch_->installEventFilter(this);
    // The clear button empties the field (an edit like any other), then ends the search at once.
    for (QAction* action : txtSearch_->actions()) {
        // The clear action is recognised by the object name Qt gives it internally, and it exists
        // only because setClearButtonEnabled(true) ran above. Qt's own handler was connected
        // first, so the edit has already scheduled the timer when endSearchNow() runs and cancels
        // it; the end of the search is then reported once.
        if (action->objectName() == QLatin1String("_q_qlineeditclearaction"))
            connect(action, &QAction::triggered, this, [this] { endSearchNow(); });
    }
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelDidClick(); });

    // The scroll area is the screen's: pull-to-refresh and load-more; the veil covers the table.
    BaseTableScreenView::initialization();
    setupTableView(table);
}

bool CTProductListView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // A release counts as a tap only while the pointer is still inside the widget: on a label
        // 44 high, letting go at y = 60 does nothing. The search field is left out so that it
        // keeps its normal mouse handling.
        if (widget && widget != txtSearch_ && widget->rect().contains(mouse->position().toPoint())) {
            if (watched == txtAddNew_)
                addNewTextDidTapped();
            else if (watched == txtProductOnDemand_)
                addNewWithNameDidTapped();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == txtSearch_) {
        // The focus change is reported but not consumed: control goes on to the base class filter
        // below.
        if (delegate_)
            delegate_->productDidBeginSearching();
    }
    return BaseTableScreenView::eventFilter(watched, event);
}

void CTProductListView::reloadData()
{
    tableView()->reloadData();
}

void CTProductListView::showCreateProductWithName(bool shown)
{
    heightTxtProductOnDemand_ = shown ? kEntryHeight : 0;
    // The caption is fixed at the moment of opening: with "Cup" in the field it reads "+ Cup
    // (New)", and later typing does not change it. Both values go into a single arg() call, so a
    // "%2" typed by the user is not taken for a placeholder.
    if (shown) {
        txtProductOnDemand_->setText(
            QStringLiteral("+ %1 (%2)").arg(txtSearch_->text(), platform::localized("Common-New")));
    }
    txtProductOnDemand_->setFixedHeight(heightTxtProductOnDemand_);
    txtProductOnDemand_->setVisible(shown);
}

// --- Search ----------------------------------------------------------------------------------

void CTProductListView::searchTextEdited()
{
    // Cancel follows the text at once, without waiting for the debounce.
    btnCancel_->setFixedWidth(txtSearch_->text().isEmpty() ? 0 : kCancelWidth);
    searchTrigger_.schedule(this, [this] { searchTriggerFired(); });
}

void CTProductListView::searchTriggerFired()
{
    if (!delegate_)
        return;
    // The text is read when the timer fires, not when it was scheduled, so the keyword is what the
    // field holds now.
    const QString text = txtSearch_->text();
    if (text.isEmpty())
        delegate_->productDidFinishSearching();
    else
        delegate_->productShouldSearchWithKeyword(text);
}

void CTProductListView::endSearchNow()
{
    // Clearing comes first because it also cancels the timer; a keyword still waiting could
    // otherwise start a search after this one has ended.
    clearSearchText();
    txtSearch_->clearFocus();
    if (delegate_)
        delegate_->productDidFinishSearching();
}

void CTProductListView::clearSearchText()
{
    searchTrigger_.cancel();
    {
        const QSignalBlocker quiet(txtSearch_);
        txtSearch_->clear();
    }
    // Clearing in code does not run searchTextEdited(), so Cancel has to be folded here.
    btnCancel_->setFixedWidth(0);
}

void CTProductListView::btnCancelDidClick()
{
    endSearchNow();
}

void CTProductListView::addNewTextDidTapped()
{
    if (delegate_)
        delegate_->productShouldCreateNew();
}

void CTProductListView::addNewWithNameDidTapped()
{
    if (delegate_)
        delegate_->productShouldCreateNewWithName(txtSearch_->text());
}

// --- Table -----------------------------------------------------------------------------------

int CTProductListView::numberOfSections(TableView*)
{
    // The count is remembered for the two footer methods, which use it to recognise the last
    // section. They rely on the table having asked for the sections first.
    tempSectionCount_ = dataSource_ ? dataSource_->numberOfAlphabets() : 0;
    return tempSectionCount_;
}

int CTProductListView::numberOfRowsInSection(TableView*, int section)
{
    return dataSource_ ? dataSource_->numberOfProductsAtSection(section) : 0;
}

platform::ui::TableViewCell* CTProductListView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<ProductCell>(indexPath);
    CTProductListViewDataSource* source = dataSource_.get();
    const int s = indexPath.section;
    const int r = indexPath.row;
    if (!source) {
        // A dequeued cell may still show an earlier product, so an empty row is written over it.
        cell->configure(ProductRow());
        return cell;
    }
    // Starts from a fresh row and fills in each value, so nothing of the cell's previous product
    // carries over.
    ProductRow row;
    row.name = source->nameOfProductAtIndexPath(s, r);
    row.buyingPrice = source->buyingPriceOfProductAtIndexPath(s, r);
    row.sellingPrice = source->sellingPriceOfProductAtIndexPath(s, r);
    row.stock = source->stockOfProductAtIndexPath(s, r);
    row.hasStock = source->hasStockAtIndexPath(s, r);
    row.isBundle = source->shouldShowBundleStockAtIndexPath(s, r);
    row.isArchived = source->isArchiveAtIndexPath(s, r);
    cell->configure(row);
    return cell;
}

QWidget* CTProductListView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(dataSource_ ? dataSource_->letterOfAlphabetAtSection(section) : QString());
    return header;
}

int CTProductListView::heightForHeaderInSection(TableView*, int)
{
    return kHeaderHeight;
}

QWidget* CTProductListView::viewForFooterInSection(TableView*, int section)
{
    // With 3 sections only section 2 passes, as 2 + 1 == 3, and only once the end of the list is
    // reached. Setting that flag does not redraw anything; the footer follows when the table next
    // asks.
    if (section + 1 != tempSectionCount_ || !hasReachedEndOfPage_)
        return nullptr;
    auto* footer =
        new LKLabel(nullptr, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    footer->setObjectName(QStringLiteral("footerPage"));
    footer->setAlignment(Qt::AlignCenter);
    footer->setText(platform::localized("Common-FooterPage"));
    platform::ui::setBackgroundColor(footer, UIColorExt::solitudeBlueColor());
    return footer;
}

int CTProductListView::heightForFooterInSection(TableView*, int section)
{
    // Must stay the same condition as in viewForFooterInSection(), or space would be kept for a
    // footer that does not exist, or a footer would get no height.
    return section + 1 == tempSectionCount_ && hasReachedEndOfPage_ ? kFooterHeight : 0;
}

void CTProductListView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselects at once, so the row is not left highlighted when the user comes back to the
    // picker.
    tableView->deselectRowAtIndexPath(indexPath);
    if (delegate_)
        delegate_->productDidSelectAtIndexPath(indexPath.section, indexPath.row);
}
