/*
 * Builds a searchable, sectioned selection list and keeps its optional rows and its covering
 * layers in step with a few flags. The constructor leaves the widget pointers null; initialization
 * creates the widgets and wires the list's hooks, so it has to run before the setters that touch
 * them. Requests for content go through the hooks to the data source, and user actions go out to
 * the delegate; either may be unset. The row flags take effect through updateConstraints. The
 * covering layers share frontLayer_, and each new one first clears the one before it through
 * removeFrontLayer.
 */
#include "screens/pickers/lk_table_select_view.h"

#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/pickers/cells/table_select_row_cell.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QVBoxLayout>


using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

void paint(QWidget* view, const QColor& color)
{
    platform::ui::setBackgroundColor(view, color);
}

// The rows' lines: the 0.3 points of kSeparatorHeight, to the whole pixel.
constexpr int kSeparatorLine = 1;

// The line belongs to `parent` and gets only its height here. Its position and width come from the
// rectangle computed in pinLine.
QWidget* separator(QWidget* parent, const char* name)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    paint(line, UIColorExt::lightGreyColor());
    line->setFixedHeight(kSeparatorLine);
    return line;
}

// A white row holding `label` (inset 16 points, centred); its line is drawn over it by the view.
QWidget* fixedRow(QWidget* parent, const char* name, LKLabel* label)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    paint(row, Qt::white);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(kPadding, 0, kPadding, 0);
    label->setParent(row);
    // With vertical alignment only, the label keeps the full inner width and is centred at its own
    // height instead of being stretched to the row.
    inner->addWidget(label, 1, Qt::AlignVCenter);
    column->addLayout(inner, 1);
    return row;
}

// A fixed row's line, drawn by `view` over the row's bottom edge (`bottom` gives it in the view)
// and kept where `reference` moves or resizes. A row collapsed to no height keeps its line, over
// the edge of what lies above it.
void pinLine(QWidget* view, const char* name, QWidget* reference, std::function<int()> bottom)
{
    platform::ui::pin(
        separator(view, name),
        [bottom = std::move(bottom)](const QWidget* parent) {
            // The line covers the last pixel row above the given edge: an edge at 90 puts it at y
            // 89, one pixel high, as wide as the view.
            return QRect(0, bottom() - kSeparatorLine, parent->width(), kSeparatorLine);
        },
        reference);
}

}  // namespace

LKTableSelectView::LKTableSelectView(QWidget* parent)
    : BaseScreenView(parent), PagedSelectList(this, TableView::kAutomaticDimension)
{
}

