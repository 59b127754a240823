/*
 * Edits a company's sales and purchase transaction settings on a private clone and sends that
 * clone on Save. viewDidLoad builds the widgets, fills them from the clone and then applies the
 * role and company locks. Picked terms and accounts go straight into the clone, while messages and
 * switches stay in their widgets until updateDataBeforeSave collects them. Changes meet in
 * setEnableSave, which turns Save on and makes leaving ask first. cloneCompany_ stays null without
 * a selected company, and loaded_ turns true only after setup, so saving and opening a picker test
 * it first.
 */
#include "screens/company/company_transaction_controller.h"

#include "components/base_screen_view.h"
#include "components/bordered_text_view.h"
#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "models/account.h"
#include "models/select_type.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/company_form_parts.h"
#include "screens/company/company_view_model.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/role_util.h"
#include "session/shipping_account.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using platform::ui::ImageView;

namespace {

// The tick is square: makeSwitchRow uses this for both its width and its height.
constexpr int kCheckImageSide = 22;
// The default height of a keyboard whose notification tells none.
constexpr int kDefaultKeyboardHeight = 240;
constexpr int kKeyboardDistance = 80;

// Keys must be plain Latin-1 text: fromLatin1 turns each byte into one character, so a two-byte
// UTF-8 letter would become two characters and the key would no longer match.
QString settingText(const char* key)
{
    return platform::localized(QString::fromLatin1(key), "Setting");
}

QString transactionText(const char* key)
{
    return platform::localized(QString::fromLatin1(key), "Transaction");
}

QString commonText(const char* key)
{
    return platform::localized(QString::fromLatin1(key), "Common");
}

// "(number) name", each missing part empty.
QString accountText(const QString& number, const QString& name)
{
    // Number 1010 and name Freight give "(1010) Freight". Two empty strings still give "() ",
    // which is why setupData tests for a null account before it calls this.
    return QStringLiteral("(") + number + QStringLiteral(") ") + name;
}

// These are the pictures of a switch in its normal state; lockSwitch replaces the one of a switch
// that is on with a disabled tick.
QString checkImageName(bool on)
{
    return on ? QStringLiteral("Selected") : QStringLiteral("UnSelected");
}

// A button without look laid over the whole of `row`: the row's tap.
QPushButton* overlayButton(QWidget* row, const QString& name)
{
    // The row is the button's parent, so Qt disables the button together with the row.
    auto* button = new QPushButton(row);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    // Without focus of its own, the button does not take the focus from a text box when it is
    // tapped.
    button->setFocusPolicy(Qt::NoFocus);
    KitStyles::flatButton(button);
    platform::ui::pin(button, platform::ui::fillParent());
    // Qt gives a tap to the topmost child, so the button must lie above the row's other widgets or
    // they would take it. A child added after this call would land on top of the button.
    button->raise();
    return button;
}

// A one-line field that shows a picked value; its overlay button opens the picker.
MaterialTextField* makePickedField(QWidget* parent, const QString& name, QPushButton** button, const QString& buttonName)
{
    // `button` is written without a test, so it must not be null. The callers pass the address of
    // the member that build connects later.
    MaterialTextField* field = CompanyFormParts::makeField(QString(), name);
    field->setParent(parent);
    // Read-only stops typing, but the line edit would still take the tap, hence the overlay
    // button. That button is a child of the field, so disabling the field also stops its picker
    // from opening.
    field->textField()->setReadOnly(true);
    *button = overlayButton(field, buttonName);
    return field;
}

// The label starts without text; localization fills it in once the form has its data.
LKLabel* makeCaption(QWidget* parent, const QString& name)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, Qt::black));
    label->setObjectName(name);
    return label;
}

LKLabel* makeSectionTitle(QWidget* parent, const QString& name)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, Qt::black));
    label->setObjectName(name);
    return label;
}

// This changes the look only, so a caller that locks a field must disable it as well.
void setFieldGrey(MaterialTextField* field)
{
    field->setTextColor(UIColorExt::mediumGreyColor());
}

}  // namespace

// Only the view model is made here. The widgets wait for viewDidLoad, which leaves time for
// setViewModel to swap the model before the first request.
CompanyTransactionController::CompanyTransactionController(QWidget* parent)
    : BaseViewController(parent)
    , companyVM_(std::make_unique<CompanyViewModel>())
{
}

// Defined here because the unique_ptr needs the complete CompanyViewModel type to delete it.
CompanyTransactionController::~CompanyTransactionController() = default;

// Null is ignored, so companyVM_ always points to a model and getTermList and updateCompanyDetail
// can use it without a test. Call this before viewDidLoad if the new model should also supply the
// terms, since they are requested there.
void CompanyTransactionController::setViewModel(std::unique_ptr<CompanyViewModel> viewModel)
{
    if (viewModel)
        companyVM_ = std::move(viewModel);
}

// --- Loading ---------------------------------------------------------------------------------------

