// SPDX-License-Identifier: MIT
#include "forms/Sndfiles.h"

#include "forms/DialogParts.h"
#include "platform/Controls.h"
#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"
#include "qt/QtControls.h"
#include "qt/QtDesignValues.h"
#include "settings/SettingsFile.h"
#include "sound/SoundEvents.h"
#include "sound/SoundListWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include <vector>

namespace qubrixel {
namespace {

// Edits the sound entries of one game mode as rows of an editable combo box and an auto-repeat
// check box, and builds random list files from chosen sounds. The constructor only lays the rows
// out; FormShow gathers them by their Tag property and fills them from the settings record, so it
// has to run before the button and OK handlers use the rows. Entering or editing a row stores its
// number in currentSoundIndex, which tells the buttons below the rows where to act. Edited entries
// stay in the controls until OK copies them back and saves the section.
const FileDialogRequest kOpenDialog1{
    "Selecting a sound or sound list file",
    "MIDI files (*.MID,*.RMI)|*.MID;*.RMI|Sound files (*.WAV)|*.WAV|Sound list (*.RND)|*.RND|"
    "All files    (*.*)|*.*",
    ""};
// Picks the members of a new list, so unlike kOpenDialog1 it offers no *.RND filter.
const FileDialogRequest kOpenDialog2{
    "Select 2 or more sound files",
    "MIDI files (*.MID,*.RMI)|*.MID;*.RMI|Sound files (*.WAV)|*.WAV", ""};
const FileDialogRequest kSaveDialog1{"Save (sound list) As", "Sound List (*.RND)|*.RND", "RND"};

// Holds only what differs from row to row; the left edges and widths are common to the rows and
// stand in the constructor.
struct RowDesign {
    int comboTop;
    int checkTop;
    const char* label;
    const char* caption;
    Color color;
    int labelTop;
    // What a screen reader calls the row: the row's label has this name and labels the combo
    // box (two rows share each caption); the check box is it followed by "repeats".
    const char* spoken;
};
// The index is the row number that goes into Tag, SoundSlotEnabled and SlotOfSoundRow, so
// reordering the lines would tie the captions to other entries. Rows 0 to 3 belong to the first
// player, 4 to 7 to the second, 8 and 9 to the game in general. Label3 stands before Label2: the
// number in a label's name is not its row.
constexpr RowDesign kRows[SoundRowCount] = {
    {24, 28, "Label0", "Play while waiting for move", Colors::Red, 30, "First Player move sound"},
    {54, 60, "Label1", "Play after forcing a win", Colors::Red, 58, "First Player win sound"},
    {82, 86, "Label3", "Play after other player loses on time", Colors::Red, 86,
     "First Player win on time sound"},
    {110, 114, "Label2", "Play after other player forfeits", Colors::Red, 114,
     "First Player win by forfeit sound"},
    {166, 170, "Label4", "Play while waiting for move", Colors::Blue, 170,
     "Second Player move sound"},
    {194, 198, "Label5", "Play after forcing a win", Colors::Blue, 198, "Second Player win sound"},
    {222, 226, "Label6", "Play after other player loses on time", Colors::Blue, 226,
     "Second Player win on time sound"},
    {250, 250, "Label7", "Play after other player forfeits game", Colors::Blue, 254,
     "Second Player win by forfeit sound"},
    {306, 306, "Label8", "Play introduction", Colors::Green, 310, "Introduction sound"},
    {334, 334, "Label9", "Play if game is a draw", Colors::Green, 338, "Draw sound"},
};

// The property that carries the row number on both the combo box and the check box; FormShow and
// the row handlers get from a widget back to its row through it.
constexpr const char* kTag = "Tag";

// Items 16 pixels high in every drop-down.
class ItemHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the width the style asks for and fixes only the height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 16};
    }
};

