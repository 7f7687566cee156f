# SPDX-License-Identifier: MIT
"""What a screen reader hears of a game, read from the real accessibility bus.

Starts the program given as its first argument (in the current directory), plays a few
moves by typed keys and checks the lines a screen reader is told, the summary that
"Where Am I" reads and where the focus is. Prints one line per check; exits non-zero on
the first failure."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

lines = []  # the notifications shown, in order
focused = []  # (role, name) of each object that took the focus
summary_told = []  # the type of each event the board's summary sent
main_window = []  # the X window of the main window
values_told = []  # (role, name, value) of each value a control told

# What a reader speaks when the focused text sends it: the summary must not send these as its
# clocks run. A text-selection-changed without a selection is heard by a reader (Orca drops
# what it remembers of the object's text) and says nothing.
SPOKEN_EVENTS = ("object:text-changed", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:text-caret-moved")


def on_event(event):
    try:
        source = event.source
        role = source.getRole()
        if role == pyatspi.ROLE_TEXT and source.name == "Board":
            summary_told.append(event.type)
        if event.type.startswith("object:property-change:accessible-value"):
            values_told.append((role, source.name, source.queryValue().currentValue))
        if event.type.startswith("object:state-changed:showing"):
            if event.detail1 and role == pyatspi.ROLE_NOTIFICATION:
                lines.append(source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            focused.append((role, source.name))
    except Exception:  # an object gone meanwhile
        pass


def fail(message):
    print("FAIL: " + message)
    with open("program.log") as log:
        print("program output: " + log.read())
    print("lines heard: %r" % lines)
    print("focus went to: %r" % [name for _, name in focused])
    sys.exit(1)


def pump(seconds, until=lambda: False):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Qubrixel":
            return app
    return None


def find(role, name):
    app = program()
    if app is None:
        return None
    return pyatspi.findDescendant(app, lambda o: o.getRole() == role and o.name == name)


def press(name):
    button = find(pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fail("no button %r" % name)
    button.queryAction().doAction(0)


def hear(pattern, what):
    """Waits for the next line matching pattern; returns it."""
    start = len(lines)

    def heard():
        return any(re.fullmatch(pattern, line) for line in lines[start:])

    # A fresh look at the lines said since the last wait: the line may have come already.
    if not pump(30, heard):
        fail("%s: no line matching %r" % (what, pattern))
    line = next(line for line in lines[start:] if re.fullmatch(pattern, line))
    print("heard: " + line)
    return line


def main():
    pyatspi.Registry.registerEventListener(
        on_event,
        "object:state-changed:showing",
        "object:state-changed:focused",
        # A reader listens to these too; the program sends only what someone listens to.
        "object:property-change:accessible-name",
        "object:state-changed:enabled",
        "object:text-selection-changed",
        "object:text-changed",
        "object:text-caret-moved",
        "object:property-change:accessible-description",
        "object:property-change:accessible-value",
    )
    with open("program.log", "w") as log:
        app = subprocess.Popen([sys.argv[1]], stdout=log, stderr=log)
    try:
        run(app)
    finally:
        if app.poll() is None:
            app.terminate()
            app.wait(10)
    with open("program.log") as log:
        errors = log.read()
    if "ValueInterface" in errors:
        fail("value events without a value: %s" % errors.strip())
    print("PASS")


def run(app):
    if not pump(30, lambda: program() is not None):
        fail("the program never appeared on the accessibility bus")
    # A first run recreates the settings file and says so in a box.
    if pump(10, lambda: find(pyatspi.ROLE_ALERT, "qubrixel") is not None):
        box = find(pyatspi.ROLE_ALERT, "qubrixel")
        ok = pyatspi.findDescendant(box, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        ok.queryAction().doAction(0)
    hear(r"Human vs Computer, Press NEW GAME to begin", "mode switch")
    # The window takes commands once its first-show steps are done: the title clock runs.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Qubrixel   "], capture_output=True, text=True, timeout=30)
    window_id = window.stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], capture_output=True)
    main_window.append(window_id)

    press("New Game")
    hear(r"New game, HUMAN's move", "first turn")
    if not pump(10, lambda: (pyatspi.ROLE_TEXT, "Board") in focused):
        fail("the board's summary did not take the focus")
    subprocess.run(["xdotool", "type", "--delay", "150", "01"], check=True)
    hear(r"HUMAN 01, COMPUTER's move", "typed move")
    reply = hear(r"COMPUTER \d\d, HUMAN's move", "computer's reply")
    subprocess.run(["xdotool", "type", "--delay", "150", "65"], check=True)
    hear(r"Refused: 65 is not a square", "refused cell")

    summary = find(pyatspi.ROLE_TEXT, "Board").queryText().getText(0, -1)
    print("where am I: " + summary)
    expected = (r"HUMAN's move, time left HUMAN \d:\d\d, COMPUTER \d:\d\d, #MOVES 2, "
                r"last move " + reply.split(",")[0])
    if not re.fullmatch(expected, summary):
        fail("summary %r does not match %r" % (summary, expected))
    check_summary_clock(summary)
    board = focused.index((pyatspi.ROLE_TEXT, "Board"))
    if any(name in ("Forfeit Game", "New Game") for _, name in focused[board:]):
        fail("the focus reached the Start/Stop button during the game")

    # During the turn the board takes every key first: Tab is refused, and the focus stays on
    # the board. Alt+F is Forfeit Game's access key, taken before the board sees it.
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    hear(r"Refused: not a digit", "Tab during the turn")
    pump(0.5)
    if focused[-1] != (pyatspi.ROLE_TEXT, "Board"):
        fail("Tab moved the focus during the game to %r" % (focused[-1],))
    before = len(lines)
    subprocess.run(["xdotool", "key", "alt+f"], check=True)
    hear(r"HUMAN forfeits game", "forfeit by Alt+F")
    if any(line.startswith("Refused") for line in lines[before:]):
        fail("Alt+F was refused before it forfeited: %r" % lines[before:])
    if not pump(10, lambda: focused and focused[-1][1] == "New Game"):
        fail("New Game did not get the focus at the end of the game")
    print("focus after the game: New Game")
    check_puzzles()
    check_computer_opens()
    check_parameters_dialog()


def check_computer_opens():
    # One game finished: the computer opens the next at once. The new game is said first,
    # then its moves in order.
    start = len(lines)
    press("New Game")
    hear(r"New game, COMPUTER's move", "the computer opens")

    def reply():
        return [line for line in lines[start:]
                if re.fullmatch(r"COMPUTER \d\d, HUMAN's move", line)]

    if not pump(30, lambda: reply()):
        fail("the computer's opening move was not said")
    said = lines[start:]
    if said.index(reply()[0]) < said.index("New game, COMPUTER's move"):
        fail("the opening move was said before the new game: %r" % said)
    print("heard: " + reply()[0])
    press("Forfeit Game")
    hear(r"HUMAN forfeits game", "second forfeit")
    if not pump(10, lambda: focused and focused[-1][1] == "New Game"):
        fail("New Game did not get the focus at the end of the second game")


def shown_clock(player):
    panel = pyatspi.findDescendant(
        program(), lambda o: o.getRole() == pyatspi.ROLE_LABEL
        and o.name.startswith("Time left, %s, " % player))
    if panel is None:
        fail("no time panel of %s" % player)
    return panel.name.rsplit(", ", 1)[1]


def check_summary_clock(first):
    """A reader keeps what it read of the focused text until the program tells it of a
    change (Orca 43 keeps it until the next event): as the clock runs, the summary must tell
    it, in an event a reader does not speak, and a new read gives the clock as shown."""
    start = len(summary_told)
    pump(3.5)
    told = summary_told[start:]
    board = find(pyatspi.ROLE_TEXT, "Board").queryText()
    # Read on both sides of the panel, in case a second ends between the reads.
    reads = [board.getText(0, -1)]
    shown = shown_clock("HUMAN")
    reads.append(board.getText(0, -1))
    summary = next((r for r in reads if "time left HUMAN %s," % shown in r), reads[0])
    if "time left HUMAN %s," % shown not in summary:
        fail("the summary %r does not give HUMAN's clock as shown, %s" % (summary, shown))
    if summary == first:
        fail("the clock did not run during HUMAN's turn: %r" % summary)
    if "object:text-selection-changed" not in told:
        fail("the summary went from %r to %r without telling a reader: %r" %
             (first, summary, told))
    spoken = [t for t in told if t.startswith(SPOKEN_EVENTS)]
    if spoken:
        fail("the summary sends what a reader speaks at every tick: %r" % spoken)
    if len(told) > 8:
        fail("the summary told a reader %d times in 3.5 s" % len(told))
    print("where am I after 3.5 s: %s (told %d times)" % (summary, len(told)))


CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT,
            pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SCROLL_BAR}


def spoken_name(control):
    """The control's name, or for a combo box the name of the label it is labelled by."""
    if control.getRole() == pyatspi.ROLE_COMBO_BOX:
        for relation in control.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    if relation.getTarget(i).name:
                        return relation.getTarget(i).name
        return ""
    return control.name


