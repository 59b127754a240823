/*
 * Shows groups of reports in a table while holding no reports itself: questions about groups, rows
 * and titles go to the data source, and row and link taps go to the delegate, either of which may
 * be absent. The table exists only once initialization() has run, so reloadData() must come after
 * it. The empty-state text is a label beside the table, and it is found again by searching the
 * view's direct children instead of through a stored pointer.
 */
#include "screens/reports/menu/report_view.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/menu/report_menu_groups.h"
#include "utils/constants_layout.h"
#include "utils/constants_service.h"
#include "utils/language_util.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

const QString kReportCell = QStringLiteral("ReportCell");
constexpr int kHeaderHeight = 44;

// A report row: the title and the disclosure arrow.
class ReportCell : public DetailTableViewCell {
public:
    ReportCell() : DetailTableViewCell(nullptr, UIUtil::detailCellStyle())
    {
        setAccessoryType(AccessoryType::DisclosureIndicator);
        platform::ui::setBackgroundColor(this, Qt::white);
    }
};

}  // namespace

ReportView::ReportView(QWidget* parent) : BaseScrollScreenView(parent) {}

void ReportView::initialization()
{
    BaseScrollScreenView::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    tblReport_ = new TableView(this);
    tblReport_->setObjectName(QStringLiteral("tblReport"));
    platform::ui::setBackgroundColor(tblReport_->viewport(), UIColorExt::solitudeBlueColor());
    tblReport_->registerCell<ReportCell>(kReportCell);
    tblReport_->setEstimatedRowHeight(44);
    tblReport_->setDataSource(this);
    tblReport_->setDelegate(this);
    column->addWidget(tblReport_);
    setupScrollView(tblReport_);
}

void ReportView::reloadData()
{
    tblReport_->reloadData();
}

LKLabel* ReportView::emptyLabel() const
{
    // Only direct children are searched, so a label deeper down, such as a footer note inside the
    // table, is not taken for the empty-state text.
    const QList<LKLabel*> labels = findChildren<LKLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return labels.isEmpty() ? nullptr : labels.last();
}

void ReportView::removeEmptyView()
{
    // findChildren returns a list of its own, so deleting labels inside the loop does not upset
    // the walk.
    for (LKLabel* label : findChildren<LKLabel*>(QString(), Qt::FindDirectChildrenOnly))
        delete label;
}

void ReportView::setEmptyView()
{
    // Any earlier text goes first, so repeated calls leave one label and not a stack of them.
    removeEmptyView();
    auto* label = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::captionGreyColor()));
    label->setObjectName(QStringLiteral("emptyFooterLabel"));
    const QUrl help(LanguageUtil::currentLanguage() == QLatin1String("en") ? kUserPrivilegeURLEN()
                                                                          : kUserPrivilegeURLID());
    label->setTextWithLinks(platform::localized("Reports-EmptyFooter"),
                            {{platform::localized("Reports-UserPrivilege"), help}});
    // The delegate is looked up at tap time, so one set after the text was made still gets the
    // link; with none the tap does nothing.
    connect(label, &LKLabel::linkTapped, this, [this](const QUrl& url) {
        if (ReportViewDelegate* delegate = delegate_.get())
            delegate->reportShouldOpenURL(url);
    });
    // At the bottom of the view, 16 points in from its sides and its bottom.
    platform::ui::pin(label, [label](const QWidget* parent) {
        // In a view 360 wide and 640 high the text gets 360 - 2 * 16 = 328 of width; if it then
        // needs 40 of height, its top lies at 640 - 16 - 40 = 584.
        const int width = parent->width() - 2 * kEmptyTextMargin;
        const int height = label->heightForWidth(width);
        return QRect(kEmptyTextMargin, parent->height() - kEmptyTextMargin - height, width, height);
    });
    // A child added to a widget that is already on screen stays hidden until it is shown.
    label->show();
}

QString ReportView::headerTitle(int section)
{
    ReportViewDataSource* source = dataSource_.get();
    return source ? source->titleOfHeaderReportAtGroupIndex(section) : QString();
}

QString ReportView::footerTitle(int section)
{
    ReportViewDataSource* source = dataSource_.get();
    return source ? source->titleOfFooterReportAtGroupIndex(section) : QString();
}

int ReportView::numberOfSections(TableView*)
{
    ReportViewDataSource* source = dataSource_.get();
    return source ? source->numberOfReportGroups() : 0;
}

int ReportView::numberOfRowsInSection(TableView*, int section)
{
    ReportViewDataSource* source = dataSource_.get();
    return source ? source->numberOfReportAtGroupIndex(section) : 0;
}

platform::ui::TableViewCell* ReportView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The cast holds because kReportCell is registered for ReportCell, which derives from
    // DetailTableViewCell.
    auto* cell = static_cast<DetailTableViewCell*>(tableView->dequeueReusableCell(kReportCell, indexPath));
    ReportViewDataSource* source = dataSource_.get();
    // Set even without a source, so a reused cell does not keep the title of its former row.
    cell->textLabel()->setText(source ? source->titleOfReportAtIndexPath(indexPath) : QString());
    return cell;
}

QWidget* ReportView::viewForHeaderInSection(TableView*, int section)
{
    return ReportMenuGroups::makeGroupHeader(headerTitle(section));
}

int ReportView::heightForHeaderInSection(TableView*, int section)
{
    // Decided by the same title as the header view, so a group without a title has no header and
    // leaves no gap.
    return headerTitle(section).isEmpty() ? 0 : kHeaderHeight;
}

QWidget* ReportView::viewForFooterInSection(TableView*, int section)
{
    const QString title = footerTitle(section);
    return title.isEmpty() ? nullptr : ReportMenuGroups::makeFooterNote(title);
}

int ReportView::heightForFooterInSection(TableView*, int section)
{
    return footerTitle(section).isEmpty() ? 0 : TableView::kAutomaticDimension;
}

void ReportView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (ReportViewDelegate* delegate = delegate_.get())
        delegate->reportDidSelectAtIndexPath(indexPath);
}
