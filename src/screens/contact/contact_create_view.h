#pragma once

#include "components/base_screen_view.h"
#include "components/lk_bottom_sheet.h"
#include "components/new_expandable_header.h"
#include "components/text_binding.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/weak_delegate.h"
#include "screens/contact/contact_form_table.h"

#include <QString>

#include <array>

class ExpandableHeader;
class VerticalSubtitleCell;

// What the view-based contact form's view asks its controller. A question left unanswered has
// the answer of its body: no sections or rows, empty texts, folded sections, no terms.
class ContactCreateViewDataSource {
public:
    virtual ~ContactCreateViewDataSource() = default;
    virtual int numberOfFormSections() { return 0; }
    virtual int numberOfFormAtSection(int section)
    {
        Q_UNUSED(section);
        return 0;
    }
    virtual QString nameOfPerson() { return QString(); }
    virtual QString emailOfPerson() { return QString(); }
    virtual QString dodiveNumberOfPerson() { return QString(); }
    virtual QString phoneNumberOfPerson() { return QString(); }
    virtual QString fullNameOfAccountReceivable() { return QString(); }
    virtual QString fullNameOfAccountPayable() { return QString(); }
    virtual QString fullNameOfDefaultTerm() { return QString(); }
    virtual QString titleOfAccountSection() { return QString(); }
    virtual QString titleOfAddressSection() { return QString(); }
    virtual QString fullAddressOfBilling() { return QString(); }
    virtual QString fullAddressOfShipping() { return QString(); }
    virtual QString placeholderOfName() { return QString(); }
    virtual bool shouldExpandAccountSection() { return false; }
    virtual bool shouldExpandAddressSection() { return false; }
    virtual int numberOfTerms() { return 0; }
    virtual QString nameOfTermAtRow(int row)
    {
        Q_UNUSED(row);
        return QString();
    }
};

// What the view-based contact form's view tells its controller; every message is optional.
class ContactCreateViewDelegate {
public:
    virtual ~ContactCreateViewDelegate() = default;
    virtual void shouldUpdateContactWithName(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateContactWithEmail(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateContactWithDodiveNumber(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateContactWithPhoneNumber(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateContactWithBillingAddress(const QString& text) { Q_UNUSED(text); }
    virtual void shouldUpdateContactWithShippingAddress(const QString& text) { Q_UNUSED(text); }
    virtual void shouldOpenAccountSelectWithCellTag(ContactCreateCellTag tag) { Q_UNUSED(tag); }
    virtual void shouldSelectTermAtRow(int row) { Q_UNUSED(row); }
    virtual void shouldUpdateExpandStateOfAccountSection() {}
    virtual void shouldUpdateExpandStateOfAddressSection() {}
};

class ExpandableHeaderDelegate {
public:
    virtual ~ExpandableHeaderDelegate() = default;
    virtual void expandableHeaderDidTap(ExpandableHeader* header) { Q_UNUSED(header); }
};

// The header of a foldable section of the view-based contact form: its title in capitals and an
// arrow a quarter turn while folded, a half turn while open. A tap anywhere on it tells the
// delegate; its tag is the section it stands for.
class ExpandableHeader : public BaseView, public NewExpandableHeaderDelegate {
    Q_OBJECT
public:
    explicit ExpandableHeader(QWidget* parent = nullptr);

    QLabel* lblTitle() const;
    QToolButton* btnExpandable() const;
    int arrowRotation() const;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    ExpandableHeaderDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ExpandableHeaderDelegate* delegate) { delegate_ = delegate; }

    void configureViewWithTitle(const QString& title, bool isExpanded);
    void selfDidTap();

    void expandableHeaderDidTap(NewExpandableHeader* header) override;

protected:
    void initialization() override;

private:
    NewExpandableHeader* header_ = nullptr;
    platform::ui::WeakDelegate<ExpandableHeaderDelegate> delegate_;
    int tag_ = 0;
};

// The whole-screen view of the view-based contact form: a grouped table of the general data
// (name, e-mail, mobile, phone), the account mapping (receivable, payable, default term) and the
// addresses (billing, and shipping when the data source gives two rows), the last two foldable;
// and the term sheet. It keeps no contact data: every text comes from the data source on each
// reload, and every edit, choice and header tap goes to the delegate (a text row's edit as the
// message its binding names, the rest by the row's tag). The nine rows are made once and kept.
class ContactCreateView : public BaseScreenView,
                          public ContactFormTable,
                          public TextFieldCellDelegate,
                          public TextViewCellDelegate,
                          public ExpandableHeaderDelegate,
                          public LKBottomSheetDataSource,
                          public LKBottomSheetDelegate {
    Q_OBJECT
public:
    explicit ContactCreateView(QWidget* parent = nullptr);
    ~ContactCreateView() override;

    ContactCreateViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ContactCreateViewDataSource* dataSource) { dataSource_ = dataSource; }
    ContactCreateViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ContactCreateViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    LKBottomSheet* bottomSheet() const { return bottomSheet_; }
    // The row of a tag.
    platform::ui::TableViewCell* cellWithTag(ContactCreateCellTag tag) const;
    TextFieldCell* textFieldCell(ContactCreateCellTag tag) const;
    TextViewCell* textViewCell(ContactCreateCellTag tag) const;
    VerticalSubtitleCell* subtitleCell(ContactCreateCellTag tag) const;

    void reloadData();
    void reloadBottomSheetData();

    // ContactFormTable: the data source's counts, the kept cells and the picker rows' taps.
    int numberOfFormSections() override;
    int numberOfFormAtSection(int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void shouldOpenAccountSelectWithCellTag(int tag) override;
    void shouldOpenTermSheet() override;

    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;
    void textViewCellTextDidChangeWithText(TextViewCell* cell, const QString& text) override;
    void expandableHeaderDidTap(ExpandableHeader* header) override;
    qint64 numberOfItemsInBottomSheet(LKBottomSheet* sheet) override;
    QString bottomSheetNameOfItemAtRow(LKBottomSheet* sheet, qint64 row) override;
    void bottomSheetDidSelectAtRow(LKBottomSheet* sheet, qint64 row) override;

protected:
    void initialization() override;
    QWidget* foldHeaderForSection(int section) override;

private:
    platform::ui::WeakDelegate<ContactCreateViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ContactCreateViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    LKBottomSheet* bottomSheet_ = nullptr;
    std::array<platform::ui::TableViewCell*, 9> cells_{};
    BoundTextRows textRows_;
};
