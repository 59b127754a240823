#pragma once

#include <QString>

#include <functional>

// A text row's binding to the field it stands for, both ways: the row shows `value` whenever its
// form shows its record again (a row that already shows it is left as typed, cursor and all), and
// each edit of the row goes to `edit`, and nowhere else. A form declares each text field once, as
// its row and this binding.
struct TextBinding {
    std::function<QString()> value;
    std::function<void(const QString& text)> edit;

    // Shows the field on `current` (the row's text now) through `show`, unless it shows it already.
    template <class Show>
    void showOn(const QString& current, Show&& show) const
    {
        if (!value)
            return;
        const QString shown = value();
        if (current != shown)
            show(shown);
    }
};
