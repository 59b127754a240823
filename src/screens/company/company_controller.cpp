/*
 * Shows the profile of the signed-in user's selected company and saves the edits made to it. The
 * constructor builds the widgets; viewDidLoad fills them from a detached copy of the company, adds
 * the words and only then starts tracking changes. Edits go through setEnableSave, which sets the
 * flag that Back reads and turns Save on. Saving checks the email, writes the widgets' values into
 * the copy and sends it through the view model; success tells the delegate and leaves the form.
 * Pulling down fetches the company and fills the form again.
 */
#include "screens/company/company_controller.h"

#include "components/base_screen_view.h"
#include "components/bordered_text_view.h"
#include "components/error_presentation.h"
#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/company_controller_delegate.h"
#include "screens/company/company_form_parts.h"
#include "screens/company/company_view_model.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::ImageView;
using platform::ui::KeyboardManager;

namespace {

constexpr int kKeyboardDistance = 80;
constexpr int kSwitchWidth = 52;
constexpr int kSwitchHeight = 32;
// The size of the picture alone; the button that holds it is a kButtonHeight square.
constexpr int kTooltipIconSide = 20;

// The text without the spaces and tabs at its ends (line breaks stay).
QString trimmedOfHorizontalSpace(const QString& text)
{
    const auto isHorizontalSpace = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = text.size();
    // Both loops stop where start and end meet, so blank text is handled without reading outside
    // it: for three spaces start runs to 3, the second loop does not run, and mid(3, 0) gives an
    // empty string. For a space, "a" and a tab, start is 1 and end is 2, which leaves "a".
    while (start < end && isHorizontalSpace(text.at(start)))
        ++start;
    while (end > start && isHorizontalSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

LKLabelStyle captionStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor());
}

LKLabelStyle rowTitleStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkTextColor());
}

}  // namespace

// The view model exists before any widget is built, so the form works without a call to
// setViewModel.
CompanyController::CompanyController(QWidget* parent)
    : BaseViewController(parent), companyVM_(std::make_unique<CompanyViewModel>())
{
    build();
}

// Defaulted here, where company_view_model.h is included, because destroying the unique_ptr needs
// the complete CompanyViewModel type.
CompanyController::~CompanyController() = default;

// Replaces the view model made by the constructor. A null argument is ignored, which keeps
// companyVM_ set; updateCompanyDetail and getCompanyDetail use it without a check.
void CompanyController::setViewModel(std::unique_ptr<CompanyViewModel> viewModel)
{
    if (viewModel)
        companyVM_ = std::move(viewModel);
}

// ---- Building --------------------------------------------------------------------------------