// Changes one role in a copy of the widget's palette, so its other colours stay as they were.
void Colour(QWidget* widget, Color color, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

// No layout manages these labels, so adjustSize has to give each one the room its caption needs.
QLabel* Label(QWidget* parent, const char* name, int left, int top, const char* caption,
              Color color) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    Colour(label, color, QPalette::WindowText);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, QRect place, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

// Reads the edit field rather than the chosen item, so a name typed by hand counts as much as one
// picked from the list.
std::string Text(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

// Raises neither textEdited nor textActivated, so a text set by the program does not pass through
// Changed_ComboBox.
void SetText(QComboBox* combo, const std::string& text) {
    combo->setEditText(QString::fromStdString(text));
}

} // namespace

TfrmSoundFiles::TfrmSoundFiles(SoundFilesServices services, int mode, std::string playerName1,
                               std::string playerName2, QWidget* parent)
    : ShownForm(parent), services_(services), mode_(mode), playerName1_(std::move(playerName1)),
      playerName2_(std::move(playerName2)) {
    setObjectName(QStringLiteral("frmSoundFiles"));
    // A fixed dialog border without border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Set before any label is made: the labels inherit this font and are measured in it as they
    // are created.
    setFont(DesignFont(13));
    setFixedSize(596, 406);

    for (int row = 0; row < SoundRowCount; ++row) {
        const RowDesign& d = kRows[row];
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(row));
        combo->setProperty(kTag, row);
        combo->setEditable(true);
        // Typed text is the row's entry; it never becomes an item of its own.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Names differ by letter case here: completion must not respell what is typed.
        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        // An entry holds at most 255 characters; a longer text is cut as the row takes it,
        // typed, pasted or chosen, so Preview plays what OK stores.
        combo->lineEdit()->setMaxLength(static_cast<int>(MaxTextLength));
        // With items 16 pixels high, 11 of them make a list of 176 pixels before it has to scroll.
        combo->setMaxVisibleItems(11);
        combo->setItemDelegate(new ItemHeight(combo));
        // Across a row the check box takes 8 to 23, the combo box 32 to 340, and the label starts
        // at 352.
        combo->setGeometry(32, d.comboTop, 309, 24);
        Colour(combo, d.color, QPalette::Text);
        // The edit field is a widget with a palette of its own, so it is coloured besides the
        // combo box.
        Colour(combo->lineEdit(), d.color, QPalette::Text);
        combo->installEventFilter(this);
        // Only the user's edits and choices count as changes, as with the original control.
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, combo] { Changed_ComboBox(combo); });
        connect(combo, &QComboBox::textActivated, this, [this, combo] { Changed_ComboBox(combo); });

        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("CheckBox%1").arg(row));
        check->setProperty(kTag, row);
        check->setGeometry(8, d.checkTop, 16, 15);
        // Tab passes over the check boxes and goes from one combo box to the next; a click still
        // focuses them.
        check->setFocusPolicy(Qt::ClickFocus);

        QLabel* label = Label(this, d.label, 352, d.labelTop, d.caption, d.color);
        // Qt reads no given name of a combo box: a screen reader names it by its label.
        label->setAccessibleName(QString::fromLatin1(d.spoken));
        label->setBuddy(combo);
        combo->lineEdit()->setAccessibleName(QString::fromLatin1(d.spoken));
        check->setAccessibleName(QString::fromLatin1(d.spoken) + QStringLiteral(" repeats"));
    }
    Label10 = Label(this, "Label10", 8, 4, "Auto-repeat", Colors::Black);
    Label12 = Label(this, "Label12", 204, 4, "FILENAME", Colors::Black);
    lblPlayer1 = Label(this, "lblPlayer1", 348, 4, "PLAYER#1", Colors::Black);
    lblPlayer2 = Label(this, "lblPlayer2", 352, 144, "PLAYER#2", Colors::Black);
    lblGeneral = Label(this, "lblGeneral", 352, 284, "GENERAL", Colors::Black);

    btnBrowse = Button(this, "btnBrowse", {32, 368, 101, 29}, "&File Search...");
    btnPreview = Button(this, "btnPreview", {144, 368, 105, 29}, "&Preview Sound");
    btnStop = Button(this, "btnStop", {256, 368, 85, 29}, "&Stop Sound");
    btnRandomList =
        Button(this, "btnRandomList", {364, 368, 225, 29}, "&Generate Random List File");
    // Cancel has no entries to restore, since until OK they are changed only in the controls.
    const OkCancelButtons buttons = MakeOkCancelButtons(
        this, {516, 288, 73, 29}, {516, 324, 73, 29}, [this] { BitBtnOKClick(); },
        [this] { BitBtnCancelClick(); });
    BitBtnOK = buttons.ok;
    BitBtnCancel = buttons.cancel;

    connect(btnBrowse, &QPushButton::clicked, this, &TfrmSoundFiles::btnBrowseClick);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmSoundFiles::btnPreviewClick);
    connect(btnStop, &QPushButton::clicked, this, &TfrmSoundFiles::btnStopClick);
    connect(btnRandomList, &QPushButton::clicked, this, &TfrmSoundFiles::btnRandomListClick);

    // Without a primary screen the dialog stays where the window system puts it. On a free area of
    // 1920 by 1080 at the origin the centres are (959, 539) and (297, 202), so the dialog goes to
    // (662, 337).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// Looks the combo boxes up afresh instead of using SoundCombos, which holds null pointers if the
