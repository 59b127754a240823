// The product and contact lists (letter sections over pages of ten) taking one more page,
// answering and ending a search, scrolling, and the memory they hold, on a phone-sized window with
// the real list screens, pages answered by stand-ins of the view models, the demo owner signed in
// (so that each row shows what the owner sees: a product's name, both prices and its stock under
// its title, a contact's name, company and balance under its caption); against a bare QTreeView of
// the same rows under letter groups, as tall as the list's rows and drawing the same texts in the
// same faces. Each benchmark loads what comes before its measured step outside the timing, with the
// page scrolled to its end as a user who asks for the next page is; the measured step is the
// page's answer, the page scrolled to its end so that the new rows come on screen, and their
// painting. A step that painted no row of the new page, or a row with fewer texts than the owner
// sees, fails the benchmark.
//
// - page 100 / page 2 (1,000 rows by pages of ten): goal <= 1.5x;
// - one more page at 10,000 rows: goal <= 2x the bare tree's, and <= 1.2x the same list's at 1,000;
// - a search's answer of ten rows at 10,000 rows and ending the search: goal <= 2x the bare
//   tree's model swap;
// - a scroll step (a screen further down) through 1,000 and 10,000 rows: goal <= 2x the bare
//   tree's, and <= 1.2x the same list's at 1,000;
// - the heap the list holds at 10,000 rows: goal <= 1.5x the bare tree's + 20 MB (printed).
//
// By instructions (the goals' unit): `lekora_bench --instructions` collects only inside the
// measured step, one benchmark a process, and divides by its iterations.
#include "bench_check.h"
#include "bench_child.h"
#include "grouped_rows_model.h"
#include "painted_widgets.h"
#include "components/lk_label.h"
#include "models/contact.h"
#include "models/product.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "screens/contact/cells/new_contact_table_cell.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/contact_view_model.h"
#include "screens/product/cells/new_product_cell.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_view_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QHash>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPageSize = 10;
const QSize kPhone(375, 812);

// Row `index` of `count`, named so that the service's ascending order runs from A to Z.
QString nameOf(int index, int count)
{
    const QChar letter(QLatin1Char(char('A' + (qint64(index) * 26) / count)));
    return QStringLiteral("%1 Barang %2").arg(letter).arg(index, 5, 10, QLatin1Char('0'));
}

std::shared_ptr<Unit> unitPcs()
{
    static const auto unit = [] {
        auto pcs = std::make_shared<Unit>();
        pcs->ID = 1;
        pcs->name = QStringLiteral("Pcs");
        return pcs;
    }();
    return unit;
}

QList<std::shared_ptr<Product>> products(int first, int count, int total)
{
    QList<std::shared_ptr<Product>> rows;
    for (int i = first; i < first + count; ++i) {
        auto product = std::make_shared<Product>();
        product->ID = 1 + i;
        product->name = nameOf(i, total);
        product->sellingPriceStr = QStringLiteral("Rp. %1.500,00").arg(i);
        product->buyingPriceStr = QStringLiteral("Rp. %1.000,00").arg(i);
        product->quantityStr = QString::number(i % 40);
        product->quantity = double(i % 40);
        product->unit = unitPcs();
        rows.append(product);
    }
    return rows;
}

QList<std::shared_ptr<Contact>> contacts(int first, int count, int total)
{
    QList<std::shared_ptr<Contact>> rows;
    for (int i = first; i < first + count; ++i) {
        auto contact = std::make_shared<Contact>();
        contact->ID = 1 + i;
        contact->type = 1;
        contact->displayName = nameOf(i, total);
        contact->associateCompany = QStringLiteral("PT Maju Jaya");
        contact->balanceCurrencyFormatStr = QStringLiteral("Rp. %1.000,00").arg(i);
        rows.append(contact);
    }
    return rows;
}

// The requests of the lists, held until the benchmark answers them.
class HeldProducts : public ProductViewModel {
public:
    explicit HeldProducts(std::shared_ptr<ProductsCompletion> held) : held_(std::move(held)) {}
    void getProductsOnPage(qint64, const QString&, ProductsCompletion completion) const override
    {
        *held_ = std::move(completion);
    }

private:
    std::shared_ptr<ProductsCompletion> held_;
};

