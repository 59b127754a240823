/*
 * Loads terms page by page into `terms_`, which the list reads back through the data source
 * methods. A tap or the opener sets `selectedTerm_`, and that drives both the tick and the Done
 * button. Done posts the chosen term to the answer target and then pops the picker.
 */
#include "screens/ctdetail/choice/ct_term_view_controller.h"

#include "components/kit_styles.h"
#include "models/term.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "utils/notification_names.h"

#include <QToolButton>
#include <QVBoxLayout>

// The list and its first request come with the picker, before it is shown; the answer fills the
// list whenever it arrives, and the list joins the screen when the screen loads.
CTTermViewController::CTTermViewController(QWidget* parent, std::unique_ptr<CTChoiceViewModel> viewModel)
    : BaseViewController(parent), viewModel_(viewModel ? std::move(viewModel) : std::make_unique<CTChoiceViewModel>())
{
    setObjectName(QStringLiteral("CTTermViewController"));
    mView_ = BaseView::create<CTTermView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    // Comes last because the request shows the spinner on `mView_` at once, and its answer reloads
    // the list through the data source set above.
    getTermOnPage(page_, QString());
}

CTTermViewController::~CTTermViewController() = default;

void CTTermViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);

    // The same word in every language.
    btnDone_ = KitStyles::barTextButton(QStringLiteral("btnDone"), QStringLiteral("Done"));
    connect(btnDone_, &QToolButton::clicked, this, [this] { btnDoneDidClick(); });
    setRightBarWidget(btnDone_);
    // A term set before the screen loaded found no button to enable, so its state is applied now.
    updateDoneButton();
}

void CTTermViewController::setSelectedTerm(const std::shared_ptr<Term>& term)
{
    // Works before and after loading: `updateDoneButton` skips a button not made yet. A null term
    // removes the tick and disables Done.
    selectedTerm_ = term;
    updateDoneButton();
    if (mView_)
        mView_->reloadData();
}

void CTTermViewController::updateDoneButton()
{
    if (btnDone_)
        btnDone_->setEnabled(selectedTerm_ != nullptr);
}

void CTTermViewController::getTermOnPage(qint64 page, const QString& keyword)
{
    mView_->setActivityIndicatorVisible(true, true);
    viewModel_->getTermOnPage(
        page, keyword,
        platform::ui::guarded(this, [this, page, keyword](const QList<std::shared_ptr<Term>>& terms,
                                                          const CTChoiceViewModel::Error& error) {
            // Runs before the branches below, so that an error, an empty page and a filled page
            // all lift the spinner.
            mView_->setActivityIndicatorVisible(false);
            if (error) {
                // The retry repeats the same page and keyword; `page_` has not moved, as it
                // advances only at the end of a successful load.
                showErrorMessage(*error, [this, page, keyword] { getTermOnPage(page, keyword); },
                                 ErrorPresentation::inView(mView_, false));
                return;
            }
            if (page == 1 && terms.isEmpty()) {
                mView_->showNoResultFoundView();
                return;
            }
            if (page == 1)
                terms_.clear();
            terms_.append(terms);
            mView_->reloadData();
            ++page_;
        }));
}

void CTTermViewController::btnDoneDidClick()
{
    if (!selectedTerm_)
        return;
    answerTarget_.post(kNotificationSubmitCTTerm, {{NotificationKey::kTerm, QVariant::fromValue(selectedTerm_)}});
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

int CTTermViewController::numberOfTerms()
{
    return int(terms_.size());
}

QString CTTermViewController::nameOfTermAtIndex(int index)
{
    return index >= 0 && index < terms_.size() && terms_.at(index) ? terms_.at(index)->name : QString();
}

bool CTTermViewController::isSelectedTermAtIndex(int index)
{
    // Compares IDs, not pointers: a handed-in term with ID 7 ticks the loaded record with ID 7
    // although they are two objects.
    return selectedTerm_ && index >= 0 && index < terms_.size() && terms_.at(index)
        && terms_.at(index)->ID == selectedTerm_->ID;
}

void CTTermViewController::termShouldRefresh()
{
    // After one load `page_` is 2; without this reset a pull would ask for page 2 and append it
    // instead of replacing the list.
    page_ = 1;
    getTermOnPage(page_, QString());
}

void CTTermViewController::termDidSelectAtIndex(int index)
{
    if (index < 0 || index >= terms_.size() || !terms_.at(index))
        return;
    setSelectedTerm(terms_.at(index));
}
