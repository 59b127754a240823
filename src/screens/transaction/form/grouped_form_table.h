#pragma once

#include "components/base_screen_view.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "components/text_binding.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/table_view.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CTAttachmentTableCell;
class CTItemCell;
class CTTaxCell;
class LKSubtitleCell;
class QBoxLayout;
class QLabel;
namespace platform::ui {
class DetailTableViewCell;
class ImageView;
}  // namespace platform::ui

// The grouped table under the view-based entry forms (the bank deposit, withdrawal and transfer;
// the expense, purchase and payment field lists). A form lays out its sections once as rows by
// role: every fixed row is a cell made once and kept, with a rule for its height (a row whose
// height is 0 is hidden and keeps its place), what it shows before it goes on screen (a lock, an
// error mark) and what a tap on it does. A section may carry the document's lines first: those
// rows come from the table's reuse queue, open their line on a tap and are the only rows that
// delete by a swipe. A text row (the document's number among them) is bound to what its edits
// set, the form's draft field, so that a text field is declared once: its row, and its binding.
// The table answers its data source and delegate, each text row's edits, the popovers' lists and
// the date pickers' submissions from those rules, so a form writes only its rows and forwards
// each rule to its own data source and delegate.
class GroupedFormTable : public BaseScreenView,
                         public platform::ui::TableViewDataSource,
                         public platform::ui::TableViewDelegate,
                         public TextFieldCellDelegate,
                         public LKPopoverViewDataSource,
                         public LKPopoverViewDelegate,
                         public LKDatePickerViewDelegate {
    Q_OBJECT
public:
    // A fixed row. `height` unset: the table works it out; 0: hidden. `prepare` runs each time the
    // table asks for the row (and, with Settings::prepareBeforeHeight, before its height).
    struct Row {
        Row(platform::ui::TableViewCell* cell = nullptr, std::function<int()> height = {},
            std::function<void()> prepare = {}, std::function<void()> select = {})
            : cell(cell), height(std::move(height)), prepare(std::move(prepare)), select(std::move(select))
        {
        }
        platform::ui::TableViewCell* cell = nullptr;
        std::function<int()> height;
        std::function<void()> prepare;
        std::function<void()> select;
    };
    // A section under its header title; with `linesAt` >= 0 the document's lines stand before
    // rows[linesAt] (after the last row when it is rows.size()). With `leavesOutHidden` a row of
    // height 0 is left out of the section instead of keeping its place.
    // The rows of a section that make one of the form's named lists of cells.
    enum class Cells { Own, AmountOther, AdditionalInfo };
    struct Section {
        Section(QString title = {}, QList<Row> rows = {}, int linesAt = -1, bool leavesOutHidden = false,
                Cells cells = Cells::Own)
            : title(std::move(title)), rows(std::move(rows)), linesAt(linesAt), leavesOutHidden(leavesOutHidden),
              cells(cells)
        {
        }
        QString title;
        QList<Row> rows;
        int linesAt = -1;
        bool leavesOutHidden = false;
        Cells cells = Cells::Own;
    };
    // The document's lines; every part is optional.
    struct Lines {
        Lines(std::function<qint64()> count = {}, std::function<void(CTItemCell*, qint64)> configure = {},
              std::function<void(qint64)> select = {}, std::function<void(qint64)> remove = {},
              std::function<bool()> removable = {})
            : count(std::move(count)), configure(std::move(configure)), select(std::move(select)),
              remove(std::move(remove)), removable(std::move(removable))
        {
        }
        std::function<qint64()> count;
        std::function<void(CTItemCell*, qint64)> configure;
        std::function<void(qint64)> select;
        std::function<void(qint64)> remove;
        // Whether a swipe deletes lines now; unset: always.
        std::function<bool()> removable;
    };
    // One popover's list; every part is optional.
    struct PopoverList {
        PopoverList(std::function<qint64()> count = {}, std::function<QString(qint64)> title = {},
                    std::function<bool(qint64)> isSelected = {}, std::function<void(qint64)> select = {})
            : count(std::move(count)), title(std::move(title)), isSelected(std::move(isSelected)),
              select(std::move(select))
        {
        }
        std::function<qint64()> count;
        std::function<QString(qint64)> title;
        std::function<bool(qint64)> isSelected;
        std::function<void(qint64)> select;
    };
    // What the twin forms do differently.
    struct Settings {
        // The number row's and the line rows' heights.
        int numberRowHeight = 44;
        int lineRowHeight = 60;
        int estimatedRowHeight = 44;
        // The ground under the white rows.
        QColor ground;
        // The field lists prepare a fixed row before its height is asked, so that its looks and
        // marks follow the same answers as its height; the bank forms prepare it when shown only.
        bool prepareBeforeHeight = false;
        // The table's object name (the transfer form's differs).
        QString tableName = QStringLiteral("tableView");
        // The swipe's delete button's object name (the deposit form's differs).
        QString deleteActionIdentifier = QStringLiteral("deleteItem");
    };

    // A text row's binding to the form's draft field it stands for: shown at each reload.
    using TextBinding = ::TextBinding;

    // The due-date list: a date of the user's own, or a term.
    enum DueDateChoice { kDueDateChoiceDate = 0, kDueDateChoiceTerm, kDueDateChoiceCount };

    explicit GroupedFormTable(QWidget* parent = nullptr);
    ~GroupedFormTable() override;

    platform::ui::TableView* tableView() const { return tableView_; }
    // The rows most forms share; null in a form without such a row.
    TextFieldCell* cellTransactionNumber() const { return cellTransactionNumber_; }
    platform::ui::DetailTableViewCell* cellTransactionDate() const { return cellTransactionDate_; }
    platform::ui::DetailTableViewCell* cellDueDate() const { return cellDueDate_; }
    platform::ui::DetailTableViewCell* cellAddItem() const { return cellAddItem_; }
    platform::ui::DetailTableViewCell* cellSubtotal() const { return cellSubtotal_; }
    CTTaxCell* cellTax() const { return cellTax_; }
    platform::ui::DetailTableViewCell* cellTotal() const { return cellTotal_; }
    platform::ui::DetailTableViewCell* cellWithholding() const { return cellWithholding_; }
    platform::ui::DetailTableViewCell* cellBalanceDue() const { return cellBalanceDue_; }
    platform::ui::DetailTableViewCell* cellAddInfo() const { return cellAddInfo_; }
    LKSubtitleCell* cellMemo() const { return cellMemo_; }
    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    CTAttachmentTableCell* cellAttachment() const { return cellAttachment_; }
    // The cells of the amounts' and the additional information's sections, in their order.
    QList<platform::ui::TableViewCell*> cellAmountOtherList() const { return cellsOf(Cells::AmountOther); }
    QList<platform::ui::TableViewCell*> cellAdditionalInfoList() const { return cellsOf(Cells::AdditionalInfo); }
    // Null until the date row is first tapped.
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }
    LKDatePickerView* datePickerDueDate() const { return datePickerDueDate_; }
    LKPopoverView* popoverDueDate() const { return popoverDueDate_; }
    LKPopoverView* popoverAddAdditionalInfo() const { return popoverAddAdditionalInfo_; }

    // The number row's text; a row that shows it already is left as typed.
    void setTransactionNumber(const QString& number);
    void setTransactionDate(const QString& date);
    void setDueDate(const QString& date);
    void setSubtotal(const QString& subtotal);
    void setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value, const QStringList& names,
                                                      const QStringList& values);
    void setTotal(const QString& total);
    void setWithholdingAmount(const QString& amount);
    void setBalanceDue(const QString& balanceDue);
    void setMemo(const QString& memo);
    void setTagDetail(const QString& tagDetail);
    void reloadData();
    // Rows keep their objects either way; animated, they move to their new heights.
    void reloadDataWithAnimation(bool animated);

    // Whether the row is one of the document's lines (the only rows a swipe deletes).
    bool isLineRow(const platform::ui::IndexPath& indexPath);
    // The index of the line at the row (meaningful for a line row only).
    qint64 lineIndexAt(const platform::ui::IndexPath& indexPath) const;
    // The row's fixed cell, or null for a line row or a row out of range.
    platform::ui::TableViewCell* fixedCellAt(const platform::ui::IndexPath& indexPath);

    // The table's answers, from the sections.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // A line row swiped to the left shows "Common-Delete", which removes the line.
    QList<platform::ui::TableViewRowAction> trailingSwipeActionsForRowAtIndexPath(
        platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // Binds the text row `row` to its draft field: each edit of the row goes there, and nowhere
    // else, and each reload shows the field's value.
    void bindText(TextFieldCell* row, TextBinding binding);
    // A text row's edit goes to its binding; a row without one sets nothing.
    void textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text) override;

    // The popovers' lists, from their PopoverList.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    // A date picker's submission goes to the handler it was presented with.
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

    // Height rules.
    static std::function<int()> fixedHeight(int height);
    // Automatic while `shown` answers true, else 0.
    static std::function<int()> heightWhen(std::function<bool()> shown);
    // What a subtitle row adds to its two labels: the room between and around them.
    static constexpr int kSubtitlePadding = 24;
    // A subtitle row at the table's width: title + value + 24; 0 while the value is empty.
    int subtitleRowHeight(const LKSubtitleCell* row) const;
    // The same for any caption-over-value row given its two labels.
    int subtitleRowHeight(const QWidget* row, const QLabel* title, const QLabel* detail) const;
    // The tax row: as tall as its breakdown rows (which change with every refresh) while `shown`.
    int taxRowHeight(bool shown) const;

