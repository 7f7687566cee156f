// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

struct GameContext;

// The squares' looks, board input on and off, the information line and typed cell numbers.
class BoardDisplay {
public:
    explicit BoardDisplay(GameContext& context) : g_(context) {}

    // Value is a player number or an owner code; 2 stands for player 2's code. The square
    // and CellOwner alone: the patterns viewer draws without line sums.
    void SetSquare(int cell, int value);
    // A player's mark on the board: the square, then the line sums. Moves and the replay
    // place every mark through it.
    void PlaceMark(int cell, int player);
    // The one undoing of PlaceMark: the sums, then the empty square.
    void TakeBackMark(int cell);
    // Every square empty, every sum 0 (also after the patterns viewer's codes).
    void ClearMarks();
    // The panels that follow the moves: MoveCount and #MOVES, LastMoveCell, and the move
    // panels (the last cell as two digits for its mover, the other's empty; both blank
    // when lastCell is 0, as before a first move).
    void ShowMoves(int moveCount, int lastCell, int mover);
    void RaiseEmptySquares();
    void LowerSquare(int cell);
    void ToggleSquare(int cell);
    void LowerOccupiedSquares();
    bool SquareRaised(int cell) const;

    void SquareMouseMove(int cell);
    void panelSquaresMouseMove();

    void DisableBoardInput();
    // Only for a human player.
    void EnableBoardInput(int player);
    void ResetBoard();

    void ShowInformation(const std::string& text);
    // As ShowInformation, but the line blinks.
    void ShowAlert(const std::string& text);

    // One typed key of a cell number; returns the cell to play once two digits name an
    // empty cell, otherwise 0 (a rejected key has beeped).
    int TypedCell(char key);
    // A first digit typed is forgotten without a beep: the move panel asks for two again.
    void ClearTypedDigit();

private:
    void SetRaised(int cell, bool raised);
    // reason: as EntryRefused gives it.
    void Reject(const std::string& reason);

    GameContext& g_;
};

} // namespace qubrixel
