// The grouped form table under the entry forms, on a small table of its own: rows by role (a
// leading row, the lines, a row of no height), a section that leaves out its empty rows, the
// swipe-to-delete of line rows only, the popovers' lists, one handler per date picker, and the
// settings that tell the twins apart.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/text_field.h"
#include "screens/cashbank/create_bank_deposit_view.h"
#include "screens/cashbank/create_bank_transfer_view.h"
#include "screens/cashbank/create_bank_withdrawal_view.h"
#include "screens/transaction/fieldlist/create_expense_view.h"
#include "screens/transaction/fieldlist/create_payment_view.h"
#include "screens/transaction/fieldlist/create_purchase_view.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/grouped_form_table.h"

#include <QDateTime>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// A form of three sections: a leading row, the lines and an add row that hides while `addShown`
// is off; then three notes of which those without text are left out; then the number row and a
// text row, each bound to its field of a draft.
class TestTable : public GroupedFormTable {
public:
    TestTable(QWidget* parent, Settings settings) : GroupedFormTable(parent), settings_(std::move(settings)) {}

    QList<qint64> configured, selected, removed;
    QStringList told;
    QList<QDateTime> dueDates, startDates;
    qint64 lines = 0;
    bool addShown = true;
    bool removable = true;
    int prepared = 0;

    platform::ui::DetailTableViewCell* lead = nullptr;
    QList<platform::ui::DetailTableViewCell*> notes;
    // The draft the text rows are bound to: the number row's and a text row's field.
    struct Draft {
        QString number;
        QString reference;
    } draft;
    TextFieldCell* reference = nullptr;
    LKPopoverView* colours = nullptr;

    void pickStartDate() { presentTransactionDatePicker(QDateTime(), [this](const QDateTime& d) { startDates << d; }); }
    void pickDueDate()
    {
        presentDatePicker(due_, "datePickerDue", QDateTime(), [this](const QDateTime& d) { dueDates << d; });
    }
    LKDatePickerView* duePicker() const { return due_; }

protected:
    void initialization() override
    {
        GroupedFormTable::initialization();
        buildTable(settings_);
        setLines({[this] { return lines; },
                  [this](CTItemCell* cell, qint64 index) {
                      configured << index;
                      cell->configureCellWithTitle(QString::number(index), QString(), QString(), QString());
                  },
                  [this](qint64 index) { selected << index; }, [this](qint64 index) { removed << index; },
                  [this] { return removable; }});
        auto hasText = [](platform::ui::DetailTableViewCell* cell) {
            return heightWhen([cell] { return !cell->detailTextLabel()->text().isEmpty(); });
        };
        openSection(QStringLiteral("Lines"), 1);
        lead = place(makeValueRow("cellLead", QStringLiteral("Lead")), {}, [this] { ++prepared; },
                     [this] { told << "lead"; });
        place(makeAddItemRow("cellAddItem", QStringLiteral("Add")), heightWhen([this] { return addShown; }), {},
              [this] { told << "add"; });
        openSection(QStringLiteral("Notes"), -1, true);
        for (const char* name : {"cellNoteA", "cellNoteB", "cellNoteC"}) {
            notes << makeValueRow(name, QString::fromLatin1(name));
            place(notes.last(), hasText(notes.last()));
        }
        openSection(QStringLiteral("Fields"));
        place(makeNumberRow("cellNumber"));
        bindText(cellTransactionNumber(),
                 {[this] { return draft.number; }, [this](const QString& text) { draft.number = text; }});
        reference = place(makeTextRow("cellReference", QStringLiteral("Reference"),
                                      {[this] { return draft.reference; },
                                       [this](const QString& text) { draft.reference = text; }}));
        endSections();
        colours = makePopover("popoverColours", true,
                              {[] { return qint64(2); },
                               [](qint64 index) { return index == 0 ? QStringLiteral("Red") : QStringLiteral("Blue"); },
                               [](qint64 index) { return index == 1; }, [this](qint64 index) { told << QString::number(index); }});
    }

private:
    Settings settings_;
    QPointer<LKDatePickerView> due_;
};

class GroupedFormTableTest : public testsupport::ScreenTest {
protected:
    TestTable* make(GroupedFormTable::Settings settings = {})
    {
        table = BaseView::create<TestTable>(nullptr, settings);
        show(table);
        return table;
    }
    int rows(int section) { return table->numberOfRowsInSection(table->tableView(), section); }
    QString nameAt(int section, int row)
    {
        platform::ui::TableViewCell* cell = table->cellForRowAtIndexPath(table->tableView(), {section, row});
        return cell ? cell->objectName() : QString();
    }
    int heightAt(int section, int row) { return table->heightForRowAtIndexPath(table->tableView(), {section, row}); }

