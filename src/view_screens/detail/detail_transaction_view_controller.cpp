/*
 * Fills in TransactionDetailFrame for sales and purchase documents: which rows, titles, buttons
 * and menu entries a document gets, and where they lead. Static rules decide from the document's
 * type and status and the user's roles, and the overridden hooks apply them to the document in
 * document(). Menu taps run from menuItems through floatingActions to runMenuAction, which mostly
 * hands over to Router. The screens opened that way answer through the callbacks at the end, which
 * mark the parent page for reload and mostly read the document again. Hooks that fill the page
 * dereference document() directly, so a document must be set before they run; the user's actions
 * check for it.
 */
#include "view_screens/detail/detail_transaction_view_controller.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/show_title_content_cell.h"
#include "components/view_layer_ext.h"
#include "components/web_address.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "services/error_util.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/localized_text.h"
#include "utils/notification_names.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"
#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/detail_web_view_model.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

using platform::ui::guarded;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using Rules = TransactionDetailRules;

namespace {

// Every line shows as a quote's line: the detail warns of no stock shortage.
constexpr qint64 kLineVariantQuote = 2;

// Looks up the key and raises the first letter, for texts that are stored in lower case but stand
// here as a row's title or open a line.
QString capitalised(const char* key)
{
    return StringExt::capitalizingFirstLetter(text(key));
}

// Covers purchase invoices and orders. A purchase payment does not count, so it takes the other
// branch wherever this decides.
bool isPurchaseKind(qint64 type)
{
    return type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
}

}  // namespace

namespace {

// The menu's pictures are 24 points square.
DetailFrame::Settings documentSettings()
{
    DetailFrame::Settings settings;
    settings.floatingIconSize = DetailFrame::kSmallFloatingIconSize;
    return settings;
}

}  // namespace

// The frame's defaults are this screen's, but for the menu's smaller pictures: the faint shadow
// all round, the approve block clear of the home indicator, the last-updated footer, and a survey
// after an approval that is closed before the document is read again.
DetailTransactionViewController::DetailTransactionViewController(QWidget* parent)
    : TransactionDetailFrame(documentSettings(), parent)
{
    setObjectName(QStringLiteral("DetailTransactionViewController"));
}

DetailTransactionViewController::~DetailTransactionViewController() = default;

// ---------------------------------------------------------------------------------------------
// Rules

bool DetailTransactionViewController::isSupportedInvoiceEditOption(const TransInvoice& document)
{
    // Judges the whole document, where the delete rule below looks at its type alone. The
    // server-side flag is not part of either; isCheckEditable and offersDelete add isEditable and
    // isDeletable.
    return Rules::isSupportedEditOption(document);
}

bool DetailTransactionViewController::isSupportedInvoiceDeleteOption(const TransInvoice& document)
{
    return Rules::isSupportedInvoiceDeleteOption(document.type);
}

// All three conditions must hold, so a draft is not offered for editing here even when its
// isEditable is set and its kind supports it.
bool DetailTransactionViewController::isCheckEditable(const TransInvoice& document)
{
    return document.isEditable && isSupportedInvoiceEditOption(document) && document.status != TransactionStatusDraft;
}

bool DetailTransactionViewController::isCheckRoleHistory(const TransInvoice& document)
{
    if (!document.shouldShowHistory())
        return false;
    // Sales orders need the extra role of reading them with prices; for the other kinds
    // shouldShowHistory has already settled it.
    return document.type != TransactionTypeSalesOrder || RoleUtil::isEligibleSalesOrderReadWithPrice();
}

bool DetailTransactionViewController::isApproveBlockShown(const TransInvoice& document)
{
    if (document.status != TransactionStatusDraft || RoleUtil::isEligibleSalesApproval())
        return false;
    // Each sales kind has a role of its own for the approve button. Purchase documents reach the
    // default and show no approve block.
    switch (document.type) {
    case TransactionTypeSalesOrder:
        return RoleUtil::isEligibleApprovelButtonSalesOrder();
    case TransactionTypeSalesQuote:
        return RoleUtil::isEligibleApprovelButtonSalesQuote();
    case TransactionTypeSalesInvoice:
        return RoleUtil::isEligibleApprovelButtonSalesInvoice();
    default:
        return false;
    }
}

