// SPDX-License-Identifier: MIT
#pragma once

#include "forms/BesideMain.h"
#include "forms/CubePicture.h"

#include <string>

class QCheckBox;
class QLabel;
class QSlider;

namespace qubrixel {

class Announcements;

// The "Cube" window: the game of the main window in three dimensions, beside it.
class TfrmCube : public BesideMainWindow {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 480;
    static constexpr int DefaultHeight = 520;
    static constexpr int NarrowestBeside = 180;

    explicit TfrmCube(MainGame& game, QWidget* parent = nullptr);

    TCubePicture* imageCube;
    QLabel* lblSpread;
    QSlider* trackSpread;
    QCheckBox* chkShowThreats;
    QCheckBox* chkShowNumbers;
    QLabel* lblHint;
    QLabel* lblCell;

    // As in the move record window, after a first digit typed here is forgotten.
    void TakeBack() override;
    void Hint() override;

    // GameListener: every change of the game reads the scene again.
    void GameBegun() override { Refresh(); }
    void MoveMade(int, int) override { Refresh(); }
    void TurnBegun(int) override { Refresh(); }
    void GameEnded(const std::string&) override { Refresh(); }
    void ModeSelected(int) override { Refresh(); }
    void SquaresChanged() override { Refresh(); }
    void MovesTakenBack(int) override { Refresh(); }
    void HintGiven(const std::string&) override { Refresh(); }

    // What a screen reader is told of a cell: "Square 22, plane 1, row 1, column 1,
    // PLAYER #1".
    std::string CellSpokenName(int cell) const;
    // Where the keyboard cursor went, said as it moves (a reader ignores the picture's name
    // changing under its focus).
    const Announcements& CursorLines() const { return *cursorLines_; }

protected:
    // Reads the scene and the hint from the game again.
    void Refresh() override;
    // Digits typed at any of the window's controls go to the board's entry of a cell.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClickCell(int cell);
    void KeyCell(int cell);
    void SpeakCell(int cell);
    void MoveCursor(int cell);
    void ShowHover(int cell);
    void SyncSpread();

    Announcements* cursorLines_;
};

} // namespace qubrixel
