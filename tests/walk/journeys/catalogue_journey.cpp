// The owner's road through his catalogue and his contacts: a product made from the products
// section's create button, then edited and deleted from its detail, and a customer made from the
// contacts section's add button, edited and deleted the same way. After every save the detail and
// the list show what was typed, without a pull to refresh, and after a delete the list no longer
// holds the row and a search for it shows the list's no-result view.
#include "journey.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/popover.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "screens/contact/contact_controller.h"
#include "models/contact.h"
#include "models/product.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_detail_transaction_view_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/product/product_controller.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_detail_info_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/warehouse_list_controller.h"

#include <QLineEdit>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

using platform::ui::IndexPath;

// The cases form one story and lean on the order they stand in, which is the order GoogleTest runs
// them in by default. One case signs on, and the product or customer a case makes is edited by the
// next and deleted by the one after. Several cases start with productList() or customerList()
// without opening the section, so they need the screen the case before left. Helpers that use
// ASSERT_ return void, as GoogleTest demands; a failure in one ends that helper alone, and the
// test goes on to its next line.
class CatalogueJourney : public walk::Journey {
protected:
    // The label inside `table` that shows exactly `text`, once the page has brought it into
    // sight; null while the list has no such row.
    static QLabel* listRow(platform::ui::TableView* table, platform::ui::ScrollView* page, const QString& text)
    {
        if (!table)
            return nullptr;
        // findChildren goes through all descendants, so this reaches labels inside cells without
        // knowing how a cell is built. The first match wins.
        for (QLabel* label : table->findChildren<QLabel*>()) {
            // The whole text must match, so a search for "Beras Merah 5kg" passes over "Beras
            // Merah Organik 5kg". isVisibleTo leaves out labels hidden below the table, whose old
            // text could match, yet keeps rows that are just scrolled out of sight.
            if (label->text() != text || !label->isVisibleTo(table))
                continue;
            if (!walk::reachable(label) && page && page->contentWidget()) {
                // The label's top is measured in the page's content, not in the table, because the
                // page is what scrolls here.
                const int top = label->mapTo(page->contentWidget(), QPoint()).y();
                // The 120 leaves room above the row. A label at 900 scrolls the page to 780; one
                // at 80 would give -40, so the offset is held at 0.
                page->setContentOffset(QPoint(0, std::max(0, top - 120)));
            }
            return label;
        }
        return nullptr;
    }

    // Whether the list shows a row with `text` that the user can see.
    static bool listShows(platform::ui::TableView* table, platform::ui::ScrollView* page, const QString& text)
    {
        // Looking also scrolls, through listRow(). That is why callers mostly put this inside
        // waitFor: one round may move the page and a later one find the row in reach.
        return walk::reachable(listRow(table, page, text));
    }

