#pragma once

#include "components/base_view.h"

#include <QPointer>
#include <QString>
#include <QtPlugin>

class QLabel;
class QPushButton;
namespace platform::ui {
class ImageView;
}

// Told when the user opens or closes a section with its header: the new open state and the
// header's index.
class SaleDetailHeaderViewDelegate {
public:
    virtual ~SaleDetailHeaderViewDelegate() = default;
    virtual void clickHeader(bool isOpened, qint64 index) = 0;
};
Q_DECLARE_INTERFACE(SaleDetailHeaderViewDelegate, "SaleDetailHeaderViewDelegate")

// The foldable section header of the table-based detail screens: the section's title, an
// optional subtitle under it and an arrow, up while the section is open. The whole header takes
// the tap: it flips the open state (kept in the button's selected state), turns the arrow and
// tells the delegate. The screen keeps the lasting open state; the header is made anew for
// every section it shows.
class SaleDetailHeaderView : public BaseView {
    Q_OBJECT
public:
    // The height the screens give the header's section.
    static constexpr int kHeight = 48;

    explicit SaleDetailHeaderView(QWidget* parent = nullptr);

    QLabel* titleName1Label = nullptr;
    QLabel* titleName2Label = nullptr;
    platform::ui::ImageView* iconArrow = nullptr;
    // Checkable: checked is the section's open state.
    QPushButton* button = nullptr;

    // The title, the subtitle (hidden when null or empty) and whether the section is open.
    void loadData(const QString& title, const QString& subTitle, bool isOpened);
    // The button's action: flips the open state, turns the arrow, then tells the delegate.
    void clickAction(QPushButton* sender);

    // "ic-sale-up-black" for an open section, "ic-sale-down-black" for a closed one.
    static QString arrowImageName(bool isOpened);
    // The name of the arrow shown.
    QString arrowName() const { return arrowName_; }
    bool isOpened() const;

    // The section's position in the screen's list of section headers (its table section minus 1).
    qint64 index() const { return index_; }
    void setIndex(qint64 index) { index_ = index; }
    // Held weakly: the QObject behind a SaleDetailHeaderViewDelegate; any other object is told nothing.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

protected:
    void initialization() override;

private:
    void showArrow(bool isOpened);

    qint64 index_ = 0;
    QPointer<QObject> delegate_;
    QString arrowName_;
};
