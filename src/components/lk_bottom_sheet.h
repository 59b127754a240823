#pragma once

#include "components/base_view.h"
#include "platform/ui/sheet.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class LKBottomSheet;
class LKLabel;
namespace platform::ui {
class ViewController;
}

// The names of a bottom sheet. Unanswered: no rows, empty names.
class LKBottomSheetDataSource {
public:
    virtual ~LKBottomSheetDataSource() = default;
    virtual qint64 numberOfItemsInBottomSheet(LKBottomSheet* sheet)
    {
        Q_UNUSED(sheet);
        return 0;
    }
    virtual QString bottomSheetNameOfItemAtRow(LKBottomSheet* sheet, qint64 row)
    {
        Q_UNUSED(sheet);
        Q_UNUSED(row);
        return QString();
    }
};

// Told of the chosen row. Unanswered: nobody is told.
class LKBottomSheetDelegate {
public:
    virtual ~LKBottomSheetDelegate() = default;
    virtual void bottomSheetDidSelectAtRow(LKBottomSheet* sheet, qint64 row)
    {
        Q_UNUSED(sheet);
        Q_UNUSED(row);
    }
};

// A titled list that slides up from the bottom of the view that hosts it, over a dimmed
// backdrop (a ui::Sheet of the list kind). The host pins it over its own area for its whole life; `show` brings it to the
// front and slides it up, `hide` slides it down and sends it to the back. A tap on a name tells
// the delegate and hides the sheet; a tap on the backdrop hides it without an answer. While
// hidden it takes no touches, so the host underneath works as usual.
class LKBottomSheet : public BaseView, public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
    Q_OBJECT

public:
    explicit LKBottomSheet(QWidget* parent = nullptr);
    // A new sheet (made with BaseView::create) showing `title`.
    static LKBottomSheet* initWithTitle(const QString& title, QWidget* parent = nullptr);

    const platform::ui::SheetStyle& sheetStyle() const { return sheet_->sheetStyle(); }
    QWidget* background() const { return sheet_->backdrop(); }
    QWidget* containerBottomSheet() const { return sheet_->panel(); }
    QWidget* containerTitle() const { return containerTitle_; }
    LKLabel* labelTitle() const { return labelTitle_; }
    platform::ui::TableView* tableContent() const { return tableContent_; }

    LKBottomSheetDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(LKBottomSheetDataSource* dataSource) { dataSource_ = dataSource; }
    LKBottomSheetDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKBottomSheetDelegate* delegate) { delegate_ = delegate; }

    void setTitle(const QString& title);
    // Keeps the sheet where the settings and contact forms keep their term sheets: raised above
    // `screen`'s view by everything over it up to the window's top (its navigation bar, and a
    // status bar where there is one) and by the bottom inset, as wide and as high as the main
    // screen. Its dimmed ground thus lies over the screen's navigation bar
    // too and reaches down to the bottom inset, so neither Back nor anything else under it takes a
    // tap while it is up. The bar lies outside a screen's view here, so the sheet lives in the
    // stack that holds the bar (in `screen` outside a stack), follows the screen there and goes
    // with it.
    void pinOverNavigationBar(platform::ui::ViewController* screen);
    void reloadData();
    // Nothing while the sheet is in no view.
    void show();
    void hide();
    void backgroundDidTapped();
    bool isShown() const { return shown_; }

    // The list's answers.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    int sheetHeight() const;
    int listHeightForRows() const;
    void fitListToRows();

    platform::ui::Sheet* sheet_ = nullptr;
    QWidget* containerTitle_ = nullptr;
    LKLabel* labelTitle_ = nullptr;
    platform::ui::TableView* tableContent_ = nullptr;
    platform::ui::WeakDelegate<LKBottomSheetDataSource> dataSource_;
    platform::ui::WeakDelegate<LKBottomSheetDelegate> delegate_;
    int listHeight_ = 0;
    bool shown_ = false;
};
