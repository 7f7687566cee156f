// SPDX-License-Identifier: MIT
#include "game/BoardDisplay.h"

#include "board/BoardText.h"
#include "board/CellEntry.h"
#include "game/GameContext.h"
#include "sound/SoundEvents.h"

namespace qubrixel {

namespace {

// Keeps the board's owners and the squares on screen in step: a change of owner goes through
// SetSquare, which sets colour, enabling and bevel together and then tells the listeners. Line
// sums are kept separately by PlaceMark, TakeBackMark and ClearMarks. The bevel also carries state
// of its own, since the mouse handling reads it back to find the lowered square. Typed entry uses
// the current player's move panel as its memory between two keys.
constexpr Color SquareGray = Colors::LightGray;
constexpr Color PatternGreen = Colors::Green;

} // namespace

void BoardDisplay::SetRaised(int cell, bool raised) {
    const Bevel bevel = raised ? Bevel::Raised : Bevel::Lowered;
    g_.controls.Squares[static_cast<std::size_t>(cell)]->SetBevels(bevel, bevel);
}

bool BoardDisplay::SquareRaised(int cell) const {
    return g_.controls.Squares[static_cast<std::size_t>(cell)]->BevelInner() == Bevel::Raised;
}

// Player number 2 is stored as OwnerPlayer2; other values go to the board unchanged, and one that
// is neither empty nor a player's turns the square green. Line sums are not touched here.
void BoardDisplay::SetSquare(int cell, int value) {
    const auto owner = static_cast<std::int16_t>(value == 2 ? OwnerPlayer2 : value);
    g_.board.SetOwner(cell, owner);
    PanelControl& square = *g_.controls.Squares[static_cast<std::size_t>(cell)];
    switch (owner) {
    case OwnerEmpty:
        square.SetEnabled(true);
        square.SetColor(SquareGray);
        break;
    case OwnerPlayer1:
        square.SetEnabled(false);
        square.SetColor(g_.ColorFont(1));
        break;
    case OwnerPlayer2:
        square.SetEnabled(false);
        square.SetColor(g_.ColorFont(2));
        break;
    default:
        square.SetEnabled(false);
        square.SetColor(PatternGreen);
        break;
    }
    SetRaised(cell, owner == OwnerEmpty);
    g_.listeners.SquaresChanged();
}

void BoardDisplay::PlaceMark(int cell, int player) {
    SetSquare(cell, player);
    g_.board.AddToLineSums(cell);
}

void BoardDisplay::TakeBackMark(int cell) {
    // The sums are given only the cell, so they are adjusted while its mark is still on the board;
    // PlaceMark runs the two steps in the opposite order for the same reason.
    g_.board.SubtractFromLineSums(cell);
    SetSquare(cell, OwnerEmpty);
}

void BoardDisplay::ClearMarks() {
    for (int cell = 1; cell <= CellCount; ++cell) {
        SetSquare(cell, OwnerEmpty);
    }
    g_.board.ClearLineSums();
}

void BoardDisplay::ShowMoves(int moveCount, int lastCell, int mover) {
    g_.state.MoveCount = moveCount;
    g_.controls.panelNumberOfMoves->SetCaption(std::to_string(moveCount));
    g_.state.LastMoveCell = lastCell;
    // Cell 0 means no last move: both panels are blanked and mover is not used, which lets
    // ResetBoard pass 0 for it. Otherwise mover must be 1 or 2, as 3 - mover picks the opponent's
    // panel.
    if (lastCell == 0) {
        g_.MovePanel(1).SetCaption("  ");
        g_.MovePanel(2).SetCaption("  ");
        return;
    }
    g_.MovePanel(mover).SetCaption(CellDigits(lastCell));
    g_.MovePanel(3 - mover).SetCaption("");
}

void BoardDisplay::RaiseEmptySquares() {
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (g_.board.IsEmpty(cell) && !SquareRaised(cell)) {
            SetRaised(cell, true);
        }
    }
}

void BoardDisplay::LowerSquare(int cell) {
    SetRaised(cell, false);
}

