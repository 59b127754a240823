/*
 * Keeps a stack of screens in a QStackedWidget below a bar with the top screen's title, side
 * widgets and a back button. Push, pop and replace change controllers_ first; showTop then
 * compares the new top with the old one, makes the appearance calls and switches the page, and
 * updateBar refills the bar. Screens that leave are released after showTop, which still calls the
 * old top. controllers_ holds weak pointers, so the current stack is read through viewControllers
 * or topViewController, which skip deleted screens. The bar knows nothing of the stack and reports
 * a click through backRequested.
 */
#include "platform/ui/navigation_controller.h"

#include "platform/localization.h"
#include "platform/ui/weak_delegate.h"
#include "platform/ui/widget_colors.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

constexpr int kBarHeight = 44;
constexpr int kBarMargin = 8;
constexpr int kTitleSize = 17;
constexpr int kBackTextSize = 17;
constexpr int kChevronWidth = 12;
constexpr int kChevronHeight = 20;

// The back arrow: a chevron in the bar's item colour.
QIcon chevron(const QColor& colour)
{
    // The pixmap gets twice the pixels, 24 by 40, and its ratio is set before the painter opens,
    // so the path below is laid out in the 12 by 20 logical size.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(kChevronWidth, kChevronHeight) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content and must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    // The points (9.5, 2), (2.5, 10) and (9.5, 18) stay clear of the edges, as the 2.6 wide round
    // pen reaches 1.3 beyond them.
    path.moveTo(kChevronWidth - 2.5, 2);
    path.lineTo(2.5, kChevronHeight / 2.0);
    path.lineTo(kChevronWidth - 2.5, kChevronHeight - 2);
    painter.drawPath(path);
    return QIcon(pixmap);
}

}  // namespace

QColor NavigationBarAppearance::resolvedBarColor() const
{
    if (barTintColor)
        return *barTintColor;
    // Both dark styles get the same colour; `translucent` plays no part in it.
    return barStyle == BarStyle::Default ? QColor(0xf9, 0xf9, 0xf9) : QColor(0x11, 0x11, 0x11);
}

QColor NavigationBarAppearance::resolvedTitleColor() const
{
    if (titleTextColor)
        return *titleTextColor;
    return barStyle == BarStyle::Default ? QColor(Qt::black) : QColor(Qt::white);
}

QColor NavigationBarAppearance::resolvedTintColor() const
{
    return tintColor ? *tintColor : QColor(0x00, 0x7a, 0xff);
}

NavigationBarAppearance& NavigationBar::appearance()
{
    static NavigationBarAppearance shared;
    return shared;
}

// The slots start without a parent and pass to the main layout in addLayout. Icon and text colours
// are fixed here from the copied appearance, while the background is resolved again at each paint.
NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent), appearance_(appearance()), back_(new QToolButton(this)), title_(new QLabel(this)),
      leftSlot_(new QHBoxLayout), rightSlot_(new QHBoxLayout), titleSlot_(new QHBoxLayout)
{
    setObjectName(QStringLiteral("navigationBar"));
    setFixedHeight(kBarHeight);
    back_->setObjectName(QStringLiteral("navigationBackButton"));
    back_->setAutoRaise(true);
    back_->setMinimumSize(kBarHeight, kBarHeight);
    back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_->setIcon(chevron(appearance_.resolvedTintColor()));
    back_->setIconSize(QSize(kChevronWidth, kChevronHeight));
    back_->setCursor(Qt::PointingHandCursor);
    back_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    QFont backFont = back_->font();
    backFont.setPixelSize(kBackTextSize);
    back_->setFont(backFont);
    setTextColor(back_, appearance_.resolvedTintColor());

    title_->setObjectName(QStringLiteral("navigationTitle"));
    title_->setAlignment(Qt::AlignCenter);
    QFont font = title_->font();
    font.setPixelSize(kTitleSize);
    font.setWeight(QFont::DemiBold);
    title_->setFont(font);
    setTextColor(title_, appearance_.resolvedTitleColor());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kBarMargin, 0, kBarMargin, 0);
    leftSlot_->addWidget(back_, 0, Qt::AlignLeft);
    layout->addLayout(leftSlot_);
    titleSlot_->addWidget(title_, 1);
    // Only the title slot stretches, so the title is centred in the width the side slots leave,
    // not across the whole bar.
    layout->addLayout(titleSlot_, 1);
    layout->addLayout(rightSlot_);
    connect(back_, &QToolButton::clicked, this, &NavigationBar::backRequested);
}