    // Whether any row of the list, seen or scrolled away, shows `text`.
    static bool listHolds(platform::ui::TableView* table, const QString& text)
    {
        // Nothing scrolls here and reach is not asked for, so this is the check for a row being
        // gone. A false from listShows() could also mean the row is present but out of reach. The
        // table must not be null.
        for (QLabel* label : table->findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisibleTo(table))
                return true;
        }
        return false;
    }

    // The form's row at `path`, once it is on the screen where the user can tap it.
    static platform::ui::TableViewCell* formRow(platform::ui::TableView* table, const IndexPath& path)
    {
        platform::ui::TableViewCell* cell = nullptr;
        // Each round scrolls and asks for the cell again, so a table that reloads or moves while
        // the form settles does not leave the helper holding an earlier cell.
        waitFor([&] {
            table->scrollToRow(path);
            cell = table->cellForRowAtIndexPath(path);
            return walk::reachable(cell);
        });
        return cell;
    }

    // Taps the one-line field of the form's row at `path`, empties it and types `text`.
    static void typeIntoRow(platform::ui::TableView* table, const IndexPath& path, const QString& text)
    {
        platform::ui::TableViewCell* cell = formRow(table, path);
        ASSERT_TRUE(cell) << "no row " << path.section << "," << path.row << "\n" << where();
        // findChild searches the cell's descendants too, so the row must have its text field as
        // the one line edit, or at least the first one found.
        auto* field = cell->findChild<QLineEdit*>();
        ASSERT_TRUE(field) << where();
        click(field);
        // Key events go straight to the field, but the wait proves that the tap itself gave it the
        // focus, as it must for a user.
        ASSERT_TRUE(waitFor([&] { return field->hasFocus(); })) << where();
        // With everything selected, the first key typed replaces the old value. This lets the same
        // helper fill an empty form and change a filled one.
        field->selectAll();
        QTest::keyClicks(field, text);
        // The field must hold exactly what was typed, so this helper suits plain text only. A
        // field that reformats its input would never match; amounts go through
        // typeAmountIntoRow().
        ASSERT_TRUE(waitFor([&] { return field->text() == text; })) << "the keys did not reach the field: "
                                                                    << field->text().toStdString();
    }

    // Taps the amount row at `path` (which opens its field), empties it, types `digits` and ends
    // the editing by Return.
    static void typeAmountIntoRow(platform::ui::TableView* table, const IndexPath& path, const QString& digits)
    {
        platform::ui::TableViewCell* cell = formRow(table, path);
        ASSERT_TRUE(cell) << where();
        auto* field = cell->findChild<QLineEdit*>();
        ASSERT_TRUE(field) << where();
        // The tap goes to the cell, not to the field as in typeIntoRow(), because it is the row
        // that opens the field for editing.
        click(cell);
        // Focus alone is not enough: a read-only line edit can have it and still ignore the keys,
        // so both conditions must hold before typing.
        ASSERT_TRUE(waitFor([&] { return field->hasFocus() && !field->isReadOnly(); })) << where();
        field->selectAll();
        // Backspace removes the selected old amount first, so the digits go into an empty field
        // and not into a formatted value.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, digits);
        QTest::keyClick(field, Qt::Key_Return);
        // Either sign counts as the end of editing: the focus has left or the field is read-only
        // again. The amount's text is not compared here; the product cases check it afterwards in
        // the detail, where 45000 reads "Rp. 45.000,00".
        ASSERT_TRUE(waitFor([&] { return !field->hasFocus() || field->isReadOnly(); })) << where();
    }

    // Opens the detail's action list by its bar button and taps its entry `title`.
    static void chooseAction(const QString& title)
    {
        click(waitForShown<QWidget>(QStringLiteral("btnMore")));
        QLabel* entry = nullptr;
        // The entry is looked up afresh each round and must also have faded in, so neither the
        // picture nor the tap comes in the middle of the list's appearance.
        ASSERT_TRUE(waitFor([&] {
            entry = walk::shownLabel(title);
            return entry && fadedIn(entry);
        })) << "the action list has no " << title.toStdString() << "\n" << where();
        picture(QStringLiteral("actions-") + title);
        click(entry);
    }

    // Answers the confirmation on screen with Yes.
    static void confirm(const QString& name)
    {
        ASSERT_TRUE(waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; })) << where();
        picture(name);
        // The button is looked up again for the tap, so no pointer is kept across the picture
        // taken in between.
        click(walk::shownButton(QStringLiteral("Yes")));
    }

    // A search of `list` for `name` by its search field finds nothing: the list's no-result view
    // ("No Result Found", "Try another keyword") in place of the rows; then the field emptied
    // brings the full list back.
    template <class List>
    static void searchFindsNothing(List* list, const QString& name, const QString& picture)
    {
        // The template serves both the product and the contact list; a list needs only
        // txtSearch(), isSearching(), emptyView() and tableView(). The search field must be empty
        // on entry, since the name is typed without clearing it first.
        QLineEdit* field = list->txtSearch();
        click(field);
        ASSERT_TRUE(waitFor([&] { return field->hasFocus(); })) << where();
        QTest::keyClicks(field, name);
        // The view turns visible while a banner may still slide over it: wait until the user sees it.
        ASSERT_TRUE(waitFor([&] { return list->isSearching() && walk::reachable(list->emptyView()->textLabel()); }))
            << walk::describeCover(list->emptyView()->textLabel()).toStdString() << where();
        EXPECT_EQ(list->emptyView()->textLabel()->text(), QStringLiteral("No Result Found"));
        EXPECT_EQ(list->emptyView()->detailTextLabel()->text(), QStringLiteral("Try another keyword"));
        // The parameter named picture hides the inherited function of that name, so the call has
        // to be qualified with the class.
        CatalogueJourney::picture(picture);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Waiting for the rows to return leaves the list unfiltered for the next case, which would
        // otherwise look for its rows in an empty search result.
        ASSERT_TRUE(waitFor([&] { return !list->isSearching() && list->tableView()->isVisible(); })) << where();
    }

    // --- Products ---

    static ProductListController* productList()
    {
        // This waits for the products section but does not open it; a test coming from another
        // section calls openSection() first.
        auto* section = waitForScreen<ProductController>();
        if (!section)
            return nullptr;
        // value(0) gives null when there is no such page, and qobject_cast passes null on, so a
        // missing page ends in the null return below and not in a crash.
        auto* list = qobject_cast<ProductListController*>(section->pages().value(0));
        // Initials present mean that products have arrived. A catalogue with no products at all
        // would therefore count as not loaded and answer null after the wait, so the tests need at
        // least one product to remain.
        if (list && waitFor([&] { return !list->initials().isEmpty() && list->tableView()->isVisible(); }))
            return list;
        return nullptr;
    }

    // Waits for the product detail on top to show the product named `name`; answers its
    // information page.
    static ProductDetailInfoController* productDetailShowing(const QString& name)
    {
        ProductDetailInfoController* info = nullptr;
        // The screen, its page and the name label are all looked up again each round, because the
        // detail may open or reload meanwhile. The first load must be over as well, so that code
        // and price can be read after the name.
        waitFor([&] {
            auto* detail = topScreen<ProductDetailController>();
            info = detail ? detail->productDetailInfo() : nullptr;
            auto* shownName = shown<QLabel>(QStringLiteral("lblName"));
            return info && !info->isFirstLoading() && shownName && shownName->text() == name;
        });
        return info;
    }

    // Reads the label with this object name once, without waiting. When no such label is on screen
    // the answer is an empty string, so a comparison fails with a readable message and no null is
    // dereferenced. Where a value may arrive later, callers put this inside waitFor.
    static QString detailText(const char* label)
    {
        auto* shownLabel = shown<QLabel>(QLatin1String(label));
        return shownLabel ? shownLabel->text() : QString();
    }

    // From the detail on top, by its back button, to the products section.
    static void backToProducts()
    {
        click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
        // Both halves are needed: the detail must be gone and the section on top, or the next tap
        // could land while the screens are still changing.
        ASSERT_TRUE(waitFor([] { return walk::noneShown<ProductDetailController>() && topScreen<ProductController>(); }))
            << where();
    }

    // --- Customers ---

    static ContactListController* customerList()
    {
        auto* section = waitForScreen<ContactController>();
        if (!section)
            return nullptr;
        // Page 0 is the customers' and page 1 the vendors'. Both are ContactListController, so the
        // cast cannot tell them apart; only the index does.
        auto* list = qobject_cast<ContactListController*>(section->pages().value(0));
        // As with products, an empty index of letters counts as not loaded, so the list must hold
        // at least one contact.
        if (list && waitFor([&] { return !list->alphabets().isEmpty() && list->tableView()->isVisible(); }))
            return list;
        return nullptr;
    }

    // Waits for the contact detail on top to show the contact named `name`.
    static bool contactDetailShowing(const QString& name)
    {
        // The action list must be filled too, because the edit and delete cases call
        // chooseAction() straight afterwards. The check fits vendors as well as customers; the
        // register case uses it for a vendor.
        return waitFor([&] {
            auto* detail = topScreen<ContactDetailController>();
            auto* shownName = shown<QLabel>(QStringLiteral("lblContactName"));
            return detail && detail->contactDetailInfo() && !detail->actionsArray().isEmpty() && shownName &&
                   shownName->text() == name;
        });
    }

    // The new contact's form on top, once the company's default accounts are in and its account
    // rows no longer spin: a Create tapped before them is refused by their check.
    static CreateContactController* newContactForm()
    {
        auto* form = waitForScreen<CreateContactController>();
        // Both account pointers start the form's readiness here. The edit case does not use this
        // helper and waits for the name to be filled in instead.
        if (form && waitFor([&] { return form->contact()->accountReceivable && form->contact()->accountPayable; }))
            return form;
        return nullptr;
    }

    // The contacts' twin of backToProducts(). It does not choose a tab, so a test that needs the
    // customer page after it must tap that tab itself.
    static void backToContacts()
    {
        click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
        ASSERT_TRUE(waitFor([] { return walk::noneShown<ContactDetailController>() && topScreen<ContactController>(); }))
            << where();
    }

    // These names tie the cases together: one case types a name and later ones look for it. The
    // edited customer name begins with the old one, so the checks that the old name is gone work
    // only because labels are compared whole.
    static inline const QString kProduct = QStringLiteral("Beras Merah 5kg");
    static inline const QString kProductCode = QStringLiteral("BM-5KG");
    static inline const QString kProductEdited = QStringLiteral("Beras Merah Organik 5kg");
    static inline const QString kCustomer = QStringLiteral("Ahmad Fauzi");
    static inline const QString kCustomerEdited = QStringLiteral("Ahmad Fauzi Rahman");
    // A second name, because the first customer has been deleted by the time this one is made. No
    // case deletes this one, so it stays in the list.
    static inline const QString kOtherCustomer = QStringLiteral("Aditya Pratama");
};

