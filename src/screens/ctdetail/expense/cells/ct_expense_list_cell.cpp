/*
 * Lays out one row of the unpaid expense picker and draws the line beneath it. initialization()
 * creates the two labels, so it has to run before configureCellWithExpenseNumber() writes to them.
 */
#include "screens/ctdetail/expense/cells/ct_expense_list_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QPainter>

CTExpenseListCell::CTExpenseListCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CTExpenseListCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    lblExpenseNo_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::dodgerBlueColor()));
    lblExpenseNo_->setObjectName(QStringLiteral("lblExpenseNo"));
    // The stretch of 1 gives the number all spare width, which pushes the balance to the right.
    row->addWidget(lblExpenseNo_, 1);
    lblBalanceDue_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkGreyColor(),
                                                                 Qt::AlignRight | Qt::AlignVCenter));
    lblBalanceDue_->setObjectName(QStringLiteral("lblBalanceDue"));
    row->addWidget(lblBalanceDue_);
}

void CTExpenseListCell::configureCellWithExpenseNumber(const QString& expenseNumber, const QString& balanceDue)
{
    lblExpenseNo_->setText(expenseNumber);
    lblBalanceDue_->setText(balanceDue);
}

QSize CTExpenseListCell::sizeHint() const
{
    return QSize(BaseTableViewCell::sizeHint().width(), kHeight);
}

void CTExpenseListCell::paintEvent(QPaintEvent* event)
{
    BaseTableViewCell::paintEvent(event);
    QPainter painter(this);
    // Painted after the base class, so the line lies over its background; in a row 68 high it
    // covers y = 67, from kPadding to the right edge.
    painter.fillRect(QRect(kPadding, height() - 1, width() - kPadding, 1), UIColorExt::defaultGrayColor());
}
