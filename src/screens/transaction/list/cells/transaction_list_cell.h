#pragma once

#include "components/base_table_view_cell.h"

#include <optional>

class LKLabel;
class QBoxLayout;
class QSpacerItem;
class TransInvoice;
enum class HistoryOrderTab : qint64;
namespace platform::ui {
class ImageView;
}

// One document of a transaction list: type and number (blue when its detail opens), contact,
// the amount under its caption, the status badge and the paper clip of a document with
// attachments. The order-history pages fill the same row with `loadHistoryOrder`. Amounts are
// shown as the record formats them; every fill sets each text, colour and visibility it uses.
class TransactionListCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TransactionListCell(QWidget* parent = nullptr);

    platform::ui::ImageView* imgAttachment = nullptr;
    LKLabel* lblTitle = nullptr;
    LKLabel* lblCustomer = nullptr;
    LKLabel* lblBalanceTitle = nullptr;
    LKLabel* lblBalance = nullptr;
    LKLabel* lblStatus = nullptr;
    QWidget* viewStatus = nullptr;

    void loadData(const TransInvoice& data);
    void loadHistoryOrder(const TransInvoice& data, HistoryOrderTab tabType);

    // The badge colour of a status: the status colour, medium grey for a status without one.
    static QColor statusColor(qint64 status);
    // The settled figure a row shows instead of the balance due, under the caption of the total:
    // the total of a paid invoice or of an order with nothing left to pay, the subtotal of a
    // journal entry without its parentheses, what was paid on a paid expense; none otherwise.
    static std::optional<QString> settledAmount(const TransInvoice& data);

protected:
    // How the status shows: its text on a coloured badge, or beside a round coloured dot.
    enum class StatusLook { Badge, Dot };
    TransactionListCell(QWidget* parent, StatusLook look);

    void initialization() override;
    void setStatus(const QColor& color, const QString& text);
    // Shows or hides the paper clip; the round-dot rows' clip collapses with the room after it.
    void setAttachmentShown(bool shown);

private:
    void setTitle(const TransInvoice& data);

    StatusLook look_ = StatusLook::Badge;
    QSpacerItem* attachmentTrailing_ = nullptr;
    QBoxLayout* titleRow_ = nullptr;
};