// Has to run first: no other case here signs on, and all of them need the signed-on app this one
// leaves behind.
TEST_F(CatalogueJourney, TheOwnerSignsOn)
{
    leaveWalkthrough();
    signOnByKeys(QString());
}

// The logo the section puts up in the title bar stays there when its second tab first opens and
// its page loads, and while the user goes back and forth between the tabs.
TEST_F(CatalogueJourney, TheTitleBarsLogoStaysWhenTheSecondTabOfProductsOrContactsFirstOpens)
{
    // In the bar, under the (empty) title.
    const auto logoShown = [] {
        return !walk::shownNamed(QStringLiteral("navigationBarLogo"), QWidget::staticMetaObject).isEmpty();
    };

    openSection(QStringLiteral("Products"));
    auto* products = waitForScreen<ProductController>();
    ASSERT_TRUE(products) << where();
    ASSERT_TRUE(waitFor(logoShown)) << where();
    click(products->warehouseButton());
    // The page is fetched right after the tap with no wait, so it has to exist by the time click()
    // returns.
    auto* warehouses = qobject_cast<WarehouseListController*>(products->pages().value(1));
    ASSERT_TRUE(warehouses) << where();
    // The logo is judged only after the tab is chosen, its request has ended and its table is in
    // reach, since the page's loading is one of the moments at which the logo must not vanish.
    ASSERT_TRUE(waitFor([&] { return products->selectedMenu() == ProductMenu::warehouse && !warehouses->isCallingApi() &&
                                     walk::reachable(warehouses->tableView()); }))
        << where();
    // Read once, with no wait: a logo that went away and came back later should not pass here as
    // one that stayed.
    EXPECT_TRUE(logoShown()) << where();
    picture(QStringLiteral("warehouses-with-the-logo"));
    click(products->productButton());
    ASSERT_TRUE(waitFor([&] { return products->selectedMenu() == ProductMenu::product; })) << where();
    EXPECT_TRUE(logoShown()) << where();

    // The same walk through contacts, where a filled index of letters is the sign that the vendors
    // have loaded. It ends on the customer tab.
    openSection(QStringLiteral("Contacts"));
    auto* contacts = waitForScreen<ContactController>();
    ASSERT_TRUE(contacts) << where();
    ASSERT_TRUE(waitFor(logoShown)) << where();
    click(contacts->vendorButton());
    auto* vendors = qobject_cast<ContactListController*>(contacts->pages().value(1));
    ASSERT_TRUE(vendors) << where();
    ASSERT_TRUE(waitFor([&] { return contacts->selectedMenu() == ContactMenu::vendor && !vendors->alphabets().isEmpty() &&
                                     walk::reachable(vendors->tableView()); }))
        << where();
    EXPECT_TRUE(logoShown()) << where();
    picture(QStringLiteral("vendors-with-the-logo"));
    click(contacts->customerButton());
    ASSERT_TRUE(waitFor([&] { return contacts->selectedMenu() == ContactMenu::customer; })) << where();
    EXPECT_TRUE(logoShown()) << where();
}

