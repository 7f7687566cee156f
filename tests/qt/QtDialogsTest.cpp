// SPDX-License-Identifier: MIT
// The colour and file dialogs and the file writer over the real Qt classes, answered by a
// timer that finds the modal dialog once it runs.
#include "qt/PosixFileSystem.h"
#include "qt/QtColorDialog.h"
#include "qt/QtFileDialogs.h"
#include "sound/SoundListWriter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

// Runs answer on the next modal dialog of type T once it is shown, and again on each tick
// until that dialog has closed (one still busy loading its directory may ignore the first
// answer). A box of the dialog's own is closed and counted as a failure.
template <class T> [[nodiscard]] std::unique_ptr<QTimer> WhenShown(std::function<void(T&)> answer) {
    auto owned = std::make_unique<QTimer>();
    QTimer* timer = owned.get();
    timer->setInterval(20);
    // The timer's function runs many times and needs to remember the dialog between ticks, so this
    // state is shared and outlives each call. The QPointer turns null when the dialog is
    // destroyed, so a later dialog at the same address is not taken for it.
    auto target = std::make_shared<QPointer<T>>();
    auto answered = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, target, answered] {
        QWidget* modal = QApplication::activeModalWidget();
        // A message box on top would block the dialog below it and hang the test, so it is
        // rejected and its text reported.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ADD_FAILURE() << "the dialog said: " << box->text().toStdString();
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<T*>(modal);
        // The first dialog of the right type becomes the target; until then the ticks just wait.
        if (!*answered && dialog != nullptr) {
            *target = dialog;
            *answered = true;
        }
        // Ticks come only while an event loop runs, so the end of one dialog may first be noticed
        // inside the next one. Stopping here keeps an old answer, which the caller still holds,
        // from being given to a new dialog of the same type.
        if (*answered && (target->isNull() || modal != target->data())) {
            timer->stop();
            return;
        }
        if (dialog != nullptr) {
            answer(*dialog);
        }
    });
    timer->start();
    // The caller must keep the timer until the dialog has returned. Dropped earlier, it would
    // never fire and the modal dialog would wait for good.
    return owned;
}

// Types names into a file dialog as a user would, in dir, and presses its button.
void TypeAndAccept(QFileDialog& d, const fs::path& dir, const QString& names) {
    const QString path = QString::fromStdString(dir.string());
    // The answer may run on several ticks, and setting the directory again each time would be
    // needless.
    if (d.directory().absolutePath() != path) {
        d.setDirectory(path);
    }
    // This is the name Qt gives the edit in its own file dialog; a native dialog has no such
    // child.
    auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(names);
    // QFileDialog makes accept protected, while QDialog has it public. The call is virtual, so the
    // file dialog's own checks still run.
    static_cast<QDialog&>(d).accept();
}