// An empty key stands for a kind without a title here; localization() then leaves the title label
// as it is.
QString DetailTransactionViewController::titleKey(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return QStringLiteral("order_detail");
    case TransactionTypeSalesQuote:
        return QStringLiteral("quote_detail");
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
        return QStringLiteral("invoice_detail");
    default:
        return QString();
    }
}

// Groups kinds by area rather than one event each: receive payment and purchase payment both count
// as cash and bank. A kind that is not listed gives an empty name.
QString DetailTransactionViewController::exportEventName(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
        return Constants::Analytics::kAnalyticsExportPDFSales;
    case TransactionTypeReceivePayment:
    case TransactionTypePurchasePayment:
        return Constants::Analytics::kAnalyticsExportPDFCashBank;
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
        return Constants::Analytics::kAnalyticsExportPDFPurchase;
    case TransactionTypeExpense:
        return Constants::Analytics::kAnalyticsExportPDFExpenses;
    default:
        return QString();
    }
}

// The order of the appends is the order of the menu. An open sales quote, for a user with both
// create roles and with isTransactionTypeSalesPurchase true, gives convert to order, convert to
// invoice, download, e-mail and share link, in that order. The roles come in as an argument, so
// the result depends on nothing but the two parameters and the current language.
QList<DetailTransactionViewController::MenuItem> DetailTransactionViewController::menuItems(
    const TransInvoice& d, const TransactionDetailRules::DetailRoles& roles)
{
    const qint64 type = d.type;
    const qint64 status = d.status;
    const QString convertImage = QStringLiteral("ic-sale-create-transaction");
    QList<MenuItem> items;
    if (type == TransactionTypeSalesQuote && status == TransactionStatusOpen) {
        if (roles.salesOrderCreate)
            items.append({MenuAction::ConvertToOrder, text("Convert to order"), convertImage});
        if (roles.salesInvoiceCreate)
            items.append({MenuAction::ConvertToInvoice, text("Convert to invoice"), convertImage});
    }
    // A quote must be open to be converted, whereas a sales order may have any status but these
    // three.
    if (type == TransactionTypeSalesOrder && roles.salesInvoiceCreate &&
        !Rules::isTypeIn(status, {TransactionStatusClosed, TransactionStatusOverdue, TransactionStatusDraft}))
        items.append({MenuAction::ConvertToInvoice, text("Convert to invoice"), convertImage});
    if (type == TransactionTypeSalesInvoice && status != TransactionStatusPaid && status != TransactionStatusDraft &&
        roles.salesPaymentCreate)
        items.append({MenuAction::ReceivePayment, text("TransactionType-ReceivePayment"), QStringLiteral("ic-sale-payment")});
    if (type == TransactionTypePurchaseOrder && status != TransactionStatusClosed && roles.purchaseInvoiceCreate)
        items.append({MenuAction::ConvertToPurchaseInvoice, text("Convert to invoice"), convertImage});
    // Decides two entries: documents of this group can be downloaded and e-mailed, while the kinds
    // listed beside it get the download without the e-mail.
    const bool salesPurchase = d.isTransactionTypeSalesPurchase();
    if (salesPurchase || Rules::isTypeIn(type, {TransactionTypeBankWithdrawal, TransactionTypeExpense,
                                                TransactionTypeReceivePayment, TransactionTypePurchasePayment}))
        items.append({MenuAction::DownloadPdf, text("TransactionDetail-DownloadAsPDF"), QStringLiteral("ic-sale-download")});
    if (salesPurchase)
        items.append({MenuAction::SendEmail, text("TransactionDetail-SendEmail"), QStringLiteral("ic-sale-send-email")});
    if (Rules::isTypeIn(type, {TransactionTypeSalesInvoice, TransactionTypeSalesOrder, TransactionTypeSalesQuote})) {
        // Takes the place of the %@ in the localized text, so a sales order's entry speaks of an
        // "order" and a quote's of a "quote".
        const QString word = type == TransactionTypeSalesInvoice ? QStringLiteral("invoice")
                             : type == TransactionTypeSalesOrder ? QStringLiteral("order")
                                                                 : QStringLiteral("quote");
        items.append({MenuAction::ShareLink, text("TransactionDetail-ShareLink").replace(QStringLiteral("%@"), word),
                      QStringLiteral("ic-sale-share-link")});
    }
    // Appended last, so paying a purchase invoice stands below download and e-mail, while
    // receiving a payment for a sales invoice stands above them.
    if (type == TransactionTypePurchaseInvoice && status != TransactionStatusPaid && roles.purchasePaymentCreate)
        items.append({MenuAction::SendPayment, text("TransactionCreate-SendPayment"), QStringLiteral("icon_purchase_payment")});
    return items;
}

