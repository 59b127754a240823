// The term and tax pickers ask for their first page when they are made, before anything shows
// them; an answer that comes before the picker is pushed still fills the rows it shows.
#include "answer_test.h"
#include "fake_choice_view_model.h"

#include "components/lk_list_item_cell.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "screens/ctdetail/choice/ct_tax_view_controller.h"
#include "screens/ctdetail/choice/ct_term_view_controller.h"
#include "support/records.h"

#include <QJsonObject>

#include <functional>

using platform::ui::IndexPath;

namespace {

class CTChoicePickersFirstLoadTest : public ctdetailtest::AnswerTest {
protected:
    // Reads the titles of section 0 in order. A row without the expected cell gives an empty text,
    // so the comparison fails at its place and nothing null is read.
    QStringList shownRows(platform::ui::TableView* table) const
    {
        QStringList rows;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto* cell = qobject_cast<LKListItemCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            rows << (cell ? cell->textLabel()->text() : QString());
        }
        return rows;
    }
};

TEST_F(CTChoicePickersFirstLoadTest, TheFirstPageIsAskedForWhenThePickerIsMadeAndItsAnswerShowsOnceItIsPushed)
{
    // Each case: makes the picker over a held look-up; how many look-ups were sent, and their
    // pages; answers the first one; the picker as a screen and its list; the rows it should show.
    struct Picker {
        // Not owned here: the picker is made with new and handed to push() further down.
        platform::ui::ViewController* screen;
        // Reads the log when called, so the same function gives the count before and after the
        // push.
        std::function<int()> sent;
        // value(0) gives a default entry if nothing was sent, so this can be called without a
        // check of its own.
        std::function<qint64()> firstPage;
        std::function<void()> answerFirst;
        // A function and not a pointer, because the picker has no view loaded yet when it is made.
        std::function<platform::ui::TableView*()> table;
    };
    const struct {
        const char* name;
        // Hands the log back through its parameter. It has to be taken before the model is moved
        // into the picker, and each closure keeps its own share of it.
        std::function<Picker(std::shared_ptr<FakeChoiceViewModel::Log>&)> make;
        // Terms count their pages from 1 and taxes from 0.
        qint64 firstPage;
        // The tax rows begin with "None", which is not in the answer: the picker adds it in front
        // of the one tax it receives.
        QStringList rows;
    } cases[] = {
        {"term",
         [](std::shared_ptr<FakeChoiceViewModel::Log>& log) {
             auto model = std::make_unique<FakeChoiceViewModel>();
             log = model->log;
             auto* picker = new CTTermViewController(nullptr, std::move(model));
             return Picker{picker, [log] { return int(log->terms.size()); },
                           [log] { return log->terms.value(0).page; },
                           [log] {
                               log->terms.first().completion(
                                   {Term::initUnsaveWithDictionary(QJsonObject{{"id", 2}, {"name", "Net 30"}})},
                                   std::nullopt);
                           },
                           [picker] { return picker->mView()->tableView(); }};
         },
         1,
         {"Net 30"}},
        {"tax",
         [](std::shared_ptr<FakeChoiceViewModel::Log>& log) {
             auto model = std::make_unique<FakeChoiceViewModel>();
             log = model->log;
             auto* picker = new CTTaxViewController(nullptr, std::move(model));
             return Picker{picker, [log] { return int(log->taxes.size()); },
                           [log] { return log->taxes.value(0).page; },
                           [log] { log->taxes.first().completion({testsupport::tax(11, "PPN", 11)}, std::nullopt); },
                           [picker] { return picker->mView()->tableView(); }};
         },
         0,
         {"None", "PPN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<FakeChoiceViewModel::Log> log;
        const Picker picker = c.make(log);
        // Shows that the request counted next cannot come from loading the view.
        EXPECT_FALSE(picker.screen->isViewLoaded());
        // ASSERT, since answerFirst() takes the first entry of the log and needs one there.
        ASSERT_EQ(picker.sent(), 1) << "the first page leaves with the picker, before it is shown";
        EXPECT_EQ(picker.firstPage(), c.firstPage);

        // Answered before the push, while there is no table to fill: the picker has to keep the
        // rows until its view exists.
        picker.answerFirst();
        processEvents();
        push(picker.screen);
        EXPECT_EQ(picker.sent(), 1) << "showing the picker asks for nothing more";
        EXPECT_EQ(shownRows(picker.table()), c.rows);
        EXPECT_TRUE(picker.table()->isVisible());

        // Takes the picker off again, so the next case is pushed onto the same stack as this one.
        navigationController()->popViewController(false);
        processEvents();
    }
}

}  // namespace
