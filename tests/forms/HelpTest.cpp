// SPDX-License-Identifier: MIT
// The help window: the contents page of a help file, back and forward, search in the page,
// and a missing file told in the window itself.
#include "forms/Help.h"

#include "support/PipeReaderWatch.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace qubrixel {
namespace {

// Truncate lets a test replace a page it wrote before. The file is closed on return, so the text
// is complete for whoever opens it next. A failed ASSERT leaves only this helper and not the
// calling test, though the failure is still recorded.
void Write(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Each test gets a new directory and a new window. The window is built before SetUp writes the
// pages, which works because a file is looked for when ShowContents is called and not at
// construction.
class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The tests rely on this wording: "pillar" stands in it exactly twice, for the search to
        // go round, and of the two links one leads to a page beside this one and the other out of
        // the help.
        Write(dir.filePath(QStringLiteral("qubrixel.HLP")),
              "<html><head><title>Qubrixel Help</title></head><body>"
              "<h1>Contents</h1><p><a href=\"rules.html\">The rules</a></p>"
              "<p><a href=\"https://example.org/\">Elsewhere</a></p>"
              "<p>A pillar runs through the four planes. Another pillar stands beside it.</p>"
              "</body></html>");
        Write(dir.filePath(QStringLiteral("rules.html")),
              "<html><body><h1>Rules</h1><p>Four in a line wins.</p></body></html>");
    }
    std::vector<std::string> Directories() const { return {dir.path().toStdString() + "/"}; }
    QString Shown() const { return help.browser->toPlainText(); }

    QTemporaryDir dir;
    // Must stay below dir, because its initialiser calls Directories(), which reads the path of
    // dir.
    THelpWindow help{Directories()};
};

TEST_F(HelpWindow, ANameWithoutDirectoryOpensBesideTheProgramOnItsContentsPage) {
    help.ShowContents("qubrixel.HLP");
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.Missing());
    EXPECT_EQ(help.HelpFilePath(), dir.filePath(QStringLiteral("qubrixel.HLP")));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Contents"))) << Shown().toStdString();
    // The page has the focus, its caret at the top, and not the search field.
    EXPECT_EQ(help.focusWidget(), help.browser);
    EXPECT_EQ(help.browser->textCursor().position(), 0);
    EXPECT_FALSE(help.btnBack->isEnabled());
    EXPECT_FALSE(help.btnForward->isEnabled());
}

TEST_F(HelpWindow, AScreenReaderReadsAWindowWithADocumentWithoutTableMarkers) {
    Write(dir.filePath(QStringLiteral("table.html")),
          "<html><body><p>Before</p><table><tr><td>01</td><td>02</td></tr></table>"
          "<p><a href=\"rules.html\">The rules</a></p></body></html>");
    help.ShowContents("table.html");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&help);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(help.browser);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->role(), QAccessible::Document);
    EXPECT_TRUE(document->state().readOnly);
    QAccessibleTextInterface* text = document->textInterface();
    ASSERT_NE(text, nullptr);
    // An end of -1 asks for everything up to the end of the text.
    const QString all = text->text(0, -1);
    // Qt's text documents mark the bounds of tables and their cells with the characters U+FDD0 and
    // U+FDD1. They mean nothing to a listener and must not reach the reader.
    EXPECT_FALSE(all.contains(QChar(0xFDD0)) || all.contains(QChar(0xFDD1))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("01"))) << all.toStdString();
    // The document's own offsets: the caret on the link is where the link's text is read.
    EXPECT_EQ(text->characterCount(), help.browser->document()->characterCount() - 1);
    // The index found in the string is used below as a position in the document, which holds only
    // while the two count alike. The 9 added to it is the length of "The rules".
    const int link = static_cast<int>(all.indexOf(QStringLiteral("The rules")));
    ASSERT_GE(link, 0);
    // Selecting through the accessible interface has to move the browser's real cursor, with the
    // caret at the far end of the selection.
    text->setSelection(0, link, link + 9);
    EXPECT_EQ(help.browser->textCursor().selectedText(), QStringLiteral("The rules"));
    EXPECT_EQ(text->cursorPosition(), link + 9);
    // A line at a time, as a reader moves through it.
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(link, QAccessible::LineBoundary, &start, &end).trimmed(),
              QStringLiteral("The rules"));
}

