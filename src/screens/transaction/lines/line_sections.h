#pragma once

#include "platform/ui/index_path.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The titled sections of a line picker's list. Items keep the order of the answers; a section
// stands where its title first appeared and an item of a later page joins the section of its
// title wherever it stands. Nothing is sorted.
template <class T>
class LineSections {
public:
    void clear()
    {
        titles_.clear();
        rows_.clear();
    }

    void append(const std::shared_ptr<T>& item, const QString& title)
    {
        const qsizetype index = titles_.indexOf(title);
        if (index >= 0) {
            rows_[index].append(item);
            return;
        }
        titles_.append(title);
        rows_.append({item});
    }

    int count() const { return int(titles_.size()); }
    const QStringList& titles() const { return titles_; }
    QString title(int section) const { return section >= 0 && section < count() ? titles_.at(section) : QString(); }
    int rowCount(int section) const { return section >= 0 && section < count() ? int(rows_.at(section).size()) : 0; }
    // The item at the index path, or null outside the lists.
    std::shared_ptr<T> at(const platform::ui::IndexPath& indexPath) const
    {
        if (indexPath.row < 0 || indexPath.row >= rowCount(indexPath.section))
            return nullptr;
        return rows_.at(indexPath.section).at(indexPath.row);
    }
    int itemCount() const
    {
        int total = 0;
        for (const auto& rows : rows_)
            total += int(rows.size());
        return total;
    }

private:
    QStringList titles_;
    QList<QList<std::shared_ptr<T>>> rows_;
};
