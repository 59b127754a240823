#include "screens/pickers/name_input_dialog.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardWidth = 280;

}  // namespace

NameInputDialog::NameInputDialog(const QString& title, std::function<void(const QString&)> onSubmit, QWidget* parent)
    : BaseViewController(parent), title_(title), onSubmit_(std::move(onSubmit))
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void NameInputDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), UIColorExt::dimBlackColor());
}

void NameInputDialog::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("card"));
    card->setFixedWidth(kCardWidth);
    platform::ui::setBackgroundColor(card, Qt::white);
    platform::ui::Layer::of(card)->setCornerRadius(14);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPaddingSmall);
    column->setSpacing(kPaddingSmall + kPaddingTiny);
    auto* title = new LKLabel(card, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                              Qt::AlignCenter));
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setText(title_);
    textField_ = new QLineEdit(card);
    textField_->setObjectName(QStringLiteral("textField"));
    textField_->setPlaceholderText(title_);
    textField_->setMinimumHeight(kTextFieldHeight);
    auto& text = platform::Localization::shared();
    btnCancel_ = new QPushButton(text.localized(QStringLiteral("Common-Cancel")), card);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnSubmit_ = new QPushButton(text.localized(QStringLiteral("Feedback-Submit")), card);
    btnSubmit_->setObjectName(QStringLiteral("btnSubmit"));
    for (QPushButton* button : {btnCancel_, btnSubmit_}) {
        button->setFlat(true);
        button->setMinimumHeight(kButtonHeight);
        button->setCursor(Qt::PointingHandCursor);
        QPalette bp = button->palette();
        bp.setColor(QPalette::ButtonText, UIColorExt::dodgerBlueColor());
        button->setPalette(bp);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCancel_);
    buttons->addWidget(btnSubmit_);
    column->addWidget(title);
    column->addWidget(textField_);
    column->addLayout(buttons);
    outer->addWidget(card, 0, Qt::AlignCenter);

    QPointer<NameInputDialog> self(this);
    connect(btnCancel_, &QPushButton::clicked, this, [self] {
        if (self)
            self->dismissViewController(true);
    });
    connect(btnSubmit_, &QPushButton::clicked, this, [self] {
        if (!self)
            return;
        const QString typed = self->textField_->text();
        auto submit = self->onSubmit_;
        self->dismissViewController(true, [submit, typed] {
            if (submit)
                submit(typed);
        });
    });
}
