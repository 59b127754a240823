#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"

#include <QList>
#include <QPointF>
#include <QPointer>

class LKLabel;
class LKNotificationView;

namespace platform::ui {
class ImageView;
}

// Told when a banner has slid away (once per banner).
class LKNotificationViewDelegate {
public:
    virtual ~LKNotificationViewDelegate() = default;
    virtual void notificationDidDismiss(LKNotificationView* view) { Q_UNUSED(view); }
};

// The in-app banner that reports how an action went: it slides down from the top edge over the
// topmost screen, stays 2 seconds and slides back up; an upward swipe pushes it away early.
class LKNotificationView : public BaseView {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 300;
    static constexpr int kStayMs = 2000;

    explicit LKNotificationView(QWidget* parent = nullptr);
    // A banner that was shown and is destroyed before it slid away still tells its delegate.
    ~LKNotificationView() override;

    // New banners, not yet shown: a green line and the "Success" mark, or a red line and "Failed".
    static LKNotificationView* successInstanceWithMessage(const QString& message);
    static LKNotificationView* failedInstanceWithMessage(const QString& message);

    platform::ui::ImageView* imageView() const { return imageView_; }
    LKLabel* textLabel() const { return textLabel_; }
    QWidget* separator() const { return separator_; }
    // Room above the message for the status bar: half the window's top safe-area inset.
    double topPadding() const { return topPadding_; }

    LKNotificationViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKNotificationViewDelegate* delegate) { delegate_ = delegate; }

    void setMessage(const QString& message);

    // Attaches the banner to the topmost screen and slides it in; it hides itself 2 seconds later.
    void showBanner();
    // Slides the banner out, takes it away and tells the delegate; nothing once it is hidden.
    void hideBanner();

protected:
    void initialization() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static LKNotificationView* instance(const QString& message, const QString& image, const QColor& line);
    void finish();

    platform::ui::ImageView* imageView_ = nullptr;
    LKLabel* textLabel_ = nullptr;
    QWidget* separator_ = nullptr;
    double topPadding_ = 0;
    platform::ui::WeakDelegate<LKNotificationViewDelegate> delegate_;
    QPointF startLocation_;
    bool panning_ = false;
    bool shown_ = false;
    bool told_ = false;
};

// The banners one screen asked for, shown one at a time in the order asked, each for its full
// time. It runs its banners to the end even after the screen that owns it has gone: `release`
// hands it over to itself, and it deletes itself once its last banner has slid away.
class LKNotificationQueue : public QObject, public LKNotificationViewDelegate {
    Q_OBJECT
public:
    explicit LKNotificationQueue(QObject* parent = nullptr);
    ~LKNotificationQueue() override;

    // Queues the banner (kept until shown) and shows it at once when no other is waiting.
    void enqueue(LKNotificationView* banner);
    // The banner on screen first, then those waiting.
    QList<LKNotificationView*> banners() const;

    void notificationDidDismiss(LKNotificationView* view) override;

    // The owner has gone: the queue finishes by itself.
    void release();

private:
    QList<QPointer<LKNotificationView>> arrNotification_;
    bool released_ = false;
};
