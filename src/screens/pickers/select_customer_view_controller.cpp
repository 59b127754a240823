#include "screens/pickers/select_customer_view_controller.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/ui/animation.h"
#include "platform/ui/layer.h"
#include "screens/pickers/panel_drag.h"
#include "utils/constants_layout.h"
#include "utils/nsstring_ext.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::Animation;

namespace {

QToolButton* clearButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::defaultDetailTextColor()));
    button->setIconSize(QSize(14, 14));
    button->setAutoRaise(true);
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
    cancelView_ = PanelDrag::makeBackdrop(this);

    mainView_ = new QWidget(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    mainView_->setAutoFillBackground(true);
    QPalette white = mainView_->palette();
    white.setColor(QPalette::Window, Qt::white);
    mainView_->setPalette(white);
    platform::ui::Layer::of(mainView_)->setCornerRadius(12);
    QPointer<SelectCustomerViewController> self(this);
    PanelDrag::follow(mainView_, [self](double translation, bool ended) {
        if (self)
            self->panGestureView(translation, ended);
    });

    auto* column = new QVBoxLayout(mainView_);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingMedium);
    column->setSpacing(kPaddingSmall);
    auto* header = new QHBoxLayout;
    auto* close = new QToolButton(mainView_);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::darkGreyColor()));
    close->setIconSize(QSize(20, 20));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this] { closeAction(); });
    titleLabel_ = new LKLabel(mainView_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                                   Qt::AlignCenter));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    selectButton_ = new QPushButton(platform::localized("Common-Select"), mainView_);
    selectButton_->setObjectName(QStringLiteral("selectButton"));
    selectButton_->setFlat(true);
    QPalette blue = selectButton_->palette();
    blue.setColor(QPalette::ButtonText, UIColorExt::dodgerBlueColor());
    selectButton_->setPalette(blue);
    connect(selectButton_, &QPushButton::clicked, this, [this] { selectAction(); });
    header->addWidget(close);
    header->addWidget(titleLabel_, 1);
    header->addWidget(selectButton_);
    column->addLayout(header);

    const auto caption = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor());
    auto field = [&](const QString& title, QWidget* input, QToolButton* clear) {
        auto* label = new LKLabel(mainView_, caption);
        label->setText(title);
        column->addWidget(label);
        auto* line = new QHBoxLayout;
        line->addWidget(input, 1);
        line->addWidget(clear, 0, Qt::AlignTop);
        column->addLayout(line);
    };
    nameTextfield_ = new QLineEdit(mainView_);
    nameTextfield_->setObjectName(QStringLiteral("nameTextfield"));
    clearNameButton_ = clearButton(mainView_, "clearNameButton");
    field(platform::localized("Name"), nameTextfield_, clearNameButton_);
    emailTextfield_ = new QLineEdit(mainView_);
    emailTextfield_->setObjectName(QStringLiteral("emailTextfield"));
    clearEmailButton_ = clearButton(mainView_, "clearEmailButton");
    field(platform::localized("Common-Email"), emailTextfield_, clearEmailButton_);
    billingAddressTextview_ = new QPlainTextEdit(mainView_);
    billingAddressTextview_->setObjectName(QStringLiteral("billingAddressTextview"));
    clearAddressButton_ = clearButton(mainView_, "clearAddressButton");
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
    bottom_ = -mainView_->sizeHint().height();
    placePanel();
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
    if (animated && !leaving_) {
        bottom_ = kShownOffset;
        animatePanel(200);
    }
}

void SelectCustomerViewController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    if (mainView_)
        placePanel();
}

void SelectCustomerViewController::placePanel()
{
    cancelView_->setGeometry(rect());
    const int h = mainView_->sizeHint().height();
    mainView_->setGeometry(0, height() - h - bottom_, width(), h);
    mainView_->raise();
}

void SelectCustomerViewController::animatePanel(int ms, std::function<void()> completion)
{
    const int from = mainView_->y();
    QPointer<SelectCustomerViewController> self(this);
    Animation::animate(
        mainView_, "panel", ms,
        [self, from](double t) {
            if (!self)
                return;
            const int h = self->mainView_->sizeHint().height();
            const int to = self->height() - h - self->bottom_;
            self->mainView_->setGeometry(0, int(from + (to - from) * t), self->width(), h);
        },
        std::move(completion));
}

void SelectCustomerViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (leaving_)
        return;
    bottom_ = kShownOffset;
    QPointer<SelectCustomerViewController> self(this);
    animatePanel(kSlideInMs, [self] {
        if (self)
            Animation::setOpacity(self->cancelView_, 0.6);
    });
}

void SelectCustomerViewController::closeView(int ms, std::function<void()> then)
{
    if (leaving_)
        return;
    leaving_ = true;
    bottom_ = -(mainView_->height() - 10);
    Animation::fade(cancelView_, 0.0, ms);
    QPointer<SelectCustomerViewController> self(this);
    animatePanel(ms, [self, then = std::move(then)] {
        if (self)
            self->dismissViewController(false, then);
    });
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
    if (leaving_)
        return;
    const double d = -translation;
    if (d <= -kCloseDragDistance) {
        closeView(kDragCloseMs);
    } else if (d > height() - 330) {
        bottom_ = kShownOffset;
        animatePanel(300);
    } else if (ended) {
        bottom_ = kShownOffset;
        animatePanel(400);
    } else {
        bottom_ = int(d) + kShownOffset;
        placePanel();
    }
}
