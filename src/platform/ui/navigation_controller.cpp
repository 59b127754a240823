#include "platform/ui/navigation_controller.h"

#include "platform/localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::ui {

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent), back_(new QToolButton(this)), title_(new QLabel(this)), rightSlot_(new QHBoxLayout)
{
    setObjectName(QStringLiteral("navigationBar"));
    setMinimumHeight(44);
    back_->setObjectName(QStringLiteral("navigationBackButton"));
    back_->setAutoRaise(true);
    back_->setMinimumSize(44, 44);
    title_->setObjectName(QStringLiteral("navigationTitle"));
    title_->setAlignment(Qt::AlignCenter);
    QFont font = title_->font();
    font.setBold(true);
    title_->setFont(font);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(back_, 0, Qt::AlignLeft);
    layout->addWidget(title_, 1);
    layout->addLayout(rightSlot_);
    connect(back_, &QToolButton::clicked, this, &NavigationBar::backRequested);
}

void NavigationBar::setRightWidget(QWidget* widget)
{
    if (right_ == widget)
        return;
    if (right_) {
        rightSlot_->removeWidget(right_);
        right_->hide();
    }
    right_ = widget;
    if (widget) {
        rightSlot_->addWidget(widget);
        widget->show();
    }
}

NavigationController::NavigationController(ViewController* rootViewController, QWidget* parent)
    : ViewController(parent), bar_(new NavigationBar(this)), stack_(new QStackedWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(stack_, 1);
    connect(bar_, &NavigationBar::backRequested, this, [this] { popViewController(true); });
    if (rootViewController)
        setViewControllers({rootViewController});
    else
        updateBar();
}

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

void NavigationController::adopt(ViewController* controller)
{
    controller->navigationController_ = this;
    stack_->addWidget(controller);
    connect(controller, &ViewController::titleChanged, this, &NavigationController::updateBar, Qt::UniqueConnection);
    connect(controller, &ViewController::rightBarWidgetChanged, this, &NavigationController::updateBar,
            Qt::UniqueConnection);
}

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

void NavigationController::showTop(ViewController* previousTop, bool animated)
{
    ViewController* top = topViewController();
    if (top == previousTop) {
        updateBar();
        return;
    }
    const bool visible = isAppeared() || appearance_ == Appearance::Appearing;
    if (visible && previousTop)
        previousTop->beginAppearanceTransition(false, animated);
    if (top) {
        top->loadViewIfNeeded();
        if (visible)
            top->beginAppearanceTransition(true, animated);
        stack_->setCurrentWidget(top);
    }
    updateBar();
    if (visible && previousTop)
        previousTop->endAppearanceTransition();
    if (visible && top && isAppeared())
        top->endAppearanceTransition();
}

void NavigationController::updateBar()
{
    const auto list = viewControllers();
    ViewController* top = list.isEmpty() ? nullptr : list.last();
    bar_->titleLabel()->setText(top ? top->title() : QString());
    const bool canGoBack = list.size() > 1;
    bar_->backButton()->setVisible(canGoBack);
    if (canGoBack) {
        const QString previousTitle = list.at(list.size() - 2)->title();
        bar_->backButton()->setText(QStringLiteral("\u2039 ") +
                                    (previousTitle.isEmpty() ? Localization::shared().localized(QStringLiteral("Common-Back"))
                                                             : previousTitle));
    }
    bar_->setRightWidget(top ? top->rightBarWidget() : nullptr);
}

bool NavigationController::isNavigationBarHidden() const
{
    return bar_->isHidden();
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    bar_->setHidden(hidden);
}

}  // namespace platform::ui
