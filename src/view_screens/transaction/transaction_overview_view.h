#pragma once

#include "components/base_scroll_screen_view.h"

#include <optional>

class LKLabel;

// The view-based overview page's view: three cards, one under the other in a scroll view with
// pull to refresh, each with a coloured dot, a title and an amount. Until filled they show the
// purchases titles and a placeholder amount.
class TransactionOverviewView : public BaseScrollScreenView {
    Q_OBJECT
public:
    explicit TransactionOverviewView(QWidget* parent = nullptr);

    QWidget* containerUnpaid = nullptr;
    QWidget* iconUnpaid = nullptr;
    LKLabel* lblUnpaidTitle = nullptr;
    LKLabel* lblUnpaidValue = nullptr;
    QWidget* containerDueDate = nullptr;
    QWidget* iconDueDate = nullptr;
    LKLabel* lblDueDateTitle = nullptr;
    LKLabel* lblDueDateValue = nullptr;
    QWidget* containerReceived = nullptr;
    QWidget* iconReceived = nullptr;
    LKLabel* lblReceivedTitle = nullptr;
    LKLabel* lblReceivedValue = nullptr;

    void setAllContainerVisible(bool visible);
    // The card's title and amount; the dot keeps its colour when none is given.
    void setUnpaidTransactionWithTitle(const QString& title, const std::optional<QColor>& color, const QString& value);
    void setDueDateTransactionWithTitle(const QString& title, const std::optional<QColor>& color, const QString& value);
    void setReceivedTransactionWithTitle(const QString& title, const std::optional<QColor>& color, const QString& value);

protected:
    void initialization() override;

private:
    struct Card {
        QWidget* container;
        QWidget* icon;
        LKLabel* title;
        LKLabel* value;
    };
    Card makeCard(QWidget* parent, const QString& name, const QColor& dot, const char* titleKey);
    static void fill(const Card& card, const QString& title, const std::optional<QColor>& color, const QString& value);
};
