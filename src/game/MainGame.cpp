// SPDX-License-Identifier: MIT
#include "game/MainGame.h"

#include "board/BoardText.h"
#include "game/BoardDisplay.h"
#include "game/ComputerTurn.h"
#include "game/GameContext.h"
#include "game/GameFlow.h"
#include "game/GameTimer.h"
#include "game/Hint.h"
#include "game/ModeSwitch.h"
#include "game/OtherWindows.h"
#include "game/PerfectOpener.h"
#include "game/ProgramLifetime.h"
#include "game/RecordFollower.h"
#include "game/ScreenSaver.h"
#include "game/TakeBack.h"
#include "game/WinningPatterns.h"
#include "platform/Random.h"
#include "record/MoveRecord.h"
#include "record/Replay.h"
#include "setup/ProgramFiles.h"
#include "sound/SoundEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qubrixel {

// Owns the game's state and the rule objects that work on it. Members are built in the order they
// are declared and destroyed in reverse, so whatever a constructor takes by reference must stand
// above it: context before display, display and computer before flow, record before follower and
// takeBack.
struct MainGame::Impl {
    Impl(MainControls& controls, GameServices services)
        : context(controls, services), display(context), computer(context),
          flow(context, display, computer), timer(context, display, flow), modes(context, display),
          lifetime(context, modes), saver(context.state, services.random),
          patterns(display, context.board),
          follower(record, context.replay, [this] { return RecordHeader(); }), hints(context),
          takeBack(context, display, flow, record) {
        // The opener wraps the ordinary chooser; SetMoveChooser wraps its replacement the same
        // way, so changing the chooser keeps the opener.
        computer.SetChooser(WithPerfectOpener(perfect, RealMoveChooser(services.random)));
        hints.UsePerfectOpener(perfect);
        // Before any window's listener: the record and the hint are up to date when the
        // windows hear of a step.
        context.listeners.Add(follower);
        context.listeners.Add(hints);
    }
    ~Impl() {
        // Done in the destructor's body, while every member still lives, so the listener list is
        // left without entries for objects about to go.
        context.listeners.Remove(hints);
        context.listeners.Remove(follower);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // First: the choosers and the hints read it while any of the others live.
    PerfectOpener perfect;
    // Not owned, and null until SetPerfectBookFile is called; FirstShow then loads no book.
    const FileSystem* bookFiles = nullptr;
    std::string bookPath;
    GameContext context;
    BoardDisplay display;
    ComputerTurn computer;
    GameFlow flow;
    GameTimer timer;
    ModeSwitch modes;
    ProgramLifetime lifetime;
    ScreenSaver saver;
    WinningPatterns patterns;
    MoveRecord record;
    RecordFollower follower;
    Hints hints;
    TakeBack takeBack;

    // Gives the follower the heading of a new record. The player to move is taken as the first
    // player, so it is right only when asked for before the first move has changed CurrentPlayer.
    SavedGame RecordHeader() {
        SavedGame game;
        game.mode = context.state.CurrentMode;
        // Names and levels are indexed by player number; element 0 stays unused.
        for (const std::size_t p : {1U, 2U}) {
            game.names[p] = context.PlayerName(static_cast<int>(p));
            game.levels[p] = context.Mode().SkillLevel[p];
        }
        game.firstPlayer = context.state.CurrentPlayer;
        return game;
    }

    // The window's commands wait until the first-show steps are done: every command
    // handler runs its body through Run, which drops it while they are running.
    bool Ignored() const { return context.state.FirstShowRunning; }
    // The command runs at once or not at all, never later, so the handlers' lambdas may capture
    // their locals by reference.
    template <class Command> void Run(Command&& command) {
        if (!Ignored()) {
            std::forward<Command>(command)();
        }
    }
};

MainGame::MainGame(MainControls& controls, GameServices services)
    : impl_(std::make_unique<Impl>(controls, services)) {}

// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
MainGame::~MainGame() = default;

// Brings modes, players, board and state to their starting values. The timer comes last, so that
// no tick can meet panels not yet bound or state not yet set.
void MainGame::Create() {
    GameContext& g = impl_->context;
    MainControls& c = g.controls;
    for (int m = 0; m <= 2; ++m) {
        TGameMode& mode = g.modes[static_cast<std::size_t>(m)];
        mode.Init(m);
        // All three modes share the same score panels, so a panel shows whichever mode last wrote
        // to it.
        mode.panelWinsPlayer1 = c.panelWinsPlayer1;
        mode.panelWinsPlayer2 = c.panelWinsPlayer2;
        mode.panelDraws = c.panelDraws;
    }
    g.players.BindPanels(c.panelTimeLeft1, c.panelTimeLeft2, c.panelMovePlayer1,
                         c.panelMovePlayer2);
    static_cast<void>(CellLinesTable());
    // With board input off, SquareTakesClick and HumansTurn are false until a turn turns it on.
    impl_->display.DisableBoardInput();
    impl_->display.ResetBoard();
    g.state.GameInProgress = false;
    g.state.DemoInProgress = false;
    g.state.OfferInstall = false;
    // Left at 0.0, the idle time would be measured from the clock's zero and the first tick could
    // already bring up the screen saver.
    g.state.LastActivityTime = g.services.time.Now();
    g.state.ScreenSaverShowing = false;
    g.services.random.Seed(ClockSeed(g.services.time.Now()));
    g.state.FirstShowDone = false;
    impl_->lifetime.SetTimer(g.services.time.Pump().CreateTimer(500, [this] { TimerTick(); }));
}

void MainGame::AddListener(GameListener& listener) {
    impl_->context.listeners.Add(listener);
}

void MainGame::RemoveListener(GameListener& listener) {
    impl_->context.listeners.Remove(listener);
}

const std::string& MainGame::PlayerName(int player) const {
    return impl_->context.PlayerName(player);
}

// The cell must be 1..64: the index is not checked, and Squares[0] is a null pointer.
Color MainGame::SquareColor(int cell) const {
    return impl_->context.controls.Squares[static_cast<std::size_t>(cell)]->ColorValue();
}

bool MainGame::SquareRaised(int cell) const {
    return impl_->display.SquareRaised(cell);
}

// Copies everything a view needs to draw the board into one value, so the picture does not change
// with later moves. Colours and raised squares come from what is displayed, not from the owners,
// so blinking shows in it too. Cells run from 1; element 0 is not filled.
BoardPicture MainGame::Picture() const {
    BoardPicture p;
    const GameContext& g = impl_->context;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        p.owner[i] = g.board.CellOwner[i];
        p.color[i] = SquareColor(cell);
        p.raised[i] = SquareRaised(cell);
    }
    p.playerColor = {0, PlayerColor(1), PlayerColor(2)};
    p.lastMove = g.state.LastMoveCell;
    p.wonLine = g.state.WonLine;
    p.hint = HintCell();
    return p;
}

