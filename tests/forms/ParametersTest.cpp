// SPDX-License-Identifier: MIT
#include "forms/Paramtrs.h"

#include "forms/SettingsDialogRig.h"
#include "qt/IniProfile.h"
#include "qt/Panel.h"
#include "qt/SpinEdit.h"
#include "settings/ParameterEdits.h"
#include "settings/SettingsFile.h"
#include "support/FakeDisk.h"
#include "support/FakeModulePath.h"
#include "support/MemoryProfile.h"
#include "support/RecordingSound.h"
#include "support/ScriptedColorDialog.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempDir.h"

#include "forms/SpokenControls.h"
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qubrixel {
namespace {

using testing::MemoryProfile;

// Adds the dialog to the shared settings fixture, whose members hold the profile, the scripted
// colour dialog and the message boxes. A derived member is destroyed before its base, so the form
// goes while the services it uses still exist.
class ParametersDialog : public testing::SettingsDialogTest {
protected:
    // The dialog for a mode, shown on the record as the mode's selection loaded it.
    TfrmParameters& Shown(int mode) {
        // Loading comes before the dialog is built, because the fields are filled from the loaded
        // record; a value stored with Put must therefore be there before this call. A later call
        // replaces the form, which ends the life of the reference returned earlier.
        settings.LoadModeParameters(mode);
        form = std::make_unique<TfrmParameters>(Parameters(), mode);
        form->show();
        return *form;
    }
    // Sets the editor's text directly, so a value outside the range can be entered and the test
    // can see what the dialog makes of it on OK.
    static void Type(SpinEdit* edit, const QString& text) { edit->Editor()->setText(text); }

    std::unique_ptr<TfrmParameters> form;
};

TEST_F(ParametersDialog, ControlsStandAtTheirDesignedPlacesWithTheirCaptionsAndRanges) {
    TfrmParameters& f = Shown(0);
    EXPECT_EQ(f.objectName(), "frmParameters");
    EXPECT_EQ(f.size(), QSize(403, 446));
    // Equal minimum and maximum sizes are how Qt fixes a window's size.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());

    // Geometry is relative to the parent widget. The moves delay at 176, 5 is therefore measured
    // inside panelDelays, which is itself placed inside its group.
    struct Place {
        const char* name;
        QRect geometry;
        QString caption;
    };
    const Place places[] = {
        {"groupboxMain", {8, 4, 389, 157}, " Main Parameters "},
        {"editName1", {124, 56, 137, 25}, ""},
        {"editName2", {124, 88, 137, 25}, ""},
        {"spineditValue1", {288, 52, 37, 26}, ""},
        {"spineditValue2", {288, 87, 37, 26}, ""},
        {"panelDelays", {72, 120, 315, 35}, ""},
        {"spineditDelayMoves", {176, 5, 33, 26}, ""},
        {"spineditDelayGames", {268, 5, 37, 26}, ""},
        {"btnResetNames", {8, 128, 53, 21}, "Reset"},
        {"groupboxColor", {8, 168, 341, 117}, " Color Parameters "},
        {"Panel1", {116, 20, 29, 25}, "X"},
        {"Panel2", {116, 52, 29, 25}, "X"},
        {"Panel3", {116, 84, 29, 25}, "X"},
        {"btnChangeFontColor1", {156, 20, 81, 25}, "Font Color"},
        {"btnChangeBackground1", {244, 20, 85, 25}, "Background"},
        {"btnChangeFontColor2", {156, 52, 81, 25}, "Font Color"},
        {"btnChangeBackground2", {244, 52, 85, 25}, "Background"},
        {"btnChangeFontColor3", {156, 84, 81, 25}, "Font Color"},
        {"btnChangeBackground3", {244, 84, 85, 25}, "Background"},
        {"btnResetColors", {8, 88, 49, 21}, "Reset"},
        {"groupboxScreenSaver", {8, 292, 341, 61}, " Qubrixel Screen Saver parameters "},
        {"spineditScrSavDelay", {264, 24, 41, 29}, ""},
        {"groupboxSound", {96, 360, 253, 73}, "  Sounds Enabled  "},
        {"btnSoundFiles", {128, 36, 105, 25}, "&Sound Files..."},
        {"BitBtnOK", {8, 368, 77, 29}, "OK"},
        {"BitBtnCancel", {8, 404, 77, 29}, "Cancel"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // Found by object name, hidden or not, so panelDelays is checked here although mode 0 does
        // not show it.
        auto* widget = f.findChild<QWidget*>(p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.geometry);
        // The caption is read according to the kind of widget. Name fields and spin edits match
        // none of the three kinds, so their empty caption in the table is a filler and is not
        // compared.
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(group->title(), p.caption);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), p.caption);
        } else if (auto* panel = qobject_cast<Panel*>(widget)) {
            EXPECT_EQ(panel->Caption(), p.caption.toStdString());
            EXPECT_EQ(panel->BevelInner(), Bevel::Lowered);
            EXPECT_EQ(panel->BevelOuter(), Bevel::Lowered);
        }
    }
    struct Text {
        const char* name;
        QPoint place;
        QString caption;
    };
    const Text labels[] = {
        {"Label5", {164, 33}, "Name"},
        {"Label6", {277, 13}, "Time Limit"},
        {"Label7", {281, 29}, "(minutes)"},
        {"Label3", {12, 61}, "First Player"},
        {"Label4", {12, 97}, "Second Player"},
        {"Label1", {8, 11}, "Seconds between MOVES"},
        {"Label2", {216, 11}, "GAMES"},
        {"Label8", {16, 24}, "First Player"},
        {"Label9", {16, 56}, "Second Player"},
        {"Label10", {68, 88}, "Status"},
        {"Label11", {8, 24}, "Time Delay in Minutes ( 0 = disable )"},
        {"Label12", {8, 40}, "(deactivated while game in progress)"},
    };
    for (const Text& t : labels) {
        SCOPED_TRACE(t.name);
        auto* label = f.findChild<QLabel*>(t.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), t.place);
        EXPECT_EQ(label->text(), t.caption);
    }
    EXPECT_EQ(f.checkboxSoundBeep->text(), "Sound Beep");
    EXPECT_EQ(f.checkboxSoundBeep->pos(), QPoint(16, 16));
    EXPECT_EQ(f.checkboxSoundMedia->text(), "MultiMedia");
    EXPECT_EQ(f.checkboxSoundMedia->pos(), QPoint(16, 36));
    // Positions alone would also fit a control placed in the wrong container, so the parent is
    // checked for one control of each nested group.
    EXPECT_EQ(f.spineditDelayMoves->parentWidget(), f.panelDelays);
    EXPECT_EQ(f.Panel3->parentWidget(), f.groupboxColor);

    const std::pair<SpinEdit*, SpinRange> ranges[] = {
        {f.spineditValue1, {1, 99}},      {f.spineditValue2, {1, 99}},
        {f.spineditDelayMoves, {0, 9}},   {f.spineditDelayGames, {5, 60}},
        {f.spineditScrSavDelay, {0, 10}},
    };
    for (const auto& [edit, range] : ranges) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_EQ(edit->MinValue(), range.min);
        EXPECT_EQ(edit->MaxValue(), range.max);
    }
}