class HeldContacts : public ContactViewModel {
public:
    explicit HeldContacts(std::shared_ptr<ContactsCompletion> held) : held_(std::move(held)) {}
    void getContactsWithType(qint64, const QString&, qint64, ContactsCompletion completion) const override
    {
        *held_ = std::move(completion);
    }

private:
    std::shared_ptr<ContactsCompletion> held_;
};

void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
}

// One list screen of products or contacts with its held request.
struct ProductScreen {
    using Rows = QList<std::shared_ptr<Product>>;
    std::shared_ptr<ProductViewModel::ProductsCompletion> held = std::make_shared<ProductViewModel::ProductsCompletion>();
    std::unique_ptr<ProductListController> screen;

    ProductScreen()
    {
        screen = std::make_unique<ProductListController>();
        screen->setViewModel(std::make_unique<HeldProducts>(held));
        screen->resize(kPhone);
        screen->loadViewIfNeeded();
        screen->show();
        settle();
    }
    // What the owner sees in a row: the name, both prices, the stock's title and the stock.
    static constexpr int kTexts = 5;
    using Cell = NewProductCell;
    static Rows rows(int first, int count, int total) { return products(first, count, total); }
    static QString nameOf(const Cell* cell) { return cell->lblProductName()->text(); }
    static QString nameOf(const Rows::value_type& row) { return row->name; }
    void answer(const Rows& rows)
    {
        const auto completion = std::move(*held);
        *held = nullptr;
        if (completion)
            completion(rows, std::nullopt);
    }
    ProductListController* list() const { return screen.get(); }
};

struct ContactScreen {
    using Rows = QList<std::shared_ptr<Contact>>;
    std::shared_ptr<ContactViewModel::ContactsCompletion> held = std::make_shared<ContactViewModel::ContactsCompletion>();
    std::unique_ptr<ContactListController> screen;

    ContactScreen()
    {
        screen = std::make_unique<ContactListController>();
        screen->setViewModel(std::make_unique<HeldContacts>(held));
        screen->resize(kPhone);
        screen->loadViewIfNeeded();
        screen->show();
        settle();
    }
    // The name, the company, and the balance under its caption.
    static constexpr int kTexts = 4;
    using Cell = NewContactTableCell;
    static Rows rows(int first, int count, int total) { return contacts(first, count, total); }
    static QString nameOf(const Cell* cell) { return cell->nameLabel()->text(); }
    static QString nameOf(const Rows::value_type& row) { return row->displayName; }
    void answer(const Rows& rows)
    {
        const auto completion = std::move(*held);
        *held = nullptr;
        if (completion)
            completion(rows, true, std::nullopt);
    }
    ContactListController* list() const { return screen.get(); }
};

// Scrolls the page to its end, which asks for the next page.
template <class Screen>
void scrollToEndAndAskMore(Screen& s)
{
    platform::ui::ScrollView* page = s.list()->scrollView();
    page->setContentOffset(QPoint(0, page->contentSize().height()));
    settle();
    if (!*s.held)
        s.list()->scrollViewLoadMore();
}

// The page answered, then brought on screen: the page scrolled to its end and painted.
template <class Screen>
[[gnu::noinline]] void measuredPage(Screen& s, const typename Screen::Rows& rows)
{
    s.answer(rows);
    QApplication::processEvents();
    platform::ui::ScrollView* page = s.list()->scrollView();
    page->setContentOffset(QPoint(0, page->contentSize().height()));
    QApplication::processEvents();
}

// The most texts that a painted row of `rows` showed; -1 when no row of them was painted.
template <class Screen>
int paintedTextsOfRows(Screen& s, const typename Screen::Rows& rows, const PaintedWidgets& painted)
{
    QSet<QString> names;
    for (const auto& row : rows)
        names.insert(Screen::nameOf(row));
    int most = -1;
    for (platform::ui::TableViewCell* cell : s.list()->tableView()->visibleCells()) {
        const auto* row = qobject_cast<typename Screen::Cell*>(cell);
        if (row && painted.painted(row) && names.contains(Screen::nameOf(row)))
            most = std::max(most, painted.paintedTexts(row));
    }
    return most;
}

