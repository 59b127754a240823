#pragma once

#include <QList>
#include <QString>

#include <memory>

// A row description of an overview: a kind with its title, subtitle and amount text. It carries
// only what its maker puts in.
class TransactionOverviewModel {
public:
    qint64 type = 0;
    QString title;
    QString subtitle;
    QString price;

    static std::shared_ptr<TransactionOverviewModel> initWith(qint64 type, const QString& title,
                                                              const QString& subTitle, const QString& price)
    {
        auto row = std::make_shared<TransactionOverviewModel>();
        row->type = type;
        row->title = title;
        row->subtitle = subTitle;
        row->price = price;
        return row;
    }
};

// A section description of an overview: a title over its rows.
class TransactionOverviewListModel {
public:
    QString title;
    QList<std::shared_ptr<TransactionOverviewModel>> listOverview;
};
