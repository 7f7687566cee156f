// SPDX-License-Identifier: MIT
#include "qt/QtTextPrinter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

// What a poppler tool writes for the arguments; a failure fails the test.
QString RunTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    // False when the tool didn't start or ran past 30 seconds; the exit code is read only once it
    // has finished.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        // ADD_FAILURE doesn't stop the test, so the caller goes on with an empty text.
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printed lines, each with its runs of blanks made one; pdftotext does not keep them.
std::vector<std::string> TextLines(const QString& text) {
    std::vector<std::string> lines;
    // pdftotext puts a form feed after each page; splitting there too keeps it off the first line
    // of the next page.
    for (const QString& line : text.split(QRegularExpression("[\n\f]"), Qt::SkipEmptyParts)) {
        // Also drops the indentation that -layout adds: "  MOVES:  4  16" becomes "MOVES: 4 16".
        const QString simple = line.simplified();
        if (!simple.isEmpty()) {
            lines.push_back(simple.toStdString());
        }
    }
    return lines;
}

// Prints to a PDF in a temporary folder and reads it back with the poppler tools, so the checks
// see what landed on the page. Without those tools, SetUp skips the test before its body runs.
class QtTextPrinterToPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (const char* tool : {"pdftotext", "pdfinfo"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                GTEST_SKIP() << tool << " (poppler-utils) is not installed; cannot read the PDF";
            }
        }
    }
    QString Pdf() const { return dir_.filePath("trace.pdf"); }
    // Each call makes a new printer for the same file, so a test that prints twice must read the
    // first result before the second call.
    PrintResult Print(const std::vector<std::string>& lines,
                      PrintFont font = {"Times New Roman", 9}) {
        QtTextPrinter printer = QtTextPrinter::ToPdfFile(Pdf().toStdString());
        return printer.PrintLines(lines, font);
    }

private:
    QTemporaryDir dir_;
};

TEST_F(QtTextPrinterToPdf, EveryLineIsOnePrintedLineInOrder) {
    const std::vector<std::string> lines = {"Memo", "SK12/ 9: I will block you",
                                            "POSSIBLE MOVES:  4  16  (16)",
                                            "SK1/ 10: Random move : (33)"};
    ASSERT_EQ(Print(lines), PrintResult::Printed);
    // The final "-" sends the text to standard output, where RunTool collects it.
    const QString text = RunTool("pdftotext", QStringList{"-layout", Pdf(), "-"});
    EXPECT_EQ(TextLines(text), (std::vector<std::string>{"Memo", "SK12/ 9: I will block you",
                                                         "POSSIBLE MOVES: 4 16 (16)",
                                                         "SK1/ 10: Random move : (33)"}));
}

TEST_F(QtTextPrinterToPdf, FullPagesBreakAndNothingIsLost) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i) {
        lines.push_back("trace line " + std::to_string(i));
    }
    ASSERT_EQ(Print(lines), PrintResult::Printed);
    const QString text = RunTool("pdftotext", QStringList{"-layout", Pdf(), "-"});
    EXPECT_EQ(TextLines(text), lines);
    // There is one form feed per page, so two of them mean at least two pages.
    EXPECT_GE(text.count('\f'), 2) << "300 lines should not fit on one page";
}

TEST_F(QtTextPrinterToPdf, NoLinesStillMakesAJobWithNothingOnIt) {
    ASSERT_EQ(Print({}), PrintResult::Printed);
    const QString text = RunTool("pdftotext", QStringList{Pdf(), "-"});
    EXPECT_TRUE(TextLines(text).empty()) << text.toStdString();
    const QString info = RunTool("pdfinfo", QStringList{Pdf()});
    // The word boundary keeps a count such as 10 from matching as 1.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\b"))) << info.toStdString();
}

TEST_F(QtTextPrinterToPdf, ALineWiderThanThePageGoesOnBelowInsteadOfBeingCut) {
    std::string wide = "POSSIBLE MOVES:";
    for (int cell = 1; cell <= 64; ++cell) {
        wide += "  " + std::to_string(cell);
    }
    ASSERT_EQ(Print({wide, "next"}, {"Times New Roman", 24}), PrintResult::Printed);
    const QString text = RunTool("pdftotext", QStringList{"-layout", Pdf(), "-"});
    std::vector<std::string> printed = TextLines(text);
    // At least two pieces of the wide line, plus "next".
    ASSERT_GE(printed.size(), 3u);
    EXPECT_EQ(printed.back(), "next");
    printed.pop_back();
    std::string joined;
    for (const std::string& piece : printed) {
        // Rejoining with one blank shows that lines break only between words: splitting "12" would
        // give "1 2" and fail the comparison.
        joined += (joined.empty() ? "" : " ") + piece;
    }
    EXPECT_EQ(joined, QString::fromStdString(wide).simplified().toStdString());
}

// Height of the first printed word's box, in points.
double FirstWordHeight(const QString& bbox) {
    // [^>]* keeps both values within a single word tag.
    static const QRegularExpression word(R"re(<word [^>]*yMin="([0-9.]+)"[^>]*yMax="([0-9.]+)")re");
    const QRegularExpressionMatch m = word.match(bbox);
    // Zero means no word was found; the caller asserts a positive height before dividing by it.
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0.0;
}

TEST_F(QtTextPrinterToPdf, PrintsInTheGivenFontSize) {
    ASSERT_EQ(Print({"Memo"}, {"Times New Roman", 9}), PrintResult::Printed);
    const QString small = RunTool("pdftotext", QStringList{"-bbox", Pdf(), "-"});
    ASSERT_EQ(Print({"Memo"}, {"Times New Roman", 36}), PrintResult::Printed);
    const QString large = RunTool("pdftotext", QStringList{"-bbox", Pdf(), "-"});

    const double smallHeight = FirstWordHeight(small);
    const double largeHeight = FirstWordHeight(large);
    ASSERT_GT(smallHeight, 0.0) << small.toStdString();
    // 9 screen pixels are 6.75 points; the word box adds ascent and descent.
    EXPECT_LT(smallHeight, 11.0);
    // 36 / 9 = 4, so ratios from 3.6 to 4.4 pass.
    EXPECT_NEAR(largeHeight / smallHeight, 4.0, 0.4);
}

TEST(QtTextPrinter, NoDefaultPrinterStartsNothing) {
    int lookups = 0;
    QtTextPrinter printer([&] {
        ++lookups;
        // A default-constructed QPrinterInfo is null, which stands for having no default printer.
        return QPrinterInfo();
    });
    EXPECT_EQ(printer.PrintLines({"Memo"}, {"Times New Roman", 9}), PrintResult::NoDefaultPrinter);
    // The lookup runs exactly once, even when it finds nothing.
    EXPECT_EQ(lookups, 1);
}

TEST(QtTextPrinter, AnOutputThatCannotBeWrittenIsReportedAsFailed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The parent folders don't exist and the printer isn't expected to make them, so the file
    // can't be opened.
    QtTextPrinter printer =
        QtTextPrinter::ToPdfFile(dir.filePath("missing/directory/trace.pdf").toStdString());
    EXPECT_EQ(printer.PrintLines({"Memo"}, {"Times New Roman", 9}), PrintResult::Failed);
}

} // namespace
} // namespace qubrixel