void CompanyController::build()
{
    // The main view fills the whole form. Inside it a column holds the scroll view, which takes
    // all the spare height, and below that the save bar.
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(vMain_);

    auto* column = new QVBoxLayout(vMain_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    scrollView_ = new platform::ui::ScrollView(vMain_);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    column->addWidget(scrollView_, 1);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("vContent"));
    platform::ui::setBackgroundColor(content, Qt::white);
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    form->setSpacing(kPaddingSmall);
    form->addWidget(buildHeader());

    // The fields are built without any wording; localization gives them their placeholders once
    // the form loads.
    txtEmail_ = CompanyFormParts::makeField(QString(), QStringLiteral("txtEmail"));
    txtPhone_ = CompanyFormParts::makeField(QString(), QStringLiteral("txtPhone"));
    form->addWidget(txtEmail_);
    form->addWidget(txtPhone_);

    // Makes a caption with a text box under it and hands both back through the reference
    // parameters, so the members are set by the call. Neither widget is given a parent here:
    // adding them to the form's layout puts them under the content widget.
    const auto addAddress = [form](LKLabel*& title, BorderedTextView*& view, const QString& titleName,
                                         const QString& viewName) {
        title = new LKLabel(nullptr, captionStyle());
        title->setObjectName(titleName);
        view = CompanyFormParts::makeTextBox(viewName);
        form->addSpacing(kPaddingTiny);
        form->addWidget(title);
        form->addWidget(view);
    };
    addAddress(lblCompanyAddressTitle_, txtCompanyAddress_, QStringLiteral("lblCompanyAddressTitle"),
               QStringLiteral("txtCompanyAddress"));
    addAddress(lblShippingAddress_, txtShippingAddress_, QStringLiteral("lblShippingAddress"),
               QStringLiteral("txtShippingAddress"));

    txtFax_ = CompanyFormParts::makeField(QString(), QStringLiteral("txtFax"));
    txtWebsite_ = CompanyFormParts::makeField(QString(), QStringLiteral("txtWebsite"));
    txtTaxNumber_ = CompanyFormParts::makeField(QString(), QStringLiteral("txtTaxNumber"));
    form->addWidget(txtFax_);
    form->addWidget(txtWebsite_);
    form->addWidget(txtTaxNumber_);

    form->addWidget(buildSwitchRow(QStringLiteral("ShowLogo"), lblShowlogoTitle_, imgShowLogo_, btnShowLogo_));
    form->addWidget(
        buildSwitchRow(QStringLiteral("ReceiveMonthly"), lblReceiveMonthly_, imgReceiveMonthly_, btnReceiveMonthly_));
    form->addWidget(buildTaxInclusiveRow());

    tooltipView_ = new QWidget;
    tooltipView_->setObjectName(QStringLiteral("tooltipView"));
    KitStyles::box(tooltipView_, {.fillColor = UIColorExt::solitudeBlueColor(), .cornerRadius = kPaddingSmall});
    auto* tooltipRow = new QHBoxLayout(tooltipView_);
    tooltipRow->setContentsMargins(kPaddingSmall + kPaddingTiny, kPaddingSmall, kPaddingTiny, kPaddingSmall);
    lblTooltip_ = new LKLabel(tooltipView_, rowTitleStyle());
    lblTooltip_->setObjectName(QStringLiteral("lblTooltip"));
    lblTooltip_->setWordWrap(true);
    btnDismiss_ = new QPushButton(tooltipView_);
    btnDismiss_->setObjectName(QStringLiteral("btnDismiss"));
    btnDismiss_->setIcon(UIImageExt::imageNamed(QStringLiteral("Dismiss")));
    btnDismiss_->setFixedSize(kButtonHeight, kButtonHeight);
    KitStyles::iconButton(btnDismiss_);
    tooltipRow->addWidget(lblTooltip_, 1);
    tooltipRow->addWidget(btnDismiss_, 0, Qt::AlignTop);
    form->addWidget(tooltipView_);
    // Takes up the height left over when the rows are shorter than the scroll view, so they stay
    // together at the top.
    form->addStretch(1);
    scrollView_->setContentWidget(content);

    // The save bar belongs to the main view and not to the scrolled content, so it stays in place
    // while the form scrolls. Its layout is kept in a member because applyBottomButton later
    // changes the bottom margin to lift the button above the keyboard.
    vSave_ = new QWidget(vMain_);
    vSave_->setObjectName(QStringLiteral("vSave"));
    platform::ui::setBackgroundColor(vSave_, Qt::white);
    saveBarLayout_ = new QVBoxLayout(vSave_);
    saveBarLayout_->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    btnSave_ = CompanyFormParts::makeSaveButton(vSave_);
    saveBarLayout_->addWidget(btnSave_);
    column->addWidget(vSave_);

    // The connections come last because the edit, switch and tooltip buttons are created inside
    // the row builders called above; connecting earlier would use pointers that are not set yet.
    connect(btnEdit_, &QPushButton::clicked, this, &CompanyController::editAction);
    connect(btnShowLogo_, &QPushButton::clicked, this, &CompanyController::showLogoAction);
    connect(btnReceiveMonthly_, &QPushButton::clicked, this, &CompanyController::receiveMonthlyAction);
    connect(btnTooltip_, &QPushButton::clicked, this, &CompanyController::tooltipButtonAction);
    connect(btnDismiss_, &QPushButton::clicked, this, &CompanyController::dismissButtonTouchUpInside);
    connect(btnSave_, &QPushButton::clicked, this, &CompanyController::saveAction);
}

