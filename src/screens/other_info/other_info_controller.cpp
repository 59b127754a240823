/*
 * Edits a document's secondary details in a table of collapsible sections and gives the record
 * back when the page is left. initData turns the document's type and the company's shipping
 * settings into listHeader_, which then decides the table's sections, headers and cells, so
 * infoObject has to be set before the page loads. Edits from the cells, the date picker, the tag
 * picker and the attachment calls are written straight into infoObject and set isValueChanged_.
 * Back and Save both go through leave, which passes the record to saveOtherInfo and pops the page.
 */
#include "screens/other_info/other_info_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/cells/create_ship_info_cell.h"
#include "screens/other_info/cells/transaction_create_header_view_ui.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_view_model.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/constants_page_size.h"
#include "utils/helpers.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

void OtherInfoTableView::remeasureRows()
{
    // Measured heights go back to estimates, so the next layout measures the rows again.
    viewportWidthChanged();
    layoutContent();
}

// Builds a coloured band at the top of a content widget with a table covering the whole of it. The
// band sits in the layout, held up by the stretch below it, while the table is pinned outside the
// layout and, being created later, lies above the band.
OtherInfoTableView::BandedGround OtherInfoTableView::overBand(QWidget* parent, int bandHeight, bool pageGround)
{
    BandedGround ground;
    ground.content = new QWidget(parent);
    ground.content->setObjectName(QStringLiteral("vContent"));
    if (pageGround)
        platform::ui::setBackgroundColor(ground.content, UIColorExt::pageGroundColor());
    auto* contentLayout = new QVBoxLayout(ground.content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    ground.band = new QWidget(ground.content);
    ground.band->setObjectName(QStringLiteral("viewGreen"));
    platform::ui::setBackgroundColor(ground.band, UIColorExt::navyBlueColor());
    ground.band->setFixedHeight(bandHeight);
    contentLayout->addWidget(ground.band);
    contentLayout->addStretch(1);

    ground.table = new OtherInfoTableView(ground.content);
    ground.table->setObjectName(QStringLiteral("tableview"));
    // Without its own fill the viewport lets the band behind the table show through.
    ground.table->viewport()->setAutoFillBackground(false);
    platform::ui::pin(ground.table, platform::ui::fillParent());
    return ground;
}

namespace {

const QString kTransaction = QStringLiteral("Transaction");

// The document kinds (TransactionType) whose sections differ.
constexpr qint64 kSalesInvoice = 1;
constexpr qint64 kSalesOrder = 3;
constexpr qint64 kExpense = 4;
constexpr qint64 kPurchaseInvoice = 9;
constexpr qint64 kPurchaseOrder = 16;
constexpr qint64 kSalesQuote = 20;

// An expense (4) belongs neither to this group nor to the purchase one, so sectionTypes gives it
// no shipping, message or reference section.
bool isSalesKind(qint64 type)
{
    return type == kSalesQuote || type == kSalesInvoice || type == kSalesOrder;
}

bool isPurchaseKind(qint64 type)
{
    return type == kPurchaseInvoice || type == kPurchaseOrder;
}

}  // namespace

// Starts with a view model of its own, which setViewModel can replace. The attachment source hands
// the data of a chosen file to uploadAttachmentData through the lambda.
OtherInfoController::OtherInfoController(QWidget* parent)
    : BaseViewController(parent)
    , viewModel_(std::make_unique<TransactionViewModel>())
    , attachments_(
          this,
          [this](const QByteArray& data, const QString& fileName, const QString& mimeType) {
              uploadAttachmentData(data, fileName, mimeType);
          },
          {/*secondsWithFraction*/ true, AttachmentSource::OversizePicture::Refuse,
           AttachmentSource::UnreadableDocument::Banner})
{
    setStoryboardIdentifier(QStringLiteral("OtherInfoController"));
}

// Defined here, where TransactionViewModel is a complete type, because the unique_ptr needs that
// to delete it.
OtherInfoController::~OtherInfoController() = default;

// Takes ownership and destroys the previous view model. A null one is accepted: uploads and
// deletions then return without doing anything.
void OtherInfoController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
}