void NavigationBar::setBackTitle(const QString& title)
{
    back_->setText(title.trimmed().isEmpty() ? QString() : title);
    back_->setToolButtonStyle(back_->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), appearance_.resolvedBarColor());
    // The hairline belongs to the untinted light look; a dark style or a given tint leaves it out.
    if (appearance_.barStyle == NavigationBarAppearance::BarStyle::Default && !appearance_.barTintColor)
        painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0, 0, 0, 0x30));
}

void NavigationBar::setRightWidget(QWidget* widget)
{
    place(rightSlot_, right_, widget);
}

// The back button shares this slot but is not touched here; updateBar sets its visibility right
// after this call.
void NavigationBar::setLeftWidget(QWidget* widget)
{
    place(leftSlot_, left_, widget);
}

void NavigationBar::setTitleWidget(QWidget* widget)
{
    place(titleSlot_, titleWidget_, widget);
    title_->setVisible(!widget);
}

// The replaced widget is hidden, not deleted, and remains a child of the bar, so a screen can hand
// it over again later. If it was deleted meanwhile, the weak pointer reads null and there is
// nothing to take out.
void NavigationBar::place(QHBoxLayout* slot, QPointer<QWidget>& shown, QWidget* widget)
{
    if (shown == widget)
        return;
    if (shown) {
        slot->removeWidget(shown);
        shown->hide();
    }
    shown = widget;
    if (widget) {
        slot->addWidget(widget);
        // A layout does not show a widget that was hidden explicitly, so one hidden here earlier
        // needs this call to come back.
        widget->show();
    }
}

NavigationController::NavigationController(ViewController* rootViewController, QWidget* parent)
    : ViewController(parent),
      bar_(new NavigationBar(this)),
      stack_(new QStackedWidget(this)),
      delegate_(std::make_unique<WeakDelegate<NavigationControllerDelegate>>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(stack_, 1);
    // Only the back button asks the top screen for leave; popViewController called from code pops
    // without asking.
    connect(bar_, &NavigationBar::backRequested, this, [this] {
        ViewController* top = topViewController();
        if (top && !top->navigationShouldPopOnBackButton())
            return;
        popViewController(true);
    });
    if (rootViewController)
        setViewControllers({rootViewController});
    else
        updateBar();
}

// Lists the live screens from root to top. A screen deleted elsewhere leaves a null entry: A,
// null, C gives A, C, and A then counts as the screen before the top.
QList<ViewController*> NavigationController::viewControllers() const
{
    QList<ViewController*> list;
    for (const auto& c : controllers_) {
        if (c)
            list.append(c.data());
    }
    return list;
}

ViewController* NavigationController::topViewController() const
{
    for (auto it = controllers_.crbegin(); it != controllers_.crend(); ++it) {
        if (*it)
            return it->data();
    }
    return nullptr;
}

ViewController* NavigationController::rootViewController() const
{
    const auto list = viewControllers();
    return list.isEmpty() ? nullptr : list.first();
}

// The stack widget becomes the screen's parent. A screen stays connected below the top too,
// because its title feeds the back button of the one above. Unique connections keep updateBar from
// running twice per signal.
void NavigationController::adopt(ViewController* controller)
{
    controller->navigationController_ = this;
    stack_->addWidget(controller);
    connect(controller, &ViewController::titleChanged, this, &NavigationController::updateBar, Qt::UniqueConnection);
    connect(controller, &ViewController::rightBarWidgetChanged, this, &NavigationController::updateBar,
            Qt::UniqueConnection);
    connect(controller, &ViewController::titleViewChanged, this, &NavigationController::updateBar, Qt::UniqueConnection);
    connect(controller, &ViewController::leftBarWidgetChanged, this, &NavigationController::updateBar,
            Qt::UniqueConnection);
    connect(controller, &ViewController::backButtonTitleChanged, this, &NavigationController::updateBar,
            Qt::UniqueConnection);
}

// Undoes adopt, once the screen is off controllers_ and showTop is done with it. Deletion waits
// for the event loop, so the pointer popViewController returns is still valid for the caller at
// that moment but must not be kept.
void NavigationController::release(ViewController* controller)
{
    disconnect(controller, nullptr, this, nullptr);
    stack_->removeWidget(controller);
    controller->navigationController_ = nullptr;
    controller->setParent(nullptr);
    controller->hide();
    controller->deleteLater();
}

void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    if (!controller || viewControllers().contains(controller))
        return;
    // Read before the append, after which the new screen would be the top.
    ViewController* previous = topViewController();
    controllers_.append(controller);
    adopt(controller);
    showTop(previous, animated);
}