// ---------------------------------------------------------------------------------------------
// The frame's parts

bool DetailTransactionViewController::exportsThroughAddress() const
{
    return document()->isTransactionTypeSalesPurchase();
}

void DetailTransactionViewController::didBuild()
{
    // infoCell and lineCell dequeue these two kinds, so they must be registered before the table
    // first asks for rows.
    tableview->registerCell<SaleDetailInfoTableViewCell>();
    tableview->registerCell<ProductItemTableViewCell>();
    // The shared panel and its parts under this screen's own outlet names.
    TotalsPanel* panel = viewContainBottom;
    // Qt looks widgets up by object name in findChild and in style sheet selectors, so code that
    // relies on one of these names breaks when it is changed here.
    panel->setObjectName(QStringLiteral("viewContainBottom"));
    // The names are string literals, which live for the whole run, so wrapping them in
    // QLatin1String below is enough. The subtotal row is reached as the parent of its title label:
    // moving that label into another container would give the name to that container.
    const std::pair<QWidget*, const char*> outlets[] = {
        {panel->lblSubtotalTitle->parentWidget(), "viewSubtotal"},
        {panel->lblSubtotalTitle, "subtotalTitleLabel"},
        {panel->lblSubtotalValue, "subtotalValueLabel"},
        {panel->imgSaleDown, "iconMoreAmount"},
        {panel->lblMoreAmounts, "moreAmountTitleLabel"},
        {panel->lblMoreAmountValue, "moreAmountValueLabel"},
        {panel->btnMoreAmount, "moreAmountAction"},
        {panel->vEmpty, "viewSpace"},
        {panel->vContainItemsOfSubtotal, "expandView"},
        {panel->vLineBalanceDue, "viewLine"},
        {panel->btnApproval, "approveButton"},
    };
    for (const auto& [widget, name] : outlets)
        widget->setObjectName(QLatin1String(name));
}

// Works with or without a document: the title depends on the document's type and waits for one,
// the panel's texts do not. linkToDetail calls it again because the new document may be of another
// kind.
void DetailTransactionViewController::localization()
{
    if (document()) {
        const QString key = titleKey(document()->type);
        if (!key.isEmpty())
            titleLabel->setText(platform::localized(key));
    }
    // Runs before the lines below, so that this screen's texts win wherever the panel sets the
    // same labels.
    viewContainBottom->localization();
    viewContainBottom->lblMoreAmounts->setText(text("more_amounts"));
    // The balance due has two titles, one in the plain line and one in the approve block, and both
    // need the text since either may be the one on show.
    viewContainBottom->balanceDueTitleLabel->setText(text("TransactionDetail-BalanceDue"));
    viewContainBottom->balanceDueTitleApprove->setText(text("TransactionDetail-BalanceDue"));
    viewContainBottom->btnApproval->setText(text("Approve"));
}

void DetailTransactionViewController::setupViewBottom()
{
    const TransInvoice& d = *document();
    // One line per tax: two taxes of one name each keep their own amount.
    viewContainBottom->setupViewBottomPerTax(d, currentcyToFill());
    // Worked out afresh on each call, so a document that comes back approved, and so no longer a
    // draft, loses its approve line.
    viewContainBottom->setApproveLineVisible(isApproveBlockShown(d));
}