void OtherInfoController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: localization writes to labels that build creates, and initData fills
    // listHeader_ before setupTable makes this page the table's data source.
    build();
    localization();
    initData();
    setupTable();
}

void OtherInfoController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // The keyboard manager is shared, so the page switches it on while visible and
    // viewWillDisappear switches it off again.
    platform::ui::KeyboardManager::shared().enableWithoutToolbar(kKeyboardDistance, true);
}

void OtherInfoController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

void OtherInfoController::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, int(Helpers::getBottomPadding()));
    column->setSpacing(0);

    // The page's own top bar: back, title, Save.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("vTopBar"));
    platform::ui::setBackgroundColor(bar, UIColorExt::navyBlueColor());
    // The top inset is added to the height and used again as the row's top margin, which leaves 44
    // for the buttons: an inset of 20 gives a bar 64 high with its content in the lower 44.
    bar->setFixedHeight(int(Helpers::getTopPadding()) + 44);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(kPaddingSmall, int(Helpers::getTopPadding()), kPaddingSmall, 0);
    btnBack_ = new QPushButton(bar);
    btnBack_->setObjectName(QStringLiteral("btnBack"));
    btnBack_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("ArrowLeft"), Qt::white));
    btnBack_->setIconSize(QSize(24, 24));
    btnBack_->setFixedSize(44, 44);
    btnBack_->setFlat(true);
    KitStyles::iconButton(btnBack_);
    lblTitle_ = new LKLabel(bar, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    btnSave_ = new QPushButton(bar);
    btnSave_->setObjectName(QStringLiteral("btnSave"));
    btnSave_->setMinimumSize(60, 44);
    btnSave_->setFlat(true);
    btnSave_->setCursor(Qt::PointingHandCursor);
    KitStyles::flatButton(btnSave_, {.titleColor = Qt::white, .extra = QStringLiteral("font-weight: 600;")});
    btnSave_->setFont(lblTitle_->font());
    barRow->addWidget(btnBack_);
    barRow->addWidget(lblTitle_, 1);
    barRow->addWidget(btnSave_);
    column->addWidget(bar);

    tableview_ = new OtherInfoTableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    column->addWidget(tableview_, 1);

    // Created once and kept hidden outside the column layout; selectDate configures and presents
    // it whenever a shipping date is asked for.
    shippingDatePicker_ = BaseView::create<LKDatePickerView>(this);
    shippingDatePicker_->setObjectName(QStringLiteral("shippingDatePicker"));
    shippingDatePicker_->hide();

    connect(btnBack_, &QPushButton::clicked, this, [this] { backAction(); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { saveAction(); });
}

void OtherInfoController::localization()
{
    lblTitle_->setText(platform::localized(QStringLiteral("other_info"), kTransaction));
    btnSave_->setText(platform::localized(QStringLiteral("Common-Save"), QStringLiteral("Common")));
}

// Gives the sections in display order. A sales invoice (1) with shippingSale on gets shipGroup,
// message, memo, customer, tags and attachment; an expense (4) gets billingAddress, memo, tags and
// attachment; a quote (20) without shipping gets message, memo and tags.
QList<HeaderInfoType> OtherInfoController::sectionTypes(qint64 type, bool shippingSale, bool shippingPurchase)
{
    const bool sales = isSalesKind(type);
    const bool purchase = isPurchaseKind(type);
    // Each side looks at its own setting only, so shippingSale has no effect on a purchase
    // document.
    const bool shipping = (sales && shippingSale) || (purchase && shippingPurchase);
    QList<HeaderInfoType> types;
    if (shipping)
        types.append(HeaderInfoType::shipGroup);
    if (type == kExpense)
        types.append(HeaderInfoType::billingAddress);
    if (sales || purchase)
        types.append(HeaderInfoType::message);
    types.append(HeaderInfoType::memo);
    // The reference section follows the same setting as the shipping group, and a document gets at
    // most one of the two kinds.
    if (sales && shippingSale)
        types.append(HeaderInfoType::customer);
    else if (purchase && shippingPurchase)
        types.append(HeaderInfoType::vendor);
    types.append(HeaderInfoType::tags);
    if (type != kSalesQuote)
        types.append(HeaderInfoType::attachment);
    return types;
}

// The titles also serve as keys: changedTextTitleHeightOfText finds the edited field by comparing
// titles, so two text sections of one document must not share a title.
QString OtherInfoController::titleFor(HeaderInfoType type)
{
    switch (type) {
    case HeaderInfoType::shipGroup:
        return platform::localized(QStringLiteral("Options-ShippingInfo"), QStringLiteral("Setting"));
    case HeaderInfoType::billingAddress:
        return StringExt::capitalizingFirstLetter(platform::localized(QStringLiteral("ContactDetail-BillingAddress"), QStringLiteral("Contact")));
    case HeaderInfoType::message:
        return platform::localized(QStringLiteral("TransactionDetail-Message"), kTransaction);
    case HeaderInfoType::memo:
        return platform::localized(QStringLiteral("TransactionDetail-Memo"), kTransaction);
    case HeaderInfoType::customer:
        return StringExt::capitalizingFirstLetter(platform::localized(QStringLiteral("sale-CustomerRefNo"), kTransaction));
    case HeaderInfoType::vendor:
        return StringExt::capitalizingFirstLetter(platform::localized(QStringLiteral("Vendor Ref No."), kTransaction));
    case HeaderInfoType::tags:
        return platform::localized(QStringLiteral("TransactionDetail-Tags"), kTransaction);
    case HeaderInfoType::attachment:
        return QStringLiteral("Attachment");
    default:
        return QString();
    }
}

void OtherInfoController::initData()
{
    listHeader_.clear();
    // Without a record the list stays empty and the table shows no sections.
    if (!infoObject)
        return;
    const auto user = User::defaultUser();
    const auto company = user ? user->selectedCompany : nullptr;
    // A missing user or company counts as shipping switched off, which drops the shipping and
    // reference sections.
    const bool shippingSale = company && company->shippingSale;
    const bool shippingPurchase = company && company->shippingPurchase;
    for (HeaderInfoType type : sectionTypes(infoObject->type, shippingSale, shippingPurchase)) {
        HeaderObject header;
        header.name = titleFor(type);
        header.isExpand = true;
        header.type = type;
        listHeader_.append(header);
    }
}

void OtherInfoController::setupTable()
{
    // Registered before the data source is set, because cellForRowAtIndexPath dequeues cells by
    // these classes.
    tableview_->registerCell<CreateShipInfoCell>();
    tableview_->registerCell<InputMultiRowTableViewCell>();
    tableview_->registerCell<InputSingleTableViewCell>();
    tableview_->registerCell<TagsTableViewCell>();
    tableview_->registerCell<PhotoListTableViewCell>();
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

// --- Leaving ---

void OtherInfoController::leave(bool isBack)
{
    if (left_)
        return;  // the record leaves the page once
    left_ = true;
    // Focus is cleared before the record is handed over, so an edit that a field reports on losing
    // focus still reaches infoObject in time.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Back hands over the edited record too; the receiver tells the cases apart by isBack and
    // learns from isValueChanged_ whether there were edits.
    if (infoObject && saveOtherInfo)
        saveOtherInfo(*infoObject, isBack, isValueChanged_);
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void OtherInfoController::backAction()
{
    leave(true);
}

void OtherInfoController::saveAction()
{
    leave(false);
}

// --- Table ---

int OtherInfoController::numberOfSections(platform::ui::TableView*)
{
    return int(listHeader_.size());
}

int OtherInfoController::numberOfRowsInSection(platform::ui::TableView*, int section)
{
    if (section < 0 || section >= listHeader_.size())
        return 0;
    // An expanded section has exactly one row and a collapsed one has none, while its header stays
    // so that it can be opened again.
    return listHeader_[section].isExpand ? 1 : 0;
}

platform::ui::TableViewCell* OtherInfoController::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                        const platform::ui::IndexPath& indexPath)
{
    if (!infoObject || indexPath.section < 0 || indexPath.section >= listHeader_.size())
        return nullptr;
    const HeaderObject& header = listHeader_[indexPath.section];
    const OtherInforObject& info = *infoObject;
    switch (header.type) {
    case HeaderInfoType::shipGroup: {
        // A dequeued cell may have served before, so its data and callbacks are set again on each
        // request, here and in the other cases.
        auto* cell = tableView->dequeueCell<CreateShipInfoCell>(indexPath);
        cell->setInfoObject(info);
        QPointer<OtherInfoController> self(this);
        // The cell keeps this callback and may outlive the page, so it holds a QPointer and does
        // nothing once the page is gone.
        cell->updateValue = [self](ShippingInfoType type, const QString& value, bool flag) {
            if (self)
                self->updateShippingHeader(type, value, flag);
        };
        cell->checkContact = [self] {
            if (self)
                self->showFailedNotificationWithMessage(
                    platform::localized(QStringLiteral("TransactionCreate-ShippingNoCustomer"), kTransaction));
        };
        return cell;
    }
    case HeaderInfoType::billingAddress:
    case HeaderInfoType::message:
    case HeaderInfoType::memo: {
        auto* cell = tableView->dequeueCell<InputMultiRowTableViewCell>(indexPath);
        const QString& value = header.type == HeaderInfoType::billingAddress ? info.billingAddress
                               : header.type == HeaderInfoType::message      ? info.message
                                                                             : info.memo;
        // header.name comes from titleFor, the same function that changedTextTitleHeightOfText
        // uses to recognise the section.
        cell->loadDataText(header.name, value);
        cell->setDelegate(this);
        return cell;
    }
    case HeaderInfoType::customer:
    case HeaderInfoType::vendor: {
        auto* cell = tableView->dequeueCell<InputSingleTableViewCell>(indexPath);
        cell->setDelegate(this);
        // Customer and vendor references share the field customerRefNumber; only the section's
        // title differs.
        cell->loadDataText(header.name, info.customerRefNumber);
        return cell;
    }
    case HeaderInfoType::tags: {
        auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath);
        // Edit mode is set before the tags are loaded, so the load already finds the add chip and
        // the wider room beside each name, 36 instead of 16.
        cell->isShowAddTags = true;
        cell->setDelegate(this);
        // The cell works on copies of the tags, so a chip removed there has to be removed from
        // infoObject separately, in didRemoveTag.
        cell->loadData(info.tags);
        return cell;
    }
    case HeaderInfoType::attachment: {
        auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath);
        cell->isShowAddAttachment = true;
        cell->isShowDeleteAttachment = true;
        cell->setDelegate(this);
        cell->loadData(info.attachments);
        return cell;
    }
    default:
        return nullptr;
    }
}

