#pragma once

#include "components/base_view_controller.h"

class BaseScreenView;

// A page of the products section whose list screen is not part of the app yet: the page's
// line picture in light grey and its name over the general empty text.
class ProductPagePlaceholder : public BaseViewController {
    Q_OBJECT
public:
    ProductPagePlaceholder(const QString& imageName, const QString& title, QWidget* parent = nullptr);

    BaseScreenView* mainView() const { return mainView_; }

protected:
    void viewDidLoad() override;

private:
    QString imageName_;
    QString title_;
    BaseScreenView* mainView_ = nullptr;
};
