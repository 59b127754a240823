#pragma once

#include <QWidget>

class LKLabel;

// The header of one date section of a customer's transactions.
class SalesCustomerDetailHeaderViewNew : public QWidget {
    Q_OBJECT
public:
    explicit SalesCustomerDetailHeaderViewNew(QWidget* parent = nullptr);

    LKLabel* nameLabel() const { return nameLabel_; }
    void loadData(const QString& text);

private:
    LKLabel* nameLabel_ = nullptr;
};
