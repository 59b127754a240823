// The base view's set-up hook and the screen view's loading and empty states, offscreen.
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "kit_fixture.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/image_view.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using platform::MainQueue;
using platform::ui::Animation;

namespace {

// Counts the runs of the set-up hook. The override calls the base's hook first and then adds one,
// so `runs` shows how often the hook ran for this object.
class CountingView : public BaseView {
public:
    using BaseView::BaseView;
    int runs = 0;

protected:
    void initialization() override
    {
        BaseView::initialization();
        ++runs;
    }
};

// A screen view with a search field above a list area.
class ListScreenView : public BaseScreenView {
public:
    using BaseScreenView::BaseScreenView;
    // Null until `initialization` has run, as is `list`; a test may use them only on a view that
    // was made with `create` or has been shown.
    QLineEdit* search = nullptr;
    QWidget* list = nullptr;

protected:
    void initialization() override
    {
        BaseScreenView::initialization();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        search = new QLineEdit(this);
        list = new QWidget(this);
        column->addWidget(search);
        column->addWidget(list, 1);
    }
};

class ScreenViewUi : public KitTest {
protected:
    // The view is made through `create`, so its children exist before it gets its size. The tests
    // compare geometry with this 375 by 700 rectangle, which is why it is resized and shown before
    // each of them.
    void SetUp() override
    {
        KitTest::SetUp();
        view.reset(BaseView::create<ListScreenView>());
        view->resize(375, 700);
        view->show();
    }

    std::unique_ptr<ListScreenView> view;
};

}  // namespace

TEST(BaseView, TheSetUpHookRunsOnceHoweverTheViewIsMade)
{
    const std::unique_ptr<CountingView> made(BaseView::create<CountingView>());
    EXPECT_EQ(made->runs, 1);
    made->show();
    EXPECT_EQ(made->runs, 1);

    // A view built directly gets its set-up from the first show instead. The explicit
    // `runInitialization` afterwards must add nothing: a second run would build a subclass's
    // children and layout twice.
    CountingView plain;  // made without `create`: runs before it is first shown
    plain.show();
    EXPECT_EQ(plain.runs, 1);
    plain.runInitialization();
    EXPECT_EQ(plain.runs, 1);
}

TEST_F(ScreenViewUi, ShowingTheSpinnerTwiceKeepsOneAndRestartsItsFade)
{
    view->setActivityIndicatorVisible(true);
    QWidget* overlay = view->overlay();
    auto* spinner = view->activityIndicator();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(overlay->geometry(), view->rect());
    EXPECT_EQ(spinner->geometry().center(), view->rect().center());
    EXPECT_TRUE(spinner->isAnimating());
    // Time is moved by hand, so the fade is checked without waiting. After 500 ms it must be
    // visibly under way, and the bound is loose enough not to fix the exact curve.
    MainQueue::advance(500);
    EXPECT_GT(Animation::opacity(spinner), 0.2);

    view->setActivityIndicatorVisible(true, true, true);  // a transparent veil is not asked twice
    EXPECT_EQ(view->overlay(), overlay);
    EXPECT_EQ(view->activityIndicator(), spinner);
    EXPECT_EQ(view->findChildren<platform::ui::ActivityIndicator*>().size(), 1);
    EXPECT_EQ(overlay->palette().color(QPalette::Window), QColor(Qt::white));
    // Exactly zero, because no time has been advanced since the second call: the fade began again
    // and did not go on from where it was. A further 1000 ms completes it.
    EXPECT_EQ(Animation::opacity(spinner), 0.0);
    MainQueue::advance(1000);
    EXPECT_EQ(Animation::opacity(spinner), 1.0);

    // One hide undoes both shows; the calls are not counted against each other.
    view->setActivityIndicatorVisible(false);
    EXPECT_EQ(view->overlay(), nullptr);
    EXPECT_EQ(view->activityIndicator(), nullptr);
}

TEST_F(ScreenViewUi, ATransparentVeilIsDarkAndNoVeilWhenNotAsked)
{
    // With the second argument false the spinner comes without an overlay, so code that reads
    // `overlay()` must expect null even while a spinner is showing.
    view->setActivityIndicatorVisible(true, false);
    EXPECT_EQ(view->overlay(), nullptr);
    EXPECT_NE(view->activityIndicator(), nullptr);
    view->setActivityIndicatorVisible(false);

    view->setActivityIndicatorVisible(true, true, true);
    ASSERT_NE(view->overlay(), nullptr);
    // Black with an alpha of 0xB3, which is 179 of 255 or about 70 percent. The same call left the
    // veil white in the test above only because one was already there.
    EXPECT_EQ(view->overlay()->palette().color(QPalette::Window), QColor(0, 0, 0, 0xB3));
}

