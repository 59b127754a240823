/*
 * Drives the sign-up language picker and the agreement cell with real mouse clicks and compares
 * what they draw with what a recording delegate hears. For the picker, open() sets the delegate
 * and an optional preselection before the page is shown, and card() then fetches the row cells for
 * checking. The agreement test skips open() and shows a lone cell in the same fixture. On teardown
 * the screen is closed first, while the delegate it was given still exists.
 */
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "screens/login/cells/agreement_cell.h"
#include "screens/login/cells/language_picker_cell.h"
#include "screens/login/sign_up_language_picker_view_controller.h"

#include <QTest>

namespace {

using platform::ui::IndexPath;

// Stands in for the sign-up form as the delegate of both the picker and the agreement cell. It
// keeps the whole list of choices, so a repeated report of the same language shows up as a second
// entry.
class RecordingForm : public QObject,
                      public SignUpLanguagePickerViewControllerDelegate,
                      public AgreementCellDelegate {
public:
    void languageDidSelectWithType(qint64 type) override { chosen << type; }
    void agreementCellDidClickTitle(AgreementCell*) override { ++titleTaps; }
    QList<qint64> chosen;
    int titleTaps = 0;
};

class SignUpLanguagePickerTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }

    // A negative type means no preselection: the setter is then not called at all, and the page
    // shows its own initial state.
    SignUpLanguagePickerViewController* open(qint64 selected = -1)
    {
        screen = new SignUpLanguagePickerViewController;
        screen->setDelegate(&form);
        if (selected >= 0)
            screen->setSelectedLanguageType(selected);
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }
    LanguagePickerCell* card(int row) const
    {
        // The cast gives null for a row without such a cell; the tests use the result directly, so
        // call this only after open() and for rows 0 and 1.
        return qobject_cast<LanguagePickerCell*>(screen->mView()->tableView()->cellForRowAtIndexPath(IndexPath{0, row}));
    }

    RecordingForm form;
    // Becomes null by itself once the controller is destroyed.
    QPointer<SignUpLanguagePickerViewController> screen;
};

