/*
 * Builds and fills the timeline rows of the approval log. Local helpers lay out a row as a
 * fixed-width rail at the left with the texts beside it, and share one style object. A cell
 * creates its widgets in initialization() and takes its content in configure(), which uses those
 * widgets and so must come later. The waiting and approved cells compose a plain sentence, mark
 * stretches of it as runs and pass both to styledSentence(), which answers the rich text for the
 * label.
 */
#include "screens/inbox/cells/approval_log_cells.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <vector>

namespace {

// Built on the first call and then shared, so the colours are asked for at that moment and not
// during static initialisation.
const ApprovalLogCellStyle& logStyle()
{
    static const ApprovalLogCellStyle st;
    return st;
}

// The connecting line, two points wide, in the middle of the rail.
QWidget* lineIn(QWidget* rail, QVBoxLayout* railLayout)
{
    auto* line = new QWidget(rail);
    line->setObjectName(QStringLiteral("lineView"));
    line->setFixedWidth(2);
    platform::ui::Layer::of(line)->setBackgroundColor(logStyle().line);
    // The stretch factor gives the line the rail's spare height, so it grows with the row however
    // tall the texts make it.
    railLayout->addWidget(line, 1, Qt::AlignHCenter);
    return line;
}

// Hands its layout back through `railLayout` for the caller to fill with marks or lines. The fixed
// width makes the texts start at the same distance from the left in rows with and without a line.
QWidget* rail(QWidget* cell, QHBoxLayout* row, QVBoxLayout*& railLayout)
{
    auto* view = new QWidget(cell);
    view->setFixedWidth(logStyle().railWidth);
    railLayout = new QVBoxLayout(view);
    railLayout->setContentsMargins(0, 0, 0, 0);
    railLayout->setSpacing(0);
    row->addWidget(view);
    return view;
}

QHBoxLayout* rowLayout(QWidget* cell)
{
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    return row;
}

// A row with the connecting line at the left and a column for its texts; answers the column.
QVBoxLayout* linedTextRow(QWidget* cell, QWidget*& lineView)
{
    QHBoxLayout* row = rowLayout(cell);
    QVBoxLayout* railLayout = nullptr;
    rail(cell, row, railLayout);
    // `cell` is just the line's first parent: adding the line to the rail's layout moves it into
    // the rail widget.
    lineView = lineIn(cell, railLayout);
    auto* column = new QVBoxLayout;
    column->setSpacing(kPaddingTiny);
    row->addLayout(column, 1);
    return column;
}

// The line shows on every stage but the last; the first row under a header sits closer to it.
void placeLinedRow(QWidget* lineView, QVBoxLayout* column, bool isShowLine, bool isFirstInSection)
{
    // Hiding the line leaves the rail at its fixed width, so the text does not shift sideways. The
    // top gap below belongs to the text column and not to the row, so it does not interrupt the
    // line.
    lineView->setVisible(isShowLine);
    column->setContentsMargins(0, isFirstInSection ? 4 : 12, 0, 0);
}

LKLabel* richLabel(QWidget* parent, const QString& name)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, logStyle().dark));
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    return label;
}

}  // namespace

// Gives each character its own look, lets the runs overwrite those in order, then joins neighbours
// with equal looks into one span. For "Approved by Ann" with a green run at 0 of length 8 and a
// bold run at 12 of length 3, the spans are "Approved", " by " and "Ann". An empty sentence gives
// an empty string.
QString styledSentence(const QString& sentence, const QList<StyledRun>& runs, const QColor& baseColor)
{
    struct Look {
        bool bold = false;
        QColor color;
    };
    std::vector<Look> looks(size_t(sentence.size()), Look{false, baseColor});
    for (const StyledRun& run : runs) {
        // A run that does not lie wholly within the sentence is dropped, not clipped, which keeps
        // the indexing of `looks` below in range.
        if (run.start < 0 || run.length <= 0 || run.start + run.length > sentence.size())
            continue;
        for (qsizetype i = run.start; i < run.start + run.length; ++i)
            looks[size_t(i)] = Look{run.bold, run.color};
    }
    QString html;
    qsizetype i = 0;
    while (i < sentence.size()) {
        qsizetype end = i + 1;
        while (end < sentence.size() && looks[size_t(end)].bold == looks[size_t(i)].bold &&
               looks[size_t(end)].color == looks[size_t(i)].color)
            ++end;
        // Escaping comes after the cut, since run positions count characters of the plain sentence
        // and an escaped "&" takes five. The three values go into one arg() call, so a "%1" inside
        // a name stays plain text.
        html += QStringLiteral("<span style=\"color:%1;font-weight:%2\">%3</span>")
                    .arg(looks[size_t(i)].color.name(), looks[size_t(i)].bold ? QStringLiteral("700") : QStringLiteral("400"),
                         sentence.mid(i, end - i).toHtmlEscaped());
        i = end;
    }
    return html;
}

