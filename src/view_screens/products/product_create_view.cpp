/*
 * Builds the rows of the product form once, refills them from the data source whenever the table
 * asks for one, and turns edits and taps into delegate messages. initialization() keeps the tagged
 * rows in cells_ and the picture, unit and categories rows in members of their own. cellAt() leads
 * from a section and row to the kept row, and tagOf() leads from a reporting row back to its tag.
 * Text and price rows are handled by textRows_ in both directions, the other rows by the switches
 * over tags. The data source or delegate may be missing, in which case counts are zero and reports
 * go nowhere.
 */
#include "view_screens/products/product_create_view.h"

#include "components/lk_subtitle_cell.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/product_image_table_cell.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"

#include <QApplication>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// A subtitle row shows its value. Without one it turns a spinner while the defaults are on their
// way, and shows the empty value once they have come: defaults that name no unit or account bring
// no later value, and the spinner would turn for ever.
void showValue(SubtitleRowCell* cell, const QString& title, const QString& value, bool waiting)
{
    // A value that is already there wins over the wait: "Pcs" with waiting true is shown as text,
    // an empty value with waiting true turns the spinner, and an empty value with waiting false
    // shows as empty.
    if (value.isEmpty() && waiting)
        cell->configureCellWithTitleAndLoadingPlaceholder(title, value);
    else
        cell->configureCellWithTitle(title, value);
}

}  // namespace

ProductCreateView::ProductCreateView(QWidget* parent) : BaseScreenView(parent) {}

ProductCreateView::~ProductCreateView() = default;

