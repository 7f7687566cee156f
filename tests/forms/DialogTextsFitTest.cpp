// SPDX-License-Identifier: MIT
// The fixed-layout dialogs show every text whole, measured with the fonts they are shown in.
#include "forms/About.h"
#include "forms/Uninsgam.h"

#include "TextFits.h"
#include "support/FakeModulePath.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace qubrixel {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

TEST(DialogTexts, TheAboutBoxShowsEachTextWholeAndApart) {
    TfrmAboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The copyright sign is set against the year it marks.
    const std::vector<std::string> faults = TextsThatDoNotFit(&box, {{"Label6", "lblCopyRight"}});
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(DialogTexts, TheUninstallDialogShowsEachTextWholeAndApart) {
    testing::FakeModulePath module("/usr/games/qubrixel");
    TfrmUnInstallGame dialog(module);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const std::vector<std::string> faults = TextsThatDoNotFit(&dialog);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

} // namespace
} // namespace qubrixel
