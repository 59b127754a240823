// The input cells, old and new: the number-only filter, the currency form, the locked amount row
// and its bounded shrink-to-fit, the text view's Done bar, the switch and the check box.
#include "components/lk_label.h"
#include "kit_cells_fixture.h"
#include "components/text_field_new_table_cell.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QFontMetricsF>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Drives the input cells with simulated keys, clicks, pastes and drops, and checks both what the
// widgets hold and what their delegates hear. One Recorder can serve as delegate to every cell
// kind used here: text reports land in one list and on/off reports in another, so a test reads the
// last entry or the list size to see whether a change was told. Cells are laid out with sheetOf
// before input is sent to them, and tap drains the event queue so that focus and lock changes have
// settled before the next check.
class Recorder : public TextFieldSubtitleCellDelegate,
                 public TextFieldCellDelegate,
                 public TextViewCellDelegate,
                 public SwitchCellDelegate,
                 public CheckBoxCellDelegate,
                 public TextFieldNewTableCellDelegate,
                 public TextViewNewTableCellDelegate {
public:
    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell*, const QString& text) override
    {
        texts.append(text);
    }
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell*) override { ++finished; }
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell*) override { ++started; }
    void textFieldCellTextDidChangeWithText(TextFieldCell*, const QString& text) override { texts.append(text); }
    void textViewCellTextDidChangeWithText(TextViewCell*, const QString& text) override { texts.append(text); }
    void switchCellDidChangeState(SwitchCell*, bool on) override { states.append(on); }
    void checkBoxCellDidChangeState(CheckBoxCell*, bool selected) override { states.append(selected); }
    void textFieldCell(TextFieldNewTableCell*, const QString& text) override { texts.append(text); }
    void textViewCell(TextViewNewTableCell*, const QString& text) override { texts.append(text); }

    // Five text callbacks append here in call order and the sender is not kept. A test that
    // watches several cells has to clear the list or note its size around the step it checks.
    QStringList texts;
    // Shared by the switch and the check box; true means on or selected.
    QList<bool> states;
    int started = 0;
    // Counts calls, not editing sessions: a single Return on the amount row raises it by two.
    int finished = 0;
};

class InputCellsUi : public KitCellsTest {
protected:
    // Clicks the centre of the widget, then runs the queued events, so that focus changes and
    // repaints caused by the click are done before the caller's next check.
    void tap(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        processEvents();
    }
};

}  // namespace