// Fails the benchmark unless a row of the new page was painted with every text the owner sees.
template <class Screen>
bool newPageShown(benchmark::State& state, Screen& s, const typename Screen::Rows& rows, const PaintedWidgets& painted)
{
    const int texts = paintedTextsOfRows(s, rows, painted);
    if (!workDone(state, texts >= 0, "no row of the new page was painted"))
        return false;
    return workDone(state, texts >= Screen::kTexts, "a row of the new page showed fewer texts than the owner sees");
}

// Rows on screen and their height, for the counters (the bare tree's are the same).
template <class Screen>
void countRowsOnScreen(benchmark::State& state, Screen& s)
{
    const QRect screen = s.list()->scrollView()->viewport()->rect();
    int rows = 0, height = 0;
    for (platform::ui::TableViewCell* cell : s.list()->tableView()->visibleCells()) {
        const QRect place(cell->mapTo(s.list()->scrollView()->viewport(), QPoint(0, 0)), cell->size());
        if (cell->isVisible() && screen.intersects(place)) {
            ++rows;
            height = cell->height();
        }
    }
    state.counters["rows_on_screen"] = rows;
    state.counters["row_px"] = height;
}

// Times the answer of page `page` (from 1) of a 1,000-row list, the pages before it loaded by
// pages of ten.
template <class Screen>
void timePagedAnswer(benchmark::State& state, int page)
{
    constexpr int kTotal = 1000;
    DemoUserSession owner;
    if (!workDone(state, owner.ok(), "the demo owner could not sign in"))
        return;
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Screen s;
        for (int before = 1; before < page; ++before) {
            s.answer(Screen::rows((before - 1) * kPageSize, kPageSize, kTotal));
            settle();
            scrollToEndAndAskMore(s);
        }
        const auto rows = Screen::rows((page - 1) * kPageSize, kPageSize, kTotal);
        PaintedWidgets painted;
        state.ResumeTiming();
        measuredPage(s, rows);
        state.PauseTiming();
        if (!newPageShown(state, s, rows, painted))
            return;
        countRowsOnScreen(state, s);
        cells = int(s.list()->tableView()->viewport()->template findChildren<platform::ui::TableViewCell*>().size());
        s.screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["cells_alive"] = cells;
}

// Times one more page of ten after `rows` rows, loaded in one first answer.
template <class Screen>
void timeOneMorePage(benchmark::State& state, int rows)
{
    DemoUserSession owner;
    if (!workDone(state, owner.ok(), "the demo owner could not sign in"))
        return;
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Screen s;
        s.answer(Screen::rows(0, rows, rows + kPageSize));
        settle();
        scrollToEndAndAskMore(s);
        const auto more = Screen::rows(rows, kPageSize, rows + kPageSize);
        PaintedWidgets painted;
        state.ResumeTiming();
        measuredPage(s, more);
        state.PauseTiming();
        if (!newPageShown(state, s, more, painted))
            return;
        countRowsOnScreen(state, s);
        cells = int(s.list()->tableView()->viewport()->template findChildren<platform::ui::TableViewCell*>().size());
        s.screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["cells_alive"] = cells;
}

// Scrolls the page to `y` and paints what comes on screen.
[[gnu::noinline]] void measuredScrollStep(platform::ui::ScrollView* page, int y)
{
    page->setContentOffset(QPoint(0, y));
    QApplication::processEvents();
}

// The most texts that a painted row on screen showed; -1 when no row was painted.
template <class Screen>
int paintedTextsOnScreen(Screen& s, const PaintedWidgets& painted)
{
    int most = -1;
    for (platform::ui::TableViewCell* cell : s.list()->tableView()->visibleCells()) {
        const auto* row = qobject_cast<typename Screen::Cell*>(cell);
        if (row && painted.painted(row))
            most = std::max(most, painted.paintedTexts(row));
    }
    return most;
}