ViewController* NavigationController::popViewController(bool animated)
{
    const auto list = viewControllers();
    if (list.size() < 2)
        return nullptr;
    ViewController* popped = list.last();
    // Taken off the list first, so that showTop finds the screen below as the new top.
    controllers_.removeAll(QPointer<ViewController>(popped));
    showTop(popped, animated);
    release(popped);
    return popped;
}

void NavigationController::popToRootViewController(bool animated)
{
    const auto list = viewControllers();
    if (list.size() < 2)
        return;
    popToViewController(list.first(), animated);
}

// With A, B, C, D and target B, index is 1, C and D are removed, and D goes to showTop as the old
// top; C, already covered, gets no disappearance calls. A target that is absent or already on top
// changes nothing.
void NavigationController::popToViewController(ViewController* controller, bool animated)
{
    const auto list = viewControllers();
    const qsizetype index = list.indexOf(controller);
    if (index < 0 || index == list.size() - 1)
        return;
    ViewController* previous = list.last();
    const QList<ViewController*> removed = list.mid(index + 1);
    for (ViewController* c : removed)
        controllers_.removeAll(QPointer<ViewController>(c));
    showTop(previous, animated);
    for (ViewController* c : removed)
        release(c);
}

// Going from A, B to B, C keeps B with its connections, adopts C and releases A. Nulls and repeats
// in the new list are skipped, and an empty list releases the whole stack.
void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated)
{
    ViewController* previous = topViewController();
    const auto old = viewControllers();
    controllers_.clear();
    for (ViewController* c : controllers) {
        if (!c || controllers_.contains(QPointer<ViewController>(c)))
            continue;
        controllers_.append(c);
        if (!old.contains(c))
            adopt(c);
    }
    showTop(previous, animated);
    for (ViewController* c : old) {
        if (!controllers.contains(c))
            release(c);
    }
}

// The page switch is immediate; `animated` is just passed on to the screens and the delegate.
void NavigationController::showTop(ViewController* previousTop, bool animated)
{
    ViewController* top = topViewController();
    // The top can stay the same while the screens below it change, so the back title still needs a
    // refresh.
    if (top == previousTop) {
        updateBar();
        return;
    }
    const bool visible = isAppeared() || appearance_ == Appearance::Appearing;
    if (visible && previousTop)
        previousTop->beginAppearanceTransition(false, animated);
    if (top) {
        if (NavigationControllerDelegate* delegate = delegate_->get())
            delegate->navigationControllerWillShowViewController(this, top, animated);
        top->loadViewIfNeeded();
        if (visible)
            top->beginAppearanceTransition(true, animated);
        stack_->setCurrentWidget(top);
    }
    updateBar();
    if (visible && previousTop)
        previousTop->endAppearanceTransition();
    // `visible` also covers a controller that is still appearing. In that state the top has had
    // its begin call, but the end call is not made here.
    if (visible && top && isAppeared())
        top->endAppearanceTransition();
}

void NavigationController::updateBar()
{
    const auto list = viewControllers();
    ViewController* top = list.isEmpty() ? nullptr : list.last();
    bar_->titleLabel()->setText(top ? top->title() : QString());
    bar_->setTitleWidget(top ? top->titleView() : nullptr);
    QWidget* left = top ? top->leftBarWidget() : nullptr;
    const bool canGoBack = list.size() > 1;
    bar_->setLeftWidget(left);
    bar_->backButton()->setVisible(canGoBack && !left);
    if (canGoBack) {
        const ViewController* previous = list.at(list.size() - 2);
        QString back = previous->backButtonTitle();
        // Null and empty differ: a null back title falls back to the previous screen's title, then
        // to the localized word, while an empty one passes through and leaves the arrow alone.
        if (back.isNull())
            back = previous->title().isEmpty() ? Localization::shared().localized(QStringLiteral("Common-Back"))
                                               : previous->title();
        bar_->setBackTitle(back);
    }
    bar_->setRightWidget(top ? top->rightBarWidget() : nullptr);
}

// Defined here because the header only declares WeakDelegate, and unique_ptr needs the complete
// type to delete it.
NavigationController::~NavigationController() = default;

NavigationControllerDelegate* NavigationController::delegate() const
{
    return delegate_->get();
}

void NavigationController::setDelegate(NavigationControllerDelegate* delegate)
{
    *delegate_ = delegate;
    ViewController* top = topViewController();
    if (delegate && top)
        delegate->navigationControllerWillShowViewController(this, top, false);
}

bool NavigationController::isNavigationBarHidden() const
{
    // isHidden reads the bar's own flag, so the answer also holds before the window is shown, when
    // isVisible would be false.
    return bar_->isHidden();
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    bar_->setHidden(hidden);
}

}  // namespace platform::ui