TEST_F(ParametersDialog, AScreenReaderCallsEveryFieldAndButtonByWhatItEdits) {
    TfrmParameters& f = Shown(0);
    EXPECT_EQ(testing::UnnamedOrAlikeControls(&f), std::vector<std::string>{});
    // The spoken name joins the row and the column, since "Name" or "Background" alone would sound
    // the same in more than one row. For a spin edit it is read from the inner editor.
    EXPECT_EQ(f.editName1->accessibleName(), "First Player Name");
    EXPECT_EQ(f.spineditValue2->Editor()->accessibleName(), "Second Player Time Limit");
    EXPECT_EQ(f.btnChangeBackground3->accessibleName(), "Status Background");
}

// Each colour button says the colour it would change, as the sample shows it.
TEST_F(ParametersDialog, EachColourButtonSaysItsColour) {
    TfrmParameters& f = Shown(1);
    auto said = [](QPushButton* button) {
        return QAccessible::queryAccessibleInterface(button)
            ->text(QAccessible::Description)
            .toStdString();
    };
    EXPECT_EQ(said(f.btnChangeFontColor1), "red");
    EXPECT_EQ(said(f.btnChangeBackground1), "black");
    EXPECT_EQ(said(f.btnChangeFontColor2), "blue");
    EXPECT_EQ(said(f.btnChangeFontColor3), "black");
    EXPECT_EQ(said(f.btnChangeBackground3), "yellow");
    // The answers are used up in click order. The lowest byte of a Color is red: 0x123456 splits
    // into 0x56, 0x34 and 0x12, which is red 86, green 52, blue 18. The second answer has a name
    // of its own and is spoken by it.
    colors.answers = {Color{0x123456}, Color{0xC0C0C0}};
    f.btnChangeFontColor2->click();
    f.btnChangeBackground3->click();
    EXPECT_EQ(said(f.btnChangeFontColor2), "red 86, green 52, blue 18");
    EXPECT_EQ(said(f.btnChangeBackground2), "black");
    EXPECT_EQ(said(f.btnChangeBackground3), "light grey");
    f.btnResetColors->click();
    EXPECT_EQ(said(f.btnChangeFontColor2), "blue");
    EXPECT_EQ(said(f.btnChangeBackground3), "yellow");
}