QWidget* CompanyController::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("vHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, kPaddingSmall);
    column->setSpacing(kPaddingSmall);
    imgPhoto_ = new ImageView(header, ImageView::ContentMode::ScaleAspectFit);
    imgPhoto_->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto_->setFixedSize(kLogoSide, kLogoSide);
    column->addWidget(imgPhoto_, 0, Qt::AlignHCenter);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(kPaddingTiny);
    lblUserName_ = new LKLabel(header, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkTextColor(),
                                                                 Qt::AlignCenter));
    lblUserName_->setObjectName(QStringLiteral("lblUserName"));
    lblUserName_->setWordWrap(true);
    btnEdit_ = new QPushButton(header);
    btnEdit_->setObjectName(QStringLiteral("btnEdit"));
    btnEdit_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Edit"), UIColorExt::dodgerBlueColor()));
    btnEdit_->setFixedSize(kButtonHeight, kButtonHeight);
    KitStyles::iconButton(btnEdit_);
    // Equal stretches on both sides keep the name and its edit button together in the middle as a
    // pair.
    nameRow->addStretch(1);
    nameRow->addWidget(lblUserName_, 0);
    nameRow->addWidget(btnEdit_, 0);
    nameRow->addStretch(1);
    column->addLayout(nameRow);
    return header;
}

// Builds a caption with an on/off switch at its right and returns the row; the label, the picture
// and the button come back through the references. The switch is a checkable button that holds the
// state, with a picture laid over it that shows the state. The two do not follow each other by
// themselves, so whoever changes one must also set the other, as setupData and the switch actions
// do.
QWidget* CompanyController::buildSwitchRow(const QString& name, LKLabel*& label, ImageView*& image,
                                           QPushButton*& button)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("v") + name);
    row->setMinimumHeight(kContainerCheckBoxHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kPaddingSmall);
    label = new LKLabel(row, rowTitleStyle());
    label->setWordWrap(true);
    button = new QPushButton(row);
    button->setCheckable(true);
    button->setFixedSize(kSwitchWidth, kSwitchHeight);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    image = new ImageView(button, ImageView::ContentMode::ScaleAspectFit);
    // The picture covers the whole button, so mouse events have to pass through it to the button
    // that does the toggling.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inButton = new QVBoxLayout(button);
    inButton->setContentsMargins(0, 0, 0, 0);
    inButton->addWidget(image);
    line->addWidget(label, 1);
    line->addWidget(button);
    return row;
}

// Looks like a switch row but has no switch button: the setting can only be read here, so its
// state is a plain picture of the same size. The one button in the row opens the explanation.
QWidget* CompanyController::buildTaxInclusiveRow()
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("vTaxInclusive"));
    row->setMinimumHeight(kContainerCheckBoxHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kPaddingTiny);
    lblTaxInclusive_ = new LKLabel(row, rowTitleStyle());
    lblTaxInclusive_->setObjectName(QStringLiteral("lblTaxInclusive"));
    btnTooltip_ = new QPushButton(row);
    btnTooltip_->setObjectName(QStringLiteral("imgTooltip"));
    btnTooltip_->setIcon(UIImageExt::imageNamed(QStringLiteral("Tooltip")));
    btnTooltip_->setIconSize(QSize(kTooltipIconSide, kTooltipIconSide));
    btnTooltip_->setFixedSize(kButtonHeight, kButtonHeight);
    KitStyles::iconButton(btnTooltip_);
    imgTaxInclusive_ = new ImageView(row, ImageView::ContentMode::ScaleAspectFit);
    imgTaxInclusive_->setObjectName(QStringLiteral("imgTaxInclusive"));
    imgTaxInclusive_->setFixedSize(kSwitchWidth, kSwitchHeight);
    line->addWidget(lblTaxInclusive_);
    line->addWidget(btnTooltip_);
    line->addStretch(1);
    line->addWidget(imgTaxInclusive_);
    return row;
}

