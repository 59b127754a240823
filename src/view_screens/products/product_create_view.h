#pragma once

#include "components/base_screen_view.h"
#include "components/lk_upload_view.h"
#include "components/text_binding.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/weak_delegate.h"
#include "screens/product/product_form_model.h"
#include "screens/product/product_form_table.h"

#include <QImage>
#include <QString>

#include <array>

class HorizontalSubtitleCell;
class ProductImageTableCell;
class VerticalSubtitleCell;

// The tag a row of the product form carries and hands back: the switches, the account, tax and
// price rows and the three text fields. The unit picker of the screen takes 6; the form has no
// row with that tag.
enum ProductCreateCellTag : int {
    ProductCreateTagTrackSwitch = ProductFormModel::kTrackSwitch,
    ProductCreateTagBuySwitch = ProductFormModel::kBuySwitch,
    ProductCreateTagSellSwitch = ProductFormModel::kSellSwitch,
    ProductCreateTagTrackAccount = ProductFormModel::kTrackAccount,
    ProductCreateTagBuyAccount = ProductFormModel::kBuyAccount,
    ProductCreateTagSellAccount = ProductFormModel::kSellAccount,
    ProductCreateTagUnit = ProductFormModel::kUnit,
    ProductCreateTagBuyTax = ProductFormModel::kBuyTax,
    ProductCreateTagSellTax = ProductFormModel::kSellTax,
    ProductCreateTagBuyPrice = ProductFormModel::kBuyPrice,
    ProductCreateTagSellPrice = ProductFormModel::kSellPrice,
    ProductCreateTagName = ProductFormModel::kName,
    ProductCreateTagCode = ProductFormModel::kCode,
    ProductCreateTagDescription = ProductFormModel::kDescription,
};

// The form's sections, top to bottom.
enum ProductCreateSection : int {
    ProductCreateSectionImage = ProductFormModel::kImageSection,
    ProductCreateSectionGeneral = ProductFormModel::kGeneralSection,
    ProductCreateSectionTrack = ProductFormModel::kTrackSection,
    ProductCreateSectionBuy = ProductFormModel::kBuySection,
    ProductCreateSectionSell = ProductFormModel::kSellSection,
};

// What the product form asks its owner. A question left unanswered gets the answer of its body:
// no sections or rows, the empty text, off, not locked, no picture.
class ProductCreateViewDataSource {
public:
    virtual ~ProductCreateViewDataSource() = default;
    virtual int numberOfFormSections() { return 0; }
    virtual int numberOfFormAtSection(int section)
    {
        Q_UNUSED(section);
        return 0;
    }
    virtual bool stateOfITrackSwitch() { return false; }
    virtual bool stateOfIBuySwitch() { return false; }
    virtual bool stateOfISellSwitch() { return false; }
    virtual bool shouldDisableITrackSwitch() { return false; }
    virtual bool shouldDisableIBuySwitch() { return false; }
    virtual bool shouldDisableISellSwitch() { return false; }
    virtual QString fullNameOfTrackAccount() { return QString(); }
    virtual QString fullNameOfBuyAccount() { return QString(); }
    virtual QString fullNameOfSellAccount() { return QString(); }
    virtual bool shouldDisableTrackAccountSwitching() { return false; }
    virtual bool shouldDisableBuyAccountSwitching() { return false; }
    virtual bool shouldDisableSellAccountSwitching() { return false; }
    virtual QString nameOfSelectedUnit() { return QString(); }
    virtual QString detailOfSelectedCategories() { return QString(); }
    virtual QString nameOfBuyTax() { return QString(); }
    virtual QString nameOfSellTax() { return QString(); }
    virtual QString nameOfProduct() { return QString(); }
    virtual QString codeOfProduct() { return QString(); }
    virtual QString descriptionOfProduct() { return QString(); }
    virtual QString buyPriceOfProduct() { return QString(); }
    virtual QString sellPriceOfProduct() { return QString(); }
    virtual QImage imageOfProduct() { return QImage(); }
    // Whether the company's defaults are still on their way: only then does a row without its
    // value turn a spinner.
    virtual bool isWaitingForDefaults() { return false; }
};

