#pragma once

// The steps of a journey through documents: their list rows as the user sees them, the detail's
// floating menu and status, and saving an entry form by its create button and the sheet's choice.

#include "journey.h"

#include "platform/ui/floating_action_button.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace walk {

class DocumentJourney : public Journey {
protected:
    // The list row the user sees of the document numbered `number` ("SQ/00003").
    static TransactionListCell* rowOf(const QString& number)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (TransactionListCell* cell : top->findChildren<TransactionListCell*>()) {
                if (cell->isVisible() && cell->lblTitle && cell->lblTitle->text().endsWith(QLatin1Char('#') + number) &&
                    walk::reachable(cell->lblTitle))
                    return cell;
            }
        }
        return nullptr;
    }

    // The numbers of the rows of kind `prefix` ("SQ/") the user sees in the list on top.
    static QStringList shownNumbers(const QString& prefix)
    {
        QStringList numbers;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (TransactionListCell* cell : top->findChildren<TransactionListCell*>()) {
                if (!cell->isVisible() || !cell->lblTitle || !walk::reachable(cell->lblTitle))
                    continue;
                const QString title = cell->lblTitle->text();
                const qsizetype at = title.lastIndexOf(QLatin1Char('#'));
                if (at >= 0 && title.mid(at + 1).startsWith(prefix))
                    numbers << title.mid(at + 1);
            }
        }
        return numbers;
    }

    // Opens the detail of the row of `number` in the list on top.
    static void openRow(const QString& number)
    {
        ASSERT_TRUE(waitFor([&] { return rowOf(number) != nullptr; })) << number.toStdString() << "\n" << where();
        click(rowOf(number)->lblTitle);
        ASSERT_TRUE(waitFor([&] { return shownDocumentNumber() == QLatin1Char('#') + number; })) << where();
    }

    // The entry titled `title` of the floating menu of the detail on top, once the menu is open.
    static platform::ui::FloatingActionButtonItem* menuItem(const QString& title)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (auto* item : top->findChildren<platform::ui::FloatingActionButtonItem*>()) {
                if (item->title().compare(title, Qt::CaseInsensitive) == 0 && walk::reachable(item) && fadedIn(item))
                    return item;
            }
        }
        return nullptr;
    }

    // The detail's floating menu, its entry `title`.
    static void tapDetailMenu(const QString& title)
    {
        auto* button = waitForShown<QWidget>(QStringLiteral("btnAction"));
        ASSERT_TRUE(button && waitFor([&] { return walk::reachable(button); })) << where();
        click(button);
        ASSERT_TRUE(waitFor([&] { return menuItem(title) != nullptr && platform::ui::Animation::running() == 0; }))
            << title.toStdString() << "\n" << where();
        click(menuItem(title));
    }

    // The detail's options button, then its sheet's entry `title`.
    static void tapDetailOption(const QString& title)
    {
        auto* options = waitForShown<QWidget>(QStringLiteral("btnOption"));
        ASSERT_TRUE(options && waitFor([&] { return walk::reachable(options); })) << where();
        click(options);
        ASSERT_TRUE(waitFor([&] { return walk::shownButton(title) != nullptr; })) << title.toStdString() << "\n" << where();
        click(walk::shownButton(title));
    }

    // The form's create button, then the choice `choice` of its sheet; waits for the saved
    // document's detail and answers its number.
    static QString createFromForm(const QString& choice, const QString& prefix)
    {
        click(waitForShown<QWidget>(QStringLiteral("btnAction")));
        if (!waitFor([&] {
                auto* create = walk::shownButton(choice);
                return create && fadedIn(create) && platform::ui::Animation::running() == 0;
            })) {
            ADD_FAILURE() << "no choice " << choice.toStdString() << "\n" << where();
            return {};
        }
        click(walk::shownButton(choice));
        if (!waitFor([&] { return walk::noneShown<CreateTransactionController>() &&
                                  shownDocumentNumber().startsWith(QLatin1Char('#') + prefix); }, 30000)) {
            ADD_FAILURE() << "no detail of the new " << prefix.toStdString() << "\n" << where();
            return {};
        }
        return shownDocumentNumber().mid(1);
    }

    // Back from the detail on top by its back button, to the detail of `to` ("SQ/00003") or, without
    // one, to the section below.
    static void leaveDetail(const QString& to = {})
    {
        // The detail may still be reading the document again after a save (its loading view on top).
        TransactionDetailController* detail = nullptr;
        ASSERT_TRUE(waitFor([&] { return (detail = topScreen<TransactionDetailController>()) != nullptr; })) << where();
        click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
        if (to.isEmpty()) {
            ASSERT_TRUE(waitFor([] {
                return topScreen<SectionContainerController>() != nullptr && walk::noneShown<TransactionDetailController>();
            })) << where();
        } else {
            ASSERT_TRUE(waitFor([&] {
                return topScreen<TransactionDetailController>() != detail && shownDocumentNumber() == QLatin1Char('#') + to;
            })) << where();
        }
    }

    // The balance due the entry form on top shows.
    static QString formBalanceDue()
    {
        auto* cell = shown<QWidget>(QStringLiteral("vTotals"));
        auto* value = cell ? cell->findChild<QLabel*>(QStringLiteral("lblBalanceDueValue")) : nullptr;
        return value ? value->text() : QString();
    }

    template <class Page>
    static Page* pageOf(SectionContainerController* section)
    {
        for (platform::ui::ViewController* page : section->pages()) {
            if (auto* typed = qobject_cast<Page*>(page))
                return typed;
        }
        return nullptr;
    }

    // Taps the amount field `field`, erases the amount it shows key by key from its end and types
    // `digits`, as the user does.
    static void retypeAmount(QLineEdit* field, const QString& digits)
    {
        click(field);
        QTest::keyClick(field, Qt::Key_End);
        for (int key = 0; key < 24 && figures(field->text()).toLongLong() != 0; ++key)
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, digits);
    }

    // The person `name` found by `search` in the person picker, and a line of the coffee whose
    // unit price is typed as `price`, on the entry form on top.
    static void fillPersonAndLine(CreateTransactionController* form, const QString& search, const QString& name,
                                  const QString& price)
    {
        click(waitForShown<QWidget>(QStringLiteral("vEmptyPerson")));
        auto* searchField = waitForShown<QLineEdit>(QStringLiteral("txtSearch"));
        ASSERT_TRUE(searchField) << where();
        click(searchField);
        QTest::keyClicks(QApplication::focusWidget(), search);
        ASSERT_TRUE(waitFor([&] { return walk::shownLabel(name) != nullptr; })) << where();
        click(walk::shownLabel(name));
        // A person with more than one address is confirmed on a sheet.
        if (auto* sheet = waitForScreen<SelectEditPersonController>(3000)) {
            ASSERT_TRUE(waitFor([&] { return sheet->constraintBottomOfMainView() == SelectEditPersonController::kRestConstant; }))
                << where();
            click(sheet->btnSelect());
        }
        ASSERT_TRUE(waitFor([&] { return formShows(form, name); })) << where();

        click(waitForShown<QWidget>(QStringLiteral("btnSelectProduct")));
        pickProduct(QStringLiteral("Kopi"), QStringLiteral("Kopi Arabika 250g"));
        auto* unitPrice = waitForShown<QLineEdit>(QStringLiteral("unitPriceTextfield"));
        ASSERT_TRUE(unitPrice) << where();
        retypeAmount(unitPrice, price);
        ASSERT_TRUE(waitFor([&] { return figures(unitPrice->text()) == price; })) << unitPrice->text().toStdString();
        picture(QStringLiteral("line-typed"));
        click(waitForShown<QWidget>(QStringLiteral("addButton")));
        ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("Kopi Arabika 250g")); })) << where();
    }

    // The section's create button; where it opens a menu, its entry titled `item`. Answers the
    // new entry form once it shows.
    static CreateTransactionController* openCreateForm(const QString& item)
    {
        click(waitForShown<QWidget>(QStringLiteral("btnAction")));
        waitFor([&] {
            return topScreen<CreateTransactionController>() ||
                   (menuItem(item) != nullptr && platform::ui::Animation::running() == 0);
        });
        if (!topScreen<CreateTransactionController>() && menuItem(item))
            click(menuItem(item));
        return waitForScreen<CreateTransactionController>();
    }
};

}  // namespace walk