TEST(EntryField, NumberOnlyFilterJudgesTheReplacementAlone)
{
    struct Case {
        const char* replacement;
        bool numberOnly;
        bool allowed;
    };
    // One bad character refuses the whole replacement, as 12a shows. The empty replacement must
    // pass, because that is what a deletion amounts to. The last row is an Arabic-Indic one: it is
    // a digit to Unicode, so a filter built on QChar::isDigit would let it through.
    const Case cases[] = {
        {"5", true, true},     {",", true, true},    {"1,5", true, true},  {".", true, false},
        {"+", true, false},    {"12a", true, false}, {"", true, true},     {"1.5", true, false},
        {"abc", false, true},  {".", false, true},   {"١", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryField::shouldChangeCharacters(QString::fromUtf8(c.replacement), c.numberOnly), c.allowed)
            << c.replacement << " " << c.numberOnly;
}

TEST_F(InputCellsUi, TypingInNumberOnlyAndCurrencyModes)
{
    Recorder recorder;
    auto* plain = new TextFieldCell;
    auto* currency = new TextFieldCell;
    auto* newer = new TextFieldNewTableCell;
    sheetOf({plain, currency, newer});
    plain->setDelegate(&recorder);
    currency->setDelegate(&recorder);
    newer->setDelegate(&recorder);
    // The second flag turns on the currency form. Here it is off, so digits stay as typed, while
    // the two cells below get their thousands grouped with points.
    plain->setNumberOnly(true, false);
    currency->setNumberOnly(true, true);
    newer->setNumberOnly(true, true);

    // Each key is its own replacement, so refusing the point does not undo its neighbours: 1 and 5
    // pass and 15 remains.
    QTest::keyClicks(plain->txtField(), "1.5");  // the point is refused
    EXPECT_EQ(plain->txtField()->text(), "15");
    plain->txtField()->clear();
    QTest::keyClicks(plain->txtField(), "1,5+");
    EXPECT_EQ(plain->txtField()->text(), "1,5");
    QTest::keyClick(plain->txtField(), Qt::Key_Backspace);  // deleting always goes
    EXPECT_EQ(plain->txtField()->text(), "1,");

    QApplication::clipboard()->setText("12a");  // a paste is judged as a whole
    QTest::keyClick(plain->txtField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain->txtField()->text(), "1,");
    QApplication::clipboard()->setText("25");
    // The cursor still stands after the comma, so the accepted paste turns 1, into 1,25.
    QTest::keyClick(plain->txtField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain->txtField()->text(), "1,25");
    // So is a dropped text.
    QMimeData dropped;
    dropped.setText("7x");
    // The event keeps a bare pointer to the mime data, which therefore has to outlive it.
    // sendEvent delivers at once, so both can live on the stack.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plain->txtField(), &drop);
    EXPECT_EQ(plain->txtField()->text(), "1,25");
    plain->txtField()->setText("1,");

    // Emptied so that the index used below counts the keys of this run: 1, 12, 123 and then 1.234
    // at index 3.
    recorder.texts.clear();
    QTest::keyClicks(currency->txtField(), "1234567");
    EXPECT_EQ(currency->txtField()->text(), "1.234.567");
    EXPECT_EQ(recorder.texts.last(), "1.234.567");
    EXPECT_EQ(recorder.texts.value(3), "1.234");  // grouped every time
    // Grouping stops at the comma: the whole part keeps its points, while the decimals 123456 get
    // none.
    QTest::keyClicks(currency->txtField(), ",1234567");  // the seventh decimal is dropped
    EXPECT_EQ(currency->txtField()->text(), "1.234.567,123456");

    QTest::keyClicks(newer->txtField(), "98765");
    EXPECT_EQ(newer->txtField()->text(), "98.765");
    EXPECT_EQ(recorder.texts.last(), "98.765");

    // Programmatic input tells nobody; the default keyboard takes anything; no delegate is fine.
    const int told = recorder.texts.size();
    // Both cells still have the recorder as delegate, so an unchanged count comes from silent
    // setters and not from a missing listener.
    newer->configure("5000", "Price");
    plain->setInput("abc");
    EXPECT_EQ(recorder.texts.size(), told);
    plain->setNumberOnly(false, false);
    // Switching the keyboard leaves auto-correction off (the newer forms' e-mail row).
    for (TextFieldCell* cell : {plain, static_cast<TextFieldCell*>(newer)})
        EXPECT_TRUE(cell->txtField()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    newer->setNumberOnly(false, false);
    EXPECT_TRUE(newer->txtField()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    // The mode can be asked of the bare line edit, without going through its cell.
    EXPECT_FALSE(EntryField::isNumberOnly(newer->txtField()));
    plain->setDelegate(nullptr);
    plain->txtField()->clear();
    // The text mixes letters with a point and a plus, which the number filter refuses. The count
    // in told dates from before the delegate was removed, so it also shows that the recorder is no
    // longer reached.
    QTest::keyClicks(plain->txtField(), "a.b+c");
    EXPECT_EQ(plain->txtField()->text(), "a.b+c");
    EXPECT_EQ(recorder.texts.size(), told);
}

// The row is locked by disabling its line edit, and a tap on the cell enables and focuses it.
// Return, shouldDoneKeyboard and a plain loss of focus are each tried after a fresh tap, since
// each one leaves the row locked again.
TEST_F(InputCellsUi, AmountRowUnlocksOnATapAndLocksOnEveryWayOut)
{
    Recorder recorder;
    auto* amount = new TextFieldSubtitleCell;
    amount->setDelegate(&recorder);
    amount->configureCellWithTitle("Payment Amount", "0,00", "");
    amount->setNumberOnly(true, true);
    amount->setIdentifier("txtAmount");
    QWidget* sheet = sheetOf({amount});
    testsupport::saveScreenshot(sheet, "kit/text_field_subtitle_cell-locked");

    EXPECT_FALSE(amount->txtSubtitle()->isEnabled());
    amount->setFocus(true);  // a locked row is not unlocked from code
    EXPECT_FALSE(amount->txtSubtitle()->isEnabled());
    EXPECT_EQ(recorder.started, 0);

    // The tap goes to the cell, because a disabled line edit does not react to the mouse itself.
    tap(amount);
    EXPECT_EQ(recorder.started, 1);
    EXPECT_TRUE(amount->txtSubtitle()->isEnabled());
    EXPECT_TRUE(amount->txtSubtitle()->hasFocus());
    QTest::keyClicks(amount->txtSubtitle(), "2500000");
    EXPECT_EQ(amount->txtSubtitle()->text(), "2.500.000");
    amount->setError(true);
    EXPECT_EQ(amount->txtSubtitle()->palette().color(QPalette::Text), QColor(0xFF, 0x3B, 0x30));
    testsupport::saveScreenshot(sheet, "kit/text_field_subtitle_cell-error");
    amount->setError(false);
    EXPECT_EQ(amount->txtSubtitle()->palette().color(QPalette::Text), UIColorExt::defaultDetailTextColor());

    // Return: the finish step, then the end of editing it causes: told twice, locked.
    QTest::keyClick(amount->txtSubtitle(), Qt::Key_Return);
    // A delegate's finish handler must therefore bear being run twice for one Return.
    EXPECT_EQ(recorder.finished, 2);
    EXPECT_FALSE(amount->txtSubtitle()->isEnabled());
    EXPECT_FALSE(amount->txtSubtitle()->hasFocus());

    tap(amount);
    amount->shouldDoneKeyboard();
    EXPECT_FALSE(amount->txtSubtitle()->isEnabled());
    tap(amount);
    amount->txtSubtitle()->clearFocus();  // any other way out locks it as well
    EXPECT_FALSE(amount->txtSubtitle()->isEnabled());
}

TEST_F(InputCellsUi, ShrinkToFitStepsDownAndStopsAtItsBound)
{
    auto* amount = new TextFieldSubtitleCell;
    amount->setNumberOnly(true, true);
    sheetOf({amount});
    tap(amount);
    QLineEdit* field = amount->txtSubtitle();
    QTest::keyClicks(field, "123");
    EXPECT_EQ(amount->fontSize(), EntryField::kFontSize);
    EXPECT_TRUE(amount->textFits());

    // With the 123 already there, 35 digits have been typed. Grouped in threes they take 11
    // points, which makes 46 characters.
    QTest::keyClicks(field, "45678901234567890123456789012345");
    EXPECT_LT(amount->fontSize(), EntryField::kFontSize);
    EXPECT_TRUE(amount->textFits());
    // Measured again with the font the field really carries, so a fontSize that was reported but
    // not applied would fail here. Five pixels of the width are kept free.
    EXPECT_LE(QFontMetricsF(field->font()).horizontalAdvance(field->text()), field->width() - 5);
    // The size goes down in half points: from 17 to 12.5, for example, is 4.5, which leaves no
    // remainder. Halves are exact in binary, so the comparison with zero holds.
    EXPECT_DOUBLE_EQ(std::fmod(EntryField::kFontSize - amount->fontSize(), 0.5), 0.0);
    testsupport::saveScreenshot(amount->parentWidget(), "kit/text_field_subtitle_cell-shrunk");

    // Deleting brings the size back up: every edit starts again from 17.
    const double shrunk = amount->fontSize();
    // Thirty of the 35 digits go, leaving a text about as short as 12.345.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_GT(amount->fontSize(), shrunk);

    // An amount that never fits stops at the smallest size and says so, instead of looping.
    field->setText(QString(400, u'8'));
    double points = 0;
    // Called directly to see both results: false says that the text still overflows, and the size
    // reached comes back through the pointer.
    EXPECT_FALSE(EntryField::shrinkFontToFit(field, EntryField::kFontSize, &points));
    EXPECT_GE(points, EntryField::kMinimumFontSize);
    // A field with no width yet keeps its size and reports that nothing was fitted.
    QLineEdit unlaid;
    // No font size could fit a width of zero, so the call has to give back the starting size and
    // not run down to the minimum.
    unlaid.resize(0, 30);
    unlaid.setText("1.000");
    EXPECT_FALSE(EntryField::shrinkFontToFit(&unlaid, EntryField::kFontSize, &points));
    EXPECT_EQ(points, EntryField::kFontSize);
}

TEST_F(InputCellsUi, TextViewStartsOnATapAndClosesWithDone)
{
    Recorder recorder;
    auto* address = new TextViewCell;
    auto* newer = new TextViewNewTableCell;
    address->setDelegate(&recorder);
    newer->setDelegate(&recorder);
    address->configureCellWithPlaceholder("Billing Address", "Jl. Sudirman No. 1");
    newer->configure("Shipping Address", "");
    QWidget* sheet = sheetOf({address, newer});
    EXPECT_TRUE(recorder.texts.isEmpty());  // set from code: nobody told

    // The tap lands on the label and not on the text view, which must get the focus all the same.
    tap(address->lblPlaceholder());
    EXPECT_TRUE(address->textView()->hasFocus());
    EXPECT_TRUE(address->inputAccessoryView()->isVisible());
    // Text set from code leaves the cursor at the start, so without this move the typed words
    // would land before the address.
    address->textView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(address->textView(), ", Jakarta");
    EXPECT_EQ(recorder.texts.last(), "Jl. Sudirman No. 1, Jakarta");
    testsupport::saveScreenshot(sheet, "kit/text_view_cell-editing");
    tap(address->inputAccessoryView()->doneButton());
    EXPECT_FALSE(address->textView()->hasFocus());
    EXPECT_FALSE(address->inputAccessoryView()->isVisible());

    tap(newer);
    EXPECT_TRUE(newer->textView()->hasFocus());
    QTest::keyClicks(newer->textView(), "Gudang");
    EXPECT_EQ(recorder.texts.last(), "Gudang");
}

TEST_F(InputCellsUi, SwitchAndCheckBoxRows)
{
    Recorder recorder;
    auto* pin = new SwitchCell;
    auto* locked = new SwitchCell;
    auto* box = new CheckBoxCell;
    auto* unanswered = new CheckBoxCell;
    // The bare delegate with its default callback, which stands for a listener that does not
    // accept the change.
    CheckBoxCellDelegate silent;
    pin->setDelegate(&recorder);
    box->setDelegate(&recorder);
    unanswered->setDelegate(&silent);
    pin->setSwitchTitle("PIN");
    locked->setSwitchTitle("Face ID");
    locked->setSwitchOn(true);
    locked->setSwitchDisable(true);
    box->configureCellWithTitle("Sales Invoice", false);
    unanswered->configureCellWithTitle("Sales Order", true);
    QWidget* sheet = sheetOf({pin, locked, box, unanswered});

    pin->setSwitchOn(true);  // from code: not told
    EXPECT_TRUE(recorder.states.isEmpty());
    // The switch was just turned on from code, so the tap turns it off and the one recorded state
    // is false.
    tap(pin->switchPIN());
    EXPECT_EQ(recorder.states, QList<bool>{false});
    EXPECT_FALSE(pin->switchPIN()->isChecked());
    tap(locked->switchPIN());
    EXPECT_TRUE(locked->switchPIN()->isChecked());  // disabled: no change

    tap(box);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(box->checkBoxImageName(), "Selected");
    EXPECT_EQ(recorder.states.last(), true);
    tap(unanswered);  // a delegate that does not take the change leaves the box
    EXPECT_TRUE(unanswered->isSelected());
    EXPECT_EQ(unanswered->checkBoxImageName(), "Selected");
    testsupport::saveScreenshot(sheet, "kit/switch_check_box_cells");

    // The box was selected by the earlier tap. With interaction off, a further tap must neither
    // report nor deselect it.
    box->enableUserInteraction(false);
    const int told = recorder.states.size();
    tap(box);
    EXPECT_EQ(recorder.states.size(), told);
    EXPECT_TRUE(box->isSelected());
}
