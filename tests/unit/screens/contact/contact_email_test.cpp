// The e-mail field of a contact holds one address or a comma list; each address is checked whole.
#include "screens/contact/contact_email.h"

#include <gtest/gtest.h>

TEST(ContactEmail, EveryAddressOfTheCommaListIsChecked)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {" , ,, ", true},
        {"budi@pelanggan.test", true},
        {"budi@pelanggan.test, kasir@toko.co.id", true},
        {" budi @ pelanggan.test ", true},  // spaces are no part of an address
        {"budi@pelanggan.test,", true},
        {"budi@pelanggan.t", false},        // one letter after the last dot
        {"budi@pelanggan.te", true},
        {"budi@pelanggan.test; kasir@toko.co.id", false},  // only commas separate addresses
        {"budi@pelanggan.test, kasir", false},
        {"kasir, budi@pelanggan.test", false},
        {"budi@@pelanggan.test", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContactEmail::isValidEmailList(QString::fromUtf8(c.text)), c.valid) << c.text;
}

// The contact forms send what they checked: the blanks around each address are left out, and a
// blank inside an address or a field of blanks only is refused.
TEST(ContactEmail, TheContactFormsCheckTheAddressesAsTheySendThem)
{
    const struct {
        const char* text;
        bool valid;
        const char* sent;  // what goes out when valid
    } cases[] = {
        {"", true, ""},
        {"budi@contoh.co.id", true, "budi@contoh.co.id"},
        {" budi@contoh.co.id  ", true, "budi@contoh.co.id"},
        {"budi@contoh.co.id , kasir@toko.co.id,", true, "budi@contoh.co.id,kasir@toko.co.id"},
        {"budi @contoh.co.id", false, ""},
        {"budi@contoh.co.id, kasir @toko.co.id", false, ""},
        {"   ", false, ""},
        {" , ,", false, ""},
        {"budi@contoh.c", false, ""},
        {"budi@contoh.co.id; kasir@toko.co.id", false, ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ContactEmail::isValidSentEmailList(text), c.valid) << c.text;
        if (c.valid)
            EXPECT_EQ(ContactEmail::sentEmailList(text), QString::fromUtf8(c.sent)) << c.text;
    }
}
