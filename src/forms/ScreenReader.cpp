// SPDX-License-Identifier: MIT
#include "forms/ScreenReader.h"

#include "game/GameMode.h"
#include "game/MainGame.h"
#include "qt/Announcements.h"
#include "qt/GameSummary.h"

namespace qubrixel {

namespace {

// A reader reads the newly focused summary when it gets round to it, often after the
// computer's opening move has been made and said; what it reads meanwhile must not run ahead
// of the lines it has still to say.
constexpr qint64 HoldMilliseconds = 1500;

} // namespace

ScreenReader::ScreenReader(QWidget* client, MainGame& game)
    : game_(game), lines_(new Announcements(client)),
      summary_(new GameSummary(client, QStringLiteral("Board"), [this] { return SummaryText(); })),
      announcer_(game,
                 [this](const std::string& line) { lines_->Say(QString::fromStdString(line)); }) {
    summary_->setObjectName(QStringLiteral("BoardSummary"));
    game_.AddListener(*this);
    game_.AddListener(announcer_);
}

ScreenReader::~ScreenReader() {
    game_.RemoveListener(announcer_);
    game_.RemoveListener(*this);
}

QString ScreenReader::SummaryText() const {
    if (held_.isValid() && held_.elapsed() < HoldMilliseconds) {
        return heldSummary_;
    }
    return QString::fromStdString(announcer_.Summary());
}

void ScreenReader::MoveMade(int player, int /*cell*/) {
    const int mode = game_.State().CurrentMode;
    if (mode == HumanVsHuman || (mode == HumanVsComputer && player == 1)) {
        held_.invalidate();
    }
}

void ScreenReader::EntryRefused(const std::string& /*reason*/) {
    held_.invalidate();
}

void ScreenReader::GameBegun() {
    heldSummary_ = QString::fromStdString(announcer_.Summary());
    held_.start();
    // New Game was just switched off: without this the focus is nowhere until the game ends.
    // The summary is never switched off, so the focus cannot slide on to Forfeit Game when
    // the board is, and it takes no key. The end of the game gives New Game the focus.
    summary_->setFocus(Qt::OtherFocusReason);
}

} // namespace qubrixel