void CompanyTransactionController::viewDidLoad()
{
    // The order matters. build makes the widgets that setupData fills, setupUI makes the sheet
    // that the reply to getTermList reloads, and disableView needs the clone and the switch states
    // that setupData leaves behind.
    BaseViewController::viewDidLoad();
    build();
    FormBarButtons::installBackArrow(this, [this] { backAction(); });
    setupData();
    // Without a selected company, setupData has already asked to leave. The steps below would read
    // the null clone, so they are skipped and loaded_ stays false.
    if (!cloneCompany_)
        return;
    localization();
    setupUI();
    getTermList();
    // Runs after setupUI so that the locks have the last word on Save and on the colours.
    disableView();
    loaded_ = true;
}

void CompanyTransactionController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(settingText("Options-CompanySettings"));
    // The keyboard manager is shared, so its settings are made again at each appearance, and
    // viewWillDisappear switches it off.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    keyboard.setEnable(true);
    keyboard.setEnableAutoToolbar(false);
    keyboard.setKeyboardDistanceFromTextField(kKeyboardDistance);
    keyboard.setShouldResignOnTouchOutside(true);
    auto& center = platform::NotificationCenter::defaultCenter();
    // Removing first keeps the handlers single. A second appearance without a disappearance in
    // between would otherwise register both again and run them twice for one notification.
    center.removeObserver(this);
    center.addObserver(this, platform::ui::KeyboardManager::kKeyboardWillShowNotification,
                       [this](const platform::Notification& note) { keyboardWillShow(note.userInfo); });
    center.addObserver(this, platform::ui::KeyboardManager::kKeyboardWillHideNotification,
                       [this](const platform::Notification&) { keyboardWillHide(); });
}

void CompanyTransactionController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
    // The handlers capture this screen and move its Save bar, so they are dropped as it goes;
    // viewWillAppear registers them again.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Creates and connects the widgets, leaving values and captions to setupData and localization. The
// column holds the scroll area, which takes the spare height, then the Save bar, then an empty
// spacer. Making the spacer taller lifts the bar above the keyboard and shrinks the scroll area by
// the same amount.
void CompanyTransactionController::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    root->addWidget(vMain_);
    auto* column = new QVBoxLayout(vMain_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    scrollview_ = new QScrollArea(vMain_);
    scrollview_->setObjectName(QStringLiteral("scrollview"));
    // The content follows the width of the viewport, so the rows need no horizontal scrolling and
    // that scroll bar can stay off.
    scrollview_->setWidgetResizable(true);
    scrollview_->setFrameShape(QFrame::NoFrame);
    scrollview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scrollview_, 1);

    // Made without a parent, because setWidget below gives it to the scroll area, which then owns
    // it.
    stackview_ = new QWidget;
    stackview_->setObjectName(QStringLiteral("stackview"));
    platform::ui::setBackgroundColor(stackview_, Qt::white);
    auto* stack = new QVBoxLayout(stackview_);
    stack->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    stack->setSpacing(kPadding);
    lblTransaction_ = new LKLabel(stackview_, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, Qt::black));
    lblTransaction_->setObjectName(QStringLiteral("lblTransaction"));
    stack->addWidget(lblTransaction_);
    vSales_ = buildSales(stackview_);
    stack->addWidget(vSales_);
    // This block stands beside vSales_ rather than inside it, so disableView has to show or hide
    // it separately, by the same sales read right.
    vDisableSell_ = new QWidget(stackview_);
    vDisableSell_->setObjectName(QStringLiteral("vDisableSell"));
    auto* disableSell = new QVBoxLayout(vDisableSell_);
    disableSell->setContentsMargins(0, 0, 0, 0);
    disableSell_ = makeSwitchRow(vDisableSell_, QStringLiteral("lblDisableSell"), QStringLiteral("imgDisableSell"),
                                 QStringLiteral("btnDisableSell"));
    disableSell->addWidget(disableSell_.container);
    stack->addWidget(vDisableSell_);
    vPurchases_ = buildPurchases(stackview_);
    stack->addWidget(vPurchases_);
    // Takes the spare height, so that short content, for example with one section hidden, stays at
    // the top instead of spreading out.
    stack->addStretch(1);
    scrollview_->setWidget(stackview_);

    vContainSave_ = new QWidget(vMain_);
    vContainSave_->setObjectName(QStringLiteral("vContainSave"));
    platform::ui::setBackgroundColor(vContainSave_, Qt::white);
    auto* bar = new QVBoxLayout(vContainSave_);
    bar->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    btnSave_ = CompanyFormParts::makeSaveButton(vContainSave_);
    bar->addWidget(btnSave_);
    column->addWidget(vContainSave_);
    vSaveBottom_ = new QWidget(vMain_);
    vSaveBottom_->setObjectName(QStringLiteral("vSaveBottom"));
    // The height is zero until setConstraintBottomSaveView sets another. For a user without the
    // edit right it stays zero.
    vSaveBottom_->setFixedHeight(0);
    column->addWidget(vSaveBottom_);

    // The connections come last because the calls above create the senders; connecting earlier
    // would use pointers that are not set yet.
    connect(btnSave_, &QPushButton::clicked, this, [this] { saveAction(); });
    connect(btnSalesTerm_, &QPushButton::clicked, this, [this] { salesTermAction(); });
    connect(btnPurchaseTerm_, &QPushButton::clicked, this, [this] { salesPurchaseTermAction(); });
    connect(btnSalesShipping_, &QPushButton::clicked, this, [this] { salesShippingAction(); });
    connect(btnPurchaseShipping_, &QPushButton::clicked, this, [this] { salesPurchaseShipping(); });
    for (BorderedTextView* message : {txtSalesMessage_, txtSalesDeliverySlipMessage_, txtPurchaseOrderMessage_})
        connect(message, &BorderedTextView::textViewDidChange, this, [this] { setEnableSave(); });
    for (const SwitchRow* row : {&salesShippingInfo_, &salesDiscountPerLine_, &discount_, &deposit_, &disableSell_,
                                 &purchaseShippingInfo_, &purchaseDiscountPerLine_, &purchaseDiscount_, &purchaseDeposit_}) {
        // The lambda keeps its own copy of the row's widget pointers. A row must therefore be
        // filled by makeSwitchRow before this loop, since a later change of the member would not
        // reach the copy.
        const SwitchRow copy = *row;
        connect(copy.button, &QPushButton::clicked, this, [this, copy] { toggle(copy); });
    }
}

