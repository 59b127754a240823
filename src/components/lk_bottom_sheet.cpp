#include "components/lk_bottom_sheet.h"

#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "platform/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
const QString kCellIdentifier = QStringLiteral("BottomSheetCell");
}  // namespace

LKBottomSheet::LKBottomSheet(QWidget* parent) : BaseView(parent) {}

LKBottomSheet* LKBottomSheet::initWithTitle(const QString& title, QWidget* parent)
{
    auto* sheet = BaseView::create<LKBottomSheet>(parent);
    sheet->setTitle(title);
    return sheet;
}

void LKBottomSheet::initialization()
{
    BaseView::initialization();
    setObjectName(QStringLiteral("bottomSheet"));
    setAttribute(Qt::WA_TransparentForMouseEvents, true);

    sheet_ = new platform::ui::Sheet(this, platform::ui::SheetStyle::list());
    sheet_->backdrop()->setObjectName(QStringLiteral("background"));
    sheet_->setBackdropTapHandler([this] { backgroundDidTapped(); });
    QWidget* containerBottomSheet = sheet_->panel();
    containerBottomSheet->setObjectName(QStringLiteral("containerBottomSheet"));
    auto* column = new QVBoxLayout(containerBottomSheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    containerTitle_ = new QWidget(containerBottomSheet);
    containerTitle_->setObjectName(QStringLiteral("containerTitle"));
    containerTitle_->setFixedHeight(kTextFieldHeight);
    platform::ui::setBackgroundColor(containerTitle_, UIColorExt::dodgerBlueColor());
    labelTitle_ = LKLabel::initWithLabelSize(1, Qt::white);
    labelTitle_->setObjectName(QStringLiteral("labelTitle"));
    labelTitle_->setParent(containerTitle_);
    labelTitle_->setText(QStringLiteral("Bottom Sheet"));
    auto* bar = new QVBoxLayout(containerTitle_);
    bar->setContentsMargins(kPadding, 0, kPadding, 0);
    bar->addWidget(labelTitle_, 0, Qt::AlignVCenter);

    tableContent_ = new TableView(containerBottomSheet);
    tableContent_->setObjectName(QStringLiteral("tableContent"));
    tableContent_->registerCell<LKListItemCell>(kCellIdentifier);
    tableContent_->setRowHeight(LKListItemCell::kRowHeight);
    tableContent_->setDataSource(this);
    tableContent_->setDelegate(this);
    tableContent_->setFixedHeight(0);

    column->addWidget(containerTitle_);
    column->addWidget(tableContent_);
    column->addSpacing(platform::Screen::main().safeAreaInsets().bottom());
    sheet_->setPanelHeight(sheetHeight());
    sheet_->park();
}

void LKBottomSheet::setTitle(const QString& title)
{
    labelTitle_->setText(title);
}

void LKBottomSheet::pinOverNavigationBar(platform::ui::ViewController* screen)
{
    if (!screen)
        return;
    QWidget* host = screen;
    if (platform::ui::NavigationController* stack = screen->navigationController())
        host = stack;
    if (parentWidget() != host) {
        const bool hidden = isHidden();
        setParent(host);
        setVisible(!hidden);
        connect(screen, &QObject::destroyed, this, &QObject::deleteLater);
    }
    QPointer<platform::ui::ViewController> guard(screen);
    platform::ui::pin(
        this,
        [guard](const QWidget* parent) {
            const platform::Screen& main = platform::Screen::main();
            // From the window's top: over the bars above the screen's view.
            QPoint origin = parent->mapFrom(parent->window(), QPoint(0, 0));
            if (guard && (guard == parent || parent->isAncestorOf(guard)))
                origin.setX(guard->mapTo(parent, QPoint(0, 0)).x());
            origin.ry() -= main.safeAreaInsets().bottom();
            return QRect(origin, main.size());
        },
        screen);
}

void LKBottomSheet::reloadData()
{
    tableContent_->reloadData();
    // Rows that arrive while the sheet is up show in place: the list grows for them (it keeps
    // its height for fewer rows until the next show, so that nothing jumps under a finger).
    if (shown_ && listHeightForRows() > listHeight_) {
        fitListToRows();
        sheet_->settle(0);
    }
}

int LKBottomSheet::listHeightForRows() const
{
    // The list is as tall as its rows, up to half the view.
    const qint64 rows = std::max<qint64>(0, tableContent_->numberOfRowsInSection(0));
    const qint64 content = rows * LKListItemCell::kRowHeight;
    return static_cast<int>(std::min<qint64>(content, height() / 2));
}

void LKBottomSheet::fitListToRows()
{
    listHeight_ = listHeightForRows();
    tableContent_->setFixedHeight(listHeight_);
    sheet_->setPanelHeight(sheetHeight());
    if (QLayout* column = sheet_->panel()->layout())
        column->activate();
}

int LKBottomSheet::sheetHeight() const
{
    return kTextFieldHeight + listHeight_ + platform::Screen::main().safeAreaInsets().bottom();
}

void LKBottomSheet::show()
{
    if (!parentWidget())
        return;
    raise();
    BaseView::setVisible(true);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    tableContent_->reloadData();
    fitListToRows();
    if (sheet_->panelTop() >= height())
        sheet_->park();  // out of sight: rises from just below the edge whatever its new height
    shown_ = true;
    sheet_->open();
}

void LKBottomSheet::hide()
{
    if (!parentWidget())
        return;
    shown_ = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QPointer<LKBottomSheet> guard(this);
    // Once down, the sheet goes behind the host's views with its list back at the top.
    sheet_->close(sheet_->sheetStyle().openMs, [guard] {
        if (!guard)
            return;
        if (!guard->shown_) {
            guard->lower();
            guard->tableContent_->setContentOffset(QPoint(0, 0));
        }
    });
}

void LKBottomSheet::backgroundDidTapped()
{
    hide();
}

int LKBottomSheet::numberOfRowsInSection(TableView*, int)
{
    LKBottomSheetDataSource* source = dataSource_.get();
    const qint64 count = source ? source->numberOfItemsInBottomSheet(this) : 0;
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

platform::ui::TableViewCell* LKBottomSheet::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = static_cast<LKListItemCell*>(tableView->dequeueReusableCell(kCellIdentifier, indexPath));
    cell->setStyle(LKListItemCellStyle::small());
    LKBottomSheetDataSource* source = dataSource_.get();
    cell->setTitle(source ? source->bottomSheetNameOfItemAtRow(this, indexPath.row) : QString());
    return cell;
}

void LKBottomSheet::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (LKBottomSheetDelegate* target = delegate_.get())
        target->bottomSheetDidSelectAtRow(this, indexPath.row);
    hide();
}
