#pragma once

#include "components/base_view.h"
#include "components/lk_label.h"
#include "utils/uicolor_ext.h"

#include <QFont>

// The section headers of the list screens: one line of text (typically the date or the group of
// the rows below it).

// The header of the older list screens: the title on the header colour.
struct DefaultHeaderStyle {
    QColor background = UIColorExt::defaultTableHeaderBackgroundColor();
    LKLabelStyle label = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultTableHeaderTextColor());
};

class DefaultHeader : public BaseView {
    Q_OBJECT
public:
    explicit DefaultHeader(QWidget* parent = nullptr, const DefaultHeaderStyle& st = DefaultHeaderStyle());

    LKLabel* label() const { return label_; }
    void configureHeaderTitle(const QString& title);

protected:
    void initialization() override;

private:
    DefaultHeaderStyle st_;
    LKLabel* label_ = nullptr;
};

// The header of the newer list screens, 44 points high.
struct HeaderDefaultViewUIStyle {
    int height = 44;
    QColor background = UIColorExt::whiteGrayColor();
    QFont font;  // the medium face at 14 points
    QColor textColor = UIColorExt::mediumGreyColor();

    HeaderDefaultViewUIStyle();
};

class HeaderDefaultViewUI : public QWidget {
    Q_OBJECT
public:
    explicit HeaderDefaultViewUI(QWidget* parent = nullptr, const HeaderDefaultViewUIStyle& st = HeaderDefaultViewUIStyle());

    QLabel* lblTitle() const { return lblTitle_; }

private:
    QLabel* lblTitle_ = nullptr;
};

// A header with one title line over the overview sections.
class HeaderOverviewView : public QWidget {
    Q_OBJECT
public:
    explicit HeaderOverviewView(QWidget* parent = nullptr,
                                const LKLabelStyle& st = LKLabelStyle::forSizeCode(2, LabelWeight::Bold));

    QLabel* titleLable() const { return titleLable_; }
    void loadTitle(const QString& title);

private:
    QLabel* titleLable_ = nullptr;
};
