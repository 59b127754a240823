#pragma once

#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/side_menu_section.h"

#include <QPointer>

#include <memory>

class BaseScreenView;
class SectionContainerController;
class TransactionViewModel;

// The root of a tabbed document section (sales, purchases): asks the service whether the
// section's overview may be shown, then hosts the section's container in `vContainer`. The first
// answer makes the container; each later one (the side menu chose the section again) takes it
// back to its first tab and reloads every page. Failures are not shown: the section opens
// without its overview.
class SectionHostController : public BaseCenterViewController, public SideMenuSection {
    Q_OBJECT
public:
    explicit SectionHostController(QWidget* parent = nullptr);
    ~SectionHostController() override;

    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // The side menu chose the section again: asks for the overview flag again once the screen has
    // appeared before.
    void reloadDataFromLeftMenu() override;

    BaseScreenView* vContainer() const { return vContainer_; }
    SectionContainerController* container() const;
    bool isOpenPage() const { return isOpenPage_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    platform::ui::ViewController* childForAppearance() const override;

    virtual bool overviewRule() const = 0;
    virtual qint64 overviewType() const = 0;
    virtual SectionContainerController* makeContainer() const = 0;

private:
    void getOverviewAPI();
    void setupUI(bool canShowOverview);

    BaseScreenView* vContainer_ = nullptr;
    bool isOpenPage_ = false;
    bool appearing_ = false;
    QPointer<SectionContainerController> container_;
    std::unique_ptr<TransactionViewModel> transactionVM_;
};
