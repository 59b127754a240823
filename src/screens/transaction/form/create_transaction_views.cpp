/*
 * Makes the entry form's title label and rows, and looks up texts by document kind. A table must
 * go through registerRows before dequeueRow is called on it, as both rely on the same cell type.
 */
#include "screens/transaction/form/create_transaction_views.h"

#include "components/lk_label.h"
#include "components/show_title_content_cell.h"
#include "platform/localization.h"
#include "platform/ui/table_view.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

namespace CreateTransactionViews {

QLabel* makeTitleLabel(QWidget* parent)
{
    return new LKLabel(parent, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, Qt::white));
}

void registerRows(platform::ui::TableView* tableView)
{
    tableView->registerCell<ShowTitleContentCell>();
}

platform::ui::TableViewCell* dequeueRow(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath,
                                        const QString& name, const QString& title, const QString& content,
                                        bool isShowFullLine, bool isShowPaddingLine)
{
    auto* cell = tableView->dequeueCell<ShowTitleContentCell>(indexPath);
    // A dequeued cell may have shown another row before, so its name and contents are set on each
    // call.
    cell->setObjectName(name);
    cell->loadData(title, content, isShowFullLine, isShowPaddingLine);
    return cell;
}

QString kindText(std::initializer_list<KindText> texts, qint64 type, bool isEdit)
{
    for (const KindText& text : texts) {
        // The first entry of the kind wins, so a second one for the same type would not be
        // reached; isEdit picks its updated key over the created one.
        if (text.type == type)
            return platform::Localization::shared().localized(QString::fromUtf8(isEdit ? text.updated : text.created),
                                                              QString::fromLatin1(text.table));
    }
    return QString();
}

}  // namespace CreateTransactionViews
