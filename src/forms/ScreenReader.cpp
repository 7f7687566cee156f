// SPDX-License-Identifier: MIT
#include "forms/ScreenReader.h"

#include "game/MainGame.h"
#include "qt/Announcements.h"
#include "qt/GameSummary.h"

namespace qubrixel {

ScreenReader::ScreenReader(QWidget* client, MainGame& game, const MainControls& controls)
    : game_(game), lines_(new Announcements(client)),
      summary_(new GameSummary(client, QStringLiteral("Board"),
                               [this] { return QString::fromStdString(announcer_.Summary()); })),
      announcer_(game, controls,
                 [this](const std::string& line) { lines_->Say(QString::fromStdString(line)); }) {
    summary_->setObjectName(QStringLiteral("BoardSummary"));
    game_.AddListener(*this);
    game_.AddListener(announcer_);
}

ScreenReader::~ScreenReader() {
    game_.RemoveListener(announcer_);
    game_.RemoveListener(*this);
}

void ScreenReader::GameBegun() {
    // New Game was just switched off: without this the focus is nowhere until the game ends.
    // The summary is never switched off, so the focus cannot slide on to Forfeit Game when
    // the board is, and it takes no key. The end of the game gives New Game the focus.
    summary_->setFocus(Qt::OtherFocusReason);
}

} // namespace qubrixel