    TestTable* table = nullptr;
};

TEST_F(GroupedFormTableTest, LinesStandBetweenTheFixedRowsAndAnswerByTheirOwnIndex)
{
    make();
    table->lines = 2;
    table->reloadData();
    ASSERT_EQ(rows(0), 4);
    EXPECT_EQ(nameAt(0, 0), "cellLead");
    EXPECT_EQ(nameAt(0, 3), "cellAddItem");
    table->configured.clear();
    table->cellForRowAtIndexPath(table->tableView(), {0, 1});
    table->cellForRowAtIndexPath(table->tableView(), {0, 2});
    EXPECT_EQ(table->configured, (QList<qint64>{0, 1}));
    EXPECT_EQ(table->fixedCellAt({0, 1}), nullptr);
    EXPECT_EQ(heightAt(0, 1), 60);

    for (int row = 0; row < 4; ++row)
        table->didSelectRowAtIndexPath(table->tableView(), {0, row});
    EXPECT_EQ(table->selected, (QList<qint64>{0, 1}));
    EXPECT_EQ(table->told, (QStringList{"lead", "add"}));
}

TEST_F(GroupedFormTableTest, ARowOfNoHeightKeepsItsPlaceWhileALeavingSectionDropsIt)
{
    make();
    table->addShown = false;
    table->notes[1]->detailTextLabel()->setText(QStringLiteral("kept"));
    table->reloadData();
    EXPECT_EQ(rows(0), 2);
    EXPECT_EQ(heightAt(0, 1), 0);
    ASSERT_EQ(rows(1), 1);
    EXPECT_EQ(nameAt(1, 0), "cellNoteB");
    EXPECT_EQ(heightAt(1, 0), TableView::kAutomaticDimension);
    EXPECT_EQ(nameAt(1, 1), QString());
}

TEST_F(GroupedFormTableTest, OnlyLineRowsDeleteBySwipeUnderTheFormsButtonName)
{
    GroupedFormTable::Settings settings;
    settings.deleteActionIdentifier = QStringLiteral("btnDeleteItem");
    make(settings);
    table->lines = 2;
    table->reloadData();
    EXPECT_TRUE(table->trailingSwipeActionsForRowAtIndexPath(table->tableView(), {0, 0}).isEmpty());
    EXPECT_TRUE(table->trailingSwipeActionsForRowAtIndexPath(table->tableView(), {0, 3}).isEmpty());
    const auto actions = table->trailingSwipeActionsForRowAtIndexPath(table->tableView(), {0, 2});
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first().identifier, "btnDeleteItem");
    EXPECT_EQ(actions.first().title, platform::localized("Common-Delete"));
    actions.first().handler({0, 2});
    EXPECT_EQ(table->removed, (QList<qint64>{1}));

    // A line gone between the swipe and the tap, and a list that takes no deletes, delete nothing.
    table->lines = 1;
    actions.first().handler({0, 2});
    table->removable = false;
    EXPECT_TRUE(table->trailingSwipeActionsForRowAtIndexPath(table->tableView(), {0, 1}).isEmpty());
    EXPECT_EQ(table->removed, (QList<qint64>{1}));
}

TEST_F(GroupedFormTableTest, PopoversAndDatePickersAnswerFromTheirOwnHandlers)
{
    make();
    EXPECT_EQ(table->numberOfItemsAtPopOverView(table->colours), 2);
    EXPECT_EQ(table->popoverViewTitleOfItemAtIndex(table->colours, 1), "Blue");
    EXPECT_TRUE(table->popoverViewShouldSelectItemAtIndex(table->colours, 1));
    EXPECT_FALSE(table->popoverViewShouldSelectItemAtIndex(table->colours, 0));
    table->popoverViewDidSelectAtIndex(table->colours, 0);
    EXPECT_EQ(table->told, (QStringList{"0"}));
    EXPECT_EQ(table->numberOfItemsAtPopOverView(nullptr), 0);

    table->pickStartDate();
    table->pickDueDate();
    ASSERT_NE(table->datePickerTransactionDate(), nullptr);
    ASSERT_NE(table->duePicker(), nullptr);
    const QDateTime day(QDate(2026, 3, 4), QTime(0, 0));
    table->datePickerViewDidSubmitWithStartDateAndEndDate(table->duePicker(), day, day);
    EXPECT_EQ(table->dueDates, (QList<QDateTime>{day}));
    EXPECT_TRUE(table->startDates.isEmpty());
    table->datePickerViewDidSubmitWithStartDateAndEndDate(table->datePickerTransactionDate(), day, day);
    EXPECT_EQ(table->startDates, (QList<QDateTime>{day}));
}

