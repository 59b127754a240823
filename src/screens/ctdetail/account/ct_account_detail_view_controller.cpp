/*
 * Edits one account line of a transaction on a private copy and answers its opener by
 * notification. setAccountDetailWithTransItem() copies the line and fills the cells, reading the
 * tax from the service when only its identifier is known. A chosen tax goes into tempItem_ at
 * once, while description and amount stay in their cells until Done reads and checks them. Done
 * posts the edited line and Remove posts an empty value; both then close to the form.
 */
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"

#include "components/base_table_screen_view.h"
#include "components/error_presentation.h"
#include "components/form_bar_buttons.h"
#include "components/kit_cell_base.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/text_field_subtitle_cell.h"
#include "models/select_type.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/product_view_model.h"
#include "screens/shell/router.h"
#include "utils/amount_format.h"
#include "utils/localized_text.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// The space above each of the two sections, which sets the Remove row apart from the fields.
constexpr int kGapHeight = 24;

// "PPN 10.00%": the name and the rate with two decimals.
QString taxText(const TransTax& tax)
{
    // Both values go in through one arg() call, so a tax name that itself contains "%2" is not
    // filled in again. The last percent sign has no digit after it and is printed as it stands.
    return QStringLiteral("%1 %2%").arg(tax.name, QString::number(tax.rate, 'f', 2));
}

// The row that shows the line's account.
class AccountNameCell : public KitRowCell {
public:
    // The label is handed back through the reference, which lets the controller set its text later
    // without knowing this cell type.
    explicit AccountNameCell(LKLabel*& label) : KitRowCell()
    {
        setSelectionStyle(SelectionStyle::None);
        auto* row = rowLayout(this, cellStyle(), QBoxLayout::LeftToRight);
        label = LKLabel::initWithMediumBoldLabelSize(2, UIColorExt::darkGreyColor());
        label->setObjectName(QStringLiteral("lblAccountName"));
        row->addWidget(label);
    }
};

}  // namespace

// tempItem_ starts as an empty line rather than null, because Done and the tax picker dereference
// it without a check.
CTAccountDetailViewController::CTAccountDetailViewController(QWidget* parent)
    : BaseCTDetailViewController(parent), viewModel_(std::make_unique<ProductViewModel>()), tempItem_(std::make_shared<TransItem>())
{
}

CTAccountDetailViewController::~CTAccountDetailViewController() = default;

void CTAccountDetailViewController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    // Null is ignored, so getDefaultTax() has a view model to ask.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void CTAccountDetailViewController::viewDidLoad()
{
    BaseCTDetailViewController::viewDidLoad();
    setTitle(text(QStringLiteral("TransactionCreate-AccountDetail")));
    FormBarButtons::install(this, text(QStringLiteral("Common-Done")), [this] { btnDoneDidClick(); });
    build();
}

void CTAccountDetailViewController::build()
{
    // The cells are made once and kept as members; cellForRowAtIndexPath() returns these same
    // objects, so they must all exist before the table is reloaded below.
    cellAccount_ = new AccountNameCell(lblAccountName_);
    cellAccount_->setObjectName(QStringLiteral("cellAccount"));
    cellDescription_ = new TextViewCell;
    cellDescription_->setObjectName(QStringLiteral("cellDescription"));
    cellDescription_->setPlaceholder(text(QStringLiteral("ProductDetail-Description")));
    cellAmount_ = new CTAmountCell;
    cellAmount_->setObjectName(QStringLiteral("cellAmount"));
    cellAmount_->lblTitle()->setText(text(QStringLiteral("TransactionCreate-Amount")));
    cellAmount_->setFitMargin(kFitMargin);
    cellTax_ = new HorizontalSubtitleCell;
    cellTax_->setObjectName(QStringLiteral("cellTax"));
    cellTax_->setTitle(text(QStringLiteral("TransactionDetail-Tax")));
    cellTax_->accessory()->show();
    cellRemove_ = new CTRemoveCell;
    cellRemove_->setObjectName(QStringLiteral("cellRemove"));
    cellRemove_->lblRemove()->setText(text(QStringLiteral("Common-Remove")));

    TableView* table = tableView();
    table->setDataSource(this);
    table->setDelegate(this);
    table->reloadData();
}

// --- The line ------------------------------------------------------------------------------------

void CTAccountDetailViewController::setAccountDetailWithTransItem(const std::shared_ptr<TransItem>& item)
{
    // The cells are created in viewDidLoad(), and this method may be called before the screen is
    // shown; without the load the lines below would use null pointers.
    loadViewIfNeeded();
    // Working on a copy keeps the opener's line unchanged until the answer is posted. Null starts
    // an empty line.
    tempItem_ = item ? item->copy() : std::make_shared<TransItem>();
    lblAccountName_->setText(QStringLiteral("(%1) %2").arg(tempItem_->accountNumber, tempItem_->itemName));
    cellAmount_->setAmountText(NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(tempItem_->amount, 6, 0));
    // Three cases: a tax with a name is shown at once; one with ID 7 and no name leaves the row
    // blank and is fetched; one with neither is dropped to null, so the line counts as having no
    // tax.
    const std::shared_ptr<TransTax> tax = tempItem_->tax;
    if (tax && !tax->name.isEmpty()) {
        showTax(tax);
    } else {
        showTax(nullptr);
        // Only the identifier is known (an account's default tax): its detail is read first.
        if (!tax || tax->ID < 1)
            tempItem_->tax = nullptr;
        else
            getDefaultTax();
    }
    cellDescription_->setInput(tempItem_->desc);
}

void CTAccountDetailViewController::showTax(const std::shared_ptr<TransTax>& tax)
{
    cellTax_->setSubtitle(tax ? taxText(*tax) : QString());
}

