/*
 * Makes and measures the pieces the survey sheets are built from: rating faces, header, questions,
 * text input, send button and thank-you step. A maker returns the outer widget and hands inner
 * ones back through reference arguments; they hang below the given parent, so Qt deletes them with
 * it, and connecting clicks is left to the caller. inputHeight derives the input's height from its
 * text, and fittedHeight the card's from its layout once pending layout requests have run.
 * Keyboard handling is shared state: observeKeyboard switches it on and stopObservingKeyboard
 * switches it off.
 */
#include "screens/csat/survey_parts.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/uitextview_ext.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/placement.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace SurveyParts {

namespace {

constexpr int kHeaderHeight = 56;
constexpr int kKeyboardDistance = 60;
constexpr int kFaceSide = 44;
constexpr int kInputStartHeight = 36;
constexpr int kInputFont = 14;
// A measured text taller than one line grows the input by a margin, or by two when the view's
// content runs more than a line past the measure.
constexpr int kInputOneLine = 20;
constexpr int kInputMargin = 17;
constexpr int kInputTallMargin = 34;
constexpr int kTallScreenSide = 568;
constexpr int kTallScreenCap = 250;
constexpr int kShortScreenCap = 120;

}  // namespace

// The reverse of tagForRating for 1 to 5: 3 gives tag 3000, which gives "3" again. Any other tag,
// 0 or 6000 for instance, reads as "1".
QString ratingForTag(int tag)
{
    switch (tag) {
    case 2000:
        return QStringLiteral("2");
    case 3000:
        return QStringLiteral("3");
    case 4000:
        return QStringLiteral("4");
    case 5000:
        return QStringLiteral("5");
    default:
        return QStringLiteral("1");
    }
}

int tagForRating(int rating)
{
    return rating * 1000;
}

QString ratingImageName(const QString& rating, bool active)
{
    // Rating "4" gives "ic_rate4", or "ic_rate4_active" once chosen.
    return QStringLiteral("ic_rate") + rating + (active ? QStringLiteral("_active") : QString());
}

bool asksToEnhance(const QString& rating)
{
    // Text that is not a number converts to 0 and so asks what to enhance.
    return rating.toInt() <= 3;
}

QWidget* makeRatingRow(QWidget* parent, QList<QPushButton*>& faces)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("ratingRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    line->setSpacing(kPadding);
    line->addStretch(1);
    // The list is refilled from empty, so index 0 is rating 1 and index 4 is rating 5. It only
    // points at the buttons; the row owns them.
    faces.clear();
    for (int rating = 1; rating <= 5; ++rating) {
        auto* face = new QPushButton(row);
        face->setObjectName(QStringLiteral("buttonLevel%1").arg(rating));
        face->setFixedSize(kFaceSide, kFaceSide);
        face->setIconSize(QSize(kFaceSide - 4, kFaceSide - 4));
        face->setIcon(UIImageExt::imageNamed(ratingImageName(QString::number(rating), false)));
        face->setCursor(Qt::PointingHandCursor);
        KitStyles::iconButton(face);
        line->addWidget(face);
        faces.append(face);
    }
    line->addStretch(1);
    return row;
}

void showChosen(QPushButton* face, const QString& rating)
{
    if (!face)
        return;
    // Changes this face alone; a face chosen earlier keeps its active picture until someone resets
    // it.
    face->setIcon(UIImageExt::imageNamed(ratingImageName(rating, true)));
}

