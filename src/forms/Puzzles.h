// SPDX-License-Identifier: MIT
#pragma once

#include "puzzle/PuzzleEntry.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/PuzzleSession.h"

#include <QDialog>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace qubrixel {

class Announcements;
class GameSummary;
class Panel;

// The "Puzzles" window: a board of its own showing a position in which the side to move wins
// by forcing threats, played by the user for that side against the program's defence. The
// main window and its board are not touched; the puzzles solved are counted in `solved`,
// which the caller keeps for the run of the program.
class TfrmPuzzles : public QDialog {
    Q_OBJECT
public:
    static constexpr int BoardWidth = 480;
    static constexpr int BoardHeight = 150;

    TfrmPuzzles(std::vector<Puzzle> puzzles, std::set<std::size_t>& solved,
                QWidget* parent = nullptr);
    ~TfrmPuzzles() override;

    QComboBox* cbLevel;
    QLabel* lblPuzzle;
    QLabel* lblSolved;
    QWidget* panelSquares;
    Panel* panelMove;
    QLabel* lblInformation;
    QPushButton* btnHint;
    QPushButton* btnTryAgain;
    QPushButton* btnNextPuzzle;
    QPushButton* btnClose;

    Panel* Square(int cell) const { return squares_[static_cast<std::size_t>(cell)]; }
    const PuzzleSession& Session() const { return *session_; }
    // What Where Am I says: the puzzle, the position's marks and whose move it is.
    std::string Summary() const;
    Announcements& Lines() const { return *lines_; }

    void SquareClick(int cell);
    // True when the key was the board's: the control with the focus does not see it too (a
    // digit typed in the level box would choose a level as well).
    bool KeyTyped(char key);
    void btnHintClick();
    void btnTryAgainClick();
    void btnNextPuzzleClick();
    void cbLevelChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The puzzles of the chosen level, as indices into puzzles_.
    const std::vector<std::size_t>& LevelPuzzles() const;
    void StartPuzzle();
    void Refuse(const std::string& reason);
    void Refresh();
    void Show(const std::string& information, const std::string& spoken);
    std::string Name(int player) const;
    std::string Marks(int player) const;

    std::vector<Puzzle> puzzles_;
    std::set<std::size_t>& solved_;
    std::map<int, std::vector<std::size_t>> levels_;
    std::map<int, std::size_t> shown_; // per level, the puzzle shown
    int level_ = 0;
    std::size_t current_ = 0;
    std::unique_ptr<PuzzleSession> session_;
    PuzzleEntry entry_;
    std::array<Panel*, CellCount + 1> squares_{};
    Announcements* lines_;
    GameSummary* summary_;
};

} // namespace qubrixel
