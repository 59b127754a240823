/*
 * Lists a contact's transactions in sections by date under a header with name and company. Loading
 * and pulling both lead to getContactTransaction(), which asks the view model with the parent
 * screen's contact. A good answer is stored in the parent and passed to reloadData(), which keeps
 * it in `contact_` and reloads the table. The table then calls back into this class, and its data
 * source methods read `contact_` alone. Sections come from two lists matched by index: the dates
 * and the documents per date.
 */
#include "screens/contact/contact_detail_transaction_view_controller.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/trans_invoice.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/cells/transaction_cell_new.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_view_model.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

// Starts with a view model of its own, so requests work without a call to setViewModel().
ContactDetailTransactionViewController::ContactDetailTransactionViewController(QWidget* parent)
    : ContactDetailPage(parent), contactVM_(std::make_unique<ContactViewModel>())
{
}

// Defined here, where contact_view_model.h is included, since std::unique_ptr needs the complete
// type to delete it.
ContactDetailTransactionViewController::~ContactDetailTransactionViewController() = default;

void ContactDetailTransactionViewController::setViewModel(std::unique_ptr<ContactViewModel> viewModel)
{
    // A null argument is ignored, which keeps `contactVM_` usable without a test in
    // getContactTransaction().
    if (viewModel)
        contactVM_ = std::move(viewModel);
}

void ContactDetailTransactionViewController::viewDidLoad()
{
    ContactDetailPage::viewDidLoad();
    setContentView(QStringLiteral("Contact Transaction List"));
    build();
    // Shows the names the parent already holds while the request is still running; the answer
    // overwrites them in reloadData().
    if (parentVc_ && parentVc_->contact())
        updateContactNameAndCompanyName(*parentVc_->contact());
    getContactTransaction(false);
}

void ContactDetailTransactionViewController::build()
{
    QVBoxLayout* column = buildScrollPage([this] { getContactTransaction(true); });
    QWidget* content = column->parentWidget();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* containerHeader = new QWidget(content);
    containerHeader->setObjectName(QStringLiteral("containerHeader"));
    platform::ui::setBackgroundColor(containerHeader, Qt::white);
    auto* header = new QVBoxLayout(containerHeader);
    header->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    header->setSpacing(2);
    lblName_ = new LKLabel(containerHeader, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblCompany_ = new LKLabel(containerHeader, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblCompany_->setObjectName(QStringLiteral("lblCompany"));
    header->addWidget(lblName_);
    header->addWidget(lblCompany_);
    column->addWidget(containerHeader);

    tableView_ = new TableView(content);
    tableView_->setObjectName(QStringLiteral("tableView"));
    // Two nested scrolling areas would compete for the same drag, so the table leaves scrolling to
    // the page.
    tableView_->setScrollEnabled(false);
    tableView_->registerCell<TransactionCellNew>();
    tableView_->setEstimatedRowHeight(44);
    // Zero until the table first reports its content size; after that the observer below sets the
    // height. A content size of 320 by 500 gives a fixed height of 500, and the width is not used.
    tableView_->setFixedHeight(0);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    // The table is as tall as its content; the page's scroll view scrolls it.
    heightObserver_ = connect(tableView_, &platform::ui::ScrollView::contentSizeChanged, this,
                              [this](const QSize& size) { tableView_->setFixedHeight(size.height()); });
    column->addWidget(tableView_);
    column->addStretch(1);
    finishScrollPage();

    // A child of the page, not of the scrolled content, so it stays in the middle while the list
    // moves. It is made after the scroll view and therefore lies above it. getContactTransaction()
    // also takes its existence as the sign that build() has run.
    centerLoadingView_ = new platform::ui::ActivityIndicator(this);
    centerLoadingView_->setObjectName(QStringLiteral("centerLoadingView"));
    centerLoadingView_->setHidesWhenStopped(true);
    platform::ui::pin(centerLoadingView_, platform::ui::centred(platform::ui::fillParent(), centerLoadingView_->sizeHint()));
}

void ContactDetailTransactionViewController::releaseObservers()
{
    // Afterwards the table keeps its last height, even if its content grows or shrinks.
    disconnect(heightObserver_);
}

void ContactDetailTransactionViewController::getContactTransaction(bool fromRefresh)
{
    // Taken from the parent for each request, not from `contact_`, so a reload starts from the
    // contact the parent holds at that time.
    const std::shared_ptr<Contact> contact = parentVc_ ? parentVc_->contact() : nullptr;
    // Before the page first shows there is nothing to fill: it loads when it shows.
    if (!contact || !centerLoadingView_)
        return;
    // A pull already shows its own spinner, so the central one starts just for the other loads.
    if (!fromRefresh)
        centerLoadingView_->startAnimating();
    contactVM_->getContactTransactionWithContact(
        contact, platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& answer, const ContactViewModel::Error& error) {
            // Both spinners stop before the outcome is looked at, so the error and empty-answer
            // paths below end the loading display too.
            centerLoadingView_->stopAnimating();
            if (auto* control = scrollView_->pullToRefreshControl())
                control->stopAnimating();
            // Returns before reloadData(), so a failed reload leaves the rows of the last good
            // answer in place.
            if (error) {
                showErrorMessage(*error, {});
                return;
            }
            if (!answer)
                return;
            // Tested again because the answer may come later than the test at the start of the
            // request.
            if (parentVc_)
                parentVc_->setContact(answer);
            reloadData(answer);
        }));
}

