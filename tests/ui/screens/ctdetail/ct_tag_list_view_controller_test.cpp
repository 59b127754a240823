// The tags editor: the count, the chips and the Remove row of the tags handed in, a chip tap that
// removes its tag, the tag picker it opens and whose Save alone replaces the chips, and its answers
// to the form that opened it.
#include "answer_test.h"

#include "../pickers/fake_picker_view_model.h"

#include "components/lk_label.h"
#include "components/lk_token_select_view.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"

#include <QLabel>

using platform::ui::IndexPath;
using Tags = QList<std::shared_ptr<TransactionTag>>;

namespace {

std::shared_ptr<TransactionTag> tag(qint64 id, const QString& name)
{
    auto t = std::make_shared<TransactionTag>();
    t->ID = id;
    t->name = name;
    return t;
}

QStringList namesOf(const Tags& tags)
{
    QStringList names;
    for (const auto& t : tags)
        names << t->name;
    return names;
}

class CTTagListViewControllerTest : public ctdetailtest::AnswerTest {
protected:
    CTTagListViewController* open(const Tags& tags)
    {
        editor = new CTTagListViewController;
        editor->setAnswerTarget(opener);
        editor->setTag(tags);
        push(editor.data());
        processEvents();
        return editor;
    }
    QString count(int n) const
    {
        return platform::localized(n > 1 ? "ReportFilter-TagsSelected" : "ReportFilter-TagSelected").arg(n);
    }
    TagCell* chip(int index) const
    {
        return qobject_cast<TagCell*>(editor->collectionView()->cellForItemAtIndexPath(IndexPath::forRow(index, 0)));
    }
    Tags answeredTags()
    {
        EXPECT_EQ(answers.size(), 1);
        EXPECT_TRUE(otherAnswers.isEmpty());
        if (answers.isEmpty())
            return {};
        EXPECT_EQ(answers.first().name, kNotificationSubmitCTTag);
        return answers.takeFirst().userInfo.value(NotificationKey::kTags).value<Tags>();
    }

