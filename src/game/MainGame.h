// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "game/BoardPicture.h"
#include "game/GameMode.h"
#include "game/GameServices.h"
#include "game/GameState.h"
#include "game/MainControls.h"
#include "game/MoveChooser.h"
#include "game/Players.h"
#include "game/TimeBase.h"
#include "platform/MessagePump.h"

#include <array>
#include <memory>
#include <string>

namespace qubrixel {

namespace solver {
class PerfectBook;
} // namespace solver

// The rules behind the main window: board display, game flow, timer tick and mode
// switch. The window builds the controls and forwards its events here by handler name.
class FileSystem;
struct GameContext;
struct SavedGame;
class GameListener;
class MoveRecord;
class ScreenSaver;
class WinningPatterns;

class MainGame {
public:
    MainGame(MainControls& controls, GameServices services);
    ~MainGame();
    MainGame(const MainGame&) = delete;
    MainGame& operator=(const MainGame&) = delete;

    // The steps of the window's creation that are not about widgets: mode objects,
    // players, line tables, board reset, flags, random seed.
    void Create();

    // Window events.
    void btnStartStopClick();
    void SquareClick(int cell);
    void SquareMouseMove(int cell);
    void panelSquaresMouseMove();
    void FormKeyPress(char key);
    // Another window's key that is no digit of a cell number: a first digit typed during a
    // human's turn is forgotten, without the beep of a refused key.
    void ForgetTypedDigit();
    void tabsetGameModeClick();
    void ScrollBarSkillLevelChange();
    void SelectModeFromMenu(int mode);
    void HumanvsHuman1Click() { SelectModeFromMenu(0); }
    void HumanvsComputer1Click() { SelectModeFromMenu(1); }
    void ComputervsComputer1Click() { SelectModeFromMenu(2); }
    void btnQuitClick();
    void menuExitClick();
    void menuInstallgameClick();
    void menuUninstallgameClick();
    void menuCopygameClick();
    void menuChangeParametersClick();
    void menuInstructionsClick();
    void menuWinningPatternsClick();
    void menuAboutClick();
    void menuCubeClick();
    void menuMoveRecordClick();
    void menuPuzzlesClick();
    void TimerTick();

    // The steps of the window's first show, once it is on screen.
    void FirstShow();
    // A close the program did not ask for (the window manager's).
    void CloseRequest();
    // The window's close handler.
    void FormClose();

    // Replaces how the computer chooses (tests); the default runs the real choice on a
    // worker thread.
    void SetMoveChooser(MoveChooser chooser);

    // The windows beside the main one follow the game through a listener, added once they
    // are open and removed before they close.
    void AddListener(GameListener& listener);
    void RemoveListener(GameListener& listener);
    // What a square shows: its colour and whether its bevel is raised (a blink lowers and
    // raises it).
    Color SquareColor(int cell) const;
    // The player's name in the selected mode.
    const std::string& PlayerName(int player) const;
    bool SquareRaised(int cell) const;
    // Everything the board shows now, for another view of it.
    BoardPicture Picture() const;
    // Whether a click on the square of the cell would reach SquareClick now: board input on
    // and the square empty. Another view of the board plays a cell only then, by SquareClick.
    bool SquareTakesClick(int cell) const;
    // A cell chosen by a key on another view of the board that the board would not take:
    // the error beep, as for a refused typed cell, and a taken cell's reason.
    void RefuseChosenCell(int cell = 0);

    // The move record window's game and commands. Take back and hint beep where they are
    // not available (no human's turn, nothing to take back).
    const MoveRecord& Record() const;
    // A game read from a file takes the place of the one the record shows.
    void ShowOpenedGame(const SavedGame& game);
    // The colour of the player's squares in the selected mode.
    Color PlayerColor(int player) const;
    bool CanTakeBack() const;
    void TakeBackMoves();
    bool CanGiveHint() const;
    void GiveHint();
    // The cell of the hint shown, 0 when there is none.
    int HintCell() const;
    // No game or demonstration runs: saved games can be opened and replayed.
    bool BetweenGames() const;
    // Between games, the board shows the record's game after its first moves (through
    // SetSquare, input off) and the panels its names, its moves so far and, at its last move,
    // its result; false during a game. The next clearing of the board ends the replay.
    bool ShowRecordedPosition(std::size_t moves);
    bool Replaying() const;
    // How many of the record's moves the board shows: all as they are played, the replay's
    // step, none once the board was cleared between games.
    std::size_t RecordedMovesShown() const;

    // The perfect opener's book: the file named here is read once the window is shown, at
    // the start of the first-show steps.
    void SetPerfectBookFile(const FileSystem& files, std::string path);
    bool PerfectOpenerAvailable() const;
    // The loaded book, for the analysis of a game; null while there is none. It stays as it
    // is once loaded.
    const solver::PerfectBook* PerfectBook() const;
    // Why the perfect opener is unavailable, for the line beside its check box.
    const std::string& PerfectOpenerProblem() const;
    bool PerfectOpenerChecked() const;
    // The check box, live between games only.
    bool CanSetPerfectOpener() const;
    void SetPerfectOpener(bool checked);

    // The rules of the screen saver and of the winning patterns viewer, for their windows.
    ScreenSaver& ScreenSaverRules();
    WinningPatterns& WinningPatternsRules();

    // What the windows read of the game; they change it only through the operations above.
    const GameState& State() const;
    const Board& CurrentBoard() const;
    const std::array<TGameMode, 3>& GameModes() const;
    const TPlayers& Players() const;
    // The Debug window's two demonstration levels, which it sets directly.
    DemoSkillLevels DemoLevels();

    // For tests alone: the state the rules share, to set up a case, and the 500 ms timer.
    GameContext& ContextForTests();
    Timer& Timer1();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qubrixel
