#pragma once

#include "platform/ui/paged_list.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace platform::ui {

// The rows of a dated list in sections, newest date first: one section per distinct date of the
// rows (rows without a valid date open none), titled with that date, holding in loaded order every
// row whose day text is that date's day.
//
// A list that pages groups only the page that arrived: its rows join the sections of their days
// (the first day of a page is usually the last section's), and its newer days follow as new
// sections. A page that brings a date newer than the last section's groups everything again, so
// the sections are always those of grouping every loaded row at once.
template <class T>
class DatedSections {
public:
    using Rows = QList<T>;

    // How the rows are read: a row's date and its day text (compared as given), and for dates
    // given newest first, their section titles and their day texts, position by position.
    struct Reading {
        std::function<QDateTime(const T&)> dateOf;
        std::function<QString(const T&)> dayOf;
        std::function<QStringList(const QList<QDateTime>&)> titlesOf;
        std::function<QStringList(const QList<QDateTime>&)> daysOf;
    };

    explicit DatedSections(Reading reading) : reading_(std::move(reading)) {}

    // The rows of page 1 (or of a whole list): the sections are made from them alone.
    void reset(const Rows& rows)
    {
        clear();
        append(rows);
    }

    // A later page's rows, after those loaded.
    void append(const Rows& page)
    {
        regrouped_ = false;
        QList<QDateTime> fresh;
        for (const T& row : page) {
            const QDateTime date = reading_.dateOf(row);
            if (date.isValid() && !known_.contains(date) && !fresh.contains(date))
                fresh.append(date);
        }
        if (!dates_.isEmpty()) {
            const QDateTime& last = dates_.last();
            if (std::any_of(fresh.cbegin(), fresh.cend(), [&last](const QDateTime& date) { return last < date; })) {
                const Rows all = all_ + page;
                reset(all);
                regrouped_ = true;
                return;
            }
        }
        all_.append(page);
        for (const T& row : page) {
            const QString day = reading_.dayOf(row);
            byDay_[day].append(row);
            const auto sections = sectionsOfDay_.constFind(day);
            if (sections == sectionsOfDay_.cend())
                continue;
            for (const qsizetype index : *sections)
                rows_[index].append(row);
        }
        if (fresh.isEmpty())
            return;
        std::sort(fresh.begin(), fresh.end(), [](const QDateTime& a, const QDateTime& b) { return b < a; });
        const QStringList titles = reading_.titlesOf(fresh);
        const QStringList days = reading_.daysOf(fresh);
        for (qsizetype i = 0; i < fresh.size(); ++i) {
            const QString day = days.value(i);
            known_.insert(fresh.at(i));
            sectionsOfDay_[day].append(dates_.size());
            dates_.append(fresh.at(i));
            titles_.append(titles.value(i));
            rows_.append(byDay_.value(day));
        }
    }

    void clear()
    {
        all_.clear();
        dates_.clear();
        titles_.clear();
        rows_.clear();
        known_.clear();
        byDay_.clear();
        sectionsOfDay_.clear();
    }

    // Whether the last page grouped everything again (it brought a newer date); else its rows only
    // joined the ends of the sections and opened sections after them.
    bool regroupedLastPage() const { return regrouped_; }

    // The sections' titles and, position by position, their rows.
    const QStringList& titles() const { return titles_; }
    const QList<Rows>& rowsBySection() const { return rows_; }
    int count() const { return int(titles_.size()); }
    bool isEmpty() const { return titles_.isEmpty(); }
    // Every row loaded, in loaded order.
    const Rows& rows() const { return all_; }
    QString titleAt(int section) const { return titles_.value(section); }
    int rowCount(int section) const
    {
        return section >= 0 && section < rows_.size() ? int(rows_.at(section).size()) : 0;
    }
    // The row at `row` of `section`, or an empty value outside the sections.
    T at(int section, int row) const
    {
        if (section < 0 || section >= rows_.size())
            return T();
        const Rows& rows = rows_.at(section);
        return row >= 0 && row < rows.size() ? rows.at(row) : T();
    }

private:
    Reading reading_;
    Rows all_;
    // Per section, newest date first: its date, its title and its rows.
    QList<QDateTime> dates_;
    QStringList titles_;
    QList<Rows> rows_;
    QSet<QDateTime> known_;
    // The loaded rows of each day text, and the sections of each day text.
    QHash<QString, Rows> byDay_;
    QHash<QString, QList<qsizetype>> sectionsOfDay_;
    bool regrouped_ = false;
};

// A paged list whose rows show in date sections: each answer's rows are grouped as they arrive.
template <class T>
class DatedPagedList : public PagedList<T> {
public:
    using Rows = typename PagedList<T>::Rows;
    using Answer = typename PagedList<T>::Answer;
    using EndRule = typename PagedList<T>::EndRule;

    explicit DatedPagedList(typename DatedSections<T>::Reading reading,
                            int pageSize = PagedListState::kDefaultPageSize, EndRule endRule = EndRule::ShortPage)
        : PagedList<T>(pageSize, endRule), sections_(std::move(reading))
    {
    }

    // As PagedList::answered, and the rows that arrived join the sections.
    Answer answered(quint64 ticket, const Rows& rows, int totalPages = 0, std::optional<int> itemCount = std::nullopt)
    {
        const Answer answer = PagedList<T>::answered(ticket, rows, totalPages, itemCount);
        if (answer == Answer::Replace)
            sections_.reset(rows);
        else if (answer == Answer::Append)
            sections_.append(rows);
        return answer;
    }
    void clear()
    {
        PagedList<T>::clear();
        sections_.clear();
    }

    const DatedSections<T>& sections() const { return sections_; }

private:
    DatedSections<T> sections_;
};

}  // namespace platform::ui