def check_parameters_dialog():
    # By its keys: the menu command runs the dialog inside the press, so a press through the
    # bus would wait for its answer until the dialog closed.
    subprocess.run(["xdotool", "key", "--delay", "300", "alt+o", "c"], check=True)
    if not pump(30, lambda: find(pyatspi.ROLE_DIALOG, "Human vs Computer parameters")):
        fail("the Parameters dialog did not open")
    dialog = find(pyatspi.ROLE_DIALOG, "Human vs Computer parameters")
    controls = pyatspi.findAllDescendants(dialog, lambda o: o.getRole() in CONTROLS)
    names = [spoken_name(c) for c in controls]
    if len(controls) < 20:
        fail("only %d controls found in the Parameters dialog" % len(controls))
    unnamed = [c.getRoleName() for c, n in zip(controls, names) if not n.strip()]
    if unnamed:
        fail("controls without a name in the Parameters dialog: %r" % unnamed)
    alike = sorted({n for n in names if names.count(n) > 1})
    if alike:
        fail("controls named alike in the Parameters dialog: %r" % alike)
    for expected in ("First Player Name", "First Player Time Limit", "First Player Font Color",
                     "Status Background"):
        if expected not in names:
            fail("no control named %r in the Parameters dialog: %r" % (expected, names))
    print("Parameters dialog: %d controls, each named apart" % len(controls))
    check_spin_step(controls, names)
    press("Cancel")
    check_help()


