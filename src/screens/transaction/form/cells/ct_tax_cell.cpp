#include "screens/transaction/form/cells/ct_tax_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CTTaxCell::CTTaxCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CTTaxCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    column->setSpacing(4);
    auto* head = new QHBoxLayout;
    lblTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Regular, Qt::black));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblValue_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Regular, Qt::black, Qt::AlignRight | Qt::AlignVCenter));
    lblValue_->setObjectName(QStringLiteral("lblValue"));
    head->addWidget(lblTitle_, 1);
    head->addWidget(lblValue_);
    column->addLayout(head);
    detailColumn_ = new QVBoxLayout;
    detailColumn_->setSpacing(2);
    column->addLayout(detailColumn_);
}

void CTTaxCell::setTitle(const QString& title)
{
    lblTitle_->setText(title);
}

void CTTaxCell::configureCellWithValue(const QString& value, const QStringList& detailNames,
                                       const QStringList& detailValues)
{
    Q_UNUSED(value);  // the rows carry the amounts; the value label stays empty
    rebuildRows(detailNames, &detailValues);
}

void CTTaxCell::configureCellDetailName(const QStringList& detailNames)
{
    rebuildRows(detailNames, nullptr);
}

void CTTaxCell::rebuildRows(const QStringList& detailNames, const QStringList* detailValues)
{
    lblValue_->clear();
    for (const auto& [name, amount] : std::as_const(rows_)) {
        delete name;
        delete amount;
    }
    rows_.clear();
    while (QLayoutItem* item = detailColumn_->takeAt(0))
        delete item;
    for (qsizetype i = 0; i < detailNames.size(); ++i) {
        if (detailNames.at(i).isEmpty())
            continue;
        // Plain labels: the default black text.
        auto* name = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, Qt::black));
        name->setObjectName(QStringLiteral("lblTaxName"));
        name->setText(detailNames.at(i));
        auto* line = new QHBoxLayout;
        line->addWidget(name, 1);
        LKLabel* amount = nullptr;
        if (detailValues) {
            amount = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, Qt::black,
                                                                 Qt::AlignRight | Qt::AlignVCenter));
            amount->setObjectName(QStringLiteral("lblTaxValue"));
            amount->setText(detailValues->value(i));
            // The name and the amount share the line in equal halves, whatever their lengths.
            for (LKLabel* half : {name, amount})
                half->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            line->addWidget(amount, 1);
        }
        detailColumn_->addLayout(line);
        rows_.append(qMakePair(name, amount));
    }
    updateGeometry();
}
