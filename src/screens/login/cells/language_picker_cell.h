#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

namespace platform::ui {
class ImageView;
}

// A card of the language picker: a receivables account of the chart in one language (its name,
// number and balance caption) with the language's name in a badge and a check mark when chosen.
class LanguagePickerCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit LanguagePickerCell(QWidget* parent = nullptr);

    static int recommendedHeight() { return 143; }

    void configureCellWithAccountNameAndLanguageName(const QString& accountName, const QString& languageName);
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }

    QWidget* contentContainer() const { return contentContainer_; }
    LKLabel* lblAccountName() const { return lblAccountName_; }
    LKLabel* lblAccountNumber() const { return lblAccountNumber_; }
    LKLabel* lblBalanceTitle() const { return lblBalanceTitle_; }
    LKLabel* lblLanguageIdentifier() const { return lblLanguageIdentifier_; }
    QWidget* languageContainer() const { return languageContainer_; }
    platform::ui::ImageView* imgSelected() const { return imgSelected_; }

protected:
    void initialization() override;

private:
    void build();
    void setupLocalization();

    QWidget* contentContainer_ = nullptr;
    LKLabel* lblAccountName_ = nullptr;
    LKLabel* lblAccountNumber_ = nullptr;
    LKLabel* lblBalanceTitle_ = nullptr;
    LKLabel* lblLanguageIdentifier_ = nullptr;
    QWidget* languageContainer_ = nullptr;
    platform::ui::ImageView* imgSelected_ = nullptr;
    bool checked_ = false;
};