// The products section opened again from the side menu comes back as it was left: a search
// stays in its field with its results, and emptying the field brings the whole list back.
TEST_F(CatalogueJourney, AProductSearchStaysWithItsResultsWhenTheMenuOpensProductsAgain)
{
    openSection(QStringLiteral("Products"));
    ProductListController* list = productList();
    ASSERT_TRUE(list) << where();
    // The names come from the list's data, not from its labels, so rows scrolled out of sight
    // count too. A null product adds an empty name, which makes the coffee check below fail.
    const auto names = [&] {
        QStringList shown;
        for (const auto& group : list->groups()) {
            for (const auto& product : group)
                shown << (product ? product->name : QString());
        }
        return shown;
    };
    // all_of is true for an empty list, so the check for emptiness is what keeps a search without
    // results from passing. The names are matched with a capital K, as contains() minds case,
    // though the search is typed as "kopi".
    const auto onlyCoffee = [&] {
        const QStringList shown = names();
        return list->isSearching() && !shown.isEmpty() &&
               std::all_of(shown.begin(), shown.end(), [](const QString& name) { return name.contains(QStringLiteral("Kopi")); });
    };
    // Counted before anything is typed; the last step compares with it to tell that the whole list
    // is back.
    const qsizetype everything = names().size();
    click(list->txtSearch());
    QTest::keyClicks(list->txtSearch(), QStringLiteral("kopi"));
    ASSERT_TRUE(waitFor(onlyCoffee)) << names().join(QStringLiteral(" | ")).toStdString() << "\n" << where();
    picture(QStringLiteral("products-searched"));

    openSection(QStringLiteral("Contacts"));
    ASSERT_TRUE(waitForScreen<ContactController>()) << where();
    openSection(QStringLiteral("Products"));
    // The same pointer must come back: the section kept its page and did not build a new one. The
    // lines below also go on using the old pointer.
    ASSERT_EQ(productList(), list) << where();
    // The field and the list say the same: the search of "kopi".
    EXPECT_EQ(list->txtSearch()->text(), QStringLiteral("kopi"));
    // Checked at once, without waitFor, so the results have to be there when the section returns.
    EXPECT_TRUE(onlyCoffee()) << names().join(QStringLiteral(" | ")).toStdString();
    picture(QStringLiteral("products-searched-again"));

    // The field is emptied by keys alone, Ctrl+A and then Backspace, so the list has to react to
    // the editing itself.
    click(list->txtSearch());
    QTest::keyClick(list->txtSearch(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list->txtSearch(), Qt::Key_Backspace);
    ASSERT_TRUE(waitFor([&] { return !list->isSearching() && names().size() == everything; }))
        << names().join(QStringLiteral(" | ")).toStdString() << "\n" << where();
}

// The start of the product's three cases. It leaves the new product in the list and the products
// section on screen, which the edit case needs.
TEST_F(CatalogueJourney, ANewProductOpensInItsDetailWithTheTypedValuesAndShowsInTheList)
{
    openSection(QStringLiteral("Products"));
    ProductListController* list = productList();
    ASSERT_TRUE(list) << where();
    // Checked over all rows, seen or not: a product of this name left from before would let the
    // later check pass without the save having worked.
    ASSERT_FALSE(listHolds(list->tableView(), kProduct));
    picture(QStringLiteral("products"));

    ASSERT_TRUE(waitFor([&] { return walk::reachable(list->addButton()); })) << where();
    click(list->addButton());
    auto* form = waitForScreen<ProductCreateController>();
    ASSERT_TRUE(form) << where();
    // The company's defaults (unit, accounts) are in once the form stops loading.
    ASSERT_TRUE(waitFor([&] { return !form->isCallingApi(); })) << where();
    typeIntoRow(form->tableView(), IndexPath::forRow(0, ProductCreateController::ProductCreateSectionGeneral), kProduct);
    typeIntoRow(form->tableView(), IndexPath::forRow(1, ProductCreateController::ProductCreateSectionGeneral), kProductCode);
    // "I sell this product" opens the selling rows.
    platform::ui::TableViewCell* sells =
        formRow(form->tableView(), IndexPath::forRow(0, ProductCreateController::ProductCreateSectionSellInfo));
    ASSERT_TRUE(sells) << where();
    // The switch must start off, because the single tap below flips it; from on, the tap would
    // close the selling rows.
    ASSERT_FALSE(form->stateOfISellSwitch());
    click(sells->findChild<QWidget*>(QStringLiteral("switchPIN")));
    // The table must have grown as well as the switch turned: the price is row 1 of this section,
    // and it can be reached only once the section has its 4 rows.
    ASSERT_TRUE(waitFor([&] {
        return form->stateOfISellSwitch() && form->tableView()->numberOfRowsInSection(ProductCreateController::ProductCreateSectionSellInfo) == 4;
    })) << where();
    typeAmountIntoRow(form->tableView(), IndexPath::forRow(1, ProductCreateController::ProductCreateSectionSellInfo),
                      QStringLiteral("45000"));
    picture(QStringLiteral("product-form-filled"));
    click(form->saveButton());

    // No tap leads here: saving itself must replace the form with the new product's detail.
    ProductDetailInfoController* info = productDetailShowing(kProduct);
    ASSERT_TRUE(info) << "the new product's detail does not show it\n" << where();
    EXPECT_TRUE(walk::noneShown<ProductCreateController>());
    EXPECT_EQ(detailText("lblCode"), QStringLiteral("Code: ") + kProductCode);
    EXPECT_EQ(detailText("lblSellingPrice"), QStringLiteral("Rp. 45.000,00"));
    picture(QStringLiteral("product-detail-new"));

    backToProducts();
    // The list is the one fetched before the form opened, so this also shows that the existing
    // page takes in the new product.
    EXPECT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kProduct); }))
        << "the new product is not in the list\n" << where();
    EXPECT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), QStringLiteral("Selling Price: Rp. 45.000,00")); }))
        << where();
    picture(QStringLiteral("products-with-new"));
}

