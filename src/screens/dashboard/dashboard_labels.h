#pragma once

#include <QColor>
#include <QLabel>

#include <optional>

// The dashboard's labels: the kit's labels in one of its size codes (0 to 6) and weights. Kept
// apart from the record tables, whose size enumeration shares the kit's name.
namespace DashboardLabels {

enum class Weight { Regular, Bold, Medium };

// A kit label of the size code, weight and colour, on one line unless `wrap`.
QLabel* make(QWidget* parent, const QString& name, qint64 sizeCode, Weight weight, const QColor& color,
             std::optional<Qt::Alignment> alignment = std::nullopt, bool wrap = false);

}  // namespace DashboardLabels
