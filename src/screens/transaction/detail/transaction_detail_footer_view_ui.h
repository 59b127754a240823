#pragma once

#include <QWidget>

#include <functional>

class LKLabel;
class QPushButton;

// The footer of a document's other information: a caption and a value (the last update) and a
// button to the document's history, hidden when the user may not see it.
class TransactionDetailFooterViewUI : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    explicit TransactionDetailFooterViewUI(QWidget* parent = nullptr);

    LKLabel* lblTitle1 = nullptr;
    LKLabel* lblTitle2 = nullptr;
    QPushButton* btnHistory = nullptr;
    std::function<void()> historyClick = [] {};

    // The action of `btnHistory`: runs `historyClick` once.
    void tapAction();
    void loadData(const QString& title, const QString& value, const QString& historyTitle, bool isShowHistory);
};
