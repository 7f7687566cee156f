// SPDX-License-Identifier: MIT
// The pieces every form shares: the show step and the OK/Cancel pair.
#include "forms/DialogParts.h"
#include "forms/ShownForm.h"

#include "qt/QtControls.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace qubrixel {
namespace {

// Checks when FormShow runs and what the shared OK and Cancel buttons do, using real windows and
// dialogs. Two small classes override FormShow to count showings, one over a plain widget and one
// over a dialog, so show() and exec() are both covered. Since exec() blocks until something inside
// its own event loop closes the dialog, each run queues a zero-delay timer before it, and that
// timer looks at the state and then ends the showing.
class CountingWindow : public ShownForm<QWidget> {
public:
    using ShownForm::ShownForm;
    void FormShow() override { ++shows; }
    int shows = 0;
};

class CountingDialog : public ShownForm<QDialog> {
public:
    using ShownForm::ShownForm;
    void FormShow() override { ++shows; }
    int shows = 0;
};

TEST(ShownForm, FormShowRunsOnEachShowingOfAWindowAndOfAModalDialog) {
    CountingWindow window;
    EXPECT_EQ(window.shows, 0) << "building the window is no showing";
    window.show();
    window.show(); // already shown: no second showing
    EXPECT_EQ(window.shows, 1);
    window.hide();
    window.show();
    EXPECT_EQ(window.shows, 2);

    CountingDialog dialog;
    for (int run = 1; run <= 2; ++run) {
        // No run has the number -1, so a timer that never fired fails the check below.
        int seen = -1;
        QTimer::singleShot(0, &dialog, [&] {
            seen = dialog.shows;
            dialog.reject();
        });
        dialog.exec();
        EXPECT_EQ(seen, run) << "FormShow ran before the loop of showing " << run;
    }
}

TEST(DialogParts, OkRunsItsHandlerThenAcceptsAndCancelRunsItsOwnThenRejects) {
    struct Case {
        bool clickOK;
        bool withCancelHandler;
        std::vector<const char*> calls;
        int result;
    };
    // In the last case no handler is given and no call is expected, yet Cancel must still close
    // the dialog.
    const Case cases[] = {
        {true, true, {"ok"}, QDialog::Accepted},
        {false, true, {"cancel"}, QDialog::Rejected},
        {false, false, {}, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        std::vector<const char*> calls;
        const auto onCancel = [&] { calls.push_back("cancel"); };
        const OkCancelButtons buttons = MakeOkCancelButtons(
            &dialog, {8, 184, 69, 29}, {92, 184, 81, 29},
            [&] {
                calls.push_back("ok");
                // result() stays Rejected until the dialog is accepted, so an accept made before
                // this handler would show here as Accepted.
                EXPECT_EQ(dialog.result(), QDialog::Rejected) << "closed before the handler";
            },
            c.withCancelHandler ? std::function<void()>(onCancel) : nullptr);
        EXPECT_EQ(buttons.ok->objectName(), "BitBtnOK");
        EXPECT_EQ(buttons.ok->text(), "OK");
        EXPECT_TRUE(buttons.ok->isDefault());
        EXPECT_EQ(buttons.ok->geometry(), QRect(8, 184, 69, 29));
        EXPECT_EQ(buttons.cancel->objectName(), "BitBtnCancel");
        EXPECT_EQ(buttons.cancel->text(), "Cancel");
        EXPECT_FALSE(buttons.cancel->isDefault());
        EXPECT_EQ(buttons.cancel->geometry(), QRect(92, 184, 81, 29));

        QTimer::singleShot(0, &dialog, [&] { (c.clickOK ? buttons.ok : buttons.cancel)->click(); });
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(calls, c.calls);
    }
}

} // namespace
} // namespace qubrixel
