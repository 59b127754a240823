#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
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

protected:
    void initialization() override;

private:
    void setTitle(const TransInvoice& data);
    void setStatus(const QColor& badge, const QString& text);
};
