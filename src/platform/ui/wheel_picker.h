#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace platform::ui {

// How a wheel looks: the height of one row, the faces of the centred row and of the others, and
// the band that marks the centre.
struct WheelPickerStyle {
    int rowHeight = 36;
    QFont font;
    QColor textColor = QColor(0x1C, 0x1C, 0x1E);
    QColor fadedTextColor = QColor(0xA0, 0xA4, 0xAB);
    QColor selectionColor = QColor(0xEF, 0xEF, 0xF4);
    int selectionRadius = 8;
    int selectionInset = 8;
    WheelPickerStyle();
};

// A touch wheel of text rows: the selected row sits in the middle band, the others turn above
// and below it. A drag turns the wheel and lets it come to rest on the nearest row; a drag let
// go while moving fast flicks it on, slowing down evenly until it rests on a row; a mouse
// wheel notch turns it one row; a tap on a row above or below the band turns that row into it.
// The wheel snaps on the animation helper's clock. Programmatic selection tells nobody; a wheel
// that comes to rest on another row after the user turned it emits `rowSelected`.
class WheelPicker : public QWidget {
    Q_OBJECT

public:
    // The height a wheel asks for when nobody sets one: about six rows.
    static constexpr int kNaturalHeight = 216;
    static constexpr int kSnapMs = 200;
    // A flick: let go faster than this (points per millisecond), the wheel turns on and slows
    // down by `kDeceleration` points per millisecond squared; speeds are measured over the
    // last `kVelocityWindowMs` of the drag.
    static constexpr double kMinFlickSpeed = 0.3;
    static constexpr double kDeceleration = 0.0025;
    static constexpr int kVelocityWindowMs = 100;
    static constexpr int kMaxFlickMs = 3000;

    explicit WheelPicker(QWidget* parent = nullptr, const WheelPickerStyle& st = WheelPickerStyle());

    // Where the rows come from: a count, asked again at every reload, and a title per row.
    void setRowSource(std::function<int()> count, std::function<QString(int)> title);
    // Reads the rows again; the selection stays on its row when it still exists, else on the last.
    void reloadAllComponents();

    int numberOfRows() const { return rows_; }
    // Asked of the row source once per reload, when the row is first drawn or read.
    QString titleForRow(int row) const;
    // The row in the band; -1 while the wheel has no rows.
    int selectedRow() const;
    // Turns the wheel to `row` (clamped to the rows there are), at once or with the snap
    // animation; nobody is told.
    void selectRow(int row, bool animated = false);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The user turned the wheel and it came to rest on this row, another one than before.
    void rowSelected(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double maxOffset() const;
    void setOffset(double offset);
    // Turns to `row` with the snap animation, then tells of the row when the user moved it.
    void settle(int row, bool byUser);
    // Turns on from a flick at `speed` (points per millisecond, positive towards later rows)
    // to the row where it comes to rest.
    void flick(double speed);
    // The finger's speed over the last moments of the drag, 0 when too little time passed.
    double releaseSpeed() const;
    void noteDragSample(double y);
    void tellWhenResting(int row, bool byUser);
    int rowAt(double offset) const;

    WheelPickerStyle st_;
    std::function<int()> count_;
    std::function<QString(int)> title_;
    int rows_ = 0;
    mutable QHash<int, QString> titles_;
    double offset_ = 0;  // row 0 in the band at 0; one row further per rowHeight
    int restingRow_ = -1;
    int targetRow_ = -1;  // where the wheel is turning to
    bool pressed_ = false;
    bool dragged_ = false;
    QPoint pressPos_;
    double pressOffset_ = 0;
    struct DragSample {
        qint64 ms;
        double y;
    };
    QList<DragSample> samples_;  // the drag's recent positions, oldest first
};

}  // namespace platform::ui