// Returns the section for build to place, and stores the widgets inside it in members. setupData,
// localization and disableView use those members without a null test, so this must run before
// them.
QWidget* CompanyTransactionController::buildSales(QWidget* parent)
{
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("vSales"));
    auto* rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kPaddingSmall);
    lblSalesTransaction_ = makeSectionTitle(section, QStringLiteral("lblSalesTransaction"));
    rows->addWidget(lblSalesTransaction_);
    txtSalesTerm_ = makePickedField(section, QStringLiteral("txtSalesTerm"), &btnSalesTerm_, QStringLiteral("btnSalesTerm"));
    rows->addWidget(txtSalesTerm_);
    txtSalesShipping_ = makePickedField(section, QStringLiteral("txtSalesShipping"), &btnSalesShipping_,
                                        QStringLiteral("btnSalesShipping"));
    rows->addWidget(txtSalesShipping_);
    lblSalesMessage_ = makeCaption(section, QStringLiteral("lblSalesMessage"));
    rows->addWidget(lblSalesMessage_);
    // The text box is made without a parent; adding it to the section's layout makes the section
    // its parent and owner.
    txtSalesMessage_ = CompanyFormParts::makeTextBox(QStringLiteral("txtSalesMessage"));
    rows->addWidget(txtSalesMessage_);
    lblSalesDeliverySlipMessage_ = makeCaption(section, QStringLiteral("lblSalesDeliverySlipMessage"));
    rows->addWidget(lblSalesDeliverySlipMessage_);
    txtSalesDeliverySlipMessage_ = CompanyFormParts::makeTextBox(QStringLiteral("txtSalesDeliverySlipMessage"));
    rows->addWidget(txtSalesDeliverySlipMessage_);
    salesShippingInfo_ = makeSwitchRow(section, QStringLiteral("lblSalesShippingInfo"),
                                       QStringLiteral("imgSalesShippingInfo"), QStringLiteral("btnSalesShippingInfo"));
    salesDiscountPerLine_ = makeSwitchRow(section, QStringLiteral("lblSalesDiscountPerLine"),
                                          QStringLiteral("imgSalesDiscountPerLine"),
                                          QStringLiteral("btnSalesDiscountPerLine"));
    discount_ = makeSwitchRow(section, QStringLiteral("lblDiscount"), QStringLiteral("imgDiscount"),
                              QStringLiteral("btnDiscount"));
    deposit_ = makeSwitchRow(section, QStringLiteral("lblDeposit"), QStringLiteral("imgDeposit"),
                             QStringLiteral("btnDeposit"));
    // The containers are already children of the section; this loop gives them their place in the
    // layout, in the order of the list.
    for (const SwitchRow* row : {&salesShippingInfo_, &salesDiscountPerLine_, &discount_, &deposit_})
        rows->addWidget(row->container);
    return section;
}

