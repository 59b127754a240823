/*
 * Builds the content of alerts and action sheets from stored texts and actions. Nothing is laid
 * out until viewDidLoad; after that, each change to the actions, the preferred title or the
 * accessible names goes through build(), which throws the child widgets away and makes them anew.
 * build() calls makeButton in screen order, so buttons_ matches what is seen. A click goes to
 * tapped, which dismisses the controller and runs the action's handler from the dismissal's
 * completion.
 */
#include "platform/ui/alert_controller.h"

#include "platform/screen.h"
#include "platform/ui/widget_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

// A rounded card in one colour.
class Card : public QWidget {
public:
    Card(QWidget* parent, const QColor& colour, int radius) : QWidget(parent), colour_(colour), radius_(radius) {}

protected:
    // The corners outside the rounded shape stay unpainted, so the veil shows through them.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), radius_, radius_);
        painter.fillPath(shape, colour_);
    }

private:
    QColor colour_;
    int radius_;
};

// A hairline between buttons.
QWidget* separator(QWidget* parent, const QColor& colour, Qt::Orientation orientation)
{
    auto* line = new QWidget(parent);
    setBackgroundColor(line, colour);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

// A button drawn as text on the card, shaded while pressed.
class AlertButton : public QPushButton {
public:
    AlertButton(const QString& title, QWidget* parent, const QFont& font, const QColor& text, const QColor& pressed,
                int height)
        : QPushButton(title, parent), text_(text), pressed_(pressed)
    {
        setFont(font);
        setFixedHeight(height);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isDown())
            painter.fillRect(rect(), pressed_);
        painter.setPen(text_);
        painter.setFont(font());
        // The 8 pixels left free on each side are the 16 taken off the elision width. Only the
        // drawing is shortened: text() keeps the full title, which buttonWithTitle compares.
        painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width() - 16));
    }

private:
    QColor text_;
    QColor pressed_;
};

QLabel* textLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    setTextColor(label, colour);
    return label;
}

bool isCancel(const AlertAction& action)
{
    return action.style == AlertAction::Style::Cancel;
}

}  // namespace

AlertController::AlertController(const QString& title, const QString& message, Style preferredStyle,
                                 const AlertStyle& style)
    : title_(title), message_(message), preferredStyle_(preferredStyle), style_(style)
{
    setObjectName(QStringLiteral("alertController"));
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void AlertController::addAction(const AlertAction& action)
{
    // Before the view loads the action is only stored; later everything is rebuilt, since one more
    // action can change the arrangement, as from a row of two to a column of three.
    actions_.append(action);
    if (isViewLoaded())
        build();
}

void AlertController::setPreferredAction(const QString& title)
{
    preferredAction_ = title;
    if (isViewLoaded())
        build();
}

void AlertController::setAccessibleNameOfAction(const QString& title, const QString& name)
{
    accessibleNames_.insert(title, name);
    if (isViewLoaded())
        build();
}

QList<QPushButton*> AlertController::buttons() const
{
    // Empty until the first build. Each rebuild deletes the buttons returned earlier, so don't
    // keep these pointers across addAction, setPreferredAction or setAccessibleNameOfAction.
    return buttons_;
}

QPushButton* AlertController::buttonWithTitle(const QString& title) const
{
    for (QPushButton* button : buttons_) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

void AlertController::viewDidLoad()
{
    build();
}

void AlertController::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), style_.dimColor);
}

QPushButton* AlertController::makeButton(const AlertAction& action, QWidget* parent)
{
    const QColor colour = action.style == AlertAction::Style::Destructive ? style_.destructiveColor : style_.actionColor;
    const int height = preferredStyle_ == Style::Alert ? style_.actionHeight : style_.sheetActionHeight;
    // A preferred title takes the emphasis from the cancel action even when it matches no action,
    // and then no button is emphasised. Emphasis changes the font only, not the colour.
    const bool emphasised = preferredAction_.isEmpty() ? isCancel(action) : action.title == preferredAction_;
    auto* button = new AlertButton(action.title, parent, emphasised ? style_.cancelFont : style_.actionFont, colour,
                                   style_.pressedColor, height);
    button->setObjectName(QStringLiteral("alertAction"));
    // A title without an entry gives an empty name, for which Qt falls back to the button's text.
    button->setAccessibleName(accessibleNames_.value(action.title));
    // The action is captured by value, because the lists it comes from are local to build() and
    // gone before a click.
    connect(button, &QPushButton::clicked, this, [this, action] { tapped(action); });
    buttons_.append(button);
    return button;
}

