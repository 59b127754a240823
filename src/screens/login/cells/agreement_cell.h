#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

class AgreementCell;
class LKLabel;

namespace platform::ui {
class ImageView;
}

// Told when the agreement's title is tapped (while it acts as a link).
class AgreementCellDelegate {
public:
    virtual ~AgreementCellDelegate() = default;
    virtual void agreementCellDidClickTitle(AgreementCell* cell) { Q_UNUSED(cell); }
};

// A row of a sign-up form with an agreement checkbox and its title. Tapping the box flips it
// (the form reads `isChecked`); the title tells the delegate only while it is clickable.
class AgreementCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit AgreementCell(QWidget* parent = nullptr);

    AgreementCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(AgreementCellDelegate* delegate) { delegate_ = delegate; }
    LKLabel* lblTitle() const { return lblTitle_; }
    platform::ui::ImageView* cbAgreement() const { return cbAgreement_; }
    bool isChecked() const { return isChecked_; }
    bool isClickable() const { return isClickable_; }
    // The picture the checkbox shows ("Selected" or "UnSelected").
    QString checkBoxImageName() const { return isChecked_ ? QStringLiteral("Selected") : QStringLiteral("UnSelected"); }

    void configureCellWithTitleAndIsChecked(const QString& title, bool checked);
    void setTitle(const QString& title);
    void setChecked(bool checked);
    void setTitleClickable(bool clickable);

    void titleDidTap();
    void checkboxDidTap();

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setAction();
    // The title in the label's width, cut at the end of its second line when it runs longer.
    void showTitle();

    QString title_;
    LKLabel* lblTitle_ = nullptr;
    platform::ui::ImageView* cbAgreement_ = nullptr;
    bool isChecked_ = false;
    bool isClickable_ = false;
    platform::ui::WeakDelegate<AgreementCellDelegate> delegate_;
};
