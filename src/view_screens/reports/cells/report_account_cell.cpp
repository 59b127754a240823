#include "view_screens/reports/cells/report_account_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A label of an account row. A report lays out a row per account, and a label's own size hints
// lay its text out (shape it) at several widths: its preferred shape, one line, its longest word,
// and again for each width a row is asked the height of. This one measures its text with the
// font's metrics, a character at a time, once per text and font: its width on one line and its
// widest word (the least a wrapping text can be narrowed to without breaking one), and the height
// of one line as the label itself gives it. A width that surely holds the whole text on one line is
// one line high; any other width, and a label without text, is left to the label, which wraps.
class AccountRowLabel : public LKLabel {
public:
    using LKLabel::LKLabel;

    QSize sizeHint() const override
    {
        if (text().isEmpty())
            return LKLabel::sizeHint();
        const Measure& m = measure();
        return QSize(m.lineWidth + extraWidth(), m.lineHeight);
    }
    QSize minimumSizeHint() const override
    {
        if (text().isEmpty())
            return LKLabel::minimumSizeHint();
        const Measure& m = measure();
        return QSize((wordWrap() ? m.widestWord : m.lineWidth) + extraWidth(), m.lineHeight);
    }
    int heightForWidth(int width) const override
    {
        if (text().isEmpty())
            return LKLabel::heightForWidth(width);
        const Measure& m = measure();
        if (!wordWrap() || width - extraWidth() > m.lineWidth)
            return m.lineHeight;
        if (m.wrappedWidth != width) {
            m.wrappedWidth = width;
            m.wrappedHeight = LKLabel::heightForWidth(width);
        }
        return m.wrappedHeight;
    }

private:
    struct Measure {
        QString text;
        QFont font;
        // Both widths are bounds: shaping (kerning, ligatures) moves a text from the sum of its
        // characters' advances by far less than the room added here.
        int lineWidth = 0;
        int widestWord = 0;
        int lineHeight = 0;
        // The label's own answer at the last width that was left to it.
        mutable int wrappedWidth = -1;
        mutable int wrappedHeight = 0;
    };

    static int withRoom(qreal advance) { return int(std::ceil(advance * 1.04)) + 2; }

    int extraWidth() const
    {
        const QMargins around = contentsMargins();
        return 2 * margin() + around.left() + around.right();
    }

    const Measure& measure() const
    {
        const QString shown = text();
        if (measured_ && measured_->text == shown && measured_->font == font())
            return *measured_;
        Measure m{shown, font()};
        const QFontMetricsF metrics(m.font);
        // The characters the label's face lacks, which another face draws (an arrow, say).
        QString otherFace;
        qreal line = 0;
        qreal word = 0;
        qreal widest = 0;
        for (const QChar c : shown) {
            const qreal advance = metrics.horizontalAdvance(c);
            line += advance;
            if (c.isSpace()) {
                word = 0;
            } else {
                word += advance;
                widest = std::max(widest, word);
                if (!metrics.inFont(c) && !otherFace.contains(c))
                    otherFace.append(c);
            }
        }
        m.lineWidth = withRoom(line);
        m.widestWord = std::min(withRoom(widest), m.lineWidth);
        m.lineHeight = oneLineHeight(otherFace);
        measured_ = std::move(m);
        return *measured_;
    }

    // One line as the label lays it out: its height does not depend on the width, nor on the text
    // beyond the faces that draw it: such heights are kept per face, margins and the characters of
    // the text that other faces draw.
    int oneLineHeight(QString otherFace) const
    {
        std::sort(otherFace.begin(), otherFace.end());
        const QMargins around = contentsMargins();
        const QString key = font().key() + QLatin1Char('|') + QString::number(margin()) + QLatin1Char(',') +
                            QString::number(around.top()) + QLatin1Char(',') + QString::number(around.bottom()) +
                            QLatin1Char(',') + QString::number(minimumHeight()) + QLatin1Char('|') + otherFace;
        static QHash<QString, int> heights;
        const auto known = heights.constFind(key);
        if (known != heights.constEnd())
            return *known;
        const int height = LKLabel::heightForWidth(QWIDGETSIZE_MAX);
        heights.insert(key, height);
        return height;
    }

    mutable std::optional<Measure> measured_;
};

}  // namespace

ReportAccountCell::ReportAccountCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportAccountCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingTiny, kPadding, kPaddingTiny);
    row->setSpacing(kPaddingSmall);
    lblName_ = new AccountRowLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor(),
                                                                  Qt::AlignLeft | Qt::AlignVCenter));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblValue_ = new AccountRowLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor(),
                                                                   Qt::AlignRight | Qt::AlignVCenter));
    lblValue_->setObjectName(QStringLiteral("lblValue"));
    lblValue_->setWordWrap(false);
    row->addWidget(lblName_, 1);
    row->addWidget(lblValue_);
}

void ReportAccountCell::configureCellWithName(const QString& name, const QString& value, qint64 indent)
{
    runInitialization();
    // The prefix and the fading are the ones of the older report table's account rows.
    const int depth = int(std::clamp<qint64>(indent, -1, 1000));
    QColor color = UIColorExt::darkGreyColor();
    color.setAlphaF(float(ReportDetailTableCell::alphaOfIndent(depth)));
    platform::ui::setTextColor(lblName_, color);
    platform::ui::setTextColor(lblValue_, color);
    lblName_->setText(ReportDetailTableCell::indentPrefix(depth) + name);
    lblValue_->setText(value);
}

void ReportAccountCell::configureCellWithNameAndClickable(const QString& name, const QString& value, bool clickable)
{
    runInitialization();
    platform::ui::setTextColor(lblName_, clickable ? UIColorExt::dodgerBlueColor() : UIColorExt::darkGreyColor());
    platform::ui::setTextColor(lblValue_, UIColorExt::darkGreyColor());
    lblName_->setText(name);
    lblValue_->setText(value);
}