TEST_F(CatalogueJourney, AnEditOfTheProductShowsInItsDetailAndInTheList)
{
    // The section is not opened here; the case before ended on it.
    ProductListController* list = productList();
    ASSERT_TRUE(list) << where();
    ASSERT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kProduct); })) << where();
    click(listRow(list->tableView(), list->scrollView(), kProduct));
    ASSERT_TRUE(productDetailShowing(kProduct)) << where();

    chooseAction(QStringLiteral("Edit"));
    auto* form = waitForScreen<ProductCreateController>();
    ASSERT_TRUE(form) << where();
    // Waits until the form holds the stored name. Text typed before that could be overwritten when
    // the product's values come in.
    ASSERT_TRUE(waitFor([&] { return !form->isCallingApi() && form->nameOfProduct() == kProduct; })) << where();
    typeIntoRow(form->tableView(), IndexPath::forRow(0, ProductCreateController::ProductCreateSectionGeneral), kProductEdited);
    // The switch is left alone: the product was saved as one that is sold, so its price row is
    // already open at row 1.
    typeAmountIntoRow(form->tableView(), IndexPath::forRow(1, ProductCreateController::ProductCreateSectionSellInfo),
                      QStringLiteral("52500"));
    picture(QStringLiteral("product-form-edited"));
    click(form->saveButton());

    ASSERT_TRUE(waitFor([] { return walk::noneShown<ProductCreateController>(); })) << where();
    ASSERT_TRUE(productDetailShowing(kProductEdited)) << "the detail does not show the edit\n" << where();
    // The code was not touched in the form, so this shows that an edit keeps the fields it did not
    // change.
    EXPECT_EQ(detailText("lblCode"), QStringLiteral("Code: ") + kProductCode);
    // Polled, unlike the code above, because the price may be refreshed a moment after the name.
    // 52500 must read "Rp. 52.500,00".
    EXPECT_TRUE(waitFor([] { return detailText("lblSellingPrice") == QStringLiteral("Rp. 52.500,00"); }))
        << detailText("lblSellingPrice").toStdString();
    picture(QStringLiteral("product-detail-edited"));

    backToProducts();
    EXPECT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kProductEdited); }))
        << "the list does not show the edit\n" << where();
    // With the new name already seen, the old one must be gone from every row, or the edit would
    // have added a product instead of changing it.
    EXPECT_FALSE(listHolds(list->tableView(), kProduct)) << "the list still shows the old name";
    EXPECT_TRUE(listShows(list->tableView(), list->scrollView(), QStringLiteral("Selling Price: Rp. 52.500,00")));
    picture(QStringLiteral("products-with-edited"));
}

