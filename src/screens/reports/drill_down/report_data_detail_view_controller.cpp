/*
 * Answers a detail view's questions about one report line from the four values the controller
 * holds. The view asks for counts, texts and taps through the data source and delegate interfaces,
 * and the answers are read from reportData_ at the time of the call. updateData stores the values
 * without drawing, so the title and the reload wait for viewDidLoad.
 */
#include "screens/reports/drill_down/report_data_detail_view_controller.h"

#include "models/account.h"
#include "models/account_total.h"
#include "models/report_data.h"
#include "screens/reports/report_routes.h"

#include <QVBoxLayout>

namespace {

// The shared bounds check of the row methods. With three accounts, rows 0 to 2 give an account,
// while -1, 3 or missing data give null, which the callers turn into an empty text or an ignored
// tap.
std::shared_ptr<Account> accountAt(const std::shared_ptr<ReportData>& data, int row)
{
    if (!data || row < 0 || row >= data->accountList.size())
        return nullptr;
    return data->accountList.at(row);
}

}  // namespace

ReportDataDetailViewController::ReportDataDetailViewController(QWidget* parent) : BaseViewController(parent)
{
    mView_ = BaseView::create<ReportDataDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

ReportDataDetailViewController* ReportDataDetailViewController::initWithTitle(const QString& title,
                                                                              const std::shared_ptr<ReportData>& data,
                                                                              const QString& currency,
                                                                              const QString& period)
{
    auto* controller = new ReportDataDetailViewController;
    // The values go in before the controller is handed out, so they are in place when viewDidLoad
    // reads them.
    controller->updateData(title, data, currency, period);
    return controller;
}

void ReportDataDetailViewController::updateData(const QString& title, const std::shared_ptr<ReportData>& data,
                                                const QString& currency, const QString& period)
{
    pageTitle_ = title;
    reportData_ = data;
    currencyString_ = currency;
    periodString_ = period;
}

void ReportDataDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(pageTitle_);
    // The view got its data source in the constructor, before there was data, so it has to ask
    // again now.
    mView_->reloadData();
}

int ReportDataDetailViewController::numberOfAccounts()
{
    return reportData_ ? int(reportData_->accountList.size()) : 0;
}

QString ReportDataDetailViewController::numberOfAccountAtRow(int row)
{
    const auto account = accountAt(reportData_, row);
    return account ? account->number : QString();
}

QString ReportDataDetailViewController::nameOfAccountAtRow(int row)
{
    const auto account = accountAt(reportData_, row);
    return account ? account->name : QString();
}

QString ReportDataDetailViewController::balanceOfAccountAtRow(int row)
{
    const auto account = accountAt(reportData_, row);
    // An account may come without a total, so both pointers are checked before the balance is
    // read.
    return account && account->total ? account->total->balance : QString();
}

QString ReportDataDetailViewController::labelOfData()
{
    return reportData_ ? reportData_->label : QString();
}

QString ReportDataDetailViewController::totalBalanceOfData()
{
    return reportData_ ? reportData_->balanceStr : QString();
}

QString ReportDataDetailViewController::currencyOfData()
{
    return currencyString_;
}

QString ReportDataDetailViewController::periodOfData()
{
    return periodString_;
}

void ReportDataDetailViewController::didSelectAccountAtRow(int row)
{
    const auto account = accountAt(reportData_, row);
    if (!account)
        return;
    // The route may give no screen, and then the tap does nothing.
    if (ViewController* popup = ReportRoutes::makeAccountDetail(account))
        presentViewController(popup, true);
}
