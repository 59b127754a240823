#pragma once

// The fixture of the pull-up sheet tests: a plain opener screen, and sheets presented over it
// whose requests wait for the test to answer them.
#include "support/screen_test.h"

#include "fake_picker_view_model.h"

#include "platform/ui/sheet.h"
#include "platform/ui/window.h"
#include "screens/pickers/pull_up_sheet_controller.h"

class PullUpSheetTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        opener = show(new platform::ui::ViewController);
    }
    // Presents `sheet` over the opener and lets it rise; its requests go to `log`.
    template <class Sheet>
    Sheet* present(Sheet* sheet)
    {
        log = pickerfixtures::withWaitingRequests(sheet);
        presentSet(sheet);
        return sheet;
    }
    // The same for a sheet already given its view model.
    void presentSet(platform::ui::ViewController* sheet)
    {
        opener->presentViewController(sheet, true);
        advance(platform::ui::Window::kTransitionMs);
        advance(platform::ui::SheetStyle::pullUp().openMs + 20);
    }
    // Answers request `call` with `items` of `total` pages and lets the panel fit them.
    void answer(int call, const QList<PickerItem>& items, qint64 total)
    {
        log->calls[call].onSuccess(items, total);
        advance(PullUpSheetController::kFitMs + 20);
    }

    platform::ui::ViewController* opener = nullptr;
    std::shared_ptr<FakePickerViewModel::Log> log;
};