// The next screen of a list scrolled a screen at a time from the top, back at the top once it
// reaches the end.
int nextScreenTop(int top, int screen, int end)
{
    return top + 2 * screen > end ? 0 : top + screen;
}

// Times scroll steps of one screen each through a list of `rows` rows loaded in one answer.
template <class Screen>
void timeScrollSteps(benchmark::State& state, int rows)
{
    DemoUserSession owner;
    if (!workDone(state, owner.ok(), "the demo owner could not sign in"))
        return;
    Screen s;
    s.answer(Screen::rows(0, rows, rows + kPageSize));
    settle();
    platform::ui::ScrollView* page = s.list()->scrollView();
    const int screen = page->viewport()->height();
    int top = 0;
    for (auto _ : state) {
        state.PauseTiming();
        top = nextScreenTop(top, screen, page->contentSize().height());
        PaintedWidgets painted;
        state.ResumeTiming();
        measuredScrollStep(page, top);
        state.PauseTiming();
        const int texts = paintedTextsOnScreen(s, painted);
        if (!workDone(state, texts >= 0, "no row was painted") ||
            !workDone(state, texts >= Screen::kTexts, "a row showed fewer texts than the owner sees"))
            return;
        state.ResumeTiming();
    }
    countRowsOnScreen(state, s);
}

[[gnu::noinline]] void measuredSearchEnd(ProductListController* list)
{
    list->btnCancelTouchUpInside();
    QApplication::processEvents();
}

// The bare reference: a QTreeView over a small item model of letter groups (the letters are
// top-level rows, the names their children, every group open), as a plain Qt program would show
// the list. A page is appended with one insertion per group it touches (beginInsertRows), never a
// reset. Each row is as tall as the list's row (74 px for a product, 57 for a contact in the phone
// window: the lists' `row_px` counters) and draws the texts the owner sees in it (a small item
// delegate drawing each text in its place); every row is as tall as the others, so the view is
// told their heights are uniform and measures none of them (a letter's row is as tall as a name's:
// at the end of 10,000 rows the screen shows none).
enum class BareRows { Products, Contacts };

int rowHeightOf(BareRows kind)
{
    return kind == BareRows::Products ? 74 : 57;
}

// The texts of row `index` as the list's row shows them to the owner, in its words.
QStringList textsOf(BareRows kind, int index, int total)
{
    if (kind == BareRows::Contacts)
        return {nameOf(index, total), QStringLiteral("PT Maju Jaya"), platform::localized("Balance", "Contact"),
                QStringLiteral("Rp. %1.000,00").arg(index)};
    const auto priced = [](const char* key, const QString& price) {
        return platform::localized(key, "Product") + QStringLiteral(": ") + price;
    };
    return {nameOf(index, total), priced("Buying Price", QStringLiteral("Rp. %1.000,00").arg(index)),
            priced("Selling Price", QStringLiteral("Rp. %1.500,00").arg(index)), platform::localized("Stock", "Product"),
            QStringLiteral("%1 Pcs").arg(index % 40)};
}

// The faces the list's row draws its texts in (the app's bundled faces, at the rows' sizes): the
// name, then the lines under it, then the caption and the figure on the right.
const QList<QFont>& fontsOf(BareRows kind)
{
    static const QList<QFont> products = [] {
        const QFont name = LKLabelStyle::forSizeCode(2, LabelWeight::Medium).font;
        const QFont line = LKLabelStyle::forSizeCode(0).font;
        const QFont figure = LKLabelStyle::forSizeCode(1, LabelWeight::Medium).font;
        return QList<QFont>{name, line, line, line, figure};
    }();
    static const QList<QFont> contacts = [] {
        const QFont name = LKLabelStyle::forSizeCode(2, LabelWeight::Medium).font;
        const QFont line = LKLabelStyle::forSizeCode(0).font;
        const QFont figure = LKLabelStyle::forSizeCode(1, LabelWeight::Medium).font;
        return QList<QFont>{name, line, line, figure};
    }();
    return kind == BareRows::Products ? products : contacts;
}

