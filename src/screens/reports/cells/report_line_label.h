#pragma once

#include "components/lk_label.h"

// The text of a report row on one line: as much of it as the width allows, ending in "…", so
// that a long account or line name never makes its row taller. The whole text stays at hand
// (fullText, and the tooltip).
class ReportLineLabel : public LKLabel {
    Q_OBJECT
public:
    ReportLineLabel(QWidget* parent, const LKLabelStyle& style);

    QString fullText() const { return fullText_; }
    void setFullText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QString fullText_;
};