void CTAccountDetailViewController::getDefaultTax()
{
    const qint64 taxID = tempItem_->tax ? tempItem_->tax->ID : 0;
    // The answer belongs to the line being edited when it was asked for.
    const std::shared_ptr<TransItem> line = tempItem_;
    viewModel_->getTaxDetailForID(
        taxID, platform::ui::guarded(this, [this, line](const std::shared_ptr<TransTax>& tax,
                                                        const ProductViewModel::Error& error) {
            if (error) {
                // The retry closure is kept by the alert and may run after this screen has gone,
                // hence the weak pointer. A retry reads the identifier from tempItem_ again.
                QPointer<CTAccountDetailViewController> self(this);
                showErrorMessage(
                    *error,
                    [self] {
                        if (self)
                            self->getDefaultTax();
                    },
                    ErrorPresentation::retryAlert());
                return;
            }
            // setAccountDetailWithTransItem() puts a new object in tempItem_, so a late answer for
            // the previous line fails this comparison and is dropped. An answer without a name is
            // dropped too, as the row would have nothing to show.
            if (line != tempItem_ || !tax || tax->name.isEmpty())
                return;
            tempItem_->tax = tax;
            showTax(tax);
        }));
}

void CTAccountDetailViewController::openTaxPicker()
{
    SelectResourceOptions options;
    options.searchable = true;
    options.showNone = true;
    // An identifier of 0 stands for no tax, in line with the checks for ID < 1 and ID > 0
    // elsewhere in this class.
    options.selectedID = tempItem_->tax ? tempItem_->tax->ID : 0;
    TableSelectViewControllerDelegate answers;
    // The answers are held by the picker's delegate and may arrive when this controller no longer
    // exists.
    QPointer<CTAccountDetailViewController> self(this);
    answers.didSelectResource = [self](TableSelectViewController*, const PickerItem& resource) {
        if (!self)
            return;
        // The picker hands over a general item; one that is not a tax leaves the line as it was.
        if (const auto tax = resource.as<TransTax>()) {
            self->tempItem_->tax = tax;
            self->showTax(tax);
        }
    };
    answers.didSelectNoneResource = [self](TableSelectViewController*) {
        if (!self)
            return;
        self->tempItem_->tax = nullptr;
        self->showTax(nullptr);
    };
    Router::gotoSelectResource(this, SelectTypeTaxDetail, options, answers);
}

// --- Done and Remove -----------------------------------------------------------------------------

void CTAccountDetailViewController::btnDoneDidClick()
{
    const std::shared_ptr<TransTax> tax = tempItem_->tax;
    // An identifier without a name, such as ID 7 and "", means the tax detail has not arrived.
    // Done refuses it, so a line is not posted with a tax whose name is missing.
    if (tax && tax->ID > 0 && tax->name.isEmpty()) {
        showFailedNotificationWithMessage(text(QStringLiteral("TransactionCreate-WaitTax")));
        return;
    }
    // The empty field is caught before conversion so that it gets its own message, apart from the
    // one for an amount of zero.
    const QString amountText = cellAmount_->plainAmount();
    if (amountText.isEmpty()) {
        showWarningAlertWithMessage(text(QStringLiteral("TransactionCreate-EnterAmount")));
        return;
    }
    tempItem_->desc = cellDescription_->textView()->toPlainText();
    // The amount is entered as a whole for the line, so the quantity is fixed at 1.
    tempItem_->QTY = 1;
    // The text "1234567,5" becomes the number 1234567.5. amountStr is then formed from that number
    // rather than taken from the field, so the two describe the same value.
    tempItem_->amount = NSStringExt::formattedToDoubleFromString(amountText);
    tempItem_->amountStr = NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(tempItem_->amount, 6, 0);
    // This check comes after the line has been written, so a refused amount stays in tempItem_
    // until the next Done overwrites it. Nothing is posted in that case.
    if (tempItem_->amount <= 0) {
        showFailedNotificationWithMessage(text(QStringLiteral("Item-ZeroAmount")));
        return;
    }
    // The variant holds the shared pointer, so a receiver gets this very object and not another
    // copy.
    postAnswer(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(tempItem_)}});
    closeToForm();
}

void CTAccountDetailViewController::remove()
{
    // The same notification and key as for Done, but with an invalid QVariant: that alone tells a
    // removal from an edited line.
    postAnswer(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant()}});
    closeToForm();
}

// --- The table -----------------------------------------------------------------------------------

int CTAccountDetailViewController::numberOfSections(TableView*)
{
    return 2;
}

int CTAccountDetailViewController::numberOfRowsInSection(TableView*, int section)
{
    // The four must match the array in cellForRowAtIndexPath().
    return section == 0 ? 4 : 1;
}

TableViewCell* CTAccountDetailViewController::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == 1)
        return cellRemove_;
    // The order counts beyond this method: row 1 gets the description's height and row 3 opens the
    // tax picker, both by number. A new row means changing those places as well.
    TableViewCell* rows[] = {cellAccount_, cellDescription_, cellAmount_, cellTax_};
    return indexPath.row >= 0 && indexPath.row < 4 ? rows[indexPath.row] : nullptr;
}

int CTAccountDetailViewController::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    return indexPath.section == 0 && indexPath.row == 1 ? kDescriptionHeight : kRowHeight;
}

int CTAccountDetailViewController::heightForHeaderInSection(TableView*, int)
{
    return kGapHeight;
}

void CTAccountDetailViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // The section is tested first because row numbers start again at 0 in each section. Account,
    // description and amount do nothing when selected.
    if (indexPath.section == 1)
        remove();
    else if (indexPath.row == 3)
        openTaxPicker();
}