TEST_F(HelpWindow, AScreenReaderReadsAWrappedParagraphLineByLineAsShown) {
    help.ShowContents("qubrixel.HLP");
    // Narrow enough to break the paragraph over several shown lines; at full width there might be
    // no second line to ask for.
    help.browser->setFixedWidth(160);
    help.show();
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(help.browser)->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, -1);
    const int paragraph = static_cast<int>(all.indexOf(QStringLiteral("A pillar")));
    ASSERT_GE(paragraph, 0);
    // The first shown line of the paragraph, then the next one: each read once, together the
    // paragraph's words in order.
    int start = 0;
    int end = 0;
    const QString first = text->textAtOffset(paragraph, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, paragraph);
    // The known sentence is asked whether it starts with the line read, and not the other way
    // round, because where the line breaks depends on the font.
    EXPECT_TRUE(
        QStringLiteral("A pillar runs through the four planes.").startsWith(first.trimmed()))
        << first.toStdString();
    int nextStart = 0;
    int nextEnd = 0;
    const QString second =
        text->textAfterOffset(paragraph, QAccessible::LineBoundary, &nextStart, &nextEnd);
    EXPECT_EQ(nextStart, end);
    // Stepping back from the second line must give the first one again. This call overwrites start
    // and end, so it has to come after the comparison with end above.
    EXPECT_EQ(text->textBeforeOffset(nextStart, QAccessible::LineBoundary, &start, &end), first);
    EXPECT_TRUE(all.mid(paragraph).startsWith(first + second))
        << (first + "|" + second).toStdString();
}

// Tables are read a row at a time, each cell after its header, and a figure of tables side
// by side a row across all of them after their captions; Down and Up move the caret so.
TEST_F(HelpWindow, AScreenReaderReadsTablesRowByRowWithTheirHeaders) {
    // The first table has a header row. The other two are figures, with grids nested in an outer
    // table: one has its captions in the row below the grids, the other has its caption in the
    // cell beside the grid. Both layouts must be read with the caption first.
    Write(dir.filePath(QStringLiteral("tables.html")),
          "<html><body><p>Before</p>"
          "<table><thead><tr><th>Level</th><th>Does</th></tr></thead>"
          "<tr><td>1</td><td>random</td></tr><tr><td>2</td><td><a href=\"#x\">blocks</a></td></tr>"
          "</table><p>Between</p>"
          "<table><tr><td><table><tr><td>01</td><td>02</td></tr><tr><td>03</td><td>04</td></tr>"
          "</table></td><td><table><tr><td>17</td><td>18</td></tr><tr><td>19</td><td>20</td>"
          "</tr></table></td></tr><tr><td>plane 0</td><td>plane 1</td></tr></table>"
          "<table><tr><td><table><tr><td>05</td></tr><tr><td>06</td></tr></table></td>"
          "<td>plane 2 (top)</td></tr></table>"
          "<p>After</p></body></html>");
    help.ShowContents("tables.html");
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(help.browser)->textInterface();
    ASSERT_NE(text, nullptr);
    // Each figure row joins the same row of every grid: 01, 02 from the first and 17, 18 from the
    // second make one line, with 03, 04 and 19, 20 on the next. The captions below get no line of
    // their own.
    const std::vector<QString> expected = {
        "Before",
        "Level, Does",
        "Level: 1, Does: random",
        "Level: 2, Does: blocks",
        "Between",
        "plane 0: 01, 02; plane 1: 17, 18",
        "plane 0: 03, 04; plane 1: 19, 20",
        "plane 2 (top): 05",
        "plane 2 (top): 06",
        "After",
    };
    // Down from the top, as a reader goes: the line at the caret each time.
    QTextCursor cursor = help.browser->textCursor();
    cursor.setPosition(0);
    help.browser->setTextCursor(cursor);
    std::vector<QString> heard;
    // One round more than there are lines: ten are expected and eleven are read, so the last
    // reading shows where Down leads from "After".
    for (std::size_t i = 0; i < expected.size() + 1; ++i) {
        int start = 0;
        int end = 0;
        heard.push_back(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                .trimmed());
        EXPECT_LE(start, text->cursorPosition());
        QTest::keyClick(help.browser, Qt::Key_Down);
    }
    EXPECT_EQ(heard.back(), "After") << "Down at the end stays there";
    // The repeated last line is dropped, leaving one entry for each expected line.
    heard.pop_back();
    EXPECT_EQ(heard, expected);
    // And back up, line by line, through the text interface alone.
    std::vector<QString> up;
    int offset = text->cursorPosition();
    // Each line's start is the offset from which the one before it is asked for, and a negative
    // start says that there is none. Lines go in at the front, so the list ends up in reading
    // order. The line the walk starts from is never read by it, which is why "After" is added by
    // hand.
    for (;;) {
        int start = 0;
        int end = 0;
        const QString line =
            text->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (start < 0) {
            break;
        }
        up.insert(up.begin(), line.trimmed());
        offset = start;
    }
    up.push_back("After");
    EXPECT_EQ(up, expected);
    // The walk above used only a local offset and left the caret on the last line, so nine presses
    // of Up lead from the tenth line to the first.
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        QTest::keyClick(help.browser, Qt::Key_Up);
    }
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                  .trimmed(),
              "Before");
    // The link's run says it is one.
    const int link = static_cast<int>(text->text(0, -1).indexOf(QStringLiteral("blocks")));
    // Asked from inside the link, the call still reports the bounds of the whole run: from link to
    // link + 6, for the six letters of "blocks". Two characters before the link the text is plain,
    // and its attributes are empty.
    EXPECT_EQ(text->attributes(link + 2, &start, &end), "link:#x;underline:single;");
    EXPECT_EQ(start, link);
    EXPECT_EQ(end, link + 6);
    EXPECT_EQ(text->attributes(link - 2, &start, &end), "");
}

