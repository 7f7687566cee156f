// SPDX-License-Identifier: MIT
#pragma once

#include "game/MainControls.h"
#include "platform/Controls.h"
#include "support/FakeControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qubrixel::testing {

// Stands in for the main window and its controls, holding their properties in plain memory. Code
// under test works through the interface pointers in a MainControls, while the test reads or
// presets the same objects' fields directly. FakeMainWindow owns the controls and fills in those
// pointers, so it must outlive whatever uses them. Most setters just store a value; the scroll bar
// also clamps its position and calls back, and the button and window count or record some calls.
struct FakePanel : FakeControlOf<PanelControl> {
    void SetCaption(const std::string& text) override { caption = text; }
    std::string Caption() const override { return caption; }
    void SetColor(Color c) override { color = c; }
    Color ColorValue() const override { return color; }
    void SetFontColor(Color c) override { fontColor = c; }
    Color FontColor() const override { return fontColor; }
    void SetBevels(Bevel i, Bevel o) override {
        inner = i;
        outer = o;
    }
    Bevel BevelInner() const override { return inner; }
    Bevel BevelOuter() const override { return outer; }
    std::string caption;
    Color color = 0;
    Color fontColor = 0;
    Bevel inner = Bevel::None;
    Bevel outer = Bevel::None;
};

struct FakeButton : FakeControlOf<ButtonControl> {
    void SetCaption(const std::string& text) override { caption = text; }
    std::string Caption() const override { return caption; }
    // Counting shows a repeated focus request, which a flag would hide.
    void SetFocus() override { ++focusCount; }
    std::string caption;
    int focusCount = 0;
};

struct FakeGroupBox : FakeControlOf<GroupBoxControl> {
    void SetCaption(const std::string& text) override { caption = text; }
    std::string Caption() const override { return caption; }
    std::string caption;
};

struct FakeLabel : FakeControlOf<LabelControl> {
    void SetCaption(const std::string& text) override { caption = text; }
    std::string Caption() const override { return caption; }
    std::string caption;
};

// Like the real scroll bar: the position stays within 1..max and a changed position runs
// onChange.
struct FakeScrollBar : FakeControlOf<ScrollBarControl> {
    // The new max is stored first because SetPosition clamps against it. With position 80,
    // SetMax(50) moves the position to 50 and runs onChange once; with position 30 nothing else
    // happens.
    void SetMax(int m) override {
        max = m;
        if (position > max) {
            SetPosition(max);
        }
    }
    int Max() const override { return max; }
    void SetPosition(int p) override {
        // With max 100, a request for 0 becomes 1 and one for 150 becomes 100. The lower bound is
        // tested first, so the position stays at least 1 even if max is below that.
        p = p < 1 ? 1 : (p > max ? max : p);
        // The comparison follows the clamp, so asking for 150 while already at 100 is no change.
        // It also ends the recursion when a handler sets the current position again.
        if (p != position) {
            // Stored before the call, so a handler that reads Position() sees the new value.
            position = p;
            // Calling an empty std::function throws, and onChange is empty until a test or the
            // code under test assigns it.
            if (onChange) {
                onChange();
            }
        }
    }
    int Position() const override { return position; }
    int max = 100;
    int position = 1;
    std::function<void()> onChange;
};

struct FakeTabSet : FakeControlOf<TabSetControl> {
    // The index is kept as given, with no range check and no notification.
    void SetTabIndex(int i) override { index = i; }
    int TabIndex() const override { return index; }
    void SetUnselectedTabsDimmed(bool on) override { dimmed = on; }
    bool UnselectedTabsDimmed() const override { return dimmed; }
    int index = 1;
    bool dimmed = false;
};

struct FakeWindow : WindowControl {
    void SetCaption(const std::string& text) override { caption = text; }
    std::string Caption() const override { return caption; }
    void SetKeyPreview(bool on) override { keyPreview = on; }
    bool KeyPreview() const override { return keyPreview; }
    // Keeps the order of the calls, so a test can check both switching on and switching off.
    void Flash(bool on) override { flashes.push_back(on); }
    void SetHourglassCursor(bool on) override {
        // The field gives the present state; the list shows that the cursor was changed and
        // restored even after it is back to false.
        hourglass = on;
        hourglassChanges.push_back(on);
    }
    // Only counts the request; the window object stays usable afterwards.
    void Close() override { ++closeCount; }
    std::string caption = "Form1";
    bool keyPreview = false;
    bool hourglass = false;
    std::vector<bool> flashes;
    std::vector<bool> hourglassChanges;
    int closeCount = 0;
};