// ---- Loading ---------------------------------------------------------------------------------

void CompanyController::viewDidLoad()
{
    // The order matters: setupData fills the address boxes before setupUI connects their change
    // signals, so the first fill cannot reach textViewDidChange. If setupData finds no company,
    // the two later steps still run on the empty form.
    BaseViewController::viewDidLoad();
    FormBarButtons::installBackArrow(this, [this] { backAction(); });
    setupData();
    localization();
    setupUI();
}

// Fills every value on the form from a fresh copy of the selected company. It runs on loading and
// again after each successful refresh, when it replaces the old copy and whatever the widgets
// held. Without a user or a selected company it leaves the screen, and cloneCompany_ keeps what it
// had, which is null on the first load.
void CompanyController::setupData()
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user || !user->selectedCompany) {
        if (platform::ui::NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    // A detached copy: the form changes it freely; only the view model stores a company.
    cloneCompany_ = std::make_shared<Company>(*user->selectedCompany);
    const Company& company = *cloneCompany_;
    platform::ui::ImageLoader::shared().setImage(imgPhoto_, QUrl(company.logo),
                                                 UIImageExt::imageNamed(logoPlaceholderName()));
    lblUserName_->setText(company.name);
    txtEmail_->setText(company.companyEmail);
    txtPhone_->setText(company.phone);
    txtCompanyAddress_->setText(company.companyAddress);
    txtShippingAddress_->setText(company.shippingAddress);
    txtFax_->setText(company.fax);
    txtWebsite_->setText(company.website);
    txtTaxNumber_->setText(company.companyTaxNumber);
    setSwitchImage(imgShowLogo_, showLogoImageName_, company.showLogoReport);
    setSwitchImage(imgReceiveMonthly_, receiveMonthlyImageName_, company.enableMonthlyPerformanceEmail);
    // In Qt setChecked does not emit clicked, so setting the state here runs neither switch action
    // and does not count as an edit. The pictures are set separately above.
    btnShowLogo_->setChecked(company.showLogoReport);
    btnReceiveMonthly_->setChecked(company.enableMonthlyPerformanceEmail);
    // The tax setting uses the "disable" pictures, so setSwitchImage, which knows just the two
    // live ones, cannot serve here.
    taxInclusiveImageName_ =
        company.useTaxInclusive ? QStringLiteral("img_toggle_on_disable") : QStringLiteral("img_toggle_off_disable");
    imgTaxInclusive_->setImage(UIImageExt::imageNamed(taxInclusiveImageName_));
    // Every fill starts with the explanation closed, at once and without the fade.
    tooltipView_->hide();
}

QString CompanyController::logoPlaceholderName() const
{
    return QStringLiteral("DefaultCompany");
}

void CompanyController::localization()
{
    txtEmail_->setPlaceholder(platform::localized("Common-Email", "Common"));
    txtPhone_->setPlaceholder(platform::localized("Options-Phone", "Setting"));
    lblCompanyAddressTitle_->setText(platform::localized("Options-CompanyAddress", "Setting"));
    lblShippingAddress_->setText(platform::localized("Options-ShippingAddress", "Setting"));
    txtFax_->setPlaceholder(platform::localized("Options-Fax", "Setting"));
    txtWebsite_->setPlaceholder(platform::localized("Options-Website", "Setting"));
    txtTaxNumber_->setPlaceholder(platform::localized("Options-CompanyTaxNumber", "Setting"));
    lblShowlogoTitle_->setText(platform::localized("Options-ShowLogo", "Setting"));
    lblReceiveMonthly_->setText(platform::localized("Options-MonthlyCompanyPerformance", "Setting"));
    btnSave_->setText(platform::localized("Common-Save", "Common"));
    lblTaxInclusive_->setText(platform::localized("Tax inclusive", "Common"));
    // The English sentence is itself the text that is looked up, unlike keys such as
    // "Common-Email", so changing its wording also changes the lookup.
    lblTooltip_->setText(platform::localized("For charging taxes to sales or purchase transactions. You can only "
                                             "activate or deactivate this feature via Lekora website.",
                                             "Common"));
}

void CompanyController::setupUI()
{
    platform::ui::setBackgroundColor(vMain_, Qt::white);
    // The filter goes on the inner line edit, since that is the widget that receives the focus
    // events eventFilter waits for.
    for (MaterialTextField* field : {txtEmail_, txtPhone_, txtFax_, txtWebsite_, txtTaxNumber_})
        field->textField()->installEventFilter(this);
    for (BorderedTextView* view : {txtCompanyAddress_, txtShippingAddress_})
        connect(view, &BorderedTextView::textViewDidChange, this, &CompanyController::textViewDidChange);
    applyBottomButton(int(Helpers::getBottomPadding()));
    // Sets the look of the button alone; isNewData_ is not touched, so Back still sees an
    // unchanged form.
    enableSave(false);
    scrollView_->addPullToRefresh(platform::ui::guarded(this, [this] { getCompanyDetail(); }));
}

// ---- Appearing -------------------------------------------------------------------------------

void CompanyController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(platform::localized("Options-CompanyProfile", "Setting"));
    KeyboardManager& keyboard = KeyboardManager::shared();
    // The keyboard manager is shared by the whole program, so these settings are made on each
    // appearance. viewDidDisappear switches the manager off again but leaves the other settings as
    // they are.
    keyboard.setEnable(true);
    keyboard.setEnableAutoToolbar(false);
    keyboard.setKeyboardDistanceFromTextField(kKeyboardDistance);
    keyboard.setShouldResignOnTouchOutside(true);
    auto& center = platform::NotificationCenter::defaultCenter();
    // The observers live from one appearance to the next disappearance. Registering here and
    // removing them all in viewDidDisappear keeps the form from moving its save bar for a keyboard
    // opened on another screen.
    center.addObserver(this, KeyboardManager::kKeyboardWillShowNotification,
                       [this](const platform::Notification& n) { keyboardWillShow(n); });
    center.addObserver(this, KeyboardManager::kKeyboardWillHideNotification,
                       [this](const platform::Notification& n) { keyboardWillHide(n); });
}