// The range is tested before Squares is indexed, so any number may be asked about. A click then
// needs both the board panel and the square itself enabled.
bool MainGame::SquareTakesClick(int cell) const {
    if (cell < 1 || cell > CellCount || impl_->Ignored()) {
        return false;
    }
    const MainControls& c = impl_->context.controls;
    return c.panelSquares->Enabled() && c.Squares[static_cast<std::size_t>(cell)]->Enabled();
}

// Tells the listeners why an entry was refused. Only an occupied cell gets a reason; a number out
// of range or an empty cell gives an empty text. The range test must stay before IsEmpty, which is
// then asked only about 1..64.
void MainGame::RefuseChosenCell(int cell) {
    const GameContext& g = impl_->context;
    impl_->context.services.sound.BeepIfEnabled();
    const bool taken = cell >= 1 && cell <= CellCount && !g.board.IsEmpty(cell);
    impl_->context.listeners.EntryRefused(taken ? CellDigits(cell) + " is taken" : std::string());
}

void MainGame::btnStartStopClick() {
    impl_->Run([&] { impl_->flow.NewGameOrForfeit(); });
}

void MainGame::SquareClick(int cell) {
    impl_->Run([&] { impl_->flow.SquareClick(cell); });
}

// Mouse movement goes to the display alone and starts no game, so it is passed on even during the
// first-show steps.
void MainGame::SquareMouseMove(int cell) {
    impl_->display.SquareMouseMove(cell);
}

void MainGame::panelSquaresMouseMove() {
    impl_->display.panelSquaresMouseMove();
}

void MainGame::FormKeyPress(char key) {
    impl_->Run([&] {
        // Keys count only while key preview is on, that is during a human turn.
        if (!impl_->context.controls.Form1->KeyPreview()) {
            return;
        }
        // A result of 0 means no cell is complete yet, as after the first of its two digits. A
        // complete one takes the same path as a mouse click.
        if (const int cell = impl_->display.TypedCell(key); cell != 0) {
            impl_->flow.SquareClick(cell);
        }
    });
}