QWidget* OtherInfoController::viewForHeaderInSection(platform::ui::TableView*, int section)
{
    if (section < 0 || section >= listHeader_.size())
        return nullptr;
    // A new header is made on each request, so it takes its title and icon from the current state
    // of listHeader_.
    auto* header = new TransactionCreateHeaderViewUI;
    header->loadData(listHeader_[section]);
    QPointer<OtherInfoController> self(this);
    // The captured index stays right because listHeader_ is filled once on loading; expanding
    // changes a flag and never the order.
    header->onExpand = [self, section] {
        if (self)
            self->expandSection(section);
    };
    return header;
}

int OtherInfoController::heightForHeaderInSection(platform::ui::TableView*, int)
{
    return kHeaderHeight;
}

int OtherInfoController::heightForFooterInSection(platform::ui::TableView*, int)
{
    return 0;
}

void OtherInfoController::expandSection(int index)
{
    if (index < 0 || index >= listHeader_.size())
        return;
    // The flag is flipped before the reload, since the table reads it again for the row count and
    // for the header's icon.
    listHeader_[index].isExpand = !listHeader_[index].isExpand;
    reloadSection(listHeader_[index].type);
}

// Returns -1 when the document has no such section. sectionTypes adds a type at most once, so the
// first match is the only one.
int OtherInfoController::sectionOf(HeaderInfoType type) const
{
    for (int i = 0; i < listHeader_.size(); ++i) {
        if (listHeader_[i].type == type)
            return i;
    }
    return -1;
}

