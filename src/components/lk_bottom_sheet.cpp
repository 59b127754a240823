#include "components/lk_bottom_sheet.h"

#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using platform::ui::Animation;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
const QString kCellIdentifier = QStringLiteral("BottomSheetCell");
// The system's light grey, the colour of the backdrop.
const QColor kBackdropColor = UIColorExt::separatorGreyColor();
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

    background_ = new QWidget(this);
    background_->setObjectName(QStringLiteral("background"));
    platform::ui::setBackgroundColor(background_, kBackdropColor);
    Animation::setOpacity(background_, 0.0);
    background_->installEventFilter(this);
    platform::ui::pin(background_, platform::ui::fillParent());

    containerBottomSheet_ = new QWidget(this);
    containerBottomSheet_->setObjectName(QStringLiteral("containerBottomSheet"));
    platform::ui::setBackgroundColor(containerBottomSheet_, Qt::white);
    auto* column = new QVBoxLayout(containerBottomSheet_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    containerTitle_ = new QWidget(containerBottomSheet_);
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

    tableContent_ = new TableView(containerBottomSheet_);
    tableContent_->setObjectName(QStringLiteral("tableContent"));
    tableContent_->registerCell<LKListItemCell>(kCellIdentifier);
    tableContent_->setRowHeight(LKListItemCell::kRowHeight);
    tableContent_->setDataSource(this);
    tableContent_->setDelegate(this);
    tableContent_->setFixedHeight(0);

    column->addWidget(containerTitle_);
    column->addWidget(tableContent_);
    column->addSpacing(platform::Screen::main().safeAreaInsets().bottom());
    containerBottomSheet_->move(hiddenPosition());
}

void LKBottomSheet::setTitle(const QString& title)
{
    labelTitle_->setText(title);
}

void LKBottomSheet::reloadData()
{
    tableContent_->reloadData();
}

int LKBottomSheet::sheetHeight() const
{
    return kTextFieldHeight + listHeight_ + platform::Screen::main().safeAreaInsets().bottom();
}

QPoint LKBottomSheet::restingPosition() const
{
    return QPoint(0, height() - sheetHeight());
}

QPoint LKBottomSheet::hiddenPosition() const
{
    return QPoint(0, height());
}

void LKBottomSheet::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    containerBottomSheet_->resize(width(), sheetHeight());
    if (!sliding_)
        containerBottomSheet_->move(shown_ ? restingPosition() : hiddenPosition());
}

void LKBottomSheet::show()
{
    if (!parentWidget())
        return;
    raise();
    BaseView::setVisible(true);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The list is as tall as its rows, up to half the view.
    tableContent_->reloadData();
    const qint64 rows = std::max<qint64>(0, tableContent_->numberOfRowsInSection(0));
    const qint64 content = rows * LKListItemCell::kRowHeight;
    listHeight_ = static_cast<int>(std::min<qint64>(content, height() / 2));
    tableContent_->setFixedHeight(listHeight_);
    containerBottomSheet_->resize(width(), sheetHeight());
    if (containerBottomSheet_->layout())
        containerBottomSheet_->layout()->activate();
    shown_ = true;
    sliding_ = true;
    Animation::fade(background_, kBackdropAlpha, kSlideMs);
    QPointer<LKBottomSheet> guard(this);
    Animation::slide(containerBottomSheet_, restingPosition(), kSlideMs, [guard] {
        if (guard)
            guard->sliding_ = false;
    });
}

void LKBottomSheet::hide()
{
    if (!parentWidget())
        return;
    shown_ = false;
    sliding_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    Animation::fade(background_, 0.0, kSlideMs);
    QPointer<LKBottomSheet> guard(this);
    // Once down, the sheet goes behind the host's views with its list back at the top.
    Animation::slide(containerBottomSheet_, hiddenPosition(), kSlideMs, [guard] {
        if (!guard)
            return;
        guard->sliding_ = false;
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

bool LKBottomSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == background_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        backgroundDidTapped();
        return true;
    }
    return BaseView::eventFilter(watched, event);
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
