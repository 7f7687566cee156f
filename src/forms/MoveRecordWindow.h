// SPDX-License-Identifier: MIT
#pragma once

#include "forms/BesideMain.h"

#include <cstddef>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qubrixel {

class FileDialogs;
class MainGame;
class MoveAnalysis;
class MessageBoxes;
class WritableFileSystem;

// What the move record window saves and opens games with.
struct MoveRecordServices {
    FileDialogs& fileDialogs;
    WritableFileSystem& files;
    MessageBoxes& boxes;
};

// The "Move Record" window beside the main one: the moves of the game as they are played and
// its result, take back and hint during a human's turn, and between games saving, opening and
// replaying a game on the main board. Open between games and live through the games that
// follow; the rules must outlive it.
class TfrmMoveRecord : public BesideMainWindow {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 300;
    static constexpr int DefaultHeight = 460;
    static constexpr int NarrowestBeside = 150;

    TfrmMoveRecord(MainGame& game, MoveRecordServices services, QWidget* parent = nullptr);

    QListWidget* listMoves;
    QLabel* lblHint;
    QPushButton* btnTakeBack;
    QPushButton* btnHint;
    QPushButton* btnSaveGame;
    QPushButton* btnOpenGame;
    QPushButton* btnFirst;
    QPushButton* btnBack;
    QPushButton* btnForward;
    QPushButton* btnLast;
    // Analyse, its progress and the selected move's verdict, under the list.
    MoveAnalysis* analysis;
    // Off at every start, live between games; the line under it says why it cannot be.
    QCheckBox* chkPerfectOpener;
    QLabel* lblPerfectOpener;

    void btnTakeBackClick();
    void btnHintClick();
    void btnSaveGameClick();
    void btnOpenGameClick();
    void chkPerfectOpenerClick(bool checked);
    // Replay steps between games: the main board shows the position after that many moves.
    void ShowStep(std::size_t moves);
    // The moves of the record the main board shows: the replay's step, the whole game as it is
    // played, none after the board was cleared.
    std::size_t ReplayStep() const { return step_; }

    void GameBegun() override { Refresh(); }
    void MoveMade(int, int) override { Refresh(); }
    void TurnBegun(int) override { Refresh(); }
    void GameEnded(const std::string&) override { Refresh(); }
    void ControlsReleased() override { Refresh(); }
    void ModeSelected(int) override { Refresh(); }
    void MovesTakenBack(int) override { Refresh(); }
    // The patterns viewer clears the board and so ends a replay.
    void SquaresChanged() override;
    void HintGiven(const std::string&) override { Refresh(); }

private:
    // Reads the record and the game's state again: lines, hint, which buttons are live.
    void Refresh() override;
    void UpdateButtons();

    MoveRecordServices services_;
    std::size_t step_ = 0;
};

} // namespace qubrixel
