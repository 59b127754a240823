#pragma once

#include "platform/ui/toast.h"
#include "support/test_support.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The product forms' saves answered without a saved product they can read: no "product", a null
// one, an empty one, one without an identifier above 0 or without its name as text.
namespace unreadableproductsaves {

inline const char* const kAnswers[] = {"{}", R"({"product": null})", R"({"product": {}})",
                                       R"({"product": {"id": 0, "name": "Kopi"}})",
                                       R"({"product": {"id": "x", "name": 5}})"};

// For each answer, to a create and to an edit: `save(body, edit)` opens the form, types into it,
// has the service answer `body` and saves, handing back the form's screen; the screen's toast
// then says "Invalid Response Format", and `kept(name)` checks what the form kept.
inline void eachSave(const std::function<QWidget*(const char* body, bool edit)>& save,
                     const std::function<void(const std::string& name)>& kept)
{
    for (const char* body : kAnswers) {
        for (const bool edit : {false, true}) {
            const std::string name = std::string(body) + (edit ? " edit" : " create");
            // A screen that left after all is a failure of the case, not a crash of the run.
            const QPointer<QWidget> screen = save(body, edit);
            platform::ui::Toast* toast = nullptr;
            ASSERT_TRUE(testsupport::settle([&] { return (toast = platform::ui::Toast::current(screen)); })) << name;
            EXPECT_EQ(toast->message(), "Invalid Response Format") << name;
            kept(name);
        }
    }
}

}  // namespace unreadableproductsaves