protected:
    // Makes the table under `column` (the view's own column when null) with the form's settings.
    void buildTable(const Settings& settings, QBoxLayout* column = nullptr);
    void setSections(QList<Section> sections);
    QList<Section>& sections() { return sections_; }
    // The sections are laid down as the rows are made, top to bottom, so that a row is declared
    // once, with its rule: `openSection` starts a section, `place` puts a row (the cell it is
    // given, under `rule`) at the end of the section opened last, and `endSections` hands the
    // sections to the table.
    void openSection(const QString& title, int linesAt = -1, bool leavesOutHidden = false, Cells cells = Cells::Own);
    template <class Cell>
    Cell* place(Cell* cell, std::function<int()> height = {}, std::function<void()> prepare = {},
                std::function<void()> select = {})
    {
        placeRow(Row(cell, std::move(height), std::move(prepare), std::move(select)));
        return cell;
    }
    // The same for a row whose rule is made elsewhere (its cell the rule's).
    void placeRow(Row row);
    void endSections();
    void setLines(Lines lines) { lines_ = std::move(lines); }

    // The fixed rows' makers: each cell is held by the table's viewport, white and hidden until
    // the table shows it.
    void adoptRow(QWidget* row);
    platform::ui::DetailTableViewCell* makeValueRow(const char* name, const QString& title,
                                                    const QString& value = QString(), bool disclosure = false);
    LKSubtitleCell* makeSubtitleRow(const char* name, const QString& title);
    // An amount: black value "0,00", not selectable.
    platform::ui::DetailTableViewCell* makeAmountRow(const char* name, const QString& title);
    // A text row with its hint, bound to its field (or later, by bindText).
    TextFieldCell* makeTextRow(const char* name, const QString& placeholder, TextBinding binding = {});
    // The shared rows, kept in their members (and answered). The number row is a text row hinted
    // "Auto", bound by `binding` (its edits to the view's delegate, its text set through
    // setTransactionNumber).
    TextFieldCell* makeNumberRow(const char* name, TextBinding binding = {});
    // The date row, titled "TransactionDetail-TransactionDate" unless told.
    platform::ui::DetailTableViewCell* makeDateRow(const char* name, const QString& title = QString());
    platform::ui::DetailTableViewCell* makeDueDateRow();
    platform::ui::DetailTableViewCell* makeAddItemRow(const char* name, const QString& title);
    platform::ui::DetailTableViewCell* makeSubtotalRow();
    CTTaxCell* makeTaxRow();
    platform::ui::DetailTableViewCell* makeTotalRow();
    // The withholding opens its editor: blue title, "0,00".
    platform::ui::DetailTableViewCell* makeWithholdingRow();
    platform::ui::DetailTableViewCell* makeBalanceDueRow();
    // Add-info (blue, with its hint), memo, tags and attachments.
    platform::ui::DetailTableViewCell* makeAddInfoRow();
    LKSubtitleCell* makeMemoRow();
    platform::ui::DetailTableViewCell* makeTagRow();
    CTAttachmentTableCell* makeAttachmentRow();
    // The fixed rows of a list of cells, in their order, each with the rule `rowFor` gives it.
    static QList<Row> rowsOf(const QList<platform::ui::TableViewCell*>& cells,
                             const std::function<Row(platform::ui::TableViewCell*)>& rowFor);

    // A popover over this view with its list; `dynamic` sizes it to its items.
    LKPopoverView* makePopover(const char* name, bool dynamic, PopoverList list);
    // The add-information popover (dynamic), kept in its member.
    void makeAddInfoPopover(PopoverList list);
    // Opens the add-information popover under the add-info row.
    void showAddInfoPopover();
    // The due-date list: a date of the user's own (its picker opened on `date`, the date picked
    // going to `submit`) or a term (`term`).
    void makeDueDatePopover(std::function<std::optional<QDateTime>()> date,
                            std::function<void(const QDateTime&)> submit, std::function<void()> term);
    // Opens the due-date list at the due-date row (the add-information list opens at its row's value).
    void showDueDatePopover();
    // The picker (made on first use under `name`) opened on `date` when valid; its submission
    // goes to `submit`.
    LKDatePickerView* presentDatePicker(QPointer<LKDatePickerView>& picker, const char* name,
                                        const std::optional<QDateTime>& date,
                                        std::function<void(const QDateTime&)> submit);
    // The transaction-date picker.
    LKDatePickerView* presentTransactionDatePicker(const std::optional<QDateTime>& date,
                                                   std::function<void(const QDateTime&)> submit);
    // The error mark (FieldErrorMark) of `row` tagged `tag`, added once while `show` and removed
    // otherwise; a non-empty `name` becomes its object name.
    static void setErrorMark(QWidget* row, bool show, int tag, const QString& name = QString());
    static platform::ui::ImageView* errorMarkOf(const QWidget* row, int tag);

