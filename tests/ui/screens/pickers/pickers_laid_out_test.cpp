// The pickers as they lie on the phone: the resource picker's fixed rows, list, headers, footer
// and front layers; the pull-up sheets and the older sheets fitted to their rows; the account
// picker's letter headers; the contact list picker's header, search row and letter headers; and
// the contact confirmation popup resting on the bottom edge with its address box.
#include "support/laid_out.h"
#include "support/picker_answers.h"
#include "support/screen_test.h"

#include "pull_up_sheet_test.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_search_view.h"
#include "models/select_type.h"
#include "models/trans_tax.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/sheet.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_view_model.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/pickers/cells/payment_header_view_ui.h"
#include "screens/pickers/cells/table_select_row_cell.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "utils/uifont_ext.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using testsupport::frameIn;
using namespace pickerfixtures;

namespace {

// The colour painted at `point` of `widget` (in its own coordinates), without alpha.
int paintedAt(QWidget* widget, const QPoint& point)
{
    QImage image = widget->grab().toImage();
    image.setDevicePixelRatio(1.0);
    image = image.scaled(widget->size());
    return int(image.pixel(point) & 0xFFFFFF);
}

int textColour(QWidget* label)
{
    return int(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF);
}

QList<PickerItem> paymentMethods(int count)
{
    QList<PickerItem> items;
    for (int i = 1; i <= count; ++i)
        items << paymentMethod(i, QStringLiteral("Metode %1").arg(i));
    return items;
}

QList<PickerItem> terms(int count)
{
    QList<PickerItem> items;
    for (int i = 1; i <= count; ++i)
        items << term(i, QStringLiteral("Net %1").arg(i * 15));
    return items;
}

PickerItem taxItem(qint64 id, const QString& name, double rate)
{
    auto t = std::make_shared<TransTax>();
    t->ID = id;
    t->name = name;
    t->rate = rate;
    t->rateStr = QString::number(rate);
    return *PickerItem::of(10, t);
}

class PickersLaidOutTest : public PullUpSheetTest {
protected:
    void TearDown() override
    {
        platform::Screen::main().setSafeAreaInsets(QMargins());
        PullUpSheetTest::TearDown();
    }

    // The phone's top inset as a phone of that shape has it: 20 under the status bar of the
    // shorter one, 44 under the notch of the taller.
    static int topInsetOf(const QSize& phone) { return phone.height() >= 812 ? 44 : 20; }

    // Presents `sheet` over a new plain screen.
    template <class Sheet>
    Sheet* presentAnew(Sheet* sheet)
    {
        opener = show(new ViewController);
        return present(sheet);
    }
    // Where the sheet's panel lies in the window.
    QRect panelOf(PullUpSheetController* sheet) const { return frameIn(sheet->mainView(), window()); }
    // The sheet's panel `height` high resting on the bottom edge of a screen `h` high.
    QList<testsupport::LaidOutNumber> resting(const QString& what, PullUpSheetController* sheet, int height, int h) const
    {
        return {
            {what + ": panel height", height, [=, this] { return panelOf(sheet).height(); }},
            {what + ": panel on the bottom edge", h, [=, this] { return panelOf(sheet).bottom() + 1; }},
        };
    }
    // The sheet's panel from the top inset down, for a list taller than the screen.
    QList<testsupport::LaidOutNumber> fromTheTopInset(const QString& what, PullUpSheetController* sheet, int inset,
                                                      int h) const
    {
        return {
            {what + ": panel from the top inset", inset, [=, this] { return panelOf(sheet).top(); }},
            {what + ": panel to the bottom", h - inset, [=, this] { return panelOf(sheet).height(); }},
        };
    }
    // The row at `row` of the sheet's list 48 high.
    static testsupport::LaidOutNumber rowOf(const QString& what, PullUpSheetController* sheet, int row)
    {
        return {what + " row height", 48, [=] { return testsupport::laidOutRowHeight(sheet->tableView(), IndexPath{0, row}); }};
    }
    static testsupport::LaidOutNumber dimmed(PullUpSheetController* sheet)
    {
        return {"backdrop dimmed", 0.6, [=] { return platform::ui::Animation::opacity(sheet->cancelView()); }};
    }
};

}  // namespace

