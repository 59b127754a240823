#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/ctdetail/choice/ct_choice_list_view.h"

// What the tax list shows.
class CTTaxViewDataSource {
public:
    virtual ~CTTaxViewDataSource() = default;
    virtual int numberOfTaxes() = 0;
    virtual QString nameOfTaxAtIndex(int index) = 0;
    virtual bool isSelectedTaxAtIndex(int index) = 0;
};

// Told when the user pulls the tax list down or taps a tax.
class CTTaxViewDelegate {
public:
    virtual ~CTTaxViewDelegate() = default;
    virtual void taxShouldRefresh() = 0;
    virtual void taxDidSelectAtIndex(int index) = 0;
};

// The list of the tax picker: one "TaxCell" row per tax, the chosen one ticked.
class CTTaxView : public CTChoiceListView {
    Q_OBJECT
public:
    explicit CTTaxView(QWidget* parent = nullptr);

    CTTaxViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CTTaxViewDataSource* dataSource) { dataSource_ = dataSource; }
    CTTaxViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTTaxViewDelegate* delegate) { delegate_ = delegate; }

protected:
    int numberOfChoices() override;
    QString nameOfChoiceAtIndex(int index) override;
    bool isChosenAtIndex(int index) override;
    void choiceShouldRefresh() override;
    void choiceDidSelectAtIndex(int index) override;

private:
    platform::ui::WeakDelegate<CTTaxViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CTTaxViewDelegate> delegate_;
};