// Follows buildSales row by row with the purchase members, except that there is one message box,
// since only sales have a delivery slip message.
QWidget* CompanyTransactionController::buildPurchases(QWidget* parent)
{
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("vPurchases"));
    auto* rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kPaddingSmall);
    lblPurchaseTransaction_ = makeSectionTitle(section, QStringLiteral("lblPurchaseTransaction"));
    rows->addWidget(lblPurchaseTransaction_);
    txtPurchaseTerm_ = makePickedField(section, QStringLiteral("txtPurchaseTerm"), &btnPurchaseTerm_,
                                       QStringLiteral("btnPurchaseTerm"));
    rows->addWidget(txtPurchaseTerm_);
    txtPurchaseShipping_ = makePickedField(section, QStringLiteral("txtPurchaseShipping"), &btnPurchaseShipping_,
                                           QStringLiteral("btnPurchaseShipping"));
    rows->addWidget(txtPurchaseShipping_);
    lblPurchaseOrderMessage_ = makeCaption(section, QStringLiteral("lblPurchaseOrderMessage"));
    rows->addWidget(lblPurchaseOrderMessage_);
    txtPurchaseOrderMessage_ = CompanyFormParts::makeTextBox(QStringLiteral("txtPurchaseOrderMessage"));
    rows->addWidget(txtPurchaseOrderMessage_);
    purchaseShippingInfo_ = makeSwitchRow(section, QStringLiteral("lblPurchaseShippingInfo"),
                                          QStringLiteral("imgPurchaseShippingInfo"),
                                          QStringLiteral("btnPurchaseShippingInfo"));
    purchaseDiscountPerLine_ = makeSwitchRow(section, QStringLiteral("lblPurchaseDiscountPerLine"),
                                             QStringLiteral("imgPurchaseDiscountPerLine"),
                                             QStringLiteral("btnPurchaseDiscountPerLine"));
    purchaseDiscount_ = makeSwitchRow(section, QStringLiteral("lblPurchaseDiscount"),
                                      QStringLiteral("imgPurchaseDiscount"), QStringLiteral("btnPurchaseDiscount"));
    purchaseDeposit_ = makeSwitchRow(section, QStringLiteral("lblPurchaseDeposit"), QStringLiteral("imgPurchaseDeposit"),
                                     QStringLiteral("btnPurchaseDeposit"));
    for (const SwitchRow* row : {&purchaseShippingInfo_, &purchaseDiscountPerLine_, &purchaseDiscount_, &purchaseDeposit_})
        rows->addWidget(row->container);
    return section;
}

// The checkable button holds the on/off state and the image only shows it, so the two must change
// together, as setSwitch and toggle do. The returned struct holds plain pointers and can be copied
// freely, because the widgets belong to `parent` through Qt's ownership.
CompanyTransactionController::SwitchRow CompanyTransactionController::makeSwitchRow(QWidget* parent,
                                                                                     const QString& caption,
                                                                                     const QString& image,
                                                                                     const QString& button)
{
    SwitchRow row;
    row.container = new QWidget(parent);
    row.container->setFixedHeight(kContainerCheckBoxHeight);
    auto* line = new QHBoxLayout(row.container);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kPaddingSmall);
    row.caption = makeCaption(row.container, caption);
    line->addWidget(row.caption, 1);
    // The image starts with an empty icon; setSwitch gives it its first picture when setupData
    // runs.
    row.image = new ImageView(QIcon(), ImageView::ContentMode::ScaleAspectFit, row.container);
    row.image->setObjectName(image);
    row.image->setFixedSize(kCheckImageSide, kCheckImageSide);
    line->addWidget(row.image);
    row.button = overlayButton(row.container, button);
    // Without this the button would not keep a state: isChecked would stay false, and a tap could
    // not switch the row on.
    row.button->setCheckable(true);
    return row;
}

