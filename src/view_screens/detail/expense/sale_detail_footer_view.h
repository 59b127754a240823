#pragma once

#include "components/base_view.h"

#include <QPointer>
#include <QtPlugin>

class LKLabel;
class QPushButton;

// Told of a tap on a section footer's button, with the footer's index.
class SaleDetailFooterViewDelegate {
public:
    virtual ~SaleDetailFooterViewDelegate() = default;
    virtual void clickFooterAt(qint64 index) = 0;
};
Q_DECLARE_INTERFACE(SaleDetailFooterViewDelegate, "SaleDetailFooterViewDelegate")

// A section footer of a detail screen: a title, a subtitle under it and, at the right, one button
// whose taps go to the delegate with the footer's index (nothing without a delegate).
class SaleDetailFooterView : public BaseView {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    explicit SaleDetailFooterView(QWidget* parent = nullptr);

    LKLabel* titleName1Label = nullptr;
    LKLabel* titleName2Label = nullptr;
    QPushButton* button = nullptr;

    qint64 index() const { return index_; }
    void setIndex(qint64 index) { index_ = index; }
    // Held weakly: the QObject behind a SaleDetailFooterViewDelegate.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    // The title, the subtitle and the button's title.
    void loadData(const QString& title, const QString& subTitle, const QString& buttonTitle);
    // The button's action.
    void clickAction();

protected:
    void initialization() override;

private:
    qint64 index_ = 0;
    QPointer<QObject> delegate_;
};