void ContactDetailTransactionViewController::reloadData(const std::shared_ptr<Contact>& contact)
{
    // Has to be set before the table reloads, because the data source methods read it. A null
    // contact gives zero sections and so empties the table, while the name and company keep their
    // last texts.
    contact_ = contact;
    if (contact_)
        updateContactNameAndCompanyName(*contact_);
    tableView_->reloadData();
}

void ContactDetailTransactionViewController::updateContactNameAndCompanyName(const Contact& contact)
{
    lblName_->setText(contact.displayName);
    lblCompany_->setText(contact.associateCompany);
}

std::shared_ptr<TransInvoice> ContactDetailTransactionViewController::documentAt(const IndexPath& indexPath) const
{
    // Returns null for a position outside the lists instead of failing. With groups of 2 and 3
    // documents, section 1 row 2 is the last document; section 1 row 3 and section 2 row 0 both
    // give null.
    if (!contact_ || indexPath.section < 0 || indexPath.section >= contact_->transactionPerDate.size())
        return nullptr;
    const auto& documents = contact_->transactionPerDate.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < documents.size() ? documents.at(indexPath.row) : nullptr;
}

int ContactDetailTransactionViewController::numberOfSections(TableView*)
{
    // Counts dates, whereas the rows come from `transactionPerDate`. With 3 dates and 2 groups,
    // the third section shows its header and numberOfRowsInSection() returns 0 for it.
    return contact_ ? int(contact_->arrTransactionDate.size()) : 0;
}

int ContactDetailTransactionViewController::numberOfRowsInSection(TableView*, int section)
{
    if (!contact_ || section < 0 || section >= contact_->transactionPerDate.size())
        return 0;
    return int(contact_->transactionPerDate.at(section).size());
}

platform::ui::TableViewCell* ContactDetailTransactionViewController::cellForRowAtIndexPath(TableView* tableView,
                                                                                           const IndexPath& indexPath)
{
    // The cell type has to be the one registered in build().
    auto* cell = tableView->dequeueCell<TransactionCellNew>(indexPath);
    if (const std::shared_ptr<TransInvoice> document = documentAt(indexPath))
        cell->updateData(*document, false);
    return cell;
}

QWidget* ContactDetailTransactionViewController::viewForHeaderInSection(TableView*, int section)
{
    // Created without a parent and handed to the caller. For a section out of range it stays a
    // bare widget, matching the height of 0 from heightForHeaderInSection().
    auto* header = new QWidget;
    if (!contact_ || section < 0 || section >= contact_->arrTransactionDate.size())
        return header;
    header->setFixedHeight(kHeaderHeight);
    platform::ui::setBackgroundColor(header, UIColorExt::defaultTableHeaderBackgroundColor());
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(kPadding, 0, 0, 0);
    // The header grey of the constants, not the darker one of the palette.
    auto* title = new LKLabel(header, LKLabelStyle::forSizeCode(1, LabelWeight::Medium,
                                                                Constants::Color::defaultTableHeaderTextColor()));
    title->setObjectName(QStringLiteral("lblSectionTitle"));
    // An empty date still gets a visible header, with "-" as its text.
    const QString text = contact_->arrTransactionDate.at(section);
    title->setText(text.isEmpty() ? QStringLiteral("-") : text);
    line->addWidget(title);
    return header;
}

int ContactDetailTransactionViewController::heightForHeaderInSection(TableView*, int section)
{
    // Uses the same range test as viewForHeaderInSection(), so the reserved height and the
    // header's own fixed height agree; the two must change together.
    return contact_ && section >= 0 && section < contact_->arrTransactionDate.size() ? kHeaderHeight : 0;
}

void ContactDetailTransactionViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(indexPath);
    if (!document)
        return;
    // Done before the owner is told, so the row loses its selection whatever the owner does with
    // the document, and also when there is no owner.
    tableView->deselectRowAtIndexPath(indexPath);
    if (ContactDetailTransactionViewControllerDelegate* delegate = delegate_.get())
        delegate->clickOnTransactionCell(document);
}
