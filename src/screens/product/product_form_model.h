#pragma once

#include "screens/product/product_view_model.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class Product;
class TransactionTag;
struct PickerItem;

// The product being edited on a product form and the form's rules for it, written once for both
// product forms: which sections and rows show (by the user's roles and the switches), what each
// row shows and whether it is locked, how an edit, a picker's choice, a picture and the company's
// defaults change the product, and what a save checks before it is sent. It tracks whether the
// user has changed anything and what the user did to the picture. It draws nothing and opens
// nothing: each form keeps its own rows, pickers and the way it leaves.
class ProductFormModel {
public:
    // The sections, top to bottom.
    enum Section : int {
        kImageSection = 0,
        kGeneralSection = 1,
        kTrackSection = 2,
        kBuySection = 3,
        kSellSection = 4,
    };
    static constexpr int kSectionCount = 5;

    // The tag of each row that carries one; the pickers the rows open take the same tag. The
    // picture, unit and categories rows carry none (kNoTag).
    enum Row : int {
        kTrackSwitch = 0,
        kBuySwitch = 1,
        kSellSwitch = 2,
        kTrackAccount = 3,
        kBuyAccount = 4,
        kSellAccount = 5,
        kUnit = 6,
        kBuyTax = 7,
        kSellTax = 8,
        kBuyPrice = 9,
        kSellPrice = 10,
        kName = 11,
        kCode = 12,
        kDescription = 13,
    };
    static constexpr int kRowTagCount = 14;
    static constexpr int kNoTag = -1;
    // The general section's picker rows, by place.
    static constexpr int kUnitRow = 3;
    static constexpr int kCategoriesRow = 4;

    ProductFormModel();

    // Takes `product` as the one to edit (a new, empty one for none) and locks the tracking switch
    // when it tracks stock already or has documents before the last closing of the books. Nothing
    // of this counts as a change.
    void start(const std::shared_ptr<Product>& product);
    const std::shared_ptr<Product>& product() const { return product_; }
    bool isTrackInventoryDisable() const { return isTrackInventoryDisable_; }
    bool isValueChanged() const { return isValueChanged_; }
    void markChanged() { isValueChanged_ = true; }
    ProductImageChange imageChange() const { return imageChange_; }

    // --- Layout ---
    // The rows of a section: the picture; the five general rows; each side's switch, followed
    // while it is on by its other rows; a side the user's roles do not allow has none.
    int rowsInSection(int section) const;
    // The tag of the row at (section, row); kNoTag for the picture, unit and categories rows and
    // for places outside the form.
    static int tagAt(int section, int row);
    // The account picker's select type for an account row's tag; -1 for any other tag.
    static qint64 accountSelectType(int tag);
    static bool isTaxTag(int tag) { return tag == kBuyTax || tag == kSellTax; }

    // --- What the rows show ---
    QString name() const;
    QString code() const;
    QString description() const;
    QString unitName() const;
    QString categoriesText() const;
    bool isTrackOn() const;
    bool isBuyOn() const;
    bool isSellOn() const;
    // A side with documents keeps its switch on.
    bool isBuySwitchLocked() const;
    bool isSellSwitchLocked() const;
    // Accounts are locked once the product has documents before the last closing of the books.
    bool areAccountsLocked() const;
    QString trackAccountName() const;
    QString buyAccountName() const;
    QString sellAccountName() const;
    QString buyTaxName() const;
    QString sellTaxName() const;
    QString buyPriceText() const;
    QString sellPriceText() const;
    QImage image() const;
    // A price row's text while it has the focus (the plain number) and once it is left (with the
    // currency); "" for a tag of no price row.
    QString editablePriceText(int tag) const;
    QString shownPriceText(int tag) const;

    // --- Edits by the user; each counts as a change ---
    void setName(const QString& text);
    void setCode(const QString& text);
    void setDescription(const QString& text);
    // A switch by its tag; false (nothing changed) for a tag of no switch.
    bool setSwitch(int tag, bool on);
    // A typed price by its row's tag; false for a tag of no price row.
    bool setPrice(int tag, const QString& text);
    // A list picker's choice, stored by the picker's tag (see ProductFormRules::applyPick).
    void pick(qint64 tag, const PickerItem& resource);
    // The None row of a tax picker; false (nothing stored) for a tag of no tax row.
    bool pickNoTax(qint64 tag);
    // The category picker's list becomes the product's categories.
    void setCategories(const QList<std::shared_ptr<TransactionTag>>& categories);
    // A picture the user chose (a null image is no picture: false, nothing stored).
    bool choosePicture(const QImage& image);
    void deletePicture();

    // --- What the form fills in itself; none of it counts as a change ---
    // An edited product's stored picture once it has arrived; false when it is dropped because
    // the user picked or deleted one meanwhile (or it is no picture).
    bool storedPictureArrived(const QImage& image);
    // An edited product shows its prices from its numbers from now on, not the service's texts.
    void dropServicePriceTexts();
    void applyDefaults(const Product& defaults);
    void applyPlaceholders();

    // --- Saving ---
    // The message of the first failed check ("" when the product may be sent); a product that
    // passes has its missing code and description sent as empty texts.
    QString checkBeforeSave();
    // Sends the create or the update of the product and the user's picture change.
    void send(ProductViewModel& requests, bool isUpdate, ProductViewModel::SaveCompletion done) const;

private:
    std::shared_ptr<Product> product_;
    ProductImageChange imageChange_ = ProductImageChange::Unchanged;
    bool isTrackInventoryDisable_ = false;
    bool isValueChanged_ = false;
};
