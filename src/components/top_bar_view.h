#pragma once

#include "platform/ui/weak_delegate.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QWidget>

class QLabel;
class QToolButton;

// Told of the taps on a top bar's buttons; an absent delegate is not told.
class TopBarViewDelegate {
public:
    virtual ~TopBarViewDelegate() = default;
    virtual void backBtnTap() {}
    virtual void createBtnTap() {}
};

struct TopBarViewStyle {
    int height = 56;
    int iconSize = 24;
    QColor background = UIColorExt::navyBlueColor();
    QColor tint = Qt::white;
    QFont titleFont = UIFontExt::normalBoldFont();
};

// A bar with a back button, a title and a create button.
class TopBarView : public QWidget {
    Q_OBJECT
public:
    explicit TopBarView(QWidget* parent = nullptr, const TopBarViewStyle& st = TopBarViewStyle());

    QLabel* topLabel() const { return topLabel_; }
    QToolButton* backBtn() const { return backBtn_; }
    QToolButton* createBtn() const { return createBtn_; }

    TopBarViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TopBarViewDelegate* delegate) { delegate_ = delegate; }

private:
    void tapBackBtn();
    void tapCreateBtn();

    QLabel* topLabel_ = nullptr;
    QToolButton* backBtn_ = nullptr;
    QToolButton* createBtn_ = nullptr;
    platform::ui::WeakDelegate<TopBarViewDelegate> delegate_;
};