// What the product form tells its owner; a report left unanswered is dropped.
class ProductCreateViewDelegate {
public:
    virtual ~ProductCreateViewDelegate() = default;
    virtual void iTrackSwitchDidChangeState(bool on) { Q_UNUSED(on); }
    virtual void iBuySwitchDidChangeState(bool on) { Q_UNUSED(on); }
    virtual void iSellSwitchDidChangeState(bool on) { Q_UNUSED(on); }
    virtual void shouldOpenAccountSelectWithCellTag(uint tag) { Q_UNUSED(tag); }
    virtual void shouldOpenUnitSelect() {}
    virtual void shouldOpenCategoriesSelect() {}
    virtual void shouldOpenTaxSelectWithCellTag(uint tag) { Q_UNUSED(tag); }
    virtual void shouldUpdateProductWithName(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateProductWithCode(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateProductWithDescription(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateProductWithBuyingPrice(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateProductWithSellingPrice(const QString& text) { Q_UNUSED(text); }
    virtual void shouldOpenImagePicker() {}
    virtual void shouldDeleteExistingImage() {}
    virtual void productCreateDidStartEditingBuyingPrice(TextFieldSubtitleCell* cell) { Q_UNUSED(cell); }
    virtual void productCreateDidFinishEditingBuyingPrice(TextFieldSubtitleCell* cell) { Q_UNUSED(cell); }
    virtual void productCreateDidStartEditingSellingPrice(TextFieldSubtitleCell* cell) { Q_UNUSED(cell); }
    virtual void productCreateDidFinishEditingSellingPrice(TextFieldSubtitleCell* cell) { Q_UNUSED(cell); }
};

// The product form: one grouped table of the picture; name, code, description, unit and
// categories; and three switch sections (stock tracking, buying, selling), each followed, while
// its switch is on, by the rows it needs. The view keeps no product data: each reload asks the
// data source for counts, texts, states and locks, and every edit and tap goes to the delegate
// (a text row's edit as the message its binding names, the rest by the reporting row's tag). The
// rows are made once and kept.
class ProductCreateView : public BaseScreenView,
                          public ProductFormTable,
                          public SwitchCellDelegate,
                          public TextFieldCellDelegate,
                          public TextFieldSubtitleCellDelegate,
                          public LKUploadViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kSectionHeaderHeight = kHeaderHeight;
    static constexpr int kSectionFooterHeight = kFooterHeight;
    static inline const QString kPricePlaceholder = QStringLiteral("IDR 0,00");

    explicit ProductCreateView(QWidget* parent = nullptr);
    ~ProductCreateView() override;

    ProductCreateViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ProductCreateViewDataSource* dataSource) { dataSource_ = dataSource; }
    ProductCreateViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductCreateViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    // The kept rows: the picture, the row of a tag, the unit and categories rows.
    ProductImageTableCell* imageCell() const { return imageCell_; }
    platform::ui::TableViewCell* cellWithTag(ProductCreateCellTag tag) const;
    HorizontalSubtitleCell* unitCell() const { return unitCell_; }
    HorizontalSubtitleCell* categoriesCell() const { return categoriesCell_; }
    // The row shown at (section, row), whatever its kind; null for no such row.
    platform::ui::TableViewCell* cellAt(int section, int row) const;

    void reloadData();
    // Ends text editing: the focused field hands in its last text and its end of editing.
    void endEditing();

    // The table's answers: the counts come from the data source, a tap on a picker row goes to
    // the delegate; the rest is ProductFormTable's.
    int numberOfFormSections() override;
    int numberOfFormAtSection(int section) override;
    void shouldOpenUnitSelect() override;
    void shouldOpenCategoriesSelect() override;
    void shouldOpenAccountSelectWithCellTag(int tag) override;
    void shouldOpenTaxSelectWithCellTag(int tag) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

    // The rows' reports.
    void switchCellDidChangeState(SwitchCell* cell, bool on) override;
    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;
    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) override;
    void onImageDidTap() override;
    void onDeleteDidTap() override;

protected:
    void initialization() override;
    // The one-line rows have a fixed height here, and a tap reads the kept cell of its row.
    int oneLineRowHeight() const override { return kRowHeight; }
    platform::ui::TableViewCell* formCellAt(platform::ui::TableView* tableView,
                                            const platform::ui::IndexPath& indexPath) override;

private:
    int tagOf(const QWidget* cell) const;

    platform::ui::WeakDelegate<ProductCreateViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ProductCreateViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    ProductImageTableCell* imageCell_ = nullptr;
    HorizontalSubtitleCell* unitCell_ = nullptr;
    HorizontalSubtitleCell* categoriesCell_ = nullptr;
    std::array<platform::ui::TableViewCell*, ProductFormModel::kRowTagCount> cells_{};
    BoundTextRows textRows_;
};
