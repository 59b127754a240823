#pragma once

#include "components/base_table_view_cell.h"
#include "utils/uicolor_ext.h"

#include <QColor>
#include <QStringList>

class LKLabel;
class QVBoxLayout;

// The rows of the approval log, drawn like a timeline: the request, then per stage a header,
// the rows of who is awaited and who approved, and blank spacers between the blocks. Each cell
// shows only what the screen hands it.

// How the approval log's rows look.
struct ApprovalLogCellStyle {
    QColor dark = UIColorExt::darkTextColor();        // texts, names, the mark of a stage still open
    QColor green = UIColorExt::approvedGreenColor();  // "Approved", the mark of an approved stage
    QColor line = UIColorExt::lightGreyColor();       // the connecting line
    int railWidth = 28;                       // the column of marks and lines at the left
    int markSize = 12;
    int textSize = 16;
    int spacerHeight = 16;
};

// "Requested" and the time of the request.
class ApprovalLogRequestedTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ApprovalLogRequestedTableCell(QWidget* parent = nullptr);
    LKLabel* requestedLabel() const { return requestedLabel_; }
    LKLabel* timeLabel() const { return timeLabel_; }
    void configure(const QString& time);

protected:
    void initialization() override;

private:
    LKLabel* requestedLabel_ = nullptr;
    LKLabel* timeLabel_ = nullptr;
};

// A blank row between two blocks.
class ApprovalLogSpaceTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ApprovalLogSpaceTableCell(QWidget* parent = nullptr);

protected:
    void initialization() override;
};

// "Approval stage n" with the stage's mark (green once approved) and the line down to its rows
// (20 points when another stage follows, 10 for the last).
class ApprovalLogHeaderTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ApprovalLogHeaderTableCell(QWidget* parent = nullptr);
    QWidget* statusView() const { return statusView_; }
    LKLabel* stageLabel() const { return stageLabel_; }
    int lineViewHeight() const;
    QColor statusColor() const;
    void configure(qint64 stageNumber, bool isSuccess, bool hasNextStage);

protected:
    void initialization() override;

private:
    QWidget* statusView_ = nullptr;
    LKLabel* stageLabel_ = nullptr;
    QWidget* lineView_ = nullptr;
};

// "Waiting approval from A and B" (all-of stage) or "... A or B" (either-of stage), the names bold.
class ApprovalLogWattingTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ApprovalLogWattingTableCell(QWidget* parent = nullptr);
    QWidget* lineView() const { return lineView_; }
    LKLabel* waitingTextLabel() const { return waitingTextLabel_; }
    // The sentence without its styles.
    QString sentence() const { return sentence_; }
    int textTop() const;
    void configure(const QString& ruleOperator, const QStringList& listName, bool isShowLine, bool isFirstInSection);

protected:
    void initialization() override;

private:
    QWidget* lineView_ = nullptr;
    LKLabel* waitingTextLabel_ = nullptr;
    QVBoxLayout* textColumn_ = nullptr;
    QString sentence_;
};

// "Approved by A" ("Approved" green, the name bold) and the time of the approval.
class ApprovalLogTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ApprovalLogTableCell(QWidget* parent = nullptr);
    QWidget* lineView() const { return lineView_; }
    LKLabel* approvalLabel() const { return approvalLabel_; }
    LKLabel* timeLabel() const { return timeLabel_; }
    QString sentence() const { return sentence_; }
    int textTop() const;
    void configure(const QString& name, const QString& time, bool isShowLine, bool isFirstInSection);

protected:
    void initialization() override;

private:
    QWidget* lineView_ = nullptr;
    LKLabel* approvalLabel_ = nullptr;
    LKLabel* timeLabel_ = nullptr;
    QVBoxLayout* textColumn_ = nullptr;
    QString sentence_;
};

// Styled runs over a sentence: each run gives its characters a weight and a colour; a later run
// wins where two overlap. Answers rich text with every character of the sentence escaped.
struct StyledRun {
    qsizetype start = 0;
    qsizetype length = 0;
    bool bold = false;
    QColor color;
};
QString styledSentence(const QString& sentence, const QList<StyledRun>& runs, const QColor& baseColor);
