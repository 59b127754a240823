/*
 * Keeps the complete text aside and cuts the shown text afresh from it whenever the text or the
 * width changes.
 */
#include "screens/reports/cells/report_line_label.h"

#include <QResizeEvent>

ReportLineLabel::ReportLineLabel(QWidget* parent, const LKLabelStyle& style) : LKLabel(parent, style)
{
    setWordWrap(false);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ReportLineLabel::setFullText(const QString& text)
{
    fullText_ = text;
    setToolTip(text);
    fit();
}

void ReportLineLabel::resizeEvent(QResizeEvent* event)
{
    LKLabel::resizeEvent(event);
    fit();
}

void ReportLineLabel::fit()
{
    const int room = contentsRect().width();
    // With no width yet, the whole text goes in until a resize trims it.
    setText(room > 0 ? fontMetrics().elidedText(fullText_, Qt::ElideRight, room) : fullText_);
}
