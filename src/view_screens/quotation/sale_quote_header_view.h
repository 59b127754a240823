#pragma once

#include "components/base_view.h"

#include <QColor>

class LKLabel;

// The heading of a section of the quotation summary: the status in its colour and a round badge
// in the same colour with the section's count, hidden at 0.
class SaleQuoteHeaderView : public BaseView {
    Q_OBJECT
public:
    static constexpr int kBadgeRadius = 12;

    explicit SaleQuoteHeaderView(QWidget* parent = nullptr);

    LKLabel* titleLabel = nullptr;
    QWidget* containViewNumber = nullptr;
    QWidget* numberView = nullptr;
    LKLabel* numberLabel = nullptr;

    void loadData(const QString& title, qint64 numberValue, const QColor& color);

protected:
    void initialization() override;
};