// The height the card needs at the sheet's width. The card must already have a layout, as it is
// used without a check.
int fittedHeight(QWidget* card)
{
    const QWidget* sheet = card->parentWidget();
    // Before the sheet has been laid out its width can be 0, and the main screen's width stands in
    // for it.
    const int width = sheet && sheet->width() > 0 ? sheet->width() : platform::Screen::main().width();
    // Sizes changed just now (a growing input) reach the outer layouts through posted layout
    // requests, one level at a time: run them first.
    for (int level = 0; level < 4; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QLayout* layout = card->layout();
    layout->activate();
    // Wrapped labels get taller as the width shrinks, so their height has to be asked for at the
    // real width; the size hint may assume another one.
    if (layout->hasHeightForWidth())
        return layout->totalHeightForWidth(width);
    return std::max(card->sizeHint().height(), card->minimumSizeHint().height());
}

QWidget* makeHeader(QWidget* parent, QPushButton*& buttonCancel)
{
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("viewHeader"));
    header->setFixedHeight(kHeaderHeight);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(kPadding, 0, kPadding, 0);
    line->addStretch(1);
    buttonCancel = new QPushButton(header);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonCancel->setCursor(Qt::PointingHandCursor);
    buttonCancel->setText(platform::localized("Common-Close"));
    KitStyles::flatButton(buttonCancel, {.titleColor = UIColorExt::dodgerBlueColor()});
    line->addWidget(buttonCancel);
    return header;
}

// Both labels are made without text, which the caller sets. The step starts hidden, so it takes no
// room in the card until it is shown.
QWidget* makeThankYou(QWidget* parent, LKLabel*& labelThankTitle, LKLabel*& labelYourFeedbackTitle)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("viewSuccess"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, kPadding);
    labelThankTitle = makeQuestion(view, QStringLiteral("labelThankTitle"));
    labelYourFeedbackTitle =
        new LKLabel(view, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::greyTextColor(), Qt::AlignCenter));
    labelYourFeedbackTitle->setObjectName(QStringLiteral("labelYourFeedbackTitle"));
    labelYourFeedbackTitle->setWordWrap(true);
    labelYourFeedbackTitle->setContentsMargins(kPadding, 0, kPadding, 0);
    column->addWidget(labelThankTitle);
    column->addWidget(labelYourFeedbackTitle);
    view->hide();
    return view;
}

// Calls `changed` with the keyboard's height when it is about to show, and with 0 when it is about
// to hide. Pair it with stopObservingKeyboard for the same owner.
void observeKeyboard(QObject* owner, std::function<void(int keyboardHeight)> changed)
{
    using platform::ui::KeyboardManager;
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(owner, KeyboardManager::kKeyboardWillShowNotification, [changed](const platform::Notification& n) {
        const QVariant frame = n.userInfo.value(KeyboardManager::kKeyboardFrameEndUserInfoKey);
        // A notification without a usable frame counts as height 0, the same as a hidden keyboard.
        changed(frame.canConvert<QRect>() && frame.isValid() ? frame.toRect().height() : 0);
    });
    center.addObserver(owner, KeyboardManager::kKeyboardWillHideNotification,
                       [changed](const platform::Notification&) { changed(0); });
    KeyboardManager& keyboard = KeyboardManager::shared();
    keyboard.setEnable(true);
    keyboard.setEnableAutoToolbar(false);
    keyboard.setKeyboardDistanceFromTextField(kKeyboardDistance);
    keyboard.setShouldResignOnTouchOutside(true);
}

void stopObservingKeyboard(QObject* owner)
{
    platform::NotificationCenter::defaultCenter().removeObserver(owner);
    // The manager is one for the whole app, so this turns its handling off everywhere, not for
    // this owner alone.
    platform::ui::KeyboardManager::shared().setEnable(false);
}

LKLabel* makeQuestion(QWidget* parent, const QString& name)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkTextColor(),
                                                                Qt::AlignCenter));
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    return label;
}

QWidget* makeTextInput(QWidget* parent, QPlainTextEdit*& input)
{
    auto* frame = new QWidget(parent);
    frame->setObjectName(QStringLiteral("viewContainTextViewLikeInput"));
    KitStyles::box(frame, {.fillColor = QColor(Qt::white), .cornerRadius = 4, .borderColor = Constants::Color::borderColor()});
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(kPaddingSmall, 2, kPaddingSmall, 2);
    input = new QPlainTextEdit(frame);
    input->setObjectName(QStringLiteral("textviewLikeInput"));
    input->setFont(UIFontExt::customRegularFont(kInputFont));
    // The height is fixed, so the input does not grow by itself: inputHeight has to be applied
    // after each change of the text.
    input->setFixedHeight(kInputStartHeight);
    input->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    input->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KitStyles::plainField(input, UIColorExt::darkTextColor());
    UITextViewExt::setPlaceholder(input, platform::localized("csat_shareYourFeedbackDot"));
    UITextViewExt::setPlaceholderColor(input, UIColorExt::placeholderGreyColor());
    column->addWidget(input);
    return frame;
}

