// Pictures of the kit's controls in their states, in the phone-shaped window, for a person to
// look at (build/gallery/kit/).
#include "components/appearance_util.h"
#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "platform/error.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A list screen with a few rows, so that overlays have something to lie over.
class InvoiceListScreen : public BaseViewController {
public:
    explicit InvoiceListScreen(const QString& title) { setTitle(title); }

protected:
    void viewDidLoad() override
    {
        // The base class does its own set-up before the rows are added.
        BaseViewController::viewDidLoad();
        platform::ui::setBackgroundColor(this, UIColorExt::whiteGrayColor());
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, kPaddingSmall, 0, 0);
        // The one point between the white rows lets the grey ground through as a dividing line.
        column->setSpacing(1);
        const QStringList rows = {"INV/00042  PT Maju Jaya", "INV/00041  CV Sinar Abadi", "INV/00040  Toko Sejahtera",
                                  "INV/00039  PT Nusantara Logistik", "INV/00038  Warung Bu Tini"};
        // Paired with the rows by index, and read with at(), so the two lists must stay equally
        // long: a row without an amount would read past the end.
        const QStringList amounts = {"Rp. 4.250.000", "Rp. 1.180.500", "Rp. 760.000", "Rp. 12.900.000", "Rp. 98.000"};
        for (int i = 0; i < rows.size(); ++i) {
            auto* row = new QWidget(this);
            platform::ui::setBackgroundColor(row, Qt::white);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
            // The name takes all spare width through its stretch of 1, which pushes the amount to
            // the right edge.
            line->addWidget(new LKLabel(row, LKLabelStyle::forSizeCode(1, LabelWeight::Medium)), 1);
            line->addWidget(new LKLabel(row, LKLabelStyle::forSizeCode(1, LabelWeight::Regular,
                                                                       UIColorExt::dodgerBlueColor(), Qt::AlignRight)));
            // findChildren() gives the labels in the order they were made, so 0 is the name and 1
            // the amount. Making them in another order, or adding a label before them, would put
            // the texts in the wrong places.
            row->findChildren<LKLabel*>().at(0)->setText(rows.at(i));
            row->findChildren<LKLabel*>().at(1)->setText(amounts.at(i));
            column->addWidget(row);
        }
        // Takes up the height left over, so the rows stay together at the top instead of spreading
        // over the screen.
        column->addStretch(1);
    }
};

// A white sheet holding controls, as a screen of its own.
class Sheet : public platform::ui::ViewController {
public:
    Sheet() { platform::ui::setBackgroundColor(this, Qt::white); }
};

// These tests check nothing by themselves: each brings controls into a state and takes a picture
// of it. The app's appearance is set up after the base fixture and reset after the base teardown,
// so it holds for the whole life of the test's screens.
class KitGallery : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppearanceUtil::setupAppearance();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        AppearanceUtil::resetAppearance();
    }

    // The list screen in the app's navigation stack.
    InvoiceListScreen* showList()
    {
        // Returns the list rather than the navigation stack around it, since banners, alerts and
        // overlays are asked for on the screen itself.
        auto* list = new InvoiceListScreen("Sales Invoices");
        show(new LKNavigationViewController(list));
        return list;
    }
};

}  // namespace