// The resource picker's view: the search row 55 high from the top, the add-new block under it
// with its 44-point add labels 16 in from the left and running to the right edge, the info and
// None rows 55 high with their labels 16 in and centred, each row's line a pixel (the 0.3 points
// given, to the whole pixel) in #BCBEC0 on its bottom, the list from the None row to the bottom;
// the rows white on #EFEFF4, the add labels #009BDE, the info label black and the None label
// #8E8E93, all in 18 points; a header over each section of a list of two and none over a list of
// one (0.1 points, no whole pixel), the 60-point footer under the last section only; warehouse
// rows in #009BDE over #777777; the loading layer white over the list, the no-result state over
// the list with a 100-point picture and its texts in 20 and 17 points of dark grey, the
// no-connection state over the whole view with a 200-point picture.
TEST_F(PickersLaidOutTest, NumbersOnTheLaidOutResourcePicker)
{
    atEachPhoneSize([&](const QSize& phone) {
        auto* root = show(new ViewController, Container::Navigation);
        auto* picker = new TableSelectViewController(SelectTypeTag, true, true, true);
        picker->isShowNone = true;
        log = withWaitingRequests(picker);
        navigationController()->pushViewController(picker, false);
        advance(platform::ui::Window::kTransitionMs);
        Q_UNUSED(root);
        LKTableSelectView* view = picker->mView();
        platform::ui::TableView* list = view->tableView();
        ASSERT_EQ(view->frontLayer(), LKTableSelectView::FrontLayer::Loading);
        // The loading layer: a white cover over the list with the spinner in its middle.
        auto* cover = view->findChild<QWidget*>(QStringLiteral("overlay"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(cover);
        testsupport::expectLaidOut({
            {"loading layer over the list: top", frameIn(list, view).top(), [&] { return frameIn(cover, view).top(); }},
            {"loading layer over the list: height", list->height(), [&] { return cover->height(); }},
            {"loading layer over the list: width", list->width(), [&] { return cover->width(); }},
            {"loading layer white", 0xFFFFFF, [&] { return paintedAt(cover, QPoint(4, 4)); }},
        });

        log->calls[0].onSuccess({tag(1, QStringLiteral("Alpha")), tag(2, QStringLiteral("Beta"))}, 1);
        processEvents();
        ASSERT_EQ(list->numberOfSections(), 2);
        QWidget* search = view->searchView();
        QWidget* block = view->containerAddNew();
        LKLabel* addNew = view->labelAddNew();
        QWidget* info = view->containerInfo();
        QWidget* none = view->containerNone();
        // The fixed rows' lines, drawn by the view over its rows, and where a line's bottom lies
        // in `row`.
        auto namedLine = [view](const char* name) {
            return view->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        };
        auto bottomOn = [view](QWidget* line, QWidget* row) {
            return line ? frameIn(line, view).bottom() + 1 - frameIn(row, view).top() : -1;
        };
        auto lineOf = [=](QWidget* row) { return namedLine(row == info ? "separatorInfo" : "separatorNone"); };
        auto lineUnder = [=](QWidget* label) {
            return namedLine(label == addNew ? "separatorAddNew" : "separatorAddNewWithName");
        };
        // A fixed row 55 high at `top`: white, its text 16 in and centred (to the whole pixel)
        // in an 18-point face of `colour`, its line on its bottom.
        auto fixedRow = [&](const QString& name, QWidget* row, LKLabel* label, int top, int colour) {
            return QList<testsupport::LaidOutNumber>{
                {name + " row top", top, [=] { return frameIn(row, view).top(); }},
                {name + " row height", 55, [=] { return row->height(); }},
                {name + " row white", 0xFFFFFF, [=] { return paintedAt(row, QPoint(2, 2)); }},
                {name + " text 16 in", 16, [=] { return testsupport::contentFrameIn(label, row).left(); }},
                {name + " label centred", row->height() / 2.0, [=] {
                     const double centre = frameIn(label, row).top() + label->height() / 2.0;
                     return qAbs(centre - row->height() / 2.0) <= 0.5 ? row->height() / 2.0 : centre;
                 }},
                {name + " label colour", colour, [=] { return textColour(label); }},
                {name + " label face", 18, [=] { return testsupport::fontSizeOf(label); }},
                {name + " line height", 1, [=] { return lineOf(row)->height(); }},
                {name + " line on the row's bottom", 55, [=] { return bottomOn(lineOf(row), row); }},
                {name + " line colour", 0xBCBEC0, [=] { return paintedAt(lineOf(row), QPoint(10, 0)); }},
            };
        };
        testsupport::expectLaidOut(fixedRow("info", info, view->labelInfo(), 99, 0x000000)
                                   + fixedRow("None", none, view->labelNone(), 154, 0x8E8E93));
        testsupport::expectLaidOut({
            {"view background", 0xEFEFF4, [&] { return int(view->palette().color(QPalette::Window).rgb() & 0xFFFFFF); }},
            {"search row top", 0, [&] { return frameIn(search, view).top(); }},
            {"search row height", 55, [&] { return search->height(); }},
            {"search row width", phone.width(), [&] { return search->width(); }},
            {"search row white", 0xFFFFFF, [&] { return paintedAt(search, QPoint(2, 2)); }},
            {"add-new block under the search row", 55, [&] { return frameIn(block, view).top(); }},
            {"add-new block with its add-new row alone", 44, [&] { return block->height(); }},
            {"add-new block width", phone.width(), [&] { return block->width(); }},
            {"add-new block white", 0xFFFFFF, [&] { return paintedAt(block, QPoint(2, 22)); }},
            {"add-new label height", 44, [&] { return addNew->height(); }},
            {"add-new text 16 in", 16, [&] { return testsupport::contentFrameIn(addNew, block).left(); }},
            {"add-new label to the right edge", phone.width(), [&] { return frameIn(addNew, block).right() + 1; }},
            {"add-new label colour", 0x009BDE, [&] { return textColour(addNew); }},
            {"add-new label face", 18, [&] { return testsupport::fontSizeOf(addNew); }},
            {"add-new line on the label's bottom", 44, [&] { return bottomOn(lineUnder(addNew), addNew); }},
            {"add-new line height", 1, [&] { return lineUnder(addNew) ? lineUnder(addNew)->height() : -1; }},
            {"add-new line width", phone.width(), [&] { return lineUnder(addNew) ? lineUnder(addNew)->width() : -1; }},
            {"add-new line colour", 0xBCBEC0, [&] { return paintedAt(lineUnder(addNew), QPoint(10, 0)); }},
            {"list under the None row", 209, [&] { return frameIn(list, view).top(); }},
            {"list to the bottom", view->height(), [&] { return frameIn(list, view).bottom() + 1; }},
            {"list width", phone.width(), [&] { return list->width(); }},
            {"header over a section of two: its own height", 1, [&] {
                 QWidget* header = list->headerViewForSection(0);
                 return header && testsupport::laidOutHeaderHeight(list, 0) == header->sizeHint().height()
                                && header->height() > 0;
             }},
            {"no footer under the first section", 0, [&] { return testsupport::laidOutFooterHeight(list, 0); }},
            {"footer under the last section", 60, [&] { return testsupport::laidOutFooterHeight(list, 1); }},
        });
        // A search without hits offers the row that adds the typed name: 44 under the add-new row,
        // the block 88 high with its last line on its bottom.
        picker->tableSelectViewDidSearchWithKeyword(view, QStringLiteral("Gamma"));
        log->calls[1].onSuccess({}, 0);
        processEvents();
        LKLabel* withName = view->labelAddNewWithName();
        testsupport::expectLaidOut({
            {"add-with-name row under the add-new row", 44, [&] { return frameIn(withName, block).top(); }},
            {"add-with-name row height", 44, [&] { return withName->height(); }},
            {"add-with-name text 16 in", 16, [&] { return testsupport::contentFrameIn(withName, block).left(); }},
            {"add-with-name label colour", 0x009BDE, [&] { return textColour(withName); }},
            {"add-with-name label face", 18, [&] { return testsupport::fontSizeOf(withName); }},
            {"add-new block with both rows", 88, [&] { return block->height(); }},
            {"add-with-name line on the block's bottom", 88, [&] {
                 return bottomOn(lineUnder(withName), block);
             }},
            {"add-new line still on the add-new row's bottom", 44, [&] {
                 return bottomOn(lineUnder(addNew), block);
             }},
        });
        // A fixed row collapsed to no height keeps its line, over the edge of what lies above it.
        view->setHeaderVisible(false);
        processEvents();
        testsupport::expectLaidOut({
            {"collapsed info row height", 0, [&] { return info->height(); }},
            {"collapsed info row's line height", 1, [&] { return lineOf(info)->isVisible() ? lineOf(info)->height() : 0; }},
            {"collapsed info row's line over its place", 0, [&] { return bottomOn(lineOf(info), info); }},
            {"collapsed info row's line colour", 0xBCBEC0, [&] { return paintedAt(lineOf(info), QPoint(10, 0)); }},
            {"None row right under the add-new block", 88 + 55, [&] { return frameIn(none, view).top(); }},
        });
        view->setHeaderVisible(true);
        processEvents();
        close();

        // Warehouses of one section: no header; their titles blue over grey second lines.
        show(new ViewController, Container::Navigation);
        auto* houses = new TableSelectViewController(SelectTypeWarehouse, true, false, false);
        log = withWaitingRequests(houses);
        navigationController()->pushViewController(houses, false);
        advance(platform::ui::Window::kTransitionMs);
        log->calls[0].onSuccess({warehouse(1, QStringLiteral("Gudang"), QStringLiteral("Jl. Asia 1")),
                                 warehouse(2, QStringLiteral("Gerai"), QStringLiteral("Jl. Afrika 2"))},
                                1);
        processEvents();
        platform::ui::TableView* houseList = houses->mView()->tableView();
        ASSERT_EQ(houseList->numberOfSections(), 1);
        auto* row = qobject_cast<TableSelectRowCell*>(houseList->cellForRowAtIndexPath(IndexPath{0, 0}));
        ASSERT_TRUE(row);
        testsupport::expectLaidOut({
            {"no header over a list of one section", 0, [&] { return testsupport::laidOutHeaderHeight(houseList, 0); }},
            {"footer under the only section", 60, [&] { return testsupport::laidOutFooterHeight(houseList, 0); }},
            {"warehouse title colour", 0x009BDE, [&] { return textColour(row->textLabel()); }},
            {"warehouse address colour", 0x777777, [&] { return textColour(row->detailTextLabel()); }},
            {"add-new block without creation: no height", 0, [&] { return houses->mView()->containerAddNew()->height(); }},
        });

        // A search without hits: the no-result state over the list.
        houses->tableSelectViewDidSearchWithKeyword(houses->mView(), QStringLiteral("zz"));
        log->calls[1].onSuccess({}, 0);
        processEvents();
        LKEmptyView* empty = houses->mView()->emptyView();
        ASSERT_TRUE(empty);
        testsupport::expectLaidOut({
            {"no-result state over the list: top", frameIn(houseList, houses->mView()).top(), [&] {
                 return frameIn(empty, houses->mView()).top();
             }},
            {"no-result state over the list: height", houseList->height(), [&] { return empty->height(); }},
            {"no-result picture width", 100, [&] { return empty->imageView()->width(); }},
            {"no-result title face", 20, [&] { return testsupport::fontSizeOf(empty->textLabel()); }},
            {"no-result detail face", 17, [&] { return testsupport::fontSizeOf(empty->detailTextLabel()); }},
            {"no-result title dark grey", 0x555555, [&] { return textColour(empty->textLabel()); }},
            {"no-result detail dark grey", 0x555555, [&] { return textColour(empty->detailTextLabel()); }},
        });

        close();

        // No connection on the first page: the big state over the whole view.
        show(new ViewController, Container::Navigation);
        auto* offlinePicker = new TableSelectViewController(SelectTypeWarehouse, true, false, false);
        log = withWaitingRequests(offlinePicker);
        navigationController()->pushViewController(offlinePicker, false);
        advance(platform::ui::Window::kTransitionMs);
        log->calls[0].onFailure(failure(-1009, QStringLiteral("offline")), -1009);
        processEvents();
        LKEmptyView* offline = offlinePicker->mView()->emptyView();
        ASSERT_TRUE(offline);
        testsupport::expectLaidOut({
            {"no-connection state over the whole view: top", 0, [&] { return frameIn(offline, offlinePicker->mView()).top(); }},
            {"no-connection state over the whole view: height", offlinePicker->mView()->height(), [&] { return offline->height(); }},
            {"no-connection picture width", 200, [&] { return offline->imageView()->width(); }},
            {"no-connection title face", 20, [&] { return testsupport::fontSizeOf(offline->textLabel()); }},
        });
        close();
    });
}

// The pull-up sheets: the panel 134 high on the bottom edge until its rows come, then N x 48 + 56
// high resting on the bottom edge, each row 48 high, the backdrop at 0.6; a list taller than
// the screen from the top inset down; a drag moves the panel with the finger and springs back
// when it would bring the top within 20 of the screen's top. The term sheet the same.
TEST_F(PickersLaidOutTest, NumbersOnTheLaidOutPullUpSheets)
{
    atEachPhoneSize([&](const QSize& phone) {
        const int h = phone.height();
        // Until it has appeared the panel waits below the screen.
        opener = show(new ViewController);
        auto* sheet = new SelectedItemPopupController;
        log = withWaitingRequests(sheet);
        opener->presentViewController(sheet, true);
        processEvents();
        testsupport::expectLaidOut({
            {"panel parked below the screen", h, [&] { return panelOf(sheet).top(); }},
        });
        advance(platform::ui::Window::kTransitionMs);
        advance(platform::ui::SheetStyle::pullUp().openMs + 20);
        testsupport::expectLaidOut(resting("before its rows", sheet, 134, h) + QList{dimmed(sheet)}, 0.001);
        answer(0, paymentMethods(4), 1);
        testsupport::expectLaidOut(resting("four rows", sheet, 4 * 48 + 56, h)
                                       + QList<testsupport::LaidOutNumber>{
                                           {"panel width", phone.width(), [&] { return panelOf(sheet).width(); }},
                                           rowOf("radio", sheet, 3),
                                           dimmed(sheet),
                                       },
                                   0.001);
        sheet->panGestureView(40, false);
        processEvents();
        testsupport::expectLaidOut({
            {"a drag of 40 moves the panel with the finger", h - 248 + 40, [&] { return panelOf(sheet).top(); }},
        });
        sheet->panGestureView(-(h - 248) + 20, false);
        advance(PullUpSheetController::kFitMs + 20);
        testsupport::expectLaidOut({
            {"a drag to 20 from the top springs back", h - 248, [&] { return panelOf(sheet).top(); }},
        });
        sheet->panGestureView(h - 151 - (h - 248), false);
        processEvents();
        testsupport::expectLaidOut({
            {"a drag to 151 above the bottom follows the finger", h - 151, [&] { return panelOf(sheet).top(); }},
        });
        sheet->panGestureView(h - 150 - (h - 248), false);
        advance(platform::ui::SheetStyle::pullUp().drag.closeMs + 20);
        advance(platform::ui::Window::kTransitionMs);
        testsupport::expectLaidOut({
            {"a drag to 150 above the bottom closes the sheet", 0, [&] { return opener->presentedViewController() ? 1 : 0; }},
        });
        close();

        platform::Screen::main().setSafeAreaInsets(QMargins(0, topInsetOf(phone), 0, 0));
        auto* tall = presentAnew(new SelectedItemPopupController);
        answer(0, paymentMethods(20), 1);
        testsupport::expectLaidOut(fromTheTopInset("a list taller than the screen", tall, topInsetOf(phone), h));
        close();
        platform::Screen::main().setSafeAreaInsets(QMargins());

        auto* termSheet = presentAnew(new NewSelectTermController);
        testsupport::expectLaidOut(resting("term sheet before its rows", termSheet, 134, h));
        answer(0, terms(3), 1);
        testsupport::expectLaidOut(resting("three terms", termSheet, 3 * 48 + 56, h)
                                       + QList{rowOf("term", termSheet, 2), dimmed(termSheet)},
                                   0.001);
        close();
    });
}

// The sheets of the older forms: the item sheet N x 48 + 86 high (the nine periods 518), the
// term picker the same (20 terms from the top inset down), the tax picker taxes x 48 + 134 (three
// taxes and the None row 278, no tax 134), every row 48 high, each resting on the bottom edge.
TEST_F(PickersLaidOutTest, NumbersOnTheLaidOutOlderSheets)
{
    atEachPhoneSize([&](const QSize& phone) {
        const int h = phone.height();
        auto* periods = new SelectedItemPopupViewController;
        periods->selectType = 20;
        presentAnew(periods);
        advance(PullUpSheetController::kFitMs + 20);
        testsupport::expectLaidOut(resting("nine periods", periods, 9 * 48 + 86, h)
                                       + QList{rowOf("period", periods, 8), dimmed(periods)},
                                   0.001);
        close();

        auto* fiveTerms = presentAnew(new SelectTermViewController);
        testsupport::expectLaidOut(resting("term picker before its rows", fiveTerms, 134, h));
        answer(0, terms(5), 1);
        testsupport::expectLaidOut(resting("five terms", fiveTerms, 5 * 48 + 86, h) + QList{rowOf("term", fiveTerms, 4)});
        close();

        platform::Screen::main().setSafeAreaInsets(QMargins(0, topInsetOf(phone), 0, 0));
        auto* manyTerms = presentAnew(new SelectTermViewController);
        answer(0, terms(20), 1);
        testsupport::expectLaidOut(fromTheTopInset("20 terms", manyTerms, topInsetOf(phone), h));
        close();
        platform::Screen::main().setSafeAreaInsets(QMargins());

        auto* taxes = presentAnew(new SelectTaxViewController);
        answer(0, {taxItem(1, QStringLiteral("PPN"), 11), taxItem(2, QStringLiteral("PPh"), 2),
                   taxItem(3, QStringLiteral("Bebas"), 0)},
               1);
        testsupport::expectLaidOut(resting("three taxes and None", taxes, 3 * 48 + 134, h)
                                   + QList{rowOf("tax", taxes, 3), rowOf("None", taxes, 0)});
        close();

        auto* noTax = presentAnew(new SelectTaxViewController);
        answer(0, {}, 1);
        testsupport::expectLaidOut(resting("no tax", noTax, 134, h));
        close();
    });
}

// The account picker's letter headers: as wide as the screen and 40 high over each group.
TEST_F(PickersLaidOutTest, NumbersOnTheLaidOutAccountPickerHeaders)
{
    class Accounts : public ContactViewModel {
    public:
        mutable QList<AccountPageCompletion> calls;
        void getAccountWithSelectType(qint64, qint64, const QString&, AccountPageCompletion completion) const override
        {
            calls.append(std::move(completion));
        }
    };
    atEachPhoneSize([&](const QSize& phone) {
        auto* root = show(new ViewController);
        auto* sheet = OtherInfoStoryboard::makeAccountPicker(1, 0, true, nullptr);
        auto model = std::make_unique<Accounts>();
        Accounts* accounts = model.get();
        sheet->setViewModel(std::move(model));
        root->presentViewController(sheet, false);
        advance(400);
        ASSERT_EQ(accounts->calls.size(), 1);
        accounts->calls.takeFirst()(
            QList<std::shared_ptr<Account>>{account(1, "Kas", "1-10001", "Kas & Bank").as<Account>(),
                                            account(2, "BCA", "1-10002", "Bank").as<Account>()},
            1, {});
        advance(400);
        platform::ui::TableView* list = sheet->tableView();
        testsupport::expectLaidOut({
            {"first group's header height", 40, [&] { return testsupport::laidOutHeaderHeight(list, 0); }},
            {"second group's header height", 40, [&] { return testsupport::laidOutHeaderHeight(list, 1); }},
            {"header width", phone.width(), [&] {
                 QWidget* header = list->headerViewForSection(1);
                 return header ? header->width() : -1;
             }},
        });
        close();
    });
}

// The contact list picker: the header the top inset and 44 high, the search placeholder in
// #B4B4B4, the cancel button none wide until a text is typed and then 80, the letter headers 40
// high and no footer under a group (0.1 points, no whole pixel); the no-result view filling the
// empty area.
TEST_F(PickersLaidOutTest, NumbersOnTheLaidOutContactList)
{
    atEachPhoneSize([&](const QSize& phone) {
        platform::Screen::main().setSafeAreaInsets(QMargins(0, topInsetOf(phone), 0, 0));
        opener = show(new ViewController);
        auto* picker = new CustomerListViewController;
        log = withWaitingRequests(picker);
        picker->selectType = SelectTypeCustomer;
        testsupport::PickerAnswers answers;
        picker->setDelegate(&answers);
        opener->presentViewController(picker, true);
        advance(platform::ui::Window::kTransitionMs);
        log->calls[0].onSuccess({contact(1, QStringLiteral("Andi"), QStringLiteral("andi@example.com")),
                                 contact(2, QStringLiteral("Budi"), QStringLiteral("budi@example.com"))},
                                1);
        processEvents();
        auto* field = find<QLineEdit>(QStringLiteral("searchTextfield"), picker);
        auto* cancel = find<QPushButton>(QStringLiteral("cancelButton"), picker);
        platform::ui::TableView* list = find<platform::ui::TableView>(QStringLiteral("tableview"), picker);
        testsupport::expectLaidOut({
            {"header height", topInsetOf(phone) + 44, [&] { return find<QWidget>(QStringLiteral("headerView"), picker)->height(); }},
            {"placeholder colour", 0xB4B4B4, [&] {
                 return int(field->palette().color(QPalette::PlaceholderText).rgb() & 0xFFFFFF);
             }},
            {"cancel button without a text", 0, [&] { return cancel->isVisible() ? cancel->width() : 0; }},
            {"letter header height", 40, [&] { return testsupport::laidOutHeaderHeight(list, 0); }},
            {"second letter header height", 40, [&] { return testsupport::laidOutHeaderHeight(list, 1); }},
            {"no footer under a group", 0, [&] { return testsupport::laidOutFooterHeight(list, 0); }},
        });
        field->setText(QStringLiteral("zz"));
        processEvents();
        testsupport::expectLaidOut({
            {"cancel button with a text", 80, [&] { return cancel->width(); }},
        });
        log->calls.last().onSuccess({}, 0);
        processEvents();
        QWidget* area = find<QWidget>(QStringLiteral("viewEmpty"), picker);
        testsupport::expectLaidOut({
            {"no-result view fills the empty area: top", 0, [&] {
                 auto* empty = area->findChild<LKEmptyView*>();
                 return empty ? frameIn(empty, area).top() : -1;
             }},
            {"no-result view fills the empty area: height", area->height(), [&] {
                 auto* empty = area->findChild<LKEmptyView*>();
                 return empty ? empty->height() : -1;
             }},
            {"no-result view fills the empty area: width", area->width(), [&] {
                 auto* empty = area->findChild<LKEmptyView*>();
                 return empty ? empty->width() : -1;
             }},
        });
        close();
        platform::Screen::main().setSafeAreaInsets(QMargins());
    });
}

// The contact confirmation popup: resting with its lowest 10 points below the bottom edge over
// a backdrop at 0.6; the address box 30 high when empty, the measured text (16-point SF Pro
// Text) and 12 when it is between 20 and 76, 88 beyond; the keyboard kept 150 points under the
// focused field without a toolbar; a drag moves the panel with the finger.
TEST_F(PickersLaidOutTest, NumbersOnTheLaidOutContactPopup)
{
    atEachPhoneSize([&](const QSize& phone) {
        opener = show(new ViewController);
        auto person = std::make_shared<Contact>();
        person->displayName = QStringLiteral("Toko Sinar");
        person->email = QStringLiteral("sinar@example.com");
        auto* popup = new SelectCustomerViewController;
        popup->contact = person;
        popup->selectType = SelectTypeCustomer;
        testsupport::PickerAnswers answers;
        popup->setDelegate(&answers);
        opener->presentViewController(popup, true);
        advance(platform::ui::Window::kTransitionMs);
        advance(platform::ui::SheetStyle::contactPopup().openMs + 20);
        auto* panel = find<QWidget>(QStringLiteral("mainView"), popup);
        auto* address = popup->billingAddressTextview();
        auto& keyboard = platform::ui::KeyboardManager::shared();
        // The Part's measure of a text: its height at the box's width in 16-point SF Pro Text.
        auto measured = [&](const QString& text) {
            const QFont font = UIFontExt::fontWithName(QStringLiteral("SFProText-Regular"), 16);
            return QFontMetricsF(font).boundingRect(QRectF(0, 0, address->width(), 10000), Qt::TextWordWrap, text).height();
        };
        auto rule = [&](const QString& text) {
            const double h = measured(text);
            return h < 20 ? 30.0 : h > 76 ? 88.0 : h + 12;
        };
        testsupport::expectLaidOut({
            {"panel's lowest 10 points below the bottom edge", 10, [&] {
                 return frameIn(panel, window()).bottom() + 1 - phone.height();
             }},
            {"backdrop dimmed", 0.6, [&] { return platform::ui::Animation::opacity(find<QWidget>("cancelView", popup)); }},
            {"empty address box", 30, [&] { return address->height(); }},
            {"keyboard distance", 150, [&] { return keyboard.keyboardDistanceFromTextField(); }},
            {"keyboard toolbar off", 0, [&] { return keyboard.enableAutoToolbar(); }},
        }, 0.001);
        const QString twoLines = QStringLiteral("Jl. Merdeka 10\nBandung");
        address->setPlainText(twoLines);
        advance(SelectCustomerViewController::kAddressSettleMs + 20);
        testsupport::expectLaidOut({
            {"two-line address box", rule(twoLines), [&] { return address->height(); }},
        }, 1.0);
        address->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
        advance(SelectCustomerViewController::kAddressSettleMs + 20);
        testsupport::expectLaidOut({
            {"long address box", 88, [&] { return address->height(); }},
        });
        address->clear();
        advance(SelectCustomerViewController::kAddressSettleMs + 20);
        keyboard.keyboardWillHide();
        popup->panGestureView(100, false);
        processEvents();
        testsupport::expectLaidOut({
            {"a drag of 100 moves the panel with the finger", 110, [&] {
                 return frameIn(panel, window()).bottom() + 1 - phone.height();
             }},
        });
        popup->panGestureView(100, true);
        advance(500);
        // Pulled up to the screen less its top inset less 330 the panel follows; beyond, it springs back.
        const int line = phone.height() - 330;
        popup->panGestureView(-line, false);
        processEvents();
        testsupport::expectLaidOut({
            {"a drag up to the screen less 330 follows the finger", -(line - 10), [&] {
                 return frameIn(panel, window()).bottom() + 1 - phone.height();
             }},
        });
        popup->panGestureView(-line - 1, false);
        advance(320);
        testsupport::expectLaidOut({
            {"a drag up beyond it springs back", 10, [&] { return frameIn(panel, window()).bottom() + 1 - phone.height(); }},
        });
        popup->panGestureView(239, false);
        processEvents();
        testsupport::expectLaidOut({
            {"a drag down of 239 follows the finger", 249, [&] { return frameIn(panel, window()).bottom() + 1 - phone.height(); }},
        });
        popup->panGestureView(240, false);
        advance(220);
        advance(platform::ui::Window::kTransitionMs);
        testsupport::expectLaidOut({
            {"a drag down of 240 closes the popup", 0, [&] { return opener->presentedViewController() ? 1 : 0; }},
        });
        close();
    });
}