// Makes the table and every row the form can show, including those of sections whose switch is
// off. tableView_ is null until this has run, so reloadData() must not be called earlier.
void ProductCreateView::initialization()
{
    BaseScreenView::initialization();
    setObjectName(QStringLiteral("productCreateView"));
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    // The viewport is a widget of its own inside the table, so both get the colour of the screen's
    // ground.
    for (QWidget* ground : {static_cast<QWidget*>(tableView_), tableView_->viewport()})
        platform::ui::setBackgroundColor(ground, UIColorExt::solitudeBlueColor());
    layout->addWidget(tableView_);

    // Parenting a row to the viewport gives it to Qt, which deletes it with the table; the
    // pointers in cells_ and in the members own nothing. The row starts hidden because it is made
    // before it has a place in the table.
    const auto adopt = [this](TableViewCell* cell, const char* name) {
        cell->setParent(tableView_->viewport());
        cell->setObjectName(QLatin1String(name));
        cell->hide();
        return cell;
    };
    // adopt() answers the base type, so the cast only restores the class made in the same
    // expression. The picture row gets no slot in cells_, and tagOf() therefore answers -1 for it.
    imageCell_ = static_cast<ProductImageTableCell*>(adopt(BaseTableViewCell::create<ProductImageTableCell>(), "ImageCell"));
    imageCell_->uploadView()->setDelegate(this);

    // Each text row is declared once: its field both ways, through the data source's question and
    // the delegate's message, and its hint (a price also its caption).
    using Source = ProductCreateViewDataSource;
    using Told = ProductCreateViewDelegate;
    // Makes a text row, files it under its tag and binds it. cells_ is indexed without a range
    // check here, so a tag must lie between 0 and ProductFormModel::kRowTagCount - 1.
    const auto field = [&](ProductCreateCellTag tag, const char* name, const char* hint, TextBinding binding) {
        auto* cell = BaseTableViewCell::create<TextFieldCell>();
        cell->setDelegate(this);
        cells_[size_t(tag)] = adopt(cell, name);
        // The lambda copies the cell and hint pointers rather than referring to this method's
        // locals, because it may run after initialization() has returned. The hint must therefore
        // be text that lives on, such as a string literal.
        textRows_.bind(cell, std::move(binding), [cell, hint] { cell->setPlaceholder(text(hint)); });
    };
    field(ProductCreateTagName, "cellName", "ProductCreate-Name",
          TextBinding::through(this, &Source::nameOfProduct, &Told::shouldUpdateProductWithName));
    field(ProductCreateTagCode, "cellCode", "ProductCreate-Code",
          TextBinding::through(this, &Source::codeOfProduct, &Told::shouldUpdateProductWithCode));
    field(ProductCreateTagDescription, "cellDescription", "ProductDetail-Description",
          TextBinding::through(this, &Source::descriptionOfProduct, &Told::shouldUpdateProductWithDescription));
    // Unit and categories also stay outside cells_: cellAt() finds them by their place and
    // cellForRowAtIndexPath() by comparing pointers.
    unitCell_ = static_cast<HorizontalSubtitleCell*>(adopt(BaseTableViewCell::create<HorizontalSubtitleCell>(), "cellUnit"));
    categoriesCell_ =
        static_cast<HorizontalSubtitleCell*>(adopt(BaseTableViewCell::create<HorizontalSubtitleCell>(), "cellCategories"));

    // A switch row carries its tag itself, because switchCellDidChangeState() reads it from the
    // cell. The other rows are recognised through tagOf().
    const auto toggle = [&](ProductCreateCellTag tag, const char* name) {
        auto* cell = BaseTableViewCell::create<SwitchCell>();
        cell->setDelegate(this);
        cell->setTag(tag);
        cells_[size_t(tag)] = adopt(cell, name);
    };
    // A picker row gets no delegate: its tap arrives through the table, at
    // shouldOpenAccountSelectWithCellTag() or shouldOpenTaxSelectWithCellTag().
    const auto pick = [&](ProductCreateCellTag tag, const char* name) {
        auto* cell = BaseTableViewCell::create<VerticalSubtitleCell>();
        fitCaptionRow(cell);
        cells_[size_t(tag)] = adopt(cell, name);
    };
    // Besides its text, a price row reports the start and end of editing to this view, which is
    // how the owner can swap the plain number and the currency form.
    const auto price = [&](ProductCreateCellTag tag, const char* name, const char* title, TextBinding binding) {
        auto* cell = BaseTableViewCell::create<TextFieldSubtitleCell>();
        cell->setDelegate(this);
        cell->setNumberOnly(true, true);
        fitCaptionRow(cell);
        cells_[size_t(tag)] = adopt(cell, name);
        textRows_.bind(cell, std::move(binding), [cell, title] {
            cell->setTitle(text(title));
            cell->setPlaceholder(kPricePlaceholder);
        });
    };
    // The order of these calls does not set the order on the screen. cellAt() places a row by
    // asking ProductFormModel::tagAt(), so moving a row means changing the model.
    toggle(ProductCreateTagTrackSwitch, "switchTrack");
    pick(ProductCreateTagTrackAccount, "cellTrackAccount");
    toggle(ProductCreateTagBuySwitch, "switchBuy");
    price(ProductCreateTagBuyPrice, "cellBuyPrice", "ProductCreate-BuyPrice",
          TextBinding::through(this, &Source::buyPriceOfProduct, &Told::shouldUpdateProductWithBuyingPrice));
    pick(ProductCreateTagBuyAccount, "cellBuyAccount");
    pick(ProductCreateTagBuyTax, "cellBuyTax");
    toggle(ProductCreateTagSellSwitch, "switchSell");
    price(ProductCreateTagSellPrice, "cellSellPrice", "ProductCreate-SellPrice",
          TextBinding::through(this, &Source::sellPriceOfProduct, &Told::shouldUpdateProductWithSellingPrice));
    pick(ProductCreateTagSellAccount, "cellSellAccount");
    pick(ProductCreateTagSellTax, "cellSellTax");

    // The table is connected last, so any question it asks from here on finds its row already
    // made.
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

// Null for a tag outside cells_ and for a slot that was never filled. ProductCreateTagUnit is such
// a case: the unit row is reached through unitCell().
TableViewCell* ProductCreateView::cellWithTag(ProductCreateCellTag tag) const
{
    return tag >= 0 && size_t(tag) < cells_.size() ? cells_[size_t(tag)] : nullptr;
}

TableViewCell* ProductCreateView::cellAt(int section, int row) const
{
    if (section == ProductCreateSectionImage)
        return row == 0 ? imageCell_ : nullptr;
    // Rows 3 and 4 of the general section are settled before the model is asked, since neither has
    // a slot in cells_.
    if (section == ProductCreateSectionGeneral && row == 3)
        return unitCell_;
    if (section == ProductCreateSectionGeneral && row == 4)
        return categoriesCell_;
    // A negative tag means no row at that place. Any other tag is used as an index unchecked, so
    // the model has to keep its tags below kRowTagCount.
    const int tag = ProductFormModel::tagAt(section, row);
    return tag >= 0 ? cells_[size_t(tag)] : nullptr;
}

int ProductCreateView::tagOf(const QWidget* cell) const
{
    // Empty slots are skipped on purpose: without that test a null cell would match the first
    // empty slot and pass for a tagged row, instead of answering -1.
    for (size_t tag = 0; tag < cells_.size(); ++tag)
        if (cells_[tag] && cells_[tag] == cell)
            return int(tag);
    return -1;
}

void ProductCreateView::reloadData()
{
    tableView_->reloadData();
}

void ProductCreateView::endEditing()
{
    // Only a focus inside this view is cleared; a field elsewhere in the application keeps its
    // own. clearFocus() delivers the focus-out before it returns, so the owner can check and save
    // right after this call.
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
}

// --- Counts and the picker rows ---

int ProductCreateView::numberOfFormSections()
{
    // Without a data source the table has no sections, so no row is asked for.
    ProductCreateViewDataSource* source = dataSource();
    return source ? source->numberOfFormSections() : 0;
}

int ProductCreateView::numberOfFormAtSection(int section)
{
    ProductCreateViewDataSource* source = dataSource();
    return source ? source->numberOfFormAtSection(section) : 0;
}

// Answers the kept row as it stands, without refilling it from the data source as
// cellForRowAtIndexPath() does.
TableViewCell* ProductCreateView::formCellAt(TableView*, const IndexPath& indexPath)
{
    return cellAt(indexPath.section, indexPath.row);
}

void ProductCreateView::shouldOpenUnitSelect()
{
    if (ProductCreateViewDelegate* d = delegate())
        d->shouldOpenUnitSelect();
}

void ProductCreateView::shouldOpenCategoriesSelect()
{
    if (ProductCreateViewDelegate* d = delegate())
        d->shouldOpenCategoriesSelect();
}

// The tag goes along so the owner can tell which account row was tapped. The table counts tags as
// int and the delegate as uint; a tag of zero or more keeps its value in the conversion.
void ProductCreateView::shouldOpenAccountSelectWithCellTag(int tag)
{
    if (ProductCreateViewDelegate* d = delegate())
        d->shouldOpenAccountSelectWithCellTag(uint(tag));
}

void ProductCreateView::shouldOpenTaxSelectWithCellTag(int tag)
{
    if (ProductCreateViewDelegate* d = delegate())
        d->shouldOpenTaxSelectWithCellTag(uint(tag));
}

// --- Rows ---

TableViewCell* ProductCreateView::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Finds the kept row and refills it in place, so the same widget is answered at each reload
    // and nothing is made here.
    TableViewCell* cell = cellAt(indexPath.section, indexPath.row);
    ProductCreateViewDataSource* source = dataSource();
    // The order of the tests matters: show() takes a bound text or price row and answers true,
    // which ends the work, while the rest goes on below. Without a data source the row goes out
    // with whatever it showed last.
    if (!cell || !source || textRows_.show(cell))
        return cell;
    if (cell == imageCell_) {
        imageCell_->mainView()->raise();
        imageCell_->uploadView()->configureViewWithImage(source->imageOfProduct());
        return cell;
    }
    if (cell == unitCell_) {
        showValue(unitCell_, text("ProductDetail-Unit"), source->nameOfSelectedUnit(), source->isWaitingForDefaults());
        return cell;
    }
    if (cell == categoriesCell_) {
        showValue(categoriesCell_, text("ProductCreate-Categories"), source->detailOfSelectedCategories(),
                  source->isWaitingForDefaults());
        return cell;
    }
    // The cast holds only for the three switch tags, whose slots initialization() filled with
    // SwitchCell; pick below relies in the same way on VerticalSubtitleCell. A new case must use
    // the helper that fits its row's class.
    const auto toggle = [cell](const char* title, bool on, bool locked) {
        auto* row = static_cast<SwitchCell*>(cell);
        row->setSwitchTitle(text(title));
        row->setSwitchOn(on);
        row->setSwitchDisable(locked);
    };
    const bool waiting = source->isWaitingForDefaults();
    const auto pick = [cell, waiting](const char* title, const QString& value, bool locked) {
        auto* row = static_cast<VerticalSubtitleCell*>(cell);
        showValue(row, text(title), value, waiting);
        row->setDisable(locked);
    };
    switch (tagOf(cell)) {
    case ProductCreateTagTrackSwitch:
        toggle("ProductCreate-ITrackStock", source->stateOfITrackSwitch(), source->shouldDisableITrackSwitch());
        break;
    case ProductCreateTagTrackAccount:
        pick("ProductCreate-AccountReceivable", source->fullNameOfTrackAccount(),
             source->shouldDisableTrackAccountSwitching());
        break;
    case ProductCreateTagBuySwitch:
        toggle("ProductCreate-IBuy", source->stateOfIBuySwitch(), source->shouldDisableIBuySwitch());
        break;
    case ProductCreateTagBuyAccount:
        pick("ProductCreate-BuyAccount", source->fullNameOfBuyAccount(), source->shouldDisableBuyAccountSwitching());
        break;
    // The data source has no lock question for the tax rows, so both are passed as unlocked.
    case ProductCreateTagBuyTax:
        pick("ProductCreate-BuyTax", source->nameOfBuyTax(), false);
        break;
    case ProductCreateTagSellSwitch:
        toggle("ProductCreate-ISell", source->stateOfISellSwitch(), source->shouldDisableISellSwitch());
        break;
    case ProductCreateTagSellAccount:
        pick("ProductCreate-SellAccount", source->fullNameOfSellAccount(),
             source->shouldDisableSellAccountSwitching());
        break;
    case ProductCreateTagSellTax:
        pick("ProductCreate-SellTax", source->nameOfSellTax(), false);
        break;
    default:
        break;
    }
    return cell;
}

