// SPDX-License-Identifier: MIT
#include "forms/Paramtrs.h"
#include "forms/Sndfiles.h"

#include "forms/SettingsDialogRig.h"
#include "qt/SpinEdit.h"
#include "settings/SettingsFile.h"

#include "forms/SpokenControls.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Texts = std::vector<std::string>;

// Drives the dialog that assigns sounds to events through its real Qt widgets, then checks what it
// shows, plays and stores. A test puts entries into the in-memory profile, Shown loads them into
// the settings record and builds the dialog over it, and Enter and TypeInto act on a row as a user
// would. Entries must therefore be put before Shown is called. Results are read from the widgets,
// from the stored entries, and from what the scripted dialogs, boxes and sound recorded. The
// current row number and the settings record belong to the fixture, so both outlive one dialog and
// carry over to the next.
class SoundFilesDialog : public testing::SettingsDialogTest {
protected:
    // The dialog for a mode over the record as loaded, shown and active, so that focus moves.
    TfrmSoundFiles& Shown(int mode, const std::string& name1 = "Ann",
                          const std::string& name2 = "Bob") {
        // Loading comes first because it brings the entries a test has put into the record that
        // the dialog's rows are filled from.
        settings.LoadModeParameters(mode);
        // A second call destroys the dialog of the first, so a reference returned earlier must not
        // be used after it.
        form = std::make_unique<TfrmSoundFiles>(SoundFiles(), mode, name1, name2);
        form->show();
        form->activateWindow();
        // This is an EXPECT because the ASSERT macros return without a value and compile only in
        // functions returning void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }
    QComboBox* Combo(int r) const { return form->SoundCombos[r]; }
    QCheckBox* Check(int r) const { return form->RepeatChecks[r]; }
    static std::string Text(const QComboBox* combo) { return combo->currentText().toStdString(); }
    // Returns the drop-down entries in list order, so a comparison checks the sorting and the
    // absence of duplicates as well as the content.
    static Texts Items(const QComboBox* combo) {
        Texts items;
        for (int i = 0; i < combo->count(); ++i) {
            items.push_back(combo->itemText(i).toStdString());
        }
        return items;
    }
    // The user clicks into a row's combo box.
    void Enter(int r) {
        Combo(r)->setFocus(Qt::MouseFocusReason);
        // Runs the events still waiting after the focus change, so a test sees the row fully
        // entered.
        QApplication::processEvents();
        // A disabled combo box cannot take the focus, so this fails for row 3 in mode 1, for
        // example. The ASSERT leaves only Enter, and the calling test goes on.
        ASSERT_EQ(form->focusWidget(), Combo(r));
    }
    // The user replaces the text of a row's combo box by typing.
    void TypeInto(int r, const QString& text) {
        Enter(r);
        // With everything selected, the first key replaces the old text instead of adding to it.
        Combo(r)->lineEdit()->selectAll();
        if (text.isEmpty()) {
            // keyClicks sends nothing for an empty string, so emptying the row takes a real Delete
            // on the selection.
            QTest::keyClick(Combo(r)->lineEdit(), Qt::Key_Delete);
        } else {
            // Key events make the line edit report a user's edit, which setting its text from code
            // would not do in the same way.
            QTest::keyClicks(Combo(r)->lineEdit(), text);
        }
    }

    // Being a member of the derived class, the dialog is destroyed before the fixture's services
    // and row variable that it works on.
    std::unique_ptr<TfrmSoundFiles> form;
};

TEST_F(SoundFilesDialog, AScreenReaderCallsEachRowsBoxesByTheRowAndTheChecksStayOffTheTabs) {
    TfrmSoundFiles& f = Shown(0);
    // Comparing with an empty list rather than testing for emptiness makes a failure print the
    // controls at fault.
    EXPECT_EQ(testing::UnnamedOrAlikeControls(&f), std::vector<std::string>{});
    QAccessibleInterface* intro = QAccessible::queryAccessibleInterface(Combo(8));
    EXPECT_EQ(testing::SpokenName(intro), "Introduction sound");
    auto* check = f.findChild<QCheckBox*>(QStringLiteral("CheckBox8"));
    EXPECT_EQ(check->accessibleName(), "Introduction sound repeats");
    // Only the Tab bit is tested, so the check box may still take the focus by a click.
    EXPECT_FALSE(check->focusPolicy() & Qt::TabFocus);
}

TEST_F(SoundFilesDialog, RowsStandInTheirOrderWithTheirPlacesColoursAndCaptions) {
    TfrmSoundFiles& f = Shown(0);
    EXPECT_EQ(f.objectName(), "frmSoundFiles");
    EXPECT_EQ(f.size(), QSize(596, 406));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // One entry per row, in row order. The label names do not follow that order: row 2 has Label3
    // and row 3 has Label2, so labels are found by the name given here and not by the row number.
    const struct {
        int comboTop, checkTop;
        const char* label;
        const char* caption;
        QColor color;
        int labelTop;
    } rows[SoundRowCount] = {
        {24, 28, "Label0", "Play while waiting for move", Qt::red, 30},
        {54, 60, "Label1", "Play after forcing a win", Qt::red, 58},
        {82, 86, "Label3", "Play after other player loses on time", Qt::red, 86},
        {110, 114, "Label2", "Play after other player forfeits", Qt::red, 114},
        {166, 170, "Label4", "Play while waiting for move", Qt::blue, 170},
        {194, 198, "Label5", "Play after forcing a win", Qt::blue, 198},
        {222, 226, "Label6", "Play after other player loses on time", Qt::blue, 226},
        {250, 250, "Label7", "Play after other player forfeits game", Qt::blue, 254},
        {306, 306, "Label8", "Play introduction", QColor(0, 128, 0), 310},
        {334, 334, "Label9", "Play if game is a draw", QColor(0, 128, 0), 338},
    };
    for (int r = 0; r < SoundRowCount; ++r) {
        SCOPED_TRACE(r);
        QComboBox* combo = Combo(r);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->objectName(), QStringLiteral("ComboBox%1").arg(r));
        EXPECT_EQ(combo->geometry(), QRect(32, rows[r].comboTop, 309, 24));
        EXPECT_EQ(combo->maxVisibleItems(), 11);
        // The colour is read from the line edit inside the combo box, since that is the widget
        // drawing the row's text.
        EXPECT_EQ(combo->lineEdit()->palette().color(QPalette::Text), rows[r].color);
        EXPECT_EQ(Check(r)->objectName(), QStringLiteral("CheckBox%1").arg(r));
        EXPECT_EQ(Check(r)->geometry(), QRect(8, rows[r].checkTop, 16, 15));
        EXPECT_FALSE(Check(r)->focusPolicy() & Qt::TabFocus);
        auto* label = f.findChild<QLabel*>(rows[r].label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), rows[r].caption);
        EXPECT_EQ(label->pos(), QPoint(352, rows[r].labelTop));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), rows[r].color);
    }
    Enter(0);
    // The row is entered first so that its list has an item to measure; sizeHintForRow gives -1
    // for a row that does not exist.
    EXPECT_EQ(Combo(0)->view()->sizeHintForRow(0), 16);

    // The captions keep their ampersands because text() returns the shortcut marker along with the
    // words.
    const struct {
        QWidget* widget;
        QRect place;
        const char* caption;
    } buttons[] = {
        {f.btnBrowse, {32, 368, 101, 29}, "&File Search..."},
        {f.btnPreview, {144, 368, 105, 29}, "&Preview Sound"},
        {f.btnStop, {256, 368, 85, 29}, "&Stop Sound"},
        {f.btnRandomList, {364, 368, 225, 29}, "&Generate Random List File"},
        {f.BitBtnOK, {516, 288, 73, 29}, "OK"},
        {f.BitBtnCancel, {516, 324, 73, 29}, "Cancel"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.widget->geometry(), b.place);
        EXPECT_EQ(qobject_cast<QPushButton*>(b.widget)->text(), b.caption);
    }
    EXPECT_EQ(f.Label10->text(), "Auto-repeat");
    EXPECT_EQ(f.Label10->pos(), QPoint(8, 4));
    EXPECT_EQ(f.Label12->text(), "FILENAME");
    EXPECT_EQ(f.Label12->pos(), QPoint(204, 4));
    EXPECT_EQ(f.lblPlayer1->pos(), QPoint(348, 4));
    EXPECT_EQ(f.lblPlayer2->pos(), QPoint(352, 144));
    EXPECT_EQ(f.lblGeneral->text(), "GENERAL");
    EXPECT_EQ(f.lblGeneral->pos(), QPoint(352, 284));
}