void AlertController::build()
{
    buttons_.clear();
    // Direct children only: deleting a card deletes what is inside it, and a recursive list would
    // then hold widgets already deleted.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // A widget holds one layout, so the old one must go before the new QVBoxLayout(this) can take
    // its place.
    delete layout();

    // The cancel button takes its fixed place; the others keep the order they were added in.
    QList<AlertAction> ordered;
    QList<AlertAction> cancels;
    for (const AlertAction& action : actions_)
        (isCancel(action) ? cancels : ordered).append(action);

    auto* outer = new QVBoxLayout(this);
    const QMargins safe = Screen::main().safeAreaInsets();
    auto* card = new Card(this, style_.cardColor, style_.cornerRadius);
    card->setObjectName(QStringLiteral("alertCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const bool hasText = !title_.isEmpty() || !message_.isEmpty();
    if (hasText) {
        auto* texts = new QVBoxLayout;
        texts->setContentsMargins(style_.padding, style_.padding + 4, style_.padding, style_.padding + 4);
        texts->setSpacing(4);
        if (!title_.isEmpty())
            texts->addWidget(textLabel(card, title_, style_.titleFont, style_.titleColor, "alertTitle"));
        if (!message_.isEmpty())
            texts->addWidget(textLabel(card, message_, style_.messageFont, style_.messageColor, "alertMessage"));
        column->addLayout(texts);
    }

    if (preferredStyle_ == Style::Alert) {
        QList<AlertAction> all = ordered;
        // Counts cancel actions too. OK then Cancel become Cancel, OK in a row; Cancel, A, B
        // become A, B, Cancel in a column. Two actions without a cancel one keep the order added.
        const bool sideBySide = actions_.size() == 2;
        if (sideBySide)
            all = cancels + ordered;  // two buttons: the cancel button on the left
        else
            all.append(cancels);  // one above another: the cancel button last
        if (sideBySide) {
            column->addWidget(separator(card, style_.separatorColor, Qt::Horizontal));
            auto* row = new QHBoxLayout;
            row->setSpacing(0);
            row->addWidget(makeButton(all.at(0), card), 1);
            row->addWidget(separator(card, style_.separatorColor, Qt::Vertical));
            row->addWidget(makeButton(all.at(1), card), 1);
            column->addLayout(row);
        } else {
            for (const AlertAction& action : all) {
                column->addWidget(separator(card, style_.separatorColor, Qt::Horizontal));
                column->addWidget(makeButton(action, card));
            }
        }
        card->setFixedWidth(style_.alertWidth);
        // Wrapped texts take the height they need at the card's own width (the window's layout
        // would measure them at its wider one and cut the message).
        card->setFixedHeight(card->heightForWidth(style_.alertWidth));
        outer->setContentsMargins(0, safe.top(), 0, safe.bottom());
        outer->addStretch(1);
        outer->addWidget(card, 0, Qt::AlignHCenter);
        outer->addStretch(1);
        return;
    }

    // The first button gets no line above it when no text stands there: two buttons without text
    // have one line, with text two.
    bool first = !hasText;
    for (const AlertAction& action : ordered) {
        if (!first)
            column->addWidget(separator(card, style_.separatorColor, Qt::Horizontal));
        first = false;
        column->addWidget(makeButton(action, card));
    }
    outer->setContentsMargins(style_.sheetMargin, safe.top(), style_.sheetMargin, safe.bottom() + style_.sheetMargin);
    outer->setSpacing(style_.sheetMargin);
    // The only stretch takes the spare height, which pushes the cards to the bottom.
    outer->addStretch(1);
    // With only cancel actions and no text this card would be empty. It is still a child of the
    // view and would appear with it, so it is hidden explicitly.
    if (hasText || !ordered.isEmpty())
        outer->addWidget(card);
    else
        card->hide();
    for (const AlertAction& action : cancels) {
        auto* apart = new Card(this, style_.cardColor, style_.cornerRadius);
        auto* box = new QVBoxLayout(apart);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(makeButton(action, apart));
        outer->addWidget(apart);
    }
}

void AlertController::tapped(const AlertAction& action)
{
    // closing_ is never reset, so a second click while the dismissal is under way neither
    // dismisses again nor runs another handler.
    if (closing_)
        return;
    closing_ = true;
    // The handler runs once the alert has gone (this controller is deleted by then).
    std::function<void()> handler = action.handler;
    // The lambda holds its own copy of the handler and does not capture `this`. An action with an
    // empty handler just closes the alert.
    dismissViewController(true, [handler] {
        if (handler)
            handler();
    });
}

}  // namespace platform::ui
