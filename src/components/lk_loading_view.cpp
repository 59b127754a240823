#include "components/lk_loading_view.h"

#include "platform/ui/view_controller.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/placement.h"
#include "platform/ui/window.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using platform::ui::Animation;

namespace {
constexpr int kBoxCornerRadius = kToastCornerRadius;

// The rounded box behind the spinner and the texts; it does not fade with the backdrop.
class LoadingBox : public QWidget {
public:
    explicit LoadingBox(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("box"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(UIColorExt::darkBlackOverlayColor());
        painter.drawRoundedRect(QRectF(rect()), kBoxCornerRadius, kBoxCornerRadius);
    }
};

int textWidth(const LKLabel* label)
{
    return label->text().isEmpty() ? 0 : QFontMetrics(label->font()).horizontalAdvance(label->text());
}
}  // namespace

LKLoadingView::LKLoadingView(QWidget* parent) : BaseView(parent) {}

void LKLoadingView::initialization()
{
    BaseView::initialization();
    setObjectName(QStringLiteral("loadingView"));
    overlay_ = new QWidget(this);
    overlay_->setObjectName(QStringLiteral("overlay"));
    platform::ui::setBackgroundColor(overlay_, UIColorExt::darkBlackOverlayColor());
    platform::ui::pin(overlay_, platform::ui::fillParent());
    box_ = new LoadingBox(this);

    platform::ui::ActivityIndicatorStyle large;
    large.color = Qt::white;
    large.diameter = kSpinnerLarge;
    actvityIndicator_ = new platform::ui::ActivityIndicator(this, large);
    actvityIndicator_->setObjectName(QStringLiteral("actvityIndicator"));
    actvityIndicator_->startAnimating();

    lblTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setText(platform::Localization::shared().localized(QStringLiteral("Common-Loading")));
    lblTitle_->setFixedHeight(kLabelSizeBig);
    // Centred like the title, so that it stays on the box.
    lblMessage_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, Qt::white, Qt::AlignCenter));
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setFixedHeight(kLabelSize);

    // The spinner sits at the centre; the title and the message hang below it. The space kept
    // above the spinner matches what hangs below, so that the spinner stays centred.
    const int below = kPadding + kLabelSizeBig + kPaddingSmall + kLabelSize;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, 0, kPadding, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addSpacing(below);
    column->addWidget(actvityIndicator_, 0, Qt::AlignHCenter);
    column->addSpacing(kPadding);
    column->addWidget(lblTitle_);
    column->addSpacing(kPaddingSmall);
    column->addWidget(lblMessage_);
    column->addStretch(1);
    for (QWidget* part : {static_cast<QWidget*>(actvityIndicator_), static_cast<QWidget*>(lblTitle_),
                          static_cast<QWidget*>(lblMessage_)})
        part->installEventFilter(this);
}

bool LKLoadingView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        placeBox();
    return BaseView::eventFilter(watched, event);
}

void LKLoadingView::placeBox()
{
    // Around the spinner, the title and the message when there is one, as wide as the widest of
    // them plus the padding on both sides and never wider than the texts' own room.
    const QRect spinner = actvityIndicator_->geometry();
    const QRect lastText = lblMessage_->text().isEmpty() ? lblTitle_->geometry() : lblMessage_->geometry();
    const int content = std::max({spinner.width(), textWidth(lblTitle_), textWidth(lblMessage_), kSpinnerLarge * 2});
    const int width = std::min(content + 2 * kPadding, lblTitle_->width() + 2 * kPaddingSmall);
    const int top = spinner.top() - kPadding;
    box_->setGeometry(spinner.center().x() + 1 - width / 2, top, width, lastText.bottom() + 1 + kPadding - top);
}

void LKLoadingView::setTitle(const QString& title)
{
    lblTitle_->setText(title);
    placeBox();
}

void LKLoadingView::setMessage(const QString& message)
{
    lblMessage_->setText(message);
    placeBox();
}

bool LKLoadingView::isPresented() const
{
    return parentWidget() != nullptr && isVisible();
}

void LKLoadingView::presentLoading()
{
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    if (!window)
        return;
    if (parentWidget() != window)
        setParent(window);
    Animation::setOpacity(overlay_, 0.0);
    Animation::fade(overlay_, 1.0, kFadeMs);
    platform::ui::pin(this, platform::ui::fillParent());
    show();
    // A guided tour's overlay over the loading screen stays in front: its callout is not covered.
    for (platform::ui::ViewController* screen : window->presentedViewControllers()) {
        if (screen->leavesScreensBelowAppeared()) {
            stackUnder(screen);
            break;
        }
    }
}

void LKLoadingView::dismissLoading()
{
    QPointer<LKLoadingView> guard(this);
    // A newer fade (presentLoading during this one) ends this one silently: the overlay stays.
    Animation::fade(overlay_, 0.0, kFadeMs, [guard] {
        if (guard) {
            guard->hide();
            guard->setParent(nullptr);
        }
    });
}