def check_help():
    """The help opens with the focus on its page, named by its title, whose tables a reader
    hears a row at a time across the planes."""
    if not pump(30, lambda: find(pyatspi.ROLE_DIALOG, "Human vs Computer parameters") is None):
        fail("the Parameters dialog did not close")
    pump(1.5)  # the mode switch that follows the dialog
    # No window manager gives the main window the focus back.
    subprocess.run(["xdotool", "windowfocus", "--sync", main_window[0]], capture_output=True)
    subprocess.run(["xdotool", "key", "--delay", "300", "alt+h", "i"], check=True)
    page = (pyatspi.ROLE_DOCUMENT_FRAME, "Qubrixel Help")
    if not pump(30, lambda: page in focused):
        fail("the help did not open with the focus on its page")
    document = find(*page)
    text = document.queryText()
    offset = text.getText(0, -1).index("\n49\n") + 1  # the first cell 49 of a table
    line = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    expected = ("plane 0: 01, 02, 03, 04; plane 1: 17, 18, 19, 20; plane 2: 33, 34, 35, 36; "
                "plane 3: 49, 50, 51, 52")
    if line.strip() != expected:
        fail("the numbering is read %r, not %r" % (line, expected))
    print("help: the focus on its page, the numbering read %r" % line.strip())
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    check_uninstall()


