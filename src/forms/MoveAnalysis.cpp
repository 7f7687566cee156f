// SPDX-License-Identifier: MIT
#include "forms/MoveAnalysis.h"

#include "qt/Announcements.h"
#include "record/MoveRecord.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qubrixel {

// Analyses the moves of a finished game on a worker thread and shows each verdict as it comes in.
// ShowGame supplies the game and says whether play is stopped; until then Analyse stays disabled.
// A click starts a Run whose worker calls AnalyseGame and posts its results through the event
// queue, so verdicts_, runs_ and current_ are touched on the widget's own thread and need no lock.
// The one thing both threads share is the run's atomic cancel flag. Verdicts are stored in move
// order, and VerdictsChanged tells the owner to call MarkMoves and SelectMove again.
MoveAnalysis::MoveAnalysis(QWidget* parent, analysis::AnalysisLimits limits)
    : QWidget(parent), limits_(limits) {
    setObjectName(QStringLiteral("MoveAnalysis"));
    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
    lblVerdict->setWordWrap(true);
    btnAnalyse = new QPushButton(QStringLiteral("&Analyse"), this);
    btnAnalyse->setObjectName(QStringLiteral("btnAnalyse"));
    progressAnalysis = new QProgressBar(this);
    progressAnalysis->setObjectName(QStringLiteral("progressAnalysis"));
    progressAnalysis->setAccessibleName(QStringLiteral("Analysis"));
    // Shows counts instead of a percentage: 12 verdicts in a game of 40 moves read "12 of 40",
    // since UpdateControls makes the number of moves the maximum.
    progressAnalysis->setFormat(QStringLiteral("%v of %m"));
    btnCancelAnalysis = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancelAnalysis->setObjectName(QStringLiteral("btnCancelAnalysis"));
    lines_ = new Announcements(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblVerdict);
    auto* row = new QHBoxLayout;
    row->addWidget(btnAnalyse);
    row->addWidget(progressAnalysis, 1);
    row->addWidget(btnCancelAnalysis);
    layout->addLayout(row);

    connect(btnAnalyse, &QPushButton::clicked, this, [this] { btnAnalyseClick(); });
    connect(btnCancelAnalysis, &QPushButton::clicked, this, [this] { btnCancelAnalysisClick(); });
    UpdateControls();
}

// Every run is told to cancel before the first join, so that several workers wind down at the same
// time. The joins can't be left out: destroying a joinable std::thread ends the program, and the
// workers still use this object to post their results.
MoveAnalysis::~MoveAnalysis() {
    for (auto& run : runs_) {
        run->cancel = true;
    }
    for (auto& run : runs_) {
        run->worker.join();
    }
}

void MoveAnalysis::btnAnalyseClick() {
    if (running_ || !between_ || game_.moves.empty()) {
        return;
    }
    verdicts_.clear();
    auto run = std::make_unique<Run>();
    // The raw pointer stays good after the unique_ptr is moved into runs_, because the Run itself
    // stays where it is on the heap.
    Run* r = run.get();
    current_ = r;
    running_ = true;
    // The worker reads its own copy of the game and posts each verdict back to this thread;
    // posts for a run that was stopped meanwhile are dropped there.
    r->worker = std::thread([this, r, game = game_, limits = limits_] {
        analysis::AnalyseGame(
            game, limits, r->cancel, [this, r](std::size_t index, const analysis::MoveVerdict& v) {
                // The verdict is captured by value, as the reference belongs to the worker's call
                // and the queued function runs later.
                QMetaObject::invokeMethod(
                    this, [this, r, index, v] { Found(r, index, v); }, Qt::QueuedConnection);
            });
        // Posted after the last verdict, and Qt delivers these calls in order, so a run's Found
        // calls are handled before Finished deletes it.
        QMetaObject::invokeMethod(
            this, [this, r] { Finished(r); }, Qt::QueuedConnection);
    });
    // Adding the run after its thread has started is fine: Finished is queued to this same thread
    // and can't look for the run before this method returns.
    runs_.push_back(std::move(run));
    UpdateControls();
    Q_EMIT VerdictsChanged();
}

// Doesn't wait for the worker, which would freeze the window. The run stays in runs_ until its
// Finished call joins it, and a new one may start meanwhile. Verdicts found so far are kept.
void MoveAnalysis::Stop() {
    if (current_ == nullptr) {
        return;
    }
    current_->cancel = true;
    current_ = nullptr;
    running_ = false;
    UpdateControls();
}

