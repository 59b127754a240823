#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

// A text row's binding to the field it stands for, both ways: the row shows `value` whenever its
// form shows its record again (a row that already shows it is left as typed, cursor and all), and
// each edit of the row goes to `edit`, and nowhere else. A form declares each text field once, as
// its row and this binding.
struct TextBinding {
    std::function<QString()> value;
    std::function<void(const QString& text)> edit;

    // The binding of a view's row through the view's data source and delegate: the value is the
    // source's answer to `question` (empty without a source), and each edit is told to the
    // delegate as `message` (dropped without one).
    template <class View, class Source, class Delegate>
    static TextBinding through(const View* view, QString (Source::*question)(),
                               void (Delegate::*message)(const QString& text))
    {
        return {[view, question] {
                    Source* source = view->dataSource();
                    return source ? (source->*question)() : QString();
                },
                [view, message](const QString& text) {
                    if (Delegate* delegate = view->delegate())
                        (delegate->*message)(text);
                }};
    }

    // The binding of a view's row whose text the form sets through the view's setter: nothing is
    // asked (a reload leaves the row as it is), and each edit is told to the view's delegate as
    // `message` (dropped without one).
    template <class View, class Delegate>
    static TextBinding told(const View* view, void (Delegate::*message)(const QString& text))
    {
        return {{}, [view, message](const QString& text) {
                    if (Delegate* delegate = view->delegate())
                        (delegate->*message)(text);
                }};
    }

    // The binding of a form's row to the form's own `question` and `message`.
    template <class Owner>
    static TextBinding of(Owner* owner, QString (Owner::*question)() const,
                          void (Owner::*message)(const QString& text))
    {
        return {[owner, question] { return (owner->*question)(); },
                [owner, message](const QString& text) { (owner->*message)(text); }};
    }

    // Shows the field on a kit text row (one with `input()` and `setInput`), unless the row shows it
    // already.
    template <class Row>
    void showIn(Row* row) const
    {
        if (!value)
            return;
        const QString shown = value();
        if (row->input() != shown)
            row->setInput(shown);
    }

    // An edit of the row, for the field.
    void take(const QString& text) const
    {
        if (edit)
            edit(text);
    }
};

// The text rows a view keeps, each with its binding and what it shows besides its field (its hint
// or caption), declared once where the row is made: each showing of a row dresses it and shows its
// field, and each edit of a row goes to its binding.
class BoundTextRows {
public:
    template <class Row>
    Row* bind(Row* row, TextBinding binding, std::function<void()> dress = {})
    {
        if (row)
            rows_.insert(row, {std::move(binding), [row, dress = std::move(dress)](const TextBinding& bound) {
                                   if (dress)
                                       dress();
                                   bound.showIn(row);
                               }});
        return row;
    }
    // Shows `row`; false for a row bound here to nothing.
    bool show(const QWidget* row) const
    {
        const auto it = rows_.constFind(row);
        if (it == rows_.cend())
            return false;
        it->show(it->binding);
        return true;
    }
    void showAll() const
    {
        for (const Bound& bound : rows_)
            bound.show(bound.binding);
    }
    // Hands an edit of `row` to its binding; an edit of a row bound to nothing sets nothing.
    void edit(const QWidget* row, const QString& text) const { rows_.value(row).binding.take(text); }

private:
    struct Bound {
        TextBinding binding;
        std::function<void(const TextBinding&)> show;
    };
    QHash<const QWidget*, Bound> rows_;
};
