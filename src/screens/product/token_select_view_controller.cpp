/*
 * Keeps the list of picked tokens for one kind, tags or categories, and mirrors it into a chip
 * view that asks back for count and titles. The opener passes type and tokens through
 * `initWithTokenType` before loading, because the load step builds the box's heading from both. A
 * deleted chip and a saved picker each change the list first and then go through one shared
 * refresh, which updates the heading, the chips and the delegate.
 */
#include "screens/product/token_select_view_controller.h"

#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"

#include <QVBoxLayout>

TokenSelectViewController::TokenSelectViewController(QWidget* parent) : BaseViewController(parent)
{
    // Built here and not at load, so `mView()` is already usable once the constructor returns.
    mView_ = BaseView::create<LKTokenSelectView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

void TokenSelectViewController::initWithTokenType(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens)
{
    type_ = type;
    // Null entries are dropped here, which lets the rest of the class dereference tokens
    // unchecked. Tokens are appended, so a second call would extend the list and not replace it.
    for (const std::shared_ptr<TransactionTag>& token : tokens)
        if (token)
            tokenArray_.append(token);
}

void TokenSelectViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    configureContainerTokenSelect();
}

void TokenSelectViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    configureViewTitle();
}

void TokenSelectViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void TokenSelectViewController::configureViewTitle()
{
    if (type_ == TokenSelectType::kTag)
        setTitle(QStringLiteral("Filter by Tags"));
    else if (type_ == TokenSelectType::kCategory)
        setTitle(platform::localized("Select-Category"));
    else
        setTitle(QString());
}

// The heading depends on the token count, so this runs at load and again after every change. A
// type that is neither tag nor category leaves both texts empty.
void TokenSelectViewController::configureContainerTokenSelect()
{
    const qint64 count = tokenArray_.size();
    // Zero counts as singular: 0 gives "0 Tag Selected", 1 gives "1 Tag Selected", 3 gives "3 Tags
    // Selected".
    const bool plural = count > 1;
    QString title;
    QString subtitle;
    if (type_ == TokenSelectType::kTag) {
        title = QStringLiteral("Select Tags");
        subtitle = QStringLiteral("%1 %2 %3").arg(count).arg(plural ? QStringLiteral("Tags") : QStringLiteral("Tag"),
                                                            QStringLiteral("Selected"));
    } else if (type_ == TokenSelectType::kCategory) {
        title = platform::localized("Select-Categories");
        // The count fills the lowest-numbered placeholder of the localized text and the noun the
        // next one, so a translation has to number them in that sense.
        subtitle = platform::localized("Select-MultipleSelected")
                       .arg(count)
                       .arg(platform::localized(plural ? "ProductCreate-Categories" : "ProductDetail-Category"));
        mView_->setFilterMethodVisible(false);
    }
    mView_->configureViewWithTitle(title, subtitle);
}

qint64 TokenSelectViewController::numberOfSelectedToken()
{
    return tokenArray_.size();
}

QString TokenSelectViewController::titleOfTokenAtIndex(qint64 index)
{
    return index >= 0 && index < tokenArray_.size() ? tokenArray_.at(index)->name : QString();
}

// Only categories have a list to open; for any other type the tap ends here.
void TokenSelectViewController::shouldOpenTokenList()
{
    if (type_ != TokenSelectType::kCategory)
        return;
    SelectResourceOptions options;
    options.searchable = true;
    options.header = true;
    options.multipleSelect = true;
    // The current tokens go in as the initial selection, since the saved answer replaces the whole
    // list. A token that yields no picker item is skipped.
    for (const std::shared_ptr<TransactionTag>& token : std::as_const(tokenArray_))
        if (const std::optional<PickerItem> item = PickerItem::of(SelectTypeCategory, token))
            options.initialSelected.append(*item);
    TableSelectViewControllerDelegate answers;
    answers.didSaveResourcesOfDictionary = platform::ui::guarded(
        this, [this](TableSelectViewController*, const QMap<qint64, PickerItem>& resources) {
            tableSelectViewControllerDidSaveResources(resources);
        });
    Router::gotoSelectResource(this, SelectTypeCategory, options, answers);
}

void TokenSelectViewController::tableSelectViewControllerDidSaveResources(const QMap<qint64, PickerItem>& resources)
{
    tokenArray_.clear();
    // A QMap is walked in ascending key order, so the new tokens follow the keys: entries under 7
    // and 2 come out as 2, then 7. An empty map leaves no tokens.
    for (const PickerItem& item : resources) {
        std::shared_ptr<TransactionTag> token = item.as<TransactionTag>();
        // An item that carries no tag object still becomes a token, built from its ID and name, so
        // no null enters the list.
        if (!token) {
            token = std::make_shared<TransactionTag>();
            token->ID = item.ID;
            token->name = item.name;
        }
        tokenArray_.append(token);
    }
    shouldRefreshViewAndStateOnTokenChange();
}

// A delete mark of a chip no longer listed is ignored.
void TokenSelectViewController::tokenDidClickDeleteAtIndex(qint64 index)
{
    if (index < 0 || index >= tokenArray_.size())
        return;
    tokenArray_.removeAt(index);
    shouldRefreshViewAndStateOnTokenChange();
}

// The delegate comes last, when heading and chips already match the new list. It receives a
// reference to the live list, so a receiver that wants to keep this state must copy it.
void TokenSelectViewController::shouldRefreshViewAndStateOnTokenChange()
{
    configureContainerTokenSelect();
    mView_->reloadData();
    if (TokenSelectViewControllerDelegate* delegate = delegate_.get())
        delegate->tokenSelectViewController(this, tokenArray_);
}
