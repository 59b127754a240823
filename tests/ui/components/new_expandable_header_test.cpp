// The foldable section header: the state it is given, and presses told to its delegate.
#include "components/new_expandable_header.h"
#include "support/screen_test.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A form's way: it owns the sections' states, flips one on a press and configures again.
class Form : public NewExpandableHeaderDelegate {
public:
    QList<bool> expanded{false, false};
    QList<int> tapped;
    void expandableHeaderDidTap(NewExpandableHeader* header) override
    {
        tapped << header->tag();
        expanded[header->tag()] = !expanded[header->tag()];
        header->configure(header->lblTitle()->text(), expanded[header->tag()]);
    }
};

class ExpandableHeaderUi : public testsupport::ScreenTest {};

}  // namespace

TEST_F(ExpandableHeaderUi, EachConfigurationTurnsTheArrowAfresh)
{
    auto* header = show(new NewExpandableHeader);
    EXPECT_EQ(header->arrowRotation(), 90);
    header->configure(QStringLiteral("Account mapping"), true);
    EXPECT_EQ(header->arrowRotation(), 180);
    EXPECT_EQ(header->lblTitle()->text(), QStringLiteral("ACCOUNT MAPPING"));
    header->configure(QStringLiteral("Account mapping"), false);
    EXPECT_EQ(header->arrowRotation(), 90);  // a quarter turn, not three quarters

    QTest::mouseClick(header->btnExpand(), Qt::LeftButton);  // no delegate: nothing changes
    EXPECT_EQ(header->arrowRotation(), 90);
}

TEST_F(ExpandableHeaderUi, APressTellsTheDelegateWhichSectionItIs)
{
    auto* column = show(new QWidget);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    Form form;
    QList<NewExpandableHeader*> headers;
    for (const QString& title : {QStringLiteral("Account mapping"), QStringLiteral("Address")}) {
        auto* header = new NewExpandableHeader;
        header->setFixedHeight(50);
        header->setTag(int(headers.size()));
        header->configure(title, false);
        header->setDelegate(&form);
        layout->addWidget(header);
        headers << header;
    }
    processEvents();
    QTest::mouseClick(headers[1]->btnExpand(), Qt::LeftButton);
    EXPECT_EQ(form.tapped, QList<int>({1}));
    EXPECT_EQ(headers[1]->arrowRotation(), 180);
    EXPECT_EQ(headers[0]->arrowRotation(), 90);
    screenshot(QStringLiteral("kit/new_expandable_header-folded_and_unfolded"));
}
