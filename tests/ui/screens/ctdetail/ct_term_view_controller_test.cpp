// The term picker on held look-ups: the first page under a spinner, the tick that follows the
// term's identifier, Done that stays off until a term is ticked and then answers the opening form
// only, the refresh, the empty list and the failed look-ups.
#include "answer_test.h"
#include "fake_choice_view_model.h"

#include "components/lk_button.h"
#include "components/lk_list_item_cell.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "screens/ctdetail/choice/ct_term_view_controller.h"
#include "support/request_failure.h"

#include <QPushButton>
#include <QToolButton>

using platform::ui::IndexPath;

namespace {

std::shared_ptr<Term> term(qint64 id, const QString& name)
{
    return Term::initUnsaveWithDictionary(QJsonObject{{"id", id}, {"name", name}});
}

QList<std::shared_ptr<Term>> someTerms()
{
    return {term(1, "Net 15"), term(2, "Net 30"), term(3, "Net 60")};
}

class CTTermViewControllerTest : public ctdetailtest::AnswerTest {
protected:
    CTTermViewController* open(const std::shared_ptr<Term>& selected = nullptr)
    {
        auto model = std::make_unique<FakeChoiceViewModel>();
        log = model->log;
        picker = new CTTermViewController(nullptr, std::move(model));
        picker->setAnswerTarget(opener);
        if (selected)
            picker->setSelectedTerm(selected);
        return push(picker.data());
    }
    void answer(const QList<std::shared_ptr<Term>>& terms, int call = -1)
    {
        log->terms.at(call < 0 ? log->terms.size() - 1 : call).completion(terms, std::nullopt);
        processEvents();
    }
    QStringList ticked() const
    {
        QStringList names;
        auto* table = picker->mView()->tableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto* cell = qobject_cast<LKListItemCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            if (cell && cell->isChecked())
                names << cell->textLabel()->text();
        }
        return names;
    }

    QPointer<CTTermViewController> picker;
    std::shared_ptr<FakeChoiceViewModel::Log> log;
};

TEST_F(CTTermViewControllerTest, ATickedTermAnswersTheOpeningFormOnlyWhenDoneIsTapped)
{
    open();
    ASSERT_EQ(log->terms.size(), 1);
    EXPECT_EQ(log->terms.first().page, 1);
    EXPECT_EQ(log->terms.first().keyword, "");
    EXPECT_NE(picker->mView()->activityIndicator(), nullptr);
    EXPECT_EQ(picker->btnDone()->text(), "Done");
    screenshot("ctdetail/ct_term-loading");

    answer(someTerms());
    EXPECT_EQ(picker->mView()->activityIndicator(), nullptr);
    EXPECT_EQ(picker->mView()->tableView()->numberOfRowsInSection(0), 3);
    EXPECT_EQ(picker->page(), 2);
    EXPECT_FALSE(picker->btnDone()->isEnabled()) << "nothing is ticked yet";
    screenshot("ctdetail/ct_term-content");

    tapRow(picker->mView()->tableView(), 0);
    tapRow(picker->mView()->tableView(), 1);
    EXPECT_EQ(ticked(), QStringList{"Net 30"});
    EXPECT_TRUE(picker->btnDone()->isEnabled());
    EXPECT_TRUE(answers.isEmpty()) << "a tap answers nothing";
    screenshot("ctdetail/ct_term-chosen");

    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.first().name, kNotificationSubmitCTTerm);
    const auto chosen = answers.first().userInfo.value(NotificationKey::kTerm).value<std::shared_ptr<Term>>();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ID, 2);
    EXPECT_TRUE(otherAnswers.isEmpty());
    finishTransitions();
    EXPECT_TRUE(backAtOpener());
}

TEST_F(CTTermViewControllerTest, TheTickFollowsTheIdentifierOfTheOpenersTermAndSurvivesARefresh)
{
    open(term(2, "Net 30"));
    EXPECT_TRUE(picker->btnDone()->isEnabled()) << "the opener's term is a choice";
    answer(someTerms());
    EXPECT_EQ(ticked(), QStringList{"Net 30"});

    picker->mView()->tableView()->triggerPullToRefresh();
    ASSERT_EQ(log->terms.size(), 2);
    EXPECT_EQ(log->terms.last().page, 1);
    answer({term(3, "Net 60"), term(2, "Net 30 days")});
    EXPECT_EQ(picker->terms().size(), 2) << "a refresh replaces the list";
    EXPECT_EQ(ticked(), QStringList{"Net 30 days"});
    EXPECT_EQ(picker->page(), 2);
}

TEST_F(CTTermViewControllerTest, BackAnswersNothing)
{
    open(term(1, "Net 15"));
    answer(someTerms());
    navigationController()->popViewController(false);
    finishTransitions();
    EXPECT_TRUE(backAtOpener());
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(CTTermViewControllerTest, AnEmptyFirstPageShowsNoResultAndFailedLookUpsAreRepeatedAsAsked)
{
    open();
    answer({});
    ASSERT_NE(picker->mView()->emptyView(), nullptr);
    EXPECT_EQ(picker->page(), 1);
    screenshot("ctdetail/ct_term-no_result");

    // Each failure of the first page: what shows and what repeats the same request.
    const struct {
        int code;
        const char* name;
    } cases[] = {{-1009, "no connection"}, {-1001, "timed out"}, {500, "refused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = int(log->terms.size());
        picker->getTermOnPage(1, QString());
        log->terms.last().completion({}, testsupport::failure(c.code, "Service unavailable"));
        processEvents();
        EXPECT_EQ(picker->mView()->activityIndicator(), nullptr);
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        if (c.code == -1009) {
            ASSERT_NE(picker->mView()->emptyView(), nullptr);
            screenshot("ctdetail/ct_term-no_connection");
            QTest::mouseClick(picker->mView()->emptyView()->btnAction(), Qt::LeftButton);
        } else if (c.code == -1001) {
            ASSERT_NE(alert, nullptr);
            QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
            finishTransitions();
        } else {
            ASSERT_NE(platform::ui::Toast::current(picker), nullptr);
            EXPECT_EQ(platform::ui::Toast::current(picker)->message(), "Service unavailable");
            EXPECT_EQ(log->terms.size(), before + 1) << "a toast repeats nothing";
            continue;
        }
        ASSERT_EQ(log->terms.size(), before + 2);
        EXPECT_EQ(log->terms.last().page, 1);
        answer(someTerms());
    }
    EXPECT_EQ(picker->terms().size(), 3);
}

}  // namespace