class LetterGroupModel : public GroupedRowsModel {
public:
    explicit LetterGroupModel(BareRows kind) : kind_(kind) {}

    // Appends rows [first, first + count) of a `total`-row list, opening each new group in `view`.
    void appendPage(int first, int count, int total, QTreeView* view)
    {
        int row = first;
        const int end = first + count;
        while (row < end) {
            const QString name = nameOf(row, total);
            const QChar letter = name.at(0);
            int stop = row + 1;
            while (stop < end && nameOf(stop, total).at(0) == letter)
                ++stop;
            QList<Row> rows;
            rows.reserve(stop - row);
            for (int i = row; i < stop; ++i)
                rows.append({i, textsOf(kind_, i, total)});
            if (!groups_.empty() && groups_.back().letter == letter) {
                const int group = int(groups_.size()) - 1;
                const int at = int(groups_.back().rows.size());
                beginInsertRows(index(group, 0), at, at + int(rows.size()) - 1);
                groups_.back().rows.append(rows);
                endInsertRows();
            } else {
                const int group = int(groups_.size());
                beginInsertRows(QModelIndex(), group, group);
                groups_.push_back({letter, rows});
                endInsertRows();
                if (view)
                    view->expand(index(group, 0));
            }
            row = stop;
        }
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::SizeHintRole)
            return QSize(kPhone.width(), rowHeightOf(kind_));
        if (role != Qt::DisplayRole)
            return {};
        if (isGroup(index))
            return QString(groups_[size_t(index.row())].letter);
        return groups_[size_t(groupOf(index))].rows.at(index.row()).texts.first();
    }

    // The row under `index`; null for a letter.
    struct Row {
        int index;
        QStringList texts;
    };
    const Row* rowAt(const QModelIndex& index) const
    {
        return index.isValid() && !isGroup(index) ? &groups_[size_t(groupOf(index))].rows.at(index.row()) : nullptr;
    }
    BareRows kind() const { return kind_; }

protected:
    int groupCount() const override { return int(groups_.size()); }
    int rowsInGroup(int group) const override { return int(groups_[size_t(group)].rows.size()); }

private:
    struct Group {
        QChar letter;
        QList<Row> rows;
    };
    BareRows kind_;
    std::vector<Group> groups_;
};

// Draws a row's texts where the list's row has them: the first lines on the left, a product's
// stock under its title and a contact's balance on the right. Notes the rows it drew and how many
// texts each showed.
class RowTextsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* model = static_cast<const LetterGroupModel*>(index.model());
        const LetterGroupModel::Row* row = model->rowAt(index);
        const QRect box = option.rect.adjusted(16, 8, -16, -8);
        if (!row) {
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
            return;
        }
        const bool product = model->kind() == BareRows::Products;
        const int left = product ? 3 : 2;
        const QList<QFont>& fonts = fontsOf(model->kind());
        int texts = 0;
        int top[2] = {box.top(), box.top()};  // of the next text on the left and on the right
        for (int i = 0; i < row->texts.size(); ++i) {
            const bool onLeft = i < left;
            const QFont& font = fonts.at(std::min(i, int(fonts.size()) - 1));
            const int line = QFontMetrics(font).height() + 2;
            int& y = top[onLeft ? 0 : 1];
            painter->setFont(font);
            painter->drawText(QRect(box.left(), y, box.width(), line),
                              (onLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, row->texts.at(i));
            y += line;
            texts += row->texts.at(i).isEmpty() ? 0 : 1;
        }
        int& most = painted_[row->index];
        most = std::max(most, texts);
    }

    // The most texts that a drawn row of [first, first + count) showed; -1 when none was drawn.
    int paintedTexts(int first, int count) const
    {
        int most = -1;
        for (auto it = painted_.constBegin(); it != painted_.constEnd(); ++it) {
            if (it.key() >= first && it.key() < first + count)
                most = std::max(most, it.value());
        }
        return most;
    }
    void forget() { painted_.clear(); }

