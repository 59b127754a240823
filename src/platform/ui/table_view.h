#pragma once

#include "platform/ui/index_path.h"
#include "platform/ui/reusable_cell.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view_cell.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::ui {

class TableView;

// What a table shows. Only the row count and the cells must be answered; the rest is optional.
// Heights answer TableView::kAutomaticDimension when the table should work them out.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView* tableView);
    virtual int numberOfRowsInSection(TableView* tableView, int section) = 0;
    // Usually a cell from tableView->dequeueReusableCell(...); the table shows an empty row for null.
    virtual TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) = 0;

    virtual int heightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    // Header and footer views become the table's: they are asked once per reload of their
    // section, and a view that a reload no longer returns is deleted.
    virtual QWidget* viewForHeaderInSection(TableView* tableView, int section);
    virtual int heightForHeaderInSection(TableView* tableView, int section);
    virtual QWidget* viewForFooterInSection(TableView* tableView, int section);
    virtual int heightForFooterInSection(TableView* tableView, int section);
};

// A button that a row swiped to the left shows at its trailing edge. A tap on it closes the row
// and runs the handler with the row's index path.
struct TableViewRowAction {
    enum class Style { Normal, Destructive };

    QString title;
    Style style = Style::Normal;
    std::function<void(const IndexPath&)> handler;
    // The button's object name, by which tests and the walk find it (empty: "rowAction<n>").
    QString identifier;
    // The title's colour on this button alone (invalid: the style's).
    QColor titleColor;
    // A picture drawn centred above the title (null: the title alone), and the picture's name.
    QIcon icon;
    QString iconName;
};

// The look of the row action buttons; the app fills it from its palette and faces.
struct TableViewRowActionStyle {
    QFont font;
    QColor titleColor = QColor(0xff, 0xff, 0xff);
    QColor normalColor = QColor(0xc7, 0xc7, 0xcc);
    QColor destructiveColor = QColor(0xff, 0x3b, 0x30);
    int minimumWidth = 74;
    int padding = 16;
    // The picture of a button that has one, and the room between it and the title under it.
    int iconSize = 24;
    int iconSpacing = 4;
};

// Told what the user does with a table; every method is optional.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath);
    virtual void willDisplayCell(TableView* tableView, TableViewCell* cell, const IndexPath& indexPath);
    // The buttons of a row swiped to the left, first at the leading end; none (the default)
    // keeps the row from sliding.
    virtual QList<TableViewRowAction> trailingSwipeActionsForRowAtIndexPath(TableView* tableView,
                                                                            const IndexPath& indexPath);
};

// A list of rows in sections, with section headers and footers, of which only the rows on
// screen are alive: cells come from the data source as their rows scroll in and go back to a
// pool by reuse identifier as they scroll out. Row heights are asked of the data source or taken
// from the cells themselves (estimated until a row is first shown), and kept until the next reload
// (a reload keeps what each place measured for rows that are still estimated).
//
// A table fitted to its rows inside a page that scrolls (`setFitsRowsInPage`) and longer than three
// of the page's screens still keeps alive only the cells of the rows that the page shows.
class TableView : public ScrollView, public CellRegistry<TableViewCell> {
    Q_OBJECT
public:
    static constexpr int kAutomaticDimension = -1;
    static constexpr int kDefaultEstimatedRowHeight = 44;
    // How long rows take to move to new heights: the toolkit's standard duration.
    static constexpr int kRowAnimationMs = 300;
    enum class ScrollPosition { None, Top, Middle, Bottom };

    explicit TableView(QWidget* parent = nullptr, const ScrollViewStyle& style = ScrollViewStyle());
    ~TableView() override;

    TableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TableViewDataSource* dataSource);
    TableViewDelegate* delegate() const { return tableDelegate_.get(); }
    void setDelegate(TableViewDelegate* delegate);

    // The height of every row, or kAutomaticDimension (the default) for rows that size themselves.
    // Changing it (or the estimate, or the data source) reloads on the next turn of the event loop.
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int height);
    int estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(int height);

    // A table that stands in a page that scrolls (the nearest scroll area around it) instead of
    // scrolling itself: it is exactly as tall as its rows, and only the rows of it that the page
    // shows are alive, as in a table that scrolls. A table in no scroll area keeps all its rows
    // alive. Off by default.
    bool fitsRowsInPage() const { return fitsPage_; }
    void setFitsRowsInPage(bool fits);

    // Cells: registerCell<T>(identifier), dequeueReusableCell(identifier, indexPath) and
    // dequeueCell<T>(indexPath), from CellRegistry.

    // Section headers reused as cells are: once a header class is registered, a header whose
    // height the data source gives is asked for only while its section is on screen, and one
    // dequeued here waits for reuse once its section leaves the screen (any other is deleted).
    template <class T>
    void registerHeaderView(const QString& identifier = typeIdentifier<T>())
    {
        static_assert(std::is_base_of_v<QWidget, T>, "a header is a view");
        headerFactories_.insert(identifier, [] { return static_cast<QWidget*>(new T); });
    }
    // An idle header of the identifier or a new one; an identifier never registered stops the program.
    QWidget* dequeueReusableHeaderView(const QString& identifier);
    template <class T>
    T* dequeueHeaderView()
    {
        auto* view = dynamic_cast<T*>(dequeueReusableHeaderView(typeIdentifier<T>()));
        if (!view)
            failDequeue(typeIdentifier<T>());
        return view;
    }

    // Asks the data source for everything again, keeping the offset where it can.
    void reloadData();
    // Asks again for one section's rows, heights, header and footer, without animation.
    void reloadSection(int section);
    // Asks every row's height again and moves the rows to the new heights over kRowAnimationMs
    // (frames on the animation clock), keeping the cells on screen and the headers; a row that
    // opens from or closes to no height shows or hides with it. Where the number of sections or
    // rows has changed it reloads at once instead; a reload ends a running change where it is.
    void reloadRowHeightsWithAnimation();
    // Rows and sections the data source has gained, told once it answers with them: `rows` are the
    // new rows' index paths and `sections` the new sections' indexes, both as they are now (a new
    // section's rows come with it). The rows already there keep their cells, their heights and
    // their selection, the offset stays where it is, and only the new rows that come into view get
    // cells and are measured, with the rows that were first or last in their section and are no
    // longer (their look may follow their place). Where the data source's counts are not those
    // before with the insertions, it reloads instead.
    void insertRows(const QList<IndexPath>& rows, const QList<int>& sections = {});
    // The data source has gained rows at the ends of its sections and sections after them only, as
    // a list's next page adds them: what its counts gained is inserted (as insertRows does, the rows
    // that were last in their sections asked for again), and the footer of the section that was
    // last, or is, is asked for again (a list's end line lies there).
    void insertRowsAtSectionEnds();
    // Asks again for one section's footer alone (a line under the rows that changes with them).
    void reloadFooterInSection(int section);

    int numberOfSections() const;
    int numberOfRowsInSection(int section) const;
    // The cell on screen for the row, or null.
    TableViewCell* cellForRowAtIndexPath(const IndexPath& indexPath) const;
    IndexPath indexPathForCell(const TableViewCell* cell) const;
    QList<TableViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    // In content coordinates; empty for a row that does not exist.
    QRect rectForRowAtIndexPath(const IndexPath& indexPath) const;
    QWidget* headerViewForSection(int section) const;
    QWidget* footerViewForSection(int section) const;
    // Where the section's footer stands in content coordinates (also while it is out of sight);
    // empty for a section without one.
    QRect rectForFooterInSection(int section) const;

    void scrollToRow(const IndexPath& indexPath, ScrollPosition position = ScrollPosition::Top);

    // Selection from code tells the delegate nothing; a tap selects and tells it.
    void selectRowAtIndexPath(const IndexPath& indexPath);
    void deselectRowAtIndexPath(const IndexPath& indexPath);
    IndexPath indexPathForSelectedRow() const { return selected_; }
    // Off: a tap on a row selects nothing and tells the delegate nothing (on by default).
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }

    // Swiped rows: a row dragged to the left (by a finger or the mouse) slides over to show the
    // buttons its delegate gives; released past half their width it stays open, else it closes.
    // One row is open at a time; scrolling, reloading, or a press anywhere else closes it (that
    // press does nothing more), and so does a tap on the open row itself.
    const TableViewRowActionStyle& rowActionStyle() const { return rowActionStyle_; }
    void setRowActionStyle(const TableViewRowActionStyle& style) { rowActionStyle_ = style; }
    // The row whose buttons show, or an invalid path.
    IndexPath indexPathForSwipedRow() const { return swipeOpen_ ? swipe_.path : IndexPath(); }
    void closeSwipedRow();

