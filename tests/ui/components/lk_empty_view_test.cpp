// The two empty-state views on their own: the parts of LKEmptyView and its action, and the one
// line of EmptyViewUI in the current language.
#include "components/empty_view_ui.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "support/screen_test.h"
#include "utils/uiimage_ext.h"

#include <QTest>

namespace {

class EmptyViewUi : public testsupport::ScreenTest {
protected:
    // Looks the key up in whatever language is current at the call, so an expected text changes
    // meaning once a test switches the language.
    static QString text(const char* key) { return platform::Localization::shared().localized(QString::fromLatin1(key)); }
};

}  // namespace

TEST_F(EmptyViewUi, AFreshViewShowsNothingAndItsButtonRunsOnlyTheLastHandler)
{
    LKEmptyView* view = show(BaseView::create<LKEmptyView>());
    EXPECT_TRUE(view->imageView()->image().isNull());
    EXPECT_TRUE(view->textLabel()->text().isEmpty());
    EXPECT_TRUE(view->detailTextLabel()->text().isEmpty());
    // Until an action title is set there is no action and the button stays hidden.
    EXPECT_FALSE(view->hasAction());
    EXPECT_FALSE(view->btnAction()->isVisible());

    view->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")), QStringLiteral("No invoices"),
                                      QString());
    EXPECT_EQ(view->textLabel()->text(), QStringLiteral("No invoices"));
    EXPECT_TRUE(view->detailTextLabel()->text().isEmpty());
    EXPECT_FALSE(view->imageView()->image().isNull());

    view->setActionTitle(QStringLiteral("Reload"), nullptr);
    QTest::mouseClick(view->btnAction(), Qt::LeftButton);  // no handler: nothing happens

    int first = 0;
    int second = 0;
    // Setting an action replaces the handler and doesn't add to it. If handlers piled up, the one
    // click below would leave first at 1 as well.
    view->setActionTitle(QStringLiteral("Reload"), [&] { ++first; });
    view->setActionTitle(text("Common-TryAgain"), [&] { ++second; });
    EXPECT_EQ(view->btnAction()->text(), text("Common-TryAgain"));
    EXPECT_EQ(view->btnAction()->height(), 44);
    QTest::mouseClick(view->btnAction(), Qt::LeftButton);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(EmptyViewUi, PinnedToAViewItIsAsWideAsItAndCentredOnIt)
{
    auto* host = show(new QWidget);
    host->setFixedHeight(600);
    // The host has to take its height of 600 before the view is pinned, or the centre would be
    // measured against an older size.
    processEvents();
    auto* view = BaseView::create<LKEmptyView>();
    view->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoConnection")), text("NoConnection-Title"),
                                      text("NoConnection-Detail"));
    // The view was made without a parent. Pinning makes it a child of the host, which from then on
    // deletes it, and places it at once: the checks below run no events first.
    view->pinToView(host);
    EXPECT_EQ(view->parentWidget(), host);
    EXPECT_EQ(view->geometry().left(), 0);
    EXPECT_EQ(view->width(), host->width());
    EXPECT_NEAR(view->geometry().center().y(), host->rect().center().y(), 1);
    testsupport::saveScreenshot(host, QStringLiteral("kit/lk_empty_view-pinned"));
}

TEST_F(EmptyViewUi, TheNewerListsSayThereIsNothingHereInTheCurrentLanguage)
{
    auto* english = show(new EmptyViewUI);
    english->setFixedHeight(400);
    EXPECT_EQ(english->lblTitle()->text(), text("EmptyTitle-General"));
    EXPECT_FALSE(english->imgIcon()->image().isNull());
    screenshot(QStringLiteral("kit/empty_view_ui-en"));

    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    // Made after the switch and never shown, so its text must come from the constructor.
    const EmptyViewUI indonesian;
    EXPECT_EQ(indonesian.lblTitle()->text(), text("EmptyTitle-General"));
    // The first view keeps the text it was built with. Had it followed the language, the two
    // labels would now be equal.
    EXPECT_NE(indonesian.lblTitle()->text(), english->lblTitle()->text());
}
