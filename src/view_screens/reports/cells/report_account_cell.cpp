#include "view_screens/reports/cells/report_account_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A label of an account row. A report lays out a row per account, often a thousand, and the
// label's own size hints lay its text out at several widths (its preferred shape, one line, its
// longest word) and, when it wraps, again for each width a row is asked the height of. This one
// lays the text out once per text and font: its width on one line and its widest word (the least
// a wrapping text can be narrowed to without breaking one) from that layout, and the height of
// one line as the label itself gives it. A width that holds the whole text on one line is one
// line high; any other width, and a label without text, is left to the label.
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
        return LKLabel::heightForWidth(width);
    }

private:
    struct Measure {
        QString text;
        QFont font;
        int lineWidth = 0;
        int widestWord = 0;
        int lineHeight = 0;
    };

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
        QTextLayout layout(shown, m.font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e6);
        layout.endLayout();
        if (line.isValid()) {
            m.lineWidth = int(std::ceil(line.naturalTextWidth()));
            // The words are the runs between blanks; a run's width is where it ends less where
            // it starts.
            qsizetype start = 0;
            while (start < shown.size()) {
                while (start < shown.size() && shown.at(start).isSpace())
                    ++start;
                qsizetype end = start;
                while (end < shown.size() && !shown.at(end).isSpace())
                    ++end;
                if (end > start) {
                    const qreal from = line.cursorToX(int(start));
                    const qreal to = line.cursorToX(int(end));
                    m.widestWord = std::max(m.widestWord, int(std::ceil(to - from)));
                }
                start = end;
            }
        }
        m.lineHeight = oneLineHeight(shown);
        measured_ = std::move(m);
        return *measured_;
    }

    // One line as the label lays it out: its height does not depend on the width, nor, for a
    // text drawn in the label's own face alone, on the text: such heights are kept per face and
    // margins. A text that needs another face (an arrow, say) is laid out.
    int oneLineHeight(const QString& shown) const
    {
        const QFontMetrics metrics(font());
        bool ownFace = true;
        for (const QChar c : shown)
            ownFace = ownFace && (c.isSpace() || metrics.inFont(c));
        if (!ownFace)
            return LKLabel::heightForWidth(QWIDGETSIZE_MAX);
        const QMargins around = contentsMargins();
        const QString key = font().key() + QLatin1Char('|') +
                            QString::number(margin()) + QLatin1Char(',') + QString::number(around.top()) +
                            QLatin1Char(',') + QString::number(around.bottom()) + QLatin1Char(',') +
                            QString::number(minimumHeight());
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
