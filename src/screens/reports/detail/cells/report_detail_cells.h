#pragma once

#include "components/kit_cell_base.h"

#include <QString>
#include <QWidget>

class LKLabel;

// The rows and section views of the balance-sheet and profit-and-loss table. They are passive:
// each shows exactly the texts it is handed (amounts included, never formatted or coloured by
// their sign) and every configure call writes every label and panel it owns, so a reused row
// keeps nothing of the row it showed before.

// One account: its number and name on the left, its amount on the right, and a hairline under
// it between accounts of a group. Nested accounts are indented by a prefix and fade with their
// depth. The row shades while touched.
class ReportDetailTableCell : public KitRowCell {
    Q_OBJECT
public:
    static constexpr double kMinimumAlpha = 0.3;

    explicit ReportDetailTableCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* valueLabel() const { return valueLabel_; }
    QWidget* speratorView() const { return speratorView_; }

    // A depth of n >= 1 puts 5 x n spaces and "↳ " before the title and shows both texts at
    // alpha 1 - n/10, never below kMinimumAlpha so that deep accounts stay readable; 0 or less:
    // no prefix, full opacity.
    void configure(const QString& title, const QString& value, bool hideSperator = true, int indent = 0);
    static QString indentPrefix(int indent);
    static double alphaOfIndent(int indent);

protected:
    void initialization() override;

private:
    LKLabel* titleLabel_ = nullptr;
    LKLabel* valueLabel_ = nullptr;
    QWidget* speratorView_ = nullptr;
};

// A group's total, with an optional panel for the gross profit under it.
class ReportDetailSubTotalTableCell : public KitRowCell {
    Q_OBJECT
public:
    explicit ReportDetailSubTotalTableCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* valueLabel() const { return valueLabel_; }
    QWidget* profitView() const { return profitView_; }
    LKLabel* grossProfitLabel() const { return grossProfitLabel_; }
    LKLabel* grossProfitValueLabel() const { return grossProfitValueLabel_; }

    void configure(const QString& title, const QString& value, bool showProfitView = false,
                   const QString& profitTitle = QString(), const QString& profitValue = QString());

protected:
    void initialization() override;

private:
    LKLabel* titleLabel_ = nullptr;
    LKLabel* valueLabel_ = nullptr;
    QWidget* profitView_ = nullptr;
    LKLabel* grossProfitLabel_ = nullptr;
    LKLabel* grossProfitValueLabel_ = nullptr;
};

// A group's heading.
class ReportDetailHeaderTableCell : public KitRowCell {
    Q_OBJECT
public:
    explicit ReportDetailHeaderTableCell(QWidget* parent = nullptr);
    LKLabel* titleLabel() const { return titleLabel_; }
    void configure(const QString& title);

protected:
    void initialization() override;

private:
    LKLabel* titleLabel_ = nullptr;
};

// The report's currency line.
class ReportDetailCurrencyTableCell : public KitRowCell {
    Q_OBJECT
public:
    explicit ReportDetailCurrencyTableCell(QWidget* parent = nullptr);
    LKLabel* currencyLabel() const { return currencyLabel_; }
    void configure(const QString& currency);

protected:
    void initialization() override;

private:
    LKLabel* currencyLabel_ = nullptr;
};

// The closing note under the report (empty until configured).
class ReportDetailNotesTableCell : public KitRowCell {
    Q_OBJECT
public:
    explicit ReportDetailNotesTableCell(QWidget* parent = nullptr);
    LKLabel* notesLabel() const { return notesLabel_; }
    void configure(const QString& notes);

protected:
    void initialization() override;

private:
    LKLabel* notesLabel_ = nullptr;
};

// The title over a section of account groups.
class ReportDetailHeaderSectionView : public QWidget {
    Q_OBJECT
public:
    explicit ReportDetailHeaderSectionView(QWidget* parent = nullptr);
    LKLabel* titleLabel() const { return titleLabel_; }
    void configure(const QString& title);

private:
    LKLabel* titleLabel_ = nullptr;
};

// A section's total under its groups.
class ReportDetailFooterSectionView : public QWidget {
    Q_OBJECT
public:
    explicit ReportDetailFooterSectionView(QWidget* parent = nullptr);
    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* valueLabel() const { return valueLabel_; }
    void configure(const QString& title, const QString& value);

private:
    LKLabel* titleLabel_ = nullptr;
    LKLabel* valueLabel_ = nullptr;
};
