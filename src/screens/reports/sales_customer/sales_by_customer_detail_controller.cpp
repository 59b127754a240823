/*
 * Shows one customer of a sales report: name, email, transaction count and total in a block that
 * collapses as the list scrolls, above their documents grouped by date. The report and customer
 * are handed in before the view loads; loading builds the widgets, fills them from that customer
 * and asks separately for the contact's email. Everything in the table is read from the current
 * customer, so a reload swaps that object, refreshes the labels and then the table. A reload
 * starts when a document's screen reports a change, and sends the shared report's filter narrowed
 * to this customer. Tapping a row opens its document through the router.
 */
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/collapsing_header_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/report_transaction_sales_data.h"
#include "models/sale_customer_report.h"
#include "models/trans_invoice.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/contact_view_model.h"
#include "screens/reports/report_view_model.h"
#include "screens/reports/sales_customer/cells/sales_customer_detail_header_view_new.h"
#include "screens/reports/sales_customer/cells/sales_customer_report_detail_table_view_cell.h"
#include "screens/reports/sales_customer/report_screen_ground.h"
#include "screens/shell/router.h"
#include "services/answer_reading.h"
#include "services/helper.h"
#include "utils/constants_color.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

constexpr int kIconSize = 24;

}  // namespace

SalesByCustomerDetailController::SalesByCustomerDetailController(QWidget* parent)
    : BaseViewController(parent),
      reportVM_(std::make_unique<ReportViewModel>()),
      contactVM_(std::make_unique<ContactViewModel>())
{
}

// Defined here, where both view model headers are included, because destroying a unique_ptr needs
// the complete type.
SalesByCustomerDetailController::~SalesByCustomerDetailController() = default;

// The previous model is destroyed on replacement. The new one must not be null, as
// requestSalesCustomer() calls it without a check.
void SalesByCustomerDetailController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    reportVM_ = std::move(viewModel);
}

// Has to come before the view loads to have an effect on the email request, which viewDidLoad()
// sends once.
void SalesByCustomerDetailController::setContactViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    contactVM_ = std::move(viewModel);
}

// Only stores the two pointers and refreshes nothing, so it belongs before viewDidLoad(), which
// reads them. With a null customer the name, count and total stay unset, no email is requested and
// the table has no sections.
void SalesByCustomerDetailController::updateData(const std::shared_ptr<Report>& report,
                                                 const std::shared_ptr<ReportCustomerData>& customer)
{
    report_ = report;
    customer_ = customer;
}

// build() must run first, since the later steps use the labels, the table and the sliding header
// it creates. The email request goes last because its answer writes into a label that has to exist
// by then.
void SalesByCustomerDetailController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    loadData();
    addLocalization();
    prepareTable();
    showOrHideTitle();
    getContactDetail();
}