TEST_F(HelpWindow, LinksGoBackAndForwardAndLeaveTheHelpNever) {
    help.ShowContents("qubrixel.HLP");
    // Emitting the signal stands in for a click and drives the window's own handling of links,
    // without the need to find the link on the screen.
    Q_EMIT help.browser->anchorClicked(QUrl(QStringLiteral("rules.html")));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Rules")));
    ASSERT_TRUE(help.btnBack->isEnabled());
    help.btnBack->click();
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Contents")));
    ASSERT_TRUE(help.btnForward->isEnabled());
    help.btnForward->click();
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Rules")));

    help.btnBack->click();
    // From the contents page a link out of the help must change nothing: the same text stays, and
    // the source is still a local file.
    Q_EMIT help.browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Contents")));
    EXPECT_EQ(help.browser->source().scheme(), "file");

    // Opened again, it starts afresh on the contents page with no history.
    Q_EMIT help.browser->anchorClicked(QUrl(QStringLiteral("rules.html")));
    help.ShowContents("qubrixel.HLP");
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Contents")));
    EXPECT_FALSE(help.btnBack->isEnabled());
    // The browser's own history is asked as well, since a disabled button alone would not show
    // that the old entries are gone.
    EXPECT_FALSE(help.browser->isBackwardAvailable());
}

TEST_F(HelpWindow, SearchFindsEachPlaceInTurnAndSaysWhenThereIsNone) {
    help.ShowContents("qubrixel.HLP");
    help.editSearch->setText(QStringLiteral("pillar"));
    // ShowContents has left the caret at the top, so the first search finds the first of the two
    // places.
    ASSERT_TRUE(help.FindInPage());
    const int first = help.browser->textCursor().selectionStart();
    EXPECT_EQ(help.browser->textCursor().selectedText(), "pillar");
    ASSERT_TRUE(help.FindInPage());
    const int second = help.browser->textCursor().selectionStart();
    EXPECT_GT(second, first);
    // Past the last one, round from the top.
    ASSERT_TRUE(help.FindInPage());
    EXPECT_EQ(help.browser->textCursor().selectionStart(), first);
    // Backwards from the first place the search goes round the other way, to the last one, which
    // is the second of two here.
    ASSERT_TRUE(help.FindInPage(true));
    EXPECT_EQ(help.browser->textCursor().selectionStart(), second);
    EXPECT_TRUE(help.lblSearchResult->text().isEmpty());

    help.editSearch->setText(QStringLiteral("checkmate"));
    // Return in the field starts the search as well. The signal gives no result back, so the label
    // is what tells the outcome.
    Q_EMIT help.editSearch->returnPressed();
    EXPECT_EQ(help.lblSearchResult->text(), "Not found");
}

