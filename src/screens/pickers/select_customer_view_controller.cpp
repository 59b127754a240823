#include "screens/pickers/select_customer_view_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "utils/constants_layout.h"
#include "utils/nsstring_ext.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* clearButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::defaultDetailTextColor()));
    button->setIconSize(QSize(14, 14));
    KitStyles::iconButton(button);
    return button;
}

// Blanks and line breaks taken off both ends.
QString trimmed(const QString& value)
{
    return value.trimmed();
}

}  // namespace

SelectCustomerViewController::SelectCustomerViewController(QWidget* parent) : BaseViewController(parent)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void SelectCustomerViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    sheet_ = new platform::ui::Sheet(this, platform::ui::SheetStyle::contactPopup());
    sheet_->backdrop()->setObjectName(QStringLiteral("cancelView"));
    QWidget* mainView = sheet_->panel();
    mainView->setObjectName(QStringLiteral("mainView"));
    sheet_->setDragCloseHandler([this] { closeView(sheet_->sheetStyle().drag.closeMs); });

    auto* column = new QVBoxLayout(mainView);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingMedium);
    column->setSpacing(kPaddingSmall);
    auto* header = new QHBoxLayout;
    auto* close = new QToolButton(mainView);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::darkGreyColor()));
    close->setIconSize(QSize(20, 20));
    KitStyles::iconButton(close);
    connect(close, &QToolButton::clicked, this, [this] { closeAction(); });
    titleLabel_ = new LKLabel(mainView, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                                   Qt::AlignCenter));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    selectButton_ = new QPushButton(platform::localized("Common-Select"), mainView);
    selectButton_->setObjectName(QStringLiteral("selectButton"));
    selectButton_->setFlat(true);
    KitStyles::flatButton(selectButton_, {.titleColor = UIColorExt::dodgerBlueColor()});
    connect(selectButton_, &QPushButton::clicked, this, [this] { selectAction(); });
    header->addWidget(close);
    header->addWidget(titleLabel_, 1);
    header->addWidget(selectButton_);
    column->addLayout(header);

    const auto caption = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor());
    auto field = [&](const QString& title, QWidget* input, QToolButton* clear) {
        auto* label = new LKLabel(mainView, caption);
        label->setText(title);
        column->addWidget(label);
        auto* line = new QHBoxLayout;
        line->addWidget(input, 1);
        line->addWidget(clear, 0, Qt::AlignTop);
        column->addLayout(line);
    };
    nameTextfield_ = new QLineEdit(mainView);
    nameTextfield_->setObjectName(QStringLiteral("nameTextfield"));
    KitStyles::underlinedField(nameTextfield_);
    clearNameButton_ = clearButton(mainView, "clearNameButton");
    field(platform::localized("Name"), nameTextfield_, clearNameButton_);
    emailTextfield_ = new QLineEdit(mainView);
    emailTextfield_->setObjectName(QStringLiteral("emailTextfield"));
    KitStyles::underlinedField(emailTextfield_);
    clearEmailButton_ = clearButton(mainView, "clearEmailButton");
    field(platform::localized("Common-Email"), emailTextfield_, clearEmailButton_);
    billingAddressTextview_ = new QPlainTextEdit(mainView);
    billingAddressTextview_->setObjectName(QStringLiteral("billingAddressTextview"));
    KitStyles::underlinedField(billingAddressTextview_);
    clearAddressButton_ = clearButton(mainView, "clearAddressButton");
    field(StringExt::capitalizingFirstLetter(platform::localized("ContactDetail-BillingAddress")), billingAddressTextview_,
          clearAddressButton_);

    titleLabel_->setText(platform::localized(selectType == SelectTypeVendor ? "Contact-Vendor" : "Contact-Customer"));
    if (contact) {
        nameTextfield_->setText(contact->displayName);
        emailTextfield_->setText(contact->email);
        billingAddressTextview_->setPlainText(contact->billingAddress);
    }
    checkButtonClear();

    connect(nameTextfield_, &QLineEdit::textChanged, this,
            [this](const QString& value) { clearNameButton_->setVisible(!value.isEmpty()); });
    connect(emailTextfield_, &QLineEdit::textChanged, this,
            [this](const QString& value) { clearEmailButton_->setVisible(!value.isEmpty()); });
    connect(billingAddressTextview_, &QPlainTextEdit::textChanged, this, [this] {
        clearAddressButton_->setVisible(!billingAddressTextview_->toPlainText().isEmpty());
        calculateHeightAndAnimation(true);
    });
    connect(clearNameButton_, &QToolButton::clicked, this, [this] {
        nameTextfield_->clear();
        clearNameButton_->hide();
    });
    connect(clearEmailButton_, &QToolButton::clicked, this, [this] {
        emailTextfield_->clear();
        clearEmailButton_->hide();
    });
    connect(clearAddressButton_, &QToolButton::clicked, this, [this] {
        billingAddressTextview_->clear();
        clearAddressButton_->hide();
        calculateHeightAndAnimation(true);
    });

    calculateHeightAndAnimation(false);
    // Below the screen until it has appeared.
    sheet_->park();
}

void SelectCustomerViewController::checkButtonClear()
{
    clearNameButton_->setVisible(!nameTextfield_->text().isEmpty());
    clearEmailButton_->setVisible(!emailTextfield_->text().isEmpty());
    clearAddressButton_->setVisible(!billingAddressTextview_->toPlainText().isEmpty());
    if (isConvertFrom) {
        nameTextfield_->setEnabled(false);
        clearNameButton_->hide();
        if (currentTransaction == 1) {
            emailTextfield_->setEnabled(false);
            clearEmailButton_->hide();
        }
    }
}

void SelectCustomerViewController::calculateHeightAndAnimation(bool animated)
{
    const QString address = billingAddressTextview_->toPlainText();
    int height = 30;
    if (!address.isEmpty()) {
        QFont font = billingAddressTextview_->font();
        font.setPointSizeF(16);
        const int width = std::max(1, billingAddressTextview_->viewport()->width());
        const int h = QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, address).height();
        height = h < 20 ? 30 : (h > 76 ? 88 : h + 12);
    }
    addressHeight_ = height;
    billingAddressTextview_->setFixedHeight(height);
    if (animated && !sheet_->isClosing())
        sheet_->settle(200);
}

void SelectCustomerViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (!sheet_->isClosing())
        sheet_->open();
}

void SelectCustomerViewController::closeView(int ms, std::function<void()> then)
{
    sheet_->closeAndDismiss(this, ms, false, std::move(then));
}

void SelectCustomerViewController::closeAction()
{
    closeView(kCloseMs);
}

void SelectCustomerViewController::selectAction()
{
    const QString email = emailTextfield_->text();
    if (!email.isEmpty() && !NSStringExt::isValidEmail(email)) {
        showToastWithMessage(platform::localized("invalid_email"));
        return;
    }
    if (nameTextfield_->text().isEmpty() || !onSelected || !contact)
        return;
    contact->displayName = trimmed(nameTextfield_->text());
    contact->email = trimmed(email);
    contact->billingAddress = trimmed(billingAddressTextview_->toPlainText());
    auto selected = onSelected;
    auto chosen = contact;
    closeView(kSelectOutMs, [selected, chosen] { selected(chosen); });
}

void SelectCustomerViewController::panGestureView(double translation, bool ended)
{
    sheet_->drag(translation, ended);
}