void OtherInfoController::reloadSection(HeaderInfoType type)
{
    const int section = sectionOf(type);
    // A type without a section is skipped, so callers need not know which sections this document
    // has.
    if (section >= 0)
        tableview_->reloadSection(section);
}

void OtherInfoController::reloadCellUI()
{
    // Only the row heights are renewed here; changes that a cell has to be given anew go through
    // reloadSection instead.
    tableview_->remeasureRows();
}

// --- Edits ---

void OtherInfoController::changedTextTitleHeightOfText(const QString& value, const QString& title, double)
{
    if (!infoObject)
        return;
    isValueChanged_ = true;
    // The cell reports its section's title rather than its type, so the title is compared with
    // freshly localized ones. Both sides come from titleFor and therefore agree as long as the
    // language stays the same.
    auto matches = [&title](HeaderInfoType type) { return title == titleFor(type); };
    if (matches(HeaderInfoType::billingAddress)) {
        infoObject->billingAddress = value;
    } else if (matches(HeaderInfoType::message)) {
        infoObject->message = value;
    } else if (matches(HeaderInfoType::memo)) {
        infoObject->memo = value;
    } else if (matches(HeaderInfoType::customer) || matches(HeaderInfoType::vendor)) {
        infoObject->customerRefNumber = value;
        // The reference is a single-line field whose row does not grow with its text, so there is
        // nothing to re-measure.
        return;
    }
    // Address, message and memo can gain or lose lines with each edit, which changes the height of
    // their row.
    reloadCellUI();
}

