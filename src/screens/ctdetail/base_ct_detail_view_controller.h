#pragma once

#include "components/base_view_controller.h"
#include "screens/ctdetail/sub_editor_answer_target.h"

#include <QIcon>
#include <QPointer>

#include <functional>

class BaseTableScreenView;
namespace platform::ui {
class TableView;
}

// The base of the table-based field sub-editors: small pushed screens that edit one field or one
// line of the document an entry form is building and answer that form. Its root view is a table
// screen view (the editor's rows, a spinner with a white veil, the empty, no-result and
// no-connection states); the alerts, banners, toast and analytics come from BaseViewController.
//
// An editor answers by postAnswer (the notification name and keys its form reads, sent to the
// form that opened it) and then closes: closeEditor pops it, closeToForm pops back to the first
// entry form on the stack, past any picker pushed between. Leaving with Back answers nothing.
// Rows cannot be selected until the editor has appeared.
class BaseCTDetailViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BaseCTDetailViewController(QWidget* parent = nullptr);
    ~BaseCTDetailViewController() override;

    BaseTableScreenView* mainView() const { return mainView_; }
    platform::ui::TableView* tableView() const;

    // The form that opened the editor: the one its answers go to.
    void setAnswerTarget(QObject* form) { answerTarget_.setForm(form); }
    QObject* answerTarget() const { return answerTarget_.form(); }

    // The spinner over the editor, with or without the white veil behind it. Either way an empty
    // state shown is removed first.
    void setActivityIndicatorVisible(bool visible);
    void setActivityIndicatorVisible(bool visible, bool withOverlay);

    // Empty states over the whole editor (the in-view form over `view`, nothing for no view). An
    // empty view already shown keeps its size and button.
    void hideEmptyView();
    void showEmptyDataView();
    void showEmptyDataInView(QWidget* view);
    void showNoConnectionViewWithActionHandler(std::function<void()> handler);
    // Also closes an open keyboard.
    void showNoResultFoundView();
    void showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail,
                                const QString& actionTitle = {}, std::function<void()> handler = {});
    void showBigEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail,
                                   const QString& actionTitle = {}, std::function<void()> handler = {});
    void showEmptyViewInView(QWidget* view, const QIcon& image, const QString& title, const QString& detail,
                             const QString& actionTitle = {}, std::function<void()> handler = {});

protected:
    // Set-up run once when the view loads, before the editor's own: turns row selection off until
    // the editor has appeared. Subclasses extend it and call it first.
    virtual void initialization();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Sends the answer to the opening form, synchronously: the form has taken it when this returns.
    void postAnswer(const QString& name, const QVariantMap& userInfo = {}) const;
    // Pops the editor, animated.
    void closeEditor();
    // Pops back to the first entry form below on the stack (the line editors).
    void closeToForm();

private:
    BaseTableScreenView* mainView_ = nullptr;
    SubEditorAnswerTarget answerTarget_;
};
