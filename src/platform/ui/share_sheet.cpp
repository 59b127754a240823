/*
 * Offers a link or a file to the desktop through a popover with two choices, open and copy. Both
 * ways of presenting build a fresh card and hand it to the popover; a click runs its action and
 * then dismisses, and the popover's dismissal is passed on as finished(). The toggling entry
 * points work on a caller's slot: a call while its sheet is up only closes that sheet.
 */
#include "platform/ui/share_sheet.h"

#include "platform/localization.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace platform::ui {

ShareSheet::ShareSheet(const QUrl& item, QObject* parent) : QObject(parent), item_(item), popover_(this)
{
    popover_.setCornerRadius(12);
    connect(&popover_, &Popover::didDismiss, this, &ShareSheet::finished);
}

ShareSheet::~ShareSheet()
{
    // The popover takes its panel down at once as it goes (no fade: the screen under it may be
    // going too).
    delete content_.data();
}

QString ShareSheet::copiedText(const QUrl& item)
{
    return item.isLocalFile() ? item.toLocalFile() : item.toString();
}

void ShareSheet::presentFrom(QWidget* source, QWidget* inView)
{
    if (!source || !inView || isShown())
        return;
    popover_.showFromView(makeCard(inView), source, inView);
}

void ShareSheet::presentAt(const QPoint& point, QWidget* inView)
{
    if (!inView || isShown())
        return;
    popover_.showAtPoint(makeCard(inView), point, inView);
}

QWidget* ShareSheet::makeCard(QWidget* inView)
{
    // A QPointer holds the card because `inView` is its first parent and may destroy it; deleting
    // a null one does nothing.
    delete content_.data();
    auto* card = new QWidget(inView);
    card->setObjectName(QStringLiteral("shareSheet"));
    card->setAttribute(Qt::WA_TranslucentBackground);
    card->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; padding: 10px 16px; text-align: left; color: #0F2B4A; font-size: 15px; }"
        "QPushButton:pressed { background: #EEF1F4; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(0);
    // The actions capture this copy by value, so the copy action needs nothing from the sheet.
    const QUrl item = item_;
    const auto choice = [this, card, column](const QString& name, const QString& key, std::function<void()> act) {
        auto* button = new QPushButton(Localization::shared().localized(key), card);
        button->setObjectName(name);
        button->setCursor(Qt::PointingHandCursor);
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        // The action runs before the dismissal, so openFailed() is emitted while the sheet has not
        // yet been told to close.
        connect(button, &QPushButton::clicked, this, [this, act = std::move(act)] {
            act();
            dismiss();
        });
        column->addWidget(button);
    };
    // A web address opens in the desktop's default browser, and says so.
    const bool webAddress = item.scheme() == QLatin1String("http") || item.scheme() == QLatin1String("https");
    choice(QStringLiteral("btnShareOpen"), webAddress ? QStringLiteral("Share-OpenInBrowser") : QStringLiteral("Share-Open"),
           [this, item] {
               if (!QDesktopServices::openUrl(item))
                   Q_EMIT openFailed();
           });
    choice(QStringLiteral("btnShareCopy"), QStringLiteral("Share-Copy"),
           [item] { QGuiApplication::clipboard()->setText(copiedText(item)); });
    card->adjustSize();
    // At least 200 wide: a hint of 170 gives 200, one of 240 stays 240.
    card->setFixedWidth(std::max(card->sizeHint().width(), 200));
    content_ = card;
    return card;
}

bool ShareSheet::closeOrMake(QPointer<ShareSheet>& slot, const QUrl& item, QObject* owner)
{
    if (slot) {
        // Read before dismiss(), which changes the answer. A sheet that was already closed is
        // replaced by a new one in the same call.
        const bool wasShown = slot->isShown();
        slot->dismiss();
        slot->deleteLater();
        // deleteLater() frees the sheet only in a later turn of the event loop, so the slot is
        // emptied by hand.
        slot = nullptr;
        if (wasShown)
            return true;
    }
    slot = new ShareSheet(item, owner);
    return false;
}

ShareSheet* ShareSheet::toggle(QPointer<ShareSheet>& slot, const QUrl& item, QObject* owner, QWidget* source,
                              QWidget* inView)
{
    if (closeOrMake(slot, item, owner))
        return nullptr;
    slot->presentFrom(source, inView);
    return slot;
}

ShareSheet* ShareSheet::toggleAt(QPointer<ShareSheet>& slot, const QUrl& item, QObject* owner, const QPoint& point,
                                QWidget* inView)
{
    if (closeOrMake(slot, item, owner))
        return nullptr;
    slot->presentAt(point, inView);
    return slot;
}

void ShareSheet::dismiss()
{
    popover_.dismiss();
}

}  // namespace platform::ui
