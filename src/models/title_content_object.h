#pragma once

#include <QString>

#include <memory>

// A collapsible section of title-over-content rows: its title, a secondary text and whether its
// rows are shown.
class HeaderObject {
public:
    QString name;
    QString subtitle;
    bool isExpand = false;

    static std::shared_ptr<HeaderObject> initWith(const QString& name, const QString& subtitle, bool isExpand)
    {
        auto header = std::make_shared<HeaderObject>();
        header->name = name;
        header->subtitle = subtitle;
        header->isExpand = isExpand;
        return header;
    }
};

// One row of a document's secondary information: a field name above its value.
class TitleContentObject {
public:
    QString title;
    QString content;

    static std::shared_ptr<TitleContentObject> initWith(const QString& title, const QString& content)
    {
        auto row = std::make_shared<TitleContentObject>();
        row->title = title;
        row->content = content;
        return row;
    }
};
