/*
 * Builds a scrolling page of account groups and serves as data source and delegate of every
 * group's table. A table is traced back to its group by pointer, and the group's code then goes
 * with the row index to the weakly held report data source or delegate. initialization() lays the
 * page out from top to bottom, while the helpers called from buildBlocks() fill groups_ and
 * pageParts_. reloadData() relies on both lists: it sizes and places the tables while showsRows_
 * is false, then lets them ask for their rows.
 */
#include "view_screens/reports/report_account_groups_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/report_page_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/reports/cells/report_account_cell.h"
#include "view_screens/reports/cells/report_text_label.h"

#include <algorithm>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// Labels made here are ReportTextLabel objects, which keep the repeated size queries of a long
// page cheap.
LKLabel* namedLabel(QWidget* parent, const LKLabelStyle& style, const QString& name)
{
    auto* label = new ReportTextLabel(parent, style);
    label->setObjectName(name);
    return label;
}

LKLabelStyle headerStyle()
{
    return LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor());
}

}  // namespace

ReportAccountGroupsView::ReportAccountGroupsView(QWidget* parent) : BaseScrollScreenView(parent) {}

void ReportAccountGroupsView::initialization()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    root->addWidget(scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("contentView"));
    page_ = content;
    auto* column = new QVBoxLayout(content);
    // The column has no side margins, so the white blocks span the full width; labels and rows
    // bring their own kPadding instead.
    column->setContentsMargins(0, kPaddingSmall, 0, kPadding);
    column->setSpacing(kPaddingSmall);

    lblCurrencyFormat_ = namedLabel(content, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::darkGreyColor(),
                                                                       Qt::AlignRight | Qt::AlignVCenter),
                                    QStringLiteral("lblCurrencyFormat"));
    lblCurrencyFormat_->setContentsMargins(kPadding, 0, kPadding, 0);
    column->addWidget(lblCurrencyFormat_);

    // This virtual call belongs here and not in the constructor, where a subclass's override would
    // not yet be reachable. Its place between the two labels also decides where the blocks appear
    // on the page.
    buildBlocks(content, column);

    lblFooter_ = namedLabel(content, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()),
                            QStringLiteral("lblFooter"));
    lblFooter_->setContentsMargins(kPadding, 0, kPadding, 0);
    lblFooter_->setText(footerText());
    // A hidden footer takes neither height nor column spacing. The text is read once, so a later
    // change in what footerText() returns does not show.
    lblFooter_->setVisible(!lblFooter_->text().isEmpty());
    column->addWidget(lblFooter_);
    // Takes up the spare height of a short page, so the blocks stay at the top and are not spread
    // apart.
    column->addStretch(1);
    scroll->setContentWidget(content);

    // The base finds the scroll view, paints the page's ground and adds pull to refresh.
    BaseScrollScreenView::initialization();

    // The button's callbacks hold the view weakly: once it is gone, the first answers false and
    // the second does nothing.
    QPointer<ReportAccountGroupsView> self(this);
    btnDownload_ = ReportPageParts::makeExportButton(
        this, [self](qint64 type) { return self && self->delaysExport(type); },
        [self](qint64 type) {
            // The delegate is looked up at the moment of export, so one set or replaced after
            // initialization() is the one told.
            if (ReportDetailDelegate* target = self ? self->delegate_.get() : nullptr)
                target->reportShouldExportWithType(type);
        });
}

// Makes the block and returns its inner column for the caller to fill. A null headerKey leaves the
// header out, and headerName is then unused.
QVBoxLayout* ReportAccountGroupsView::addBlock(QWidget* content, QVBoxLayout* column, const QString& name,
                                               const QString& headerName, const char* headerKey, QWidget** block)
{
    auto* made = new QWidget(content);
    made->setObjectName(name);
    platform::ui::setBackgroundColor(made, Qt::white);
    auto* inner = new QVBoxLayout(made);
    inner->setContentsMargins(0, kPadding, 0, kPaddingSmall);
    inner->setSpacing(0);
    if (headerKey) {
        LKLabel* header = namedLabel(made, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()),
                                     headerName);
        header->setContentsMargins(kPadding, 0, kPadding, kPaddingSmall);
        header->setText(platform::localized(QLatin1String(headerKey)));
        inner->addWidget(header);
    }
    column->addWidget(made);
    // The block is recorded before any group is added to it, so parents precede children in
    // pageParts_. placeGroups() walks the list backwards and depends on that order.
    pageParts_.append(made);
    if (block)
        *block = made;
    return inner;
}

