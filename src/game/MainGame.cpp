// SPDX-License-Identifier: MIT
#include "game/MainGame.h"

#include "game/GameContext.h"

namespace qubrixel {

struct MainGame::Impl {
    Impl(MainControls& controls, GameServices services) : context(controls, services) {}
    GameContext context;
    MoveChooser chooser;
};

MainGame::MainGame(MainControls& controls, GameServices services)
    : impl_(std::make_unique<Impl>(controls, services)) {}

MainGame::~MainGame() = default;

void MainGame::Create() {}
void MainGame::btnStartStopClick() {}
void MainGame::SquareClick(int /*cell*/) {}
void MainGame::SquareMouseMove(int /*cell*/) {}
void MainGame::panelSquaresMouseMove() {}
void MainGame::FormKeyPress(char /*key*/) {}
void MainGame::tabsetGameModeClick() {}
void MainGame::ScrollBarSkillLevelChange() {}
void MainGame::SelectModeFromMenu(int /*mode*/) {}
void MainGame::btnQuitClick() {}
void MainGame::menuExitClick() {}
void MainGame::TimerTick() {}
void MainGame::SetMoveChooser(MoveChooser chooser) {
    impl_->chooser = std::move(chooser);
}

GameState& MainGame::State() {
    return impl_->context.state;
}
Board& MainGame::CurrentBoard() {
    return impl_->context.board;
}
std::array<TGameMode, 3>& MainGame::GameModes() {
    return impl_->context.modes;
}
TPlayers& MainGame::Players() {
    return impl_->context.players;
}

} // namespace qubrixel