// Turns the document into the two section headers and the other-information entries. An entry is
// added just when its value is present, so empty fields leave no blank rows, and the order of the
// blocks is the order in which the entries are added.
void DetailTransactionViewController::initData()
{
    const TransInvoice& d = *document();
    QString warehouse;
    // If the two texts read "from" and "Warehouse", a warehouse named Main gives "From Main
    // warehouse". Without a warehouse, or with a nameless one, the subtitle stays empty.
    if (d.warehouse && !d.warehouse->name.isEmpty())
        warehouse = capitalised("from") + QLatin1Char(' ') + d.warehouse->name + QLatin1Char(' ') +
                    text("EmptyTitle-Warehouse").toLower();
    // Every load opens both sections again.
    arrayHeader = {HeaderObject::initWith(text("ProductDetail-Title"), warehouse, true),
                   HeaderObject::initWith(text("other_info"), QString(), true)};

    const auto add = [this](const QString& title, const QString& content) { addOtherInfo(title, content); };
    // Treats a missing origin like one without a number: both give an empty string, and the blocks
    // below then skip the entry.
    const auto number = [](const std::shared_ptr<TransInvoice>& origin) {
        return origin ? origin->transactionNo : QString();
    };
    // The originating order is a purchase order for a purchase invoice and a sales order for the
    // rest, which decides the title. A number such as so-12 is shown as #SO-12.
    if (const QString order = number(d.orderOrigin); !order.isEmpty())
        add(capitalised(d.type == TransactionTypePurchaseInvoice ? "TransactionCreate-PurchaseOrderNo"
                                                                 : "TransactionCreate-SalesOrderNo"),
            QStringLiteral("#") + order.toUpper());
    if (const QString quote = number(d.quoteOrigin); !quote.isEmpty())
        add(capitalised("TransactionCreate-SalesQuoteNo"), QStringLiteral("#") + quote.toUpper());
    if (!d.billingAddress.isEmpty())
        add(capitalised("ContactDetail-BillingAddress"), d.billingAddress);
    if (!d.shippingAddress.isEmpty())
        add(capitalised("ContactDetail-ShippingAddress"), d.shippingAddress);
    // Date, carrier and tracking number share one entry, a line for each one present. With a
    // carrier and a tracking number but no date the content has two lines, and with none of the
    // three the entry is left out.
    QStringList shipping;
    // A QDateTime that was never set is invalid, which is how a missing shipping date is told
    // apart.
    if (d.shippingDate.isValid())
        shipping << capitalised("TransactionDetail-ShippingDate") + QStringLiteral(": ") +
                        DateExt::formattedDate(d.shippingDate, kDateFormat2);
    if (!d.shippingVia.isEmpty())
        shipping << capitalised("TransactionDetail-ShippingVia") + QStringLiteral(": ") + d.shippingVia;
    if (!d.shippingTrackNo.isEmpty())
        shipping << capitalised("TransactionDetail-TrackingNumber") + QStringLiteral(": ") + d.shippingTrackNo;
    if (!shipping.isEmpty())
        add(text("shipping_details"), shipping.join(QLatin1Char('\n')));
    if (!d.message.isEmpty())
        add(text("TransactionDetail-Message"), d.message);
    if (!d.memo.isEmpty())
        add(text("TransactionDetail-Memo"), d.memo);
    // The same field holds the other party's reference, so just its title changes between vendor
    // and customer.
    if (!d.customerRefNumber.isEmpty())
        add(capitalised(isPurchaseKind(d.type) ? "Vendor Ref No." : "sale-CustomerRefNo"), d.customerRefNumber);
    // The content stays empty on purpose of the lookup: DetailTableParts::otherInfoCell recognises
    // the entry by its title and takes the tags from the document itself. The attachments below
    // work the same way.
    if (!d.tagList.isEmpty())
        add(text("TransactionDetail-Tags"), QString());
    if (!d.attachments.isEmpty())
        add(text("Attachment"), QString());
}

// Null lines are counted too, so that a row number is also an index into items; lineCell and
// didSelectLine each deal with a null line themselves.
int DetailTransactionViewController::lineCount() const
{
    return int(document()->items.size());
}

TableViewCell* DetailTransactionViewController::infoCell(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<SaleDetailInfoTableViewCell>(indexPath);
    if (cell)
        cell->loadData(*document());
    return cell;
}

TableViewCell* DetailTransactionViewController::lineCell(TableView* tableView, const IndexPath& indexPath)
{
    const TransInvoice& d = *document();
    const int row = indexPath.row;
    // Checked before a cell is dequeued, so a null line takes no cell from the table.
    if (!d.items[row])
        return nullptr;
    auto* cell = tableView->dequeueCell<ProductItemTableViewCell>(indexPath);
    if (cell) {
        // Here the line rows stand on the table's ground, without one of their own.
        platform::ui::setBackgroundColor(cell, Qt::transparent);
        // These fields are set again for each row, as a dequeued cell may still carry another
        // row's values, and before loadData so that they are in place when the line is filled in.
        cell->isShowDetail = true;
        cell->isFromPurchase = isPurchaseKind(d.type);
        cell->currency = currentcy();
        // The second argument is true for all rows but the last: with three lines, rows 0 and 1
        // pass true and row 2 passes false.
        cell->loadData(d.items[row], row < d.items.size() - 1, kLineVariantQuote);
    }
    return cell;
}

