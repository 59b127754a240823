// The tax picker on held look-ups: "None" over the first page, a refresh that replaces the list,
// the tick that follows the last tap, Done that stays off until an entry is chosen and then
// answers the opening form only ("None" as itself), and the single-selection mode that answers
// its delegate at once.
#include "answer_test.h"
#include "fake_choice_view_model.h"

#include "components/lk_button.h"
#include "components/lk_list_item_cell.h"
#include "models/trans_tax.h"
#include "screens/ctdetail/choice/ct_tax_view_controller.h"
#include "support/records.h"
#include "support/request_failure.h"

#include <QToolButton>

using platform::ui::IndexPath;

namespace {

class Chooser : public QObject, public CTTaxViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTTaxViewControllerDelegate)
public:
    QList<std::shared_ptr<TransTax>> chosen;
    void taxDidSelect(const std::shared_ptr<TransTax>& tax) override { chosen << tax; }
};

class CTTaxViewControllerTest : public ctdetailtest::AnswerTest {
protected:
    CTTaxViewController* open(bool singleSelection = false, CTTaxViewControllerDelegate* delegate = nullptr)
    {
        auto model = std::make_unique<FakeChoiceViewModel>();
        log = model->log;
        picker = new CTTaxViewController(nullptr, std::move(model));
        picker->setAnswerTarget(opener);
        picker->setSingleSelection(singleSelection);
        picker->setDelegate(delegate);
        return push(picker.data());
    }
    void answer(const QList<std::shared_ptr<TransTax>>& taxes)
    {
        log->taxes.last().completion(taxes, std::nullopt);
        processEvents();
    }
    QStringList names() const
    {
        QStringList list;
        for (const auto& tax : picker->taxes())
            list << tax->name;
        return list;
    }
    QStringList ticked() const
    {
        QStringList list;
        auto* table = picker->mView()->tableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto* cell = qobject_cast<LKListItemCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            if (cell && cell->isChecked())
                list << cell->textLabel()->text();
        }
        return list;
    }

    QPointer<CTTaxViewController> picker;
    std::shared_ptr<FakeChoiceViewModel::Log> log;
};

TEST_F(CTTaxViewControllerTest, NoneStandsOverTheTaxesAndARefreshReplacesThem)
{
    open();
    ASSERT_EQ(log->taxes.size(), 1);
    EXPECT_EQ(log->taxes.first().page, 0);
    EXPECT_NE(picker->mView()->activityIndicator(), nullptr);
    screenshot("ctdetail/ct_tax-loading");
    answer({testsupport::tax(11, "PPN", 11), testsupport::tax(12, "PPh 23", 2)});
    EXPECT_EQ(names(), (QStringList{"None", "PPN", "PPh 23"}));
    EXPECT_EQ(picker->page(), 1);
    screenshot("ctdetail/ct_tax-content");

    picker->mView()->tableView()->triggerPullToRefresh();
    EXPECT_EQ(log->taxes.last().page, 1);
    answer({testsupport::tax(13, "PB1", 10)});
    EXPECT_EQ(names(), (QStringList{"None", "PB1"}));
    EXPECT_EQ(log->taxes.size(), 2) << "no further page is asked for";

    picker->getTaxOnPage(0, QString());
    answer({});
    EXPECT_NE(picker->mView()->emptyView(), nullptr) << "an empty first load shows no result";
    EXPECT_EQ(names(), (QStringList{"None", "PB1"})) << "and keeps what was listed";
    screenshot("ctdetail/ct_tax-no_result");
}

TEST_F(CTTaxViewControllerTest, AFailedLoadTakesTheSpinnerAwayAndItsRetryAsksForTheSamePage)
{
    open();
    log->taxes.last().completion({}, testsupport::failure(-1009, "offline"));
    processEvents();
    EXPECT_EQ(picker->mView()->activityIndicator(), nullptr);
    ASSERT_NE(picker->mView()->emptyView(), nullptr);
    screenshot("ctdetail/ct_tax-no_connection");
    QTest::mouseClick(picker->mView()->emptyView()->btnAction(), Qt::LeftButton);
    ASSERT_EQ(log->taxes.size(), 2);
    EXPECT_EQ(log->taxes.last().page, 0);
    answer({testsupport::tax(11, "PPN", 11)});
    EXPECT_EQ(names(), (QStringList{"None", "PPN"}));
}

TEST_F(CTTaxViewControllerTest, DoneWaitsForAChoiceAndAnswersTheOpeningFormWithTheChosenEntry)
{
    // Each case: the rows tapped, the entry Done answers with.
    const struct {
        QList<int> taps;
        qint64 answeredID;
    } cases[] = {{{1, 2}, 12}, {{2, 0}, -1}};
    for (const auto& c : cases) {
        answers.clear();
        open();
        answer({testsupport::tax(11, "PPN", 11), testsupport::tax(12, "PPh 23", 2)});
        EXPECT_FALSE(picker->btnDone()->isEnabled());
        for (int row : c.taps)
            tapRow(picker->mView()->tableView(), row);
        EXPECT_EQ(ticked().size(), 1);
        EXPECT_TRUE(answers.isEmpty());
        if (c.answeredID == 12)
            screenshot("ctdetail/ct_tax-chosen");
        QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers.first().name, kNotificationSubmitCTTax);
        const auto tax = answers.first().userInfo.value(NotificationKey::kTax).value<std::shared_ptr<TransTax>>();
        ASSERT_TRUE(tax);
        EXPECT_EQ(tax->ID, c.answeredID);
        EXPECT_TRUE(otherAnswers.isEmpty());
        finishTransitions();
        EXPECT_TRUE(backAtOpener());
    }
}

TEST_F(CTTaxViewControllerTest, TheTickMarksTheChosenEntryItselfSoARefreshShowsNoneTickedWhileDoneAnswersTheChoice)
{
    open();
    answer({testsupport::tax(11, "PPN", 11), testsupport::tax(12, "PPh 23", 2)});
    tapRow(picker->mView()->tableView(), 1);
    EXPECT_EQ(ticked(), QStringList{"PPN"});

    picker->mView()->tableView()->triggerPullToRefresh();
    answer({testsupport::tax(11, "PPN", 11), testsupport::tax(12, "PPh 23", 2)});
    EXPECT_EQ(names(), (QStringList{"None", "PPN", "PPh 23"}));
    EXPECT_TRUE(ticked().isEmpty()) << "the refreshed list holds new entries, the same identifier or not";

    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    const auto tax = answers.first().userInfo.value(NotificationKey::kTax).value<std::shared_ptr<TransTax>>();
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->ID, 11);
}

TEST_F(CTTaxViewControllerTest, ASingleSelectionAnswersItsDelegateAtOnceWithoutDone)
{
    Chooser chooser;
    open(true, &chooser);
    EXPECT_EQ(picker->rightBarWidget(), nullptr);
    answer({testsupport::tax(11, "PPN", 11)});
    tapRow(picker->mView()->tableView(), 1);
    ASSERT_EQ(chooser.chosen.size(), 1);
    EXPECT_EQ(chooser.chosen.first()->ID, 11);
    EXPECT_TRUE(answers.isEmpty());
    finishTransitions();
    EXPECT_TRUE(backAtOpener());
}

}  // namespace

#include "ct_tax_view_controller_test.moc"
