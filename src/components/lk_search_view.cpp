/*
 * Runs a search bar whose field reports key and input-method edits just before QLineEdit applies
 * them. The field knows nothing of the bar: it calls the function members that initialization()
 * fills, and those pass the event to the delegate. The clear button follows textChanged instead,
 * so text set from code counts too. initialization() creates the child widgets and must run before
 * the bar is resized, read or cleared.
 */
#include "components/lk_search_view.h"

#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <cmath>

namespace {
// The magnifier's side as a share of the bar's height.
constexpr double kIconShare = 0.37;
}  // namespace

SearchTextField::SearchTextField(QWidget* parent) : QLineEdit(parent) {}

// With a selection the report covers it, otherwise it is an insertion of length 0 at the cursor.
// In "milk" with "il" selected, typing a gives (1, 2, "a"); unselected, with the cursor at the
// end, it gives (4, 0, "a").
void SearchTextField::reportReplacement(const QString& newString)
{
    if (!shouldChange)
        return;
    if (hasSelectedText())
        shouldChange(selectionStart(), selectionLength(), newString);
    else
        shouldChange(cursorPosition(), 0, newString);
}

// Works out which range the key is about to change and reports it before QLineEdit acts. A
// read-only field, or one without shouldChange, skips the reporting.
void SearchTextField::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly() || !shouldChange) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).value(0);
        if (!pasted.isEmpty())
            reportReplacement(pasted);
    } else if (event->matches(QKeySequence::Cut)) {
        if (hasSelectedText())
            reportReplacement(QString());
    } else if (event->key() == Qt::Key_Backspace) {
        // Without a selection the character before the cursor goes: at position 3 the report is
        // (2, 1, empty). At position 0 there is nothing to delete, so nothing is reported.
        if (hasSelectedText())
            reportReplacement(QString());
        else if (cursorPosition() > 0)
            shouldChange(cursorPosition() - 1, 1, QString());
    } else if (event->key() == Qt::Key_Delete) {
        if (hasSelectedText())
            reportReplacement(QString());
        else if (cursorPosition() < text().size())
            shouldChange(cursorPosition(), 1, QString());
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()
               && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // Arrow keys carry no text, Return is not printable and shortcuts hold Ctrl or Meta, so
        // none of them is taken for typing.
        reportReplacement(event->text());
    }
    // Must come last: the positions sent above refer to the text as it stood before this call.
    QLineEdit::keyPressEvent(event);
}

void SearchTextField::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed text is reported only once it is committed; until then the preedit text is not part
    // of text().
    if (shouldChange && !event->commitString().isEmpty())
        reportReplacement(event->commitString());
    QLineEdit::inputMethodEvent(event);
}

void SearchTextField::focusInEvent(QFocusEvent* event)
{
    if (didBeginEditing)
        didBeginEditing();
    QLineEdit::focusInEvent(event);
}

void SearchTextField::focusOutEvent(QFocusEvent* event)
{
    if (didEndEditing)
        didEndEditing();
    QLineEdit::focusOutEvent(event);
}

LKSearchView::LKSearchView(QWidget* parent) : BaseView(parent) {}