private:
    mutable QHash<int, int> painted_;  // by row: texts drawn
};

struct BareTree {
    LetterGroupModel model;
    QTreeView view;
    RowTextsDelegate delegate;

    explicit BareTree(BareRows kind) : model(kind)
    {
        view.setHeaderHidden(true);
        view.setUniformRowHeights(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(kPhone);
        view.show();
        settle();
    }
    void add(int first, int count, int total) { model.appendPage(first, count, total, &view); }
};

// The page appended, then brought on screen: the tree scrolled to its end and painted.
[[gnu::noinline]] void measuredBarePage(BareTree& tree, int first, int total)
{
    tree.add(first, kPageSize, total);
    QApplication::processEvents();
    tree.view.scrollToBottom();
    QApplication::processEvents();
}

// The tree shows another model (the search's, or the full list's again) with every group open (the
// groups alone are expanded: the names have no children).
[[gnu::noinline]] void measuredBareModelSwap(QTreeView& view, LetterGroupModel& model)
{
    view.setModel(&model);
    view.expandToDepth(0);
    QApplication::processEvents();
}

// What the heap holds after `build`, less what it held before.
double heapMegabytesOf(const std::function<void()>& build)
{
    settle();
    const size_t before = mallinfo2().uordblks;
    build();
    settle();
    const size_t after = mallinfo2().uordblks;
    return after > before ? double(after - before) / (1024.0 * 1024.0) : 0.0;
}

}  // namespace