void OtherInfoController::updateShippingHeader(ShippingInfoType type, const QString& value, bool flag)
{
    if (!infoObject)
        return;
    isValueChanged_ = true;
    OtherInforObject& info = *infoObject;
    // The type decides which argument counts: flag for the two switches and the date, value for
    // the address, fee, carrier and tracking texts.
    switch (type) {
    case ShippingInfoType::addShipping:
        info.isShipped = flag;
        return;
    case ShippingInfoType::sameBillingAddress:
        info.isShippingAddressSameAsBilling = flag;
        // Switching this off keeps the shipping address as it stands. With billing address "A",
        // switching on copies "A" into it, and switching off again leaves "A" there.
        if (!flag)
            return;
        info.shippingAddress = info.billingAddress;
        break;
    case ShippingInfoType::shippingAddress:
        info.shippingAddress = value;
        break;
    case ShippingInfoType::shippingDate:
        // A true flag only opens the picker, and the date arrives later in
        // datePickerViewDidSubmitWithStartDateAndEndDate. A false flag clears the date at once; a
        // default QDateTime is invalid, which selectDate reads as no date.
        if (flag)
            selectDate();
        else
            info.shippingDate = QDateTime();
        break;
    case ShippingInfoType::fee:
        info.shippingFee = StringExt::formatToDouble(value);
        break;
    case ShippingInfoType::via:
        info.shipVia = value;
        break;
    case ShippingInfoType::trackingNo:
        info.trackingNo = value;
        break;
    }
    reloadCellUI();
}

void OtherInfoController::selectDate()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // One date is wanted, so the picker runs in single mode and gets an invalid end date.
    shippingDatePicker_->setHasMultipleDatePicker(false);
    // Opens on the stored shipping date when it is valid, otherwise on the current moment.
    const QDateTime start = infoObject && infoObject->shippingDate.isValid() ? infoObject->shippingDate
                                                                              : QDateTime::currentDateTime();
    shippingDatePicker_->setStartDateAndEndDate(start, QDateTime());
    shippingDatePicker_->setDelegate(this);
    shippingDatePicker_->presentPicker();
}

