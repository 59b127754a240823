/*
 * Builds a small white box of three labels, fills it from a chart entry's texts and works out
 * where it goes relative to the tapped point. The size matters to both steps: refreshContent
 * resizes the box to its new texts, and offsetForDrawingAtPoint then reads that size, so the
 * content has to be refreshed before the offset is asked for.
 */
#include "screens/dashboard/line_chart_marker_view.h"

#include "components/lk_label.h"
#include "platform/ui/layer.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

LineChartMarkerView::LineChartMarkerView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("lineChartMarker"));
    // Taps on the box go through to the widget beneath it, so the marker doesn't block the chart.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Auto-fill paints the palette's Window colour, which is why that role is set to white below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPaddingSmall, kPaddingTiny, kPaddingSmall, kPaddingTiny);
    column->setSpacing(0);
    lblPeriod_ = new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Bold));
    lblPeriod_->setObjectName(QStringLiteral("lblPeriod"));
    lblIncome_ = new LKLabel(this, LKLabelStyle::forSizeCode(0));
    lblIncome_->setObjectName(QStringLiteral("lblIncome"));
    lblExpense_ = new LKLabel(this, LKLabelStyle::forSizeCode(0));
    lblExpense_->setObjectName(QStringLiteral("lblExpense"));
    for (LKLabel* label : {lblPeriod_, lblIncome_, lblExpense_}) {
        label->setWordWrap(false);
        column->addWidget(label);
    }
    platform::ui::Layer* layer = platform::ui::Layer::of(this);
    layer->setBorderColor(UIColorExt::separatorGreyColor());  // the toolkit's light grey
    layer->setBorderWidth(0.3);
}

QLabel* LineChartMarkerView::lblPeriod() const
{
    return lblPeriod_;
}

QLabel* LineChartMarkerView::lblIncome() const
{
    return lblIncome_;
}

QLabel* LineChartMarkerView::lblExpense() const
{
    return lblExpense_;
}

// The marker has no parent, so the caller owns it through the returned pointer.
std::unique_ptr<LineChartMarkerView> LineChartMarkerView::initFromNIB()
{
    auto marker = std::make_unique<LineChartMarkerView>();
    marker->adjustSize();
    return marker;
}

void LineChartMarkerView::refreshContent(const ChartEntry& entry, int dataSetIndex)
{
    Q_UNUSED(dataSetIndex);
    lblPeriod_->setText(entry.data.value(QStringLiteral("period")).toString());
    lblIncome_->setText(entry.data.value(QStringLiteral("income")).toString());
    lblExpense_->setText(entry.data.value(QStringLiteral("expense")).toString());
    // Longer or shorter texts change the box's size, and the offset is computed from it.
    adjustSize();
}

QPointF LineChartMarkerView::offsetForDrawingAtPoint(const QPointF& point) const
{
    const double width = this->width();
    const double height = this->height();
    // For a box 80 wide, a point at x = 100 gives -64, so the box spans 36 to 116; a point at x =
    // 50 gives -40, which centres it from 10 to 90.
    const double x = point.x() > width ? kGap - width : -width / 2.0;
    const double y = point.y() > height ? -height - kGap : kGap;
    return {x, y};
}