void LKSearchView::initialization()
{
    BaseView::initialization();
    setObjectName(QStringLiteral("searchView"));
    platform::ui::setBackgroundColor(this, Qt::white);

    searchImage_ = new platform::ui::ImageView(
        UIImageExt::imageNamedWithColor(QStringLiteral("Search"), UIColorExt::darkGreyColor()),
        platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    searchImage_->setObjectName(QStringLiteral("searchImage"));

    searchField_ = new SearchTextField(this);
    searchField_->setObjectName(QStringLiteral("searchField"));
    searchField_->setPlaceholderText(platform::Localization::shared().localized(QStringLiteral("Common-Search")));
    searchField_->setFrame(false);
    searchField_->setFont(UIFontExt::customRegularFont(kLabelSizeSemiSmall));
    searchField_->setAttribute(Qt::WA_MacShowFocusRect, false);
    searchField_->setInputMethodHints(Qt::ImhNoPredictiveText);  // auto-correction off
    platform::ui::setTextColor(searchField_, UIColorExt::darkGreyColor());
    // delegate_ is read at each event, so a delegate set or replaced after initialization() is
    // served too; with none set the event is dropped.
    searchField_->shouldChange = [this](qsizetype start, qsizetype length, const QString& newString) {
        if (LKSearchViewDelegate* target = delegate_.get())
            target->searchViewDidChangeCharactersInRangeWithNewString(this, start, length, newString);
    };
    searchField_->didBeginEditing = [this] {
        if (LKSearchViewDelegate* target = delegate_.get())
            target->searchViewBeginSearching(this);
    };
    searchField_->didEndEditing = [this] {
        if (LKSearchViewDelegate* target = delegate_.get())
            target->searchViewEndSearching(this);
    };
    clearAction_ = searchField_->addAction(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::mediumGreyColor()),
                                           QLineEdit::TrailingPosition);
    clearAction_->setObjectName(QStringLiteral("clearButton"));
    clearAction_->setVisible(false);
    connect(clearAction_, &QAction::triggered, this, &LKSearchView::clearTapped);
    connect(searchField_, &QLineEdit::textChanged, this, &LKSearchView::updateClearButton);
    connect(searchField_, &QLineEdit::returnPressed, this, &LKSearchView::returnPressed);

    separator_ = new QWidget(this);
    separator_->setObjectName(QStringLiteral("separator"));
    platform::ui::setBackgroundColor(separator_, UIColorExt::lightGreyColor());

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    row->addWidget(searchImage_, 0, Qt::AlignVCenter);
    row->addWidget(searchField_, 1);

    setFixedWidth(platform::Screen::main().width());
    connect(&platform::Screen::main(), &platform::Screen::sizeChanged, this,
            [this](const QSize& size) { setFixedWidth(size.width()); });
}

QSize LKSearchView::sizeHint() const
{
    return QSize(platform::Screen::main().width(), kSearchViewHeight);
}

void LKSearchView::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    // The icon scales with the bar: a height of 44 gives 16.28, rounded to 16.
    const int side = static_cast<int>(std::lround(height() * kIconShare));
    searchImage_->setFixedSize(side, side);
    searchField_->setFixedHeight(height());
    // The hairline: 0.3 points, drawn as the thinnest line the screen has.
    const int line = std::max(1, static_cast<int>(std::lround(kSeparatorHeight)));
    // lround() turns 0.3 into 0, and the lower bound of 1 keeps the line visible. It lies outside
    // the row layout, so it is placed by hand over the bottom edge of the full-height field.
    separator_->setGeometry(0, height() - line, width(), line);
    separator_->raise();
}

QString LKSearchView::getCurrentSearchKeyword() const
{
    return searchField_->text();
}

void LKSearchView::resetKeyword()
{
    clearTapped();
}

// setText() hides the clear button through textChanged but does not pass through shouldChange, so
// the delegate learns of it from searchViewDidClear, not as an edit. If the field had focus,
// clearFocus() makes searchViewEndSearching arrive first.
void LKSearchView::clearTapped()
{
    searchField_->setText(QString());
    searchField_->clearFocus();
    if (LKSearchViewDelegate* target = delegate_.get())
        target->searchViewDidClear(this);
}

void LKSearchView::returnPressed()
{
    // Dropping the focus ends the editing, so searchViewEndSearching reaches the delegate before
    // searchViewDidReturn.
    searchField_->clearFocus();
    if (LKSearchViewDelegate* target = delegate_.get())
        target->searchViewDidReturn(this);
}

void LKSearchView::updateClearButton()
{
    clearAction_->setVisible(!searchField_->text().isEmpty());
}
