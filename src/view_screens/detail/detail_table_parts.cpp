#include "view_screens/detail/detail_table_parts.h"

#include "components/kit_styles.h"
#include "components/show_title_content_cell.h"
#include "models/title_content_object.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "platform/system_time_zone.h"
#include "utils/constants_date_format.h"
#include "utils/date_ext.h"
#include "utils/string_ext.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"
#include "view_screens/detail/sale_detail_header_view.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QPushButton>

namespace {

constexpr int kBarButtonIconSize = 24;
constexpr int kBarButtonWidth = 40;

}  // namespace

namespace DetailTableParts {

platform::ui::TableViewCell* otherInfoCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath,
                                           const TitleContentObject& info, const TransInvoice& document,
                                           TagsTableViewCellDelegate* tagsDelegate,
                                           PhotoListTableViewCellDelegate* photosDelegate)
{
    if (info.title == platform::localized("TransactionDetail-Tags")) {
        if (auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath)) {
            cell->isShowAddTags = false;
            cell->setDelegate(tagsDelegate);
            cell->loadData(document.tagList);
            return cell;
        }
    } else if (info.title == platform::localized("Attachment")) {
        if (auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath)) {
            cell->isShowAddAttachment = false;
            cell->setDelegate(photosDelegate);
            cell->loadData(document.attachments);
            return cell;
        }
    }
    auto* cell = tableView->dequeueCell<ShowTitleContentCell>(indexPath);
    if (cell)
        cell->loadData(info.title, info.content, false, true);
    return cell;
}

namespace {

// Hands a header's taps to a closure: the header's delegate, living as long as the header.
class SectionHeaderAnswer : public QObject, public SaleDetailHeaderViewDelegate {
    Q_OBJECT
    Q_INTERFACES(SaleDetailHeaderViewDelegate)
public:
    SectionHeaderAnswer(QObject* owner, std::function<void(bool)> clicked)
        : QObject(owner), clicked_(std::move(clicked))
    {
    }
    void clickHeader(bool isOpened, qint64) override
    {
        if (clicked_)
            clicked_(isOpened);
    }

private:
    std::function<void(bool)> clicked_;
};

}  // namespace

QWidget* sectionHeader(const HeaderObject& header, std::function<void(bool isOpened)> clicked)
{
    auto* view = BaseView::create<SaleDetailHeaderView>();
    view->loadData(header.name, header.subtitle, header.isExpand);
    view->setDelegate(new SectionHeaderAnswer(view, std::move(clicked)));
    return view;
}

QDateTime lastUpdatedInstant(const QDateTime& updatedAt, const QTimeZone& readZone)
{
    if (!updatedAt.isValid())
        return QDateTime();
    const QDateTime wallClock = updatedAt.toTimeZone(readZone);
    return QDateTime(wallClock.date(), wallClock.time(), QTimeZone::utc());
}

QString lastUpdatedText(const TransInvoice& document)
{
    return DateExt::formattedDate(lastUpdatedInstant(document.updatedAt, platform::SystemTimeZone::current()),
                                  kDateFormat3);
}

QWidget* lastUpdatedFooter(const TransInvoice& document, bool showHistory, qint64 index, QObject* delegate)
{
    const auto capitalised = [](const char* key) {
        return StringExt::capitalizingFirstLetter(platform::localized(QLatin1String(key)));
    };
    auto* footer = BaseView::create<SaleDetailFooterView>();
    footer->button->setVisible(showHistory);
    footer->setIndex(index);
    footer->loadData(capitalised("Common-LastUpdated"), lastUpdatedText(document),
                     capitalised("TransactionDetail-ViewHistory"));
    footer->setDelegate(delegate);
    return footer;
}

QPushButton* barButton(QWidget* bar, const QString& name, const QString& image, int height,
                       std::function<void()> action)
{
    auto* button = new QPushButton(bar);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(UIImageExt::imageNamedWithColor(image, Qt::white));
    button->setIconSize(QSize(kBarButtonIconSize, kBarButtonIconSize));
    button->setFixedSize(kBarButtonWidth, height);
    KitStyles::iconButton(button);
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] {
        if (action)
            action();
    });
    return button;
}

}  // namespace DetailTableParts

#include "detail_table_parts.moc"