void Touch(const fs::path& file, const std::string& bytes = "") {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(QtColorDialog, StartsFromTheGivenColourAndReturnsTheConfirmedOne) {
    QtColorDialog dialog;
    QColor started;
    const auto answer1 = WhenShown<QColorDialog>([&](QColorDialog& d) {
        started = d.currentColor();
        d.setCurrentColor(QColor(0x12, 0x34, 0x56));
        static_cast<QDialog&>(d).accept();
    });
    // Both directions are checked with red in the low byte: 0x0000FF must start as pure red, and
    // the chosen 0x12, 0x34, 0x56 come back as 0x563412.
    EXPECT_EQ(dialog.Execute(0x0000FF), std::optional<Color>(0x563412));
    EXPECT_EQ(started, QColor(255, 0, 0));

    const auto answer2 = WhenShown<QColorDialog>([](QColorDialog& d) { d.reject(); });
    // Cancelling gives no colour at all, not the one the dialog started from.
    EXPECT_EQ(dialog.Execute(0), std::nullopt);
}

TEST(QtFileDialogs, FiltersKeepTheirDescriptionsAndMatchInAnyLetterCase) {
    const QStringList filters =
        QtNameFilters("MIDI files (*.MID,*.RMI)|*.MID;*.RMI|All files    (*.*)|*.*");
    ASSERT_EQ(filters.size(), 2);
    // The input alternates descriptions and patterns between bars. Semicolons become spaces, and
    // each letter of a pattern becomes a pair such as [Mm]; *.* has no letters and stays as it is.
    // The description keeps its own brackets, and the patterns follow in a last pair.
    EXPECT_EQ(filters[0], "MIDI files (*.MID,*.RMI) (*.[Mm][Ii][Dd] *.[Rr][Mm][Ii])");
    EXPECT_EQ(filters[1], "All files    (*.*) (*.*)");
    // The expression is case-sensitive by default, so only the letter pairs can make TUNE.Mid
    // match.
    const auto matches = [](const QString& pattern, const QString& name) {
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
            .match(name)
            .hasMatch();
    };
    EXPECT_TRUE(matches("*.[Mm][Ii][Dd]", "tune.mid"));
    EXPECT_TRUE(matches("*.[Mm][Ii][Dd]", "TUNE.Mid"));
    EXPECT_FALSE(matches("*.[Mm][Ii][Dd]", "tune.wav"));
}

TEST(QtFileDialogs, OpenAndSaveShowTheirTitlesAndReturnFullPaths) {
    testing::TempDir dir("qubrixel-dialogs");
    Touch(dir / "a.wav");
    Touch(dir / "b.WAV");
    QtFileDialogs dialogs;

    QString title;
    const auto answer3 = WhenShown<QFileDialog>([&](QFileDialog& d) {
        title = d.windowTitle();
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
        // With several names, each stands in quotes, as the dialog itself writes them.
        TypeAndAccept(d, dir.Path(), QStringLiteral("\"a.wav\" \"b.WAV\""));
    });
    const auto chosen =
        dialogs.OpenFiles({"Select 2 or more sound files", "Sound files (*.WAV)|*.WAV", ""});
    EXPECT_EQ(title, "Select 2 or more sound files");
    ASSERT_TRUE(chosen.has_value());
    ASSERT_EQ(chosen->size(), 2u);
    EXPECT_EQ(fs::path((*chosen)[0]).parent_path(), dir.Path());

    const auto answer4 = WhenShown<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        // The typed name is only list, so the .RND of the returned path comes from this suffix.
        EXPECT_EQ(d.defaultSuffix(), "RND");
        EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
        TypeAndAccept(d, dir.Path(), QStringLiteral("list"));
    });
    const auto saved =
        dialogs.SaveFile({"Save (sound list) As", "Sound List (*.RND)|*.RND", "RND"});
    EXPECT_EQ(saved, std::optional((dir / "list.RND").string()));

    const auto answer5 = WhenShown<QFileDialog>([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.OpenFile({"Selecting a sound or sound list file", "All files|*.*", ""}),
              std::nullopt);
}

TEST(QtFileDialogs, ADialogOpensInTheFolderItIsGiven) {
    testing::TempDir dir("qubrixel-dialogs");
    fs::create_directory(dir / "sounds");
    Touch(dir / "sounds" / "intro.mid");
    QtFileDialogs dialogs;
    QString opened;
    const auto answer = WhenShown<QFileDialog>([&](QFileDialog& d) {
        // Only the first tick can tell where the dialog opened, since TypeAndAccept may move it to
        // the folder afterwards and hide a wrong start.
        if (opened.isEmpty()) {
            opened = d.directory().absolutePath();
        }
        TypeAndAccept(d, dir / "sounds", QStringLiteral("intro.mid"));
    });
    const auto chosen = dialogs.OpenFile(
        {"Selecting a sound or sound list file", "All files|*.*", "", (dir / "sounds").string()});
    EXPECT_EQ(opened.toStdString(), (dir / "sounds").string());
    EXPECT_EQ(chosen, std::optional((dir / "sounds" / "intro.mid").string()));
}

// The list writer over the real file system: a temporary file renamed into place.
TEST(SoundListOnDisk, ReplacesAListWholeAndLeavesNoTemporaryFile) {
    testing::TempDir dir("qubrixel-lists");
    const fs::path file = dir / "list.RND";
    Touch(file, "old\r\n");
    PosixFileSystem files;
    const std::vector<std::string> paths{"/s/a.wav", "/s/b.wav"};
    EXPECT_EQ(WriteSoundList(files, file.string(), paths).outcome,
              SoundListWrite::Outcome::Written);
    // Every path ends in CR LF, the last one too, and nothing of the old list remains.
    EXPECT_EQ(testing::FileBytes(file), "/s/a.wav\r\n/s/b.wav\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.RND"});

    // One target lies in a folder that does not exist, the other is itself a directory, which a
    // file cannot replace.
    const SoundListWrite failed =
        WriteSoundList(files, (dir / "missing" / "x.RND").string(), paths);
    EXPECT_EQ(failed.outcome, SoundListWrite::Outcome::WriteFailed);
    EXPECT_FALSE(failed.error.empty());
    fs::create_directory(dir / "sub.RND");
    EXPECT_EQ(WriteSoundList(files, (dir / "sub.RND").string(), paths).outcome,
              SoundListWrite::Outcome::WriteFailed);
    // The two entries are the list and sub.RND, so the failed writes left no temporary file
    // behind.
    EXPECT_EQ(dir.Entries().size(), 2u);
    EXPECT_EQ(testing::FileBytes(file), "/s/a.wav\r\n/s/b.wav\r\n");
}

} // namespace
} // namespace qubrixel