// Fills the form from a clone, so leaving without saving drops the edits and the selected company
// keeps its values.
void CompanyTransactionController::setupData()
{
    const auto user = User::defaultUser();
    // cloneCompany_ is still null on this path, and viewDidLoad takes that as its sign to stop.
    if (!user || !user->selectedCompany) {
        if (auto* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    // Copying a Company copies its shared pointers, not the accounts and terms they point to.
    // Without the copies made below, picking another account would write its ID into the stored
    // company before the user saves.
    cloneCompany_ = std::make_shared<Company>(*user->selectedCompany);
    Company& company = *cloneCompany_;
    // The pickers write into these copies, never into the stored records.
    for (auto* account : {&company.salesShippingAccount, &company.purchaseShippingAccount}) {
        if (*account)
            *account = std::make_shared<ShippingAccount>(**account);
    }
    for (auto* term : {&company.preferredInvoiceTerm, &company.preferredPurchaseTerm}) {
        if (*term)
            *term = (*term)->copy();
    }
    // A company without an account gets an empty field instead of the bare "() " that accountText
    // would give.
    const auto shown = [](const std::shared_ptr<ShippingAccount>& account) {
        return account ? accountText(account->number, account->name) : QString();
    };
    txtSalesShipping_->setText(shown(company.salesShippingAccount));
    txtPurchaseShipping_->setText(shown(company.purchaseShippingAccount));
    txtSalesTerm_->setText(company.preferredInvoiceTerm ? company.preferredInvoiceTerm->name : QString());
    // This is the first of two gates: gotoAccountPage tests the same flag again before it opens
    // the picker.
    btnSalesShipping_->setEnabled(company.salesShippingAccountChangeable);
    txtSalesMessage_->setText(company.defaultInvoiceMessage);
    txtSalesDeliverySlipMessage_->setText(company.defaultDeliverySlipMessage);
    setSwitch(salesShippingInfo_, company.shippingSale);
    setSwitch(salesDiscountPerLine_, company.discountLinesSale);
    setSwitch(discount_, company.discountSale);
    setSwitch(deposit_, company.depositSale);
    setSwitch(disableSell_, company.disableSellOnNoProduct);
    txtPurchaseTerm_->setText(company.preferredPurchaseTerm ? company.preferredPurchaseTerm->name : QString());
    btnPurchaseShipping_->setEnabled(company.purchaseShippingAccountChangeable);
    txtPurchaseOrderMessage_->setText(company.defaultPurchaseOrderMessage);
    setSwitch(purchaseShippingInfo_, company.shippingPurchase);
    setSwitch(purchaseDiscountPerLine_, company.discountLinesPurchase);
    setSwitch(purchaseDiscount_, company.discountPurchase);
    setSwitch(purchaseDeposit_, company.depositPurchase);
}

// Sets only the fixed captions and placeholders, once per load; the values come from setupData and
// the title from viewWillAppear. Sales and purchase switches share their caption keys, so changing
// the text of one key changes both sections.
void CompanyTransactionController::localization()
{
    lblTransaction_->setText(settingText("Options-Transactions"));
    lblSalesTransaction_->setText(settingText("Options-SalesTransaction"));
    txtSalesTerm_->setPlaceholder(settingText("Options-PreferredInvoiceTerm"));
    txtSalesShipping_->setPlaceholder(settingText("Options-ShippingFeeAccount"));
    lblSalesMessage_->setText(settingText("Options-DefaultSaleMessage"));
    lblSalesDeliverySlipMessage_->setText(settingText("Options-DefaultDeliverySlipMessage"));
    salesShippingInfo_.caption->setText(settingText("Options-ShippingInfo"));
    salesDiscountPerLine_.caption->setText(transactionText("TransactionDetail-DiscountPerLine"));
    discount_.caption->setText(transactionText("TransactionDetail-Discount"));
    deposit_.caption->setText(transactionText("TransactionDetail-Deposit"));
    disableSell_.caption->setText(settingText("Options-DisableSell"));
    lblPurchaseTransaction_->setText(settingText("Options-PurchaseTransaction"));
    txtPurchaseTerm_->setPlaceholder(settingText("Options-PreferredPurchaseTerm"));
    txtPurchaseShipping_->setPlaceholder(settingText("Options-ShippingFeeAccount"));
    lblPurchaseOrderMessage_->setText(settingText("Options-DefaultPurchaseOrderMessage"));
    purchaseShippingInfo_.caption->setText(settingText("Options-ShippingInfo"));
    purchaseDiscountPerLine_.caption->setText(transactionText("TransactionDetail-DiscountPerLine"));
    purchaseDiscount_.caption->setText(transactionText("TransactionDetail-Discount"));
    purchaseDeposit_.caption->setText(transactionText("TransactionDetail-Deposit"));
}

void CompanyTransactionController::setupUI()
{
    platform::ui::setBackgroundColor(vMain_, Qt::white);
    // Only users with the edit right see the Save bar, so only they need the gap below it. lround
    // gives whole pixels: a padding of 33.6 becomes 34.
    if (RoleUtil::isEligibleOptionTransactionEdit())
        setConstraintBottomSaveView(int(std::lround(Helpers::getBottomPadding())));
    // Nothing has been changed yet, so Save starts off until setEnableSave turns it on.
    enableSave(false);
    // The term sheet covers the screen and its bar, hidden until a term row opens it.
    bottomSheet_ = LKBottomSheet::initWithTitle(commonText("Select-Term"), this);
    bottomSheet_->setObjectName(QStringLiteral("bottomSheet"));
    // The sheet asks this object for its rows and reports the pick to it. One sheet serves both
    // term fields, and sheetTag_ tells which of them opened it.
    bottomSheet_->setDataSource(this);
    bottomSheet_->setDelegate(this);
    bottomSheet_->setVisible(false);
    bottomSheet_->pinOverNavigationBar(this);
}

// --- Locks -----------------------------------------------------------------------------------------

void CompanyTransactionController::disableView()
{
    // Hiding affects only the view. A hidden section keeps its widgets, and updateDataBeforeSave
    // still reads them, so its switches are sent with the values they were loaded with.
    vSales_->setVisible(RoleUtil::isEligibleOptionTransactionSalesRead());
    vDisableSell_->setVisible(RoleUtil::isEligibleOptionTransactionSalesRead());
    vPurchases_->setVisible(RoleUtil::isEligibleOptionTransactionPurchaseRead());

    // The role lock comes first and the company's own locks after it. None of these steps enables
    // a control, so a later one cannot undo an earlier one.
    const Company& company = *cloneCompany_;
    if (!RoleUtil::isEligibleOptionTransactionEdit()) {
        // Out of sight and out of reach: the bar goes, and Save and both pickers take no taps.
        vContainSave_->setVisible(false);
        btnSave_->setEnabled(false);
        for (MaterialTextField* field : {txtSalesTerm_, txtSalesShipping_, txtPurchaseTerm_, txtPurchaseShipping_}) {
            setFieldGrey(field);
            field->setEnabled(false);
        }
        for (QPushButton* picker : {btnSalesTerm_, btnSalesShipping_, btnPurchaseTerm_, btnPurchaseShipping_})
            picker->setEnabled(false);
        for (BorderedTextView* message : {txtSalesMessage_, txtSalesDeliverySlipMessage_, txtPurchaseOrderMessage_}) {
            message->setReadOnly(true);
            platform::ui::setTextColor(message, UIColorExt::mediumGreyColor());
        }
        for (const SwitchRow* row : {&salesShippingInfo_, &salesDiscountPerLine_, &discount_, &deposit_, &disableSell_,
                                     &purchaseShippingInfo_, &purchaseDiscountPerLine_, &purchaseDiscount_,
                                     &purchaseDeposit_}) {
            // Only the caption turns grey here; the tick keeps its picture unless lockSwitch
            // replaces it further down.
            platform::ui::setTextColor(row->caption, UIColorExt::mediumGreyColor());
            row->button->setEnabled(false);
        }
    }
    // This holds for users with the edit right too. Disabling the field also disables the overlay
    // button inside it.
    if (!company.salesShippingAccountChangeable) {
        setFieldGrey(txtSalesShipping_);
        txtSalesShipping_->setEnabled(false);
    }
    // Each pair ties a company flag to the switch it freezes. When hasSaleWithDiscountLines is
    // true, for example, the sales discount-per-line switch cannot be changed even by a user with
    // the edit right, whether it is on or off. disableSell_ has no pair, so only the role lock
    // stops it.
    const std::pair<bool, const SwitchRow*> locks[] = {
        {company.hasSalesTransactionWithShipping, &salesShippingInfo_},
        {company.hasSaleWithDiscountLines, &salesDiscountPerLine_},
        {company.hasSalesTransactionWithDiscount, &discount_},
        {company.hasSalesTransactionWithDeposit, &deposit_},
        {company.hasPurchaseTransactionWithShipping, &purchaseShippingInfo_},
        {company.hasPurchaseWithDiscountLines, &purchaseDiscountPerLine_},
        {company.hasPurchaseTransactionWithDiscount, &purchaseDiscount_},
        {company.hasPurchaseTransactionWithDeposit, &purchaseDeposit_},
    };
    for (const auto& [locked, row] : locks) {
        if (locked)
            lockSwitch(*row);
    }
}

// Must run after setSwitch, because it reads the checked state and replaces the picture set there.
// The state itself is kept, so a locked switch is saved with its loaded value.
void CompanyTransactionController::lockSwitch(const SwitchRow& row)
{
    // An off switch keeps "UnSelected": only a setting that is on shows the locked tick.
    if (row.button->isChecked())
        row.image->setImage(UIImageExt::imageNamed(QStringLiteral("Selected-Disable")));
    platform::ui::setTextColor(row.caption, UIColorExt::mediumGreyColor());
    row.button->setEnabled(false);
}

// --- Switches and changes --------------------------------------------------------------------------

void CompanyTransactionController::setSwitch(const SwitchRow& row, bool on)
{
    // setChecked does not emit clicked, so filling the form does not run toggle and does not count
    // as a change by the user.
    row.button->setChecked(on);
    row.image->setImage(UIImageExt::imageNamed(checkImageName(on)));
}

// Switching a row on and off again leaves Save on, since nothing compares the form with the stored
// company.
void CompanyTransactionController::toggle(const SwitchRow& row)
{
    // The button has already flipped its checked state.
    row.image->setImage(UIImageExt::imageNamed(checkImageName(row.button->isChecked())));
    setEnableSave();
}

void CompanyTransactionController::enableSave(bool enabled)
{
    // A user without the edit right never gets Save.
    CompanyFormParts::setSaveButtonLook(btnSave_, enabled && RoleUtil::isEligibleOptionTransactionEdit());
}

// Message edits, switch taps, term picks and account picks all end here. The methods below do not
// set isNewData_ back to false, even after a successful save, which closes the screen through
// leave.
void CompanyTransactionController::setEnableSave()
{
    isNewData_ = true;
    enableSave(true);
}

// --- Terms -----------------------------------------------------------------------------------------

void CompanyTransactionController::getTermList()
{
    // Fetches the terms for the sheet. A list counts as success even when it is empty, and an
    // error that comes with it is ignored. An error alone is shown with a retry that calls this
    // method again. With neither, the indicator stops and the old list stays.
    vMain_->setActivityIndicatorVisible(true, true, true);
    companyVM_->getTerm(0, QString(),
                        platform::ui::guarded(this, [this](const std::optional<QList<std::shared_ptr<Term>>>& terms,
                                                           qint64, const std::optional<platform::Error>& error) {
                            vMain_->setActivityIndicatorVisible(false, true, true);
                            if (terms) {
                                termList_ = *terms;
                                // Null entries go before the sheet counts its rows, so the methods
                                // below can read a term's name without a test and row numbers
                                // match the list.
                                termList_.removeAll(nullptr);
                                bottomSheet_->reloadData();
                                return;
                            }
                            if (error)
                                showErrorMessage(*error, platform::ui::guarded(this, [this] { getTermList(); }));
                        }));
}

void CompanyTransactionController::salesTermAction()
{
    openTermSheet(TransactionSettingsTermTagSales);
}

void CompanyTransactionController::salesPurchaseTermAction()
{
    // Opening the purchase term sheet counts as a change, even when no term is chosen.
    if (openTermSheet(TransactionSettingsTermTagPurchase))
        setEnableSave();
}

// Answers true only when the sheet was shown; salesPurchaseTermAction relies on that to leave the
// form unchanged after a refusal. It does not wait for the terms: the sheet may open with no rows
// and get them when the reply to getTermList reloads it.
bool CompanyTransactionController::openTermSheet(TransactionSettingsTermTag tag)
{
    if (!loaded_ || !RoleUtil::isEligibleOptionTransactionEdit())
        return false;
    endEditing();
    // Set before the sheet shows, because a pick brings only a row number and
    // bottomSheetDidSelectAtRow needs the tag to choose the field.
    sheetTag_ = tag;
    bottomSheet_->show();
    return true;
}

// Rows match termList_ one to one: with three terms, rows 0 to 2 are valid.
qint64 CompanyTransactionController::numberOfItemsInBottomSheet(LKBottomSheet*)
{
    return termList_.size();
}

QString CompanyTransactionController::bottomSheetNameOfItemAtRow(LKBottomSheet*, qint64 row)
{
    // A row outside the list gives an empty name instead of reading past its end: with three
    // terms, row 3 does.
    return row >= 0 && row < termList_.size() ? termList_.at(row)->name : QString();
}

void CompanyTransactionController::bottomSheetDidSelectAtRow(LKBottomSheet*, qint64 row)
{
    // A row outside the list changes neither the clone nor the Save button.
    if (row < 0 || row >= termList_.size())
        return;
    // The clone takes the list's own Term rather than a copy, so picking the same row for both
    // fields makes them share one object. Code that edits a term in place would have to copy it
    // first.
    const std::shared_ptr<Term>& term = termList_.at(row);
    if (sheetTag_ == TransactionSettingsTermTagSales) {
        cloneCompany_->preferredInvoiceTerm = term;
        txtSalesTerm_->setText(term->name);
    } else if (sheetTag_ == TransactionSettingsTermTagPurchase) {
        cloneCompany_->preferredPurchaseTerm = term;
        txtPurchaseTerm_->setText(term->name);
    }
    // Picking the term that was already set counts as a change too.
    setEnableSave();
}

// --- Shipping-fee accounts -------------------------------------------------------------------------

void CompanyTransactionController::salesShippingAction()
{
    gotoAccountPage(TransactionSettingsShippingAccountTagSales);
}

void CompanyTransactionController::salesPurchaseShipping()
{
    gotoAccountPage(TransactionSettingsShippingAccountTagPurchase);
}

void CompanyTransactionController::gotoAccountPage(TransactionSettingsShippingAccountTag tag)
{
    // This test comes first because the lines below read the clone, which is certain to exist only
    // once loaded_ is true.
    if (!loaded_ || !RoleUtil::isEligibleOptionTransactionEdit())
        return;
    const bool changeable = tag == TransactionSettingsShippingAccountTagSales
                                ? cloneCompany_->salesShippingAccountChangeable
                                : cloneCompany_->purchaseShippingAccountChangeable;
    if (!changeable)
        return;
    endEditing();
    // The tag goes out with the picker and is read back from picker->tag, which is how the result
    // finds the right account.
    CompanyFormParts::openShippingAccountPicker(this, tag,
                                                [this](TableSelectViewController* picker, const PickerItem& resource) {
                                                    tableSelectViewControllerDidSelectResource(picker, resource);
                                                });
}

// Writes the pick into the clone and the field. The field takes its text from the picked record,
// because an existing copy keeps its old details: if the copy says (1010) Freight and the user
// picks (2020) Courier, the field shows "(2020) Courier" while the copy still holds 1010 and
// Freight.
void CompanyTransactionController::tableSelectViewControllerDidSelectResource(TableSelectViewController* picker,
                                                                              const PickerItem& resource)
{
    // The picker's items are generic, so one that holds no Account gives null here and the pick is
    // dropped without marking a change.
    const auto account = resource.as<Account>();
    if (!account || !picker || !cloneCompany_)
        return;
    const bool sales = picker->tag == TransactionSettingsShippingAccountTagSales;
    // A tag of neither kind leaves both accounts as they are, yet still counts as a change.
    if (!sales && picker->tag != TransactionSettingsShippingAccountTagPurchase) {
        setEnableSave();
        return;
    }
    // A reference to the clone's own pointer, so that an account made below lands in the company
    // and not in a local variable.
    std::shared_ptr<ShippingAccount>& chosen =
        sales ? cloneCompany_->salesShippingAccount : cloneCompany_->purchaseShippingAccount;
    if (chosen) {
        // Only the identifier is sent; the copy keeps its old number and name.
        chosen->ID = account->ID;
    } else {
        // A company without an account of this kind gets a detached one, so that the choice is
        // saved rather than dropped.
        chosen = std::make_shared<ShippingAccount>();
        chosen->ID = account->ID;
        chosen->number = account->number;
        chosen->name = account->name;
    }
    (sales ? txtSalesShipping_ : txtPurchaseShipping_)->setText(accountText(account->number, account->name));
    setEnableSave();
}

// --- Saving and leaving ----------------------------------------------------------------------------

void CompanyTransactionController::saveAction()
{
    // Save is for users with the edit right, after a change.
    if (!loaded_ || !btnSave_->isEnabled() || !RoleUtil::isEligibleOptionTransactionEdit())
        return;
    // The clone must be brought up to date before it is sent: updateCompanyDetail does not read
    // the widgets, so without the middle step edits to messages and switches would be lost.
    endEditing();
    updateDataBeforeSave();
    updateCompanyDetail();
}

// Collects what so far lives only in the widgets. Terms and accounts are missing here because
// their pick methods have already put them into the clone.
void CompanyTransactionController::updateDataBeforeSave()
{
    Company& company = *cloneCompany_;
    // trimmed drops white space at both ends and keeps it inside: "  Thank you \n" is saved as
    // "Thank you", and a message of spaces alone as an empty one.
    company.defaultInvoiceMessage = txtSalesMessage_->text().trimmed();
    company.defaultDeliverySlipMessage = txtSalesDeliverySlipMessage_->text().trimmed();
    company.shippingSale = salesShippingInfo_.button->isChecked();
    company.discountLinesSale = salesDiscountPerLine_.button->isChecked();
    company.discountSale = discount_.button->isChecked();
    company.depositSale = deposit_.button->isChecked();
    company.disableSellOnNoProduct = disableSell_.button->isChecked();
    company.defaultPurchaseOrderMessage = txtPurchaseOrderMessage_->text().trimmed();
    company.shippingPurchase = purchaseShippingInfo_.button->isChecked();
    company.discountLinesPurchase = purchaseDiscountPerLine_.button->isChecked();
    company.discountPurchase = purchaseDiscount_.button->isChecked();
    company.depositPurchase = purchaseDeposit_.button->isChecked();
}

// Sends the clone as it stands. The retry after an error calls this method rather than saveAction,
// so it sends the clone again without collecting the form a second time.
void CompanyTransactionController::updateCompanyDetail()
{
    vMain_->setActivityIndicatorVisible(true, true, true);
    companyVM_->update(*cloneCompany_, platform::ui::guarded(this, [this](const std::shared_ptr<Company>& company,
                                                                          const std::optional<platform::Error>& error) {
        // The indicator stops before the outcome is looked at, so it also goes away when the reply
        // brings neither a company nor an error.
        vMain_->setActivityIndicatorVisible(false, true, true);
        // The returned company serves only as the sign of success; its contents are not copied
        // into the clone or passed to the opener.
        if (company) {
            // qobject_cast gives null when there is no opener or it lacks the interface. The
            // screen then closes without telling anyone, because the save itself has succeeded.
            if (auto* opener = qobject_cast<CompanyControllerDelegate*>(delegate_.data()))
                opener->onCompanySettingUpdated();
            // isNewData_ is still true here, so going through backAction would ask about changes
            // that have just been saved.
            leave();
            return;
        }
        if (error)
            showErrorMessage(*error, platform::ui::guarded(this, [this] { updateCompanyDetail(); }),
                             ErrorPresentation::banner());
    }));
}

void CompanyTransactionController::backAction()
{
    // A change asks first, even when the user undid it.
    CompanyFormParts::leaveAskingIfChanged(this, isNewData_);
}

// Runs before a sheet or picker covers the form and before saving. It does nothing when no widget
// of this screen has the focus.
void CompanyTransactionController::endEditing()
{
    // An open keyboard closes: the field being edited gives up its focus.
    if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

// Closes without asking about changes. Without a navigation controller it does nothing and the
// screen stays.
void CompanyTransactionController::leave()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// --- Keyboard --------------------------------------------------------------------------------------

void CompanyTransactionController::keyboardWillShow(const QVariantMap& userInfo)
{
    // Without the edit right the Save bar is hidden, so there is nothing to lift and the spacer
    // keeps its zero height.
    if (!RoleUtil::isEligibleOptionTransactionEdit())
        return;
    // The value may be missing or of another type, and a QRect is valid only if its width and
    // height are above zero. A frame of 390 by 300 gives a distance of 300, while an empty
    // rectangle gives the default of 240.
    const QVariant frame = userInfo.value(platform::ui::KeyboardManager::kKeyboardFrameEndUserInfoKey);
    setConstraintBottomSaveView(frame.canConvert<QRect>() && frame.toRect().isValid() ? frame.toRect().height()
                                                                                      : kDefaultKeyboardHeight);
}

void CompanyTransactionController::keyboardWillHide()
{
    if (!RoleUtil::isEligibleOptionTransactionEdit())
        return;
    // Puts back the gap that setupUI gave the bar at the start, instead of zero.
    setConstraintBottomSaveView(int(std::lround(Helpers::getBottomPadding())));
}

// The member keeps the distance as given, while the spacer takes no less than zero, since a widget
// cannot have a negative height: -5 is stored as -5 but gives a height of 0.
void CompanyTransactionController::setConstraintBottomSaveView(int distance)
{
    constraintBottomSaveView_ = distance;
    vSaveBottom_->setFixedHeight(std::max(0, distance));
}
