// The shipping editor: what it shows of the data handed in, the fee's typing rules and font
// fitting, "same as billing", the locked fee, the date picker, and its answers to the form that
// opened it (Done, Remove; nothing on Back).
#include "answer_test.h"

#include "components/text_field_subtitle_cell.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "screens/ctdetail/shipping/ct_shipping_fee_view_controller.h"
#include "screens/ctdetail/shipping/ct_title_field_cell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QDateTime kToday(QDate(2024, 5, 17), QTime(10, 30));

class CTShippingFeeViewControllerTest : public ctdetailtest::AnswerTest {
protected:
    void SetUp() override
    {
        AnswerTest::SetUp();
        platform::Clock::pin(kToday);
    }
    void TearDown() override
    {
        platform::Clock::pin(QDateTime());
        AnswerTest::TearDown();
    }

    struct Detail {
        QString amount;
        QString shippingAddress;
        QString billingAddress;
        QDateTime date;
        QString shipVia;
        QString trackingNo;
    };
    CTShippingFeeViewController* open(const Detail& detail, bool locked = false)
    {
        editor = new CTShippingFeeViewController;
        editor->setAnswerTarget(opener);
        editor->setDetailWithShippingAmount(detail.amount, detail.shippingAddress, detail.billingAddress, detail.date,
                                            detail.shipVia, detail.trackingNo);
        editor->setDisableShippingAmount(locked, locked);
        return push(editor.data());
    }
    QVariantMap done()
    {
        QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
        EXPECT_EQ(answers.size(), 1);
        EXPECT_TRUE(otherAnswers.isEmpty());
        return answers.isEmpty() ? QVariantMap() : answers.takeFirst().userInfo;
    }
    void typeAmount(const QString& keys)
    {
        editor->txtAmount()->setFocus();
        QTest::keyClicks(editor->txtAmount(), keys);
        processEvents();
    }

    QPointer<CTShippingFeeViewController> editor;
};