// Every control of the main window, owned here and handed out as a MainControls.
struct FakeMainWindow {
    // The members are already constructed when this body runs, so their addresses can be stored in
    // c although c is declared before them.
    FakeMainWindow() {
        c.Form1 = &form;
        c.panelSquares = &panelSquares;
        // Cells are numbered from 1, so slot 0 of squares stays null.
        for (int cell = 1; cell <= 64; ++cell) {
            squares[static_cast<std::size_t>(cell)] = std::make_unique<FakePanel>();
            c.Squares[static_cast<std::size_t>(cell)] =
                squares[static_cast<std::size_t>(cell)].get();
        }
        c.panelMovePlayer1 = &panelMovePlayer1;
        c.panelMovePlayer2 = &panelMovePlayer2;
        c.panelName1 = &panelName1;
        c.panelName2 = &panelName2;
        c.panelTimeLeft1 = &panelTimeLeft1;
        c.panelTimeLeft2 = &panelTimeLeft2;
        c.panelWinsPlayer1 = &panelWinsPlayer1;
        c.panelWinsPlayer2 = &panelWinsPlayer2;
        c.panelInformation = &panelInformation;
        c.btnStartStop = &btnStartStop;
        c.btnQuit = &btnQuit;
        c.grpboxSkillLevel = &grpboxSkillLevel;
        c.ScrollBarSkillLevel = &ScrollBarSkillLevel;
        c.panelNumberOfMoves = &panelNumberOfMoves;
        c.panelDraws = &panelDraws;
        c.tabsetGameMode = &tabsetGameMode;
        c.menuMode = &menuMode;
        c.HumanvsHuman1 = &HumanvsHuman1;
        c.HumanvsComputer1 = &HumanvsComputer1;
        c.ComputervsComputer1 = &ComputervsComputer1;
        c.menuExit = &menuExit;
        c.menuInstallgame = &menuInstallgame;
        c.menuUninstallgame = &menuUninstallgame;
        c.menuCopygame = &menuCopygame;
        c.menuChangeParameters = &menuChangeParameters;
        c.menuInstructions = &menuInstructions;
        c.menuWinningPatterns = &menuWinningPatterns;
        c.menuAbout = &menuAbout;
        c.menuCube = &menuCube;
        c.menuMoveRecord = &menuMoveRecord;
        c.menuPuzzles = &menuPuzzles;
        // These two start with a caption of their own; the other buttons, panels and labels here
        // would start empty.
        btnStartStop.caption = "&New Game";
        btnQuit.caption = "&Quit";
    }
    // A copy's c would still point at the controls of the source. Declaring the copy operations
    // deleted also keeps the compiler from generating moves, which would cause the same trouble.
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    // cell must be 1 to 64; slot 0 holds no panel to dereference.
    FakePanel& Square(int cell) { return *squares[static_cast<std::size_t>(cell)]; }

    MainControls c;
    FakeWindow form;
    FakePanel panelSquares;
    // 65 slots let a cell number from 1 to 64 serve as the index unchanged.
    std::array<std::unique_ptr<FakePanel>, 65> squares;
    FakePanel panelMovePlayer1, panelMovePlayer2, panelName1, panelName2, panelTimeLeft1,
        panelTimeLeft2, panelWinsPlayer1, panelWinsPlayer2, panelInformation, panelNumberOfMoves,
        panelDraws;
    FakeButton btnStartStop, btnQuit;
    FakeGroupBox grpboxSkillLevel;
    FakeScrollBar ScrollBarSkillLevel;
    FakeTabSet tabsetGameMode;
    FakeControl menuMode, HumanvsHuman1, HumanvsComputer1, ComputervsComputer1, menuExit,
        menuInstallgame, menuUninstallgame, menuCopygame, menuChangeParameters, menuInstructions,
        menuWinningPatterns, menuAbout, menuCube, menuMoveRecord, menuPuzzles;
};

} // namespace qubrixel::testing