TEST_F(HelpWindow, EscapeClosesTheWindowWhereverTheFocusIs) {
    // The casts give both entries the same type, without which the braced list could not be looped
    // over.
    for (QWidget* focus :
         {static_cast<QWidget*>(help.browser), static_cast<QWidget*>(help.editSearch)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        // Opened in every round, because Escape has closed the window in the round before.
        help.ShowContents("qubrixel.HLP");
        QApplication::setActiveWindow(&help);
        // A widget gets the keyboard focus only in an active window, so setFocus below has to wait
        // for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
    }
}

TEST_F(HelpWindow, AFailedSearchKeepsTheReadersPlace) {
    QString page = QStringLiteral("<html><body>");
    for (int i = 1; i <= 300; ++i) {
        page += QStringLiteral("<p>Line %1%2</p>").arg(i).arg(i == 150 ? " pillar" : "");
    }
    Write(dir.filePath(QStringLiteral("long.HLP")), (page + "</body></html>").toUtf8().constData());
    help.resize(400, 300);
    help.ShowContents("long.HLP");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QScrollBar* scroll = help.browser->verticalScrollBar();

    // Placed by an earlier search, and scrolled there by hand with the cursor at the top.
    help.editSearch->setText(QStringLiteral("pillar"));
    ASSERT_TRUE(help.FindInPage());
    // The order matters: the first round needs the place where the search above has left the page,
    // and the second moves both cursor and page away from it.
    for (const bool byHand : {false, true}) {
        SCOPED_TRACE(byHand ? "scrolled by hand" : "after a search");
        if (byHand) {
            help.browser->moveCursor(QTextCursor::Start);
            // Scrolled away from the cursor, which is at the top. If a failed search put back only
            // the cursor and brought it into view, the page would jump and the check below would
            // notice.
            scroll->setValue(scroll->maximum() / 3);
        }
        const int place = scroll->value();
        // At the very top an unchanged value would prove little, as a page thrown back to the
        // start would look the same.
        ASSERT_GT(place, 0);
        const QTextCursor cursor = help.browser->textCursor();
        help.editSearch->setText(QStringLiteral("checkmate"));
        EXPECT_FALSE(help.FindInPage());
        EXPECT_FALSE(help.FindInPage(true));
        EXPECT_EQ(help.lblSearchResult->text(), "Not found");
        EXPECT_EQ(scroll->value(), place);
        EXPECT_EQ(help.browser->textCursor().position(), cursor.position());
        // The anchor is compared too, because after the earlier search the found word is still
        // selected, and the position alone would not show that selection being lost.
        EXPECT_EQ(help.browser->textCursor().anchor(), cursor.anchor());
    }
}

TEST_F(HelpWindow, AHelpFileReachedThroughALinkShowsTheFilesBesideWhereItLies) {
    QTemporaryDir program;
    // Only the help file is linked into the program's directory, not rules.html. The link followed
    // below can therefore work only if pages are looked for beside the link's target.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("qubrixel.HLP")),
                            program.filePath(QStringLiteral("qubrixel.HLP"))));
    THelpWindow linked({program.path().toStdString() + "/"});
    linked.ShowContents("qubrixel.HLP");
    EXPECT_FALSE(linked.Missing());
    EXPECT_TRUE(linked.browser->toPlainText().startsWith(QStringLiteral("Contents")));
    Q_EMIT linked.browser->anchorClicked(QUrl(QStringLiteral("rules.html")));
    EXPECT_TRUE(linked.browser->toPlainText().startsWith(QStringLiteral("Rules")));
}

TEST_F(HelpWindow, AMissingFileIsToldInTheWindow) {
    help.ShowContents("nothere.HLP");
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.Missing());
    const QString path = dir.filePath(QStringLiteral("nothere.HLP"));
    EXPECT_EQ(Shown(),
              QStringLiteral("The help file \"%1\" could not be found or read.").arg(path));
    // A directory by that name is no help file either.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.HLP")));
    // Given by its full path this time, where the other calls give a bare name to be looked for in
    // the directories.
    help.ShowContents(dir.filePath(QStringLiteral("folder.HLP")).toStdString());
    EXPECT_TRUE(help.Missing());
    // And a file that appears later is found at the next use.
    help.ShowContents("qubrixel.HLP");
    EXPECT_FALSE(help.Missing());
}