// A tap on a null line does nothing. The product is made from the line's item ID alone, so the
// product screen gets no other data of the line.
void DetailTransactionViewController::didSelectLine(int row)
{
    if (const std::shared_ptr<TransItem>& line = document()->items[row])
        Router::gotoProductDetailView(this, Product::initWithID(line->itemID));
}

// This hook and offersEdit put the current document through a static rule, which keeps the rules
// usable for any document without a screen.
bool DetailTransactionViewController::showsHistory() const
{
    return isCheckRoleHistory(*document());
}

bool DetailTransactionViewController::offersEdit() const
{
    return isCheckEditable(*document());
}

// Both must agree: the document's own isDeletable flag and the rule for its type.
bool DetailTransactionViewController::offersDelete() const
{
    return document()->isDeletable && isSupportedInvoiceDeleteOption(*document());
}

// Narrows the shared event names to the three sales kinds that can show an approve block; other
// kinds give an empty name.
QString DetailTransactionViewController::approvalEvent() const
{
    const qint64 type = document()->type;
    return Rules::isTypeIn(type, {TransactionTypeSalesOrder, TransactionTypeSalesQuote, TransactionTypeSalesInvoice})
               ? Rules::approvalEventName(type)
               : QString();
}

QString DetailTransactionViewController::pdfEvent() const
{
    return exportEventName(document()->type);
}

// The roles are read on each call, so a menu built after a change of roles follows the new ones.
QList<DetailFrame::FloatingAction> DetailTransactionViewController::floatingActions() const
{
    QList<FloatingAction> actions;
    // The hook is const, but the closures run actions that change the screen, hence the cast. They
    // keep a plain pointer to the screen and must not be run once it is gone.
    auto* self = const_cast<DetailTransactionViewController*>(this);
    for (const MenuItem& entry : menuItems(*document(), Rules::DetailRoles::current()))
        actions.append({QStringLiteral("menuItem"), entry.title, entry.image,
                        [self, action = entry.action] { self->runMenuAction(action); }});
    return actions;
}

void DetailTransactionViewController::runMenuAction(MenuAction action)
{
    // There is no default, so a compiler that checks switches over enums can point out a newly
    // added action that is not handled here.
    switch (action) {
    case MenuAction::ConvertToOrder:
        convertToSale(TransactionVariantTypeOrder);
        break;
    case MenuAction::ConvertToInvoice:
        convertToSale(TransactionVariantTypeInvoice);
        break;
    case MenuAction::ConvertToPurchaseInvoice:
        convertToPurchase();
        break;
    case MenuAction::ReceivePayment:
    case MenuAction::SendPayment:
        // One path serves both directions; whether money is received or sent follows from the
        // document, not from the menu entry.
        transactionShouldHandlePayment();
        break;
    case MenuAction::DownloadPdf:
        downloadAction();
        break;
    case MenuAction::SendEmail:
        transactionShouldSendEmail();
        break;
    case MenuAction::ShareLink:
        // Logged here and not in transactionShouldShareLink, so a call that goes straight to that
        // method leaves no event.
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsShareInvoiceLinkSales);
        transactionShouldShareLink();
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// History and edit

void DetailTransactionViewController::historyAction()
{
    // The user can act before a document is there, so this and the other actions below return
    // quietly without one.
    if (!document())
        return;
    const qint64 type = document()->type;
    AnalyticsHelper::logEventWithMessage(isPurchaseKind(type) ? Constants::Analytics::kAnalyticsPurchaseHistory
                                                              : Constants::Analytics::kAnalyticsSalesHistory);
    // Orders and invoices of both sides share one history screen, while an expense has its own.
    if (Rules::isTypeIn(type, {TransactionTypeSalesOrder, TransactionTypePurchaseOrder, TransactionTypeSalesInvoice,
                               TransactionTypePurchaseInvoice}))
        Router::gotoHistory(this, document());
    else if (type == TransactionTypeExpense)
        Router::gotoTransactionHistoryView(this, document());
}

void DetailTransactionViewController::editTransaction()
{
    if (!document())
        return;
    const qint64 type = document()->type;
    // The form gets a detail object that TransactionUtil derives from the document. Sales kinds
    // and purchase kinds each have their own form, and any other kind opens nothing.
    if (Rules::isTypeIn(type, {TransactionTypeSalesInvoice, TransactionTypeSalesOrder, TransactionTypeSalesQuote}))
        Router::gotoCreateSaleQuote(this, TransactionUtil::salesDetailFromTransaction(document()));
    else if (isPurchaseKind(type))
        Router::gotoCreateNewPurchase(this, TransactionUtil::purchaseDetailFromTransaction(document()));
}

// ---------------------------------------------------------------------------------------------
// Convert and pay

void DetailTransactionViewController::convertToSale(qint64 variantType)
{
    if (!document())
        return;
    // The variant goes both into the conversion and to the form, so the two agree on whether an
    // order or an invoice is being made.
    Router::gotoCreateSaleQuote(this, TransactionUtil::convertSale(document(), variantType), variantType);
}

// Offered by menuItems for purchase orders that are not closed; the form opens with an invoice
// derived from the order.
void DetailTransactionViewController::convertToPurchase()
{
    if (document())
        Router::gotoCreateNewPurchase(this, TransactionUtil::purchaseInvoiceFromPurchaseOrder(document()));
}

void DetailTransactionViewController::transactionShouldHandlePayment()
{
    if (!document())
        return;
    // The event stands for receiving money, so paying a purchase invoice is kept out of it.
    if (document()->type != TransactionTypePurchaseInvoice)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsReceivePaymentSales);
    // Null when no payment can be made from the document; no form opens then.
    const std::shared_ptr<TRXPayment> draft = TransactionUtil::paymentFromTransaction(document());
    if (!draft)
        return;
    // A new payment is a new document: its own token, never the paid document's.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Both fields take the same value, so they identify one payment. Each call makes a new one: 36
    // characters with hyphens, in capitals.
    draft->token = token;
    draft->UUIDString = token;
    Router::gotoCreateSalesReceive(this, draft);
}

