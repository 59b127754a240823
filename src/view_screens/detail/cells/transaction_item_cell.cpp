/*
 * Lays out a bordered card with six labels in a two-column grid and copies the given texts into
 * them. configureCellWithTitle makes sure the layout exists through runInitialization and then
 * replaces all six texts, so a reused cell keeps no text from its previous row.
 */
#include "view_screens/detail/cells/transaction_item_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

TransactionItemCell::TransactionItemCell(QWidget* parent) : BaseTableViewCell(parent) {}

void TransactionItemCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPadding, kPaddingSmall / 2, kPadding, kPaddingSmall / 2);
    outer->setSpacing(0);

    container = new QWidget(this);
    container->setObjectName(QStringLiteral("container"));
    KitStyles::box(container, {.fillColor = Qt::white, .cornerRadius = 3, .borderColor = UIColorExt::cardFrameColor()});
    outer->addWidget(container);

    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(2);

    // The labels are children of container, not of the cell, because the grid that places them is
    // installed on container. Wrapping lets a long text add lines.
    const auto label = [this](const char* name, const LKLabelStyle& st) {
        auto* made = new LKLabel(container, st);
        made->setObjectName(QLatin1String(name));
        made->setWordWrap(true);
        return made;
    };
    // Right alignment is given twice for the value labels: in the style for the text inside the
    // label, and in addWidget for the label inside its grid cell.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    lblIndex = label("lblIndex", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::greyTextColor()));
    lblTitle = label("lblTitle", LKLabelStyle::forSizeCode(3, LabelWeight::Medium, UIColorExt::darkTextColor()));
    lblValue = label("lblValue", LKLabelStyle::forSizeCode(3, LabelWeight::Medium, UIColorExt::darkTextColor(), right));
    lblDescription =
        label("lblDescription", LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::greyTextColor()));
    lblDetail = label("lblDetail", LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::greyTextColor()));
    lblValueInfo =
        label("lblValueInfo", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::greyTextColor(), right));

    // The index and the description span both columns; title and value share a row, as do detail
    // and value info.
    grid->addWidget(lblIndex, 0, 0, 1, 2);
    grid->addWidget(lblTitle, 1, 0);
    grid->addWidget(lblValue, 1, 1, right);
    grid->addWidget(lblDescription, 2, 0, 1, 2);
    grid->addWidget(lblDetail, 3, 0);
    grid->addWidget(lblValueInfo, 3, 1, right);
    // The columns share the width about 3 to 2: with 200 pixels to divide, some 120 go to the left
    // and 80 to the right.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
}

void TransactionItemCell::configureCellWithTitle(const QString& title, const QString& description,
                                                 const QString& detail, const QString& index, const QString& value,
                                                 const QString& valueInfo)
{
    // The label pointers are null until initialization has run, so this precedes the first
    // setText.
    runInitialization();
    lblTitle->setText(title);
    lblDescription->setText(description);
    lblDetail->setText(detail);
    lblIndex->setText(index);
    lblValue->setText(value);
    lblValueInfo->setText(valueInfo);
}