static void BM_ProductListPage2(benchmark::State& state)
{
    timePagedAnswer<ProductScreen>(state, 2);
}
BENCHMARK(BM_ProductListPage2)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_ProductListPage100(benchmark::State& state)
{
    timePagedAnswer<ProductScreen>(state, 100);
}
BENCHMARK(BM_ProductListPage100)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_ContactListPage2(benchmark::State& state)
{
    timePagedAnswer<ContactScreen>(state, 2);
}
BENCHMARK(BM_ContactListPage2)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_ContactListPage100(benchmark::State& state)
{
    timePagedAnswer<ContactScreen>(state, 100);
}
BENCHMARK(BM_ContactListPage100)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_ProductListPageAtThousand(benchmark::State& state)
{
    timeOneMorePage<ProductScreen>(state, 1000);
}
BENCHMARK(BM_ProductListPageAtThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_ProductListPageAtTenThousand(benchmark::State& state)
{
    timeOneMorePage<ProductScreen>(state, 10000);
}
BENCHMARK(BM_ProductListPageAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_ContactListPageAtThousand(benchmark::State& state)
{
    timeOneMorePage<ContactScreen>(state, 1000);
}
BENCHMARK(BM_ContactListPageAtThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_ContactListPageAtTenThousand(benchmark::State& state)
{
    timeOneMorePage<ContactScreen>(state, 10000);
}
BENCHMARK(BM_ContactListPageAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

void timeBareTreePage(benchmark::State& state, BareRows kind, int texts, int rows)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<BareTree>(kind);
        tree->add(0, rows, rows + kPageSize);
        settle();
        tree->view.scrollToBottom();
        settle();
        tree->delegate.forget();
        state.ResumeTiming();
        measuredBarePage(*tree, rows, rows + kPageSize);
        state.PauseTiming();
        const int shown = tree->delegate.paintedTexts(rows, kPageSize);
        if (!workDone(state, shown >= 0, "no row of the new page was painted") ||
            !workDone(state, shown >= texts, "a row of the new page showed fewer texts than the list's"))
            return;
        // The rows the screen shows, the last in part.
        state.counters["rows_on_screen"] = (tree->view.viewport()->height() + rowHeightOf(kind) - 1) / rowHeightOf(kind);
        state.counters["row_px"] = rowHeightOf(kind);
        tree.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

static void BM_BareProductTreePageAtThousand(benchmark::State& state)
{
    timeBareTreePage(state, BareRows::Products, ProductScreen::kTexts, 1000);
}
BENCHMARK(BM_BareProductTreePageAtThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_BareProductTreePageAtTenThousand(benchmark::State& state)
{
    timeBareTreePage(state, BareRows::Products, ProductScreen::kTexts, 10000);
}
BENCHMARK(BM_BareProductTreePageAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_BareContactTreePageAtThousand(benchmark::State& state)
{
    timeBareTreePage(state, BareRows::Contacts, ContactScreen::kTexts, 1000);
}
BENCHMARK(BM_BareContactTreePageAtThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_BareContactTreePageAtTenThousand(benchmark::State& state)
{
    timeBareTreePage(state, BareRows::Contacts, ContactScreen::kTexts, 10000);
}
BENCHMARK(BM_BareContactTreePageAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

// The list of `rows` rows, loaded in one answer, searched: the search's request sent once its
// delay has passed, and held.
void startSearch(ProductScreen& s, int rows)
{
    s.answer(ProductScreen::rows(0, rows, rows + kPageSize));
    settle();
    platform::MainQueue::setManual(true);
    s.list()->txtSearch()->setText(QStringLiteral("Barang 0001"));
    Q_EMIT s.list()->txtSearch()->textEdited(s.list()->txtSearch()->text());
    platform::MainQueue::advance(ProductListController::kSearchDelayMs);
    platform::MainQueue::setManual(false);
    settle();
}

// The search of a 10,000-row list ended: the full list comes back as it was.
static void BM_ProductListSearchEndAtTenThousand(benchmark::State& state)
{
    constexpr int kRows = 10000;
    DemoUserSession owner;
    if (!workDone(state, owner.ok(), "the demo owner could not sign in"))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ProductScreen s;
        startSearch(s, kRows);
        s.answer(ProductScreen::rows(10, 10, kRows + kPageSize));
        settle();
        state.ResumeTiming();
        measuredSearchEnd(s.list());
        state.PauseTiming();
        s.screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProductListSearchEndAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

// The bare reference of a search at 10,000 rows: the tree of the full list is shown the search's
// ten rows in their model (its answer), or the tree of the search the full list's model again
// (its end).
void timeBareModelSwap(benchmark::State& state, bool toSearch)
{
    constexpr int kRows = 10000;
    const auto fill = [&](LetterGroupModel& model, bool search, QTreeView* view) {
        model.appendPage(search ? 10 : 0, search ? 10 : kRows, kRows, view);
    };
    for (auto _ : state) {
        state.PauseTiming();
        BareTree tree(BareRows::Products);
        fill(tree.model, !toSearch, &tree.view);
        LetterGroupModel next(BareRows::Products);
        fill(next, toSearch, nullptr);
        settle();
        tree.delegate.forget();
        state.ResumeTiming();
        measuredBareModelSwap(tree.view, next);
        state.PauseTiming();
        const int shown = tree.delegate.paintedTexts(toSearch ? 10 : 0, toSearch ? 10 : kRows);
        if (!workDone(state, shown >= 0, "no row was painted") ||
            !workDone(state, shown >= ProductScreen::kTexts, "a row showed fewer texts than the list's"))
            return;
        tree.view.setModel(&tree.model);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

static void BM_BareTreeModelSwapAtTenThousand(benchmark::State& state)
{
    timeBareModelSwap(state, false);
}
BENCHMARK(BM_BareTreeModelSwapAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

// The search's answer of ten rows shown in place of a 10,000-row list.
[[gnu::noinline]] void measuredSearchAnswer(ProductScreen& s, const ProductScreen::Rows& rows)
{
    s.answer(rows);
    QApplication::processEvents();
}

static void BM_ProductListSearchAnswerAtTenThousand(benchmark::State& state)
{
    constexpr int kRows = 10000;
    DemoUserSession owner;
    if (!workDone(state, owner.ok(), "the demo owner could not sign in"))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ProductScreen s;
        startSearch(s, kRows);
        const auto found = ProductScreen::rows(10, 10, kRows + kPageSize);
        PaintedWidgets painted;
        state.ResumeTiming();
        measuredSearchAnswer(s, found);
        state.PauseTiming();
        if (!newPageShown(state, s, found, painted))
            return;
        s.screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProductListSearchAnswerAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BareTreeSearchModelAtTenThousand(benchmark::State& state)
{
    timeBareModelSwap(state, true);
}
BENCHMARK(BM_BareTreeSearchModelAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_ProductListScrollStepAtThousand(benchmark::State& state)
{
    timeScrollSteps<ProductScreen>(state, 1000);
}
BENCHMARK(BM_ProductListScrollStepAtThousand)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_ProductListScrollStepAtTenThousand(benchmark::State& state)
{
    timeScrollSteps<ProductScreen>(state, 10000);
}
BENCHMARK(BM_ProductListScrollStepAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20);

// Scrolls the tree to `y` and paints what comes on screen.
[[gnu::noinline]] void measuredBareScrollStep(QTreeView& view, int y)
{
    view.verticalScrollBar()->setValue(y);
    QApplication::processEvents();
}

// The bare reference of a scroll step: the tree of `rows` product rows scrolled a screen further.
void timeBareTreeScrollSteps(benchmark::State& state, int rows)
{
    BareTree tree(BareRows::Products);
    tree.add(0, rows, rows);
    settle();
    QScrollBar* bar = tree.view.verticalScrollBar();
    const int screen = tree.view.viewport()->height();
    int top = 0;
    for (auto _ : state) {
        state.PauseTiming();
        top = nextScreenTop(top, screen, bar->maximum() + screen);
        tree.delegate.forget();
        state.ResumeTiming();
        measuredBareScrollStep(tree.view, top);
        state.PauseTiming();
        const int shown = tree.delegate.paintedTexts(0, rows);
        if (!workDone(state, shown >= 0, "no row was painted") ||
            !workDone(state, shown >= ProductScreen::kTexts, "a row showed fewer texts than the list's"))
            return;
        state.ResumeTiming();
    }
    state.counters["rows_on_screen"] = (screen + rowHeightOf(BareRows::Products) - 1) / rowHeightOf(BareRows::Products);
    state.counters["row_px"] = rowHeightOf(BareRows::Products);
}

static void BM_BareProductTreeScrollStepAtThousand(benchmark::State& state)
{
    timeBareTreeScrollSteps(state, 1000);
}
BENCHMARK(BM_BareProductTreeScrollStepAtThousand)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_BareProductTreeScrollStepAtTenThousand(benchmark::State& state)
{
    timeBareTreeScrollSteps(state, 10000);
}
BENCHMARK(BM_BareProductTreeScrollStepAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(20);

// The heap that 10,000 rows take in the product list and in the bare tree.
static void BM_ProductListMemoryAtTenThousand(benchmark::State& state)
{
    constexpr int kRows = 10000;
    DemoUserSession owner;
    if (!workDone(state, owner.ok(), "the demo owner could not sign in"))
        return;
    double list = 0, bare = 0;
    for (auto _ : state) {
        std::unique_ptr<ProductScreen> s;
        list = heapMegabytesOf([&] {
            s = std::make_unique<ProductScreen>();
            s->answer(ProductScreen::rows(0, kRows, kRows + kPageSize));
        });
        s.reset();
        settle();
        std::unique_ptr<BareTree> tree;
        bare = heapMegabytesOf([&] {
            tree = std::make_unique<BareTree>(BareRows::Products);
            tree->add(0, kRows, kRows);
        });
        tree.reset();
        settle();
    }
    const double goal = bare * 1.5 + 20.0;
    state.counters["list_MB"] = list;
    state.counters["bare_tree_MB"] = bare;
    state.counters["goal_MB"] = goal;
    state.counters["within_goal"] = list <= goal ? 1 : 0;
    std::printf("product list heap at 10,000 rows: list %.1f MB, bare tree %.1f MB, goal <= %.1f MB (%s)\n", list,
                bare, goal, list <= goal ? "met" : "missed");
}
BENCHMARK(BM_ProductListMemoryAtTenThousand)->Iterations(1)->Unit(benchmark::kMillisecond);
