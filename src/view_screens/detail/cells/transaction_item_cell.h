#pragma once

#include "components/base_table_view_cell.h"

#include <QPointer>
#include <QString>

class LKLabel;
class QWidget;

// One row of a document's line list on the document detail screen: a line (its name,
// description, detail, position, tax and amount), or, for a payment, one of the documents it
// pays. The cell only shows the texts it is given: an empty text leaves an empty label.
class TransactionItemCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TransactionItemCell(QWidget* parent = nullptr);

    QPointer<LKLabel> lblTitle;
    QPointer<LKLabel> lblDetail;
    QPointer<LKLabel> lblValueInfo;
    QPointer<LKLabel> lblValue;
    QPointer<LKLabel> lblIndex;
    QPointer<LKLabel> lblDescription;
    // The bordered card that holds the labels.
    QPointer<QWidget> container;

    void configureCellWithTitle(const QString& title, const QString& description, const QString& detail,
                                const QString& index, const QString& value, const QString& valueInfo);

protected:
    void initialization() override;
};