TEST_F(CatalogueJourney, DeletingTheProductTakesItOutOfTheList)
{
    ProductListController* list = productList();
    ASSERT_TRUE(list) << where();
    ASSERT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kProductEdited); })) << where();
    click(listRow(list->tableView(), list->scrollView(), kProductEdited));
    ASSERT_TRUE(productDetailShowing(kProductEdited)) << where();

    chooseAction(QStringLiteral("Delete"));
    confirm(QStringLiteral("product-delete-confirm"));
    // There is no tap on the back button: deleting must close the detail by itself and return to
    // the section.
    ASSERT_TRUE(waitFor([] { return walk::noneShown<ProductDetailController>() && topScreen<ProductController>(); }))
        << where();
    // Absence is polled too, since the list may still hold the row for a moment after the section
    // is back on top.
    EXPECT_TRUE(waitFor([&] { return !listHolds(list->tableView(), kProductEdited); }))
        << "the deleted product is still in the list\n" << where();
    // The rest of the catalogue is still there.
    EXPECT_TRUE(listShows(list->tableView(), list->scrollView(), QStringLiteral("Buku Tulis A5"))) << where();
    picture(QStringLiteral("products-after-delete"));
    // A search for it finds nothing.
    searchFindsNothing(list, kProductEdited, QStringLiteral("products-search-deleted"));
}

TEST_F(CatalogueJourney, ANewCustomerOpensInItsDetailWithTheTypedValuesAndShowsInTheList)
{
    openSection(QStringLiteral("Contacts"));
    // The section is kept beside its list because the add button and the chosen tab belong to it.
    auto* section = waitForScreen<ContactController>();
    ASSERT_TRUE(section) << where();
    ContactListController* list = customerList();
    ASSERT_TRUE(list) << where();
    ASSERT_FALSE(listHolds(list->tableView(), kCustomer));
    picture(QStringLiteral("customers"));

    ASSERT_TRUE(waitFor([&] { return walk::reachable(section->floatingButton()); })) << where();
    click(section->floatingButton());
    QWidget* item = nullptr;
    // The menu's entry is found by object name and must be both in reach and faded in, or the tap
    // could come while the menu is still opening.
    ASSERT_TRUE(waitFor([&] {
        item = shown<QWidget>(QStringLiteral("customerItem"));
        return walk::reachable(item) && fadedIn(item);
    })) << where();
    picture(QStringLiteral("contacts-add-menu"));
    click(item);
    auto* form = newContactForm();
    ASSERT_TRUE(form) << where();
    // Rows 0, 1 and 3 take the name, the email and the phone number; row 2 is left as it is.
    typeIntoRow(form->tableView(), IndexPath::forRow(0, ContactCreateSectionGeneral), kCustomer);
    typeIntoRow(form->tableView(), IndexPath::forRow(1, ContactCreateSectionGeneral), QStringLiteral("ahmad@pelanggan.test"));
    typeIntoRow(form->tableView(), IndexPath::forRow(3, ContactCreateSectionGeneral), QStringLiteral("0215550177"));
    picture(QStringLiteral("customer-form-filled"));
    click(form->saveButton());

    ASSERT_TRUE(contactDetailShowing(kCustomer)) << "the new customer's detail does not show it\n" << where();
    EXPECT_TRUE(walk::noneShown<CreateContactController>());
    EXPECT_EQ(detailText("lblEmail"), QStringLiteral("ahmad@pelanggan.test"));
    EXPECT_EQ(detailText("lblPhoneNumber"), QStringLiteral("0215550177"));
    picture(QStringLiteral("customer-detail-new"));

    backToContacts();
    // Making a customer must bring the user back to the customer tab, where the list below is
    // looked at.
    EXPECT_EQ(section->selectedMenu(), ContactMenu::customer);
    EXPECT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kCustomer); }))
        << "the new customer is not in the list\n" << where();
    picture(QStringLiteral("customers-with-new"));
}