TEST_F(ScreenViewUi, PresetsOfTheEmptyStates)
{
    view->showEmptyDataView();
    ASSERT_NE(view->emptyView(), nullptr);
    EXPECT_EQ(view->emptyView()->textLabel()->text(), text("EmptyTitle-General"));
    EXPECT_EQ(view->emptyView()->imageViewWidth(), 100);
    EXPECT_FALSE(view->emptyView()->hasAction());
    EXPECT_EQ(view->emptyView()->geometry(), view->rect());
    // Each preset is hidden before the next is shown, since a view still on screen would keep this
    // one's image width of 100 and its lack of an action.
    view->hideEmptyView();
    EXPECT_EQ(view->emptyView(), nullptr);

    view->showNoResultFoundView();
    EXPECT_EQ(view->emptyView()->textLabel()->text(), text("NoResult-Title"));
    EXPECT_EQ(view->emptyView()->detailTextLabel()->text(), text("NoResult-Detail"));
    // `QFontInfo` reports the font that is really used, whereas the label's `QFont` only holds
    // what was requested.
    EXPECT_EQ(QFontInfo(view->emptyView()->textLabel()->font()).pixelSize(), 20);
    EXPECT_EQ(QFontInfo(view->emptyView()->detailTextLabel()->font()).pixelSize(), 17);
    // Both in the toolkit's dark grey (#555555), not the palette's #414042.
    for (LKLabel* label : {view->emptyView()->textLabel(), view->emptyView()->detailTextLabel()})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55)) << label->text().toStdString();
    view->hideEmptyView();

    int retries = 0;
    view->showNoConnectionViewWithActionHandler([&] { ++retries; });
    LKEmptyView* empty = view->emptyView();
    EXPECT_EQ(empty->textLabel()->text(), text("NoConnection-Title"));
    EXPECT_EQ(empty->imageViewWidth(), 200);
    ASSERT_TRUE(empty->hasAction());
    EXPECT_EQ(empty->btnAction()->text(), text("Common-TryAgain"));
    QTest::mouseClick(empty->btnAction(), Qt::LeftButton);
    EXPECT_EQ(retries, 1);
}

// A second preset on a view already shown changes the text but not the image width or the action:
// the title becomes the no-connection one, while the width stays 100 instead of 200 and the
// handler gets no button. Only after a hide does the preset apply in full.
TEST_F(ScreenViewUi, AShownEmptyViewKeepsItsPresetUntilHidden)
{
    view->showEmptyDataView();
    view->showNoConnectionViewWithActionHandler([] {});
    EXPECT_EQ(view->emptyView()->imageViewWidth(), 100);
    EXPECT_FALSE(view->emptyView()->hasAction());
    EXPECT_EQ(view->emptyView()->textLabel()->text(), text("NoConnection-Title"));

    view->hideEmptyView();
    view->showNoConnectionViewWithActionHandler([] {});
    EXPECT_EQ(view->emptyView()->imageViewWidth(), 200);
    EXPECT_TRUE(view->emptyView()->hasAction());
}

// Even a hide with no spinner showing takes the empty state away, so a screen must make its
// spinner call first and show its empty state afterwards.
TEST_F(ScreenViewUi, AnySpinnerCallRemovesTheEmptyState)
{
    view->showNoConnectionViewWithActionHandler([] {});
    view->setActivityIndicatorVisible(false);
    EXPECT_EQ(view->emptyView(), nullptr);
    EXPECT_EQ(view->activityIndicator(), nullptr);

    view->showEmptyDataView();
    view->setActivityIndicatorVisible(true);
    EXPECT_EQ(view->emptyView(), nullptr);
}

TEST_F(ScreenViewUi, EmptyStateOverAPartOfTheScreen)
{
    // A null container is accepted and shows nothing, so `emptyView()` stays null.
    view->showEmptyViewInView(nullptr, QIcon(), "Nothing", QString(), QString(), {});
    EXPECT_EQ(view->emptyView(), nullptr);

    view->showEmptyDataInView(view->list);
    ASSERT_NE(view->emptyView(), nullptr);
    EXPECT_EQ(view->emptyView()->geometry(), view->list->geometry());
    // The geometry is compared straight after the resize, with no turn of the event loop between,
    // so the cover has to follow at once.
    view->resize(375, 500);  // follows the part it covers
    EXPECT_EQ(view->emptyView()->geometry(), view->list->geometry());
}

TEST_F(ScreenViewUi, NoResultClosesTheKeyboardOfASearchField)
{
    view->search->setFocus();
    // `focusWidget()` gives the child that last asked for the focus in this window, so the check
    // does not depend on the window being active on the desktop.
    ASSERT_EQ(view->focusWidget(), view->search);
    view->showNoResultFoundView();
    EXPECT_NE(view->focusWidget(), view->search);
}