// Builds one group and registers it under coa. Codes should be unique within a view, because the
// look-ups by code return the first match.
void ReportAccountGroupsView::addGroup(QWidget* block, QVBoxLayout* column, qint64 coa, const QString& stem,
                                       const char* headerKey, const char* totalKey)
{
    AccountGroup group;
    group.coa = coa;
    group.container = new QWidget(block);
    group.container->setObjectName(QStringLiteral("container") + stem);
    auto* inner = new QVBoxLayout(group.container);
    inner->setContentsMargins(0, kPaddingSmall, 0, kPaddingSmall);
    inner->setSpacing(0);

    LKLabel* header = namedLabel(group.container, headerStyle(), QStringLiteral("lbl%1Header").arg(stem));
    header->setContentsMargins(kPadding, kPaddingTiny, kPadding, kPaddingTiny);
    header->setText(platform::localized(QLatin1String(headerKey)));
    inner->addWidget(header);

    // Not scrolling, as tall as its rows, with the rows the page shows alive.
    auto* table = new TableView(group.container);
    table->setObjectName(QStringLiteral("tbl") + stem);
    table->setFitsRowsInPage(true);
    table->setRowHeight(TableView::kAutomaticDimension);
    table->setEstimatedRowHeight(kEstimatedRowHeight);
    table->registerCell<ReportAccountCell>(ReportAccountCell::kIdentifier);
    // Until the group is appended to groups_ below, coaWithTable() does not know this table. A row
    // query in between would get zero rows, as showsRows_ is also still false.
    table->setDataSource(this);
    table->setDelegate(this);
    group.table = table;
    inner->addWidget(table);

    // Without a totalKey the total stays null, and setCOATotal() for this group then changes
    // nothing.
    if (totalKey)
        group.total = addTotalRow(group.container, inner, QStringLiteral("lbl%1TotalTitle").arg(stem), totalKey,
                                  QStringLiteral("lbl%1Total").arg(stem));
    column->addWidget(group.container);
    pageParts_.append(group.container);
    groups_.append(group);
}

LKLabel* ReportAccountGroupsView::addTotalRow(QWidget* block, QVBoxLayout* column, const QString& titleName,
                                              const char* titleKey, const QString& valueName, LKLabel** title)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    row->setSpacing(kPaddingSmall);
    LKLabel* caption = namedLabel(block, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkGreyColor()),
                                  titleName);
    caption->setText(platform::localized(QLatin1String(titleKey)));
    // The title stretches and the amount takes only the width it needs, so a long title gives way
    // to the amount.
    row->addWidget(caption, 1);
    LKLabel* value = nullptr;
    if (!valueName.isEmpty()) {
        value = namedLabel(block, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                            Qt::AlignRight | Qt::AlignVCenter),
                           valueName);
        // Keeps an amount on one line however narrow the page becomes.
        value->setWordWrap(false);
        value->setText(QString());
        row->addWidget(value);
    }
    column->addLayout(row);
    if (title)
        *title = caption;
    return value;
}

// With a null textKey the label starts empty, and the caller sets its text through the returned
// pointer.
LKLabel* ReportAccountGroupsView::addSubHeader(QWidget* block, QVBoxLayout* column, const QString& name,
                                               const char* textKey)
{
    LKLabel* label = namedLabel(block, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::mediumGreyColor()),
                                name);
    label->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    if (textKey)
        label->setText(platform::localized(QLatin1String(textKey)));
    column->addWidget(label);
    return label;
}

// Call this after addGroup(), since a code not yet registered matches nothing. Only the widget
// that setContainerVisible() and containerWithCOA() use changes; the table, the total and
// pageParts_ stay as they were.
void ReportAccountGroupsView::setGroupContainer(qint64 coa, QWidget* container)
{
    for (AccountGroup& group : groups_) {
        if (group.coa == coa)
            group.container = container;
    }
}

// --- What the screen calls ---

void ReportAccountGroupsView::reloadData()
{
    // A table makes the cells of the rows its page shows, so the page is laid out first, each
    // table as tall as its rows at the estimate, and only then are the rows asked for.
    showsRows_ = false;
    for (const AccountGroup& group : std::as_const(groups_)) {
        // With showsRows_ false this reload reports zero rows, so no cells are made while the
        // tables still have their old places.
        group.table->reloadData();
        // accountCountOf() ignores showsRows_, so it gives the real count here: 12 accounts at 30
        // points reserve 360.
        const qint64 estimate = accountCountOf(group.table) * kEstimatedRowHeight;
        // The cap matters for huge groups: the largest count, 1,048,576 rows, would ask for
        // 31,457,280 points, more than the 16,777,215 Qt allows a widget.
        group.table->setFixedHeight(int(std::min<qint64>(estimate, QWIDGETSIZE_MAX)));
    }
    placeGroups();
    showsRows_ = true;
    for (const AccountGroup& group : std::as_const(groups_))
        group.table->reloadData();
}