void CompanyController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    KeyboardManager::shared().setEnable(false);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void CompanyController::keyboardWillShow(const platform::Notification& notification)
{
    // The bar rises by the height of the keyboard's final frame. If the notification carries no
    // frame, or one that is not a rectangle, kDefaultKeyboardHeight is used instead.
    const QVariant frame = notification.userInfo.value(KeyboardManager::kKeyboardFrameEndUserInfoKey);
    applyBottomButton(frame.canConvert<QRect>() && frame.isValid() ? frame.toRect().height() : kDefaultKeyboardHeight);
}

void CompanyController::keyboardWillHide(const platform::Notification&)
{
    applyBottomButton(int(Helpers::getBottomPadding()));
}

void CompanyController::applyBottomButton(int constant)
{
    constraintBottomButton_ = constant;
    // The bottom margin is worked out anew from kPaddingSmall and never added to the current one,
    // so repeated notifications do not pile up: a keyboard 300 high gives kPaddingSmall + 300, and
    // a second one of 280 gives kPaddingSmall + 280. The other three margins are carried over.
    const QMargins margins = saveBarLayout_->contentsMargins();
    saveBarLayout_->setContentsMargins(margins.left(), margins.top(), margins.right(), kPaddingSmall + constant);
}

// ---- Changes ---------------------------------------------------------------------------------

bool CompanyController::eventFilter(QObject* watched, QEvent* event)
{
    // Losing focus stands for the end of editing in a field. The event is only observed: it still
    // goes to the base, so the line edit handles it as usual.
    if (event->type() == QEvent::FocusOut)
        textFieldDidEndEditing();
    return BaseViewController::eventFilter(watched, event);
}

void CompanyController::textFieldDidEndEditing()
{
    setEnableSave();
}

void CompanyController::textViewDidChange()
{
    setEnableSave();
}

