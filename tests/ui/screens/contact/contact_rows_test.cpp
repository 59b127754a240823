// The two rows of the contact screens: the list row (name, company, balance under its caption,
// balance hidden as a pair, nothing kept on reuse) and the document row of a contact's
// transactions (total or balance due, the title's colour by whether the kind opens, the status
// dot by status, the paper clip's room).
#include "ui/components/kit_cells_fixture.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "screens/contact/cells/new_contact_table_cell.h"
#include "screens/contact/cells/transaction_cell_new.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QFontMetrics>
#include <QLayout>

namespace {

class ContactRowsUi : public KitCellsTest {};

TEST_F(ContactRowsUi, ListRowShowsItsTextsAndHidesTheBalanceWithItsCaption)
{
    auto* filled = BaseTableViewCell::create<NewContactTableCell>();
    auto* bare = BaseTableViewCell::create<NewContactTableCell>();
    auto* hidden = BaseTableViewCell::create<NewContactTableCell>();
    filled->configure({"Budi Santoso", "Toko Budi", "Rp. 1.250.000,00"});
    bare->configure({"Andi Wijaya", "", ""});
    hidden->configure({"Siti Rahma", "Warung Siti", "Rp. 0,00"});
    hidden->setBalanceHidden(true);
    sheetOf({filled, bare, hidden});
    screenshot("contact/new_contact_table_cell-filled-bare-hidden");

    EXPECT_EQ(filled->nameLabel()->text(), "Budi Santoso");
    EXPECT_EQ(filled->nameLabel()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    EXPECT_EQ(filled->companyLabel()->text(), "Toko Budi");
    EXPECT_EQ(filled->balanceLabel()->text(), "Rp. 1.250.000,00");
    EXPECT_EQ(filled->balanceTitleLabel()->text(), "Balance");
    // An empty balance still shows its caption; an empty company leaves its label in place, empty.
    EXPECT_TRUE(bare->balanceTitleLabel()->isVisible());
    EXPECT_TRUE(bare->companyLabel()->text().isEmpty());
    EXPECT_FALSE(hidden->balanceLabel()->isVisible());
    EXPECT_FALSE(hidden->balanceTitleLabel()->isVisible());

    // Reused for another contact, with balances allowed again.
    hidden->configure({"Oscar Wibowo", "", "Rp. 5,00"});
    hidden->setBalanceHidden(false);
    EXPECT_EQ(hidden->companyLabel()->text(), "");
    EXPECT_TRUE(hidden->balanceLabel()->isVisible());
    EXPECT_TRUE(hidden->balanceTitleLabel()->isVisible());
}

TransInvoice document(qint64 type, qint64 status)
{
    TransInvoice doc;
    doc.ID = 3101;
    doc.type = type;
    doc.status = status;
    doc.transactionNo = QStringLiteral("10001");
    doc.totalStr = QStringLiteral("Rp. 130.000,00");
    doc.balanceDueStr = QStringLiteral("Rp. 80.000,00");
    doc.desc = QStringLiteral("Kopi susu");
    return doc;
}

TEST_F(ContactRowsUi, DocumentRowPicksItsAmountTitleColourAndDotByKindAndStatus)
{
    struct Case {
        qint64 type;
        qint64 status;
        const char* balanceTitle;
        const char* balance;
        bool blueTitle;
        QColor dot;
    };
    const QColor clear(Qt::transparent);
    const Case cases[] = {
        {2, 1, "Total", "Rp. 130.000,00", true, UIColorExt::lightOrangeColor()},            // payment
        {1, 3, "Total", "Rp. 130.000,00", true, UIColorExt::greenColor()},                  // paid invoice
        {1, 4, "Balance due", "Rp. 80.000,00", true, UIColorExt::lightOrangeColor()},
        {1, 5, "Balance due", "Rp. 80.000,00", true, UIColorExt::pureRedColor()},
        {13, 2, "Balance due", "Rp. 80.000,00", false, UIColorExt::mediumGreyColor()},      // credit memo
        {21, 12, "Balance due", "Rp. 80.000,00", false, UIColorExt::mediumGreyColor()},     // delivery
        {16, 6, "Balance due", "Rp. 80.000,00", true, clear},
        {20, 11, "Balance due", "Rp. 80.000,00", true, clear},
        {9, 99, "Balance due", "Rp. 80.000,00", true, clear},
    };
    QList<QWidget*> rows;
    for (const Case& c : cases) {
        auto* row = BaseTableViewCell::create<TransactionCellNew>();
        row->updateData(document(c.type, c.status), false);
        rows << row;
    }
    sheetOf(rows);
    screenshot("contact/transaction_cell_new-kinds-and-statuses");

    for (int i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        auto* row = static_cast<TransactionCellNew*>(rows[i]);
        SCOPED_TRACE(testing::Message() << "type " << c.type << " status " << c.status);
        EXPECT_EQ(row->lblBalanceTitle->text(), c.balanceTitle);
        EXPECT_EQ(row->lblBalance->text(), c.balance);
        EXPECT_EQ(row->lblTitle->palette().color(QPalette::WindowText),
                  c.blueTitle ? UIColorExt::blueColor() : UIColorExt::captionGreyColor());
        EXPECT_EQ(row->lblStatus->text(), EnumUtil::stringDisplayForTransactionStatus(c.status));
        EXPECT_EQ(platform::ui::Layer::of(row->viewStatus)->backgroundColor(), c.dot);
        EXPECT_EQ(row->lblCustomer->text(), "Kopi susu");
    }
    auto* invoice = static_cast<TransactionCellNew*>(rows[1]);
    EXPECT_EQ(invoice->lblTitle->text(), "Sales Invoice #10001");
    EXPECT_TRUE(static_cast<TransactionCellNew*>(rows[8])->lblStatus->text().isEmpty());
}

TEST_F(ContactRowsUi, ADocumentTitleTooLongForItsLineWrapsBeforeTheNumber)
{
    auto* row = BaseTableViewCell::create<TransactionCellNew>();
    TransInvoice invoice = document(9, 4);
    invoice.transactionNo = QStringLiteral("PI/00004");
    row->updateData(invoice, false);
    sheetOf({row});
    screenshot("contact/transaction_cell_new-long-title");
    ASSERT_EQ(row->lblTitle->text(), "Purchase Invoice #PI/00004");
    const int number = QFontMetrics(row->lblTitle->font()).horizontalAdvance(QStringLiteral("#PI/00004"));
    // The title keeps room for the whole number on a line of its own: "#PI/" never ends a line.
    EXPECT_GE(row->lblTitle->minimumSizeHint().width(), number);
    EXPECT_GE(row->lblTitle->width(), number);
}

// The room the title's row asks for beyond its title: the clip and the gap after it.
int roomAfterTitle(const TransactionCellNew* row)
{
    for (QLayout* layout : row->findChildren<QLayout*>()) {
        if (layout->indexOf(row->lblTitle) >= 0) {
            layout->invalidate();
            return layout->sizeHint().width() - row->lblTitle->sizeHint().width();
        }
    }
    ADD_FAILURE() << "no row holds the title";
    return -1;
}

TEST_F(ContactRowsUi, DocumentRowGivesTheClipRoomOnlyWhenAskedAndForgetsTheEarlierDocument)
{
    auto* row = BaseTableViewCell::create<TransactionCellNew>();
    sheetOf({row});
    EXPECT_EQ(row->lblBalanceTitle->text(), "Balance due");  // before the first fill

    row->updateData(document(1, 3), true);
    EXPECT_EQ(row->imgAttachment->width(), 14);
    EXPECT_EQ(roomAfterTitle(row), kPaddingTiny + 14 + 8) << "the clip, 14 wide, with 8 points after it";
    EXPECT_TRUE(row->imgAttachment->isVisible());

    TransInvoice bare = document(99, 0);
    bare.transactionNo.clear();
    bare.desc.clear();
    row->updateData(bare, false);
    EXPECT_EQ(roomAfterTitle(row), 0) << "neither the clip nor the gap after it";
    EXPECT_FALSE(row->imgAttachment->isVisible());
    EXPECT_EQ(row->lblBalanceTitle->text(), "Balance due");
    EXPECT_EQ(row->lblTitle->text(), " #");  // a kind without a name and no number
    EXPECT_TRUE(row->lblCustomer->text().isEmpty());
    EXPECT_EQ(platform::ui::Layer::of(row->viewStatus)->backgroundColor(), QColor(Qt::transparent));
}

}  // namespace
