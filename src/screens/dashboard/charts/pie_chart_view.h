#pragma once

#include "screens/dashboard/charts/chart_data.h"
#include "platform/ui/weak_delegate.h"

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>

#include <memory>

class QGraphicsTextItem;
class QPieSeries;
class QPieSlice;
class PieChartView;

// Told which slice a tap selected, or that a tap selected nothing.
class ChartViewDelegate {
public:
    virtual ~ChartViewDelegate() = default;
    // `index` is the selected entry's position in the data given last.
    virtual void chartValueSelected(PieChartView* chartView, qint64 index) = 0;
    virtual void chartValueNothingSelected(PieChartView* chartView) = 0;
};

// A ring chart: one slice per entry, sized by its value, coloured in turn by the series' colours,
// with a hole (a fraction of the radius) holding a centre text. A tap on a slice highlights it
// (the slice moves out) and reports it to the delegate, also when it was highlighted already; a
// tap anywhere else reports that nothing was selected while the former highlight is still
// listed, and then clears it. Legend and description are off unless set.
class PieChartView : public QChartView {
    Q_OBJECT
public:
    explicit PieChartView(QWidget* parent = nullptr);
    ~PieChartView() override;

    ChartViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ChartViewDelegate* delegate) { delegate_ = delegate; }

    void setLegendEnabled(bool enabled);
    void setDescriptionText(const QString& text);
    double holeRadiusPercent() const { return holeRadiusPercent_; }
    // How far round the ring is drawn, in degrees: 360 once its draw-in has ended.
    double drawnAngle() const;
    void setHoleRadiusPercent(double fraction);
    QString centerText() const { return centerText_; }
    void setCenterText(const QString& text, const QFont& font, const QColor& color);

    // Replaces what the chart shows: the entries, their slice colours (slice k takes colour k,
    // again from the first after the last), the series label; value and icon drawing stay off
    // (the dashboard draws no text on slices) unless a value formatter gives a text.
    void setData(const QList<PieChartEntry>& entries, const QList<QColor>& colors, const QString& label,
                 std::shared_ptr<ChartValueFormatter> valueFormatter = {});
    const QList<PieChartEntry>& entries() const { return entries_; }
    QList<QColor> sliceColors() const;

    // The indexes of the highlighted slices (at most one).
    QList<qint64> highlighted() const { return highlighted_; }
    void highlightValue(qint64 index);
    void clearHighlight();

    // Grows the ring from nothing to its full turn over `ms` (on the app's animation clock).
    void animateY(int ms);
    // The middle of slice `index` in the view's coordinates (a point a tap there selects).
    QPoint centreOfSlice(qint64 index) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCenterText();
    void sliceClicked(QPieSlice* slice);

    platform::ui::WeakDelegate<ChartViewDelegate> delegate_;
    QPieSeries* series_ = nullptr;
    QGraphicsTextItem* centerItem_ = nullptr;
    QList<PieChartEntry> entries_;
    QList<qint64> highlighted_;
    QString centerText_;
    double holeRadiusPercent_ = 0.5;
    qint64 pressedSlice_ = -1;
    bool pressing_ = false;
};