// The order matters: the search view comes first because later code reads its keyword, the table
// precedes the lines so that they are stacked above it, and updateConstraints comes last because
// it touches every row.
void LKTableSelectView::initialization()
{
    BaseScreenView::initialization();
    paint(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    searchView_ = BaseView::create<LKSearchView>(this);
    searchView_->setObjectName(QStringLiteral("searchView"));
    paint(searchView_, Qt::white);
    searchView_->setDelegate(this);
    column->addWidget(searchView_);

    // The list asks the data source, builds its rows here, and tells the delegate.
    Hooks hooks;
    // The hooks look at dataSource_ and delegate_ each time they run, so either can be set,
    // replaced or cleared after this point. With no data source the list has zero sections and no
    // rows.
    hooks.sectionCount = [this] { return dataSource_ ? dataSource_->numberOfSectionsInSelectView() : 0; };
    hooks.rowCount = [this](int section) {
        return dataSource_ ? dataSource_->numberOfRowsInSelectViewSection(section) : 0;
    };
    hooks.sectionTitle = [this](int section) {
        return dataSource_ ? dataSource_->titleForHeaderInSection(section) : QString();
    };
    hooks.makeCell = [this](TableView* tableView, const IndexPath& indexPath) { return makeRow(tableView, indexPath); };
    hooks.rowTapped = [this](const IndexPath& indexPath) {
        if (delegate_)
            delegate_->tableSelectViewDidSelectRowAtIndexPath(this, indexPath);
    };
    hooks.moreDataAsked = [this] {
        if (delegate_)
            delegate_->shouldLoadMoreData();
    };
    hooks.searchBegan = [this] {
        if (delegate_)
            delegate_->tableSelectViewBeginSearching(this);
    };
    hooks.searchEnded = [this] {
        if (delegate_)
            delegate_->tableSelectViewEndSearching(this);
    };
    hooks.searchCleared = [this] {
        if (delegate_)
            delegate_->tableSelectViewDidClearSearching(this);
    };
    hooks.searchedFor = [this](const QString& keyword) {
        if (delegate_)
            delegate_->tableSelectViewDidSearchWithKeyword(this, keyword);
    };
    hooks.currentKeyword = [this] { return searchView_->getCurrentSearchKeyword(); };
    // The hooks are in place before the table below is given this object as its data source and
    // delegate.
    setHooks(std::move(hooks));

    const auto addNewStyle = LKLabelStyle::forSizeCode(4, LabelWeight::Regular, UIColorExt::dodgerBlueColor());
    containerAddNew_ = new QWidget(this);
    containerAddNew_->setObjectName(QStringLiteral("containerAddNew"));
    paint(containerAddNew_, Qt::white);
    auto* addColumn = new QVBoxLayout(containerAddNew_);
    addColumn->setContentsMargins(0, 0, 0, 0);
    addColumn->setSpacing(0);
    labelAddNew_ = new LKLabel(containerAddNew_, addNewStyle);
    labelAddNew_->setObjectName(QStringLiteral("labelAddNew"));
    labelAddNew_->setText(QStringLiteral("+ %1").arg(platform::localized("Common-AddNew")));
    // The two add labels start 16 in and run to the block's right edge.
    labelAddNew_->setContentsMargins(kPadding, 0, 0, 0);
    // updateConstraints adds up the block's height from this same constant, so the two have to
    // change together.
    labelAddNew_->setFixedHeight(kTextAddNewField);
    labelAddNewWithName_ = new LKLabel(containerAddNew_, addNewStyle);
    labelAddNewWithName_->setObjectName(QStringLiteral("labelAddNewWithName"));
    labelAddNewWithName_->setContentsMargins(kPadding, 0, 0, 0);
    labelAddNewWithName_->setFixedHeight(kTextAddNewField);
    // The row has a fixed height, so a long keyword must stay on one line rather than wrap.
    labelAddNewWithName_->setWordWrap(false);
    addColumn->addWidget(labelAddNew_);
    addColumn->addWidget(labelAddNewWithName_);
    // The callbacks hold a guarded pointer that turns null when the view is destroyed, so a late
    // call does nothing.
    QPointer<LKTableSelectView> self(this);
    platform::ui::addTapRecognizer(labelAddNew_, [self] {
        if (self)
            self->addNewTapped();
    });
    platform::ui::addTapRecognizer(labelAddNewWithName_, [self] {
        if (self)
            self->addNewWithNameTapped();
    });
    column->addWidget(containerAddNew_);

    // The label starts without a parent; fixedRow reparents it to the row, which then owns it.
    labelInfo_ = new LKLabel(nullptr, LKLabelStyle::forSizeCode(4, LabelWeight::Regular, Qt::black));
    labelInfo_->setObjectName(QStringLiteral("labelInfo"));
    containerInfo_ = fixedRow(this, "containerInfo", labelInfo_);
    containerInfo_->setFixedHeight(kSearchViewHeight);
    column->addWidget(containerInfo_);

    labelNone_ = new LKLabel(nullptr, LKLabelStyle::forSizeCode(4, LabelWeight::Regular,
                                                                UIColorExt::defaultDetailTextColor()));
    labelNone_->setObjectName(QStringLiteral("labelNone"));
    containerNone_ = fixedRow(this, "containerNone", labelNone_);
    containerNone_->setFixedHeight(kSearchViewHeight);
    platform::ui::addTapRecognizer(containerNone_, [self] {
        if (self)
            self->noneTapped();
    });
    column->addWidget(containerNone_);

    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(44);
    tableView_->registerCell<TableSelectRowCell>();
    tableView_->registerCell<CheckBoxCell>();
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    // This only passes the request on. The refresh control is stopped later, in reloadData, so
    // each refresh has to end in that call.
    tableView_->addPullToRefresh([self] {
        if (self && self->delegate_)
            self->delegate_->shouldRefresh();
    });
    column->addWidget(tableView_, 1);

    setIsEndOfPage(false);
    // Each fixed row's line lies over its bottom edge (the add-new row's on that row's, the
    // add-with-name row's on the block's), over the list made before them.
    const auto bottomOf = [](const QWidget* row) { return [row] { return row->geometry().bottom() + 1; }; };
    QWidget* block = containerAddNew_;
    // The line sits at the bottom of the first label. With that label hidden the offset is 0, so
    // the line moves to the block's top edge. isHidden is used because it reports the label's own
    // state; isVisible would also be false while the whole view is not yet on screen.
    pinLine(this, "separatorAddNew", block, [block, label = labelAddNew_] {
        return block->geometry().top() + (label->isHidden() ? 0 : label->height());
    });
    // QRect::bottom() is top + height - 1, which is why bottomOf adds 1: a row at y 50 with height
    // 40 reports 89, the edge is 90, and the line lands on 89.
    pinLine(this, "separatorAddNewWithName", block, bottomOf(block));
    pinLine(this, "separatorInfo", containerInfo_, bottomOf(containerInfo_));
    pinLine(this, "separatorNone", containerNone_, bottomOf(containerNone_));
    // The flags start out false, so the view first shows just the list until setters turn rows on.
    updateConstraints();
}

// Reapplies all the row flags at once, so calling it again without a change is harmless. It
// dereferences the search view, labels and containers without checks, and therefore needs
// initialization to have run.
void LKTableSelectView::updateConstraints()
{
    // Hiding the search view takes it out of the layout, while the info and None rows stay in it
    // with height 0.
    searchView_->setVisible(isSearchable_);
    // A fixed row collapses to no height and keeps its line.
    const auto collapse = [](QWidget* row, bool shown, int height) {
        // Changing the height alone would not hide the contents, so the row's direct children are
        // hidden as well; anything deeper disappears with its parent.
        row->setFixedHeight(shown ? height : 0);
        for (QWidget* part : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            part->setVisible(shown);
    };
    labelAddNew_->setVisible(isCreatable_);
    labelAddNewWithName_->setVisible(isCreatableWithName_);
    // The block holds up to two rows of equal height: both flags on give twice kTextAddNewField,
    // one gives it once, none gives 0.
    containerAddNew_->setFixedHeight((isCreatable_ ? kTextAddNewField : 0) + (isCreatableWithName_ ? kTextAddNewField : 0));
    collapse(containerInfo_, isHeader_, kSearchViewHeight);
    collapse(containerNone_, isShowNone_, kSearchViewHeight);
    // Lay the rows out now, so that a layer pinned over the list follows the list's new place.
    if (layout())
        layout()->activate();
}

void LKTableSelectView::setSearchVisible(bool visible)
{
    isSearchable_ = visible;
    updateConstraints();
}

void LKTableSelectView::setHeaderVisible(bool visible)
{
    isHeader_ = visible;
    updateConstraints();
}

void LKTableSelectView::setCreateOnDemandVisible(bool visible)
{
    isCreatable_ = visible;
    updateConstraints();
}

// The keyword is copied into the label at this moment, even when `visible` is false. Text typed
// later does not show in the row until this is called again.
void LKTableSelectView::setCreateOnDemandWithNameVisible(bool visible)
{
    isCreatableWithName_ = visible;
    // Both values go in through one arg call, which fills the places in a single pass. A keyword
    // that itself contains "%2" is therefore shown as typed; chained arg calls would replace it.
    labelAddNewWithName_->setText(
        QStringLiteral("+ %1 (%2)").arg(searchView_->getCurrentSearchKeyword(), platform::localized("Common-New")));
    updateConstraints();
}

void LKTableSelectView::setShowNoneOption(bool show)
{
    isShowNone_ = show;
    updateConstraints();
}

// Besides the rows, this ends the loading state and a running pull to refresh, and rereads the
// texts of the None and info rows. Call it when those texts change too, since nothing else in this
// class updates them.
void LKTableSelectView::reloadData(bool nextPage)
{
    if (nextPage)
        showAddedPage(tableView_);
    else
        tableView_->reloadData();
    setActivityIndicatorVisible(false);
    // The control is checked for null before it is stopped.
    if (auto* refresh = tableView_->pullToRefreshControl())
        refresh->stopAnimating();
    auto* source = dataSource_.get();
    labelNone_->setText(source ? source->labelOfNone() : QString());
    labelInfo_->setText(source ? source->labelOfInfoHeader() : QString());
}

void LKTableSelectView::resetSearchView()
{
    searchView_->resetKeyword();
}

// Clears both kinds of layer, empty view and spinner, whichever one frontLayer_ names, so it can
// be called with nothing showing. It leaves the row flags alone.
void LKTableSelectView::removeFrontLayer()
{
    hideEmptyView();
    // The call is qualified with the base class on purpose: the override in this class starts by
    // calling removeFrontLayer, so a virtual call here would recurse without end.
    BaseScreenView::setActivityIndicatorVisible(false, true, false, platform::ui::fillWidget(tableView_));
    frontLayer_ = FrontLayer::None;
}

// Only `visible` is used. Overlay, transparency and placement from the caller are ignored, and the
// spinner always lies over the list. Passing false removes any front layer, an empty or error
// state included, not just the spinner.
void LKTableSelectView::setActivityIndicatorVisible(bool visible, bool, bool, const platform::ui::Placement&)
{
    removeFrontLayer();
    if (visible) {
        BaseScreenView::setActivityIndicatorVisible(true, true, false, platform::ui::fillWidget(tableView_));
        // Set after removeFrontLayer, which resets the value to None; the other show methods keep
        // the same order.
        frontLayer_ = FrontLayer::Loading;
        return;
    }
    // Each flag is passed its own current value, so these calls only lay the rows out again.
    setHeaderVisible(isHeader_);
    setSearchVisible(isSearchable_);
}

void LKTableSelectView::followList(QWidget* layer)
{
    // Over the list wherever the rows above it push it.
    if (layer)
        platform::ui::pin(layer, platform::ui::fillWidget(tableView_), tableView_);
}

// Passing false does not check which layer is up; it takes the same path as switching the spinner
// off.
void LKTableSelectView::showNoResultFoundView(bool show)
{
    if (!show) {
        setActivityIndicatorVisible(false);
        return;
    }
    removeFrontLayer();
    showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")), platform::localized("NoResult-Title"),
                           platform::localized("NoResult-Detail"), QString(), {}, platform::ui::fillWidget(tableView_));
    frontLayer_ = FrontLayer::NoResult;
    // The layer is pinned to the table as well as placed over it, so it moves along when rows
    // above the list appear or collapse.
    followList(emptyView());
    endEditing();
}

// Unlike the no-result state, this one also collapses the search and info rows. The list then
// grows upward, and the pinned layer follows it.
void LKTableSelectView::showEmptyDataView(bool show)
{
    if (!show) {
        setActivityIndicatorVisible(false);
        return;
    }
    removeFrontLayer();
    showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")), platform::localized("EmptyTitle-General"),
                           QString(), QString(), {}, platform::ui::fillWidget(tableView_));
    frontLayer_ = FrontLayer::Empty;
    followList(emptyView());
    endEditing();
    // These two calls store false in isHeader_ and isSearchable_, so the rows stay collapsed until
    // the setters are called with true.
    setHeaderVisible(false);
    setSearchVisible(false);
}

