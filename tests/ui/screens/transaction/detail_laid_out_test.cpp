// The detail screen of a stored document as it lies on the phone: its header bar, the header
// card's and the sections' header and footer views, the room kept below the last update, the
// floating menu's button and items, and the shadows of the card and of the totals panel.
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "support/widget_ground.h"

#include "components/base_screen_view.h"
#include "components/lk_loading_view.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/layer.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/detail/transaction_detail_cell.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/records.h"
#include "utils/helpers.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// Keeps the latest detail request's completion for the test to answer; the approver check stays
// unanswered.
class HeldDetailModel : public TransactionViewModel {
public:
    explicit HeldDetailModel(std::shared_ptr<DocumentCompletion> latest) : latest_(std::move(latest)) {}
    void getDetail(const TransInvoice&, DocumentCompletion completion) const override { *latest_ = completion; }
    void checkIfUserCanApprove(const TransInvoice&, FlagCompletion) const override {}

private:
    std::shared_ptr<DocumentCompletion> latest_;
};

class DetailLaidOutTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(true, true));
    }

    // Opens the detail of the fixture's document under `key` and binds it.
    void openLoaded(const char* key, qint64 type)
    {
        const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/transaction_detail.json"));
        std::shared_ptr<TransInvoice> document;
        TransactionViewModel::readDetailAnswer(
            type, QJsonObject{{QLatin1String(key), answers.value(QLatin1String(key))}},
            [&document](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) { document = d; });
        ASSERT_TRUE(document);
        screen = new TransactionDetailController;
        screen->setDetail(testsupport::document(type, document->ID));
        screen->setViewModel(std::make_unique<HeldDetailModel>(latest));
        show(screen.data(), Container::Navigation);
        processEvents();
        ASSERT_TRUE(*latest);
        (*latest)(document, std::nullopt);
        advance(LKLoadingView::kFadeMs);
        processEvents();
    }

    TableView* table() const { return screen->tableview; }
    TransactionDetailCell* card() const
    {
        table()->scrollToRow(IndexPath::forRow(0, 0));
        QCoreApplication::processEvents();
        return qobject_cast<TransactionDetailCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    }
    // How far the last update footer's bottom stands above the table's, scrolled to the end.
    int roomBelowFooter() const
    {
        testsupport::roomBelowLastRow(table());
        QWidget* footer = table()->footerViewForSection(2);
        return footer ? table()->height() - (testsupport::frameIn(footer, table()).bottom() + 1) : -1;
    }

    std::shared_ptr<TransactionViewModel::DocumentCompletion> latest =
        std::make_shared<TransactionViewModel::DocumentCompletion>();
    QPointer<TransactionDetailController> screen;
};

// The shadow a layer is drawn with: its offset down, its blur radius and its opacity; the drop
// shadow the shown widget is painted with (its blur, offset and opacity); and its spread, how far
// the shadow's path stands out of the widget's laid-out bounds on each side.
QList<testsupport::LaidOutNumber> shadowRows(const QString& what, QWidget* widget, double down, double radius,
                                             double opacity, double spread)
{
    auto* layer = platform::ui::Layer::of(widget);
    const auto effect = [widget] { return qobject_cast<QGraphicsDropShadowEffect*>(widget->graphicsEffect()); };
    const auto path = [layer] { return layer->shadowPath().value_or(QRectF()); };
    const auto bounds = [widget] { return QRectF(QPointF(0, 0), QSizeF(testsupport::frameIn(widget).size())); };
    return {
        {what + " shadow's offset across", 0, [layer] { return layer->shadowOffset().width(); }},
        {what + " shadow's offset down", down, [layer] { return layer->shadowOffset().height(); }},
        {what + " shadow's radius", radius, [layer] { return layer->shadowRadius(); }},
        {what + " shadow's opacity", opacity, [layer] { return layer->shadowOpacity(); }},
        {what + " shadow's colour", 0x212121, [layer] { return layer->shadowColor().value_or(Qt::white).rgb() & 0xFFFFFF; }},
        {what + " painted shadow's blur", 2 * radius, [effect] { return effect() ? effect()->blurRadius() : -1; }},
        {what + " painted shadow's offset down", down, [effect] { return effect() ? effect()->offset().y() : -1; }},
        {what + " painted shadow's opacity", opacity, [effect] { return effect() ? effect()->color().alphaF() : -1; }},
        {what + " shadow's spread on the left", spread, [=] { return bounds().left() - path().left(); }},
        {what + " shadow's spread on the top", spread, [=] { return bounds().top() - path().top(); }},
        {what + " shadow's spread on the right", spread, [=] { return path().right() - bounds().right(); }},
        {what + " shadow's spread on the bottom", spread, [=] { return path().bottom() - bounds().bottom(); }},
    };
}