// --- The rows' reports: a text row's to its binding, the rest by tag ---

void ProductCreateView::switchCellDidChangeState(SwitchCell* cell, bool on)
{
    ProductCreateViewDelegate* d = delegate();
    if (!d || !cell)
        return;
    // A tag of no switch is dropped. Nothing is redrawn here: the owner changes its state and
    // calls reloadData(), which brings or removes the rows below the switch.
    switch (cell->tag()) {
    case ProductCreateTagTrackSwitch:
        d->iTrackSwitchDidChangeState(on);
        break;
    case ProductCreateTagBuySwitch:
        d->iBuySwitchDidChangeState(on);
        break;
    case ProductCreateTagSellSwitch:
        d->iSellSwitchDidChangeState(on);
        break;
    default:
        break;
    }
}

void ProductCreateView::textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& value)
{
    // The binding looked up by the cell names the delegate message to send, so a new text row
    // needs no branch here.
    textRows_.edit(cell, value);
}

void ProductCreateView::textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& value)
{
    textRows_.edit(cell, value);
}

void ProductCreateView::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell)
{
    ProductCreateViewDelegate* d = delegate();
    if (!d)
        return;
    // Price rows were given no tag of their own, hence the search in cells_. A cell that is not a
    // price row, or null, matches neither branch and is not reported.
    const int tag = tagOf(cell);
    if (tag == ProductCreateTagBuyPrice)
        d->productCreateDidStartEditingBuyingPrice(cell);
    else if (tag == ProductCreateTagSellPrice)
        d->productCreateDidStartEditingSellingPrice(cell);
}

// Also reached from endEditing() when a price has the focus, so the owner must expect this call in
// the middle of a save as well as after a tap elsewhere.
void ProductCreateView::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell)
{
    ProductCreateViewDelegate* d = delegate();
    if (!d)
        return;
    const int tag = tagOf(cell);
    if (tag == ProductCreateTagBuyPrice)
        d->productCreateDidFinishEditingBuyingPrice(cell);
    else if (tag == ProductCreateTagSellPrice)
        d->productCreateDidFinishEditingSellingPrice(cell);
}

void ProductCreateView::onImageDidTap()
{
    if (ProductCreateViewDelegate* d = delegate())
        d->shouldOpenImagePicker();
}

void ProductCreateView::onDeleteDidTap()
{
    if (ProductCreateViewDelegate* d = delegate())
        d->shouldDeleteExistingImage();
}
