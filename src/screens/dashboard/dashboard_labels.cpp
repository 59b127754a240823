/*
 * Maps the dashboard's weight to the kit's and builds an LKLabel under the given parent, named so
 * that it can be found by object name.
 */
#include "screens/dashboard/dashboard_labels.h"

#include "components/lk_label.h"

namespace DashboardLabels {

QLabel* make(QWidget* parent, const QString& name, qint64 sizeCode, Weight weight, const QColor& color,
             std::optional<Qt::Alignment> alignment, bool wrap)
{
    // Whatever is neither Bold nor Medium becomes Regular, so a new Weight value would show as
    // Regular until it gets a case here.
    const LabelWeight kitWeight = weight == Weight::Bold     ? LabelWeight::Bold
                                  : weight == Weight::Medium ? LabelWeight::Medium
                                                             : LabelWeight::Regular;
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(sizeCode, kitWeight, color, alignment));
    label->setObjectName(name);
    label->setWordWrap(wrap);
    return label;
}

}  // namespace DashboardLabels