// The turn the button's image is drawn at on screen, in degrees (-179 to 180): the turn of its
// image whose drawing best matches the white painted inside the button's blue round (the nearest
// to upright among equal matches, for images that look the same turned). NaN when the button
// paints no image.
double drawnImageTurn(platform::ui::FloatingActionButton* button)
{
    QWidget* window = button->window();
    const QImage shown =
        window->grab(QRect(button->mapTo(window, QPoint(0, 0)), button->QWidget::size())).toImage().convertToFormat(
            QImage::Format_ARGB32);
    const QIcon image = button->buttonImage();
    const QPointF centre(shown.width() / 2.0, shown.height() / 2.0);
    const double inside = std::min(shown.width(), shown.height()) / 2.0 - 2;
    bool painted = false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            painted = painted || (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() < inside && qRed(shown.pixel(x, y)) > 200);
    }
    if (!painted)
        return std::nan("");
    const auto mismatchAt = [&](int degrees) {
        QImage turned(shown.size(), QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::transparent);
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(turned.width() / 2.0, turned.height() / 2.0);
        painter.rotate(degrees);
        const int side = platform::ui::FloatingActionButton::kImageSize;
        image.paint(&painter, QRect(-side / 2, -side / 2, side, side));
        painter.end();
        double sum = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() >= inside)
                    continue;
                // The ground has no red: the red painted is the image's white.
                const double difference = qRed(shown.pixel(x, y)) - qAlpha(turned.pixel(x, y));
                sum += difference * difference;
            }
        }
        return sum;
    };
    int best = 0;
    double least = mismatchAt(0);
    for (int step = 1; step <= 180; ++step) {
        for (const int degrees : {step, -step}) {
            if (degrees == -180)
                continue;
            const double mismatch = mismatchAt(degrees);
            if (mismatch < least * 0.99) {
                least = mismatch;
                best = degrees;
            }
        }
    }
    return best;
}

}  // namespace

// The header bar 44 high under the top inset, the card's section without header or footer, the
// lines' and other information's headers 48 high and as wide as the phone, the last update footer
// 60 high, 16 kept below it (besides the room the floating button takes over the rows, so that it
// never covers the last update), the floating button 64 round with items of 24-point icons and
// 14-point titles, and the shadows of the card and of the totals panel.
TEST_F(DetailLaidOutTest, NumbersOnTheLaidOutDetail)
{
    atEachPhoneSize([&](const QSize& phone) {
        openLoaded("sales_invoice", TransactionTypeSalesInvoice);
        ASSERT_EQ(table()->numberOfSections(), 3);
        ASSERT_TRUE(screen->btnAction);
        ASSERT_FALSE(screen->btnAction->items().isEmpty());
        auto* item = screen->btnAction->items().first();
        QList<testsupport::LaidOutNumber> rows{
            {"screen ground", 0xF3F4F7, [&] { return testsupport::groundOf(screen->vMain).rgb() & 0xFFFFFF; }},
            {"header bar height", int(Helpers::getTopPadding()) + 44, [&] { return screen->vNavigate->height(); }},
            {"header bar width", phone.width(), [&] { return screen->vNavigate->width(); }},
            {"card's header", 0, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"card's footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
            {"lines' header height", 48, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            {"lines' header width", phone.width(), [&] { return table()->headerViewForSection(1)->width(); }},
            {"lines' footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 1); }},
            {"other information's header height", 48, [&] { return testsupport::laidOutHeaderHeight(table(), 2); }},
            {"other information's header width", phone.width(), [&] { return table()->headerViewForSection(2)->width(); }},
            {"last update footer height", 60, [&] { return testsupport::laidOutFooterHeight(table(), 2); }},
            {"last update footer width", phone.width(), [&] { return table()->footerViewForSection(2)->width(); }},
            {"room below the last update", 16, [&] { return roomBelowFooter() - table()->floatingButtonInset(); }},
            {"floating button width", 64, [&] { return testsupport::frameIn(screen->btnAction).width(); }},
            {"floating button height", 64, [&] { return testsupport::frameIn(screen->btnAction).height(); }},
            {"floating button colour", 0x009BDE, [&] { return screen->btnAction->buttonColor().rgb() & 0xFFFFFF; }},
            {"menu veil colour", 0x00303C, [&] { return screen->btnAction->overlayColor().rgb() & 0xFFFFFF; }},
            {"menu veil opacity", 0.7, [&] { return screen->btnAction->overlayColor().alphaF(); }},
            {"menu item icon width", 24, [item] { return item->iconSize().width(); }},
            {"menu item icon height", 24, [item] { return item->iconSize().height(); }},
            {"menu item title points", 14, [item] {
                 const QFont font = item->titleFont();
                 return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
             }},
        };
        auto* shown = card();
        ASSERT_TRUE(shown);
        rows << shadowRows("card", shown->vShadow, 2, 5, 0.1, 0.2);
        rows << shadowRows("totals panel", screen->totalsPanel()->vShadowBottom, 4, 5, 0.5, 0.2);
        testsupport::expectLaidOut(rows, 0.01);

        // The menu open: the button's image is swapped, not turned.
        screen->btnAction->open();
        advance(platform::ui::FloatingActionButton::kAnimationMs + 50);
        processEvents();
        ASSERT_TRUE(screen->btnAction->isOpen());
        testsupport::expectLaidOut({
            {"floating button image's turn, menu open", 0, [&] { return drawnImageTurn(screen->btnAction); }},
        });
        screen->btnAction->close();
        advance(platform::ui::FloatingActionButton::kAnimationMs + 50);
        processEvents();
    });
}