TEST_F(SoundFilesDialog, ShowingFillsTheRowsStripsOnePlusAndDisablesByMode) {
    // Rows 3 and 7 hold the two players' forfeit sounds. Mode 0 leaves both enabled, mode 1
    // disables the first and mode 2 disables both.
    const struct {
        int mode;
        const char* caption;
        std::vector<int> disabled;
    } cases[] = {
        {0, "Human vs Human multimedia files", {}},
        {1, "Human vs Computer multimedia files", {3}},
        {2, "Computer vs Computer multimedia files", {3, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The four entries land in rows 0, 6, 8 and 9, while the other rows show "(none)". Just
        // one trailing plus becomes the tick, so "/s/intro.rnd++" appears as "/s/intro.rnd+" with
        // its box ticked.
        Put(c.mode, "1SOUNDMOVE", "/s/move1.wav+");
        Put(c.mode, "2SOUNDTIME", "/s/time2.mid");
        Put(c.mode, "SOUNDINTRO", "/s/intro.rnd++");
        Put(c.mode, "SOUNDDRAW", "(stop)");
        TfrmSoundFiles& f = Shown(c.mode, "typed 1", "typed 2");
        EXPECT_EQ(f.windowTitle(), c.caption);
        EXPECT_EQ(f.lblPlayer1->text(), "typed 1");
        EXPECT_EQ(f.lblPlayer2->text(), "typed 2");
        const Texts texts{"/s/move1.wav", "(none)",       "(none)", "(none)",        "(none)",
                          "(none)",       "/s/time2.mid", "(none)", "/s/intro.rnd+", "(stop)"};
        for (int r = 0; r < SoundRowCount; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(Text(Combo(r)), texts[r]);
            // Rows 0 and 8 are the two whose stored text ended in a plus.
            EXPECT_EQ(Check(r)->isChecked(), r == 0 || r == 8);
            const bool disabled =
                std::find(c.disabled.begin(), c.disabled.end(), r) != c.disabled.end();
            EXPECT_EQ(Combo(r)->isEnabled(), !disabled);
            EXPECT_EQ(Check(r)->isEnabled(), !disabled);
        }
        // These three buttons act on a current row and stay disabled until one is entered in this
        // showing. Stop needs no row, so it is enabled from the start.
        EXPECT_FALSE(f.btnBrowse->isEnabled());
        EXPECT_FALSE(f.btnPreview->isEnabled());
        EXPECT_FALSE(f.btnRandomList->isEnabled());
        EXPECT_TRUE(f.btnStop->isEnabled());
        // The focus starts on OK, outside the rows, so that showing the dialog does not count as
        // entering one.
        EXPECT_EQ(f.focusWidget(), f.BitBtnOK);
    }
}

TEST_F(SoundFilesDialog, EnteringARowOffersEveryTextOnceAndEnablesTheButtons) {
    Put(0, "1SOUNDMOVE", "/s/b.wav");
    // Differs from row 0 by letter case and by the mark, so it tests both in the search for
    // duplicates.
    Put(0, "2SOUNDMOVE", "/s/B.WAV+");
    Put(0, "SOUNDINTRO", "/s/a.mid");
    Put(0, "SOUNDDRAW", "(NONE)");
    TfrmSoundFiles& f = Shown(0);
    Enter(4);
    EXPECT_EQ(row, 4);
    // Duplicates are found without regard to case: "/s/B.WAV" is covered by "/s/b.wav" and
    // "(NONE)" by "(none)". The list is sorted, since "/s/a.mid" from row 8 comes before
    // "/s/b.wav" from row 0.
    EXPECT_EQ(Items(Combo(4)), (Texts{"(none)", "(stop)", "/s/a.mid", "/s/b.wav"}));
    EXPECT_EQ(Text(Combo(4)), "/s/B.WAV"); // the text itself stays as it was
    EXPECT_TRUE(f.btnBrowse->isEnabled());
    EXPECT_TRUE(f.btnPreview->isEnabled());
    EXPECT_TRUE(f.btnRandomList->isEnabled());

    // A choice from the drop-down is a change of that row.
    Combo(4)->setCurrentIndex(2);
    // Setting the index from code does not emit textActivated, so the test emits the signal that a
    // user's choice would send.
    Q_EMIT Combo(4)->textActivated(Combo(4)->currentText());
    EXPECT_EQ(Text(Combo(4)), "/s/a.mid");
}

TEST_F(SoundFilesDialog, EmptyingARowMakesIt_none_AtOnceAndTypingMakesItCurrent) {
    Shown(0);
    TypeInto(5, "/typed.wav");
    EXPECT_EQ(row, 5);
    TypeInto(6, "");
    EXPECT_EQ(row, 6);
    // The text is replaced while the row still has the focus; leaving the row is not needed.
    EXPECT_EQ(Text(Combo(6)), "(none)");
    EXPECT_EQ(Text(Combo(5)), "/typed.wav");
}

// Linux file names differ by letter case: what is typed is what is stored, whatever spelling
// another row holds.
TEST_F(SoundFilesDialog, TypedTextKeepsItsLetterCaseUpToOk) {
    Put(0, "1SOUNDMOVE", "/snd/a.wav");
    Put(0, "1SOUNDFORCE", "/snd/Tune.mid");
    TfrmSoundFiles& f = Shown(0);
    // Row 0 holds the same name in lower case. An editable combo box by default completes typed
    // text without regard to case, which could replace the typed spelling with the listed one.
    TypeInto(4, "/snd/A.WAV");
    TypeInto(5, "/snd/tune.MID");
    EXPECT_EQ(Text(Combo(4)), "/snd/A.WAV");
    EXPECT_EQ(Text(Combo(5)), "/snd/tune.MID");
    f.BitBtnOK->click();
    EXPECT_EQ(Stored(0, "2SOUNDMOVE"), "/snd/A.WAV");
    EXPECT_EQ(Stored(0, "2SOUNDFORCE"), "/snd/tune.MID");
    EXPECT_EQ(Stored(0, "1SOUNDMOVE"), "/snd/a.wav");
}

// An entry holds at most 255 characters: a longer text is cut as the row takes it, so Preview
// plays what OK stores, the repeat mark included.
TEST_F(SoundFilesDialog, ALongTextIsCutAsTheRowTakesItSoPreviewPlaysWhatIsStored) {
    const std::string typed = "/" + std::string(299, 't');
    const std::string found = "/" + std::string(299, 'f');
    // This text is exactly 255 characters long, a slash and 254 letters, so it fits whole but
    // leaves no room for a mark.
    const std::string ticked = "/" + std::string(254, 'r');
    TfrmSoundFiles& f = Shown(0);
    TypeInto(0, QString::fromStdString(typed));
    EXPECT_EQ(Text(Combo(0)), typed.substr(0, 255));
    f.btnPreview->click();

    Enter(1);
    fileDialogs.openAnswers = {found};
    f.btnBrowse->click();
    // The limit applies to a path from the file dialog as well as to typed text.
    EXPECT_EQ(Text(Combo(1)), found.substr(0, 255));
    f.btnPreview->click();

    TypeInto(2, QString::fromStdString(ticked));
    // The tick would add a plus as character 256. That is cut off, so the entry is stored and
    // played without its mark.
    Check(2)->setChecked(true);
    f.btnPreview->click();

    f.BitBtnOK->click();
    const Texts stored{Stored(0, "1SOUNDMOVE"), Stored(0, "1SOUNDFORCE"), Stored(0, "1SOUNDTIME")};
    EXPECT_EQ(stored, (Texts{typed.substr(0, 255), found.substr(0, 255), ticked.substr(0, 255)}));
    // The expected calls are built from the stored entries, which ties what Preview played before
    // OK to what OK wrote.
    EXPECT_EQ(sound.calls,
              (Texts{"entry " + stored[0], "entry " + stored[1], "entry " + stored[2]}));
}

TEST_F(SoundFilesDialog, FileSearchPutsTheChosenPathIntoTheCurrentRow) {
    TfrmSoundFiles& f = Shown(0);
    Enter(2);
    // The answers are used up in order: the first search is cancelled, the second returns a path.
    fileDialogs.openAnswers = {std::nullopt, std::string("/music/Tune.MID")};
    f.btnBrowse->click();
    EXPECT_EQ(Text(Combo(2)), "(none)");
    // The focus is in the row after a cancelled search too, so the user can go on typing there.
    EXPECT_EQ(f.focusWidget(), Combo(2));
    f.btnBrowse->click();
    EXPECT_EQ(Text(Combo(2)), "/music/Tune.MID");
    EXPECT_EQ(f.focusWidget(), Combo(2));
    ASSERT_EQ(fileDialogs.shown.size(), 2u);
    EXPECT_EQ(fileDialogs.shown[0].kind, "open");
    EXPECT_EQ(fileDialogs.shown[0].request.title, "Selecting a sound or sound list file");
    EXPECT_EQ(fileDialogs.shown[0].request.filter,
              "MIDI files (*.MID,*.RMI)|*.MID;*.RMI|Sound files (*.WAV)|*.WAV|Sound list "
              "(*.RND)|*.RND|All files    (*.*)|*.*");
    // It opens where the program's own sounds are, so they are offered first.
    EXPECT_EQ(fileDialogs.shown[0].request.directory, "/opt/qubrixel/sounds/");
}

TEST_F(SoundFilesDialog, PreviewPlaysTheRowWithItsMarkAndStopStops) {
    Put(0, "1SOUNDFORCE", "/s/win.wav+");
    Put(0, "1SOUNDTIME", "(stop)");
    TfrmSoundFiles& f = Shown(0);
    Enter(1);
    f.btnPreview->click();
    // Changing the tick alone is enough to change what the next preview plays; the text of the row
    // stays the same.
    Check(1)->setChecked(false);
    f.btnPreview->click();
    Enter(2);
    // "(stop)" is not a path, so the tick adds no plus and the third call is "entry (stop)".
    Check(2)->setChecked(true);
    f.btnPreview->click();
    f.btnStop->click();
    EXPECT_EQ(sound.calls,
              (Texts{"entry /s/win.wav+", "entry /s/win.wav", "entry (stop)", "stop"}));
    EXPECT_EQ(f.focusWidget(), Combo(2));
}

TEST_F(SoundFilesDialog, TheCurrentRowIsKeptFromOneShowingToTheNext) {
    Shown(0);
    Enter(5);
    form->BitBtnCancel->click();
    // This is a new dialog, so the row number can only have come from the fixture's variable.
    TfrmSoundFiles& again = Shown(0);
    EXPECT_EQ(row, 5);
    again.btnStop->click(); // before any row is entered in this showing
    // Stop moves the focus to the current row, here the one remembered from the previous showing.
    EXPECT_EQ(again.focusWidget(), Combo(5));
    EXPECT_EQ(sound.calls, Texts{"stop"});

    // A disabled current row keeps the focus where it is; the sound stops all the same.
    row = 3;
    // Mode 2 disables row 3, so the remembered row cannot take the focus in this dialog.
    TfrmSoundFiles& demo = Shown(2);
    demo.btnStop->click();
    EXPECT_EQ(demo.focusWidget(), demo.BitBtnOK);
    EXPECT_EQ(sound.calls, (Texts{"stop", "stop"}));
}

TEST_F(SoundFilesDialog, GeneratingAListWritesTheChosenFilesAndNamesItInTheCurrentRow) {
    TfrmSoundFiles& f = Shown(0);
    Enter(8);
    Check(8)->setChecked(true);
    // The files are deliberately out of alphabetical order, to show that the list keeps the order
    // in which they were chosen.
    const Texts chosen{"/s/c.wav", "/s/a.wav", "/s/b.wav"};
    fileDialogs.openSeveralAnswers = {chosen};
    fileDialogs.saveAnswers = {std::string("/s/mix.RND")};
    f.btnRandomList->click();

    // Each path ends with a carriage return and a line feed, the last one included.
    EXPECT_EQ(disk.Content("/s/mix.RND"), "/s/c.wav\r\n/s/a.wav\r\n/s/b.wav\r\n");
    EXPECT_EQ(Text(Combo(8)), "/s/mix.RND");
    // Putting the list's name into the row leaves the repeat tick as the user set it.
    EXPECT_TRUE(Check(8)->isChecked());
    EXPECT_EQ(f.focusWidget(), Combo(8));
    ASSERT_EQ(fileDialogs.shown.size(), 2u);
    EXPECT_EQ(fileDialogs.shown[0].kind, "open several");
    EXPECT_EQ(fileDialogs.shown[0].request.title, "Select 2 or more sound files");
    EXPECT_EQ(fileDialogs.shown[0].request.filter,
              "MIDI files (*.MID,*.RMI)|*.MID;*.RMI|Sound files (*.WAV)|*.WAV");
    EXPECT_EQ(fileDialogs.shown[1].kind, "save");
    EXPECT_EQ(fileDialogs.shown[1].request.title, "Save (sound list) As");
    EXPECT_EQ(fileDialogs.shown[1].request.filter, "Sound List (*.RND)|*.RND");
    EXPECT_EQ(fileDialogs.shown[1].request.defaultExtension, "RND");
    EXPECT_TRUE(boxes.shown.empty());

    // Cancel stores nothing, and the list stays written.
    f.BitBtnCancel->click();
    // The answer is "(none)" and not "<absent>", so the entry exists and still has its value from
    // before the dialog.
    EXPECT_EQ(Stored(0, "SOUNDINTRO"), "(none)");
    EXPECT_EQ(disk.files.count("/s/mix.RND"), 1u);
}

TEST_F(SoundFilesDialog, AListNeedsTwoFilesANameThatCanBeListedAndAWriteThatWorks) {
    TfrmSoundFiles& f = Shown(0);
    Enter(0);
    // Each case ends at a later stage than the one before, from the first dialog to the write
    // itself. A list holds one path per line, so a name containing a line break would be read back
    // as two.
    const struct {
        const char* why;
        std::optional<Texts> chosen;
        std::optional<std::string> saveAs;
        std::string box; // "" for none
    } cases[] = {
        {"cancelled", std::nullopt, std::nullopt, ""},
        {"one file", Texts{"/s/a.wav"}, std::nullopt, "You must select 2 or more files"},
        {"save cancelled", Texts{"/s/a.wav", "/s/b.wav"}, std::nullopt, ""},
        {"line break", Texts{"/s/a.wav", "/s/b\n.wav"}, std::string("/s/l.RND"),
         "File \"/s/b\n.wav\" cannot be put in a sound list"},
        {"write fails", Texts{"/s/a.wav", "/s/b.wav"}, std::string("/ro/l.RND"),
         "Error in writing to file \"/ro/l.RND\": No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        boxes.shown.clear();
        fileDialogs.shown.clear();
        fileDialogs.openSeveralAnswers = {c.chosen};
        // Assigned anew for each case because the first two never reach the save dialog and leave
        // their answer unused.
        fileDialogs.saveAnswers = {c.saveAs};
        // Zero free space makes the write fail; nullopt sets no limit for the other cases.
        disk.freeSpace =
            std::string(c.why) == "write fails" ? std::optional<std::size_t>(0) : std::nullopt;
        f.btnRandomList->click();
        EXPECT_EQ(Text(Combo(0)), "(none)");
        // A failed write leaves no file behind, not even an empty one.
        EXPECT_TRUE(disk.files.empty());
        EXPECT_EQ(f.focusWidget(), Combo(0));
        // The save dialog opens only after at least two files are chosen. The line break case
        // counts two dialogs as well, so its names are checked after the save name is given.
        EXPECT_EQ(fileDialogs.shown.size(), c.chosen && c.chosen->size() >= 2 ? 2u : 1u);
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.box);
            // Choosing too few files is reported under the program's name, the other two failures
            // under "Error".
            EXPECT_EQ(boxes.shown[0].caption, c.box.starts_with("You") ? "qubrixel" : "Error");
        }
    }
}

TEST_F(SoundFilesDialog, OkWritesEveryRowWithOnePlusOnPathsDisabledRowsIncluded) {
    // Both forfeit rows are disabled in mode 2, so these entries can survive only if OK writes
    // disabled rows too.
    Put(2, "1SOUNDFORFEIT", "/s/kept.wav+");
    Put(2, "2SOUNDFORFEIT", "/s/also.wav");
    Put(2, "1NAME", "Deep");
    TfrmSoundFiles& f = Shown(2);
    TypeInto(0, "/s/move.mid");
    Check(0)->setChecked(true);
    Check(9)->setChecked(true); // "(none)" carries no mark
    TypeInto(4, "(stop)");
    Check(4)->setChecked(true);
    settings.Parameters.PlayerName[1] = "held"; // the record as it stands is what is saved

    f.BitBtnOK->click();

    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Stored(2, "1SOUNDMOVE"), "/s/move.mid+");
    EXPECT_EQ(Stored(2, "SOUNDDRAW"), "(none)");
    EXPECT_EQ(Stored(2, "2SOUNDMOVE"), "(stop)");
    // The plus was taken off for display and put back once, so saving again does not pile up
    // marks.
    EXPECT_EQ(Stored(2, "1SOUNDFORFEIT"), "/s/kept.wav+");
    EXPECT_EQ(Stored(2, "2SOUNDFORFEIT"), "/s/also.wav");
    EXPECT_EQ(Stored(2, "1NAME"), "held");
    // The test never sets this entry; its presence shows that OK saves the mode's other parameters
    // along with the sounds.
    EXPECT_EQ(Stored(2, "DELAYMOVES"), "3");
    // The record in memory takes the new text too, mark included, and so agrees with the profile.
    EXPECT_EQ(settings.Parameters.SoundFile[SoundMove1], "/s/move.mid+");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SoundFilesDialog, AFailedSaveShowsTheErrorAndClosesAllTheSame) {
    TfrmSoundFiles& f = Shown(0);
    // Writes start to fail only once the dialog is open, so that loading and showing are not
    // affected.
    profile.FailWritesTo(Ini());
    f.BitBtnOK->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Error in writing to file \"" + Ini() + "\" - parameters not changed");
    // The dialog is accepted even though nothing was saved, so its result does not tell whether
    // the save worked.
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// The nested dialog through the Parameters dialog: it shows the names typed there, saves the
// section as held (not the Parameters dialog's edits), and stays saved after Cancel there.
TEST_F(SoundFilesDialog, ConfirmedInsideTheParametersDialogItStaysSavedAfterItsCancel) {
    TfrmParameters parameters(Parameters(), 0);
    parameters.show();
    // These two edits exist only in the controls of the outer dialog, which is never confirmed.
    parameters.editName1->setText("Typed");
    parameters.spineditValue1->SetValue(42);

    std::string label;
    bool answered = false;
    // The click below does not return until the nested dialog closes, so the work on it is queued
    // beforehand and runs inside its event loop.
    QTimer::singleShot(0, [&] {
        auto* nested = qobject_cast<TfrmSoundFiles*>(QApplication::activeModalWidget());
        // In a lambda this ASSERT leaves only the lambda, which is why the flag set next tells the
        // test whether the dialog was found.
        ASSERT_NE(nested, nullptr);
        answered = true;
        label = nested->lblPlayer1->text().toStdString();
        nested->SoundCombos[8]->setEditText("/s/intro.wav");
        nested->BitBtnOK->click();
    });
    parameters.btnSoundFiles->click();
    ASSERT_TRUE(answered);
    EXPECT_EQ(label, "Typed");
    EXPECT_EQ(Stored(0, "SOUNDINTRO"), "/s/intro.wav");
    // The nested dialog showed "Typed", yet its save wrote the name from the record. The time
    // limit likewise stays 5 and not 42.
    EXPECT_EQ(Stored(0, "1NAME"), "PLAYER #1");
    EXPECT_EQ(Stored(0, "1TIMELIMIT"), "5");

    parameters.BitBtnCancel->click();
    EXPECT_EQ(Stored(0, "SOUNDINTRO"), "/s/intro.wav");
    EXPECT_EQ(Stored(0, "1NAME"), "PLAYER #1");
}

} // namespace
} // namespace qubrixel
