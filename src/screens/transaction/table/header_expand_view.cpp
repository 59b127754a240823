/*
 * Shows a section's header and passes taps on it, with the section index, to the delegate.
 */
#include "screens/transaction/table/header_expand_view.h"

#include <QPushButton>

HeaderExpandView::HeaderExpandView(QWidget* parent) : TransactionCreateHeaderViewUI(parent)
{
    setObjectName(QStringLiteral("HeaderExpandView"));
    btnExpand()->setCheckable(true);
    onExpand = [this] {
        if (delegate_ && currentHeader_)
            delegate_->expandWithSection(currentHeader_, section);
    };
}

void HeaderExpandView::loadData(const std::shared_ptr<HeaderObject>& header)
{
    // Stored even when null, so taps are then ignored instead of reporting the previous header.
    currentHeader_ = header;
    if (!header)
        return;
    TransactionCreateHeaderViewUI::loadData(*header);
    btnExpand()->setChecked(header->isExpand);
}
