// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameAnnouncer.h"
#include "game/GameListener.h"

#include <QElapsedTimer>
#include <QString>

class QWidget;

namespace qubrixel {

class Announcements;
class GameSummary;
class MainGame;

// What the main window tells a screen reader of the game: every step as a line said once
// (heard whichever of the program's windows has the focus), and, while a game runs, the focus
// on the board's summary, so "Where Am I" tells whose move it is, both clocks, the number of
// moves and the last move. Added to the game's listeners for the window's lifetime.
class ScreenReader final : public GameListener {
public:
    ScreenReader(QWidget* client, MainGame& game);
    ~ScreenReader() override;
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    Announcements& Lines() { return *lines_; }
    GameSummary& Summary() { return *summary_; }

    void GameBegun() override;
    void MoveMade(int player, int cell) override;
    void EntryRefused(const std::string& reason) override;

private:
    MainGame& game_;
    QString SummaryText() const;

    Announcements* lines_;
    GameSummary* summary_;
    GameAnnouncer announcer_;
    // The summary as the game began, told while the reader gets round to the focus, until the
    // player acts.
    QString heldSummary_;
    QElapsedTimer held_;
};

} // namespace qubrixel
