// The floating action button: its place at the bottom right (kept over a scrolling list when
// sticky), the menu rising on the test clock with the veil and the turned image, taps on the
// button, the veil and the items, items appended and removed, and the delegate's callbacks.
#include "platform/ui/floating_action_button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uiimage_ext.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::FloatingActionButton;
using platform::ui::FloatingActionButtonItem;
using platform::ui::ScrollView;
using platform::ui::ViewController;

namespace {

class Recorder : public QObject, public platform::ui::FloatingActionButtonDelegate {
public:
    QStringList calls;
    void floatingButtonOpened(FloatingActionButton*) override { calls << "opened"; }
    void floatingButtonClosed(FloatingActionButton*) override { calls << "closed"; }
    void emptyFloatingButtonSelected(FloatingActionButton*) override { calls << "empty"; }
};

// A screen with a long list of rows in a scroll view, as the sections show their documents.
class ListScreen : public ViewController {
public:
    ScrollView* list = nullptr;

protected:
    void viewDidLoad() override
    {
        platform::ui::setBackgroundColor(this, Qt::white);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        list = new ScrollView(this);
        list->setObjectName(QStringLiteral("list"));
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("content"));
        auto* rows = new QVBoxLayout(content);
        for (int i = 1; i <= 30; ++i) {
            auto* row = new QLabel(QStringLiteral("INV/%1  Customer %2").arg(1000 + i).arg(i), content);
            row->setMinimumHeight(56);
            rows->addWidget(row);
        }
        list->setContentWidget(content);
        column->addWidget(list);
    }
};

class FloatingActionButtonTest : public testsupport::ScreenTest {
protected:
    FloatingActionButton* makeButton(QWidget* in, bool sticky = false)
    {
        auto* button = new FloatingActionButton(in);
        button->setSize(64);
        button->setButtonColor(QColor(0x00, 0x9B, 0xDE));
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-overview-add-white")));
        QColor overlay(0x00, 0x30, 0x3C);
        overlay.setAlphaF(0.7f);
        button->setOverlayColor(overlay);
        button->setSticky(sticky);
        button->setDelegate(&recorder);
        button->setRotationDegrees(45);
        return button;
    }

    FloatingActionButtonItem* addItem(FloatingActionButton* button, const QString& title, const QString& icon)
    {
        auto* item = new FloatingActionButtonItem;
        item->setTitle(title);
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(14);
        item->setTitleFont(font);
        item->setTitleColor(Qt::white);
        item->setTitleShadowColor(Qt::transparent);
        item->setIcon(UIImageExt::imageNamed(icon));
        item->setIconSize(QSize(24, 24));
        item->handler = [this, title](FloatingActionButtonItem*) { tapped << title; };
        button->addItem(item);
        return item;
    }

    void click(QWidget* widget, QPoint at = QPoint(-1, -1))
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.x() < 0 ? widget->rect().center() : at);
        processEvents();
    }

    Recorder recorder;
    QStringList tapped;
};

}  // namespace

TEST_F(FloatingActionButtonTest, SitsAtTheBottomRightAndATapWithoutItemsOnlyTellsTheDelegate)
{
    auto* screen = show(new ListScreen);
    auto* button = makeButton(screen);
    processEvents();
    EXPECT_EQ(button->geometry(), QRect(375 - 14 - 64, screen->height() - 14 - 64, 64, 64));
    EXPECT_TRUE(button->isVisible());

    click(button);
    EXPECT_EQ(recorder.calls, QStringList{"empty"});
    EXPECT_FALSE(button->isOpen());
    EXPECT_FALSE(button->overlay()->isVisible());
    screenshot(QStringLiteral("platform/floating_action_button-closed"));
}

TEST_F(FloatingActionButtonTest, OpensWithItemsRisingOnTheClockAndClosesByTheVeil)
{
    auto* screen = show(new ListScreen);
    auto* button = makeButton(screen->list->contentWidget(), true);
    auto* invoice = addItem(button, QStringLiteral("Sales Invoice"), QStringLiteral("ic-sale-create-transaction"));
    auto* order = addItem(button, QStringLiteral("Sales Order"), QStringLiteral("ic-sale-create-transaction"));
    auto* quote = addItem(button, QStringLiteral("Sales Quote"), QStringLiteral("ic-sale-payment"));
    processEvents();
    ASSERT_EQ(button->items().size(), 3);

    click(button);
    EXPECT_TRUE(button->isOpen());
    EXPECT_EQ(recorder.calls, QStringList{"opened"});
    EXPECT_TRUE(button->overlay()->isVisible());
    advance(FloatingActionButton::kAnimationMs / 2);
    const int halfway = quote->y();
    advance(FloatingActionButton::kAnimationMs / 2);
    EXPECT_GT(halfway, quote->y());
    EXPECT_DOUBLE_EQ(button->imageRotation(), 45.0);

    // Stacked upwards from the button, the first item closest, each round button over the big one.
    const QRect big = button->geometry().translated(-button->overlay()->pos());
    EXPECT_EQ(invoice->geometry().bottom() + 1, big.top() - FloatingActionButton::kItemSpace);
    EXPECT_EQ(order->geometry().bottom() + 1, invoice->y() - FloatingActionButton::kItemSpace);
    EXPECT_EQ(quote->geometry().bottom() + 1, order->y() - FloatingActionButton::kItemSpace);
    for (auto* item : button->items())
        EXPECT_NEAR(item->geometry().x() + item->buttonRect().center().x(), big.center().x(), 1);
    screenshot(QStringLiteral("platform/floating_action_button-open"));

    click(button->overlay(), QPoint(20, 100));
    EXPECT_FALSE(button->isOpen());
    EXPECT_EQ(recorder.calls, (QStringList{"opened", "closed"}));
    advance(FloatingActionButton::kAnimationMs);
    EXPECT_FALSE(button->overlay()->isVisible());
    EXPECT_DOUBLE_EQ(button->imageRotation(), 0.0);
    EXPECT_TRUE(tapped.isEmpty());
}

