#pragma once

#include "components/base_view.h"
#include "platform/ui/reusable_cell.h"
#include "platform/ui/section_insertions.h"
#include "platform/ui/table_view.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>
#include <type_traits>

// Typed registration and dequeueing on a table view: a class's plain name is its reuse identifier.
namespace UITableViewExt {

// Cells of class T under T's plain name.
template <class T>
void registerCell(platform::ui::TableView* tableView)
{
    tableView->registerCell<T>();
}

// A cell of class T for the row; a cell of another class under T's name stops the program.
template <class T>
T* dequeueCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath)
{
    return tableView->dequeueCell<T>(indexPath);
}

namespace detail {
using HeaderFooterFactory = std::function<QWidget*()>;
void registerHeaderFooter(platform::ui::TableView* tableView, const QString& identifier, HeaderFooterFactory factory);
QWidget* makeHeaderFooter(platform::ui::TableView* tableView, const QString& identifier);
[[noreturn]] void failHeaderFooter(const QString& identifier);
}  // namespace detail

// Header and footer views of class T under T's plain name.
template <class T>
void registerHeaderFooter(platform::ui::TableView* tableView)
{
    static_assert(std::is_base_of_v<QWidget, T>, "a header or footer is a view");
    detail::registerHeaderFooter(tableView, platform::ui::typeIdentifier<T>(), [] {
        if constexpr (std::is_base_of_v<BaseView, T>)
            return static_cast<QWidget*>(BaseView::create<T>());
        else
            return static_cast<QWidget*>(new T);
    });
}

// A new header or footer view of class T, which the table takes when the data source returns it.
// A class that was never registered stops the program.
template <class T>
T* dequeueReusableHeaderFooterView(platform::ui::TableView* tableView)
{
    const QString identifier = platform::ui::typeIdentifier<T>();
    QWidget* view = detail::makeHeaderFooter(tableView, identifier);
    T* typed = dynamic_cast<T*>(view);
    if (!typed) {
        delete view;
        detail::failHeaderFooter(identifier);
    }
    return typed;
}

// How reloaded rows come on screen: at once, or fading in over the table's row animation time.
enum class RowAnimation { None, Fade };

// Asks the data source for everything, then again for the given sections, so that the table's
// counts agree with its data source before the sections are rebuilt. Without an animation (the
// default) the rows show at once; with one, the rebuilt sections' rows on screen come in with it.
void safeReloadSection(platform::ui::TableView* tableView, const QList<int>& sections,
                       RowAnimation animation = RowAnimation::None);

// Shows a page's answer in `table`: the insertions `added` that a later page made (the rows on
// screen keep their cells and place), with the footer under the last section asked for again (a
// list's end line lies there); without them (a first page, a refresh, rows that moved), a reload.
void showPage(platform::ui::TableView* tableView, const std::optional<platform::ui::SectionInsertions>& added);

// What a page's answer changed in its table: anything (the table reloads), or only rows at the
// ends of the sections and sections after them (a later page joined the rows on screen, which keep
// their cells and place).
enum class PageChange { Reload, AddedAtEnds };

// A page of a paged list has been answered: the pull-to-refresh and load-more spinners stop,
// scrolling to the end loads more only while `canLoadMore`, and on the main queue's next turn the
// table reloads or takes the added rows as an insertion (not at all once it is gone).
void endPageLoad(platform::ui::TableView* tableView, bool canLoadMore, PageChange change = PageChange::Reload);

}  // namespace UITableViewExt