private:
    QList<platform::ui::TableViewCell*> cellsOf(Cells cells) const;
    qint64 lineCount() const;
    int lineRows(int section) const;
    const Row* rowAt(const platform::ui::IndexPath& indexPath) const;
    // The rows a section shows: all of them, or those of some height when it leaves out the rest.
    QList<const Row*> shownRows(const Section& section) const;

    Settings settings_;
    QList<Section> sections_;
    Lines lines_;
    QHash<LKPopoverView*, PopoverList> popoverLists_;
    QHash<LKDatePickerView*, std::function<void(const QDateTime&)>> pickerSubmits_;
    BoundTextRows textRows_;

    platform::ui::TableView* tableView_ = nullptr;
    TextFieldCell* cellTransactionNumber_ = nullptr;
    platform::ui::DetailTableViewCell* cellTransactionDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellDueDate_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddItem_ = nullptr;
    platform::ui::DetailTableViewCell* cellSubtotal_ = nullptr;
    CTTaxCell* cellTax_ = nullptr;
    platform::ui::DetailTableViewCell* cellTotal_ = nullptr;
    platform::ui::DetailTableViewCell* cellWithholding_ = nullptr;
    platform::ui::DetailTableViewCell* cellBalanceDue_ = nullptr;
    platform::ui::DetailTableViewCell* cellAddInfo_ = nullptr;
    LKSubtitleCell* cellMemo_ = nullptr;
    platform::ui::DetailTableViewCell* cellTag_ = nullptr;
    CTAttachmentTableCell* cellAttachment_ = nullptr;
    QPointer<LKDatePickerView> datePickerTransactionDate_;
    QPointer<LKDatePickerView> datePickerDueDate_;
    LKPopoverView* popoverDueDate_ = nullptr;
    LKPopoverView* popoverAddAdditionalInfo_ = nullptr;
};