// --- Requested -----------------------------------------------------------------------------

ApprovalLogRequestedTableCell::ApprovalLogRequestedTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ApprovalLogRequestedTableCell::initialization()
{
    BaseTableViewCell::initialization();
    QHBoxLayout* row = rowLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, 0);
    QVBoxLayout* railLayout = nullptr;
    // Left empty, as this row has neither mark nor line; it keeps the texts in line with those of
    // the stages.
    rail(this, row, railLayout);
    auto* column = new QVBoxLayout;
    column->setSpacing(kPaddingTiny);
    requestedLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, logStyle().dark));
    requestedLabel_->setObjectName(QStringLiteral("requestedLabel"));
    timeLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    timeLabel_->setObjectName(QStringLiteral("timeLabel"));
    column->addWidget(requestedLabel_);
    column->addWidget(timeLabel_);
    row->addLayout(column, 1);
    requestedLabel_->setText(platform::localized("Requested", "Common"));
}

void ApprovalLogRequestedTableCell::configure(const QString& time)
{
    timeLabel_->setText(time);
}

// --- Spacer ----------------------------------------------------------------------------------

ApprovalLogSpaceTableCell::ApprovalLogSpaceTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ApprovalLogSpaceTableCell::initialization()
{
    BaseTableViewCell::initialization();
    setFixedHeight(logStyle().spacerHeight);
}

// --- Stage header ----------------------------------------------------------------------------

ApprovalLogHeaderTableCell::ApprovalLogHeaderTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ApprovalLogHeaderTableCell::initialization()
{
    BaseTableViewCell::initialization();
    QHBoxLayout* row = rowLayout(this);
    row->setAlignment(Qt::AlignTop);
    QVBoxLayout* railLayout = nullptr;
    rail(this, row, railLayout);
    railLayout->setContentsMargins(0, 4, 0, 0);
    statusView_ = new QWidget(this);
    statusView_->setObjectName(QStringLiteral("statusView"));
    statusView_->setFixedSize(logStyle().markSize, logStyle().markSize);
    // A radius of half the side turns the square into a circle: a side of 12 gives 6.
    platform::ui::Layer::of(statusView_)->setCornerRadius(logStyle().markSize / 2.0);
    railLayout->addWidget(statusView_, 0, Qt::AlignHCenter);
    lineView_ = new QWidget(this);
    lineView_->setObjectName(QStringLiteral("lineView"));
    lineView_->setFixedWidth(2);
    platform::ui::Layer::of(lineView_)->setBackgroundColor(logStyle().line);
    railLayout->addWidget(lineView_, 0, Qt::AlignHCenter);
    // Takes the height left over below the line, which keeps the mark and its line together at the
    // top of a taller row.
    railLayout->addStretch(1);
    stageLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, logStyle().dark));
    stageLabel_->setObjectName(QStringLiteral("stageLabel"));
    row->addWidget(stageLabel_, 1, Qt::AlignTop);
}

// Reads back the height set by configure(). setFixedHeight() also sets the minimum, so the answer
// is right even before the row has been laid out.
int ApprovalLogHeaderTableCell::lineViewHeight() const
{
    return lineView_->minimumHeight();
}

QColor ApprovalLogHeaderTableCell::statusColor() const
{
    return platform::ui::Layer::of(statusView_)->backgroundColor();
}