TEST(HelpWindowSearch, BesideTheProgramFirstThenTheInstalledFilesElseNamedBesideTheProgram) {
    QTemporaryDir program;
    QTemporaryDir share;
    const std::vector<std::string> directories = {program.path().toStdString() + "/",
                                                  share.path().toStdString() + "/"};
    THelpWindow help(directories);
    help.ShowContents("qubrixel.HLP");
    EXPECT_TRUE(help.Missing());
    EXPECT_EQ(help.HelpFilePath(), program.filePath(QStringLiteral("qubrixel.HLP")));

    // The copies appear in the reverse of the search order. Finding this one first and then the
    // one beside the program shows that each use searches anew and that the earlier directory
    // wins.
    Write(share.filePath(QStringLiteral("qubrixel.HLP")), "<p>Installed</p>");
    help.ShowContents("qubrixel.HLP");
    EXPECT_FALSE(help.Missing());
    EXPECT_EQ(help.HelpFilePath(), share.filePath(QStringLiteral("qubrixel.HLP")));
    EXPECT_EQ(help.browser->toPlainText(), "Installed");

    Write(program.filePath(QStringLiteral("qubrixel.HLP")), "<p>Beside</p>");
    help.ShowContents("qubrixel.HLP");
    EXPECT_EQ(help.HelpFilePath(), program.filePath(QStringLiteral("qubrixel.HLP")));
    EXPECT_EQ(help.browser->toPlainText(), "Beside");
}

// A help file naming a named pipe (as image, stylesheet and link), a device and files outside
// its directory: the window's timer keeps ticking, nothing outside is shown, and the program
// lives on. Run under Xvfb as well as offscreen.
TEST(HostileHelpFile, NeitherStopsTheWindowNorShowsWhatIsNotTheHelps) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* pipe : {"pipe.htm", "pipe.css", "pipe.png"}) {
        // Opening a named pipe for reading waits until someone opens it for writing, so a careless
        // read of any of these would stop the thread that runs the window.
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QLatin1String(pipe))).constData(), 0600),
                  0);
    }
    Write(dir.filePath(QStringLiteral("qubrixel.HLP")),
          "<html><head><link rel=\"stylesheet\" href=\"pipe.css\"></head><body>"
          "<h1>Contents</h1><p><img src=\"pipe.htm\"><img src=\"pipe.png\"><img "
          "src=\"/dev/zero\"></p>"
          "<p><a href=\"pipe.htm\">Piped</a> <a href=\"file:///etc/passwd\">Accounts</a> "
          "<a href=\"/dev/zero\">Zeros</a></p></body></html>");
    // The watches hold a pipe that was opened long enough to stop the timer visibly.
    const auto hold = std::chrono::milliseconds(1500);
    // The watches are in place before the help window exists, so that even an opening during its
    // first load is counted. The hold of 1500 ms is three times the gap allowed at the end.
    PipeReaderWatch page(dir.filePath(QStringLiteral("pipe.htm")).toStdString(), hold);
    PipeReaderWatch style(dir.filePath(QStringLiteral("pipe.css")).toStdString(), hold);
    PipeReaderWatch image(dir.filePath(QStringLiteral("pipe.png")).toStdString(), hold);

    // Run from the help's directory, as a copy beside its help file is: Qt's own fallbacks
    // would find the pipes there by their bare names.
    const QString home = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // The current directory belongs to the whole process, so it is put back even when an ASSERT
    // leaves the test early. Declared after dir, the guard also runs before the temporary
    // directory is removed.
    const auto backHome = qScopeGuard([&] { QDir::setCurrent(home); });

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer timer;
    // The timer shares its thread with the window, so whatever blocks the window delays the next
    // tick. Ticks at 20, 40 and 1540 ms would give a longest gap of 1500.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    timer.start(20);

    THelpWindow help({dir.path().toStdString() + "/"});
    help.ShowContents("qubrixel.HLP");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTest::qWait(100);
    EXPECT_FALSE(help.Missing());
    EXPECT_TRUE(help.browser->toPlainText().startsWith(QStringLiteral("Contents")));

    // Two kinds of refusal are told apart: the pipe lies in the help's directory but cannot be
    // shown, while the other two lie outside it.
    const struct {
        const char* link;
        QString said;
    } links[] = {
        {"Piped", "Cannot be shown: " + dir.filePath(QStringLiteral("pipe.htm"))},
        {"Accounts", QStringLiteral("Not part of the help: /etc/passwd")},
        {"Zeros", QStringLiteral("Not part of the help: /dev/zero")},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.link);
        // Clicked where the link stands, as the reader would.
        QTextCursor cursor = help.browser->document()->find(QLatin1String(link.link));
        ASSERT_FALSE(cursor.isNull());
        // find returns the link's text as a selection. Moving two characters in drops the
        // selection and puts the point inside the link and not on its edge.
        cursor.setPosition(cursor.selectionStart() + 2);
        const QPoint where = help.browser->cursorRect(cursor).center();
        // cursorRect gives viewport coordinates, so the click goes to the viewport and not to the
        // browser around it.
        QTest::mouseClick(help.browser->viewport(), Qt::LeftButton, {}, where);
        QTest::qWait(50);
        EXPECT_EQ(help.lblSearchResult->text().toStdString(), link.said.toStdString());
        EXPECT_TRUE(help.browser->toPlainText().startsWith(QStringLiteral("Contents")));
        // Both paths are resolved before they are compared, since one file may be named in two
        // ways when a directory on the way to it is a link.
        EXPECT_EQ(QFileInfo(help.browser->source().toLocalFile()).canonicalFilePath(),
                  QFileInfo(help.HelpFilePath()).canonicalFilePath());
    }
    // A standstill is measured only by the tick that follows it, so the timer gets time to fire
    // once more before the longest gap is read.
    QTest::qWait(100);
    EXPECT_EQ(page.Readers() + style.Readers() + image.Readers(), 0) << "a named pipe was opened";
    EXPECT_LT(longestGap, 500) << "the timer stood still";
}

