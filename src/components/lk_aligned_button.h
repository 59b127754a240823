#pragma once

#include "components/lk_button.h"

// An LKButton whose title keeps its line breaks (each line elided on its own) and sits where
// its content alignment says, inside its padding.
class LKAlignedButton : public LKButton {
    Q_OBJECT

public:
    explicit LKAlignedButton(QWidget* parent = nullptr, const LKButtonStyle& st = LKButtonStyle());

    // A new button (without parent), as LKButton::initWithTitle makes it.
    static LKAlignedButton* initWithTitle(const QString& title, const QColor& backgroundColor,
                                          const QColor& titleColor, std::function<void()> action);

    Qt::Alignment contentAlignment() const { return alignment_; }
    void setContentAlignment(Qt::Alignment alignment);
    // The room kept clear on the left and the right of the title (kPaddingSmall unless told).
    int contentPadding() const { return padding_; }
    void setContentPadding(int padding);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment alignment_ = Qt::AlignCenter;
    int padding_;
};