void ReportAccountGroupsView::placeGroups()
{
    // From the groups up to the page: each layout takes its parts' new sizes...
    for (auto part = pageParts_.crbegin(); part != pageParts_.crend(); ++part) {
        // Activating a layout refreshes the size its parent reads, so inner groups must be done
        // before the blocks around them.
        if (QLayout* layout = (*part)->layout())
            layout->activate();
    }
    // ...then the scroll view sizes the page, which places its parts down to the tables.
    if (page_) {
        // sendEvent() handles the request before it returns, which is why a stack event will do. A
        // posted event would be handled only after reloadData() had already asked for the rows.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(page_, &request);
    }
}

void ReportAccountGroupsView::setCurrencyFormat(const QString& text)
{
    lblCurrencyFormat_->setText(text);
}

void ReportAccountGroupsView::setContainerVisible(bool visible, qint64 coa)
{
    // The container may be an ancestor set by setGroupContainer(), in which case everything inside
    // it is shown or hidden too.
    if (const AccountGroup* group = groupWithCOA(coa))
        group->container->setVisible(visible);
}

void ReportAccountGroupsView::setCOATotal(const QString& text, qint64 coa)
{
    // The label is null both for an unknown group and for one without a total row, so one test
    // covers the two cases.
    if (QLabel* label = labelWithCOA(coa))
        label->setText(text);
}

// --- Look-ups by group ---

const ReportAccountGroupsView::AccountGroup* ReportAccountGroupsView::groupWithCOA(qint64 coa) const
{
    // The returned pointer refers to an element of groups_, so use it at once and do not keep it
    // across an addGroup() call.
    for (const AccountGroup& group : groups_) {
        if (group.coa == coa)
            return &group;
    }
    return nullptr;
}

qint64 ReportAccountGroupsView::coaWithTable(const TableView* table) const
{
    for (const AccountGroup& group : groups_) {
        if (group.table == table)
            return group.coa;
    }
    return EnumUtil::kNotFound;
}

QWidget* ReportAccountGroupsView::containerWithCOA(qint64 coa) const
{
    const AccountGroup* group = groupWithCOA(coa);
    return group ? group->container : nullptr;
}

QLabel* ReportAccountGroupsView::labelWithCOA(qint64 coa) const
{
    const AccountGroup* group = groupWithCOA(coa);
    return group ? group->total : nullptr;
}

TableView* ReportAccountGroupsView::tableWithCOA(qint64 coa) const
{
    const AccountGroup* group = groupWithCOA(coa);
    return group ? group->table : nullptr;
}

// --- The account tables ---

qint64 ReportAccountGroupsView::accountCountOf(const TableView* table) const
{
    const qint64 coa = coaWithTable(table);
    ReportDetailDataSource* source = dataSource_.get();
    if (!source || coa == EnumUtil::kNotFound)
        return 0;
    // Bounds what the data source answers: -1 becomes 0 and 2,000,000 becomes 1,048,576. The
    // result therefore fits the int that numberOfRowsInSection() returns.
    return std::clamp<qint64>(source->numberOfAccountsAtCOA(coa), 0, 1 << 20);
}

int ReportAccountGroupsView::numberOfRowsInSection(TableView* tableView, int)
{
    // Zero rows while showsRows_ is false is what makes the first pass of reloadData() free of
    // cells.
    return showsRows_ ? int(accountCountOf(tableView)) : 0;
}

TableViewCell* ReportAccountGroupsView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = dynamic_cast<ReportAccountCell*>(
        tableView->dequeueReusableCell(ReportAccountCell::kIdentifier, indexPath));
    if (!cell)
        return nullptr;
    // These defaults are passed on when the data source is gone or the table is unknown, so a
    // reused cell is blanked and does not show its previous account.
    QString title;
    QString value;
    qint64 indent = 0;
    const qint64 coa = coaWithTable(tableView);
    if (ReportDetailDataSource* source = dataSource_.get(); source && coa != EnumUtil::kNotFound) {
        title = source->titleOfAccountsAtCOA(coa, indexPath.row);
        value = source->valueOfAccountsAtCOA(coa, indexPath.row);
        indent = source->indentOfAccountsAtCOA(coa, indexPath.row);
    }
    cell->configureCellWithName(title, value, indent);
    return cell;
}

void ReportAccountGroupsView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Clears the selection first, whether or not a delegate is there to hear of the tap, so no row
    // stays highlighted.
    tableView->deselectRowAtIndexPath(indexPath);
    const qint64 coa = coaWithTable(tableView);
    if (ReportDetailDelegate* target = delegate_.get(); target && coa != EnumUtil::kNotFound)
        target->reportDidClickAccountAtCOA(coa, indexPath.row);
}
