// The term and tax pickers against the sandbox's demo company over loopback: the one page each
// asks for, the list it shows, and the chosen record that reaches the form that opened it.
#include "screens_e2e_fixture.h"

#include "models/term.h"
#include "models/trans_tax.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "screens/ctdetail/choice/ct_tax_view_controller.h"
#include "screens/ctdetail/choice/ct_term_view_controller.h"
#include "utils/notification_names.h"

#include <QJsonArray>
#include <QTest>
#include <QToolButton>

namespace {

// Runs the term and tax pickers over a plain opener and checks their request, their list and the
// record they answer with. The opener is subscribed to both answer notifications before a picker
// exists, and push() names it as the answer target. Choosing a row and clicking the done button
// then adds the notification's data to `answers`, which serves both kinds, so a test expects
// exactly one entry.
class ChoicePickersE2E : public ScreensE2E {
protected:
    void SetUp() override
    {
        ScreensE2E::SetUp();
        opener = show(new platform::ui::ViewController);
        for (const QString& name : {kNotificationSubmitCTTerm, kNotificationSubmitCTTax}) {
            platform::NotificationCenter::defaultCenter().addObserver(
                opener, name, [this](const platform::Notification& n) { answers.append(n.userInfo); }, opener);
        }
    }
    template <class Picker>
    Picker* push(Picker* picker)
    {
        // Set before the push, so the picker knows its target by the time it is on screen.
        picker->setAnswerTarget(opener);
        opener->navigationController()->pushViewController(picker, false);
        return picker;
    }
    QList<QJsonObject> requestsTo(const QString& path) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["path"].toString() == signedInPath(path))
                found.append(request.toObject());
        return found;
    }

    // A QPointer turns null if the window deletes the opener, instead of dangling.
    QPointer<platform::ui::ViewController> opener;
    QList<QVariantMap> answers;
};

TEST_F(ChoicePickersE2E, TheTermPickerListsTheCompanysTermsAndAnswersTheTickedOne)
{
    auto* picker = push(new CTTermViewController);
    ASSERT_TRUE(settle([&] { return !picker->terms().isEmpty(); }));
    const QList<QJsonObject> requests = requestsTo("internal/select2_resources/get_term");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["query"].toObject(),
              (QJsonObject{{"page", "1"}, {"q", ""}, {"type", "term"}, {"size", "10"}, {"exclude", ""}}));
    // The term is found by name, so its place in the list does not matter; if it is absent, -1
    // remains and the assertion stops the test before it serves as an index.
    int net30 = -1;
    for (int i = 0; i < picker->terms().size(); ++i)
        if (picker->terms().at(i)->name == "Net 30")
            net30 = i;
    ASSERT_GE(net30, 0);
    picker->termDidSelectAtIndex(net30);
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    // value() yields a null pointer when the key is missing or holds another type, hence the check
    // that follows.
    const auto term = answers.first().value(NotificationKey::kTerm).value<std::shared_ptr<Term>>();
    ASSERT_TRUE(term);
    EXPECT_EQ(term->ID, 3);
}

TEST_F(ChoicePickersE2E, TheTaxPickerListsNoneOverTheCompanysTaxesAndAnswersTheChosenOne)
{
    auto* picker = push(new CTTaxViewController);
    // A single row would not prove the answer came, as the first row, with ID -1, is not a company
    // tax.
    ASSERT_TRUE(settle([&] { return picker->taxes().size() > 1; }));
    const QList<QJsonObject> requests = requestsTo("v1/taxes");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["query"].toObject(),
              (QJsonObject{{"page", "0"}, {"q", ""}, {"type", "tax"}, {"size", "10"}, {"exclude", ""}}));
    EXPECT_EQ(picker->taxes().first()->ID, -1);
    EXPECT_EQ(picker->taxes().at(1)->name, "PPN");
    // The index counts that first row: 0 would choose ID -1, while 1 chooses PPN, whose ID is 1.
    picker->taxDidSelectAtIndex(1);
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    const auto tax = answers.first().value(NotificationKey::kTax).value<std::shared_ptr<TransTax>>();
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->ID, 1);
}

}  // namespace
