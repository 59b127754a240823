#pragma once

#include "components/base_screen_view.h"
#include "components/lk_bottom_sheet.h"
#include "platform/ui/weak_delegate.h"
#include "screens/company/transaction_settings_tags.h"

#include <QList>
#include <QString>

#include <array>

class BorderedTextView;
class LKLabel;
class MaterialTextField;
class QPushButton;
namespace platform::ui {
class ImageView;
class ScrollView;
}  // namespace platform::ui

// The check boxes of the transaction settings, by index (each box's tag).
enum TransactionSettingsCheckBox : int {
    CheckBoxSalesShippingInfo = 0,
    CheckBoxSalesDiscountLine,
    CheckBoxSalesDiscount,
    CheckBoxSalesDeposit,
    CheckBoxSalesDisable,
    CheckBoxPurchaseShippingInfo,
    CheckBoxPurchaseDiscountLine,
    CheckBoxPurchaseDiscount,
    CheckBoxPurchaseDeposit,
    CheckBoxCount,
};

// What the screen shows at start.
struct TransactionSettingsValues {
    QString salesTerm;
    QString salesShipping;
    QString salesDefaultMessage;
    QString salesDelivery;
    QString purchaseTerm;
    QString purchaseShipping;
    QString purchaseOrderMessage;
    std::array<bool, CheckBoxCount> checks{};
    bool salesShippingAccountChangeable = true;
    bool purchaseShippingAccountChangeable = true;
};

// What Save hands over: the three messages as they stand and the nine check boxes.
struct TransactionSettingsEdits {
    QString salesDefaultMessage;
    QString salesDelivery;
    QString purchaseOrderMessage;
    std::array<bool, CheckBoxCount> checks{};
};

// The rows of the term sheet. Unanswered: no rows, empty names.
class TransactionSettingsViewDataSource {
public:
    virtual ~TransactionSettingsViewDataSource() = default;
    virtual qint64 numberOfTerms() { return 0; }
    virtual QString nameOfTermAtRow(qint64 row)
    {
        Q_UNUSED(row);
        return QString();
    }
};

// Told of taps, picks, changes and the save. Unanswered: nobody is told.
class TransactionSettingsViewDelegate {
public:
    virtual ~TransactionSettingsViewDelegate() = default;
    virtual void shippingAccountDidTappedWithTag(qint64 tag) { Q_UNUSED(tag); }
    virtual void termDidSelectAtIndexWithTag(qint64 row, qint64 tag)
    {
        Q_UNUSED(row);
        Q_UNUSED(tag);
    }
    virtual void saveCompanyTransactionData(const TransactionSettingsEdits& edits) { Q_UNUSED(edits); }
    virtual void someDataDidChange() {}
};

// The view of the view-based transaction settings: a blue title bar, a scroll area with the
// sales section and the purchase section (term and shipping-account fields, default messages
// and check-box rows), a full-width Save under it, and the term sheet.
//
// Check boxes show "Selected" when on and "UnSelected" when off. A box the service has locked
// ignores taps, has a grey caption and shows "Selected-Disable" when on ("UnSelected" when off).
// A screen that may not be edited takes no taps on its fields, messages and boxes, opens no
// picker and never saves, besides showing no Save.
class TransactionSettingsView : public BaseScreenView, public LKBottomSheetDataSource, public LKBottomSheetDelegate {
    Q_OBJECT
public:
    static constexpr int kRowInset = 19;      // 1.2 x kPadding
    static constexpr int kTitleRowTop = 10;   // 0.6 x kPadding
    // The term field 0.6 x kPadding below the title row: 59.2 from the section's top, so 9 here,
    // that every row below lies on the whole pixel nearest its given top.
    static constexpr int kTitleToTermGap = 9;
    static constexpr int kFieldGap = 24;      // 1.5 x kPadding
    static constexpr int kCaptionGap = 3;     // 0.2 x kPadding
    static constexpr int kMessageGap = 13;    // 0.8 x kPadding
    static constexpr int kCheckBoxGap = 8;    // 0.5 x kPadding
    static constexpr int kPurchaseBottom = 16;  // 0.4 x kTextFieldHeight
    static constexpr int kIconHeight = 21;    // kTextFieldHeight - 1.2 x kPadding
    static constexpr int kCheckBoxSide = 24;
    static constexpr int kSaveBottom = 13;    // 0.8 x kPadding
    // The disable-selling caption stops this far short of its row's right edge, clear of the box.
    static constexpr int kDisableTitleRoom = 60;  // 1.5 x kTextFieldHeight

    explicit TransactionSettingsView(QWidget* parent = nullptr);

    TransactionSettingsViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TransactionSettingsViewDataSource* dataSource) { dataSource_ = dataSource; }
    TransactionSettingsViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionSettingsViewDelegate* delegate) { delegate_ = delegate; }

    QWidget* containerTitle() const { return containerTitle_; }
    LKLabel* labelTitle() const { return labelTitle_; }
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    QWidget* containerBodySales() const { return containerBodySales_; }
    QWidget* containerBodyPurchase() const { return containerBodyPurchase_; }
    MaterialTextField* txtSalesTerm() const { return txtSalesTerm_; }
    MaterialTextField* txtSalesShipping() const { return txtSalesShipping_; }
    MaterialTextField* txtPurchaseTerm() const { return txtPurchaseTerm_; }
    MaterialTextField* txtPurchaseShipping() const { return txtPurchaseShipping_; }
    BorderedTextView* txtSalesMessage() const { return txtSalesMessage_; }
    BorderedTextView* txtSalesDeliverySlipMessage() const { return txtSalesDeliverySlipMessage_; }
    BorderedTextView* txtPurchaseOrderMessage() const { return txtPurchaseOrderMessage_; }
    QWidget* checkBoxContainer(int index) const { return checkBoxRows_.value(index); }
    LKLabel* checkBoxTitle(int index) const { return checkBoxTitles_.value(index); }
    platform::ui::ImageView* checkBox(int index) const { return checkBoxes_.value(index); }
    // The picture a check box shows ("Selected", "UnSelected" or "Selected-Disable").
    QString checkBoxImageName(int index) const { return checkBoxImageNames_.value(index); }
    QPushButton* btnSave() const { return btnSave_; }
    LKBottomSheet* bottomSheet() const { return bottomSheet_; }

    bool isEditable() const { return isEditable_; }
    bool isChecked(int index) const { return isCheckedArray_.value(index); }
    bool isDisabled(int index) const { return isDisabledArray_.value(index); }

    // Fills the screen once; the fill itself is no change and leaves Save disabled.
    void setTransactionDataWithSalesTerm(const TransactionSettingsValues& values);
    // Locks or frees one box, its picture following its own value.
    void disableCheckBox(bool locked, qint64 tag);
    // Locks or frees one box, its picture following `isChecked`.
    void disableCheckBox(bool locked, bool isChecked, qint64 tag);
    void setSalesSettingsVisible(bool visible);
    void setPurchaseSettingsVisible(bool visible);
    void setSaveButtonVisible(bool visible);
    void setEditable(bool editable);
    // A picked value's text in its field (a change, even when the text is the same); other tags
    // are ignored.
    void setTermNameForTag(const QString& name, qint64 tag);
    void setShippingAccountNameForTag(const QString& name, qint64 tag);
    void reloadTermData();
    void setSaveButtonEnable(bool enabled);
    void initCheckBoxStatus();

    // Taps.
    void checkBoxDidTappedWithSender(int index);
    void termDidTapped(qint64 tag);
    void shippingAccountDidTapped(qint64 tag);
    void btnSaveDidTapped();

    // The tag of the field whose term sheet is open.
    qint64 bottomSheetTag() const { return bottomSheetTag_; }

    // The term sheet.
    qint64 numberOfItemsInBottomSheet(LKBottomSheet* sheet) override;
    QString bottomSheetNameOfItemAtRow(LKBottomSheet* sheet, qint64 row) override;
    void bottomSheetDidSelectAtRow(LKBottomSheet* sheet, qint64 row) override;

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSection(bool sales);
    void fitTitles();
    QWidget* sectionTitleRow(const QString& image, const QString& key);
    MaterialTextField* pickerField(const QString& key, qint64 tag);
    QWidget* checkBoxRow(const QString& key, int index, bool wrapTitle);
    void showCheckBox(int index, const QString& imageName);
    void showPickedText(MaterialTextField* field, const QString& name);
    void setChangeObserver();
    bool shippingChangeable(qint64 tag) const;

    QWidget* containerTitle_ = nullptr;
    LKLabel* labelTitle_ = nullptr;
    platform::ui::ScrollView* scrollView_ = nullptr;
    QWidget* containerBodySales_ = nullptr;
    QWidget* containerBodyPurchase_ = nullptr;
    MaterialTextField* txtSalesTerm_ = nullptr;
    MaterialTextField* txtSalesShipping_ = nullptr;
    MaterialTextField* txtPurchaseTerm_ = nullptr;
    MaterialTextField* txtPurchaseShipping_ = nullptr;
    BorderedTextView* txtSalesMessage_ = nullptr;
    BorderedTextView* txtSalesDeliverySlipMessage_ = nullptr;
    BorderedTextView* txtPurchaseOrderMessage_ = nullptr;
    QList<QWidget*> checkBoxRows_;
    QList<LKLabel*> checkBoxTitles_;
    QList<platform::ui::ImageView*> checkBoxes_;
    QList<QString> checkBoxImageNames_;
    QPushButton* btnSave_ = nullptr;
    LKBottomSheet* bottomSheet_ = nullptr;

    QList<bool> isCheckedArray_;
    QList<bool> isDisabledArray_;
    bool isEditable_ = false;
    bool salesShippingChangeable_ = true;
    bool purchaseShippingChangeable_ = true;
    bool observing_ = false;
    qint64 bottomSheetTag_ = TransactionSettingsTermTagSales;

    platform::ui::WeakDelegate<TransactionSettingsViewDataSource> dataSource_;
    platform::ui::WeakDelegate<TransactionSettingsViewDelegate> delegate_;
};