// Outside a human turn key preview is off, and the display is left as it is.
void MainGame::ForgetTypedDigit() {
    impl_->Run([&] {
        if (impl_->context.controls.Form1->KeyPreview()) {
            impl_->display.ClearTypedDigit();
        }
    });
}

void MainGame::tabsetGameModeClick() {
    impl_->Run([&] { impl_->modes.tabsetGameModeClick(); });
}

void MainGame::ScrollBarSkillLevelChange() {
    impl_->modes.ScrollBarSkillLevelChange();
}

void MainGame::SelectModeFromMenu(int mode) {
    impl_->Run([&] { impl_->modes.SelectModeFromMenu(mode); });
}

void MainGame::btnQuitClick() {
    impl_->Run([&] { impl_->lifetime.Quit(); });
}

void MainGame::menuExitClick() {
    impl_->Run([&] { impl_->lifetime.Quit(); });
}

void MainGame::menuInstallgameClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowInstallGame(); });
}

void MainGame::menuUninstallgameClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowUninstallGame(); });
}

void MainGame::menuCopygameClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowCopyGame(); });
}

void MainGame::menuChangeParametersClick() {
    impl_->Run([&] {
        impl_->context.services.windows.ShowParameters();
        // Confirmed or not, the window shows what the file now holds.
        impl_->modes.tabsetGameModeClick();
    });
}

void MainGame::menuInstructionsClick() {
    impl_->Run([&] {
        const GameServices& services = impl_->context.services;
        // Rebuilt at every use, without a directory.
        services.windows.ShowInstructions(HelpFileNameForViewer(services.module));
    });
}

void MainGame::menuWinningPatternsClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowWinningPatterns(); });
}

void MainGame::menuAboutClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowAbout(); });
}

void MainGame::menuCubeClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowCube(); });
}

void MainGame::menuMoveRecordClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowMoveRecord(); });
}

void MainGame::menuPuzzlesClick() {
    impl_->Run([&] { impl_->context.services.windows.ShowPuzzles(); });
}

// Loads the book before the first-show steps run, so a game started by them can already use it.
// The tests keep a repeated call from loading again, either while the steps run or after they are
// done. For the book to be found, SetPerfectBookFile must have been called earlier.
void MainGame::FirstShow() {
    if (impl_->bookFiles != nullptr && !impl_->context.state.FirstShowDone &&
        !impl_->context.state.FirstShowRunning && !impl_->perfect.Available()) {
        impl_->perfect.Load(*impl_->bookFiles, impl_->bookPath);
    }
    impl_->lifetime.FirstShow();
}

void MainGame::CloseRequest() {
    impl_->Run([&] { impl_->lifetime.CloseRequest(); });
}

void MainGame::FormClose() {
    impl_->lifetime.FormClose();
}

void MainGame::TimerTick() {
    impl_->timer.TimerTick();
}

// Replaces only the chooser behind the perfect opener; the opener itself keeps its book and its
// checked state.
void MainGame::SetMoveChooser(MoveChooser chooser) {
    impl_->computer.SetChooser(WithPerfectOpener(impl_->perfect, std::move(chooser)));
}

// Only remembers where the book is; FirstShow reads it. The path is kept as a string of its own
// but files by address, so files must still exist at that time.
void MainGame::SetPerfectBookFile(const FileSystem& files, std::string path) {
    impl_->bookFiles = &files;
    impl_->bookPath = std::move(path);
}

bool MainGame::PerfectOpenerAvailable() const {
    return impl_->perfect.Available();
}

const solver::PerfectBook* MainGame::PerfectBook() const {
    return impl_->perfect.Book();
}

const std::string& MainGame::PerfectOpenerProblem() const {
    return impl_->perfect.Problem();
}

bool MainGame::PerfectOpenerChecked() const {
    return impl_->perfect.Checked();
}

// The opener cannot be switched during a game or demo, so one game is played under one setting,
// nor while no book is loaded.
bool MainGame::CanSetPerfectOpener() const {
    return BetweenGames() && impl_->perfect.Available();
}

// A call at the wrong time changes nothing and reports nothing; callers can ask
// CanSetPerfectOpener first.
void MainGame::SetPerfectOpener(bool checked) {
    if (CanSetPerfectOpener()) {
        impl_->perfect.SetChecked(checked);
    }
}

const MoveRecord& MainGame::Record() const {
    return impl_->record;
}

