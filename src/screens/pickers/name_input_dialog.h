#pragma once

#include "components/base_view_controller.h"

#include <functional>

class QLineEdit;
class QPushButton;

// A one-field dialog over the screen that shows it: a title, a text field with the title as its
// placeholder, and two buttons, "Common-Cancel" (closes) and "Feedback-Submit" (closes, then
// hands over the text as typed, empty or not).
class NameInputDialog : public BaseViewController {
    Q_OBJECT
public:
    NameInputDialog(const QString& title, std::function<void(const QString& text)> onSubmit,
                    QWidget* parent = nullptr);

    QLineEdit* textField() const { return textField_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    QPushButton* btnSubmit() const { return btnSubmit_; }

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    std::function<void(const QString&)> onSubmit_;
    QLineEdit* textField_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QPushButton* btnSubmit_ = nullptr;
};