void LKTableSelectView::showNoConnectionViewWithActionHandler(std::function<void()> handler,
                                                              const platform::ui::Placement& placement)
{
    removeFrontLayer();
    // The caller's placement is used here, unlike for the spinner, so this layer may cover more
    // than the list.
    BaseScreenView::showNoConnectionViewWithActionHandler(std::move(handler), placement);
    frontLayer_ = FrontLayer::NoConnection;
}

void LKTableSelectView::showErrorViewWithMessage(const QString& message, std::function<void()> handler,
                                                 const platform::ui::Placement& placement)
{
    removeFrontLayer();
    BaseScreenView::showErrorViewWithMessage(message, std::move(handler), placement);
    frontLayer_ = FrontLayer::Error;
}

void LKTableSelectView::addNewTapped()
{
    if (auto* d = delegate_.get())
        d->shouldCreateOnDemand();
}

// The name is read from the search field at the time of the tap, not taken from the label, whose
// text dates from the last setCreateOnDemandWithNameVisible call.
void LKTableSelectView::addNewWithNameTapped()
{
    if (auto* d = delegate_.get())
        d->shouldCreateOnDemandWithName(searchView_->getCurrentSearchKeyword());
}

void LKTableSelectView::noneTapped()
{
    if (auto* d = delegate_.get())
        d->tableSelectViewDidSelectNone(this);
}

// Builds a row from the data source's current answers; without a source the title is empty and the
// row unchosen. Both cell classes used here are registered in initialization.
// setMultipleSelectEnable only stores its flag, so rows already built keep their kind until they
// are built again.
platform::ui::TableViewCell* LKTableSelectView::makeRow(TableView* tableView, const IndexPath& indexPath)
{
    auto* source = dataSource_.get();
    const QString title = source ? source->titleForRowAtIndexPath(indexPath) : QString();
    const bool chosen = source && source->shouldSelectRowAtIndexPath(indexPath);
    if (isMultipleSelect_) {
        // Check box rows have no subtitle, so the source is not asked for one.
        auto* cell = tableView->dequeueCell<CheckBoxCell>(indexPath);
        cell->configureCellWithTitle(title, chosen);
        return cell;
    }
    auto* cell = tableView->dequeueCell<TableSelectRowCell>(indexPath);
    // The last argument is true only when the select type is SelectTypeWarehouse; with the initial
    // selectType_ of 0 or another type, the choice depends on that same comparison.
    cell->configure(title, source ? source->subtitleForRowAtIndexPath(indexPath) : QString(), chosen,
                    selectType_ == SelectTypeWarehouse);
    return cell;
}