// Hands the game to the record; its positions are drawn on the board by ShowRecordedPosition.
void MainGame::ShowOpenedGame(const SavedGame& game) {
    impl_->record.ShowOpened(game);
}

Color MainGame::PlayerColor(int player) const {
    return impl_->context.ColorFont(player);
}

bool MainGame::CanTakeBack() const {
    return impl_->takeBack.Available();
}

void MainGame::TakeBackMoves() {
    impl_->Run([&] { impl_->takeBack.Run(); });
}

bool MainGame::CanGiveHint() const {
    return impl_->hints.Available();
}

void MainGame::GiveHint() {
    impl_->Run([&] { impl_->hints.Request(); });
}

int MainGame::HintCell() const {
    return impl_->hints.Cell();
}

// The first-show steps count as busy although no game runs yet, because a mode switch follows them
// and would undo what is shown meanwhile.
bool MainGame::BetweenGames() const {
    const GameState& s = impl_->context.state;
    return !s.GameInProgress && !s.DemoInProgress && !s.FirstShowRunning;
}

// Draws the recorded game as it stood after the given number of moves, always from an empty board,
// so stepping back works like stepping forward. Returns false, with nothing touched, while a game,
// a demo or the first-show steps run.
bool MainGame::ShowRecordedPosition(std::size_t moves) {
    if (!BetweenGames()) {
        return false;
    }
    GameContext& g = impl_->context;
    MainControls& c = g.controls;
    BoardDisplay& display = impl_->display;
    const SavedGame& game = impl_->record.Game();
    const ReplayPosition shown = g.replay.Show(game, moves);
    // Cleared before the redraw: otherwise the timer would go on toggling the squares of the line
    // shown before. It is set again below only if this position ends with a won line.
    g.state.WonLine = 0;
    display.DisableBoardInput();
    display.ClearMarks();
    // Uses the count the replay returned, not the argument. With 3 moves, entries 0 to 2 are
    // placed, each for the player PlayerOf names.
    for (std::size_t i = 0; i < shown.moves; ++i) {
        display.PlaceMark(game.moves[i], game.PlayerOf(i));
    }
    // The panels as the replayed game had them after that move.
    c.panelName1->SetCaption(game.names[1]);
    c.panelName2->SetCaption(game.names[2]);
    display.ShowMoves(static_cast<int>(shown.moves), shown.lastCell, shown.lastPlayer);
    // The result belongs to the final position only; an earlier one, or a game recorded without a
    // result, gets an empty information line.
    if (shown.atEnd && !shown.result.empty()) {
        // As at the game's end: a won line blinks instead of the last move.
        if (shown.wonLine != 0) {
            // Must come after ShowMoves, which is given the last cell. If that cell stayed set and
            // lay on the won line, each tick would toggle it twice and it alone would not blink.
            g.state.LastMoveCell = 0;
            g.state.WonLine = shown.wonLine;
        }
        display.ShowAlert(shown.result);
    } else {
        // The flag, the stored words and the caption are separate, so all three are reset; with
        // the flag left on, an alert shown earlier would keep the window flashing.
        g.state.FlashInformation = false;
        g.state.Information.clear();
        c.panelInformation->SetCaption("");
    }
    // Sent last, when squares, marks and state agree, since a listener may read the whole picture
    // in response.
    g.listeners.SquaresChanged();
    return true;
}

bool MainGame::Replaying() const {
    return impl_->context.replay.Running();
}

// The replay is given the record's full length, as it does not hold the game itself here.
std::size_t MainGame::RecordedMovesShown() const {
    return impl_->context.replay.MovesShown(impl_->record.Game().moves.size());
}

ScreenSaver& MainGame::ScreenSaverRules() {
    return impl_->saver;
}
WinningPatterns& MainGame::WinningPatternsRules() {
    return impl_->patterns;
}

const GameState& MainGame::State() const {
    return impl_->context.state;
}
const Board& MainGame::CurrentBoard() const {
    return impl_->context.board;
}
const std::array<TGameMode, 3>& MainGame::GameModes() const {
    return impl_->context.modes;
}
const TPlayers& MainGame::Players() const {
    return impl_->context.players;
}
// The returned object refers to this game's modes rather than copying them: levels set through it
// take effect here, and it must not outlive the game.
DemoSkillLevels MainGame::DemoLevels() {
    return {impl_->context.modes};
}
GameContext& MainGame::ContextForTests() {
    return impl_->context;
}
Timer& MainGame::Timer1() {
    return impl_->lifetime.Timer1();
}

} // namespace qubrixel
