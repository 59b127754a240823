#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class LKButton;
class LKLabel;
namespace platform::ui {
class WebView;
}

// What stands in a web page's place when it shows nothing: the title "WebView-CannotOpen", a
// message and, for a failed load, Retry. Laid over the page (it fills the page), hidden until a
// failure. It follows the page's loads: a new load hides it, and a load the server answered with
// an HTTP error shows it with "WebView-LoadFailed" and Retry when that answer shows nothing (an
// empty body); an error answer with a page of its own shows that page.
class WebPageFailureView : public QWidget {
    Q_OBJECT
public:
    // Retry with the address that failed.
    using Retry = std::function<void(const QUrl& url)>;

    WebPageFailureView(platform::ui::WebView* page, QWidget* parent, Retry retry);

    // Shows `message` over the page; with Retry for `url` unless `url` is empty.
    void showFailure(const QString& message, const QUrl& url = QUrl());
    void hideFailure();

    LKLabel* message() const { return message_; }
    LKButton* retryButton() const { return retry_; }

private:
    void answeredWithError(const QUrl& url);

    QPointer<platform::ui::WebView> page_;
    Retry onRetry_;
    QUrl failed_;
    // Counts the page's loads: an answer about an earlier load's page is dropped.
    quint64 load_ = 0;
    LKLabel* message_ = nullptr;
    LKButton* retry_ = nullptr;
};
