#pragma once

#include <QEvent>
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

// Paints a plain label that a row lays into one line cut short with "…" when its text is wider
// than the label, as `Elided` does, without changing the label's type or its text.
class ElidesItsLine : public QObject, private ElidesItsText {
public:
    static void install(QLabel* label)
    {
        if (!elides(label))
            label->installEventFilter(new ElidesItsLine(label));
    }
    static bool elides(const QLabel* label)
    {
        for (const QObject* child : label->children()) {
            if (dynamic_cast<const ElidesItsLine*>(child))
                return true;
        }
        return false;
    }

protected:
    explicit ElidesItsLine(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = event->type() == QEvent::Paint ? qobject_cast<QLabel*>(watched) : nullptr;
        if (!label || label->wordWrap() || label->textFormat() == Qt::RichText ||
            label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width())
            return false;
        paint(label);
        return true;
    }
};
