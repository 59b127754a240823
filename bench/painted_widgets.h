#pragma once

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QSet>
#include <QWidget>

// The widgets that were painted while it lives (every paint event the application delivers), so
// that a benchmark can tell that the step it measured put on screen what it says.
class PaintedWidgets : public QObject {
public:
    PaintedWidgets() { qApp->installEventFilter(this); }
    ~PaintedWidgets() override { qApp->removeEventFilter(this); }
    PaintedWidgets(const PaintedWidgets&) = delete;
    PaintedWidgets& operator=(const PaintedWidgets&) = delete;

    bool painted(const QWidget* widget) const { return painted_.contains(widget); }

    // The labels under `row` that were painted with a text.
    int paintedTexts(const QWidget* row) const
    {
        int texts = 0;
        for (const QLabel* label : row->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && painted(label))
                ++texts;
        }
        return texts;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted_.insert(static_cast<QWidget*>(watched));
        return false;
    }

private:
    QSet<const QWidget*> painted_;
};