// The common end of every change: typed text, a toggled switch or a new name. It records the
// change for backAction and turns Save on; enableSave alone would let the user leave without being
// asked.
void CompanyController::setEnableSave()
{
    isNewData_ = true;
    enableSave(true);
}

void CompanyController::enableSave(bool enabled)
{
    CompanyFormParts::setSaveButtonLook(btnSave_, enabled);
}

// Sets the picture and notes its name in the caller's string, so the member tells which picture is
// shown: true gives "img_toggle_on", false "img_toggle_off". It does not touch the button's
// checked state.
void CompanyController::setSwitchImage(ImageView* image, QString& name, bool on)
{
    name = on ? QStringLiteral("img_toggle_on") : QStringLiteral("img_toggle_off");
    image->setImage(UIImageExt::imageNamed(name));
}

// A toggled switch is a change like any other: it enables Save and makes Back ask.
void CompanyController::showLogoAction()
{
    // Qt flips a checkable button before it emits clicked, so isChecked already gives the new
    // state.
    setSwitchImage(imgShowLogo_, showLogoImageName_, btnShowLogo_->isChecked());
    setEnableSave();
}

void CompanyController::receiveMonthlyAction()
{
    setSwitchImage(imgReceiveMonthly_, receiveMonthlyImageName_, btnReceiveMonthly_->isChecked());
    setEnableSave();
}

void CompanyController::tooltipButtonAction()
{
    setView(tooltipView_, false);
}

void CompanyController::dismissButtonTouchUpInside()
{
    setView(tooltipView_, true);
}

// Opens or closes a panel with a fade; hidden is the state wanted, so false shows it.
void CompanyController::setView(QWidget* view, bool hidden)
{
    using platform::ui::Animation;
    if (!hidden) {
        // Made transparent before it is shown; otherwise the panel would appear at full strength
        // for a moment and then start its fade.
        Animation::setOpacity(view, 0.0);
        view->show();
        Animation::fade(view, 1.0, kTooltipFadeMs);
        // Once the form has made room for it, the panel is scrolled into sight.
        platform::MainQueue::after(0, view, [view] { KeyboardManager::shared().bringIntoSight(view); });
        return;
    }
    // The panel is hidden only when the fade has ended, so it keeps its place in the form until
    // then. The pointer is guarded because the form may be destroyed while the animation runs.
    Animation::fade(view, 0.0, kTooltipFadeMs, [view = QPointer<QWidget>(view)] {
        if (view)
            view->hide();
    });
}

// Takes the focus away from the widget that has it. For a text field this sends the focus-out
// event, so eventFilter records the edit before the caller goes on.
void CompanyController::endEditing()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void CompanyController::editAction()
{
    endEditing();
    // Passes the name from the label and not from the copy, so a second visit starts from a name
    // that was changed but not yet saved.
    Router::gotoCompanyName(this, lblUserName_->text());
}

// Takes the new name from the name screen. It goes into the label only; saveAction reads it from
// there into the copy.
void CompanyController::updateCompanyName(const QString& name)
{
    lblUserName_->setText(name);
    setEnableSave();
}

// ---- Saving ----------------------------------------------------------------------------------

void CompanyController::saveAction()
{
    endEditing();
    // The copy is written only after the check has passed, so a bad email leaves it untouched. It
    // is null when the form was loaded without a selected company, and then there is nothing to
    // save.
    if (!isValidData() || !cloneCompany_)
        return;
    Company& company = *cloneCompany_;
    // Only values that can be edited here are written. The rest of the copy, such as
    // useTaxInclusive, goes back as it was read.
    company.name = lblUserName_->text();
    company.companyEmail = trimmedOfHorizontalSpace(txtEmail_->text());
    company.phone = trimmedOfHorizontalSpace(txtPhone_->text());
    // The addresses have several lines, so trimmed also removes empty lines at their ends, while
    // line breaks inside stay. The single-line fields lose only spaces and tabs.
    company.companyAddress = txtCompanyAddress_->text().trimmed();
    company.shippingAddress = txtShippingAddress_->text().trimmed();
    company.fax = trimmedOfHorizontalSpace(txtFax_->text());
    company.website = trimmedOfHorizontalSpace(txtWebsite_->text());
    company.companyTaxNumber = trimmedOfHorizontalSpace(txtTaxNumber_->text());
    company.showLogoReport = btnShowLogo_->isChecked();
    company.enableMonthlyPerformanceEmail = btnReceiveMonthly_->isChecked();
    updateCompanyDetail();
}