// ---------------------------------------------------------------------------------------------
// Share link and e-mail

void DetailTransactionViewController::transactionShouldShareLink()
{
    shareTransactionLink();
}

void DetailTransactionViewController::transactionShouldSendEmail()
{
    if (!document())
        return;
    // Marked before the mail screen opens, so the mark stands whether or not a mail is sent.
    markReloadPageParent();
    AnalyticsHelper::logEventWithMessage(document()->type == TransactionTypePurchaseInvoice
                                             ? Constants::Analytics::kAnalyticsSendEmailPurchase
                                             : Constants::Analytics::kAnalyticsSendEmailSales);
    Router::gotoSendEmailView(this, document());
}

// ---------------------------------------------------------------------------------------------
// Answers of the screens opened here

void DetailTransactionViewController::onEmailSuccessfullySent()
{
    // Unlike the answers below, this one does not read the document again; it marks the parent
    // page and tells the user.
    markReloadPageParent();
    showSuccessNotificationWithMessage(QStringLiteral("Email Sent"));
}

// Leaves everything as it is: the parent page is not marked and the document is not read again.
void DetailTransactionViewController::backView() {}

// Ignores the document it is handed. The form is taken away first, and then the document of this
// screen is read again to pick up what the form changed.
void DetailTransactionViewController::onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>&)
{
    markReloadPageParent();
    popFormOver(false);
    getTransactionDetail(false);
}

// Moves this screen over to another document. It must be set before localization() and the new
// read, since both work on the current one; a null argument keeps the document already shown.
// Inside this body the parameter hides the document() method.
void DetailTransactionViewController::linkToDetail(const std::shared_ptr<TransInvoice>& document)
{
    markReloadPageParent();
    popFormOver(true);
    if (document)
        setDocument(document);
    localization();
    getTransactionDetail(false);
}

// The form goes before the payment's detail opens, so that the detail is not stacked on top of a
// finished form. The paid document is read again in any case, as its amounts and status may have
// changed; without a payment the user simply stays here.
void DetailTransactionViewController::onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment)
{
    markReloadPageParent();
    popFormOver(false);
    getTransactionDetail(false);
    if (payment)
        Router::gotoPaymentTransactionDetail(this, payment);
}

// The changed document that is passed in serves as a signal only; what is shown comes from a new
// read.
void DetailTransactionViewController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    markReloadPageParent();
    getTransactionDetail(false);
}
