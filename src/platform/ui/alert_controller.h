#pragma once

#include "platform/ui/view_controller.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>

#include <functional>

class QPushButton;

namespace platform::ui {

// The look of alerts and action sheets; the app fills it from its palette and faces.
struct AlertStyle {
    QColor dimColor = QColor(0, 0, 0, 0x66);
    QColor cardColor = QColor(0xf7, 0xf7, 0xf7);
    QColor titleColor = QColor(0x00, 0x00, 0x00);
    QColor messageColor = QColor(0x00, 0x00, 0x00);
    QColor actionColor = QColor(0x00, 0x7a, 0xff);
    QColor destructiveColor = QColor(0xff, 0x3b, 0x30);
    QColor separatorColor = QColor(0x3c, 0x3c, 0x43, 0x5c);
    QColor pressedColor = QColor(0xe0, 0xe0, 0xe0);
    QFont titleFont;
    QFont messageFont;
    QFont actionFont;
    QFont cancelFont;  // the emphasised action (the preferred one, else the cancel one) is drawn heavier
    int alertWidth = 270;
    int sheetMargin = 8;
    int cornerRadius = 14;
    int padding = 16;
    int actionHeight = 44;
    int sheetActionHeight = 57;
};

// One button of an alert: its title, its kind and what it does once the alert has gone.
struct AlertAction {
    enum class Style { Default, Cancel, Destructive };

    QString title;
    Style style = Style::Default;
    std::function<void()> handler;
};

// An alert (a card in the middle with a title, a message and its buttons) or an action sheet (a
// list of buttons at the bottom, the cancel button apart below it), presented over the screen
// that shows it, which stays in view behind a veil.
//
// Buttons keep a fixed order. In an alert, two buttons stand side by side, a cancel button on
// the left; one or three and more stand one above another in the order added, a cancel button
// last. In an action sheet, the buttons stand in the order added and the cancel button below
// them. A tap closes the alert, then runs the button's handler.
class AlertController : public ViewController {
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };

    AlertController(const QString& title, const QString& message, Style preferredStyle = Style::Alert,
                    const AlertStyle& style = AlertStyle());

    QString alertTitle() const { return title_; }
    QString message() const { return message_; }
    Style preferredStyle() const { return preferredStyle_; }

    void addAction(const AlertAction& action);
    QList<AlertAction> actions() const { return actions_; }
    // The action drawn emphasised in place of the cancel one, named by its title; an alert without
    // one emphasises its cancel action.
    void setPreferredAction(const QString& title);
    QString preferredAction() const { return preferredAction_; }
    // The accessible name of the button of the action with that title, by which assistive tools
    // and tests find it.
    void setAccessibleNameOfAction(const QString& title, const QString& name);
    // The buttons as they stand, left to right and top to bottom.
    QList<QPushButton*> buttons() const;
    // The button of the action with that title; null when there is none.
    QPushButton* buttonWithTitle(const QString& title) const;

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    QPushButton* makeButton(const AlertAction& action, QWidget* parent);
    void tapped(const AlertAction& action);

    QString title_;
    QString message_;
    Style preferredStyle_;
    AlertStyle style_;
    QList<AlertAction> actions_;
    QString preferredAction_;
    QHash<QString, QString> accessibleNames_;
    QList<QPushButton*> buttons_;
    bool closing_ = false;
};

}  // namespace platform::ui
