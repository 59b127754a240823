#pragma once

#include <QList>
#include <QString>

class LKButton;
class LKLabel;
class QPlainTextEdit;
class QObject;
class QPushButton;
class QWidget;

#include <functional>

namespace platform::ui {
class ActivityIndicator;
}

// The pieces both satisfaction surveys are made of: the row of five rating faces, the framed
// text input that grows with its text, the send button with its spinner, and the readings of
// what the user chose and wrote.
namespace SurveyParts {

// The rating a face's tag stands for: 2000 to 5000 give "2" to "5", any other tag "1".
QString ratingForTag(int tag);
// The tag of the face of rating `rating` (1 to 5).
int tagForRating(int rating);
// The face's picture: idle, or chosen ("ic_rate4_active").
QString ratingImageName(const QString& rating, bool active);
// Ratings 1 to 3 ask what could be better, 4 and 5 what the user likes.
bool asksToEnhance(const QString& rating);

// Five faces named "buttonLevel1" to "buttonLevel5" in a centred row inside `parent`.
QWidget* makeRatingRow(QWidget* parent, QList<QPushButton*>& faces);
// Shows `rating` on its face as chosen.
void showChosen(QPushButton* face, const QString& rating);

// The height the sheet's `card` needs across the sheet (the screen's width while the sheet has
// none yet), its wrapped questions at their full height.
int fittedHeight(QWidget* card);

// The sheet's 56-point header with Close ("buttonCancel") at its right.
QWidget* makeHeader(QWidget* parent, QPushButton*& buttonCancel);
// The thank-you step ("viewSuccess") with its title and text, hidden.
QWidget* makeThankYou(QWidget* parent, LKLabel*& labelThankTitle, LKLabel*& labelYourFeedbackTitle);

// While a survey is on screen: the keyboard's comings and goings reach `owner` (the keyboard's
// height, 0 when it goes), and the keyboard manager keeps the typed field 60 points above it.
void observeKeyboard(QObject* owner, std::function<void(int keyboardHeight)> changed);
void stopObservingKeyboard(QObject* owner);

// A question label: dark, medium weight, centred, wrapping.
LKLabel* makeQuestion(QWidget* parent, const QString& name);
// A framed box ("viewContainTextViewLikeInput") holding the text input ("textviewLikeInput")
// with the placeholder of "csat_shareYourFeedbackDot".
QWidget* makeTextInput(QWidget* parent, QPlainTextEdit*& input);
// The text input's height for its text: 36 points while empty or one line; for a text measured
// h high at the input's width (more than one line), h + 17, or h + 34 when the input's content
// is more than 20 points taller than h; at most `cap`.
int inputHeight(QPlainTextEdit* input, int cap);
// How tall the input's content is as it lays it out: its lines and the document's margins.
double contentHeight(const QPlainTextEdit* input);
// The cap of the input's height on this screen: 250 points on a screen whose longer side
// exceeds 568 points, else 120.
int inputHeightCap();
// What the user wrote: the text trimmed of blanks and line ends at both ends; "" when nothing
// (or only the placeholder) is there.
QString writtenText(const QPlainTextEdit* input);

// The full-width send button `name` titled `title`, with its spinner `spinnerName` over it.
LKButton* makeSendButton(QWidget* parent, const QString& name, const QString& title,
                         const QString& spinnerName, platform::ui::ActivityIndicator*& spinner);
// The send button while a send runs (no title, the spinner turning), or back with `title`.
void showSending(LKButton* button, platform::ui::ActivityIndicator* spinner, bool sending, const QString& title);

}  // namespace SurveyParts
