#include "components/lk_aligned_button.h"

#include "utils/constants_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

LKAlignedButton::LKAlignedButton(QWidget* parent, const LKButtonStyle& st) : LKButton(parent, st), padding_(kPaddingSmall)
{
}

void LKAlignedButton::setContentPadding(int padding)
{
    padding_ = padding;
    update();
}

LKAlignedButton* LKAlignedButton::initWithTitle(const QString& title, const QColor& backgroundColor,
                                                const QColor& titleColor, std::function<void()> action)
{
    LKButtonStyle st;
    st.backgroundColor = backgroundColor;
    st.titleColor = titleColor;
    auto* button = new LKAlignedButton(nullptr, st);
    if (!title.isEmpty())
        button->setText(title);
    if (action)
        QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

void LKAlignedButton::setContentAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void LKAlignedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), buttonStyle().cornerRadius, buttonStyle().cornerRadius);
    painter.setClipPath(shape);
    const QColor background = currentBackgroundColor();
    if (background.isValid())
        painter.fillPath(shape, background);
    if (text().isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(currentTitleColor());
    const QRect inner = rect().adjusted(padding_, 0, -padding_, 0);
    const QFontMetrics metrics(font());
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, std::max(0, inner.width()));
    Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    if (!horizontal)
        horizontal = Qt::AlignHCenter;
    painter.drawText(inner, int(horizontal | Qt::AlignVCenter), lines.join(QLatin1Char('\n')));
}
