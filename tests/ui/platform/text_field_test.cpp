// The one field with a "should change characters" hook, and the amount rule put on it: typing,
// pasting and dropping ask first, deletions pass, and each edit is regrouped behind the prefix.
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::TextField;

namespace {

class CheckedTextFieldUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        field = new TextField;
        field->show();
        field->setFocus();
    }
    void TearDown() override { delete field; }

    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(field, QKeySequence::Paste);
    }

    TextField* field = nullptr;
};

TEST_F(CheckedTextFieldUi, TheHookSeesEachInsertionWithTheRangeItReplacesAndMayRefuseIt)
{
    struct Asked {
        int location;
        int length;
        QString replacement;
    };
    QList<Asked> asked;
    field->setShouldChangeCharacters([&](int location, int length, const QString& replacement) {
        asked.append({location, length, replacement});
        return replacement != QStringLiteral("x") && !replacement.contains(QLatin1Char('!'));
    });
    QSignalSpy edited(field, &QLineEdit::textEdited);
    QTest::keyClicks(field, "abxc");
    EXPECT_EQ(field->text(), "abc");
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked[2].replacement, "x");
    EXPECT_EQ(asked[3].location, 2);

    field->setSelection(0, 2);
    paste(QStringLiteral("zz"));
    EXPECT_EQ(field->text(), "zzc");
    EXPECT_EQ(asked.last().location, 0);
    EXPECT_EQ(asked.last().length, 2);
    EXPECT_GE(edited.count(), 4);  // a paste is an edit too

    paste(QStringLiteral("no!"));
    EXPECT_EQ(field->text(), "zzc");
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);  // deletions are not asked for
    EXPECT_EQ(field->text(), "zz");
    EXPECT_EQ(asked.last().replacement, "no!");

    // A dropped text that the hook refuses is not taken.
    QMimeData dropped;
    dropped.setText(QStringLiteral("drop!"));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(CheckedTextFieldUi, TheAmountRuleRegroupsEachEditBehindItsPrefixAndHandsOnTheRawText)
{
    QStringList handed;
    AmountInput::Options options;
    options.maxLength = 13;
    options.prefix = QStringLiteral("Rp. ");
    field->setText(QStringLiteral("Rp. 0"));
    AmountInput::install(field, options, [&](const QString& raw) { handed.append(raw); });
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "12a34");
    EXPECT_EQ(field->text(), "Rp. 1.234");
    EXPECT_EQ(handed.last(), "1234");
    paste(QStringLiteral("5,25"));
    EXPECT_EQ(field->text(), "Rp. 12.345,25");
    EXPECT_EQ(handed.last(), "12345,25");
    QTest::keyClicks(field, "9");  // past the 13 characters shown
    EXPECT_EQ(field->text(), "Rp. 12.345,25");

    // A maximum caps what is shown.
    TextField capped;
    AmountInput::Options percent;
    percent.maxValue = [] { return std::optional<double>(100); };
    AmountInput::install(&capped, percent, {});
    capped.show();
    capped.setFocus();
    QTest::keyClicks(&capped, "150");
    EXPECT_EQ(capped.text(), "100");
}

}  // namespace