protected:
    void layoutContent() override;
    void viewportWidthChanged() override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Where a height comes from: the data source or the table (given), or the view itself
    // (estimated until it is measured on screen, measured again when the width changes).
    enum class Sizing : unsigned char { Given, Estimated, Measured };

    struct Section {
        int top = 0;
        int headerHeight = 0;
        int footerHeight = 0;
        Sizing headerSizing = Sizing::Given;
        Sizing footerSizing = Sizing::Given;
        // The header is asked for while the section is on screen (and was, since it came).
        bool headerOnScreenOnly = false;
        bool headerAsked = false;
        QPointer<QWidget> header;
        QPointer<QWidget> footer;
        std::vector<int> heights;
        std::vector<int> tops;  // content y of each row
        std::vector<Sizing> sizing;
        int rowsBottom() const { return heights.empty() ? top + headerHeight : tops.back() + heights.back(); }
        int bottom() const { return rowsBottom() + footerHeight; }
    };

    void ensureModel();
    void finishRowHeights();
    // Ends a running height change, and reloads where a change in place cannot be made (no data
    // source, a reload to come, or a change asked for while the table lays out): answers whether it
    // did.
    bool reloadsInstead();
    Section buildSection(int index);
    // Rows whose place in their section an insertion changed (no longer its first or its last
    // row), which a cell may show (a separator under every row but the last, rounded first and
    // last rows): their heights and the cells of those on screen are asked for again, as for rows
    // that just came.
    void configureAgain(const QList<IndexPath>& rows);
    // The height of a row as the data source or the table gives it, else the estimate.
    int rowHeightFor(const IndexPath& indexPath, Sizing& sizing);
    void sizeSectionView(QWidget* view, int given, int& height, Sizing& sizing) const;
    QWidget* adoptView(QWidget* view);
    void syncVisibleHeaders();
    void recycleHeader(QWidget* view);
    void recomputeTops(int fromSection);
    bool measureSectionViews();
    bool syncVisibleRows(QList<IndexPath>& shown);
    void placeViews();
    QList<IndexPath> rowsInRange(int top, int bottom) const;
    TableViewCell* obtainCell(const IndexPath& indexPath);
    void recycleCells(int section);
    void onCellTapped();
    // The content rows [top, bottom) whose cells are alive: the viewport's, or, in a table fitted
    // to its rows, the part of it that its page shows.
    std::pair<int, int> liveRange() const;
    // Finds the page around a fitted table and watches what moves the table within it.
    void watchPage();
    bool rowExists(const IndexPath& indexPath) const;
    int totalHeight() const;
    bool handleSwipeEvent(TableViewCell* cell, QEvent* event);
    bool beginSwipe();
    void placeSwipeButtons();
    void watchOutsidePresses();

    // One row's swipe, from the press that may start it to the close.
    struct Swipe {
        // Dragged: moved sideways on a row without buttons; its release is no tap.
        enum class Phase : unsigned char { Idle, Pressed, Sliding, Swallowing, Dragged };
        Phase phase = Phase::Idle;
        IndexPath path;
        QPointer<TableViewCell> cell;
        QPointF pressAt;  // global
        int startOffset = 0;
        int offset = 0;  // how far the row is slid to the left, as a negative x
        int buttonsWidth = 0;
        QPointer<QWidget> buttons;
    };
    Swipe swipe_;
    bool swipeOpen_ = false;
    TableViewRowActionStyle rowActionStyle_;
    QPointer<QObject> outsideWatcher_;

    WeakDelegate<TableViewDataSource> dataSource_;
    WeakDelegate<TableViewDelegate> tableDelegate_;
    std::vector<Section> sections_;
    QMap<IndexPath, QPointer<TableViewCell>> visible_;
    IndexPath selected_;
    bool allowsSelection_ = true;
    int rowHeight_ = kAutomaticDimension;
    int estimatedRowHeight_ = kDefaultEstimatedRowHeight;
    bool inLayout_ = false;
    bool fitsPage_ = false;
    // The viewport of the page a fitted table stands in, and the widgets between the table and it
    // (the table first), whose moves move the table within the page.
    QPointer<QWidget> pageViewport_;
    QList<QPointer<QWidget>> pagePath_;
    bool layoutAgain_ = false;
    // Rows whose cells were asked for again outside a layout, told to the delegate by the next.
    QList<IndexPath> configuredAgain_;
    // Puts the rows of a running height change at their end at once (a reload or a newer change
    // comes); empty while none runs.
    std::function<void()> endRowHeights_;
    QHash<QString, std::function<QWidget*()>> headerFactories_;
    QHash<QString, QList<QPointer<QWidget>>> idleHeaders_;
    // The headers made by dequeueReusableHeaderView, with their identifiers.
    QList<QPair<QPointer<QWidget>, QString>> reusableHeaders_;
};

}  // namespace platform::ui