TEST_F(ParametersDialog, ShowingFillsEveryFieldAfreshWithCaptionAndControlsByMode) {
    struct Case {
        int mode;
        const char* caption;
        bool value1, value2, delays;
    };
    // A time limit is offered for a human player and the delays for two computers, so mode 1 has
    // the first limit alone and mode 2 has neither. The names are shown in all three modes.
    const Case cases[] = {
        {0, "Human vs Human parameters", true, true, false},
        {1, "Human vs Computer parameters", true, false, false},
        {2, "Computer vs Computer parameters", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Some values lie outside their fields' ranges on purpose: 0 minutes is raised to 1, a
        // screen delay of 25 is cut to 10 and a games delay of 99 to 60, while 7 fits and stays.
        // The first time limit and the second name are not stored, so their defaults appear.
        Put(c.mode, "1NAME", "Ann");
        Put(c.mode, "2TIMELIMIT", "0");
        Put(c.mode, "SCREENDELAY", "25");
        Put(c.mode, "DELAYMOVES", "7");
        Put(c.mode, "DELAYGAMES", "99");
        Put(c.mode, "SOUNDMEDIA", "1");
        Put(c.mode, "SOUNDBEEP", "0");
        Put(c.mode, "1COLORBACK", "65280");
        Put(c.mode, "STATUSCOLORFONT", "16711680");
        TfrmParameters& f = Shown(c.mode);
        EXPECT_EQ(f.windowTitle(), c.caption);
        // Asks whether the control would show whenever the dialog does, which keeps the check
        // independent of the state of the window itself.
        EXPECT_EQ(f.spineditValue1->isVisibleTo(&f), c.value1);
        EXPECT_EQ(f.spineditValue2->isVisibleTo(&f), c.value2);
        EXPECT_EQ(f.panelDelays->isVisibleTo(&f), c.delays);
        EXPECT_TRUE(f.editName1->isVisibleTo(&f) && f.editName2->isVisibleTo(&f));
        EXPECT_TRUE(f.Label6->isVisibleTo(&f) && f.Label4->isVisibleTo(&f));

        EXPECT_EQ(f.editName1->text(), "Ann");
        EXPECT_EQ(f.editName2->text(), DefaultPlayerName(c.mode, 2));
        EXPECT_EQ(f.spineditValue1->Value(), 5);
        EXPECT_EQ(f.spineditValue2->Value(), 1);
        EXPECT_EQ(f.spineditScrSavDelay->Value(), 10);
        EXPECT_EQ(f.spineditDelayMoves->Value(), 7);
        EXPECT_EQ(f.spineditDelayGames->Value(), 60);
        EXPECT_TRUE(f.checkboxSoundMedia->isChecked());
        EXPECT_FALSE(f.checkboxSoundBeep->isChecked());
        EXPECT_EQ(f.Panel1->FontColor(), Colors::Red);
        EXPECT_EQ(f.Panel1->ColorValue(), 65280u);
        EXPECT_EQ(f.Panel2->FontColor(), Colors::Blue);
        EXPECT_EQ(f.Panel2->ColorValue(), Colors::Black);
        EXPECT_EQ(f.Panel3->FontColor(), Colors::Blue);
        EXPECT_EQ(f.Panel3->ColorValue(), Colors::Yellow);
        EXPECT_EQ(f.focusWidget(), f.BitBtnOK);

        // A second showing puts back what the record holds, not the edits.
        f.editName1->setText("changed");
        f.Panel1->SetColor(1);
        f.hide();
        f.show();
        EXPECT_EQ(f.editName1->text(), "Ann");
        EXPECT_EQ(f.Panel1->ColorValue(), 65280u);
    }
}

TEST_F(ParametersDialog, AColourTextThatIsNoNumberShowsTheFieldsDefault) {
    // Three ways of not being a number: a word, an empty text, and one that starts with a digit.
    // Reading just the leading 1 of "1e5" would give a nearly black status background, so the
    // yellow below shows that the whole text has to be a number.
    Put(0, "1COLORFONT", "red");
    Put(0, "2COLORBACK", "");
    Put(0, "STATUSCOLORBACK", "1e5");
    TfrmParameters& f = Shown(0);
    EXPECT_EQ(f.Panel1->FontColor(), Colors::Red);
    EXPECT_EQ(f.Panel2->ColorValue(), Colors::Black);
    EXPECT_EQ(f.Panel3->ColorValue(), Colors::Yellow);

    f.BitBtnOK->click(); // the panels' colours go back as numbers
    // Colours are stored as decimal numbers with red in the lowest byte: red is 0x0000FF, or 255,
    // and yellow is 0x00FFFF, or 65535. OK thus replaces the unreadable texts by the defaults that
    // were shown.
    EXPECT_EQ(Stored(0, "1COLORFONT"), "255");
    EXPECT_EQ(Stored(0, "STATUSCOLORBACK"), "65535");
}

TEST_F(ParametersDialog, EachColourButtonStartsFromItsColourAndChangesOnlyItOnConfirm) {
    struct Case {
        const char* button;
        const char* panel;
        bool font;
    };
    const Case cases[] = {
        {"btnChangeFontColor1", "Panel1", true}, {"btnChangeBackground1", "Panel1", false},
        {"btnChangeFontColor2", "Panel2", true}, {"btnChangeBackground2", "Panel2", false},
        {"btnChangeFontColor3", "Panel3", true}, {"btnChangeBackground3", "Panel3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new dialog for each button. Nothing is confirmed with OK, so the colours begin from
        // the stored ones again and one case cannot affect the next.
        TfrmParameters& f = Shown(1);
        auto* panel = f.findChild<Panel*>(c.panel);
        const Color font = panel->FontColor();
        const Color back = panel->ColorValue();
        colors.started.clear();
        // No value means the colour dialog was cancelled, so the first click must leave the panel
        // alone and the second must change it.
        colors.answers = {std::nullopt, Color{0x123456}};

        f.findChild<QPushButton*>(c.button)->click(); // cancelled
        EXPECT_EQ(panel->FontColor(), font);
        EXPECT_EQ(panel->ColorValue(), back);
        f.findChild<QPushButton*>(c.button)->click(); // confirmed
        // Half of each panel has to stay as it was: a font button leaves the background alone and
        // a background button leaves the font.
        EXPECT_EQ(panel->FontColor(), c.font ? 0x123456u : font);
        EXPECT_EQ(panel->ColorValue(), c.font ? back : 0x123456u);
        ASSERT_EQ(colors.started.size(), 2u);
        // Both openings start from the same colour, because the cancelled first one changed
        // nothing.
        EXPECT_EQ(colors.started[0], c.font ? font : back);
        EXPECT_EQ(colors.started[1], c.font ? font : back);
    }
}

TEST_F(ParametersDialog, OkWritesTheControlsInModeOneAndKeepsPlayerTwosHiddenTimeLimit) {
    Put(1, "2TIMELIMIT", "7");
    TfrmParameters& f = Shown(1);
    f.editName1->setText("");
    f.editName2->setText("Deep");
    // Both numbers are outside their ranges: 0 is stored as 1 and 70000 as 10, the nearest ends.
    // The emptied name, by contrast, is stored empty and not replaced by a default.
    Type(f.spineditValue1, "0");
    Type(f.spineditScrSavDelay, "70000");
    f.checkboxSoundMedia->setChecked(true);
    colors.answers = {Color{65280}};
    f.btnChangeBackground3->click();
    // Forgets what was written before OK, so the section check at the end covers the writes of
    // this save alone.
    profile.writes.clear();

    f.BitBtnOK->click();

    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Stored(1, "1NAME"), "");
    EXPECT_EQ(Stored(1, "2NAME"), "Deep");
    EXPECT_EQ(Stored(1, "1TIMELIMIT"), "1");
    // The second limit is hidden in mode 1, and its stored 7 must survive the save. The hidden
    // delays are likewise not written, so their key stays absent.
    EXPECT_EQ(Stored(1, "2TIMELIMIT"), "7");
    EXPECT_EQ(Stored(1, "SCREENDELAY"), "10");
    EXPECT_EQ(Stored(1, "SOUNDMEDIA"), "1");
    EXPECT_EQ(Stored(1, "STATUSCOLORBACK"), "65280");
    EXPECT_EQ(Stored(1, "DELAYMOVES"), "<absent>");
    for (const auto& w : profile.writes) {
        EXPECT_EQ(w.section, "HUMAN_VS_COMP");
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ParametersDialog, ResetBesideTheNamesSetsTheHiddenControlsTooAndWritesOnlyOnOk) {
    Put(2, "1NAME", "Deep");
    Put(2, "1TIMELIMIT", "9");
    Put(2, "2TIMELIMIT", "8");
    Put(2, "DELAYMOVES", "1");
    Put(2, "DELAYGAMES", "20");
    Put(2, "1COLORFONT", "77");
    TfrmParameters& f = Shown(2);
    // Mode 2 hides both time limits, yet the reset sets them to 5 along with the visible names and
    // delays. The stored name is still the old one afterwards; the new values reach the profile
    // with OK below.
    f.btnResetNamesClick();
    EXPECT_EQ(f.editName1->text(), "COMP #1");
    EXPECT_EQ(f.editName2->text(), "COMP #2");
    EXPECT_EQ(f.spineditValue1->Value(), 5);
    EXPECT_EQ(f.spineditValue2->Value(), 5);
    EXPECT_EQ(f.spineditDelayMoves->Value(), 3);
    EXPECT_EQ(f.spineditDelayGames->Value(), 5);
    EXPECT_EQ(f.Panel1->FontColor(), 77u); // not a colour control
    EXPECT_EQ(Stored(2, "1NAME"), "Deep");

    f.BitBtnOK->click();
    EXPECT_EQ(Stored(2, "1NAME"), "COMP #1");
    EXPECT_EQ(Stored(2, "1TIMELIMIT"), "5");
    EXPECT_EQ(Stored(2, "2TIMELIMIT"), "5");
    EXPECT_EQ(Stored(2, "DELAYMOVES"), "3");
    EXPECT_EQ(Stored(2, "DELAYGAMES"), "5");
    EXPECT_EQ(Stored(2, "1COLORFONT"), "77");
}

TEST_F(ParametersDialog, ResetBesideTheColoursSetsOnlyThePanelsAndCancelStoresNothing) {
    Put(0, "1COLORFONT", "1");
    Put(0, "2COLORBACK", "2");
    Put(0, "STATUSCOLORBACK", "3");
    TfrmParameters& f = Shown(0);
    f.editName1->setText("typed");
    profile.writes.clear();
    f.btnResetColors->click();
    // Pairs of font and background in the order of the three panels: first player, second player,
    // status.
    const std::pair<Color, Color> expected[] = {{Colors::Red, Colors::Black},
                                                {Colors::Blue, Colors::Black},
                                                {Colors::Black, Colors::Yellow}};
    const Panel* panels[] = {f.Panel1, f.Panel2, f.Panel3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panels[i]->FontColor(), expected[i].first);
        EXPECT_EQ(panels[i]->ColorValue(), expected[i].second);
    }
    EXPECT_EQ(f.editName1->text(), "typed");

    f.BitBtnCancel->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(profile.writes.empty());
    // The loaded record is checked as well as the profile, as a reset could otherwise leak into
    // the settings in memory. It keeps colours as text and is indexed by player number.
    EXPECT_EQ(settings.Parameters.ColorFont[1], "1");
}

TEST_F(ParametersDialog, AFailedSaveShowsTheErrorAndTheDialogClosesAllTheSame) {
    TfrmParameters& f = Shown(0);
    // Set after the dialog has loaded its values, so the failure strikes the save and not the
    // loading.
    profile.FailWritesTo(Ini());
    f.editName1->setText("Ann");
    f.BitBtnOK->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].text,
              "Error in writing to file \"" + Ini() + "\" - parameters not changed");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The name from before OK is still stored, although the dialog reported Accepted: that result
    // says which button was used, not that the save succeeded.
    EXPECT_EQ(Stored(0, "1NAME"), "PLAYER #1");
}