TEST_F(CTShippingFeeViewControllerTest, WithoutShippingDataDoneAnswersEmptyTextsAndToday)
{
    open({});
    EXPECT_EQ(editor->title(), platform::localized("Amount-Other"));
    EXPECT_EQ(editor->txtAmount()->text(), "");
    EXPECT_EQ(editor->txtAmount()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(editor->switchSameAsBilling()->isChecked());
    EXPECT_EQ(editor->lblShippingDate()->text(), "17/05/2024");
    EXPECT_TRUE(editor->cellDelete()->isVisible());
    screenshot("ctdetail/ct_shipping_fee-empty");

    const QVariantMap answer = done();
    EXPECT_EQ(answer.value(NotificationKey::kAmount).toString(), "");
    EXPECT_EQ(answer.value(NotificationKey::kShippingAddress).toString(), "");
    EXPECT_EQ(answer.value(NotificationKey::kShippingDate).toDateTime(), kToday);
    EXPECT_EQ(answer.value(NotificationKey::kShipVia).toString(), "");
    EXPECT_EQ(answer.value(NotificationKey::kTrackingNo).toString(), "");
    finishTransitions();
    EXPECT_TRUE(backAtOpener());
}

TEST_F(CTShippingFeeViewControllerTest, DoneAnswersTheFeeWithoutGroupingAndTheAddressTrimmedOfBlanks)
{
    open({"1.500,5", "\t Jl. Merdeka 5\n ", "Jl. Sudirman 1", QDateTime(QDate(2024, 3, 3), QTime()), " JNE",
          "TRK-1 "});
    EXPECT_EQ(editor->txtShippingAddress()->toPlainText(), "\t Jl. Merdeka 5\n ");
    EXPECT_EQ(editor->lblShippingDate()->text(), "03/03/2024");
    EXPECT_FALSE(editor->switchSameAsBilling()->isChecked());
    screenshot("ctdetail/ct_shipping_fee-filled");

    const QVariantMap answer = done();
    EXPECT_EQ(answer.value(NotificationKey::kAmount).toString(), "1500,5");
    EXPECT_EQ(answer.value(NotificationKey::kShippingAddress).toString(), "Jl. Merdeka 5\n")
        << "spaces and tabs go, the line break stays";
    EXPECT_EQ(answer.value(NotificationKey::kShippingDate).toDateTime().date(), QDate(2024, 3, 3));
    EXPECT_EQ(answer.value(NotificationKey::kShipVia).toString(), " JNE");
    EXPECT_EQ(answer.value(NotificationKey::kTrackingNo).toString(), "TRK-1 ");
}

TEST_F(CTShippingFeeViewControllerTest, SameAsBillingShowsTheBillingAddressAndGivesBackTheTypedOne)
{
    // Equal but empty addresses leave the switch off; equal non-empty ones turn it on, editable.
    open({"", "", "", {}, "", ""});
    EXPECT_FALSE(editor->switchSameAsBilling()->isChecked());
    open({"", "Jl. Sudirman 1", "Jl. Sudirman 1", {}, "", ""});
    EXPECT_TRUE(editor->switchSameAsBilling()->isChecked());
    EXPECT_FALSE(editor->txtShippingAddress()->isReadOnly());

    open({"", "Gudang Timur", "  Jl. Sudirman 1 ", {}, "", ""});
    editor->txtShippingAddress()->setPlainText("Gudang Barat");
    QTest::mouseClick(editor->switchSameAsBilling(), Qt::LeftButton);
    EXPECT_TRUE(editor->switchSameAsBilling()->isChecked());
    EXPECT_EQ(editor->txtShippingAddress()->toPlainText(), "  Jl. Sudirman 1 ");
    EXPECT_TRUE(editor->txtShippingAddress()->isReadOnly());
    screenshot("ctdetail/ct_shipping_fee-same_as_billing");
    QTest::mouseClick(editor->switchSameAsBilling(), Qt::LeftButton);
    EXPECT_EQ(editor->txtShippingAddress()->toPlainText(), "Gudang Barat");
    EXPECT_FALSE(editor->txtShippingAddress()->isReadOnly());

    QTest::mouseClick(editor->switchSameAsBilling(), Qt::LeftButton);
    EXPECT_EQ(done().value(NotificationKey::kShippingAddress).toString(), "Jl. Sudirman 1");
}

TEST_F(CTShippingFeeViewControllerTest, ALockedFeeTakesNoInputHidesRemoveAndAnswersAsShown)
{
    // Each case: the fee handed in, what the locked field shows, what Done answers.
    const struct {
        QString amount;
        QString shown;
        QString answered;
    } cases[] = {{"", platform::localized("Common-None"), ""}, {"2.000", "2.000", "2000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount.toStdString());
        answers.clear();
        open({c.amount, "", "", {}, "", ""}, true);
        EXPECT_TRUE(editor->isShippingAmountDisabled());
        EXPECT_EQ(editor->txtAmount()->text(), c.shown);
        typeAmount("9");
        EXPECT_EQ(editor->txtAmount()->text(), c.shown) << "a locked fee takes no input";
        EXPECT_EQ(editor->tableView()->numberOfRowsInSection(CTShippingFeeViewController::kSectionRemove), 0);
        if (c.amount.isEmpty())
            screenshot("ctdetail/ct_shipping_fee-locked");
        EXPECT_EQ(done().value(NotificationKey::kAmount).toString(), c.answered);
    }
}

TEST_F(CTShippingFeeViewControllerTest, TheFeeTakesDigitsAndACommaAndItsFontStopsShrinkingAtTheSmallestSize)
{
    open({});
    typeAmount("12a34,5x");
    EXPECT_EQ(editor->txtAmount()->text(), "1.234,5");
    EXPECT_DOUBLE_EQ(editor->cellAmount()->fontSize(), EntryField::kFontSize);

    editor->txtAmount()->clear();
    typeAmount(QString(80, QLatin1Char('9')));
    EXPECT_LT(editor->cellAmount()->fontSize(), EntryField::kFontSize);
    EXPECT_GE(editor->cellAmount()->fontSize(), EntryField::kMinimumFontSize);
    EXPECT_GE(editor->txtAmount()->font().pixelSize(), int(EntryField::kMinimumFontSize));
}

TEST_F(CTShippingFeeViewControllerTest, APickedDateIsShownAndAnswered)
{
    open({});
    tapRow(editor->tableView(), CTShippingFeeViewController::kRowDate);
    ASSERT_NE(editor->datePicker(), nullptr);
    advance(LKDatePickerView::kSlideMs);
    editor->datePicker()->setStartDateAndEndDate(QDateTime(QDate(2024, 3, 3), QTime()), QDateTime());
    editor->datePicker()->dismissPicker();
    advance(LKDatePickerView::kSlideMs);
    EXPECT_EQ(editor->lblShippingDate()->text(), "03/03/2024");
    EXPECT_EQ(done().value(NotificationKey::kShippingDate).toDateTime().date(), QDate(2024, 3, 3));
}

TEST_F(CTShippingFeeViewControllerTest, RemoveAnswersEmptyTextsAndNoDateAndBackAnswersNothing)
{
    open({"1.000", "Jl. Merdeka 5", "", {}, "JNE", "TRK-1"});
    navigationController()->popViewController(false);
    finishTransitions();
    EXPECT_TRUE(answers.isEmpty());

    open({"1.000", "Jl. Merdeka 5", "", {}, "JNE", "TRK-1"});
    tapRow(editor->tableView(), 0, CTShippingFeeViewController::kSectionRemove);
    ASSERT_EQ(answers.size(), 1);
    const QVariantMap answer = answers.first().userInfo;
    for (const QString& key : {NotificationKey::kAmount, NotificationKey::kShippingAddress, NotificationKey::kShipVia,
                               NotificationKey::kTrackingNo})
        EXPECT_EQ(answer.value(key), QVariant(QStringLiteral(""))) << key.toStdString();
    ASSERT_TRUE(answer.contains(NotificationKey::kShippingDate));
    EXPECT_TRUE(answer.value(NotificationKey::kShippingDate).isNull());
    finishTransitions();
    EXPECT_TRUE(backAtOpener());
}

}  // namespace