void ApprovalLogHeaderTableCell::configure(qint64 stageNumber, bool isSuccess, bool hasNextStage)
{
    stageLabel_->setText(platform::localized("Approval stage", "Common") + QLatin1Char(' ') + QString::number(stageNumber));
    platform::ui::Layer::of(statusView_)->setBackgroundColor(isSuccess ? logStyle().green : logStyle().dark);
    lineView_->setFixedHeight(hasNextStage ? 20 : 10);
}

// --- Waiting ---------------------------------------------------------------------------------

ApprovalLogWattingTableCell::ApprovalLogWattingTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ApprovalLogWattingTableCell::initialization()
{
    BaseTableViewCell::initialization();
    textColumn_ = linedTextRow(this, lineView_);
    waitingTextLabel_ = richLabel(this, QStringLiteral("waitingTextLabel"));
    textColumn_->addWidget(waitingTextLabel_);
}

int ApprovalLogWattingTableCell::textTop() const
{
    return textColumn_->contentsMargins().top();
}

// An operator containing "all" in upper or lower case joins the names with "and", another one with
// "or". In English, "ALL" with Ann and Bob gives "Waiting approval from Ann and Bob", with bold
// runs at 22 and 30, both of length 3. An empty list leaves just the opening words.
void ApprovalLogWattingTableCell::configure(const QString& ruleOperator, const QStringList& listName, bool isShowLine,
                                            bool isFirstInSection)
{
    const QString separator =
        ruleOperator.toLower().contains(QStringLiteral("all")) ? platform::localized("and", "Common") : platform::localized("or", "Common");
    QString sentence = platform::localized("Waiting approval from", "Common");
    for (qsizetype i = 0; i < listName.size(); ++i) {
        if (i > 0)
            sentence += QLatin1Char(' ') + separator;
        sentence += QLatin1Char(' ') + listName[i];
    }
    QList<StyledRun> runs;
    for (const QString& name : listName) {
        // indexOf() finds an empty string at 0, so an empty name is ruled out beforehand.
        const qsizetype at = name.isEmpty() ? -1 : sentence.indexOf(name);
        if (at >= 0)
            runs.append(StyledRun{at, name.size(), true, logStyle().dark});
    }
    // Kept apart because the label itself receives HTML.
    sentence_ = sentence;
    waitingTextLabel_->setText(styledSentence(sentence, runs, logStyle().dark));
    placeLinedRow(lineView_, textColumn_, isShowLine, isFirstInSection);
}

// --- Approved ----------------------------------------------------------------------------------

ApprovalLogTableCell::ApprovalLogTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ApprovalLogTableCell::initialization()
{
    BaseTableViewCell::initialization();
    textColumn_ = linedTextRow(this, lineView_);
    approvalLabel_ = richLabel(this, QStringLiteral("approvalLabel"));
    timeLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    timeLabel_->setObjectName(QStringLiteral("timeLabel"));
    textColumn_->addWidget(approvalLabel_);
    textColumn_->addWidget(timeLabel_);
}

int ApprovalLogTableCell::textTop() const
{
    return textColumn_->contentsMargins().top();
}

void ApprovalLogTableCell::configure(const QString& name, const QString& time, bool isShowLine, bool isFirstInSection)
{
    const QString sentence = platform::localized("Approved by", "Common") + QLatin1Char(' ') + name;
    QList<StyledRun> runs;
    const QString approved = platform::localized("Approved", "Common");
    // Where the translated "Approved by" does not contain the translated "Approved", the sentence
    // simply gets no green run.
    if (const qsizetype at = approved.isEmpty() ? -1 : sentence.indexOf(approved); at >= 0)
        runs.append(StyledRun{at, approved.size(), false, logStyle().green});
    // Appended after the green run, so the name's look wins if the two overlap.
    if (const qsizetype at = name.isEmpty() ? -1 : sentence.indexOf(name); at >= 0)
        runs.append(StyledRun{at, name.size(), true, logStyle().dark});
    sentence_ = sentence;
    approvalLabel_->setText(styledSentence(sentence, runs, logStyle().dark));
    timeLabel_->setText(time);
    placeLinedRow(lineView_, textColumn_, isShowLine, isFirstInSection);
}