TEST(ParametersDialogOnDisk, AReadOnlySettingsFileGivesTheErrorAndStaysIntact) {
    namespace fs = std::filesystem;
    testing::TempDir dir("qubrixel-parameters");
    testing::FakeModulePath module((dir / "qubrixel").string());
    testing::ScriptedMessageBoxes boxes;
    testing::ScriptedColorDialog colors;
    testing::RecordingSound sound;
    testing::ScriptedFileDialogs fileDialogs;
    testing::FakeDisk disk;
    std::int16_t soundRow = 0;
    IniProfile profile;
    SettingsFile settings(profile, boxes, module);
    // This puts the INI file on the disk, so it has to come before the permissions are taken away
    // and the bytes are remembered. The mode is the one the dialog is opened with below.
    settings.SelectModeParameters(1);
    const fs::path ini = dir / "qubrixel.INI";
    fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = testing::FileBytes(ini);
    // Messages from setting up the file do not count; the single box expected later must come from
    // the failed save.
    boxes.shown.clear();

    // Declared last and so destroyed first, while the settings and fakes passed to it still exist.
    TfrmParameters f(
        ParametersServices{settings, colors, {settings, sound, fileDialogs, disk, boxes, soundRow}},
        1);
    f.show();
    f.editName1->setText("Ann");
    f.btnResetColorsClick();
    f.BitBtnOK->click();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Error in writing to file \"" + ini.string() + "\" - parameters not changed");
    // The comparison is of bytes, so a partly rewritten file would be caught. The entry count then
    // makes sure the failed save left no second file in the directory.
    EXPECT_EQ(testing::FileBytes(ini), before);
    EXPECT_EQ(dir.Entries().size(), 1u);
}

} // namespace
} // namespace qubrixel
