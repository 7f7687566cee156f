// SPDX-License-Identifier: MIT
// The help page's reads: only regular files of the help's directory, within the bound, and
// never an open that waits.
#include "qt/HelpBrowser.h"

#include "support/PipeReaderWatch.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qubrixel {
namespace {

// Checks which URLs the help browser agrees to read and what it hands to the page when it refuses.
// The fixture builds a help directory with ordinary pages, links leading inside and outside, a
// named pipe and files at and just over the size bound, then opens one page. A table of names is
// put through InHelp, ReadHelpFile and loadResource, which have to agree with each other. A watch
// on the pipe runs across the whole table, because merely opening the pipe would already be a
// failure.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class HelpBrowserFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("help/sub")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("other")));
        Write(Help("page.htm"), "<p>Page</p>");
        Write(root.filePath(QStringLiteral("other/secret.htm")), "<p>Secret</p>");
        Write(Help("sub/deeper.htm"), "<p>Deeper</p>");
        // Opening a named pipe for reading blocks until a writer comes, and none ever does here,
        // so the browser has to refuse it without a plain open.
        ASSERT_EQ(::mkfifo(QFile::encodeName(Help("pipe.htm")).constData(), 0600), 0);
        QFile exact(Help("exact.png"));
        ASSERT_TRUE(exact.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing the bytes. This file sits exactly on the bound
        // and is still read; the next one is a single byte longer and is refused.
        ASSERT_TRUE(exact.resize(HelpBrowser::MaxFileBytes));
        QFile large(Help("large.png"));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_TRUE(large.resize(HelpBrowser::MaxFileBytes + 1));
        // The link lies in the help directory but its target does not, so judging by the link's
        // own path would let the other file through. The next link stays inside and must keep
        // working.
        ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("other/secret.htm")),
                                Help("secret-link.htm")));
        ASSERT_TRUE(QFile::link(Help("page.htm"), Help("page-link.htm")));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Help("zero.png")));
        browser.SetHelpDirectory(root.filePath(QStringLiteral("help")));
        browser.setSource(QUrl::fromLocalFile(Help("page.htm")), QTextDocument::HtmlResource);
    }
    QString Help(const char* name) const {
        return root.filePath(QStringLiteral("help/") + QLatin1String(name));
    }

    QTemporaryDir root;
    HelpBrowser browser;
};

TEST_F(HelpBrowserFiles, ReadsOnlyTheHelpsOwnRegularFilesWithinTheBound) {
    struct Case {
        const char* name;
        bool inHelp;
        qint64 bytes; // -1: refused
    };
    // Being in the help and being readable are separate answers: large.png, pipe.htm and
    // nothere.htm belong to the help yet give no bytes. The 11 is the length of "<p>Page</p>", and
    // a fragment such as "#part" does not change which file is read.
    const Case cases[] = {
        {"page.htm", true, 11},
        {"page-link.htm", true, 11},
        {"page.htm#part", true, 11},
        {"exact.png", true, HelpBrowser::MaxFileBytes},
        {"large.png", true, -1},
        {"pipe.htm", true, -1},
        {"zero.png", false, -1},
        {"nothere.htm", true, -1},
        {"sub/deeper.htm", false, -1},
        {"../other/secret.htm", false, -1},
        {"secret-link.htm", false, -1},
        {"/dev/zero", false, -1},
        {"file:///etc/passwd", false, -1},
        {"https://example.org/page.htm", false, -1},
        {".", false, -1},
    };
    PipeReaderWatch watch(Help("pipe.htm").toStdString(), std::chrono::milliseconds(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url(QString::fromLatin1(c.name));
        EXPECT_EQ(browser.InHelp(url), c.inHelp);
        const std::optional<QByteArray> read = browser.ReadHelpFile(url);
        // -1 keeps a refusal apart from a file that was read and is empty.
        EXPECT_EQ(read ? read->size() : -1, c.bytes);
        // What the page asks for gets the same, an empty answer when refused, so the
        // document does not go and open the file itself; an image is always one.
        const QVariant sheet = browser.loadResource(QTextDocument::StyleSheetResource, url);
        EXPECT_FALSE(sheet.isNull());
        // A refused file counts as 0 bytes here, so -1 becomes 0 while 11 stays 11.
        EXPECT_EQ(sheet.toByteArray().size(), std::max<qint64>(c.bytes, 0));
        const QVariant image = browser.loadResource(QTextDocument::ImageResource, url);
        // Even text, or zero bytes named .png, must come back as a usable image, so a placeholder
        // stands in when decoding fails.
        ASSERT_EQ(image.userType(), QMetaType::QImage);
        EXPECT_FALSE(image.value<QImage>().isNull());
    }
    // Looked at after the loop, so it covers the direct read and both kinds of resource request.
    EXPECT_EQ(watch.Readers(), 0) << "the named pipe was opened";
}

TEST_F(HelpBrowserFiles, WithoutAHelpDirectoryNothingIsRead) {
    browser.SetHelpDirectory(QString());
    // The page exists and was opened by SetUp, so only the cleared directory can cause the
    // refusal.
    EXPECT_FALSE(browser.InHelp(QUrl::fromLocalFile(Help("page.htm"))));
    EXPECT_FALSE(browser.ReadHelpFile(QUrl::fromLocalFile(Help("page.htm"))));
}

} // namespace
} // namespace qubrixel