// dialog was never shown.
TfrmSoundFiles::~TfrmSoundFiles() {
    // The rows go after this part of the dialog; their last focus and text signals must not
    // reach it.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        combo->removeEventFilter(this);
        combo->disconnect(this);
        combo->lineEdit()->disconnect(this);
    }
}

// Runs before the combo box handles the event and passes it on to the base class, so the row is
// already current and its items renewed when the box itself takes the focus.
bool TfrmSoundFiles::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Coming back from another window or from the row's own drop-down is no entering.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo != nullptr && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            Entered_ComboBox(combo);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSoundFiles::FormShow() {
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        SoundCombos[static_cast<std::size_t>(combo->property(kTag).toInt())] = combo;
    }
    for (QCheckBox* check : findChildren<QCheckBox*>()) {
        RepeatChecks[static_cast<std::size_t>(check->property(kTag).toInt())] = check;
    }
    const ModeParameters& m = services_.settings.Parameters;
    for (int row = 0; row < SoundRowCount; ++row) {
        // A row that is disabled in this mode still gets its stored text and mark below, because
        // OK writes back the disabled rows too.
        const bool enabled = SoundSlotEnabled(mode_, row);
        RepeatChecks[row]->setEnabled(enabled);
        SoundCombos[row]->setEnabled(enabled);
        const SoundRowText shown = SplitRepeatMark(m.SoundFile[SlotOfSoundRow(row)]);
        // Not an edit by the user, so a blank text stays blank here and does not turn into
        // "(none)".
        SetText(SoundCombos[row], shown.text);
        RepeatChecks[row]->setChecked(shown.autoRepeat);
    }
    setWindowTitle(QString::fromStdString(SoundFilesCaption(mode_)));
    lblPlayer1->setText(QString::fromStdString(playerName1_));
    lblPlayer1->adjustSize();
    lblPlayer2->setText(QString::fromStdString(playerName2_));
    lblPlayer2->adjustSize();
    // These three need a current row, and currentSoundIndex may still hold one from an earlier
    // showing. They stay off until Entered_ComboBox has set the row; the focus given to OK below
    // enters none.
    btnBrowse->setEnabled(false);
    btnPreview->setEnabled(false);
    btnRandomList->setEnabled(false);
    BitBtnOK->setFocus();
}

// Makes the row current and rebuilds its drop-down from the texts that the rows show at this
// moment, so names just typed or chosen elsewhere are taken into account.
void TfrmSoundFiles::Entered_ComboBox(QComboBox* sender) {
    // The index is a reference into the caller's data, so the choice outlives this dialog.
    services_.currentSoundIndex = static_cast<std::int16_t>(sender->property(kTag).toInt());
    std::vector<std::string> texts;
    for (const QComboBox* combo : SoundCombos) {
        // The pointers are null until FormShow has filled the array, and a focus event may come
        // before that.
        if (combo != nullptr) {
            texts.push_back(Text(combo));
        }
    }
    // Renewing the items must leave the text as it stands.
    const QString text = sender->currentText();
    // The blocker keeps the combo box's own signals back until the method returns. Clearing an
    // editable combo box empties its edit field as well, which is why the text was saved above and
    // is put back below.
    const QSignalBlocker blocker(sender);
    sender->clear();
    for (const std::string& item : SoundComboItems(texts)) {
        sender->addItem(QString::fromStdString(item));
    }
    sender->setEditText(text);
    btnBrowse->setEnabled(true);
    btnPreview->setEnabled(true);
    btnRandomList->setEnabled(true);
}

