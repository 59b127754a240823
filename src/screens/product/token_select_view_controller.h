#pragma once

#include "components/base_view_controller.h"
#include "components/lk_token_select_view.h"
#include "platform/ui/weak_delegate.h"

#include <QList>
#include <QMap>
#include <QtPlugin>

#include <memory>

class TokenSelectViewController;
class TransactionTag;
struct PickerItem;

// What the tokens of a token picker are.
namespace TokenSelectType {
inline constexpr qint64 kTag = 0;
inline constexpr qint64 kCategory = 1;
}  // namespace TokenSelectType

// Told of every change of the picked tokens, with the whole list as it now stands.
class TokenSelectViewControllerDelegate {
public:
    virtual ~TokenSelectViewControllerDelegate() = default;
    virtual void tokenSelectViewController(TokenSelectViewController* picker,
                                           const QList<std::shared_ptr<TransactionTag>>& tokens) = 0;
};
Q_DECLARE_INTERFACE(TokenSelectViewControllerDelegate, "TokenSelectViewControllerDelegate")

// A set of picked values shown as removable chips in a box. A tap on the box opens the list of
// choices (categories: the multiple-choice resource picker), whose Done replaces the tokens
// wholly; a chip's delete mark removes that token. The delegate hears of every change at once;
// the screen has no save of its own and is left with the back button.
class TokenSelectViewController : public BaseViewController,
                                  public LKTokenSelectViewDataSource,
                                  public LKTokenSelectViewDelegate {
    Q_OBJECT
public:
    explicit TokenSelectViewController(QWidget* parent = nullptr);

    // The kind of tokens and the ones picked so far, in their order.
    void initWithTokenType(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens);

    TokenSelectViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TokenSelectViewControllerDelegate* delegate) { delegate_ = delegate; }

    qint64 type() const { return type_; }
    const QList<std::shared_ptr<TransactionTag>>& tokenArray() const { return tokenArray_; }
    LKTokenSelectView* mView() const { return mView_; }

    // LKTokenSelectViewDataSource / LKTokenSelectViewDelegate.
    qint64 numberOfSelectedToken() override;
    QString titleOfTokenAtIndex(qint64 index) override;
    void shouldOpenTokenList() override;
    void tokenDidClickDeleteAtIndex(qint64 index) override;

    // The list's Done: the chosen resources become the tokens.
    void tableSelectViewControllerDidSaveResources(const QMap<qint64, PickerItem>& resources);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void configureViewTitle();
    void configureContainerTokenSelect();
    void shouldRefreshViewAndStateOnTokenChange();

    qint64 type_ = -1;
    QList<std::shared_ptr<TransactionTag>> tokenArray_;
    LKTokenSelectView* mView_ = nullptr;
    platform::ui::WeakDelegate<TokenSelectViewControllerDelegate> delegate_;
};
