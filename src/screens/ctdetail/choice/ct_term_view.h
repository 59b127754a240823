#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/ctdetail/choice/ct_choice_list_view.h"

// What the term list shows.
class CTTermViewDataSource {
public:
    virtual ~CTTermViewDataSource() = default;
    virtual int numberOfTerms() = 0;
    virtual QString nameOfTermAtIndex(int index) = 0;
    virtual bool isSelectedTermAtIndex(int index) = 0;
};

// Told when the user pulls the term list down or taps a term.
class CTTermViewDelegate {
public:
    virtual ~CTTermViewDelegate() = default;
    virtual void termShouldRefresh() = 0;
    virtual void termDidSelectAtIndex(int index) = 0;
};

// The list of the term picker: one "TermCell" row per term, the chosen one ticked.
class CTTermView : public CTChoiceListView {
    Q_OBJECT
public:
    explicit CTTermView(QWidget* parent = nullptr);

    CTTermViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CTTermViewDataSource* dataSource) { dataSource_ = dataSource; }
    CTTermViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTTermViewDelegate* delegate) { delegate_ = delegate; }

protected:
    int numberOfChoices() override;
    QString nameOfChoiceAtIndex(int index) override;
    bool isChosenAtIndex(int index) override;
    void choiceShouldRefresh() override;
    void choiceDidSelectAtIndex(int index) override;

private:
    platform::ui::WeakDelegate<CTTermViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CTTermViewDelegate> delegate_;
};