// Adds up the blocks because a plain text layout gives its document height in lines, not pixels.
// With a margin of 4 and three blocks of 18 the result is 8 + 54 = 62.
double contentHeight(const QPlainTextEdit* input)
{
    const QTextDocument* document = input->document();
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document->documentLayout());
    double height = 2 * document->documentMargin();
    if (!layout)
        return height;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        height += layout->blockBoundingRect(block).height();
    return height;
}

// Text measured at 20 or less keeps the starting 36. A measure of 40 gives 57 while the content is
// at most 60 high, and 74 beyond that. The result never exceeds `cap`; past it the scroll bar
// takes over.
int inputHeight(QPlainTextEdit* input, int cap)
{
    int height = kInputStartHeight;
    const QString text = input->toPlainText();
    if (!text.isEmpty()) {
        // A viewport not laid out yet may have no width, and the measure needs at least 1.
        const int width = std::max(1, input->viewport()->width());
        // The font must be the one makeTextInput sets, or the measure no longer matches what the
        // input draws.
        const double measured = Helpers::findHeightForText(text, width, UIFontExt::customRegularFont(kInputFont));
        if (measured > kInputOneLine) {
            // A view whose content runs well past the measured text (a line the measure misses:
            // a wrap of its own, a last empty line) takes a second margin for it.
            const bool contentRunsPast = contentHeight(input) > measured + kInputOneLine;
            height = int(measured) + (contentRunsPast ? kInputTallMargin : kInputMargin);
        }
    }
    return std::min(height, cap);
}

int inputHeightCap()
{
    const platform::Screen& screen = platform::Screen::main();
    // Taking the longer side gives the same cap in portrait and landscape. A longer side of
    // exactly 568 still gets 120.
    return std::max(screen.width(), screen.height()) > kTallScreenSide ? kTallScreenCap : kShortScreenCap;
}

// What the user wrote, trimmed. A null input counts as nothing written, and so does text equal to
// the localized placeholder.
QString writtenText(const QPlainTextEdit* input)
{
    const QString text = input ? input->toPlainText().trimmed() : QString();
    if (text == platform::localized("csat_shareYourFeedbackDot"))
        return QStringLiteral("");
    return text.isNull() ? QStringLiteral("") : text;
}

LKButton* makeSendButton(QWidget* parent, const QString& name, const QString& title, const QString& spinnerName,
                         platform::ui::ActivityIndicator*& spinner)
{
    LKButtonStyle style;
    style.backgroundColor = UIColorExt::dodgerBlueColor();
    auto* button = new LKButton(parent, style);
    button->setObjectName(name);
    button->setText(title);
    button->setFixedHeight(kButtonHeightMedium);
    spinner = new platform::ui::ActivityIndicator(button, {.color = Qt::white, .diameter = 20});
    spinner->setObjectName(spinnerName);
    spinner->setHidesWhenStopped(true);
    // Stopped from the start, and hidden while stopped, so the button shows only its title until a
    // send begins.
    spinner->stopAnimating();
    platform::ui::pin(spinner, platform::ui::centred(platform::ui::fillParent(), QSize(20, 20)));
    return button;
}

// `title` is used only when the sending ends, so a caller that starts one may pass an empty
// string. The button is not disabled here; callers need their own check against a second tap, as
// callAPI has.
void showSending(LKButton* button, platform::ui::ActivityIndicator* spinner, bool sending, const QString& title)
{
    button->setText(sending ? QString() : title);
    if (sending)
        spinner->startAnimating();
    else
        spinner->stopAnimating();
}

}  // namespace SurveyParts
