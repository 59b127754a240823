#pragma once

#include "components/base_view.h"

#include <QPointer>

class LKLabel;

namespace platform::ui {
class ActivityIndicator;
}

// The full-window waiting overlay: a dimmed backdrop, a large white spinner in the middle, a bold
// title ("Common-Loading" unless told otherwise) and a message line under it, the three on a dark
// rounded box that keeps them readable whatever lies below (also while the backdrop fades in).
// While shown it lies over the whole key window and takes every touch.
class LKLoadingView : public BaseView {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 300;

    explicit LKLoadingView(QWidget* parent = nullptr);

    QWidget* overlay() const { return overlay_; }
    // The dark box behind the spinner, the title and the message.
    QWidget* box() const { return box_; }
    platform::ui::ActivityIndicator* actvityIndicator() const { return actvityIndicator_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblMessage() const { return lblMessage_; }

    void setTitle(const QString& title);
    void setMessage(const QString& message);

    // Puts the overlay on top of the key window and fades the backdrop in from transparent (again
    // from transparent when it is already shown).
    void presentLoading();
    // Fades the backdrop out, then takes the overlay away, unless it was shown again meanwhile.
    void dismissLoading();
    bool isPresented() const;

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the box around the spinner and the texts.
    void placeBox();

    QWidget* overlay_ = nullptr;
    QWidget* box_ = nullptr;
    platform::ui::ActivityIndicator* actvityIndicator_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblMessage_ = nullptr;
};
