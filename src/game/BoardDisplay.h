// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

struct GameContext;

// The squares' looks, board input on and off, the information line and typed cell numbers.
class BoardDisplay {
public:
    explicit BoardDisplay(GameContext& context) : g_(context) {}

    // Value is a player number or an owner code; 2 stands for player 2's code.
    void SetSquare(int cell, int value);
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
    void Reject();

    GameContext& g_;
};

} // namespace qubrixel