void OtherInfoController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                                         const QDateTime&)
{
    if (!infoObject)
        return;
    isValueChanged_ = true;
    infoObject->shippingDate = startDate;
    // The date was chosen outside the cell, so the section is reloaded to give the cell the
    // updated record. The end date is not used.
    reloadSection(HeaderInfoType::shipGroup);
}

// --- Tags ---

void OtherInfoController::reloadTags()
{
    reloadCellUI();
}

void OtherInfoController::addNewTag(const QList<std::shared_ptr<TransactionTag>>&)
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // The row's own list is ignored; the picker starts from infoObject->tags, the record that the
    // choice will replace.
    openSelectTagsVC();
}

void OtherInfoController::openSelectTagsVC()
{
    const auto& picker = OtherInfoHooks::shared().tagPicker;
    // The picker is a hook that may be unset, in which case a tap on the add chip has no effect.
    if (!picker || !infoObject)
        return;
    picker(this, infoObject->tags, platform::ui::guarded(this, [this](const OtherInfoHooks::Tags& chosen) { didSaveTags(chosen); }));
}

void OtherInfoController::didSaveTags(const QList<std::shared_ptr<TransactionTag>>& tags)
{
    if (!infoObject)
        return;
    isValueChanged_ = true;
    // The choice replaces the whole list in the order given. Null entries are dropped, which lets
    // the code that reads the tags count on real ones, and an empty choice removes all tags.
    infoObject->tags.clear();
    for (const auto& tag : tags) {
        if (tag)
            infoObject->tags.append(tag);
    }
    reloadSection(HeaderInfoType::tags);
}

void OtherInfoController::didRemoveTag(const std::shared_ptr<TransactionTag>& tag, qsizetype index)
{
    if (!infoObject || !tag)
        return;
    // The chip tapped away leaves the record as well: the same position when it still holds that
    // tag, else the first tag with its identifier and name.
    auto& tags = infoObject->tags;
    auto same = [&tag](const std::shared_ptr<TransactionTag>& candidate) {
        return candidate && candidate->ID == tag->ID && candidate->name == tag->name;
    };
    // The position is tried first so that the right one of two equal tags goes. With tags A, B, A
    // and index 2, the last A matches and is removed; with index 5, out of range, the scan below
    // finds the first A at 0.
    qsizetype at = index >= 0 && index < tags.size() && same(tags[index]) ? index : -1;
    for (qsizetype i = 0; at < 0 && i < tags.size(); ++i) {
        if (same(tags[i]))
            at = i;
    }
    if (at < 0)
        return;
    // The section is not reloaded, since the row has already dropped its own chip and reports a
    // changed height through reloadTags.
    tags.removeAt(at);
    isValueChanged_ = true;
}

// --- Attachments ---

QString OtherInfoController::getToken() const
{
    // The record's identifier links uploaded files to it. Without a record the token is empty, and
    // uploadAttachmentData stops on that.
    return infoObject ? infoObject->UUIDString : QString();
}

void OtherInfoController::addNewAttachment()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Returns without a file; the chosen one arrives later through the callback given to
    // attachments_ in the constructor.
    attachments_.showSourceChoice();
}

