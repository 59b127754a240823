/*
 * Builds a number pad of three columns and four rows and reports its taps. A tap runs from the
 * inner push button to its key, which uses its tag to tell a digit from the delete action, then to
 * the keyboard as the key's delegate, and from there to the keyboard's own delegate. No typed text
 * is kept here, so whoever receives the taps has to collect the digits.
 */
#include "components/lk_keyboard.h"

#include "platform/screen.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

namespace {

// The inner button of a key: its title or picture in white on a clear ground, with a soft glow
// while it is held down (when the key lights up on touch).
class KeypadButton : public QPushButton {
public:
    explicit KeypadButton(QWidget* parent) : QPushButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        // The size hints are ignored so that a title or picture cannot make one key larger than
        // another; the space given by the layout decides.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    bool glows = true;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (glows && isDown()) {
            // The glow is a circle sized by the shorter side: a key of 100 by 60 gets a diameter
            // of 52, which leaves about 4 above and below.
            const int side = std::min(width(), height()) - 8;
            painter.setPen(Qt::NoPen);
            painter.setBrush(UIColorExt::pressedWhiteColor());
            // Moves the circle from the origin to the middle. In that same key the centre is (49,
            // 29), so the top left corner lands at (23, 3).
            painter.drawEllipse(QRect(0, 0, side, side).translated(rect().center() - QPoint(side / 2, side / 2)));
        }
        if (!icon().isNull()) {
            const QSize size = iconSize();
            icon().paint(&painter, QRect(rect().center() - QPoint(size.width() / 2, size.height() / 2), size));
        }
        if (!text().isEmpty()) {
            painter.setFont(font());
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(rect(), Qt::AlignCenter, text());
        }
    }
};

}  // namespace

LKKeyboardButton::LKKeyboardButton(QWidget* parent) : BaseView(parent) {}

void LKKeyboardButton::initialization()
{
    BaseView::initialization();
    btnKeypad_ = new KeypadButton(this);
    btnKeypad_->setObjectName(QStringLiteral("btnKeypad"));
    QPalette palette = btnKeypad_->palette();
    // paintEvent takes the title's pen from this palette entry, so the colour has to be set here.
    palette.setColor(QPalette::ButtonText, Qt::white);
    btnKeypad_->setPalette(palette);
    // Tablets take the medium label size; phones keep the toolkit's button font (18 points).
    btnKeypad_->setFont(UIFontExt::customRegularFont(platform::Screen::main().isTablet() ? kLabelSizeMedium : kLabelSize));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(btnKeypad_);
    connect(btnKeypad_, &QPushButton::clicked, this, &LKKeyboardButton::btnKeypadDidTap);
}

void LKKeyboardButton::setUp(bool clickable)
{
    // The cast holds because initialization creates btnKeypad_ as a KeypadButton.
    static_cast<KeypadButton*>(btnKeypad_)->glows = clickable;
    // Resets the key to a digit key, so setActionDelete has to be called after this, as the
    // keyboard does for its delete key.
    tag_ = kTagNumber;
    // A disabled push button sends no clicks, so a key that is not clickable reports nothing.
    btnKeypad_->setEnabled(clickable);
}

LKKeyboardButton* LKKeyboardButton::initWithTitle(const QString& title, bool clickable)
{
    // The child button must already exist when create returns, as the next line writes to it.
    auto* key = BaseView::create<LKKeyboardButton>();
    key->btnKeypad_->setText(title);
    key->setUp(clickable);
    return key;
}

LKKeyboardButton* LKKeyboardButton::initWithImage(const QString& imageName, bool clickable)
{
    auto* key = BaseView::create<LKKeyboardButton>();
    key->btnKeypad_->setIcon(UIImageExt::imageNamedWithColor(imageName, Qt::white));
    key->btnKeypad_->setIconSize(QSize(kPadding + kPaddingSmall + kPaddingTiny, kPadding + kPaddingSmall + kPaddingTiny));
    key->setUp(clickable);
    return key;
}

void LKKeyboardButton::setActionDelete(bool actionDelete)
{
    tag_ = actionDelete ? kTagDelete : kTagNumber;
}

QString LKKeyboardButton::getTitle() const
{
    // The title is also the value that gets reported, so changing a digit key's label changes what
    // the delegate receives.
    return btnKeypad_->text();
}

void LKKeyboardButton::btnKeypadDidTap()
{
    // Without a delegate the tap is dropped.
    LKKeyboardButtonDelegate* target = delegate_.get();
    if (!target)
        return;
    if (tag_ == kTagNumber)
        target->keypadDidTapWithNumber(getTitle());
    else if (tag_ == kTagDelete)
        target->keypadDidTapWithActionDelete();
}

LKKeyboard::LKKeyboard(QWidget* parent) : BaseView(parent) {}

void LKKeyboard::initialization()
{
    BaseView::initialization();
    setObjectName(QStringLiteral("keyboard"));
    QList<LKKeyboardButton*> digits;  // 1 to 9, then 0
    for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        auto* key = LKKeyboardButton::initWithTitle(QString::number(digit), true);
        key->setObjectName(QStringLiteral("btn_%1").arg(digit));
        key->setParent(this);
        key->setDelegate(this);
        digits.append(key);
    }
    // Reorders the keys so that the index equals the digit: 0 comes from the end of the list and 1
    // to 9 follow, so btnArray_.at(7) is the 7 key.
    btnArray_ = {digits.at(9)};
    btnArray_.append(digits.mid(0, 9));

    // Fills the corner left of the 0. It is not clickable and is given no delegate.
    btnBlank_ = LKKeyboardButton::initWithTitle(QString(), false);
    btnBlank_->setObjectName(QStringLiteral("btnBlank"));
    btnBlank_->setParent(this);
    btnDelete_ = LKKeyboardButton::initWithImage(QStringLiteral("Backspace"), true);
    btnDelete_->setObjectName(QStringLiteral("btnDelete"));
    // The factory has just tagged this as a digit key; without this line a tap would report its
    // empty title as a number.
    btnDelete_->setActionDelete(true);
    btnDelete_->setDelegate(this);
    btnDelete_->setParent(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Index 5, the 6 key, lands in row 1 and column 2.
    for (int i = 0; i < 9; ++i)
        grid->addWidget(digits.at(i), i / 3, i % 3);
    grid->addWidget(btnBlank_, 3, 0);
    grid->addWidget(btnArray_.at(0), 3, 1);
    grid->addWidget(btnDelete_, 3, 2);
    // Equal stretch for the columns here and the rows below gives all twelve cells the same share,
    // since the keys' buttons ask for no size of their own.
    for (int i = 0; i < 3; ++i)
        grid->setColumnStretch(i, 1);
    for (int i = 0; i < 4; ++i)
        grid->setRowStretch(i, 1);
}

void LKKeyboard::keypadDidTapWithNumber(const QString& number)
{
    // Passes the digit on unchanged; with no delegate set it is lost, as nothing is stored here.
    if (LKKeyboardDelegate* target = delegate_.get())
        target->keypadDidTapWithNumber(number);
}

void LKKeyboard::keypadDidTapWithActionDelete()
{
    if (LKKeyboardDelegate* target = delegate_.get())
        target->keypadDidTapWithActionDelete();
}
