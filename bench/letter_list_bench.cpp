// The product and contact lists (letter sections over pages of ten) taking one more page, ending
// a search, and the memory they hold, on a phone-sized window with the real list screens, pages
// answered by stand-ins of the view models; against a bare QTreeView of the same rows under
// letter groups. Each benchmark loads what comes before its measured step outside the timing,
// with the page scrolled to its end as a user who asks for the next page is.
//
// - page 100 / page 2 (1,000 rows by pages of ten): goal <= 1.5x;
// - one more page at 10,000 rows: goal <= 2x the bare tree's, and <= 1.2x the same list's at 1,000;
// - ending a search at 10,000 rows: goal <= 3x the bare tree's model swap;
// - the heap the list holds at 10,000 rows: goal <= 1.5x the bare tree's + 20 MB (printed).
//
// By instructions, collect only inside the measured step (one benchmark a run, divided by its
// iterations):
//   valgrind --tool=callgrind --toggle-collect='*measured*' \
//     build/bench/lekora_bench --benchmark_filter='BM_ProductListPage2$'
#include "grouped_rows_model.h"
#include "models/contact.h"
#include "models/product.h"
#include "platform/main_queue.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/contact_view_model.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_view_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <malloc.h>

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
    static Rows rows(int first, int count, int total) { return products(first, count, total); }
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
    static Rows rows(int first, int count, int total) { return contacts(first, count, total); }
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

template <class Screen>
[[gnu::noinline]] void measuredPage(Screen& s, const typename Screen::Rows& rows)
{
    s.answer(rows);
    QApplication::processEvents();
}

// Times the answer of page `page` (from 1) of a 1,000-row list, the pages before it loaded by
// pages of ten.
template <class Screen>
void timePagedAnswer(benchmark::State& state, int page)
{
    constexpr int kTotal = 1000;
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
        state.ResumeTiming();
        measuredPage(s, rows);
        state.PauseTiming();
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
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Screen s;
        s.answer(Screen::rows(0, rows, rows + kPageSize));
        settle();
        scrollToEndAndAskMore(s);
        const auto more = Screen::rows(rows, kPageSize, rows + kPageSize);
        state.ResumeTiming();
        measuredPage(s, more);
        state.PauseTiming();
        cells = int(s.list()->tableView()->viewport()->template findChildren<platform::ui::TableViewCell*>().size());
        s.screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["cells_alive"] = cells;
}

[[gnu::noinline]] void measuredSearchEnd(ProductListController* list)
{
    list->btnCancelTouchUpInside();
    QApplication::processEvents();
}

// The bare reference: a QTreeView over a small item model of letter groups (the letters are
// top-level rows, the names their children, every group open), as a plain Qt program would show
// the list. A page is appended with one insertion per group it touches (beginInsertRows), never a
// reset; the rows are all as tall as the list's rows of these names (two lines), so the view is
// told their heights are uniform and measures none of them.
class LetterGroupModel : public GroupedRowsModel {
public:
    static constexpr int kRowHeight = 60;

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
            QStringList texts;
            texts.reserve(stop - row);
            for (int i = row; i < stop; ++i)
                texts.append(nameOf(i, total) + QStringLiteral("\nSelling Price: Rp. %1.500,00").arg(i));
            if (!groups_.empty() && groups_.back().letter == letter) {
                const int group = int(groups_.size()) - 1;
                const int at = int(groups_.back().rows.size());
                beginInsertRows(index(group, 0), at, at + int(texts.size()) - 1);
                groups_.back().rows.append(texts);
                endInsertRows();
            } else {
                const int group = int(groups_.size());
                beginInsertRows(QModelIndex(), group, group);
                groups_.push_back({letter, texts});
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
            return QSize(kPhone.width(), kRowHeight);
        if (role != Qt::DisplayRole)
            return {};
        if (isGroup(index))
            return QString(groups_[size_t(index.row())].letter);
        return groups_[size_t(groupOf(index))].rows.at(index.row());
    }

protected:
    int groupCount() const override { return int(groups_.size()); }
    int rowsInGroup(int group) const override { return int(groups_[size_t(group)].rows.size()); }

private:
    struct Group {
        QChar letter;
        QStringList rows;
    };
    std::vector<Group> groups_;
};

struct BareTree {
    LetterGroupModel model;
    QTreeView view;

    BareTree()
    {
        view.setHeaderHidden(true);
        view.setUniformRowHeights(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setModel(&model);
        view.resize(kPhone);
        view.show();
        settle();
    }
    void add(int first, int count, int total) { model.appendPage(first, count, total, &view); }
};

[[gnu::noinline]] void measuredBarePage(BareTree& tree, int first, int total)
{
    tree.add(first, kPageSize, total);
    QApplication::processEvents();
}

// The search's tree shows the full list's model again with every group open (the groups alone are
// expanded: the names have no children).
[[gnu::noinline]] void measuredBareModelSwap(QTreeView& view, LetterGroupModel& full)
{
    view.setModel(&full);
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

static void BM_BareTreePageAtTenThousand(benchmark::State& state)
{
    constexpr int kRows = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<BareTree>();
        tree->add(0, kRows, kRows + kPageSize);
        settle();
        tree->view.scrollToBottom();
        settle();
        state.ResumeTiming();
        measuredBarePage(*tree, kRows, kRows + kPageSize);
        state.PauseTiming();
        tree.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareTreePageAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

// The search of a 10,000-row list ended: the full list comes back as it was.
static void BM_ProductListSearchEndAtTenThousand(benchmark::State& state)
{
    constexpr int kRows = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        ProductScreen s;
        s.answer(ProductScreen::rows(0, kRows, kRows + kPageSize));
        settle();
        platform::MainQueue::setManual(true);
        s.list()->txtSearch()->setText(QStringLiteral("Barang 0001"));
        Q_EMIT s.list()->txtSearch()->textEdited(s.list()->txtSearch()->text());
        platform::MainQueue::advance(ProductListController::kSearchDelayMs);
        platform::MainQueue::setManual(false);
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

// The bare reference of a search's end: the tree shows the full model again in place of the
// search's.
static void BM_BareTreeModelSwapAtTenThousand(benchmark::State& state)
{
    constexpr int kRows = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        auto full = std::make_unique<BareTree>();
        full->add(0, kRows, kRows);
        BareTree search;
        search.add(10, 10, kRows);
        settle();
        state.ResumeTiming();
        measuredBareModelSwap(search.view, full->model);
        state.PauseTiming();
        search.view.setModel(&search.model);
        full.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareTreeModelSwapAtTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

// The heap that 10,000 rows take in the product list and in the bare tree.
static void BM_ProductListMemoryAtTenThousand(benchmark::State& state)
{
    constexpr int kRows = 10000;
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
            tree = std::make_unique<BareTree>();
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
