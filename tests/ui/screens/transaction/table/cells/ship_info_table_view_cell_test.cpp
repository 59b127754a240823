// The shipping row of the table forms' other-info screen, where it keeps rules of its own beside
// the entry form's shipping cell it is built on: the address's remove button, the carrier's and
// tracking number's remove buttons, Return in the tracking number, and the moment the screen
// hears of a copied billing address.
#include "support/screen_test.h"

#include "models/other_infor_class.h"
#include "platform/ui/text_field.h"
#include "components/text_field_subtitle_cell.h"
#include "screens/transaction/table/cells/ship_info_table_view_cell.h"
#include "screens/transaction/table/other_info_view_controller.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

namespace {

class AddressListener : public ShipInfoTableViewCellDelegate {
public:
    explicit AddressListener(ShipInfoTableViewCell* cell) : cell(cell) {}
    void changeShippingAddress(const QString& address) override
    {
        told << address;
        heightsWhenTold << cell->constraintHeightOfShipAddress();
    }
    ShipInfoTableViewCell* cell;
    QStringList told;
    QList<double> heightsWhenTold;
};

class ShipInfoTableViewCellTest : public testsupport::ScreenTest {
protected:
    ShipInfoTableViewCell* showRecord(const std::shared_ptr<OtherInforClass>& record)
    {
        cell = show(BaseTableViewCell::create<ShipInfoTableViewCell>());
        listener = std::make_unique<AddressListener>(cell);
        cell->setOtherObject(record);
        cell->loadData();
        cell->setDelegate(listener.get());
        processEvents();
        return cell;
    }
    static std::shared_ptr<OtherInforClass> record(const QString& address, bool same, const QString& billing = QString())
    {
        auto info = std::make_shared<OtherInforClass>();
        info->isShippingInfoActive = true;
        info->isShippingAddressSameAsBilling = same;
        info->shippingAddress = address;
        info->billingAddress = billing;
        return info;
    }

    ShipInfoTableViewCell* cell = nullptr;
    std::unique_ptr<AddressListener> listener;
};

TEST_F(ShipInfoTableViewCellTest, TheAddressRemoveButtonHidesForTheBillingAddressAndForBlanks)
{
    struct Case {
        const char* name;
        const char* address;
        bool same;
        bool removeShown;
    };
    const Case cases[] = {
        {"an address of its own", "Jl. Braga 5", false, true},
        {"no address", "", false, false},
        {"only blanks and line breaks", "  \n ", false, false},
        {"the billing address, not editable", "Jl. Braga 5", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showRecord(record(QString::fromUtf8(c.address), c.same));
        EXPECT_EQ(cell->shippingAddressRemoveButton()->isVisible(), c.removeShown);
        EXPECT_EQ(cell->shippingAddressTextview()->isReadOnly(), c.same);
        close();
    }

    // Switched to the billing address, the copy cannot be removed; switched back, it can.
    showRecord(record(QStringLiteral("Jl. Braga 5"), false, QStringLiteral("Jl. Asia Afrika 8")));
    QTest::mouseClick(cell->applyShipAddressSwitch(), Qt::LeftButton);
    EXPECT_EQ(cell->shippingAddressTextview()->toPlainText(), "Jl. Asia Afrika 8");
    EXPECT_FALSE(cell->shippingAddressRemoveButton()->isVisible());
    QTest::mouseClick(cell->applyShipAddressSwitch(), Qt::LeftButton);
    EXPECT_TRUE(cell->shippingAddressRemoveButton()->isVisible());
    EXPECT_FALSE(cell->shippingAddressTextview()->isReadOnly());
}

TEST_F(ShipInfoTableViewCellTest, TypingLeavesTheRemoveButtonAsItWasAndTheCopiedAddressIsToldAtItsHeight)
{
    showRecord(record(QString(), false, QStringLiteral("Jl. Asia Afrika 8\nBandung\nJawa Barat")));
    ASSERT_FALSE(cell->shippingAddressRemoveButton()->isVisible());
    cell->shippingAddressTextview()->moveCursor(QTextCursor::End);
    QTest::keyClicks(cell->shippingAddressTextview(), "Jl. Braga");
    EXPECT_FALSE(cell->shippingAddressRemoveButton()->isVisible()) << "typing shows no remove button";
    EXPECT_EQ(listener->told.last(), "Jl. Braga");

    // The screen hears of the copied billing address once the address stands at the copy's height.
    listener->told.clear();
    listener->heightsWhenTold.clear();
    QTest::mouseClick(cell->applyShipAddressSwitch(), Qt::LeftButton);
    ASSERT_EQ(listener->told, QStringList{"Jl. Asia Afrika 8\nBandung\nJawa Barat"});
    const double copiedHeight = CreateShipInfoCell::addressHeightForText(listener->told.first());
    EXPECT_GT(copiedHeight, CreateShipInfoCell::kEmptyAddressHeight);
    EXPECT_EQ(listener->heightsWhenTold.first(), copiedHeight);
    EXPECT_EQ(cell->otherObject()->shippingAddress, "Jl. Asia Afrika 8\nBandung\nJawa Barat");
}

TEST_F(ShipInfoTableViewCellTest, TheCarrierAndTrackingRemoveButtonsStayGoneAndReturnInTheTrackingNumberKeepsTheFocus)
{
    auto info = record(QString(), false);
    info->shippingVia = QStringLiteral("JNE");
    info->trackingNo = QStringLiteral("TRK 1");
    showRecord(info);
    QTest::mouseClick(cell->shippingViaRemoveButton(), Qt::LeftButton);
    QTest::mouseClick(cell->trackingNoRemoveButton(), Qt::LeftButton);
    EXPECT_EQ(info->shippingVia, "");
    EXPECT_EQ(info->trackingNo, "");
    // Filled again from a record with both set, the buttons that hid themselves stay hidden.
    info->shippingVia = QStringLiteral("SiCepat");
    info->trackingNo = QStringLiteral("TRK 2");
    cell->loadData();
    EXPECT_EQ(cell->shippingViaTextfield()->text(), "SiCepat");
    EXPECT_FALSE(cell->shippingViaRemoveButton()->isVisible());
    EXPECT_FALSE(cell->trackingNoRemoveButton()->isVisible());

    // Return moves from the fee to the carrier and on to the tracking number, and stops there.
    cell->window()->activateWindow();
    cell->shippingFeeTextfield()->setFocus();
    processEvents();
    QTest::keyClick(cell->shippingFeeTextfield(), Qt::Key_Return);
    EXPECT_TRUE(cell->shippingViaTextfield()->hasFocus());
    QTest::keyClick(cell->shippingViaTextfield(), Qt::Key_Return);
    EXPECT_TRUE(cell->trackingNoTextfield()->hasFocus());
    QTest::keyClick(cell->trackingNoTextfield(), Qt::Key_Return);
    EXPECT_TRUE(cell->trackingNoTextfield()->hasFocus());
}

}  // namespace