def check_uninstall():
    """The removal dialog's OK, which has the focus, tells the files to delete and their folder
    (a reader passes over the one-word labels that show them)."""
    pump(1)
    subprocess.run(["xdotool", "windowfocus", "--sync", main_window[0]], capture_output=True)
    subprocess.run(["xdotool", "key", "--delay", "300", "alt+g", "u"], check=True)
    title = "Instruction for removing program"
    if not pump(30, lambda: find(pyatspi.ROLE_DIALOG, title) is not None):
        fail("the removal dialog did not open")
    dialog = find(pyatspi.ROLE_DIALOG, title)
    ok = pyatspi.findDescendant(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if not pump(10, lambda: focused and focused[-1] == (pyatspi.ROLE_PUSH_BUTTON, ok.name)):
        fail("OK did not have the focus in the removal dialog")
    folder = os.getcwd() + "/"
    expected = ("Files to delete by hand: qubrixel, qubrixel.INI, qubrixel.HLP, qubrixel.GID, "
                "in the directory " + folder)
    if ok.description != expected:
        fail("the removal dialog's OK says %r, not %r" % (ok.description, expected))
    print("removal dialog: %s" % ok.description)
    ok.queryAction().doAction(0)
    check_analysis()


def check_analysis():
    """Analyse in the move record window: each move's verdict is in its list item's words, and
    the verdict of a move a replay step shows is said."""
    pump(1)
    subprocess.run(["xdotool", "windowfocus", "--sync", main_window[0]], capture_output=True)
    subprocess.run(["xdotool", "key", "--delay", "300", "alt+v", "m"], check=True)
    if not pump(30, lambda: find(pyatspi.ROLE_PUSH_BUTTON, "Analyse") is not None):
        fail("the move record window did not open with its Analyse button")
    analyse = find(pyatspi.ROLE_PUSH_BUTTON, "Analyse")

    def enabled():
        return analyse.getState().contains(pyatspi.STATE_ENABLED)

    press("Analyse")
    pump(30, lambda: not enabled())
    if not pump(60, enabled):
        fail("the analysis did not end")
    moves = find(pyatspi.ROLE_LIST, "Moves")
    expected = r"1  (HUMAN|COMPUTER)  \d\d, .+"
    if not pump(10, lambda: re.fullmatch(expected, moves.getChildAtIndex(0).name)):
        fail("the first move is read %r, not %r" % (moves.getChildAtIndex(0).name, expected))
    first = moves.getChildAtIndex(0)
    if not first.name.endswith(", " + first.description) or not first.description:
        fail("the first move's description %r is not its verdict" % first.description)
    print("analysed move: %s" % first.name)
    # The list has the focus: First and Forward by their access keys select the move shown,
    # which a reader says with its verdict.
    if focused[-1] != (pyatspi.ROLE_LIST, "Moves"):
        fail("the list of moves does not have the focus: %r" % (focused[-1],))
    selected = (pyatspi.ROLE_LIST_ITEM, first.name)  # the list is made anew at each step
    subprocess.run(["xdotool", "key", "--delay", "300", "alt+f", "alt+w"], check=True)
    if not pump(10, lambda: focused[-1] == selected):
        fail("the replay step's move was not read with its verdict: %r" % focused[-3:])
    print("replay step read: %s" % selected[1])


def check_spin_step(controls, names):
    """A spin edit is a spin button to a reader, which says its new value at an arrow step
    (and, being a spin button, not the text the step replaced)."""
    name = "First Player Time Limit"
    limit = controls[names.index(name)]
    if limit.getRole() != pyatspi.ROLE_SPIN_BUTTON:
        fail("%s is a %s, not a spin button" % (name, limit.getRoleName()))
    before = limit.queryValue().currentValue
    limit.queryComponent().grabFocus()
    if not pump(10, lambda: focused and focused[-1] == (pyatspi.ROLE_SPIN_BUTTON, name)):
        fail("%s did not take the focus" % name)
    start = len(values_told)
    subprocess.run(["xdotool", "key", "Up"], check=True)
    stepped = (pyatspi.ROLE_SPIN_BUTTON, name, before + 1)
    if not pump(10, lambda: stepped in values_told[start:]):
        fail("the Up key on %s told no value %r: %r" % (name, before + 1, values_told[start:]))
    print("Up on %s: value %d told" % (name, before + 1))


def check_puzzles():
    """A level-1 puzzle solved by keys alone: Where Am I on the puzzle's summary, the hint
    heard, its cell typed, the answer and the solution heard."""
    subprocess.run(["xdotool", "key", "--delay", "300", "alt+v", "p"], check=True)
    if not pump(30, lambda: find(pyatspi.ROLE_DIALOG, "Puzzles")):
        fail("the Puzzles window did not open")
    if not pump(10, lambda: focused and focused[-1] == (pyatspi.ROLE_TEXT, "Puzzle")):
        fail("the puzzle's summary did not take the focus")
    summary = find(pyatspi.ROLE_TEXT, "Puzzle").queryText().getText(0, -1)
    print("where am I in the puzzles: " + summary)
    expected = (r"Puzzle 1 of \d+, level 1\. PLAYER #1: [\d, ]+\. PLAYER #2: [\d, ]+\. "
                r"PLAYER #[12]'s move")
    if not re.fullmatch(expected, summary):
        fail("puzzle summary %r does not match %r" % (summary, expected))
    if find(pyatspi.ROLE_PUSH_BUTTON, "Square 64, plane 3, row 3, column 3, empty") is None and \
            find(pyatspi.ROLE_PUSH_BUTTON, "Square 64, plane 3, row 3, column 3, PLAYER #1") is None \
            and find(pyatspi.ROLE_PUSH_BUTTON,
                     "Square 64, plane 3, row 3, column 3, PLAYER #2") is None:
        fail("the puzzle board's square 64 is not named as the main board's")
    for _ in range(3):
        subprocess.run(["xdotool", "key", "alt+h"], check=True)
        cell = re.fullmatch(r"Hint: play (\d\d)\.", hear(r"Hint: play \d\d\.", "hint")).group(1)
        subprocess.run(["xdotool", "type", "--delay", "150", cell], check=True)
        said = hear(r"PLAYER #[12] %s.*" % cell, "puzzle move")
        if re.search(r"Solved: PLAYER #[12] completes a line\.$", said):
            break
    else:
        fail("the puzzle was not solved by its hints")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    if not pump(10, lambda: find(pyatspi.ROLE_DIALOG, "Puzzles") is None):
        fail("Esc did not close the Puzzles window")
    # Without a window manager the main window has the keys again only when given them.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Qubrixel   "], capture_output=True, text=True, timeout=30)
    subprocess.run(["xdotool", "windowfocus", "--sync", window.stdout.split()[0]],
                   capture_output=True)


main()
