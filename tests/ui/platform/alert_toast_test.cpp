// Alerts and action sheets with their fixed button order, and toasts on the queue's clock.
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/animation.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using platform::MainQueue;
using namespace platform::ui;

namespace {

class AlertUi : public WindowTest {
protected:
    QStringList titles(const AlertController* alert) const
    {
        QStringList list;
        for (QPushButton* button : alert->buttons())
            list << button->text();
        return list;
    }
};

AlertAction action(const char* title, AlertAction::Style style = AlertAction::Style::Default,
                   std::function<void()> handler = {})
{
    return {QString::fromLatin1(title), style, std::move(handler)};
}

}  // namespace

TEST_F(AlertUi, ButtonsStandInTheirFixedOrder)
{
    struct Case {
        const char* name;
        AlertController::Style style;
        QList<AlertAction> actions;
        QStringList order;
        bool sideBySide;
    };
    const Case cases[] = {
        {"two: cancel on the left", AlertController::Style::Alert,
         {action("Delete", AlertAction::Style::Destructive), action("Cancel", AlertAction::Style::Cancel)},
         {"Cancel", "Delete"}, true},
        {"two defaults: as added", AlertController::Style::Alert, {action("Cancel"), action("Retry")},
         {"Cancel", "Retry"}, true},
        {"three: stacked, cancel last", AlertController::Style::Alert,
         {action("Cancel", AlertAction::Style::Cancel), action("Camera"), action("Gallery")},
         {"Camera", "Gallery", "Cancel"}, false},
        {"sheet: cancel apart below", AlertController::Style::ActionSheet,
         {action("Cancel", AlertAction::Style::Cancel), action("PDF"), action("Excel")}, {"PDF", "Excel", "Cancel"},
         false},
    };
    for (const Case& c : cases) {
        auto* alert = new AlertController("Export", "Choose a format", c.style);
        for (const AlertAction& a : c.actions)
            alert->addAction(a);
        root->presentViewController(alert, false);
        alert->resize(window.size());
        QCoreApplication::processEvents();
        EXPECT_EQ(titles(alert), c.order) << c.name;
        const QList<QPushButton*> buttons = alert->buttons();
        EXPECT_EQ(buttons.first()->mapTo(alert, QPoint()).y() == buttons.last()->mapTo(alert, QPoint()).y(),
                  c.sideBySide)
            << c.name;
        EXPECT_LT(buttons.first()->mapTo(alert, QPoint()).x() + buttons.first()->mapTo(alert, QPoint()).y(),
                  buttons.last()->mapTo(alert, QPoint()).x() + buttons.last()->mapTo(alert, QPoint()).y())
            << c.name;
        root->dismissViewController(false);
    }
}

// One button is drawn heavier: the preferred action when the alert names one, else the cancel
// action; naming one takes the weight off the cancel button.
TEST_F(AlertUi, ThePreferredActionIsEmphasisedInPlaceOfTheCancelOne)
{
    AlertStyle style;
    style.actionFont.setWeight(QFont::Normal);
    style.cancelFont.setWeight(QFont::DemiBold);
    struct Case {
        const char* name;
        const char* preferred;
        QStringList emphasised;
    };
    const Case cases[] = {
        {"none named: the cancel button", "", {"No"}},
        {"named: that button alone", "Yes", {"Yes"}},
    };
    for (const Case& c : cases) {
        auto* alert = new AlertController("Delete?", "", AlertController::Style::Alert, style);
        alert->addAction(action("No", AlertAction::Style::Cancel));
        alert->addAction(action("Yes", AlertAction::Style::Destructive));
        alert->setPreferredAction(QString::fromLatin1(c.preferred));
        root->presentViewController(alert, false);
        QCoreApplication::processEvents();
        QStringList heavy;
        for (QPushButton* button : alert->buttons()) {
            if (button->font().weight() == QFont::DemiBold)
                heavy << button->text();
        }
        EXPECT_EQ(heavy, c.emphasised) << c.name;
        EXPECT_EQ(titles(alert), QStringList({"No", "Yes"})) << c.name;  // the order stays
        root->dismissViewController(false);
    }
}

TEST_F(AlertUi, ATapClosesTheAlertThenRunsItsHandler)
{
    QStringList ran;
    auto* alert = new AlertController("Warning", "Delete this invoice?");
    alert->addAction(action("Cancel", AlertAction::Style::Cancel));
    alert->addAction(action("Delete", AlertAction::Style::Destructive, [&] { ran << "delete"; }));
    root->presentViewController(alert);
    MainQueue::advance(300);
    EXPECT_TRUE(root->isVisible());  // the screen stays in view behind the alert
    EXPECT_EQ(alert->findChild<QLabel*>("alertTitle")->text(), "Warning");
    EXPECT_EQ(alert->findChild<QLabel*>("alertMessage")->text(), "Delete this invoice?");

    QTest::mouseClick(alert->buttonWithTitle("Delete"), Qt::LeftButton);
    QTest::mouseClick(alert->buttonWithTitle("Delete"), Qt::LeftButton);  // a second tap while closing: nothing
    EXPECT_TRUE(ran.isEmpty());
    MainQueue::advance(300);
    EXPECT_EQ(ran, QStringList{"delete"});
    EXPECT_EQ(window.topViewController(), root);
}

TEST_F(AlertUi, ALongMessageIsShownWholeInTheNarrowCard)
{
    auto* alert = new AlertController("Update Available", "A new version of Lekora is available. Update the app to "
                                                          "keep using the latest features and fixes.");
    alert->addAction(action("Later", AlertAction::Style::Cancel));
    alert->addAction(action("Update"));
    root->presentViewController(alert);
    MainQueue::advance(300);
    QCoreApplication::processEvents();
    const auto* message = alert->findChild<QLabel*>("alertMessage");
    ASSERT_TRUE(message);
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    EXPECT_GT(message->heightForWidth(message->width()), message->fontMetrics().height() * 2);  // it wraps
}

TEST_F(AlertUi, AToastStaysTwoSecondsAndAnotherTakesItsPlace)
{
    Toast* toast = Toast::show(root, "Saved");
    ASSERT_NE(toast, nullptr);
    QPointer<Toast> guard(toast);
    EXPECT_EQ(Toast::current(root), toast);
    EXPECT_GT(toast->y() + toast->height(), window.height() / 2);  // at the bottom
    EXPECT_EQ(toast->geometry().center().x(), window.rect().center().x());
    MainQueue::advance(Toast::kFadeMs + Toast::kDefaultDurationMs - 1);
    EXPECT_EQ(Animation::opacity(toast), 1.0);
    MainQueue::advance(1 + Toast::kFadeMs);
    EXPECT_TRUE(guard.isNull());

    Toast* first = Toast::show(root, "First");
    QPointer<Toast> firstGuard(first);
    Toast* second = Toast::show(root, "Second");
    EXPECT_TRUE(firstGuard.isNull());
    EXPECT_EQ(Toast::current(root), second);
    EXPECT_EQ(Toast::show(root, ""), nullptr);  // nothing to say: no toast
}
