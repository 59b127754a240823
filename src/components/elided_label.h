#pragma once

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

// A label of one line whose text, when it is wider than the label, is painted cut short with "…"
// at its end, as a bar's title is; the whole text stays the label's text. `Label` is QLabel or a
// kit label whose style gives the font, colour and alignment.
class ElidesItsText {
public:
    virtual ~ElidesItsText() = default;

protected:
    static void paint(QLabel* label)
    {
        QPainter painter(label);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        const QRect room = label->contentsRect();
        painter.drawText(room, int(label->alignment()),
                         label->fontMetrics().elidedText(label->text(), Qt::ElideRight, room.width()));
    }
};

template <class Label>
class Elided : public Label, public ElidesItsText {
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent*) override { paint(this); }
};
