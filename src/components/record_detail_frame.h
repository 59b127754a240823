#pragma once

#include "components/base_scroll_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_popover_view.h"

#include <QPointer>
#include <QStringList>

namespace platform {
struct Error;
}

// The frame of the view-based details of a record in two pages (the contact detail, the product
// detail): its particulars and the documents that name it. Each page loads on its own and
// refreshes on its own pull; a failed load covers the screen with the no-connection panel, whose
// one button asks again for every load that failed, offers a retry after a time-out or shows a
// toast. The bar's More button lists Edit and Delete as the record allows.
//
// A detail derives from it, sends its two loads (`loadDetail`, `loadDocuments`) and runs its
// edit and delete.
class RecordDetailFrame : public BaseViewController,
                          public LKPopoverViewDataSource,
                          public LKPopoverViewDelegate,
                          public BaseScrollScreenViewDelegate {
    Q_OBJECT
public:
    static constexpr int kActionListWidth = 120;

    explicit RecordDetailFrame(QWidget* parent = nullptr);
    // An open list goes first, while the screen it hands its rows back to is still whole.
    ~RecordDetailFrame() override;

    // The options of the More list, in order.
    const QStringList& actionDict() const { return actionDict_; }
    LKPopoverView* popover() const { return popover_; }

    void shouldShowActionList();

    // LKPopoverViewDataSource / LKPopoverViewDelegate.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    // BaseScrollScreenViewDelegate: each page refreshes its own data.
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;

protected:
    enum class Load { Detail, Documents };

    virtual void loadDetail() = 0;
    virtual void loadDocuments() = 0;
    // The particulars' page: its pull reloads the detail, any other the documents.
    virtual BaseScrollScreenView* infoPage() const = 0;
    // What the failure display may cover: the whole tab view.
    virtual BaseScreenView* failureCover() const = 0;
    virtual QString titleText() const = 0;
    virtual void editRecord() = 0;
    virtual void deleteRecord() = 0;

    // A load starts again: it no longer counts as failed.
    void loadStarted(Load load);
    void showFailure(const platform::Error& error, Load load);
    // The More button after each load, with Edit and Delete as the record allows; none when it
    // offers nothing.
    void setOptions(bool editable, bool deletable);

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    // The loads that failed, asked for again (the no-connection panel's one button).
    void reloadFailed();
    void load(Load load);

    QStringList actionDict_;
    QPointer<LKPopoverView> popover_;
    bool detailFailed_ = false;
    bool documentsFailed_ = false;
};
