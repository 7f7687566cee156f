// SPDX-License-Identifier: MIT
#pragma once

#include "forms/CubeScene.h"
#include "game/GameListener.h"
#include "view/CubeCursor.h"
#include "view/CubeView.h"

#include <QPoint>
#include <QWidget>

#include <functional>

class QCheckBox;
class QKeySequence;
class QLabel;
class QSlider;

namespace qubrixel {

class Announcements;

class MainGame;

// The picture of the cube: it keeps the keyboard focus of its window, turns with the mouse
// and the keys, and plays the cell clicked or under the keyboard cursor.
class TCubePicture : public QWidget {
    Q_OBJECT
public:
    explicit TCubePicture(QWidget* parent = nullptr);

    CubeView View;
    CubeCursor Cursor;
    CubeScene Scene;

    // Where the cells lie in the picture as it is now.
    CubeProjection Projection() const;
    // Redraws when the scene or the view differs from what was last painted.
    void Refresh();
    // How often the picture has been painted.
    int PaintCount() const { return paintCount_; }

Q_SIGNALS:
    // A cell chosen by a click on it, or by Space or Return under the keyboard cursor.
    void cellClicked(int cell);
    void cellKeyed(int cell);
    // The cell under the mouse or the cursor changed (0: none); the view changed.
    void hoverChanged(int cell);
    void cursorChanged(int cell);
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    QSize sizeHint() const override { return {480, 480}; }

private:
    void SetHover(int cell);
    void ChangeView(const CubeView& view);

    CubeView paintedView_;
    CubeScene paintedScene_;
    bool painted_ = false;
    int paintCount_ = 0;
    bool dragging_ = false;
    QPoint pressAt_;
    QPoint lastAt_;
};

// The "Cube" window: the game of the main window in three dimensions, beside it. Open
// between games and live through the games that follow; the rules must outlive it.
class TfrmCube : public QWidget, public GameListener {
    Q_OBJECT
public:
    explicit TfrmCube(MainGame& game, QWidget* parent = nullptr);
    ~TfrmCube() override;

    // Shows the window beside the given one (the first time) and brings it to the front.
    void ShowBeside(const QWidget* mainWindow);
    // A key command of the window that the picture leaves alone (Ctrl+Z and the like).
    void AddKeyCommand(const QKeySequence& key, std::function<void()> command);

    TCubePicture* imageCube;
    QLabel* lblSpread;
    QSlider* trackSpread;
    QCheckBox* chkShowThreats;
    QLabel* lblCell;

    // GameListener: every change of the game reads the scene again.
    void GameBegun() override { ReadGame(); }
    void MoveMade(int, int) override { ReadGame(); }
    void TurnBegun(int) override { ReadGame(); }
    void GameEnded(const std::string&) override { ReadGame(); }
    void ModeSelected(int) override { ReadGame(); }
    void SquaresChanged() override { ReadGame(); }
    void MovesTakenBack(int) override { ReadGame(); }
    void HintGiven(const std::string&) override { ReadGame(); }

    // What a screen reader is told of a cell: "Square 22, plane 1, row 1, column 1,
    // PLAYER #1".
    std::string CellSpokenName(int cell) const;
    // Where the keyboard cursor went, said as it moves (a reader ignores the picture's name
    // changing under its focus).
    const Announcements& CursorLines() const { return *cursorLines_; }

private:
    void ReadGame();
    void ClickCell(int cell);
    void KeyCell(int cell);
    void SpeakCell(int cell);
    void MoveCursor(int cell);
    void ShowHover(int cell);
    void SyncSpread();

    MainGame& game_;
    Announcements* cursorLines_;
    bool placed_ = false;
};

} // namespace qubrixel