// The field lists prepare a row before its height is asked; the bank forms only when it is shown.
TEST_F(GroupedFormTableTest, PreparingBeforeTheHeightIsASetting)
{
    for (const bool before : {false, true}) {
        GroupedFormTable::Settings settings;
        settings.prepareBeforeHeight = before;
        make(settings);
        table->prepared = 0;
        heightAt(0, 0);
        EXPECT_EQ(table->prepared, before ? 1 : 0) << before;
        close();
    }
}

// Every form's number hint is the text "Auto" as it stands, in every language.
TEST_F(GroupedFormTableTest, EveryFormsNumberHintIsAutoInEveryLanguage)
{
    // The hint of the number row of a form made now.
    auto hintOf = [](auto* form) {
        std::unique_ptr<std::remove_pointer_t<decltype(form)>> owned(form);
        return owned->cellTransactionNumber()->txtField()->placeholderText();
    };
    const QList<QPair<const char*, std::function<QString()>>> forms = {
        {"deposit", [&] { return hintOf(BaseView::create<CreateBankDepositView>()); }},
        {"transfer", [&] { return hintOf(BaseView::create<CreateBankTransferView>()); }},
        {"withdrawal", [&] { return hintOf(BaseView::create<CreateBankWithdrawalView>()); }},
        {"expense", [&] { return hintOf(BaseView::create<CreateExpenseView>()); }},
        {"purchase", [&] { return hintOf(BaseView::create<CreatePurchaseView>()); }},
        {"payment", [&] { return hintOf(BaseView::create<CreatePaymentView>()); }},
    };
    for (const char* language : {"id", "en"}) {
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(language));
        for (const auto& [name, hint] : forms)
            EXPECT_EQ(hint(), "Auto") << name << " in " << language;
    }
}

}  // namespace

// Each text row's edits land in the draft field it is bound to, the number row's in its own: typed,
// cleared, and never in another row's field.
TEST_F(GroupedFormTableTest, ATextRowsEditsLandInItsOwnDraftField)
{
    make();
    ASSERT_EQ(rows(2), 2);
    EXPECT_EQ(nameAt(2, 0), "cellNumber");
    EXPECT_EQ(nameAt(2, 1), "cellReference");
    EXPECT_EQ(table->reference->txtField()->placeholderText(), "Reference");

    QTest::keyClicks(table->reference->txtField(), "PO-12");
    EXPECT_EQ(table->draft.reference, "PO-12");
    EXPECT_EQ(table->draft.number, QString());

    QTest::keyClicks(table->cellTransactionNumber()->txtField(), "BD/7");
    EXPECT_EQ(table->draft.number, "BD/7");
    EXPECT_EQ(table->draft.reference, "PO-12");

    table->reference->txtField()->selectAll();
    QTest::keyClick(table->reference->txtField(), Qt::Key_Backspace);
    EXPECT_EQ(table->draft.reference, "");
    EXPECT_EQ(table->draft.number, "BD/7");
}

// The same binding shows the draft's field: a draft changed elsewhere (another document opened for
// an edit, a converted one) is on its row after the next reload, and a row being typed keeps its
// text and cursor since the draft already holds what it shows.
TEST_F(GroupedFormTableTest, ATextRowShowsItsDraftFieldAtEachReload)
{
    make();
    EXPECT_EQ(table->cellTransactionNumber()->txtField()->text(), QString());
    table->draft = {QStringLiteral("INV/0042"), QStringLiteral("PO-9")};
    EXPECT_EQ(table->reference->txtField()->text(), QString()) << "shown only when the table reloads";
    table->reloadData();
    EXPECT_EQ(table->cellTransactionNumber()->txtField()->text(), "INV/0042");
    EXPECT_EQ(table->reference->txtField()->text(), "PO-9");

    QLineEdit* field = table->reference->txtField();
    field->setCursorPosition(2);
    QTest::keyClicks(field, "X");
    EXPECT_EQ(table->draft.reference, "POX-9");
    table->reloadDataWithAnimation(true);
    EXPECT_EQ(field->text(), "POX-9");
    EXPECT_EQ(field->cursorPosition(), 3);
}
