/*
 * Stacks a picture, a title, an optional detail and an optional action button in a centred column.
 * The constructor makes none of these children, so initialization has to run before any other
 * method is called. Content and action are set separately: new content leaves the button and its
 * handler alone.
 */
#include "components/lk_empty_view.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

LKEmptyView::LKEmptyView(QWidget* parent) : BaseView(parent) {}

void LKEmptyView::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    imageView_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imageView_->setObjectName(QStringLiteral("imageView"));
    textLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignCenter));
    textLabel_->setObjectName(QStringLiteral("textLabel"));
    detailTextLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignCenter));
    detailTextLabel_->setObjectName(QStringLiteral("detailTextLabel"));

    LKButtonStyle action;
    action.backgroundColor = UIColorExt::dodgerBlueColor();
    btnAction_ = new LKButton(this, action);
    btnAction_->setObjectName(QStringLiteral("btnAction"));
    btnAction_->setFixedHeight(kEmptyActionHeight);
    // Stays hidden until setActionTitle shows it; hasAction reads this same flag.
    btnAction_->hide();
    connect(btnAction_, &QPushButton::clicked, this, &LKEmptyView::btnActionDidClick);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingSmall);
    // This stretch and the equal one at the end share the spare height, which keeps the column in
    // the middle.
    column->addStretch(1);
    column->addWidget(imageView_, 0, Qt::AlignHCenter);
    column->addSpacing(kPaddingSmall);
    column->addWidget(textLabel_);
    column->addWidget(detailTextLabel_);
    column->addSpacing(kPaddingSmall);
    column->addWidget(btnAction_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setImageViewWidth(kEmptyImageWidth);
    configureEmptyViewWithImage(QIcon(), QString(), QString());
}

int LKEmptyView::imageViewWidth() const
{
    // Works because setFixedSize sets the minimum and the maximum size to the same value.
    return imageView_->minimumWidth();
}

void LKEmptyView::setImageViewWidth(int width)
{
    imageView_->setFixedSize(width, width);
}

void LKEmptyView::configureEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail)
{
    imageView_->setImage(image);
    textLabel_->setText(title);
    detailTextLabel_->setText(detail);
    // A hidden label takes no room in the column, so an empty detail leaves no blank line.
    detailTextLabel_->setVisible(!detail.isEmpty());
}

void LKEmptyView::setActionTitle(const QString& title, std::function<void()> handler)
{
    // The click is connected once in initialization and reads this member, so a later call
    // replaces the handler instead of adding a second one.
    actionHandler_ = std::move(handler);
    btnAction_->setText(title);
    // Needs the new text in place, since estimatedWidth measures it. That width already holds
    // kPadding on both sides, so the button ends up with twice that on each side.
    btnAction_->setMinimumWidth(static_cast<int>(btnAction_->estimatedWidth()) + 2 * kPadding);
    btnAction_->show();
}

bool LKEmptyView::hasAction() const
{
    // Asks for the button's own hidden flag and not isVisible(), which would be false while the
    // view itself is not on screen.
    return !btnAction_->isHidden();
}

void LKEmptyView::btnActionDidClick()
{
    // The handler may be an empty function, and calling one would throw.
    if (actionHandler_)
        actionHandler_();
}

void LKEmptyView::pinToView(QWidget* view)
{
    if (!view)
        return;
    setParent(view);
    platform::ui::pin(this, [this](const QWidget* parent) {
        // heightForWidth gives no positive value when the height does not depend on the width; the
        // size hint then stands in. The result is capped at the host's height, so the top offset
        // cannot go negative.
        const int height = std::min(heightForWidth(parent->width()) > 0 ? heightForWidth(parent->width())
                                                                          : sizeHint().height(),
                                    parent->height());
        // In a host 400 wide and 600 high, a view 200 high gets y = 200 and the full 400 of width.
        return QRect(0, (parent->height() - height) / 2, parent->width(), height);
    });
    // Needed because setParent hides a widget, even one that was visible before.
    show();
}
