/*
 * Fills the shared hook objects through which the entry form, the line screens and the other-info
 * page open other screens. Each hook makes or routes to a screen, gives it the current values and
 * passes the result to the caller's function. Screens that report through a delegate interface get
 * a small relay object that turns the delegate call into that function call. Pickers of single
 * records share pickResource(), which reduces their results to one typed pointer or null. Nothing
 * opens during installation; the hooks run later, with the opener passed in as an argument.
 */
#include "screens/transaction/form/form_wiring.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/contact/select_person_list_controller.h"
#include "screens/other_info/new_other_field_controller.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/other_info/withholding_controller.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/lines/deposit_controller.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "utils/nsdictionary_ext.h"

using platform::ui::ViewController;

namespace {

// The draft of the form that opened a picker; null when the opener is not the entry form.
std::shared_ptr<TRXCreateNormal> draftOf(ViewController* form)
{
    // qobject_cast also gives null for a null form, so callers may pass one and need only check
    // the draft.
    auto* controller = qobject_cast<CreateTransactionController*>(form);
    return controller ? controller->transaction() : nullptr;
}

// A sheet presented over the opener's full screen without animation: it slides itself in.
void presentSheet(ViewController* presenter, ViewController* sheet, bool animated = false)
{
    // This function takes charge of the sheet: without a presenter it is deleted here, so callers
    // must not use the pointer after the call. A null sheet is fine, as deleting null does
    // nothing.
    if (!presenter || !sheet) {
        delete sheet;
        return;
    }
    // The style has to be set before the sheet is presented, since presenting reads it.
    sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presenter->presentViewController(sheet, animated);
}

// Hands the answers of a sheet that speaks through a delegate interface to a function. It lives
// with the opener (a sheet may be gone before it reports) and goes once it has answered.
template <class Interface>
class Relay : public QObject, public Interface {
public:
    // The owner becomes the QObject parent, so a relay that never gets an answer is deleted along
    // with its owner.
    explicit Relay(QObject* owner) : QObject(owner) {}
    // Deletion waits for the event loop because done() is called from inside the relay's own
    // delegate method; deleting at once would destroy the object while that method is still
    // running.
    void done() { deleteLater(); }
};

// Passes on the picked account alone and ignores the other two arguments. A null account is not
// reported, but it still ends the relay, so one relay serves a single report.
class AccountRelay : public Relay<SelectPaymentControllerDelegate> {
public:
    using Relay::Relay;
    std::function<void(const std::shared_ptr<Account>&)> answer;
    void selectAccount(const std::shared_ptr<Account>& account, qint64, bool) override
    {
        if (answer && account)
            answer(account);
        done();
    }
};

// As with accounts, a null contact ends the relay without reaching the form.
class PersonRelay : public Relay<SelectEditPersonControllerDelegate> {
public:
    using Relay::Relay;
    std::function<void(const std::shared_ptr<Contact>&)> answer;
    void savePerson(const std::shared_ptr<Contact>& contact) override
    {
        if (answer && contact)
            answer(contact);
        done();
    }
};

// Filters nothing: an empty item is passed on together with the removal flag, so the receiver must
// handle an item that is not there.
class WithholdingRelay : public Relay<WithholdingControllerDelegate> {
public:
    using Relay::Relay;
    CreateTransactionHooks::AmountAnswer answer;
    void updatedWithholding(const std::optional<TransMoreAmountObject>& item, bool isRemoved) override
    {
        if (answer)
            answer(item, isRemoved);
        done();
    }
};

// An empty name is passed on as well; the receiver decides what it means.
class OtherFieldRelay : public Relay<NewOtherFieldControllerDelegate> {
public:
    using Relay::Relay;
    std::function<void(const QString&)> answer;
    void selectOtherField(const QString& name) override
    {
        if (answer)
            answer(name);
        done();
    }
};

// The line editor of the draft's kind on `lines`: the expense-line editor for an expense, the
// product-line editor otherwise. `answer` gets the saved lines and the editor's warehouse.
void openLineEditor(ViewController* presenter, const TRXCreateNormal& draft, const QList<std::shared_ptr<TransItem>>& lines,
                    std::function<void(const QList<std::shared_ptr<TransItem>>&, const std::shared_ptr<Warehouse>&)> answer)
{
    ViewController* editor = nullptr;
    // The draft's type alone picks the editor, whatever the lines contain. In either case the
    // editor is given the lines before it is presented.
    if (draft.type == TransactionTypeExpense) {
        auto* expenses = LinesStoryboard::make<EditExpensesItemViewController>(
            QStringLiteral("EditExpensesItemViewController"), QStringLiteral("EditExpensesItemViewController"));
        expenses->setProducts(lines);
        // The expense editor reports lines only, so the warehouse is always null on this path. The
        // answer is called without a check and must therefore be a callable function.
        expenses->setCompletion([answer](const QList<std::shared_ptr<TransItem>>& items) { answer(items, nullptr); });
        editor = expenses;
    } else {
        editor = SelectEditProductViewController::initForDraft(draft, lines, std::move(answer));
    }
    presentSheet(presenter, editor);
}

// The resource picker of one record of `selectType`, pushed (or, with `popup`, presented);
// `answer` gets the record, or null for the none row or a record of another kind.
template <class T>
void pickResource(ViewController* presenter, qint64 selectType, SelectResourceOptions options,
                  std::function<void(const std::shared_ptr<T>&)> answer)
{
    // The tag is set here from the requested type, so a tag the caller put into the options is
    // overwritten.
    options.tag = selectType;
    TableSelectViewControllerDelegate answers;
    // The kind is compared before the record is read as T. If a warehouse was asked for and the
    // picked record has another kind, the answer is null instead of a wrongly typed record.
    answers.didSelectResource = [answer, selectType](TableSelectViewController*, const PickerItem& resource) {
        answer(resource.kind == selectType ? resource.as<T>() : nullptr);
    };
    // The none row gives the same null as a record of another kind, so a caller cannot tell the
    // two apart.
    answers.didSelectNoneResource = [answer](TableSelectViewController*) { answer(nullptr); };
    Router::gotoSelectResource(presenter, selectType, options, answers);
}

// The opener of an extra-amount sheet of the lines' storyboard (the discount or the deposit).
template <class Sheet>
CreateTransactionHooks::AmountEditor amountSheet(const QString& identifier)
{
    // The identifier is captured by value because the returned function is stored in the hooks and
    // runs long after amountSheet() has returned.
    return [identifier](ViewController* form, const TransMoreAmountObject& row,
                        CreateTransactionHooks::AmountAnswer answer) {
        auto* sheet = LinesStoryboard::make<Sheet>(LinesStoryboard::kCommon, identifier);
        // The row and the completion are set before presenting, so the sheet has its data when it
        // comes up.
        sheet->setItem(row);
        sheet->setCompletion(std::move(answer));
        presentSheet(form, sheet);
    };
}

// The account picker of `selectType` in its own stack; `done` hears only of an account picked.
void pickAccount(ViewController* presenter, qint64 selectType, qint64 selectedID,
                 std::function<void(const std::shared_ptr<Account>&)> done)
{
    SelectResourceOptions options;
    options.popup = true;
    options.selectedID = selectedID;
    pickResource<Account>(presenter, selectType, options, [done](const std::shared_ptr<Account>& account) {
        // pickResource() reports null for the none row or a foreign record; it is dropped here, so
        // the caller's present account stays as it is.
        if (account)
            done(account);
    });
}

qint64 warehouseID(const std::shared_ptr<Warehouse>& warehouse)
{
    // A warehouse without a name counts as not chosen: both it and a null pointer give 0, whatever
    // ID the nameless one holds.
    return warehouse && !warehouse->name.isEmpty() ? NSDictionaryExt::integerReading(warehouse->ID) : 0;
}

// Assigns each hook the entry form uses. Apart from the storyboard identifiers of the two amount
// sheets the functions capture nothing, so they hold no reference to any form and serve every form
// in turn.
void installFormHooks()
{
    auto& hooks = CreateTransactionHooks::shared();
    // The person picker of the draft's side: a listed contact passes the document contact sheet
    // first, a created one goes straight to the form; either once the picker has closed.
    hooks.contactList = [](ViewController* form, qint64 contactType,
                           CreateTransactionHooks::Chosen<std::shared_ptr<Contact>> onChosen) {
        if (!form)
            return;
        // When no picker is made, nothing is presented and the choice function is dropped without
        // being called. The draft passed in may be null if the opener is not the entry form.
        if (auto* picker = ContactRoutes::makeSelectPersonListForDraft(draftOf(form), contactType, std::move(onChosen)))
            form->presentViewController(picker, true);
    };
    // The document contact sheet edits the draft's contact in place; its select reaches the form
    // once the sheet is gone. It reads the draft for the locks of a converted one.
    hooks.contactEdit = [](ViewController* form, const std::shared_ptr<Contact>& contact, qint64 contactType,
                           bool isDisableName, CreateTransactionHooks::Chosen<std::shared_ptr<Contact>> onSaved) {
        if (!form)
            return;
        // The form owns the relay, so it does not depend on the sheet's lifetime. After a select
        // both done() and the sheet's destruction may ask for its deletion; Qt carries that out
        // once, and the connection ends with the relay.
        auto* relay = new PersonRelay(form);
        relay->answer = std::move(onSaved);
        auto* sheet = ContactRoutes::makeSelectEditPerson(draftOf(form), contact, contactType, isDisableName, relay);
        // Without a sheet nobody would ever call the relay, so it is ended here instead of staying
        // with the form.
        if (!sheet) {
            relay->done();
            return;
        }
        // A sheet closed without a select leaves its relay with nothing to answer.
        QObject::connect(sheet, &QObject::destroyed, relay, &QObject::deleteLater);
        Router::presentDeferred(form, sheet);
    };
    hooks.term = [](ViewController* form, const std::shared_ptr<Term>& selected,
                    CreateTransactionHooks::Chosen<std::shared_ptr<Term>> onChosen) {
        Router::gotoSelectTerm(form, selected, std::move(onChosen));
    };
    hooks.account = [](ViewController* form, qint64 selectType, qint64 selectedID,
                       CreateTransactionHooks::Chosen<std::shared_ptr<Account>> onChosen) {
        // The relay must exist before the sheet, which takes it as its delegate when it is made.
        auto* relay = new AccountRelay(form);
        relay->answer = std::move(onChosen);
        // The account sheet comes up with the presentation's slide; the amount sheets slide themselves in.
        presentSheet(form, OtherInfoStoryboard::makeAccountPicker(selectType, selectedID, false, relay), true);
    };
    hooks.paymentMethod = [](ViewController* form, const std::shared_ptr<PaymentMethod>& selected,
                             CreateTransactionHooks::Chosen<std::shared_ptr<PaymentMethod>> onChosen) {
        Router::gotoSelectedItemPopup(form, SelectTypePaymentMethod, QVariant::fromValue(selected), QString(),
                                      [onChosen](const QVariant& item, qint64) {
                                          // The value comes back as a QVariant. One that is empty
                                          // or holds another type converts to a null pointer, so
                                          // the form hears only of a real payment method.
                                          if (auto method = item.value<std::shared_ptr<PaymentMethod>>())
                                              onChosen(method);
                                      });
    };

    // Both rows use the same opener and differ only in the sheet class and its identifier.
    hooks.discount = amountSheet<DiscountController>(QStringLiteral("DiscountController"));
    hooks.deposit = amountSheet<DepositController>(QStringLiteral("DepositController"));
    hooks.withholding = [](ViewController* form, const TransMoreAmountObject& row,
                           CreateTransactionHooks::AmountAnswer answer) {
        // The form is the relay's parent here too, and the relay forwards the edited row along
        // with the flag that says it was removed.
        auto* relay = new WithholdingRelay(form);
        relay->answer = std::move(answer);
        presentSheet(form, OtherInfoStoryboard::makeWithholding(row, relay));
    };
    hooks.paymentAmount = [](ViewController* form, double amount, CreateTransactionHooks::Chosen<double> onChosen) {
        auto* sheet = LinesStoryboard::make<PaymentAmountViewController>(QStringLiteral("PaymentAmountViewController"),
                                                                        QStringLiteral("PaymentAmountViewController"));
        // The sheet starts from the present amount, so it is set before the sheet is shown.
        sheet->setPaymentAmount(amount);
        sheet->setCompletion([onChosen](double value) { onChosen(value); });
        presentSheet(form, sheet);
    };
    hooks.otherField = [](ViewController* form, qint64 overviewType, qint64 variantType, bool isConvertFromOrder,
                          CreateTransactionHooks::Chosen<QString> onChosen) {
        auto* relay = new OtherFieldRelay(form);
        relay->answer = std::move(onChosen);
        auto* sheet = OtherInfoStoryboard::makeNewOtherField(0, isConvertFromOrder, relay);
        // The check guards only the two assignments; presentSheet() copes with a null sheet
        // itself. Both types are set before presenting so the page knows them when it comes up.
        if (sheet) {
            sheet->overviewType = overviewType;
            sheet->variantType = variantType;
        }
        presentSheet(form, sheet);
    };

    // The form puts a picked line with copies of its lines into the line editor; the draft takes
    // the lines only when the editor saves.
    hooks.products = [](ViewController* form, const std::shared_ptr<TRXCreateNormal>& draft,
                        CreateTransactionHooks::LinePicked onPicked) {
        // The picker is built from a reference to the draft, so a null one has to stop here.
        if (!draft)
            return;
        auto* picker = SelectProductListController::initForDraft(
            *draft, [onPicked](const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse) {
                // A pick without an item is ignored. The warehouse is passed on unchecked, so the
                // form must accept a null one.
                if (item)
                    onPicked(item, warehouse);
            });
        presentSheet(form, picker);
    };
    hooks.editLines = [](ViewController* form, const QList<std::shared_ptr<TransItem>>& lines,
                         CreateTransactionHooks::LinesSaved onSaved) {
        // This hook is given only lines, so the draft, whose type picks the editor, is taken from
        // the form. Any other opener gets no editor and no call back.
        if (const auto draft = draftOf(form))
            openLineEditor(form, *draft, lines, std::move(onSaved));
    };
    hooks.warehouse = [](ViewController* form, const std::shared_ptr<Warehouse>& selected,
                         CreateTransactionHooks::Chosen<std::shared_ptr<Warehouse>> onChosen) {
        SelectResourceOptions options;
        // The none row lets the user clear the warehouse: choosing it calls onChosen with null. As
        // popup is not set, this picker is pushed onto the form's stack, unlike the one for the
        // line screens.
        options.showNone = true;
        options.noneText = platform::localized("TransactionCreate-Unassigned", "Transaction");
        options.selectedID = warehouseID(selected);
        pickResource<Warehouse>(form, SelectTypeWarehouse, options, std::move(onChosen));
    };
    hooks.otherInfo = [](ViewController* form, const OtherInforObject& info,
                         std::function<void(const OtherInforObject&, bool)> onSave) {
        const auto draft = draftOf(form);
        // The page is pushed, not presented, so the form has to sit in a navigation stack; without
        // a stack or a draft nothing opens.
        auto* navigation = form ? form->navigationController() : nullptr;
        if (!draft || !navigation)
            return;
        auto* page = OtherInfoStoryboard::makeOtherInfo(
            *draft, [onSave](const OtherInforObject& edited, bool isBack, bool) { onSave(edited, isBack); });
        if (!page)
            return;
        // The info is handed over before the push, so the page appears with the form's present
        // values. Later edits come back through onSave, not through this object.
        page->infoObject = info;
        navigation->pushViewController(page, true);
    };
    hooks.satisfaction = [](ViewController* form, qint64 csatType) { return Router::gotoCSAT(form, csatType); };
}

void installLinesHooks()
{
    auto& hooks = LinesHooks::shared();
    hooks.warehousePicker = [](ViewController* presenter, qint64 selectedID, const QString& noneText,
                               LinesHooks::WarehouseAnswer answer) {
        SelectResourceOptions options;
        // Line screens get the picker as a popup, so they need no navigation stack of their own
        // for it. The none row answers null here as well.
        options.popup = true;
        options.showNone = true;
        options.noneText = noneText;
        options.selectedID = selectedID;
        pickResource<Warehouse>(presenter, SelectTypeWarehouse, options, std::move(answer));
    };
    hooks.taxPicker = [](ViewController* presenter, const std::shared_ptr<TransTax>& selected,
                         SelectTaxViewControllerDelegate* delegate) {
        // The caller's delegate goes straight to the tax picker, so no relay is needed.
        Router::gotoSelectTax(presenter, selected, delegate);
    };
    hooks.accountPicker = [](ViewController* presenter, qint64 selectedID, LinesHooks::AccountAnswer answer) {
        // Offers the cash and bank accounts, where the other-info page's account hook offers all
        // of them. The answer runs only when an account is picked.
        pickAccount(presenter, SelectTypeAccountCashBank, selectedID, std::move(answer));
    };
    hooks.productCreator = [](ViewController* presenter, LinesHooks::ProductAnswer created) {
        Router::gotoCreateProduct(presenter, std::move(created));
    };
}

void installOtherInfoHooks()
{
    // The tag picker selects several records at once, so it cannot use pickResource(), which
    // answers with one.
    auto& hooks = OtherInfoHooks::shared();
    hooks.tagPicker = [](ViewController* presenter, const OtherInfoHooks::Tags& selected,
                         std::function<void(const OtherInfoHooks::Tags&)> done) {
        SelectResourceOptions options;
        options.popup = true;
        options.header = true;
        options.multipleSelect = true;
        options.tag = SelectTypeTag;
        // Tags already chosen are turned into picker items so they come up ticked; a tag that
        // cannot be turned into one is skipped.
        for (const auto& tag : selected)
            if (auto item = PickerItem::of(SelectTypeTag, tag))
                options.initialSelected.append(*item);
        TableSelectViewControllerDelegate answers;
        answers.didSaveResourcesOfDictionary = [done](TableSelectViewController*,
                                                      const QMap<qint64, PickerItem>& resources) {
            // The result is built anew from the saved map. QMap runs in ascending key order, so
            // the tags come back sorted by key and not in the order they were picked.
            OtherInfoHooks::Tags tags;
            for (const PickerItem& resource : resources)
                if (resource.kind == SelectTypeTag)
                    if (auto tag = resource.as<TransactionTag>())
                        tags.append(tag);
            // Called with an empty list too, which is how clearing every tag reaches the page.
            done(tags);
        };
        Router::gotoSelectResource(presenter, SelectTypeTag, options, answers);
    };
    hooks.accountPicker = [](ViewController* presenter, qint64 selectedID,
                             std::function<void(const std::shared_ptr<Account>&)> done) {
        pickAccount(presenter, SelectTypeAccountAll, selectedID, std::move(done));
    };
}

// The resource pickers' and the contact list picker's contact creation: the view-based contact form.
class CreatedContactRelay : public Relay<ContactCreateViewControllerDelegate> {
public:
    using Relay::Relay;
    std::function<void(const std::shared_ptr<Contact>&)> answer;
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override
    {
        // A null contact is not reported, but the relay still ends below.
        if (answer && contact)
            answer(contact);
        done();
    }
};

void installPickerHooks()
{
    TableSelectViewController::setContactFormMaker(
        [](qint64 contactType, const QString& name, bool fromPopup,
           std::function<void(const std::shared_ptr<Contact>&)> onCreated) -> ViewController* {
            // The form is made without a delegate because the relay needs the form as its owner;
            // the delegate is set once both exist.
            auto* form = ContactRoutes::makeContactCreateForm(contactType, fromPopup, nullptr);
            if (!form)
                return nullptr;
            // Here the owner is the new form, not its opener, so closing the form without creating
            // a contact also removes the relay.
            auto* relay = new CreatedContactRelay(form);
            relay->answer = std::move(onCreated);
            form->setDelegate(relay);
            // Only a null QString means that no name was given; an empty but non-null one is still
            // passed to the form.
            if (!name.isNull())
                form->setContactWithName(name);
            // The form is returned without being shown; presenting it is left to the picker that
            // asked.
            return form;
        });
}

}  // namespace

namespace FormWiring {

// The four steps write to separate places, so their order does not matter, but they must run
// before a screen uses a hook. Calling this again assigns the hooks anew.
void install()
{
    installFormHooks();
    installLinesHooks();
    installOtherInfoHooks();
    installPickerHooks();
}

}  // namespace FormWiring