TEST_F(FloatingActionButtonTest, AnItemTapClosesTheMenuAndRunsItsActionAndAHandlerMayEmptyTheMenu)
{
    auto* screen = show(new ListScreen);
    auto* button = makeButton(screen);
    addItem(button, QStringLiteral("Convert to invoice"), QStringLiteral("ic-sale-create-transaction"));
    auto* pay = addItem(button, QStringLiteral("Receive payment"), QStringLiteral("ic-sale-payment"));
    click(button);
    advance(FloatingActionButton::kAnimationMs);

    click(pay);
    EXPECT_EQ(tapped, QStringList{"Receive payment"});
    EXPECT_EQ(recorder.calls, (QStringList{"opened", "closed"}));
    advance(FloatingActionButton::kAnimationMs);
    EXPECT_FALSE(button->overlay()->isVisible());

    // A reload empties the menu one item at a time, from inside an item's action too.
    pay->handler = [button](FloatingActionButtonItem*) {
        while (!button->items().isEmpty())
            button->removeItem(button->items().first());
    };
    click(button);
    advance(FloatingActionButton::kAnimationMs);
    click(pay);
    processEvents();
    EXPECT_TRUE(button->items().isEmpty());
    EXPECT_TRUE(button->overlay()->findChildren<FloatingActionButtonItem*>().isEmpty());
    advance(FloatingActionButton::kAnimationMs);
    click(button);
    EXPECT_EQ(recorder.calls.last(), QStringLiteral("empty"));
    EXPECT_FALSE(button->isOpen());
}

TEST_F(FloatingActionButtonTest, AStickyButtonKeepsItsPlaceWhileTheListScrollsAndAPlainOneMovesWithIt)
{
    auto* screen = show(new ListScreen);
    QWidget* content = screen->list->contentWidget();
    auto* sticky = makeButton(content, true);
    auto* plain = makeButton(content, false);
    processEvents();
    EXPECT_EQ(sticky->parentWidget(), screen->list);
    EXPECT_EQ(plain->parentWidget(), content);
    EXPECT_TRUE(sticky->isVisible());

    const QPoint stickyAt = sticky->mapToGlobal(QPoint(0, 0));
    const QPoint plainAt = plain->mapToGlobal(QPoint(0, 0));
    screen->list->setContentOffset(QPoint(0, 400));
    processEvents();
    EXPECT_EQ(sticky->mapToGlobal(QPoint(0, 0)), stickyAt);
    EXPECT_EQ(plain->mapToGlobal(QPoint(0, 0)), plainAt - QPoint(0, 400));
    EXPECT_EQ(sticky->geometry().bottom() + 1 + FloatingActionButton::kPadding,
              screen->list->viewport()->geometry().bottom() + 1);
}

// A list under a floating button keeps room below its rows: at the end of the list its last row
// rests above the button, whether the button is pinned in the list or lies over the screen. A
// hidden button takes no room.
TEST_F(FloatingActionButtonTest, AListUnderTheButtonEndsAboveItAndAHiddenButtonTakesNoRoom)
{
    for (const bool sticky : {true, false}) {
        SCOPED_TRACE(sticky ? "pinned in the list" : "over the screen");
        auto* screen = show(new ListScreen);
        ScrollView* list = screen->list;
        auto* button = makeButton(sticky ? static_cast<QWidget*>(list->contentWidget()) : screen, sticky);
        processEvents();
        const QList<QLabel*> rows = list->contentWidget()->findChildren<QLabel*>();
        ASSERT_FALSE(rows.isEmpty());
        QLabel* last = rows.last();

        list->setContentOffset(QPoint(0, list->verticalScrollBar()->maximum()));
        processEvents();
        const QRect lastRow(last->mapTo(screen, QPoint()), last->size());
        const QRect buttonRect(button->mapTo(screen, QPoint()), button->geometry().size());
        EXPECT_LT(lastRow.bottom(), buttonRect.top());
        EXPECT_GE(buttonRect.top() - lastRow.bottom(), FloatingActionButton::kPadding);

        button->hide();
        EXPECT_EQ(list->floatingButtonInset(), 0);
        EXPECT_EQ(list->verticalScrollBar()->maximum(),
                  list->contentSize().height() - list->viewport()->height());
        close();
    }
}
