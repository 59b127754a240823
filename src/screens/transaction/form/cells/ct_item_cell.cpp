#include "screens/transaction/form/cells/ct_item_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>

CTItemCell::CTItemCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CTItemCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    // Two lines at the left, the name over the detail; the tax column beside the amount, on the
    // detail's line, so that the name runs over it; the amount at the right, in the middle.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(2);
    lblProductName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblProductName_->setObjectName(QStringLiteral("lblProductName"));
    lblDetail_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblDetail_->setObjectName(QStringLiteral("lblDetail"));
    // The name and the detail each on one line (the row keeps its height), cut to the room the
    // row leaves them.
    for (LKLabel* label : {lblProductName_, lblDetail_}) {
        label->setWordWrap(false);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->installEventFilter(this);
    }
    lblTax_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                          Qt::AlignRight | Qt::AlignVCenter));
    lblTax_->setObjectName(QStringLiteral("lblTax"));
    lblTax_->setFixedWidth(0);
    lblSubtotal_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor(),
                                                               Qt::AlignRight | Qt::AlignVCenter));
    lblSubtotal_->setObjectName(QStringLiteral("lblSubtotal"));
    // The amount whole, on one line: the names take what is left.
    lblSubtotal_->setWordWrap(false);
    lblSubtotal_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    grid->addWidget(lblProductName_, 0, 0, 1, 2);
    grid->addWidget(lblDetail_, 1, 0);
    grid->addWidget(lblTax_, 1, 1);
    grid->addWidget(lblSubtotal_, 0, 2, 2, 1, Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
}

void CTItemCell::configureCellWithTitle(const QString& title, const QString& detail, const QString& subtotal,
                                        const QString& tax)
{
    title_ = title;
    detail_ = detail;
    elideTexts();
    lblDetail_->setVisible(!detail.isEmpty());
    lblSubtotal_->setText(subtotal);
    lblTax_->setText(tax);
    lblTax_->setFixedWidth(tax.trimmed().isEmpty() ? 0 : kTaxWidth);
}

void CTItemCell::setNotEnoughStock(bool notEnoughStock)
{
    // The toolkit's own red and light grey.
    platform::ui::setTextColor(lblDetail_, notEnoughStock ? UIColorExt::systemRedColor() : UIColorExt::separatorGreyColor());
    // The tax name beside the detail, readable on the pink ground too.
    platform::ui::setTextColor(lblTax_, notEnoughStock ? UIColorExt::systemRedColor() : UIColorExt::mediumGreyColor());
    platform::ui::setBackgroundColor(this, notEnoughStock ? UIColorExt::lightWarningPinkColor() : QColor(Qt::white));
}

bool CTItemCell::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == lblDetail_ || watched == lblProductName_) && event->type() == QEvent::Resize)
        elideTexts();
    return BaseTableViewCell::eventFilter(watched, event);
}

void CTItemCell::elideTexts()
{
    const auto elide = [](LKLabel* label, const QString& text) {
        const int room = label->contentsRect().width();
        label->setText(room > 0 ? label->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
    };
    elide(lblProductName_, title_);
    elide(lblDetail_, detail_);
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