void SalesByCustomerDetailController::prepareTable()
{
    // The cell class is registered before the data source is set, so it is known by the time
    // cellForRowAtIndexPath() dequeues one.
    tableView_->registerCell<SalesCustomerReportDetailTableViewCell>();
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void SalesByCustomerDetailController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Repeated at each appearance, since the screen draws its own bar and another screen on the
    // same stack may have shown the navigation bar again. Without a navigation controller there is
    // nothing to hide.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void SalesByCustomerDetailController::build()
{
    const ReportScreenGround ground = ReportScreenGround::build(this, QStringLiteral("mView"));
    mView_ = ground.view;
    topBar_ = ground.topBar;
    topPadding_ = ground.topPadding;
    QVBoxLayout* column = ground.column;
    // The right margin is one icon width (24) larger than kPadding, making up for the close button
    // on the left so that the centred name sits closer to the middle of the bar.
    ground.bar->setContentsMargins(kPaddingSmall, ground.topPadding, kPadding + kIconSize, 0);
    closeButton_ = ReportScreenGround::barButton(topBar_, QStringLiteral("closeButton"), QStringLiteral("Close"));
    connect(closeButton_, &QPushButton::clicked, this, [this] { closeAction(); });
    customerNameTitleLabel_ =
        new LKLabel(topBar_, LKLabelStyle::forSizeCode(3, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
    customerNameTitleLabel_->setObjectName(QStringLiteral("customerNameTitleLabel"));
    // The name stays on one line, because the bar has no room for a second one.
    customerNameTitleLabel_->setWordWrap(false);
    // Hidden, the name keeps its place: the close button stays at the leading edge.
    QSizePolicy titlePolicy = customerNameTitleLabel_->sizePolicy();
    titlePolicy.setRetainSizeWhenHidden(true);
    customerNameTitleLabel_->setSizePolicy(titlePolicy);
    ground.bar->addWidget(closeButton_);
    ground.bar->addWidget(customerNameTitleLabel_, 1);

    // The block under the bar; the list below takes the room it gives up.
    viewHeader_ = new QWidget;
    viewHeader_->setObjectName(QStringLiteral("viewHeader"));
    platform::ui::setBackgroundColor(viewHeader_, UIColorExt::navyBlueColor());
    auto* block = new QGridLayout(viewHeader_);
    block->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    block->setHorizontalSpacing(kPadding);
    block->setVerticalSpacing(4);
    // Makes a label of the block with viewHeader_ as its parent; its place in the grid is given
    // further down. Alignment is to the left unless the caller passes another, as the two labels
    // of the total do.
    const auto label = [&](const char* name, qint64 size, LabelWeight weight, const QColor& color,
                           Qt::Alignment alignment = Qt::AlignLeft) {
        auto* l = new LKLabel(viewHeader_, LKLabelStyle::forSizeCode(size, weight, color, alignment));
        l->setObjectName(QLatin1String(name));
        return l;
    };
    customerNameTitle2Label_ = label("customerNameTitle2Label", 4, LabelWeight::Bold, Qt::white);
    emailLabel_ = label("emailLabel", 1, LabelWeight::Regular, UIColorExt::lightGreyColor());
    transactionTitleLabel_ = label("transactionTitleLabel", 0, LabelWeight::Regular, UIColorExt::lightGreyColor());
    transactionCountLabel_ = label("transactionCountLabel", 3, LabelWeight::Bold, Qt::white);
    totalTitleLabel_ = label("totalTitleLabel", 0, LabelWeight::Regular, UIColorExt::lightGreyColor(), Qt::AlignRight);
    // This caption doesn't depend on the data, so it is set once here. The transaction caption
    // varies with the count and is set by addLocalization() at each change of customer.
    totalTitleLabel_->setText(platform::localized("SalesByCustomer-TotalSales", "Reports"));
    totalValueLabel_ = label("totalValueLabel", 3, LabelWeight::Bold, Qt::white, Qt::AlignRight);
    block->addWidget(customerNameTitle2Label_, 0, 0, 1, 2);
    block->addWidget(emailLabel_, 1, 0, 1, 2);
    // Row 2 holds no widget: its minimum height is the gap between the name and email above and
    // the two figures below.
    block->setRowMinimumHeight(2, kPaddingSmall);
    block->addWidget(transactionTitleLabel_, 3, 0);
    block->addWidget(totalTitleLabel_, 3, 1);
    block->addWidget(transactionCountLabel_, 4, 0);
    block->addWidget(totalValueLabel_, 4, 1);
    block->setColumnStretch(0, 1);
    block->setColumnStretch(1, 1);
    headerSlide_ = new CollapsingHeaderView(mView_);
    headerSlide_->setObjectName(QStringLiteral("headerSlide"));
    headerSlide_->setContentView(viewHeader_);
    // The height passed is the screen's height less the top padding and the bar, plus
    // kStillListExtra. The padding is cut to whole pixels first.
    headerSlide_->setStillContentHeight(platform::Screen::main().height() - int(topPadding_) - kBarHeight +
                                        kStillListExtra);

    tableView_ = new TableView(mView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(tableView_, UIColorExt::pageGroundColor());

    column->addWidget(headerSlide_);
    column->addWidget(tableView_, 1);
    // Raised after the block and the list were made, so that the bar stays on top of its siblings
    // when the block slides under it.
    topBar_->raise();
}

// --- The header block ---

void SalesByCustomerDetailController::loadData()
{
    if (!customer_)
        return;
    // The name goes into both the bar and the block: the bar's copy shows only while
    // showOrHideTitle() allows it.
    customerNameTitleLabel_->setText(customer_->name);
    customerNameTitle2Label_->setText(customer_->name);
    transactionCountLabel_->setText(QString::number(customer_->transactionCount));
    // remove() changes the string in place, so it works on a copy and the customer's own subtotal
    // keeps its spaces. For example, "Rp 1.500" is shown as "Rp1.500".
    QString subtotal = customer_->subtotal;
    totalValueLabel_->setText(subtotal.remove(QLatin1Char(' ')));
}

void SalesByCustomerDetailController::addLocalization()
{
    transactionTitleLabel_->setText(transactionCaption(customer_ ? customer_->transactionCount : 0));
}

// The plural is used only when the language code contains "en" and the count is above 1. In "en",
// 2 gives "Transactions", while 0 and 1 give the localized caption; in "id", 5 gives the localized
// caption too.
QString SalesByCustomerDetailController::transactionCaption(qint64 count) const
{
    const bool plural = platform::Localization::shared().currentLanguage().contains(QStringLiteral("en")) && count > 1;
    return plural ? QStringLiteral("Transactions") : platform::localized("ProductDetail-Transaction", "Product");
}

// The action passed is empty, so a failed email request is reported but not sent again from here.
// The rest of the screen doesn't depend on it.
void SalesByCustomerDetailController::contactDetailFailed(const platform::Error& error)
{
    showErrorMessage(error, [] {});
}

void SalesByCustomerDetailController::showOrHideTitle()
{
    customerNameTitleLabel_->setVisible(headerSlide_->isTitleShown());
}

void SalesByCustomerDetailController::getContactDetail()
{
    if (!customer_)
        return;
    auto contact = std::make_shared<Contact>();
    contact->type = 1;
    contact->ID = customer_->ID;
    contactVM_->getContactDetailWithCustomer(
        contact, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& answered, bool,
                                                    const ContactViewModel::Error& error) {
            if (error) {
                contactDetailFailed(*error);
                return;
            }
            // An answer with neither an error nor a contact leaves the email label as it was.
            if (answered)
                emailLabel_->setText(answered->email);
        }));
}

// --- Reloading one customer ---

void SalesByCustomerDetailController::getSalesCustomer(const std::shared_ptr<Report>& report)
{
    if (!report || !customer_)
        return;
    // A copy of the filter (period and document kind kept), limited to this customer: the list
    // screen's own filter, and so its next load, stay as they were.
    auto oneCustomer = std::make_shared<Report>();
    // The type is set by hand because this is a new report that takes only the filter from the one
    // passed in. A report without a filter gets a fresh one, so the customer can still be set on
    // it.
    oneCustomer->type = ReportTypeSalesCustomer;
    oneCustomer->filter = report->filter ? report->filter->copy() : std::make_shared<ReportFilter>();
    auto contact = std::make_shared<Contact>();
    contact->type = 1;
    contact->ID = customer_->ID;
    // Replaces whatever customers the copied filter held, so the answer is expected to hold this
    // customer alone; the first one in it is used.
    oneCustomer->filter->customers = {contact};
    requestSalesCustomer(oneCustomer);
}

// Kept apart from getSalesCustomer() so that a retry sends the very same narrowed report again,
// without rebuilding it from report_.
void SalesByCustomerDetailController::requestSalesCustomer(const std::shared_ptr<Report>& oneCustomer)
{
    mView_->setActivityIndicatorVisible(true, false);
    reportVM_->getReportDetail(
        oneCustomer, platform::ui::guarded(this, [this, oneCustomer](const std::shared_ptr<Report>& answered,
                                                                     const std::optional<platform::Error>& error) {
            // Turned off before the outcome is looked at, so the indicator ends on the error,
            // empty and success paths alike. A retry turns it on again.
            mView_->setActivityIndicatorVisible(false);
            const auto retry = platform::ui::guarded(this, [this, oneCustomer] { requestSalesCustomer(oneCustomer); });
            if (error) {
                showErrorMessage(*error, retry, reloadErrorPresentation());
                return;
            }
            if (!answered) {
                showErrorMessage(AnswerReading::invalidResponseFormat(), retry, reloadErrorPresentation());
                return;
            }
            // The checks run from the outside in: report data, a non-empty list, then a non-null
            // first entry. first() must not be called on an empty list, so the order matters.
            if (!answered->reportCustomer || answered->reportCustomer->customers.isEmpty() ||
                !answered->reportCustomer->customers.first()) {
                reloadFoundNoCustomer();
                return;
            }
            setCustomer(answered->reportCustomer->customers.first());
        }));
}

// Replaces the customer as a whole, so later taps, row counts and reloads, including the ID the
// next request uses, come from the new object. The email isn't asked for again.
void SalesByCustomerDetailController::setCustomer(const std::shared_ptr<ReportCustomerData>& customer)
{
    customer_ = customer;
    loadData();
    addLocalization();
    // The labels change at once but the table reloads on a later turn of the main queue. Until
    // then the table may ask for rows of the old layout, which the bounds checks in
    // transactionAt() answer with null.
    platform::MainQueue::after(0, this, [this] { tableView_->reloadData(); });
}

// The document passed is not used: any change reloads the whole customer. After a deletion the top
// screen is popped first, and the reload follows in both cases.
void SalesByCustomerDetailController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool deleted)
{
    if (deleted) {
        if (platform::ui::NavigationController* navigation = navigationController())
            navigation->popViewController(true);
    }
    getSalesCustomer(report_);
}

// When the screen sits in a navigation controller, that container is dismissed with everything on
// its stack; otherwise the screen dismisses itself.
void SalesByCustomerDetailController::closeAction()
{
    platform::ui::ViewController* container = navigationController();
    (container ? container : this)->dismissViewController(true);
}

// --- Dates and documents ---

QString SalesByCustomerDetailController::getDateToDisplay(const QString& dateStr)
{
    // The reading locale follows the app's language, English or else Indonesian, so month or day
    // names in the text are matched in that language.
    const platform::DateFormatter reader(kDateFormat2, Helper::isEnglishLanguage() ? QStringLiteral("en_US_POSIX")
                                                                                   : QStringLiteral("id_ID"));
    const QDateTime date = reader.dateFromString(dateStr);
    // Text that doesn't fit kDateFormat2 is shown unchanged, so the section still has a heading.
    if (!date.isValid())
        return dateStr;
    return DateExt::formattedDate(date, kDateFormat7);
}

// The names are compared exactly, including case. A type of "sales order" matches none of them, so
// with a filter listing quotes it is opened as a quote.
qint64 SalesByCustomerDetailController::documentTypeOf(const ReportTransactionSalesData& transaction) const
{
    if (transaction.type == QLatin1String("Sales Invoice"))
        return TransactionTypeSalesInvoice;
    if (transaction.type == QLatin1String("Sales Order"))
        return TransactionTypeSalesOrder;
    if (transaction.type == QLatin1String("Sales Quote"))
        return TransactionTypeSalesQuote;
    // A name the app does not know: the kind the report lists.
    const qint64 listed = report_ && report_->filter ? report_->filter->transactionType : TransactionTypeSalesInvoice;
    // The filter may list a kind other than these three, or there may be no filter at all; both
    // end as a sales invoice, so the result is one of the three kinds in every case.
    const bool known = listed == TransactionTypeSalesInvoice || listed == TransactionTypeSalesOrder ||
                       listed == TransactionTypeSalesQuote;
    return known ? listed : TransactionTypeSalesInvoice;
}

// --- Table ---

std::shared_ptr<ReportTransactionSalesData> SalesByCustomerDetailController::transactionAt(const IndexPath& indexPath) const
{
    if (!customer_ || indexPath.section < 0 || indexPath.section >= customer_->listbyDate.size())
        return nullptr;
    const auto& section = customer_->listbyDate[indexPath.section];
    if (indexPath.row < 0 || indexPath.row >= section.size())
        return nullptr;
    return section[indexPath.row];
}

// Sections are counted from dateStrings while rows come from listbyDate, so the two lists are
// expected to run in parallel. With 3 dates and 2 lists, the third section would show its date and
// no rows.
int SalesByCustomerDetailController::numberOfSections(TableView*)
{
    return customer_ ? int(customer_->dateStrings.size()) : 0;
}

int SalesByCustomerDetailController::numberOfRowsInSection(TableView*, int section)
{
    if (!customer_ || section < 0 || section >= customer_->listbyDate.size())
        return 0;
    return int(customer_->listbyDate[section].size());
}

SalesCustomerTotalStyle SalesByCustomerDetailController::rowTotalStyle() const
{
    return SalesCustomerTotalStyle::WithCurrency;
}

SalesCustomerQuantityReading SalesByCustomerDetailController::rowQuantityReading() const
{
    return SalesCustomerQuantityReading::WholeNumber;
}

platform::ui::TableViewCell* SalesByCustomerDetailController::cellForRowAtIndexPath(TableView* tableView,
                                                                                     const IndexPath& indexPath)
{
    const auto transaction = transactionAt(indexPath);
    if (!transaction)
        return nullptr;
    auto* cell = tableView->dequeueCell<SalesCustomerReportDetailTableViewCell>(indexPath);
    if (cell) {
        // Safe to index here, because transactionAt() has already checked both the customer and
        // the section. In a section of 4 rows, row 3 is the last.
        const bool isLastInSection = indexPath.row == customer_->listbyDate[indexPath.section].size() - 1;
        cell->loadData(transaction, isLastInSection, rowTotalStyle(), rowQuantityReading());
    }
    return cell;
}

QWidget* SalesByCustomerDetailController::viewForHeaderInSection(TableView*, int section)
{
    if (!customer_ || section < 0 || section >= customer_->dateStrings.size())
        return nullptr;
    // Created anew at each request and without a parent; it is handed to the table as the return
    // value.
    auto* header = new SalesCustomerDetailHeaderViewNew;
    header->loadData(getDateToDisplay(customer_->dateStrings[section]));
    return header;
}

// Uses the same conditions as viewForHeaderInSection(), so no height is reserved where that
// returns null. Change the two together.
int SalesByCustomerDetailController::heightForHeaderInSection(TableView*, int section)
{
    return customer_ && section >= 0 && section < customer_->dateStrings.size() ? kSectionHeaderHeight : 0;
}

// Draws a line under a section. Its fixed height of 1 has to match heightForFooterInSection().
QWidget* SalesByCustomerDetailController::viewForFooterInSection(TableView*, int)
{
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("sectionFooter"));
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, Constants::Color::borderColor());
    return line;
}

int SalesByCustomerDetailController::heightForFooterInSection(TableView*, int)
{
    return 1;
}

// Only the type and ID are filled in on the new document; the other fields keep their defaults. A
// tap on a row that no longer exists does nothing.
void SalesByCustomerDetailController::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    const auto transaction = transactionAt(indexPath);
    if (!transaction)
        return;
    auto document = std::make_shared<TransInvoice>();
    document->type = documentTypeOf(*transaction);
    document->ID = transaction->ID;
    Router::gotoTransactionDetail(this, document, false);
}

// --- The collapsing block ---

void SalesByCustomerDetailController::scrollViewDidScroll(platform::ui::ScrollView* scrollView)
{
    // The header takes in the scroll first, because showOrHideTitle() reads the state that results
    // from it. In the reverse order the name in the bar would lag one event behind.
    headerSlide_->listDidScroll(scrollView);
    showOrHideTitle();
}

void SalesByCustomerDetailController::scrollViewDidEndDecelerating(platform::ui::ScrollView* scrollView)
{
    // The block may settle into another position when the list comes to rest, so the title is
    // checked once more after it.
    headerSlide_->listDidEndDecelerating(scrollView);
    showOrHideTitle();
}