TEST_F(CatalogueJourney, AnEditOfTheCustomerShowsInItsDetailAndInTheList)
{
    ContactListController* list = customerList();
    ASSERT_TRUE(list) << where();
    ASSERT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kCustomer); })) << where();
    click(listRow(list->tableView(), list->scrollView(), kCustomer));
    ASSERT_TRUE(contactDetailShowing(kCustomer)) << where();

    chooseAction(QStringLiteral("Edit"));
    auto* form = waitForScreen<CreateContactController>();
    ASSERT_TRUE(form) << where();
    // The stored name in its row is the sign that the form has been filled; typing earlier could
    // be undone by the values coming in.
    ASSERT_TRUE(waitFor([&] { return form->valueOfRow(ContactCreateCellName) == kCustomer; })) << where();
    typeIntoRow(form->tableView(), IndexPath::forRow(0, ContactCreateSectionGeneral), kCustomerEdited);
    // Name and phone change while the email stays, so the detail can show both that the edit
    // arrived and that the rest was kept.
    typeIntoRow(form->tableView(), IndexPath::forRow(3, ContactCreateSectionGeneral), QStringLiteral("0215550188"));
    picture(QStringLiteral("customer-form-edited"));
    click(form->saveButton());

    ASSERT_TRUE(waitFor([] { return walk::noneShown<CreateContactController>(); })) << where();
    ASSERT_TRUE(contactDetailShowing(kCustomerEdited)) << "the detail does not show the edit\n" << where();
    EXPECT_EQ(detailText("lblEmail"), QStringLiteral("ahmad@pelanggan.test"));
    // Polled because the phone number may follow the name; the message reads the label again to
    // show what it held at the end.
    EXPECT_TRUE(waitFor([] { return detailText("lblPhoneNumber") == QStringLiteral("0215550188"); }))
        << detailText("lblPhoneNumber").toStdString();
    picture(QStringLiteral("customer-detail-edited"));

    backToContacts();
    EXPECT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kCustomerEdited); }))
        << "the list does not show the edit\n" << where();
    EXPECT_FALSE(listHolds(list->tableView(), kCustomer)) << "the list still shows the old name";
    picture(QStringLiteral("customers-with-edited"));
}

TEST_F(CatalogueJourney, DeletingTheCustomerTakesItOutOfTheList)
{
    ContactListController* list = customerList();
    ASSERT_TRUE(list) << where();
    ASSERT_TRUE(waitFor([&] { return listShows(list->tableView(), list->scrollView(), kCustomerEdited); })) << where();
    click(listRow(list->tableView(), list->scrollView(), kCustomerEdited));
    ASSERT_TRUE(contactDetailShowing(kCustomerEdited)) << where();

    chooseAction(QStringLiteral("Delete"));
    confirm(QStringLiteral("customer-delete-confirm"));
    // As with the product, the detail must close by itself after the confirmation.
    ASSERT_TRUE(waitFor([] { return walk::noneShown<ContactDetailController>() && topScreen<ContactController>(); }))
        << where();
    EXPECT_TRUE(waitFor([&] { return !listHolds(list->tableView(), kCustomerEdited); }))
        << "the deleted customer is still in the list\n" << where();
    // Another customer must still be there; an emptied list would also satisfy the check above.
    EXPECT_TRUE(listShows(list->tableView(), list->scrollView(), QStringLiteral("Agus Prasetyo"))) << where();
    picture(QStringLiteral("customers-after-delete"));
    // A search for them finds nothing.
    searchFindsNothing(list, kCustomerEdited, QStringLiteral("customers-search-deleted"));
}

