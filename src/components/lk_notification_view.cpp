/*
 * Builds a message banner, slides it in from above the top edge, lets it rest, slides it out and
 * reports that it has gone; a queue chains such banners. Control runs from enqueue to showBanner,
 * then by timer or swipe to hideBanner, then to finish, which calls the queue back to start the
 * next banner. The flags shown_ and told_ let the destructor report a banner destroyed while on
 * screen, yet stay quiet after finish.
 */
#include "components/lk_notification_view.h"

#include "components/lk_label.h"
#include "components/view_controller_util.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

using platform::ui::Animation;

LKNotificationView::LKNotificationView(QWidget* parent) : BaseView(parent) {}

LKNotificationView::~LKNotificationView()
{
    // Taken away with the screen it was shown over: the delegate still hears that it has gone.
    if (shown_ && !told_) {
        told_ = true;
        if (LKNotificationViewDelegate* delegate = delegate_.get())
            delegate->notificationDidDismiss(this);
    }
}

void LKNotificationView::initialization()
{
    BaseView::initialization();
    setObjectName(QStringLiteral("notificationView"));
    platform::ui::setBackgroundColor(this, Qt::white);
    platform::ui::Layer* layer = platform::ui::Layer::of(this);
    layer->setShadowColor(QColor(Qt::black));
    layer->setShadowOpacity(0.15f);
    layer->setShadowOffset(QSizeF(0, 2));
    layer->setShadowRadius(kPaddingSmall / 2.0);

    imageView_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imageView_->setObjectName(QStringLiteral("imageView"));
    imageView_->setFixedSize(kNotificationIconSize, kNotificationIconSize);
    textLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    textLabel_->setObjectName(QStringLiteral("lblMessage"));
    separator_ = new QWidget(this);
    separator_->setObjectName(QStringLiteral("separator"));
    separator_->setFixedHeight(kNotificationLineHeight);

    // Room for the status bar above the message.
    topPadding_ = 0.5 * platform::Screen::main().safeAreaInsets().top();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall + kPaddingTiny);
    row->addWidget(imageView_, 0, Qt::AlignVCenter);
    row->addWidget(textLabel_, 1, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    // Truncated the same way as in showBanner: an inset of 47 makes topPadding_ 23.5, and both
    // places use 23.
    column->setContentsMargins(0, static_cast<int>(topPadding_), 0, 0);
    column->setSpacing(0);
    // The row takes all the height the line leaves, so the separator stays at the bottom edge
    // however tall the banner gets.
    column->addLayout(row, 1);
    column->addWidget(separator_);
}

LKNotificationView* LKNotificationView::instance(const QString& message, const QString& image, const QColor& line)
{
    // Created without a parent: until showBanner attaches it to a screen, whoever holds the banner
    // must see to its deletion.
    auto* banner = BaseView::create<LKNotificationView>();
    banner->imageView_->setImage(UIImageExt::imageNamed(image));
    platform::ui::setBackgroundColor(banner->separator_, line);
    banner->setMessage(message);
    return banner;
}

LKNotificationView* LKNotificationView::successInstanceWithMessage(const QString& message)
{
    return instance(message, QStringLiteral("Success"), UIColorExt::greenColor());
}

LKNotificationView* LKNotificationView::failedInstanceWithMessage(const QString& message)
{
    return instance(message, QStringLiteral("Failed"), UIColorExt::systemRedColor());
}

void LKNotificationView::setMessage(const QString& message)
{
    textLabel_->setText(message);
}

void LKNotificationView::showBanner()
{
    platform::ui::ViewController* top = ViewControllerUtil::getTopmostViewController();
    shown_ = true;
    if (!top) {
        finish();  // nowhere to show it: over at once
        return;
    }
    // The screen now owns the banner and destroys it along with itself. Changing the parent also
    // hides a widget, hence the show() below.
    setParent(top);
    const int width = platform::Screen::main().width();
    // A long message gets the lines it needs below the status-bar room.
    const int textWidth = width - 2 * kPadding - kNotificationIconSize - kPaddingSmall - kPaddingTiny;
    // The text width above takes off the margins, icon and spacing that initialization gives the
    // row, so the two must change together.
    const int content = std::max(kNotificationHeight, textLabel_->heightForWidth(textWidth) + 2 * kPadding);
    const int height = content + kNotificationLineHeight + static_cast<int>(topPadding_);
    setGeometry(0, -height, width, height);
    raise();
    QWidget::show();
    QPointer<LKNotificationView> guard(this);
    // The stay is counted from the end of the slide in, so an untouched banner takes about 300 +
    // 2000 + 300 ms. The guard covers a screen that goes away in between.
    Animation::slide(this, QPoint(0, 0), kSlideMs, [guard] {
        if (guard)
            platform::MainQueue::after(kStayMs, guard, [guard] { guard->hideBanner(); });
    });
}

