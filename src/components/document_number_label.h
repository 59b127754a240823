#pragma once

#include "components/lk_label.h"

// A label whose document numbers stay whole: each number of its plain text ("#" and what follows
// it up to the next blank, "#BT/00002") is laid out as one word, so that the text wraps before
// the "#" and never after the "/" inside the number. text() is the text as set. Texts without a
// number, rich texts and labels that do not wrap are laid out as any label's.
class DocumentNumberLabel : public LKLabel {
    Q_OBJECT
public:
    explicit DocumentNumberLabel(QWidget* parent = nullptr, const LKLabelStyle& st = LKLabelStyle::forSizeCode(4));

    // `text` as it is laid out: the characters of each number joined by word joiners.
    static QString withNumbersJoined(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the label lays its text out itself: a plain wrapped text that holds a number.
    bool laysOutNumbers() const;
    // The size of the text laid out within `width` (the label's own choice of width when
    // negative), measured as the toolkit's label measures a plain wrapped text.
    QSize sizeForWidth(int width) const;
};