// The email is the one value checked before saving. Space around it does not make it invalid, as
// saveAction removes it as well; a failed check is reported in a toast.
bool CompanyController::isValidData()
{
    if (StringExt::isValidEmail(txtEmail_->text().trimmed()))
        return true;
    showToastWithMessage(platform::localized("Email Address in invalid format!", "Common"));
    return false;
}

// Sends the copy as it stands. It needs cloneCompany_ to be set, which saveAction makes sure of
// before the first call.
void CompanyController::updateCompanyDetail()
{
    vMain_->setActivityIndicatorVisible(true, true, true);
    companyVM_->update(*cloneCompany_,
                       platform::ui::guarded(this, [this](const std::shared_ptr<Company>& company,
                                                          const std::optional<platform::Error>& error) {
                           // Taken down before the result is looked at, so success and failure
                           // both give the form back.
                           vMain_->setActivityIndicatorVisible(false);
                           // A returned company means success, even if an error came with it. The
                           // delegate is told before the form is popped, and the return keeps the
                           // error branch from running.
                           if (company) {
                               // The delegate is held as a plain QObject and cast to its
                               // interface, so one that is gone or does not implement the
                               // interface is simply passed over.
                               QPointer<QObject> delegate = delegate_;
                               if (auto* target = qobject_cast<CompanyControllerDelegate*>(delegate.data()))
                                   target->onCompanySettingUpdated();
                               if (platform::ui::NavigationController* navigation = navigationController())
                                   navigation->popViewController(true);
                               return;
                           }
                           if (error) {
                               // The retry sends the same copy again, without reading the form.
                               QPointer<CompanyController> self(this);
                               // The retry may be chosen long after this callback has ended, so it
                               // holds a guarded pointer and does nothing once the form is gone.
                               showErrorMessage(*error, [self] {
                                   if (self)
                                       self->updateCompanyDetail();
                               }, ErrorPresentation::banner());
                           }
                       }));
}

// ---- Refreshing ------------------------------------------------------------------------------

void CompanyController::getCompanyDetail()
{
    // The user is read again on every refresh, because the selected company may have changed or
    // gone since the form was loaded.
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user || !user->selectedCompany) {
        // No request is sent in this case, so no answer will come to stop the refresh animation;
        // it has to be stopped here.
        if (scrollView_->pullToRefreshControl())
            scrollView_->pullToRefreshControl()->stopAnimating();
        return;
    }
    companyVM_->getDetail(user->selectedCompany->ID,
                          platform::ui::guarded(this, [this](const std::shared_ptr<Company>& company,
                                                             const std::optional<platform::Error>& error) {
                              scrollView_->pullToRefreshControl()->stopAnimating();
                              // Here an error is looked at first, the other way round from saving:
                              // the form keeps its values and the message offers to fetch again.
                              if (error) {
                                  QPointer<CompanyController> self(this);
                                  showErrorMessage(*error, [self] {
                                      if (self)
                                          self->getCompanyDetail();
                                  });
                                  return;
                              }
                              // The returned company only signals success. setupData reads the
                              // user's selected company again, so it relies on the view model
                              // having stored the answer there.
                              if (company)
                                  setupData();
                          }));
}

// ---- Leaving ---------------------------------------------------------------------------------

void CompanyController::backAction()
{
    // The flag decides whether the user is asked before leaving; it is set by setEnableSave, so a
    // form without edits closes without a question.
    CompanyFormParts::leaveAskingIfChanged(this, isNewData_);
}
