#pragma once

#include "models/menu_enums.h"

#include <QString>

#include <memory>

// A collapsible section of title-over-content rows: its title, a secondary text and whether its
// rows are shown.
class HeaderObject {
public:
    QString name;
    QString subtitle;
    bool isExpand = false;
    HeaderInfoType type = HeaderInfoType::none;  // the kind of other info of the section

    static std::shared_ptr<HeaderObject> initWith(const QString& name, const QString& subtitle, bool isExpand,
                                                  HeaderInfoType type = HeaderInfoType::none)
    {
        auto header = std::make_shared<HeaderObject>();
        header->name = name;
        header->subtitle = subtitle;
        header->isExpand = isExpand;
        header->type = type;
        return header;
    }
};

// One row of a document's secondary information: a field name above its value.
class TitleContentObject {
public:
    QString title;
    QString content;
    HeaderInfoType type = HeaderInfoType::none;  // the kind of other info of the row

    static std::shared_ptr<TitleContentObject> initWith(const QString& title, const QString& content,
                                                        HeaderInfoType type = HeaderInfoType::none)
    {
        auto row = std::make_shared<TitleContentObject>();
        row->title = title;
        row->content = content;
        row->type = type;
        return row;
    }
};
