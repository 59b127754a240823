// The labelled text field: its value, caption and placeholder, the eye icon of a password field
// and the room it takes from the field, driven offscreen.
#include "components/lk_label.h"
#include "components/lk_text_field.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uiimage_ext.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using platform::ui::ImageView;

namespace {

// Compares what the eye icon really shows, by its pixels, and taps it with real mouse events.
// Nothing here sets the password state directly, so the tests go the way a user's tap does.
class TextFieldUi : public testsupport::ScreenTest {
protected:
    // QIcon has no equality of its own, so both icons are drawn at the same size and their images
    // compared.
    static QImage picture(const QIcon& icon) { return icon.pixmap(QSize(24, 24)).toImage(); }
    // The expected picture is tinted with the icon colour of a default style, so the match holds
    // for fields that keep that style.
    static bool shows(const ImageView* view, const char* name)
    {
        return picture(view->image()) ==
               picture(UIImageExt::imageNamedWithColor(QString::fromLatin1(name), LKTextFieldStyle().iconColor));
    }
    void tapEye(LKTextField* field)
    {
        QTest::mouseClick(field->imgRight(), Qt::LeftButton, {}, field->imgRight()->rect().center());
        processEvents();
    }
};

}  // namespace

// The trimming happens when the value is read: the inner field keeps what was put in, and text()
// returns it without the outer spaces and tabs. A line break ends the trimming, so in the last
// case the no-break space before it goes, while the break itself stays.
TEST_F(TextFieldUi, ValueDropsSpacesAndTabsAtTheEndsOnly)
{
    // The maker returns a plain pointer and the field gets no parent here, so the unique_ptr owns
    // it.
    const std::unique_ptr<LKTextField> field(LKTextField::initWithLabelText("Name", "Your name"));
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"  PT Maju\t ", "PT Maju"},
        {"\t\t", ""},
        {"\nPT Maju\n", "\nPT Maju\n"},  // line breaks stay
        {" a b ", "a b"},
        // Every space of the whitespace set goes: a no-break and an ideographic space too.
        {QString::fromUtf16(u"\u00A0PT Maju\u3000"), "PT Maju"},
        {QString::fromUtf16(u"\u00A0\nPT\u2009"), "\nPT"},
    };
    for (const auto& [typed, value] : cases) {
        field->setText(typed);
        EXPECT_EQ(field->textField()->text(), typed);  // put in unchanged
        // The typed text is added to the failure message, since several cases differ in characters
        // that cannot be told apart when printed.
        EXPECT_EQ(field->text(), value) << typed.toStdString();
    }
}

TEST_F(TextFieldUi, CaptionAndPlaceholderFromTheMakers)
{
    // A null caption and an empty placeholder are both accepted and give empty texts. A field not
    // marked as a password keeps its eye icon hidden.
    const std::unique_ptr<LKTextField> plain(LKTextField::initWithLabelText(QString(), ""));
    EXPECT_TRUE(plain->label()->text().isEmpty());
    EXPECT_TRUE(plain->textField()->placeholderText().isEmpty());
    EXPECT_TRUE(plain->imgRight()->isHidden());
    EXPECT_FALSE(plain->isPasswordShown());

    const std::unique_ptr<LKTextField> email(LKTextField::initWithLabelText(
        "E-mail", "name@company.com", Qt::AlignRight, Qt::ImhEmailCharactersOnly, false, false));
    EXPECT_EQ(email->label()->text(), "E-mail");
    // QFontInfo gives the size of the font really in use; QFont::pixelSize() would be -1 for a
    // font set in points.
    EXPECT_EQ(QFontInfo(email->label()->font()).pixelSize(), 14);
    EXPECT_EQ(email->textField()->placeholderText(), "name@company.com");
    EXPECT_EQ(email->textField()->alignment(), Qt::AlignRight);
    // The e-mail hint was passed in, yet the two hints against capitals and predictions hold
    // beside it: the hints are combined, none replaces another.
    EXPECT_TRUE(email->textField()->inputMethodHints().testFlag(Qt::ImhEmailCharactersOnly));
    EXPECT_TRUE(email->textField()->inputMethodHints().testFlag(Qt::ImhNoAutoUppercase));
    EXPECT_TRUE(email->textField()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
}

// Puts a plain and a password field of equal width in one column, so the room taken by the eye can
// be measured as the difference between them. The second half types a password and toggles it
// twice.
TEST_F(TextFieldUi, EyeIconTogglesThePasswordAndTakesThirtyEightPointsOfTheField)
{
    auto* sheet = new QWidget;
    platform::ui::setBackgroundColor(sheet, Qt::white);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    auto* name = LKTextField::initWithLabelText("Username", "Enter your username");
    auto* password = LKTextField::initWithLabelText("Password", "Enter your password");
    column->addWidget(name);
    column->addWidget(password);
    name->setText("budi@lekora.test");
    password->setSecureTextEntry(true);
    show(sheet);
    processEvents();
    testsupport::saveScreenshot(sheet, "kit/lk_text_field-empty_password");

    // The plain field ends 8 points before the edge. The password field stops 8 points before the
    // icon, which itself ends 8 before the edge. The difference is thus the icon plus one gap: 30
    // + 8 = 38.
    EXPECT_EQ(name->textField()->width() - password->textField()->width(), 38);
    EXPECT_EQ(password->textField()->geometry().right() + 1 + 8, password->imgRight()->x());
    EXPECT_EQ(password->imgRight()->geometry().right() + 1, password->width() - 8);
    EXPECT_EQ(name->textField()->geometry().right() + 1, name->width() - 8);
    // The separator starts 8 points below the field: bottom() is the last row inside, so 1 is
    // added before the gap.
    EXPECT_EQ(name->separator()->y(), name->textField()->geometry().bottom() + 1 + 8);
    EXPECT_EQ(name->separator()->height(), 1);
    EXPECT_TRUE(name->separator()->geometry().bottom() < name->height());  // drawn, not cut off

    // Hidden at first, shown after one tap, hidden again after the second.
    EXPECT_EQ(password->textField()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(shows(password->imgRight(), "PasswordVisibilityOff"));
    // Typed while the field is hidden; the same text is read back after both toggles, so changing
    // the echo mode must not clear it.
    QTest::keyClicks(password->textField(), "rahasia123");
    tapEye(password);
    // State, echo mode and icon are checked together after each tap, because they could drift
    // apart if one were left out of the toggle.
    EXPECT_TRUE(password->isPasswordShown());
    EXPECT_EQ(password->textField()->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(shows(password->imgRight(), "PasswordVisibilityOn"));
    testsupport::saveScreenshot(sheet, "kit/lk_text_field-password_shown");
    tapEye(password);
    EXPECT_FALSE(password->isPasswordShown());
    EXPECT_EQ(password->textField()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(shows(password->imgRight(), "PasswordVisibilityOff"));
    EXPECT_EQ(password->text(), "rahasia123");
    testsupport::saveScreenshot(sheet, "kit/lk_text_field-password_hidden");
}