TEST_F(CatalogueJourney, ACustomerMadeOnTheVendorPageShowsInTheCustomerList)
{
    auto* section = waitForScreen<ContactController>();
    ASSERT_TRUE(section) << where();
    // Fetched while the customer page is still showing, so that the same list object can be
    // checked after the work done from the vendor page.
    ContactListController* customers = customerList();
    ASSERT_TRUE(customers) << where();
    click(section->vendorButton());
    ASSERT_TRUE(waitFor([&] { return section->selectedMenu() == ContactMenu::vendor; })) << where();
    auto* vendors = qobject_cast<ContactListController*>(section->pages().value(1));
    ASSERT_TRUE(vendors) << where();
    // The vendors must be loaded before the customer is made, or the final check that they do not
    // hold the customer could pass on an empty list.
    ASSERT_TRUE(waitFor([&] { return !vendors->alphabets().isEmpty() && walk::reachable(vendors->tableView()); })) << where();

    // The add button's customer entry, from the vendor page.
    click(section->floatingButton());
    QWidget* item = nullptr;
    ASSERT_TRUE(waitFor([&] {
        item = shown<QWidget>(QStringLiteral("customerItem"));
        return walk::reachable(item) && fadedIn(item);
    })) << where();
    click(item);
    auto* form = newContactForm();
    ASSERT_TRUE(form) << where();
    // Only the name is typed, so the save also relies on a name and the default accounts being
    // enough.
    typeIntoRow(form->tableView(), IndexPath::forRow(0, ContactCreateSectionGeneral), kOtherCustomer);
    click(form->saveButton());
    ASSERT_TRUE(contactDetailShowing(kOtherCustomer)) << where();
    backToContacts();

    // The customer page shows the new customer at once.
    click(section->customerButton());
    ASSERT_TRUE(waitFor([&] { return section->selectedMenu() == ContactMenu::customer; })) << where();
    EXPECT_TRUE(waitFor([&] { return listShows(customers->tableView(), customers->scrollView(), kOtherCustomer); }))
        << "the customer list lacks the customer made on the vendor page\n" << where();
    // Both pages are the same class, so this guards against the new contact being added to the
    // page it was made from.
    EXPECT_FALSE(listHolds(vendors->tableView(), kOtherCustomer)) << "a customer is listed among the vendors";
    picture(QStringLiteral("customers-with-one-made-on-vendors"));
}

// Sentosa Bahan Baku's register: every row opens the stored document whose number it shows.
TEST_F(CatalogueJourney, EveryRowOfAVendorsRegisterOpensTheDocumentItNames)
{
    const QString vendor = QStringLiteral("Sentosa Bahan Baku");
    auto* section = waitForScreen<ContactController>();
    ASSERT_TRUE(section) << where();
    click(section->vendorButton());
    ASSERT_TRUE(waitFor([&] { return section->selectedMenu() == ContactMenu::vendor; })) << where();
    auto* vendors = qobject_cast<ContactListController*>(section->pages().value(1));
    ASSERT_TRUE(vendors) << where();
    ASSERT_TRUE(waitFor([&] { return listShows(vendors->tableView(), vendors->scrollView(), vendor); })) << where();
    click(listRow(vendors->tableView(), vendors->scrollView(), vendor));
    ASSERT_TRUE(contactDetailShowing(vendor)) << where();
    // Kept so that, after each document, the test can tell that this very detail is on top again.
    auto* detail = topScreen<ContactDetailController>();
    click(waitForShown<QWidget>(QStringLiteral("transactionButton")));
    ContactDetailTransactionViewController* page = nullptr;
    // The page is asked for each round because it may appear only after the tap. The contact's
    // transactions must be in and the table must have sections, or the loops below would start
    // with nothing to open.
    ASSERT_TRUE(waitFor([&] {
        page = detail->contactDetailTransaction();
        return page && page->contact() && !page->contact()->transactions.isEmpty() &&
               page->tableView()->numberOfSections() > 0;
    })) << where();
    picture(QStringLiteral("vendor-register"));

    int opened = 0;
    platform::ui::TableView* table = page->tableView();
    // The counts are asked of the table on every pass, so the loops follow the table as it is
    // after each return from a document.
    for (int group = 0; group < table->numberOfSections(); ++group) {
        for (int row = 0; row < table->numberOfRowsInSection(group); ++row) {
            const IndexPath path = IndexPath::forRow(row, group);
            // The table's section and row are used as the indexes into the transactions grouped by
            // date, so the two must keep the same order. The number is copied before the document
            // opens and does not depend on the page afterwards.
            const QString number = page->contact()->transactionPerDate.value(group).value(row)->transactionNo;
            table->scrollToRow(path);
            platform::ui::TableViewCell* cell = nullptr;
            ASSERT_TRUE(waitFor([&] { return walk::reachable(cell = table->cellForRowAtIndexPath(path)); })) << where();
            click(cell);
            // The document's title is the number with "#" in front. This is an EXPECT, so one row
            // that opens the wrong document is reported and the others are still tried.
            EXPECT_TRUE(waitFor([&] { return shownDocumentNumber() == QLatin1Char('#') + number; }))
                << "the row of " << number.toStdString() << " opens " << shownDocumentNumber().toStdString() << "\n"
                << where();
            // Slashes would read as folders in a file name, so "A/1" becomes "A-1". replace()
            // changes the string it is called on, hence the copy of the constant.
            picture(QStringLiteral("vendor-register-") + QString(number).replace(QLatin1Char('/'), QLatin1Char('-')));
            click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
            // The next row can be tapped only when the register's own detail is back on top, not
            // merely another contact detail.
            ASSERT_TRUE(waitFor([&] { return topScreen<ContactDetailController>() == detail; })) << where();
            ++opened;
        }
    }
    // The exact count keeps the test from passing when rows are missing, since the loops check
    // nothing for a row that is not there.
    EXPECT_EQ(opened, 3);  // its invoice, the payment of it and its order
    backToContacts();
}

}  // namespace