TEST_F(KitGallery, LabelSizes)
{
    auto* sheet = new Sheet;
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(kPadding, kPadding + kPaddingMedium, kPadding, kPadding);
    grid->setVerticalSpacing(kPaddingSmall + kPaddingTiny);
    const LabelWeight weights[] = {LabelWeight::Regular, LabelWeight::Medium, LabelWeight::Bold};
    // One grid row for each size code from 0 to 6: the caption in column 0, then the three weights
    // in columns 1 to 3. Code 2 in bold, for example, lands in row 2, column 3.
    for (int code = 0; code <= 6; ++code) {
        auto* size = new LKLabel(sheet, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
        size->setText(QStringLiteral("%1 · %2 pt").arg(code).arg(LKLabelStyle::pointSize(code)));
        grid->addWidget(size, code, 0);
        for (int w = 0; w < 3; ++w) {
            auto* label = new LKLabel(sheet, LKLabelStyle::forSizeCode(code, weights[w]));
            label->setText(QStringLiteral("Invoice"));
            grid->addWidget(label, code, w + 1);
        }
    }
    auto* wrapped = new LKLabel(sheet, LKLabelStyle::forSizeCode(1));
    wrapped->setText("A long label wraps onto as many lines as it needs and is never shrunk to fit its width.");
    // Row 7 is the first one free after the seven size codes. The label spans all four columns, so
    // it wraps at the full width of the sheet, and the empty row 8 takes the remaining height.
    grid->addWidget(wrapped, 7, 0, 1, 4);
    grid->setRowStretch(8, 1);
    show(sheet);
    screenshot("kit/label-sizes");
}

TEST_F(KitGallery, Buttons)
{
    auto* sheet = new Sheet;
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(kPadding, kPadding + kPaddingMedium, kPadding, kPadding);
    column->setSpacing(kPadding);
    auto* save = LKButton::initWithTitle("Save", UIColorExt::dodgerBlueColor(), {});
    auto* pressed = LKButton::initWithTitle("Save (pressed)", UIColorExt::dodgerBlueColor(), {});
    // Holds the button in its pressed look without a mouse, so the picture can show it beside the
    // same button at rest.
    pressed->setDown(true);
    auto* approve = LKButton::initWithTitle("Approve", UIColorExt::greenColor(), {});
    auto* remove = LKButton::initWithTitle("Delete", UIColorExt::orangeredColor(), {});
    auto* plain = LKButton::initWithTitle("Cancel", QColor(), UIColorExt::dodgerBlueColor(), {});
    auto* light = LKButton::initWithTitle("Filter", UIColorExt::lightEmptyBlueColor(), UIColorExt::detailBlueColor(),
                                          UIColorExt::dodgerBlueColor(), UIColorExt::navyBlueColor(), {});
    // The buttons are made without a parent, so the sheet takes them over here. The one fixed
    // height leaves the colours as the difference to look at.
    for (LKButton* button : {save, pressed, approve, remove, plain, light}) {
        button->setParent(sheet);
        button->setFixedHeight(kButtonHeight);
        column->addWidget(button);
    }
    auto* row = new QHBoxLayout;
    for (const char* title : {"Day", "Week", "Month"}) {
        auto* chip = LKButton::initWithTitle(title, UIColorExt::navyBlueColor(), {});
        chip->setParent(sheet);
        // A chip is as wide as its own title needs, unlike the buttons above, which fill the
        // column. The stretch after the loop keeps the chips at their size on the left.
        chip->setFixedSize(static_cast<int>(chip->estimatedWidth()), kButtonHeightTiny);
        row->addWidget(chip);
    }
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    show(sheet);
    screenshot("kit/button-states");
}

TEST_F(KitGallery, NavigationBar)
{
    InvoiceListScreen* list = showList();
    list->setupNavigationBarLogo();
    screenshot("kit/navigation-bar-logo");
    // A second screen on the stack gives the bar something to go back to. The push is made with
    // false and only pending events are run before the picture, with no advance of the clock.
    list->navigationController()->pushViewController(new InvoiceListScreen("Sales Invoice"), false);
    processEvents();
    screenshot("kit/navigation-bar-pushed");
}

TEST_F(KitGallery, LoadingOverlay)
{
    InvoiceListScreen* list = showList();
    list->setLoadingVisible(true);
    list->loadingView()->setMessage("Saving the invoice");
    // The picture is taken 300 ms after the overlay was asked for, not at its first moment.
    advance(300);
    screenshot("kit/loading-overlay-shown");
}

TEST_F(KitGallery, Banners)
{
    InvoiceListScreen* list = showList();
    list->showSuccessNotificationWithMessage("Invoice INV/00042 has been saved.");
    advance(300);
    screenshot("kit/banner-success");
    // With the 300 ms before the first picture, the success banner has had 2900 ms by the time the
    // failure is shown. The failure's text is much longer, to show how a banner deals with it.
    advance(2600);
    list->showFailedNotificationWithMessage(
        "Customer is required. Choose a customer before you save the invoice, then try again.");
    advance(300);
    screenshot("kit/banner-failure");
}

TEST_F(KitGallery, AlertsAndToast)
{
    InvoiceListScreen* list = showList();
    platform::Error timedOut;
    timedOut.code = -1001;
    timedOut.message = "The request timed out.";
    // The handler does nothing, because the alert is only pictured and never answered.
    list->showErrorMessage(timedOut, [] {});
    advance(300);
    screenshot("kit/alert-retry");
    advance(0);
    close();

    // Each part closes the window and starts from a new list, so no alert lies over the one before
    // it.
    list = showList();
    list->showAlertWithTitle("Delete invoice", "INV/00042 will be deleted for good.");
    advance(300);
    screenshot("kit/alert-one-button");
    close();

    list = showList();
    auto* sheet = new platform::ui::AlertController("Export", "Choose a file type",
                                                    platform::ui::AlertController::Style::ActionSheet, KitStyles::alert());
    // The actions carry empty handlers; Cancel has a style of its own, so the picture shows it
    // beside the ordinary choices.
    for (const char* type : {"PDF", "Excel", "CSV"})
        sheet->addAction({type, platform::ui::AlertAction::Style::Default, {}});
    sheet->addAction({"Cancel", platform::ui::AlertAction::Style::Cancel, {}});
    list->presentViewController(sheet);
    advance(300);
    screenshot("kit/alert-action-sheet");
    close();

    list = showList();
    list->showToastWithMessage("The contact list could not be loaded.");
    advance(200);
    screenshot("kit/toast-shown");
}

TEST_F(KitGallery, ScreenViewStates)
{
    auto* screen = new BaseViewController;
    screen->setTitle("Products");
    // The view is made for the screen but gets its size from the layout below, which has no
    // margins, so its states cover the whole screen.
    auto* view = BaseView::create<BaseScreenView>(screen);
    auto* fill = new QVBoxLayout(screen);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(view);
    show(new LKNavigationViewController(screen));

    view->setActivityIndicatorVisible(true);
    advance(1000);
    screenshot("kit/screen-view-loading");
    // One view goes through all three states, so each is taken away before the next is shown: the
    // indicator here, the no-connection view by hideEmptyView() further down.
    view->setActivityIndicatorVisible(false);
    view->showNoConnectionViewWithActionHandler([] {});
    processEvents();
    screenshot("kit/screen-view-no-connection");
    view->hideEmptyView();
    view->showNoResultFoundView();
    processEvents();
    screenshot("kit/screen-view-no-result");
}
