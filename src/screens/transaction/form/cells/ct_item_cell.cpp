#include "screens/transaction/form/cells/ct_item_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

CTItemCell::CTItemCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CTItemCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    row->setSpacing(kPaddingSmall);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    lblProductName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblProductName_->setObjectName(QStringLiteral("lblProductName"));
    lblDetail_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblDetail_->setObjectName(QStringLiteral("lblDetail"));
    // One line, cut to the room the row leaves it.
    lblDetail_->setWordWrap(false);
    lblDetail_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblDetail_->installEventFilter(this);
    names->addWidget(lblProductName_);
    names->addWidget(lblDetail_);
    row->addLayout(names, 1);
    lblTax_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                          Qt::AlignRight | Qt::AlignVCenter));
    lblTax_->setObjectName(QStringLiteral("lblTax"));
    lblTax_->setFixedWidth(0);
    row->addWidget(lblTax_);
    lblSubtotal_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor(),
                                                               Qt::AlignRight | Qt::AlignVCenter));
    lblSubtotal_->setObjectName(QStringLiteral("lblSubtotal"));
    row->addWidget(lblSubtotal_);
}

void CTItemCell::configureCellWithTitle(const QString& title, const QString& detail, const QString& subtotal,
                                        const QString& tax)
{
    lblProductName_->setText(title);
    detail_ = detail;
    elideDetail();
    lblDetail_->setVisible(!detail.isEmpty());
    lblSubtotal_->setText(subtotal);
    lblTax_->setText(tax);
    lblTax_->setFixedWidth(tax.trimmed().isEmpty() ? 0 : kTaxWidth);
}

void CTItemCell::setNotEnoughStock(bool notEnoughStock)
{
    platform::ui::setTextColor(lblDetail_, notEnoughStock ? UIColorExt::lightWarningRedColor() : UIColorExt::lightGreyColor());
    platform::ui::setBackgroundColor(this, notEnoughStock ? UIColorExt::lightWarningPinkColor() : QColor(Qt::white));
}

bool CTItemCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblDetail_ && event->type() == QEvent::Resize)
        elideDetail();
    return BaseTableViewCell::eventFilter(watched, event);
}

void CTItemCell::elideDetail()
{
    const int room = lblDetail_->contentsRect().width();
    lblDetail_->setText(room > 0 ? lblDetail_->fontMetrics().elidedText(detail_, Qt::ElideRight, room) : detail_);
}

QSize CTItemCell::sizeHint() const
{
    return QSize(BaseTableViewCell::sizeHint().width(), kHeight);
}

void CTItemCell::paintEvent(QPaintEvent* event)
{
    BaseTableViewCell::paintEvent(event);
    QPainter painter(this);
    if (isSelected())
        painter.fillRect(rect(), UIColorExt::solitudeBlueColor());
    painter.fillRect(QRect(kPadding, height() - 1, width() - kPadding, 1), UIColorExt::defaultGrayColor());
}