void LKNotificationView::hideBanner()
{
    // QRect::bottom() is one less than top plus height: a banner of height 80 parked at y = -80
    // has bottom -1, so the sum is 0 and it counts as hidden.
    if (!shown_ || told_ || geometry().bottom() + 1 <= 0)
        return;
    // The slide out starts from the resting place, even if the banner was still on its way in.
    move(0, 0);
    QPointer<LKNotificationView> guard(this);
    Animation::slide(this, QPoint(0, -height()), kSlideMs, [guard] {
        if (guard)
            guard->finish();
    });
}

void LKNotificationView::finish()
{
    QWidget::hide();
    setParent(nullptr);
    // Set before the delegate is called, so the destructor, which runs later, does not report the
    // same banner again.
    told_ = true;
    if (LKNotificationViewDelegate* delegate = delegate_.get())
        delegate->notificationDidDismiss(this);
    // Deferred because the callers, the animation callback and showBanner, are still running
    // inside this object.
    deleteLater();
}

void LKNotificationView::mousePressEvent(QMouseEvent* event)
{
    startLocation_ = event->position();
    panning_ = false;
    event->accept();
}

void LKNotificationView::mouseMoveEvent(QMouseEvent* event)
{
    // Once the finger has strayed this far the touch stays a swipe until release, even if it comes
    // back.
    if ((event->position() - startLocation_).manhattanLength() >= kSwipeThreshold)
        panning_ = true;
    event->accept();
}

// A sideways swipe counts too, as its vertical difference is 0. One that ends 10 points lower
// leaves the banner to its timer.
void LKNotificationView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A swipe that ends level with or above where it began pushes the banner away.
    if (panning_ && event->position().y() - startLocation_.y() <= 0)
        hideBanner();
    panning_ = false;
}

LKNotificationQueue::LKNotificationQueue(QObject* parent) : QObject(parent) {}

LKNotificationQueue::~LKNotificationQueue()
{
    // Banners still waiting go with the queue; one on screen finishes on its own.
    for (const QPointer<LKNotificationView>& banner : std::as_const(arrNotification_)) {
        // No parent means that showBanner has not attached the banner yet, so nothing else would
        // delete it.
        if (banner && !banner->parentWidget()) {
            banner->setDelegate(nullptr);
            delete banner.data();
        }
    }
}

void LKNotificationQueue::enqueue(LKNotificationView* banner)
{
    if (!banner)
        return;
    // The delegate and the list entry must be in place before showBanner, which finishes at once
    // when there is no screen and then calls notificationDidDismiss directly.
    banner->setDelegate(this);
    arrNotification_.append(banner);
    if (arrNotification_.size() == 1)
        banner->showBanner();
}

QList<LKNotificationView*> LKNotificationQueue::banners() const
{
    QList<LKNotificationView*> list;
    for (const auto& banner : arrNotification_) {
        if (banner)
            list.append(banner.data());
    }
    return list;
}

void LKNotificationQueue::notificationDidDismiss(LKNotificationView* view)
{
    arrNotification_.removeAll(QPointer<LKNotificationView>(view));
    // Banners destroyed while waiting leave null entries; they must go before first() is used
    // below.
    arrNotification_.removeAll(QPointer<LKNotificationView>());
    if (!arrNotification_.isEmpty()) {
        // The banner stays in the list while on screen, so a banner enqueued meanwhile sees a size
        // above 1 and waits.
        arrNotification_.first()->showBanner();
        return;
    }
    if (released_)
        deleteLater();
}

void LKNotificationQueue::release()
{
    released_ = true;
    if (arrNotification_.isEmpty())
        deleteLater();
}
