#pragma once

#include "components/base_view_controller.h"
#include "components/tour_parts_source.h"

#include <QToolButton>

#include <QPointer>

class QLabel;
class QToolButton;

// The base of every screen the side menu puts in the shell's centre (the dashboard and the
// sections with their list screens): the menu button at the left of the navigation bar, the
// inbox envelope with the unread count at its right, the side menu usable only while such a
// screen is visible, the section last shown remembered, and the sign-out the side menu asks for.
class BaseCenterViewController : public BaseViewController, public TourPartsSource {
    Q_OBJECT
    Q_INTERFACES(TourPartsSource)
public:
    explicit BaseCenterViewController(QWidget* parent = nullptr);
    ~BaseCenterViewController() override;

    // Shows the signed-in user's unread notification count on the envelope ("0" hides it).
    void didReceivePushNotification();
    void showSideMenu();
    void showNotif();
    // Opens the inbox; the dashboard passes true to continue its guided tour.
    void showNotification(bool isOpenTour);
    // Ends the session at the service, then here whatever it answered; a failure is told over the
    // screen the sign-out leads to.
    void signout();
    // The local end of a sign-out: push tag, stored user, session preferences, closed tours,
    // then the walkthrough at the root.
    void dismissModalStack();

    QToolButton* menuButton() const { return btnSideMenu_; }
    QToolButton* envelopeButton() const { return btnEnvelope_; }
    QLabel* badgeLabel() const { return lblBadge_; }
    // The envelope, for the approval tour; a section answers its own parts.
    QWidget* tourPart(TourPart part) const override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void placeMenuButton(bool visible);

    QPointer<QToolButton> btnSideMenu_;
    QToolButton* btnEnvelope_ = nullptr;
    QLabel* lblBadge_ = nullptr;
};