void MoveAnalysis::Found(const Run* run, std::size_t index, analysis::MoveVerdict verdict) {
    // The index check keeps verdicts_[i] the verdict of move i: with three stored, only index 3 is
    // taken.
    if (run != current_ || index != verdicts_.size()) {
        return;
    }
    verdicts_.push_back(verdict);
    progressAnalysis->setValue(static_cast<int>(verdicts_.size()));
    Q_EMIT VerdictsChanged();
}

void MoveAnalysis::Finished(const Run* run) {
    for (auto it = runs_.begin(); it != runs_.end(); ++it) {
        if (it->get() == run) {
            (*it)->worker.join(); // it has returned: no wait
            runs_.erase(it);
            break;
        }
    }
    // A stopped run arrives here too, perhaps while a newer one is working; then the running state
    // must stay as it is.
    if (run == current_) {
        current_ = nullptr;
        running_ = false;
        UpdateControls();
    }
}

void MoveAnalysis::ShowGame(const SavedGame& game, bool betweenGames) {
    const bool changed = !(game == game_);
    // Set before Stop, whose UpdateControls reads it to decide whether Analyse is enabled.
    between_ = betweenGames;
    if (changed || !betweenGames) {
        Stop();
    }
    if (changed) {
        game_ = game;
        if (!verdicts_.empty()) {
            // Emptied before the signal, since the slots read the verdicts back at once through
            // MarkMoves and SelectMove.
            verdicts_.clear();
            Q_EMIT VerdictsChanged();
        }
    }
    UpdateControls();
}

// Touches only rows that exist in the record, in the analysed game and in the list, because it can
// be called while the list still shows an earlier game. A result row after the moves is left
// alone.
void MoveAnalysis::MarkMoves(QListWidget& list, const MoveRecord& record) const {
    const std::size_t moves = std::min(record.Game().moves.size(), game_.moves.size());
    for (std::size_t i = 0; i < moves && static_cast<int>(i) < list.count(); ++i) {
        QListWidgetItem* item = list.item(static_cast<int>(i));
        const QString line = QString::fromStdString(record.MoveLine(i));
        // No verdict yet, or it was dropped: the plain line comes back, and empty QVariants remove
        // the spoken texts of an earlier mark.
        if (i >= verdicts_.size()) {
            item->setText(line);
            item->setData(Qt::AccessibleTextRole, QVariant());
            item->setData(Qt::AccessibleDescriptionRole, QVariant());
            continue;
        }
        const std::string mark = analysis::VerdictMark(verdicts_[i].kind);
        const QString words = QString::fromStdString(analysis::VerdictText(verdicts_[i], game_, i));
        item->setText(mark.empty() ? line
                                   : line + QStringLiteral("  ") + QString::fromStdString(mark));
        // Said instead of the mark, which a reader would spell out.
        item->setData(Qt::AccessibleTextRole, line + QStringLiteral(", ") + words);
        item->setData(Qt::AccessibleDescriptionRole, words);
    }
}

QString MoveAnalysis::LineFor(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= verdicts_.size()) {
        return {};
    }
    const auto i = static_cast<std::size_t>(row);
    return QStringLiteral("Move %1: %2")
        .arg(row + 1)
        .arg(QString::fromStdString(analysis::VerdictText(verdicts_[i], game_, i)));
}

void MoveAnalysis::SelectMove(int row) {
    // Remembered even when the row has no verdict, so that UpdateControls can work out the line
    // again.
    selected_ = row;
    const QString line = LineFor(row);
    if (line == lblVerdict->text()) {
        return;
    }
    lblVerdict->setText(line);
    // A move selected in the list is read with its verdict; one shown by a replay step,
    // whose button keeps the focus, is said.
    // The list is rebuilt around a step (no row for a moment): the same line is said once.
    const QWidget* focus = QApplication::focusWidget();
    if (!line.isEmpty() && line != said_ && qobject_cast<const QListWidget*>(focus) == nullptr) {
        lines_->Say(line);
        said_ = line;
    }
}

void MoveAnalysis::hideEvent(QHideEvent* event) {
    // The window closed; a minimised one goes on.
    if (!event->spontaneous()) {
        Stop();
    }
    QWidget::hideEvent(event);
}

void MoveAnalysis::UpdateControls() {
    btnAnalyse->setEnabled(!running_ && between_ && !game_.moves.empty());
    progressAnalysis->setVisible(running_);
    btnCancelAnalysis->setVisible(running_);
    // The range goes first because QProgressBar ignores a value outside its current range.
    progressAnalysis->setRange(0, static_cast<int>(game_.moves.size()));
    progressAnalysis->setValue(static_cast<int>(verdicts_.size()));
    SelectMove(selected_);
}

} // namespace qubrixel
