// The placeholder of multi-line text views: made on first write, shown while the text is empty.
#include "components/uitextview_ext.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {

// Exercises the placeholder that UITextViewExt lays over a text edit as a child label of its
// viewport. The first write creates that label and later writes reuse it, while reading creates
// nothing and gives nullopt. Its visibility follows the text, whether typed or set from code. The
// fixture shows the field and drains events first, because a child widget counts as visible only
// when its parents are shown too.
class PlaceholderUi : public testsupport::ScreenTest {
protected:
    QTextEdit* messageField()
    {
        auto* field = show(new QTextEdit);
        field->setFixedHeight(160);
        processEvents();
        return field;
    }
    // Null until a placeholder has been written. It returns the first match, so a second label
    // would go unnoticed here and is counted separately with findChildren.
    static CustomPlaceholderLabel* label(const QAbstractScrollArea* field)
    {
        return field->viewport()->findChild<CustomPlaceholderLabel*>();
    }
};

}  // namespace

TEST_F(PlaceholderUi, ReadingMakesNoLabelAndTheFirstWriteShowsItInThePlaceholderGrey)
{
    QTextEdit* field = messageField();
    EXPECT_EQ(UITextViewExt::placeholder(field), std::nullopt);
    EXPECT_EQ(UITextViewExt::placeholderColor(field), std::nullopt);
    // Looked up after both reads, to prove that asking for the text or the colour has no side
    // effect.
    EXPECT_EQ(label(field), nullptr);

    // A text without a colour shows: the label starts in the placeholder grey, not clear.
    UITextViewExt::setPlaceholder(field, QStringLiteral("Message"));
    ASSERT_NE(label(field), nullptr);
    EXPECT_TRUE(label(field)->isVisible());
    EXPECT_EQ(UITextViewExt::placeholderColor(field), UITextViewExt::defaultPlaceholderColor());
    // If the default colour itself were clear, the equality above would still hold and nothing
    // could be seen.
    EXPECT_GT(UITextViewExt::placeholderColor(field)->alpha(), 0);
    // QFontInfo gives the size of the font in use; QFont::pixelSize would be -1 for a font set in
    // points.
    EXPECT_EQ(QFontInfo(label(field)->font()).pixelSize(), 14);
    screenshot(QStringLiteral("kit/text_view_placeholder-empty"));

    UITextViewExt::setPlaceholder(field, QStringLiteral("Write a message to the customer"));
    UITextViewExt::setPlaceholderColor(field, UIColorExt::mediumGreyColor());
    EXPECT_EQ(field->viewport()->findChildren<CustomPlaceholderLabel*>().size(), 1);
    EXPECT_EQ(UITextViewExt::placeholder(field), QStringLiteral("Write a message to the customer"));
    EXPECT_EQ(UITextViewExt::placeholderColor(field), UIColorExt::mediumGreyColor());
}

TEST_F(PlaceholderUi, ThePlaceholderShowsExactlyWhileTheTextIsEmpty)
{
    QTextEdit* field = messageField();
    UITextViewExt::setPlaceholder(field, QStringLiteral("Message"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_H);
    EXPECT_FALSE(label(field)->isVisible());
    screenshot(QStringLiteral("kit/text_view_placeholder-typed"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(label(field)->isVisible());

    field->setPlainText(QStringLiteral("Dear customer"));
    EXPECT_FALSE(label(field)->isVisible());
    field->selectAll();
    // QTextEdit also emits textChanged for formatting, so the label has to look at the text itself
    // and not merely react to the signal.
    field->setFontWeight(QFont::Bold);  // a change of format only
    field->setTextColor(Qt::red);
    EXPECT_FALSE(label(field)->isVisible());
    field->setPlainText(QString());
    EXPECT_TRUE(label(field)->isVisible());

    auto* plain = new QPlainTextEdit(field->parentWidget());
    plain->setPlainText(QStringLiteral("Notes"));
    UITextViewExt::setPlaceholder(plain, QStringLiteral("Notes"));
    EXPECT_FALSE(label(plain)->isVisible());  // the text it holds already hides it
}

TEST_F(PlaceholderUi, ALongPlaceholderWrapsWithinTheTextArea)
{
    QTextEdit* field = messageField();
    UITextViewExt::setPlaceholder(field, QStringLiteral("Write the message that goes with the invoice: payment terms, "
                                                        "the bank account to pay into and anything the customer should know"));
    processEvents();
    const QRect placed = label(field)->geometry();
    EXPECT_LE(placed.right(), field->viewport()->width());
    // Tells two lines from one: with a font height of 17 the bound is 32, which a single line of
    // 17 misses and two lines of 34 pass.
    EXPECT_GT(placed.height(), 2 * label(field)->fontMetrics().height() - 2);
}
