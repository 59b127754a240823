#pragma once

#include <functional>

#include <QString>

class BorderedTextView;
class MaterialTextField;
class TableSelectViewController;
struct PickerItem;
class QPlainTextEdit;
class QPushButton;
class QWidget;
namespace platform::ui {
class ViewController;
}

// The pieces the view-based company screens share.
namespace CompanyFormParts {

// A new Save (object name "btnSave") titled "Common-Save", 14 points, corner radius 2, in its
// disabled look.
QPushButton* makeSaveButton(QWidget* parent);
// Save's two looks: enabled, a dodgerBlueColor fill with a white title and no border;
// disabled, a solitudeBlueColor fill with a black title inside a thin black border.
void setSaveButtonLook(QPushButton* button, bool enabled);
// A one-line field: black 14-point text under a mediumGreyColor placeholder and underline, no
// autocorrection.
MaterialTextField* makeField(const QString& placeholder, const QString& objectName);
// A bordered multi-line box, two field heights high.
BorderedTextView* makeTextBox(const QString& objectName);
// A field or box that takes no touches shows grey text.
void setInputEditable(QWidget* input, bool editable);
// Makes `view` (named "mView") the screen's root view, filling it.
void installScreenView(QWidget* screen, QWidget* view);
// While a form screen shows, the focused field is kept in sight above the keyboard.
void setKeyboardManagerEnabled(bool enabled);
// Leaving an edit screen: pops it at once when nothing changed, else asks
// "Common-DiscardConfirmation" first and pops it on "Common-Yes".
void leaveAskingIfChanged(platform::ui::ViewController* screen, bool changed);
// Pushes the account picker of a shipping-fee account over `screen`: every account of the chart,
// searchable, one choice, tagged with `tag` (a TransactionSettingsShippingAccountTag). `chosen`
// hears of the choice while `screen` lives. Answers the picker (null when none was made).
TableSelectViewController* openShippingAccountPicker(
    platform::ui::ViewController* screen, qint64 tag,
    std::function<void(TableSelectViewController* picker, const PickerItem& resource)> chosen);

}  // namespace CompanyFormParts
