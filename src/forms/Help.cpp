// SPDX-License-Identifier: MIT
#include "forms/Help.h"

#include "platform/FileNames.h"
#include "qt/DocumentAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <mutex>
#include <utility>

namespace qubrixel {
namespace {

// Builds the help viewer window and drives its browser: ShowContents picks the file, hands its
// directory to the browser and loads it, and LinkClicked and FindInPage then work on the page
// shown. ReadHelpFile tries each page before setSource displays it, so a failure ends in a message
// instead of an empty page. Refused links and searches share lblSearchResult, and each new action
// clears or replaces what the last one wrote there.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        Qt::ArrowType arrow = Qt::NoArrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(text);
    if (arrow != Qt::NoArrow) {
        button->setArrowType(arrow);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

// A window of its own to a screen reader: Qt would call a plain top-level widget a filler.
QAccessibleInterface* HelpWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(THelpWindow::staticMetaObject.className())) {
        if (auto* window = qobject_cast<THelpWindow*>(object)) {
            return new QAccessibleWidget(window, QAccessible::Window);
        }
    }
    // Null passes the object on: Qt asks the other factories and then falls back on its own
    // interfaces.
    return nullptr;
}

} // namespace

THelpWindow::THelpWindow(std::vector<std::string> searchDirectories, QWidget* parent)
    : QWidget(parent, Qt::Window), searchDirectories_(std::move(searchDirectories)) {
    setObjectName(QStringLiteral("HelpWindow"));
    // The list of factories belongs to the process, not to a window, so one registration serves
    // every THelpWindow made later.
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(HelpWindowFactory); });
    InstallDocumentAccessible();
    setWindowTitle(QStringLiteral("Qubrixel Help"));
    // This window does not count when Qt decides whether the last window has closed, so help left
    // open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    btnBack = MakeButton(this, "btnBack", QStringLiteral("Back"), Qt::LeftArrow);
    btnForward = MakeButton(this, "btnForward", QStringLiteral("Forward"), Qt::RightArrow);
    // There is no history yet. From here on the browser's backwardAvailable and forwardAvailable
    // signals switch the two buttons.
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    editSearch = new QLineEdit(this);
    editSearch->setObjectName(QStringLiteral("editSearch"));
    editSearch->setPlaceholderText(QStringLiteral("Search in this page"));
    editSearch->setClearButtonEnabled(true);
    btnFind = MakeButton(this, "btnFind", QStringLiteral("Find"));
    lblSearchResult = new QLabel(this);
    lblSearchResult->setObjectName(QStringLiteral("lblSearchResult"));

    browser = new HelpBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    // Links are followed here, and only to pages of the help itself.
    browser->setOpenLinks(false);
    // A caret the arrow keys move, so a screen reader reads the page line by line.
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    auto* bar = new QHBoxLayout;
    bar->addWidget(btnBack);
    bar->addWidget(btnForward);
    bar->addSpacing(12);
    bar->addWidget(editSearch, 1);
    bar->addWidget(btnFind);
    bar->addWidget(lblSearchResult);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser, 1);

    connect(btnBack, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(btnForward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, btnBack, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, btnForward, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);
    // The lambda drops the bool that clicked carries, which would otherwise land in the backwards
    // parameter.
    connect(btnFind, &QToolButton::clicked, this, [this] { FindInPage(); });
    connect(editSearch, &QLineEdit::returnPressed, this, [this] { FindInPage(); });
    // "Not found" speaks of the old text, so it goes as soon as the text is edited.
    connect(editSearch, &QLineEdit::textChanged, lblSearchResult, &QLabel::clear);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        editSearch->setFocus();
        editSearch->selectAll();
    });
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] { FindInPage(); });
    auto* findPrevious = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPrevious, &QShortcut::activated, this, [this] { FindInPage(true); });
    // Without a window manager there is no close box: Esc closes the window.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowContents(const std::string& helpFileName) {
    std::string path = helpFileName;
    if (FileNamePart(path) == path && !searchDirectories_.empty()) {
        path = searchDirectories_.front() + helpFileName;
        for (const std::string& directory : searchDirectories_) {
            if (QFileInfo(QString::fromStdString(directory + helpFileName)).isFile()) {
                path = directory + helpFileName;
                break;
            }
        }
    }
    helpFilePath_ = QString::fromStdString(path);
    // A help file reached through a symbolic link is read where it lies, with its own files.
    const QString real = QFileInfo(helpFilePath_).canonicalFilePath();
    const QFileInfo file(real.isEmpty() ? helpFilePath_ : real);
    const QUrl contents = QUrl::fromLocalFile(file.absoluteFilePath());
    browser->SetHelpDirectory(file.absolutePath());
    missing_ = !browser->ReadHelpFile(contents);
    lblSearchResult->clear();
    if (missing_) {
        browser->SetHelpDirectory(QString());
        browser->setSource(QUrl());
        browser->setPlainText(
            QStringLiteral("The help file \"%1\" could not be found or read.").arg(helpFilePath_));
    } else {
        // The help file is HTML whatever its extension says.
        browser->setSource(contents, QTextDocument::HtmlResource);
    }
    // A fresh page has no history yet.
    browser->clearHistory();
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    // The page, not the search field, takes the keys first: a reader starts reading at the
    // top of the page, and the arrow keys move through it.
    QTextCursor top = browser->textCursor();
    top.movePosition(QTextCursor::Start);
    browser->setTextCursor(top);
    browser->setFocus(Qt::OtherFocusReason);
    show();
    raise();
    activateWindow();
}

void THelpWindow::LinkClicked(const QUrl& url) {
    const QUrl target = browser->source().resolved(url);
    const QString named = target.isLocalFile() ? target.toLocalFile() : target.toDisplayString();
    // The place is checked before the file is read, so a target outside the help is refused
    // without a call to ReadHelpFile. Either refusal leaves the page and its history as they were.
    if (!browser->InHelp(target)) {
        lblSearchResult->setText(QStringLiteral("Not part of the help: %1").arg(named));
        return;
    }
    if (!browser->ReadHelpFile(target)) {
        lblSearchResult->setText(QStringLiteral("Cannot be shown: %1").arg(named));
        return;
    }
    lblSearchResult->clear();
    browser->setSource(target, QTextDocument::HtmlResource);
}

bool THelpWindow::FindInPage(bool backwards) {
    const QString text = editSearch->text();
    if (text.isEmpty()) {
        lblSearchResult->clear();
        return false;
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // A match becomes the browser's selection, so the next call goes on from there. With two
    // matches on the page, the third call fails here, starts again at the top and finds the first.
    bool found = browser->find(text, flags);
    if (!found) {
        // Round again from the other end; when the page has no such text at all the reader
        // stays where they were.
        const QTextCursor place = browser->textCursor();
        const int vertical = browser->verticalScrollBar()->value();
        const int horizontal = browser->horizontalScrollBar()->value();
        QTextCursor cursor = place;
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser->setTextCursor(cursor);
        found = browser->find(text, flags);
        if (!found) {
            // Moving the cursor to the end of the page may have scrolled it. The cursor is put
            // back first, because setting it can scroll again; the scroll bars then have the last
            // word.
            browser->setTextCursor(place);
            browser->verticalScrollBar()->setValue(vertical);
            browser->horizontalScrollBar()->setValue(horizontal);
        }
    }
    lblSearchResult->setText(found ? QString() : QStringLiteral("Not found"));
    return found;
}

} // namespace qubrixel
