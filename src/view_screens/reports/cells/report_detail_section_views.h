#pragma once

#include "components/base_view.h"

class LKLabel;

// The header of an account group in the generic report table: its title on white.
class ReportDetailHeader : public BaseView {
    Q_OBJECT
public:
    explicit ReportDetailHeader(QWidget* parent = nullptr);
    LKLabel* lblHeaderTitle() const { return lblHeaderTitle_; }
    void configureHeaderWithTitle(const QString& title);

protected:
    void initialization() override;

private:
    LKLabel* lblHeaderTitle_ = nullptr;
};

// The footer of an account group in the generic report table: its total's title and amount in
// white on the palette's blue, splitting the width in two.
class ReportDetailFooter : public BaseView {
    Q_OBJECT
public:
    explicit ReportDetailFooter(QWidget* parent = nullptr);
    LKLabel* lblFooterTitle() const { return lblFooterTitle_; }
    LKLabel* lblFooterValue() const { return lblFooterValue_; }
    void configureFooterWithTitle(const QString& title, const QString& total);

protected:
    void initialization() override;

private:
    LKLabel* lblFooterTitle_ = nullptr;
    LKLabel* lblFooterValue_ = nullptr;
};