    QPointer<CTTagListViewController> editor;
};

TEST_F(CTTagListViewControllerTest, WithoutTagsThereIsNoRemoveRowAndDoneAnswersAnEmptyList)
{
    open({});
    EXPECT_EQ(editor->lblTagTitle()->text(), platform::localized("Select-Tags"));
    EXPECT_EQ(editor->lblTag()->text(), count(0));
    EXPECT_FALSE(editor->isRemoveRowShown());
    EXPECT_EQ(editor->tableView()->numberOfRowsInSection(CTTagListViewController::kSectionRemove), 0);
    EXPECT_EQ(editor->heightTagCollectionView(), 0);
    screenshot("ctdetail/ct_tag_list-empty");
    QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
    EXPECT_TRUE(answeredTags().isEmpty());
    finishTransitions();
    EXPECT_TRUE(backAtOpener());
}

TEST_F(CTTagListViewControllerTest, ATappedChipRemovesItsTagAndTheRemoveRowStaysUntilTheEditorCloses)
{
    const Tags handed{tag(1, "Jakarta"), tag(2, "Ekspor"), tag(3, "Proyek Bandung"), tag(4, "Q3")};
    open(handed);
    EXPECT_EQ(editor->lblTag()->text(), count(4));
    EXPECT_TRUE(editor->isRemoveRowShown());
    EXPECT_GT(editor->heightTagCollectionView(), CTTagListViewController::kEmptyChipAreaHeight);
    ASSERT_NE(chip(2), nullptr);
    EXPECT_EQ(chip(2)->lblTitle()->text(), "Proyek Bandung");
    screenshot("ctdetail/ct_tag_list-filled");

    QTest::mouseClick(chip(2), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(namesOf(editor->tags()), (QStringList{"Jakarta", "Ekspor", "Q3"}));
    EXPECT_EQ(editor->lblTag()->text(), count(3));
    EXPECT_EQ(handed.size(), 4) << "the form's list is left alone";

    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(chip(0), Qt::LeftButton);
        processEvents();
    }
    EXPECT_TRUE(editor->tags().isEmpty());
    EXPECT_EQ(editor->lblTag()->text(), count(0));
    EXPECT_EQ(editor->heightTagCollectionView(), 0);
    EXPECT_TRUE(editor->isRemoveRowShown());
    QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
    EXPECT_TRUE(answeredTags().isEmpty());
}

TEST_F(CTTagListViewControllerTest, RemoveAnswersAnEmptyListAndBackAnswersNothing)
{
    open({tag(1, "Jakarta")});
    navigationController()->popViewController(false);
    finishTransitions();
    EXPECT_TRUE(answers.isEmpty());

    open({tag(1, "Jakarta")});
    tapRow(editor->tableView(), 0, CTTagListViewController::kSectionRemove);
    EXPECT_TRUE(answeredTags().isEmpty());
    finishTransitions();
    EXPECT_TRUE(backAtOpener());
}

TEST_F(CTTagListViewControllerTest, OnlyTheSaveOfTheTagPickerItOpenedReplacesTheChips)
{
    open({tag(1, "Jakarta")});
    EXPECT_EQ(editor->lblTag()->text(), count(1));

    // The report filters' tag picker speaks to its own screen, never to this editor.
    platform::NotificationCenter::defaultCenter().post(kNotificationSelectFilterTag, nullptr,
                                                       {{NotificationKey::kSelectedTags, QVariant::fromValue(Tags{})}});
    EXPECT_EQ(namesOf(editor->tags()), QStringList{"Jakarta"});

    tapRow(editor->tableView(), 0, CTTagListViewController::kSectionTags);
    finishTransitions();
    auto* picker = qobject_cast<TableSelectViewController*>(top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->type(), SelectTypeTag);
    EXPECT_EQ(picker->dictOfSelectedResources().keys(), QList<qint64>{1}) << "the chips are chosen in the picker";

    // The user ticks a second tag in the picker and saves.
    auto model = std::make_unique<FakePickerViewModel>();
    auto log = model->log;
    picker->setViewModel(std::move(model));
    picker->shouldRefresh();
    ASSERT_FALSE(log->calls.isEmpty());
    QList<PickerItem> page;
    for (const auto& t : {tag(1, "Jakarta"), tag(2, "Ekspor")})
        page << *PickerItem::of(SelectTypeTag, t);
    log->calls.last().onSuccess(page, 1);
    processEvents();
    const auto rows = picker->valueArray();
    for (int section = 0; section < rows.size(); ++section) {
        for (int row = 0; row < rows.at(section).size(); ++row) {
            if (rows.at(section).at(row).ID == 2)
                picker->tableSelectViewDidSelectRowAtIndexPath(picker->mView(), IndexPath::forRow(row, section));
        }
    }
    picker->saveButtonDidClick();
    finishTransitions();
    EXPECT_EQ(top(), editor.data());
    EXPECT_EQ(namesOf(editor->tags()), (QStringList{"Jakarta", "Ekspor"}));
    EXPECT_EQ(editor->lblTag()->text(), count(2));
    EXPECT_TRUE(answers.isEmpty()) << "the form hears of the tags only on Done";

    QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
    EXPECT_EQ(namesOf(answeredTags()), (QStringList{"Jakarta", "Ekspor"}));
}

TEST_F(CTTagListViewControllerTest, ALongTagNameTakesAFullWidthChip)
{
    open({tag(1, QString("Proyek pembangunan gedung kantor cabang Surabaya tahap kedua"))});
    const int width = editor->collectionView()->width();
    EXPECT_EQ(editor->sizeForItemAtIndexPath(editor->collectionView(), IndexPath::forRow(0, 0)).width(), width - 32);
    screenshot("ctdetail/ct_tag_list-long_name");
}

}  // namespace