TEST_F(SignUpLanguagePickerTest, ShowsIndonesianThenEnglishWithNothingChosen)
{
    open();
    EXPECT_EQ(screen->title(), "Choose Language");
    ASSERT_EQ(screen->mView()->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(card(0)->lblAccountName()->text(), "Piutang");
    EXPECT_EQ(card(0)->lblLanguageIdentifier()->text(), "Bahasa Indonesia");
    EXPECT_EQ(card(1)->lblAccountName()->text(), "Account Receivable");
    EXPECT_EQ(card(1)->lblLanguageIdentifier()->text(), "English");
    EXPECT_EQ(card(0)->lblBalanceTitle()->text(), "Balance");
    EXPECT_EQ(card(0)->height(), LanguagePickerCell::recommendedHeight());
    EXPECT_FALSE(card(0)->isChecked());
    EXPECT_FALSE(card(1)->isChecked());
    EXPECT_FALSE(card(0)->imgSelected()->isVisible());
    screenshot("login/sign_up_language_picker-none");
}

TEST_F(SignUpLanguagePickerTest, TheGivenLanguageIsCheckedAndATapTellsTheFormEachTime)
{
    // Language types do not follow the row order: type 2 is row 0, Indonesian, and type 1 is row
    // 1, English. A row index must not be passed as a type.
    open(2);
    EXPECT_TRUE(card(0)->isChecked());
    EXPECT_TRUE(card(0)->imgSelected()->isVisible());
    EXPECT_FALSE(card(1)->isChecked());

    QTest::mouseClick(card(1), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(form.chosen, QList<qint64>({1}));
    EXPECT_EQ(screen->selectedLanguage(), 1);
    EXPECT_FALSE(card(0)->isChecked());
    EXPECT_TRUE(card(1)->isChecked());
    screenshot("login/sign_up_language_picker-english");

    // The chosen card again: the form hears it again; the screen stays.
    QTest::mouseClick(card(1), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(form.chosen, QList<qint64>({1, 1}));
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
}

TEST_F(SignUpLanguagePickerTest, TheAgreementBoxFlipsAloneAndTheTitleLinksOnlyWhenClickable)
{
    // The cell stands alone here, so the flips below come from the cell itself; the form merely
    // counts taps on the title.
    auto* cell = AgreementCell::create<AgreementCell>();
    cell->setDelegate(&form);
    cell->configureCellWithTitleAndIsChecked(QStringLiteral("I agree to the terms of service"), false);
    platform::ui::setBackgroundColor(cell, Qt::white);  // the sign-up form's ground
    show(cell);
    processEvents();
    EXPECT_EQ(cell->checkBoxImageName(), "UnSelected");
    QTest::mouseClick(cell->cbAgreement(), Qt::LeftButton);
    EXPECT_TRUE(cell->isChecked());
    EXPECT_EQ(cell->checkBoxImageName(), "Selected");
    QTest::mouseClick(cell->cbAgreement(), Qt::LeftButton);
    EXPECT_FALSE(cell->isChecked());

    // The title has not been made clickable yet, so this tap must reach nobody.
    QTest::mouseClick(cell->lblTitle(), Qt::LeftButton);
    EXPECT_EQ(form.titleTaps, 0);
    cell->setTitleClickable(true);
    QTest::mouseClick(cell->lblTitle(), Qt::LeftButton);
    EXPECT_EQ(form.titleTaps, 1);
    // The title tap went to the delegate and left the box as it was.
    EXPECT_FALSE(cell->isChecked());
    screenshot("login/agreement_cell-link");

    // A title of many lines shows two of them, the second cut short.
    cell->setTitle(QStringLiteral("I have read and agree to the terms of service, the privacy policy, the rules of "
                                  "payment and refunds and every other agreement that comes with the account"));
    processEvents();
    // Together the two limits mean exactly the second line is in use: with a line spacing of 17, a
    // height from 18 to 34 passes.
    EXPECT_LE(cell->lblTitle()->height(), 2 * cell->lblTitle()->fontMetrics().lineSpacing());
    EXPECT_GT(cell->lblTitle()->height(), cell->lblTitle()->fontMetrics().lineSpacing());
    EXPECT_TRUE(cell->lblTitle()->text().endsWith(QChar(0x2026))) << cell->lblTitle()->text().toStdString();
    screenshot("login/agreement_cell-long_title");
}

TEST_F(SignUpLanguagePickerTest, TheInstructionIsATwentyPointMediumTitleOverAFourteenPointSubtitleOfAtMostFourLines)
{
    open();
    SignUpLanguagePickerView* view = screen->mView();
    const QFont title = view->lblTitle()->font();
    EXPECT_EQ(title.pixelSize(), 20);
    EXPECT_EQ(title.weight(), QFont::Medium);
    // The mask leaves out vertical alignment flags, which may be set as well.
    EXPECT_EQ(view->lblTitle()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(view->lblSubtitle()->font().pixelSize(), 14);
    // The conversion to int drops the fraction: a screen 393 wide gives 314.4 and so 314.
    EXPECT_EQ(view->lblSubtitle()->width(), int(platform::Screen::main().width() * 0.8));
    EXPECT_EQ(view->lblTitle()->geometry().top(), 40);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A label at 100 and
    // 60 high has its bottom at 159, and in a container 200 high that leaves 200 - 159 - 1 = 40.
    EXPECT_EQ(view->containerInstruction()->height() - view->lblSubtitle()->geometry().bottom() - 1, 40);

    // The subtitle never grows past four lines.
    EXPECT_LE(view->lblSubtitle()->maximumHeight(), 4 * view->lblSubtitle()->fontMetrics().lineSpacing());
    // A collapsed label would meet the upper limit too, so its height must also be above zero.
    EXPECT_GT(view->lblSubtitle()->height(), 0);
}

}  // namespace
