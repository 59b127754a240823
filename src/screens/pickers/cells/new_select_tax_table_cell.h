#pragma once

#include "components/base_table_view_cell.h"

#include <memory>

class LKLabel;
class Term;
class TransTax;
namespace platform::ui {
class ImageView;
}

// The radio row of the pull-up pickers: one title and a radio mark, on or off. The sheet fills
// it each time it hands it out. It is 48 points high, the height the sheets fit themselves to.
class NewSelectTaxTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 48;

    explicit NewSelectTaxTableCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    platform::ui::ImageView* actionIcon() const { return actionIcon_; }
    // "ic-sale-radio-active" or "ic-sale-radio-inactive".
    QString radioImageName() const { return radioImageName_; }

    // No tax: "Common-None"; a tax rated above 0: "<name> <rate text>"; otherwise its name.
    virtual void loadData(const std::shared_ptr<TransTax>& tax, bool active);
    virtual void loadWithTerm(const Term& term, bool active);
    virtual void loadDataWithText(const QString& text, bool active);

    QSize sizeHint() const override;

protected:
    void initialization() override;

private:
    void setActive(bool active);

    LKLabel* titleLabel_ = nullptr;
    platform::ui::ImageView* actionIcon_ = nullptr;
    QString radioImageName_;
};
