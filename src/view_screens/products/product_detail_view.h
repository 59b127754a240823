#pragma once

#include "components/tab_pages_view.h"

#include <QPointer>

class ProductDetailInfoView;
class ProductDetailTransactionView;

// The whole view of the product detail: a tab bar over a horizontal swipe pager whose pages are
// the info page and, for users who may read a product's documents, the documents page. Both
// pages are made with the view; the tabs exist once the owner has said whether the documents
// page shows (setTransactionVisible). Tapping the documents tab is logged; a swipe logs nothing.
class ProductDetailView : public TabPagesView {
    Q_OBJECT
public:
    explicit ProductDetailView(QWidget* parent = nullptr);

    ProductDetailInfoView* infoView() const { return infoView_; }
    ProductDetailTransactionView* transactionView() const { return transactionView_; }

    // Adds the documents page when it is missing (or takes it away), then builds the tabs and the
    // pages again.
    void setTransactionVisible(bool visible);

    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;

protected:
    void initialization() override;
    void tabWasTapped(qint64 index) override;

private:
    QPointer<ProductDetailInfoView> infoView_;
    QPointer<ProductDetailTransactionView> transactionView_;
};
