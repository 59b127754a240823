/*
 * Builds a row with an icon, title and toggle above a nested table, and acts as that table's data
 * source and delegate. The height flows back from the content: reloadData asks for the rows, the
 * table reports a new content size, and the connected handler fixes the table's height to it. The
 * connection, cell registration and data source are therefore in place before reloadData runs.
 */
#include "view_screens/detail/cells/transaction_table_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 24;
// Used for both registration and dequeueing, which have to agree for the table to find its cell
// class.
const QString kValueRowIdentifier = QStringLiteral("TransactionTableItemCell");

}  // namespace

TransactionTableCell::TransactionTableCell(QWidget* parent) : BaseTableViewCell(parent)
{
    setObjectName(QStringLiteral("TransactionTableCell"));
}

void TransactionTableCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kPaddingSmall, 0, 0);
    column->setSpacing(kPaddingSmall);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(kPadding, 0, kPadding, 0);
    top->setSpacing(kPaddingSmall);
    imgIcon = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(kIconSize, kIconSize);
    top->addWidget(imgIcon, 0, Qt::AlignVCenter);
    lblTitle = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // Stretch 1 gives the title the free width, which pushes the toggle to the far edge.
    top->addWidget(lblTitle, 1, Qt::AlignVCenter);
    btnToggle = new QPushButton(this);
    btnToggle->setObjectName(QStringLiteral("btnToggle"));
    btnToggle->setIcon(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")));
    btnToggle->setIconSize(QSize(kIconSize, kIconSize));
    btnToggle->setFocusPolicy(Qt::NoFocus);
    KitStyles::iconButton(btnToggle);
    top->addWidget(btnToggle, 0, Qt::AlignVCenter);
    column->addLayout(top);

    // The nested table grows with its rows instead of scrolling.
    tableView = new platform::ui::TableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setScrollEnabled(false);
    tableView->setEstimatedRowHeight(platform::ui::TableView::kDefaultEstimatedRowHeight);
    tableView->registerCell<LKValueCell>(kValueRowIdentifier);
    platform::ui::setBackgroundColor(tableView->viewport(), UIColorExt::greenColor());
    // Connected before reloadData so that the first content size is not missed. Just the height is
    // taken; the width stays with the layout.
    connect(tableView, &platform::ui::ScrollView::contentSizeChanged, this,
            [this](const QSize& size) { tableView->setFixedHeight(size.height()); });
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    column->addWidget(tableView);
    tableView->reloadData();
}

// Returns 0 until initialization has created the table; afterwards it is the widget's current
// height.
int TransactionTableCell::tableViewHeight() const
{
    return tableView ? tableView->height() : 0;
}

int TransactionTableCell::numberOfRowsInSection(platform::ui::TableView*, int)
{
    // The count is the same whatever section is asked about.
    return kValueRowCount;
}

platform::ui::TableViewCell* TransactionTableCell::cellForRowAtIndexPath(platform::ui::TableView* table,
                                                                         const platform::ui::IndexPath& indexPath)
{
    // The dequeued cell is returned as it comes, with no text set for its row.
    return table->dequeueReusableCell(kValueRowIdentifier, indexPath);
}
