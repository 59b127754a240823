#include "screens/ctdetail/choice/ct_tax_view_controller.h"

#include "components/kit_styles.h"
#include "models/trans_tax.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "utils/notification_names.h"

#include <QToolButton>
#include <QVBoxLayout>

// The list and its first request come with the picker, before it is shown; the answer fills the
// list whenever it arrives, and the list joins the screen when the screen loads.
CTTaxViewController::CTTaxViewController(QWidget* parent, std::unique_ptr<CTChoiceViewModel> viewModel)
    : BaseViewController(parent), viewModel_(viewModel ? std::move(viewModel) : std::make_unique<CTChoiceViewModel>())
{
    setObjectName(QStringLiteral("CTTaxViewController"));
    mView_ = BaseView::create<CTTaxView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    getTaxOnPage(page_, QString());
}

CTTaxViewController::~CTTaxViewController() = default;

void CTTaxViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);

    if (!isSingleSelection_) {
        btnDone_ = KitStyles::barTextButton(QStringLiteral("btnDone"), QStringLiteral("Done"));
        btnDone_->setEnabled(false);
        connect(btnDone_, &QToolButton::clicked, this, [this] { btnDoneDidClick(); });
        setRightBarWidget(btnDone_);
    }
}

void CTTaxViewController::getTaxOnPage(qint64 page, const QString& keyword)
{
    mView_->setActivityIndicatorVisible(true, true);
    viewModel_->getTaxOnPage(
        page, keyword,
        platform::ui::guarded(this, [this, page, keyword](const QList<std::shared_ptr<TransTax>>& taxes,
                                                          const CTChoiceViewModel::Error& error) {
            // A failure takes the spinner away too: left over the list, its veil would keep the
            // picker covered for good behind a toast or an alert.
            mView_->setActivityIndicatorVisible(false);
            if (error) {
                showErrorMessage(*error, [this, page, keyword] { getTaxOnPage(page, keyword); },
                                 ErrorPresentation::inView(mView_, false));
                return;
            }
            if (page == 0 && taxes.isEmpty()) {
                mView_->showNoResultFoundView();
                return;
            }
            if (page == 0 || page == 1)
                taxes_ = {TransTax::initEmptyTax()};
            taxes_.append(taxes);
            mView_->reloadData();
            ++page_;
        }));
}

void CTTaxViewController::btnDoneDidClick()
{
    if (!selectedTax_)
        return;
    answerTarget_.post(kNotificationSubmitCTTax, {{NotificationKey::kTax, QVariant::fromValue(selectedTax_)}});
    close();
}

void CTTaxViewController::close()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

int CTTaxViewController::numberOfTaxes()
{
    return int(taxes_.size());
}

QString CTTaxViewController::nameOfTaxAtIndex(int index)
{
    return index >= 0 && index < taxes_.size() && taxes_.at(index) ? taxes_.at(index)->name : QString();
}

// The chosen entry itself: a refresh lists new entries, none of them ticked, while Done still
// answers the one chosen before.
bool CTTaxViewController::isSelectedTaxAtIndex(int index)
{
    return selectedTax_ && index >= 0 && index < taxes_.size() && taxes_.at(index) == selectedTax_;
}

void CTTaxViewController::taxShouldRefresh()
{
    page_ = 1;
    getTaxOnPage(page_, QString());
}

void CTTaxViewController::taxDidSelectAtIndex(int index)
{
    if (index < 0 || index >= taxes_.size() || !taxes_.at(index))
        return;
    selectedTax_ = taxes_.at(index);
    auto* delegate = delegate_.get();
    if (isSingleSelection_ && delegate) {
        delegate->taxDidSelect(selectedTax_);
        close();
        return;
    }
    if (btnDone_)
        btnDone_->setEnabled(true);
    mView_->reloadData();
}