void OtherInfoController::uploadAttachmentData(const QByteArray& data, const QString& fileName,
                                               const QString& mimeType)
{
    const QString token = getToken();
    // Checked before the loading indicator appears, because only the reply handler below hides it
    // again.
    if (token.isEmpty() || !viewModel_)
        return;
    setLoadingVisible(true);
    // The handler captures the data and both names by value, so a retry can send the same file
    // after the caller's references have ended. QByteArray and QString share their contents, which
    // keeps these copies cheap.
    viewModel_->uploadAttachment(
        data, fileName, mimeType, token,
        platform::ui::guarded(this, [this, data, fileName, mimeType](const std::shared_ptr<TransAttachment>& attachment,
                                                                     const std::optional<platform::Error>& error) {
            // Hidden first, whatever the outcome, so the indicator does not stay up behind an
            // error message.
            setLoadingVisible(false);
            if (attachment) {
                addAttachmentSuccess(attachment);
                return;
            }
            if (error) {
                // The retry runs the whole method again, so the token is read anew and the
                // indicator comes back.
                showErrorMessage(*error, platform::ui::guarded(this, [this, data, fileName, mimeType] {
                                     uploadAttachmentData(data, fileName, mimeType);
                                 }));
            }
        }));
}

void OtherInfoController::deletePhoto(const std::shared_ptr<TransAttachment>& attachment)
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Nothing is deleted yet: the question comes first, then deleteAttachmentApi sends the
    // request, and deleteAttachmentSuccess changes the record.
    if (attachment)
        confirmDeleteAttachment(attachment);
}

void OtherInfoController::confirmDeleteAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // The app's two-button question: "No" first, "Yes" second as the preferred action.
    QPointer<OtherInfoController> self(this);
    Router::showAlert(this, platform::localized(QStringLiteral("TransactionCreate-DeleteAttachment"), kTransaction),
                      platform::localized(QStringLiteral("TransactionCreate-DeleteAttachmentPrompt"), kTransaction),
                      platform::localized(QStringLiteral("Common-Yes"), QStringLiteral("Common")),
                      platform::localized(QStringLiteral("Common-No"), QStringLiteral("Common")),
                      [self, attachment](bool yes) {
                          // The page may have closed while the question was open, so it is checked
                          // before use; the shared pointer keeps the attachment alive until the
                          // answer.
                          if (!yes || !self || !self->viewModel_)
                              return;
                          self->deleteAttachmentApi(attachment);
                      });
}

void OtherInfoController::deleteAttachmentApi(const std::shared_ptr<TransAttachment>& attachment)
{
    // Checked here as well because the retry after an error enters at this point, past the
    // question.
    if (!attachment || !viewModel_)
        return;
    setLoadingVisible(true);
    viewModel_->deleteAttachment(
        attachment->ID, platform::ui::guarded(this, [this, attachment](bool ok, const std::optional<platform::Error>& error) {
            setLoadingVisible(false);
            // The record is changed only after a successful reply, so a failed deletion leaves the
            // attachment in the list.
            if (ok)
                deleteAttachmentSuccess(attachment);
            else if (error)
                showErrorMessage(*error, platform::ui::guarded(this, [this, attachment] { deleteAttachmentApi(attachment); }));
        }));
}

void OtherInfoController::addAttachmentSuccess(const std::shared_ptr<TransAttachment>& attachment)
{
    if (!infoObject || !attachment)
        return;
    isValueChanged_ = true;
    // The attachment added is the one the upload returned, so it carries the ID that a later
    // deletion sends and compares.
    infoObject->attachments.append(attachment);
    reloadSection(HeaderInfoType::attachment);
}

void OtherInfoController::deleteAttachmentSuccess(const std::shared_ptr<TransAttachment>& attachment)
{
    if (!infoObject || !attachment)
        return;
    auto& attachments = infoObject->attachments;
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        // Compared by ID and not by pointer, so a different object describing the same attachment
        // still finds its entry.
        if (attachments[i] && attachments[i]->ID == attachment->ID) {
            attachments.removeAt(i);
            isValueChanged_ = true;
            reloadSection(HeaderInfoType::attachment);
            // Leaves right after the removal, which has shifted the later entries down by one. At
            // most one entry goes, and without a match the record and isValueChanged_ stay as they
            // were.
            return;
        }
    }
}

void OtherInfoController::reloadAttachments()
{
    // Handled like reloadTags: the row heights are measured again and the record is not touched.
    reloadCellUI();
}