void BoardDisplay::ToggleSquare(int cell) {
    SetRaised(cell, !SquareRaised(cell));
    g_.listeners.SquaresChanged();
}

void BoardDisplay::LowerOccupiedSquares() {
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!g_.board.IsEmpty(cell) && SquareRaised(cell)) {
            SetRaised(cell, false);
        }
    }
}

void BoardDisplay::SquareMouseMove(int cell) {
    // A square already lowered is left alone, so moving within it changes nothing. The raising
    // comes first, or it would undo the lowering of this square.
    if (SquareRaised(cell)) {
        RaiseEmptySquares();
        LowerSquare(cell);
    }
}

void BoardDisplay::panelSquaresMouseMove() {
    RaiseEmptySquares();
}

void BoardDisplay::DisableBoardInput() {
    g_.controls.panelSquares->SetEnabled(false);
    g_.controls.Form1->SetKeyPreview(false);
}

void BoardDisplay::EnableBoardInput(int player) {
    const int mode = g_.state.CurrentMode;
    // On the computer's turn the input is left as it was, not switched off.
    if ((mode == HumanVsComputer && player == 2) || mode == ComputerVsComputer) {
        return;
    }
    g_.controls.panelSquares->SetEnabled(true);
    g_.controls.Form1->SetKeyPreview(true);
}

void BoardDisplay::ResetBoard() {
    g_.state.LastMoveCell = 0;
    // Cleared before ClearMarks, whose every SetSquare calls the listeners: they must not find the
    // old winning line on emptied squares.
    g_.state.WonLine = 0;
    g_.state.FlashInformation = false;
    ClearMarks();
    g_.state.Information.clear();
    g_.controls.panelInformation->SetCaption("");
    ShowMoves(0, 0, 0);
    // A replay showed the recorded game's names: the mode's come back.
    if (g_.replay.Clear()) {
        g_.controls.panelName1->SetCaption(g_.PlayerName(1));
        g_.controls.panelName2->SetCaption(g_.PlayerName(2));
    }
}

void BoardDisplay::ShowInformation(const std::string& text) {
    g_.state.FlashInformation = false;
    g_.state.Information = text;
    g_.controls.panelInformation->SetCaption(" " + text);
}

void BoardDisplay::ShowAlert(const std::string& text) {
    g_.state.FlashInformation = true;
    g_.state.Information = text;
    g_.controls.panelInformation->SetCaption(" " + text);
}

void BoardDisplay::Reject(const std::string& reason) {
    g_.MovePanel(g_.state.CurrentPlayer).SetCaption("??");
    g_.services.sound.BeepIfEnabled();
    g_.listeners.EntryRefused(reason);
}

int BoardDisplay::TypedCell(char key) {
    PanelControl& panel = g_.MovePanel(g_.state.CurrentPlayer);
    const std::string typed = panel.Caption().substr(0, 2);
    const bool digit = key >= '0' && key <= '9';
    int first = -1;
    if (digit && typed != "??") {
        // The panel holds a digit and "?" here; anything else there is no first digit.
        if (typed.size() < 2 || typed[0] < '0' || typed[0] > '9' || typed[1] != '?') {
            Reject({});
            return 0;
        }
        first = typed[0] - '0';
    }
    const CellEntryStep step = TypeCellKey(first, key, g_.board);
    if (digit && first < 0) {
        panel.SetCaption(std::string(1, key) + "?");
    }
    if (step.kind == CellEntryStep::Kind::Refused) {
        Reject(step.reason);
    }
    return step.kind == CellEntryStep::Kind::Cell ? step.cell : 0;
}

void BoardDisplay::ClearTypedDigit() {
    PanelControl& panel = g_.MovePanel(g_.state.CurrentPlayer);
    const std::string typed = panel.Caption().substr(0, 2);
    // Only a half-typed entry such as "2?" is reset; a full cell number or a blank panel stays.
    if (typed.size() == 2 && typed[0] >= '0' && typed[0] <= '9' && typed[1] == '?') {
        panel.SetCaption("??");
    }
}

} // namespace qubrixel