TEST(BuiltHelpFile, OpensOnItsContentsPage) {
    const std::string directory = std::string(QUBRIXEL_BINARY_DIR) + "/";
    // The help file comes from the build and may not be there. The test is then reported as
    // skipped and not as failed.
    if (!QFile::exists(QString::fromStdString(directory + "qubrixel.HLP"))) {
        GTEST_SKIP() << "no help file built in " << directory;
    }
    THelpWindow help({directory});
    help.ShowContents("qubrixel.HLP");
    EXPECT_FALSE(help.Missing());
    EXPECT_FALSE(help.browser->toPlainText().trimmed().isEmpty());
    EXPECT_FALSE(help.browser->documentTitle().isEmpty());

    // Read from the top a line at a time, as a reader goes down the page: the numbering of the
    // cube across all four planes, and the tables after their headers.
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(help.browser)->textInterface();
    ASSERT_NE(text, nullptr);
    std::vector<QString> heard;
    int start = 0;
    int end = 0;
    heard.push_back(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed());
    // The start of the line just read serves as the offset for the next and is then overwritten
    // with the new line's start. A negative end means there are no more lines, and the limit of
    // 5000 ends a walk that would not move on.
    for (int lines = 0; lines < 5000 && end >= 0; ++lines) {
        heard.push_back(
            text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end).simplified());
    }
    // Compares whole lines, so "01" is found only if that cell was read by itself, and not because
    // it occurs within a longer row.
    auto has = [&heard](const QString& line) {
        return std::find(heard.begin(), heard.end(), line) != heard.end();
    };
    // Each plane holds 16 cells, so the first row starts at 01, 17, 33 and 49. The last row starts
    // twelve further on, at 13, 29, 45 and 61.
    EXPECT_TRUE(has("plane 0: 01, 02, 03, 04; plane 1: 17, 18, 19, 20; plane 2: 33, 34, 35, 36; "
                    "plane 3: 49, 50, 51, 52"));
    EXPECT_TRUE(has("plane 0: 13, 14, 15, 16; plane 1: 29, 30, 31, 32; plane 2: 45, 46, 47, 48; "
                    "plane 3: 61, 62, 63, 64"));
    // The same cells also appear in a figure of a single plane, where the caption still has to
    // come before the row.
    EXPECT_TRUE(has("plane 3 (bottom): 61, 62, 63, 64"));
    EXPECT_TRUE(has("Level: 1, What the computer does: Plays any empty cell at random."));
    EXPECT_TRUE(has("Running from: a removable disk, Install game...: yes, Uninstall game...: no, "
                    "Copy game...: no"));
    EXPECT_FALSE(has("01")) << "a cell read alone, down a column";
}

} // namespace
} // namespace qubrixel
