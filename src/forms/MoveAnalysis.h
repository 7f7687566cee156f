// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/TurningPoints.h"
#include "record/SavedGame.h"

#include <QString>
#include <QWidget>

#include <atomic>
#include <list>
#include <memory>
#include <thread>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace qubrixel {

class Announcements;
class MoveRecord;

// The move record window's Analyse: the verdict of every move of the game shown, found on a
// worker thread between games, as marks in the list of moves and, for the selected move, as
// a line under it. A new game, another game opened, Cancel or closing the window stop it.
class MoveAnalysis : public QWidget {
    Q_OBJECT
public:
    explicit MoveAnalysis(QWidget* parent,
                          analysis::AnalysisLimits limits = analysis::DefaultAnalysisLimits());
    ~MoveAnalysis() override;
    MoveAnalysis(const MoveAnalysis&) = delete;
    MoveAnalysis& operator=(const MoveAnalysis&) = delete;

    QLabel* lblVerdict;
    QPushButton* btnAnalyse;
    QProgressBar* progressAnalysis;
    QPushButton* btnCancelAnalysis;

    // The solver's budget from the next Analyse on (the default is the one the help names).
    void SetLimits(const analysis::AnalysisLimits& limits) { limits_ = limits; }
    // The perfect opener's checked book, which settles the opener's moves while it follows
    // its strategy; it must outlive every analysis.
    void SetBook(const solver::PerfectBook* book) { limits_.book = book; }

    void btnAnalyseClick();
    void btnCancelAnalysisClick() { Stop(); }

    // The game the record shows and whether it is between games; another game, or a game
    // begun, stops the analysis and drops its verdicts.
    void ShowGame(const SavedGame& game, bool betweenGames);
    // Each move's line in the list gets its verdict's mark, and its words for a screen reader.
    void MarkMoves(QListWidget& list, const MoveRecord& record) const;
    // The line under the list for the move at this row (none for the result's row or -1).
    void SelectMove(int row);

    bool Running() const { return running_; }
    std::size_t VerdictsFound() const { return verdicts_.size(); }

Q_SIGNALS:
    // A verdict was found, or the verdicts were dropped: the list's marks are out of date.
    void VerdictsChanged();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Run {
        std::atomic<bool> cancel{false};
        std::thread worker;
    };

    void Stop();
    void Found(const Run* run, std::size_t index, analysis::MoveVerdict verdict);
    void Finished(const Run* run);
    void UpdateControls();
    QString LineFor(int row) const;

    analysis::AnalysisLimits limits_;
    SavedGame game_;
    bool between_ = false;
    std::vector<analysis::MoveVerdict> verdicts_;
    // Stopped runs finish on their own and are joined when they say so; `current_` is the one
    // whose verdicts count.
    std::list<std::unique_ptr<Run>> runs_;
    Run* current_ = nullptr;
    bool running_ = false;
    int selected_ = -1;
    Announcements* lines_;
    QString said_;
};

} // namespace qubrixel