// Called for the user's edits and choices only. Deleting the last character puts "(none)" in the
// field at once; that replacement raises no textEdited, so the handler does not call itself again.
void TfrmSoundFiles::Changed_ComboBox(QComboBox* sender) {
    services_.currentSoundIndex = static_cast<std::int16_t>(sender->property(kTag).toInt());
    if (sender->currentText().isEmpty()) {
        sender->setEditText(QStringLiteral("(none)"));
    }
}

// An index outside the rows falls back to row 0: both -1 and 10 give the first combo box.
QComboBox* TfrmSoundFiles::CurrentCombo() const {
    const int row = services_.currentSoundIndex;
    return SoundCombos[static_cast<std::size_t>(row >= 0 && row < SoundRowCount ? row : 0)];
}

// When this moves the focus back from a button, the event filter sees an entering, so
// Entered_ComboBox also renews the row's items with the text a button has just set.
void TfrmSoundFiles::FocusCurrentCombo() {
    // A disabled row takes no focus; the focus then stays where it is.
    CurrentCombo()->setFocus();
}

void TfrmSoundFiles::btnBrowseClick() {
    // Works on a copy, since the shared request is constant and the start folder comes from the
    // services.
    FileDialogRequest request = kOpenDialog1;
    request.directory = services_.soundsDirectory;
    // A cancelled dialog returns no file and leaves the row's text alone.
    if (const auto file = services_.fileDialogs.OpenFile(request)) {
        SetText(CurrentCombo(), *file);
    }
    FocusCurrentCombo();
}

void TfrmSoundFiles::btnPreviewClick() {
    const int row = services_.currentSoundIndex;
    // Built from the controls and not from the settings, so a choice can be heard before OK stores
    // it. The mark is added the same way as in BitBtnOKClick.
    const std::string entry = WithRepeatMark(Text(CurrentCombo()), RepeatChecks[row]->isChecked());
    FocusCurrentCombo();
    services_.sound.PlaySoundEntry(entry);
}

void TfrmSoundFiles::btnStopClick() {
    FocusCurrentCombo();
    services_.sound.StopSound();
}

// Asks first for the sounds, then for the list's name, and writes the file at once, without
// waiting for OK. Cancelling either dialog writes nothing and leaves the row as it is.
void TfrmSoundFiles::btnRandomListClick() {
    if (const auto files = services_.fileDialogs.OpenFiles(kOpenDialog2)) {
        // One file is refused before a name is asked for; two are enough.
        if (files->size() < 2) {
            services_.boxes.Message("You must select 2 or more files");
        } else if (const auto list = services_.fileDialogs.SaveFile(kSaveDialog1)) {
            const SoundListWrite written = WriteSoundList(services_.files, *list, *files);
            switch (written.outcome) {
            case SoundListWrite::Outcome::Written:
                // Only a list that was really written becomes the row's entry; after either
                // failure the old text stays.
                SetText(CurrentCombo(), *list);
                break;
            case SoundListWrite::Outcome::NameRefused:
                services_.boxes.Error(
                    CutText("File \"" + written.refusedName + "\" cannot be put in a sound list"));
                break;
            case SoundListWrite::Outcome::WriteFailed:
                services_.boxes.Error(
                    CutText("Error in writing to file \"" + *list + "\": " + written.error));
                break;
            }
        }
    }
    FocusCurrentCombo();
}

void TfrmSoundFiles::BitBtnOKClick() {
    ModeParameters& m = services_.settings.Parameters;
    // Goes through SlotOfSoundRow as FormShow does, so each row returns to the slot it was read
    // from. The record is complete before the one save below.
    for (int row = 0; row < SoundRowCount; ++row) {
        m.SoundFile[SlotOfSoundRow(row)] =
            WithRepeatMark(Text(SoundCombos[row]), RepeatChecks[row]->isChecked());
    }
    services_.settings.SaveModeParametersReporting(mode_);
}

} // namespace qubrixel
