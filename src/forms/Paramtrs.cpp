// SPDX-License-Identifier: MIT
#include "forms/Paramtrs.h"

#include "forms/DialogParts.h"
#include "forms/MainLayout.h"
#include "platform/ColorDialog.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"
#include "qt/QtDesignValues.h"
#include "qt/SpinEdit.h"
#include "settings/ParameterEdits.h"
#include "settings/SettingsFile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace qubrixel {
namespace {

// Creates a label that takes its size from its caption. adjustSize() measures the text once, in
// the font the label inherits from its parent, so the form's font has to be set before the first
// label is made; a later, larger font would cut the text off. As with the other helpers here, the
// parent owns the control.
QLabel* Label(QWidget* parent, const char* name, int left, int top, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The bounds are in the parent's coordinates: for a button inside a group box they count from the
// corner of the box, not of the form.
QPushButton* Button(QWidget* parent, const char* name, const Bounds& b, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(ToRect(b));
    return button;
}

QGroupBox* Group(QWidget* parent, const char* name, const Bounds& b, const char* caption) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(ToRect(b));
    return group;
}

QLineEdit* NameEdit(QWidget* parent, const char* name, const Bounds& b) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(ToRect(b));
    return edit;
}

// Sets the limits but no value; ShowEdits() fills the number in when the form is shown.
SpinEdit* Spin(QWidget* parent, const char* name, const Bounds& b, SpinRange range) {
    auto* edit = new SpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(ToRect(b));
    edit->SetMinValue(range.min);
    edit->SetMaxValue(range.max);
    return edit;
}

// Makes the "X" panel that shows a font colour on its background. The panel is also where the
// chosen pair is kept while the dialog is open: ChangeFontColor() and ChangeBackground() write it,
// and Edits() reads it back from there.
Panel* Sample(QWidget* parent, const char* name, int left, int top) {
    PanelLook look;
    look.inner = Bevel::Lowered;
    look.outer = Bevel::Lowered;
    Panel* panel = MakePanel(parent, {left, top, 29, 25}, look, "X");
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QCheckBox* Check(QWidget* parent, const char* name, int left, int top, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->move(left, top);
    box->adjustSize();
    return box;
}

} // namespace

// Builds the controls at fixed places and connects them, but leaves their values to FormShow().
// The services are kept as a struct of references, so the settings and the colour dialog must
// outlive this form.
TfrmParameters::TfrmParameters(ParametersServices services, int mode, QWidget* parent)
    : ShownForm(parent), services_(services), mode_(mode) {
    setObjectName(QStringLiteral("frmParameters"));
    // A fixed dialog border with only the system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Comes before the controls are made, because labels and check boxes measure their captions in
    // this font as they are created.
    setFont(DesignFont(13));
    // The controls have absolute positions and no layout, so nothing would move or grow if the
    // window could be resized.
    setFixedSize(403, 446);

    groupboxMain = Group(this, "groupboxMain", {8, 4, 389, 157}, " Main Parameters ");
    Label5 = Label(groupboxMain, "Label5", 164, 33, "Name");
    Label6 = Label(groupboxMain, "Label6", 277, 13, "Time Limit");
    Label7 = Label(groupboxMain, "Label7", 281, 29, "(minutes)");
    Label3 = Label(groupboxMain, "Label3", 12, 61, "First Player");
    editName1 = NameEdit(groupboxMain, "editName1", {124, 56, 137, 25});
    spineditValue1 = Spin(groupboxMain, "spineditValue1", {288, 52, 37, 26}, TimeLimitRange);
    Label4 = Label(groupboxMain, "Label4", 12, 97, "Second Player");
    editName2 = NameEdit(groupboxMain, "editName2", {124, 88, 137, 25});
    spineditValue2 = Spin(groupboxMain, "spineditValue2", {288, 87, 37, 26}, TimeLimitRange);
    // The delay labels and edits share a plain widget of their own, so FormShow() can hide them
    // together with one call. Their coordinates count from this widget.
    panelDelays = new QWidget(groupboxMain);
    panelDelays->setObjectName(QStringLiteral("panelDelays"));
    panelDelays->setGeometry(72, 120, 315, 35);
    Label1 = Label(panelDelays, "Label1", 8, 11, "Seconds between MOVES");
    spineditDelayMoves = Spin(panelDelays, "spineditDelayMoves", {176, 5, 33, 26}, DelayMovesRange);
    Label2 = Label(panelDelays, "Label2", 216, 11, "GAMES");
    spineditDelayGames = Spin(panelDelays, "spineditDelayGames", {268, 5, 37, 26}, DelayGamesRange);
    btnResetNames = Button(groupboxMain, "btnResetNames", {8, 128, 53, 21}, "Reset");

    groupboxColor = Group(this, "groupboxColor", {8, 168, 341, 117}, " Color Parameters ");
    Label8 = Label(groupboxColor, "Label8", 16, 24, "First Player");
    Panel1 = Sample(groupboxColor, "Panel1", 116, 20);
    btnChangeFontColor1 =
        Button(groupboxColor, "btnChangeFontColor1", {156, 20, 81, 25}, "Font Color");
    btnChangeBackground1 =
        Button(groupboxColor, "btnChangeBackground1", {244, 20, 85, 25}, "Background");
    Label9 = Label(groupboxColor, "Label9", 16, 56, "Second Player");
    Panel2 = Sample(groupboxColor, "Panel2", 116, 52);
    btnChangeFontColor2 =
        Button(groupboxColor, "btnChangeFontColor2", {156, 52, 81, 25}, "Font Color");
    btnChangeBackground2 =
        Button(groupboxColor, "btnChangeBackground2", {244, 52, 85, 25}, "Background");
    Label10 = Label(groupboxColor, "Label10", 68, 88, "Status");
    Panel3 = Sample(groupboxColor, "Panel3", 116, 84);
    btnChangeFontColor3 =
        Button(groupboxColor, "btnChangeFontColor3", {156, 84, 81, 25}, "Font Color");
    btnChangeBackground3 =
        Button(groupboxColor, "btnChangeBackground3", {244, 84, 85, 25}, "Background");
    btnResetColors = Button(groupboxColor, "btnResetColors", {8, 88, 49, 21}, "Reset");

    groupboxScreenSaver =
        Group(this, "groupboxScreenSaver", {8, 292, 341, 61}, " Qubrixel Screen Saver parameters ");
    Label11 = Label(groupboxScreenSaver, "Label11", 8, 24, "Time Delay in Minutes ( 0 = disable )");
    Label12 = Label(groupboxScreenSaver, "Label12", 8, 40, "(deactivated while game in progress)");
    spineditScrSavDelay =
        Spin(groupboxScreenSaver, "spineditScrSavDelay", {264, 24, 41, 29}, ScreenDelayRange);

    groupboxSound = Group(this, "groupboxSound", {96, 360, 253, 73}, "  Sounds Enabled  ");
    checkboxSoundBeep = Check(groupboxSound, "checkboxSoundBeep", 16, 16, "Sound Beep");
    checkboxSoundMedia = Check(groupboxSound, "checkboxSoundMedia", 16, 36, "MultiMedia");
    btnSoundFiles = Button(groupboxSound, "btnSoundFiles", {128, 36, 105, 25}, "&Sound Files...");

    // OK is given BitBtnOKClick() to run and Cancel is given nothing: leaving by Cancel stores
    // none of the edits made in these controls.
    const OkCancelButtons buttons =
        MakeOkCancelButtons(this, {8, 368, 77, 29}, {8, 404, 77, 29}, [this] { BitBtnOKClick(); });
    BitBtnOK = buttons.ok;
    BitBtnCancel = buttons.cancel;

    // Has to follow the creation of the controls above, since it uses their pointers.
    NameForScreenReader();

    connect(btnChangeFontColor1, &QPushButton::clicked, this,
            &TfrmParameters::btnChangeFontColor1Click);
    connect(btnChangeBackground1, &QPushButton::clicked, this,
            &TfrmParameters::btnChangeBackground1Click);
    connect(btnChangeFontColor2, &QPushButton::clicked, this,
            &TfrmParameters::btnChangeFontColor2Click);
    connect(btnChangeBackground2, &QPushButton::clicked, this,
            &TfrmParameters::btnChangeBackground2Click);
    connect(btnChangeFontColor3, &QPushButton::clicked, this,
            &TfrmParameters::btnChangeFontColor3Click);
    connect(btnChangeBackground3, &QPushButton::clicked, this,
            &TfrmParameters::btnChangeBackground3Click);
    connect(btnResetNames, &QPushButton::clicked, this, &TfrmParameters::btnResetNamesClick);
    connect(btnResetColors, &QPushButton::clicked, this, &TfrmParameters::btnResetColorsClick);
    connect(btnSoundFiles, &QPushButton::clicked, this, &TfrmParameters::btnSoundFilesClick);

    // Without a primary screen the pointer is null and the window keeps its default place.
    // Otherwise half the form's size is taken from the middle of the usable area: with 1920 by
    // 1040 pixels free from the origin the centre is (959, 519), the form's own is (201, 222), and
    // the form goes to (758, 297).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TfrmParameters::NameForScreenReader() {
    // The labels stand beside the fields, apart from them: a field says what it edits.
    editName1->setAccessibleName(QStringLiteral("First Player Name"));
    editName2->setAccessibleName(QStringLiteral("Second Player Name"));
    spineditValue1->SetSpokenName(QStringLiteral("First Player Time Limit"));
    spineditValue2->SetSpokenName(QStringLiteral("Second Player Time Limit"));
    spineditDelayMoves->SetSpokenName(QStringLiteral("Seconds between MOVES"));
    spineditDelayGames->SetSpokenName(QStringLiteral("Seconds between GAMES"));
    btnResetNames->setAccessibleName(QStringLiteral("Reset names, time limits and delays"));
    // These arrays run in parallel: index 0 is the first player, 1 the second and 2 the status
    // line. Edits() and ShowEdits() use the same order for the samples.
    const char* owners[3] = {"First Player", "Second Player", "Status"};
    QPushButton* fonts[3] = {btnChangeFontColor1, btnChangeFontColor2, btnChangeFontColor3};
    QPushButton* backgrounds[3] = {btnChangeBackground1, btnChangeBackground2,
                                   btnChangeBackground3};
    Panel* samples[3] = {Panel1, Panel2, Panel3};
    for (int i = 0; i < 3; ++i) {
        const QString owner = QString::fromLatin1(owners[i]);
        fonts[i]->setAccessibleName(owner + QStringLiteral(" Font Color"));
        backgrounds[i]->setAccessibleName(owner + QStringLiteral(" Background"));
        samples[i]->SetSpokenName(owner + QStringLiteral(" colors sample"));
        // The sample shows the colours to the eye; each button says its own.
        auto describe = [font = fonts[i], back = backgrounds[i], sample = samples[i]] {
            font->setAccessibleDescription(
                QString::fromStdString(ColorSpokenName(sample->FontColor())));
            back->setAccessibleDescription(
                QString::fromStdString(ColorSpokenName(sample->ColorValue())));
        };
        // The lambda holds copies of the three pointers, so it stays usable after the loop moves
        // on. It runs again whenever the sample reports a change, and once directly below, since
        // the connection alone would leave both descriptions empty until the first change.
        connect(samples[i], &Panel::changed, this, describe);
        describe();
    }
    btnResetColors->setAccessibleName(QStringLiteral("Reset colors"));
    spineditScrSavDelay->SetSpokenName(
        QStringLiteral("Screen saver time delay in minutes, 0 = disable"));
}

// Loads the controls from the settings record afresh, so edits left over from an earlier showing
// that was cancelled are replaced. What is visible depends on the mode.
void TfrmParameters::FormShow() {
    setWindowTitle(QString::fromStdString(ParametersCaption(mode_)));
    const ParametersVisibility visible = ParametersVisibleIn(mode_);
    // Hiding a control doesn't take it out of use: ShowEdits() still fills it and Edits() still
    // reads it, so OK hands back the value that was loaded for it.
    spineditValue1->setVisible(visible.timeLimit1);
    spineditValue2->setVisible(visible.timeLimit2);
    panelDelays->setVisible(visible.delays);
    ShowEdits(ShownParameterEdits(services_.settings.Parameters));
    BitBtnOK->setFocus();
}

// Collects the state of the controls, hidden ones included, without touching the settings. Mind
// the two ways of counting: samples start at 0, while names and time limits are indexed by player
// number from 1. The second player's colours are therefore samples[1], but the name is name[2].
ParameterEdits TfrmParameters::Edits() const {
    ParameterEdits e;
    e.delayMoves = spineditDelayMoves->Value();
    e.delayGames = spineditDelayGames->Value();
    e.soundBeep = checkboxSoundBeep->isChecked();
    e.soundMedia = checkboxSoundMedia->isChecked();
    e.screenDelay = spineditScrSavDelay->Value();
    const Panel* samples[3] = {Panel1, Panel2, Panel3};
    for (int i = 0; i < 3; ++i) {
        // Font colour first, background second, as ShowEdits() reads them back through font and
        // back.
        e.samples[i] = {samples[i]->FontColor(), samples[i]->ColorValue()};
    }
    e.name[1] = editName1->text().toStdString();
    e.name[2] = editName2->text().toStdString();
    e.timeLimit[1] = spineditValue1->Value();
    e.timeLimit[2] = spineditValue2->Value();
    return e;
}

// The reverse of Edits(): a field added to ParameterEdits needs a line in both, or it won't
// survive the trip through the dialog.
void TfrmParameters::ShowEdits(const ParameterEdits& e) {
    checkboxSoundBeep->setChecked(e.soundBeep);
    checkboxSoundMedia->setChecked(e.soundMedia);
    spineditScrSavDelay->SetValue(e.screenDelay);
    spineditDelayMoves->SetValue(e.delayMoves);
    spineditDelayGames->SetValue(e.delayGames);
    Panel* samples[3] = {Panel1, Panel2, Panel3};
    for (int i = 0; i < 3; ++i) {
        samples[i]->SetFontColor(e.samples[i].font);
    }
    for (int i = 0; i < 3; ++i) {
        samples[i]->SetColor(e.samples[i].back);
    }
    editName1->setText(QString::fromStdString(e.name[1]));
    editName2->setText(QString::fromStdString(e.name[2]));
    spineditValue1->SetValue(e.timeLimit[1]);
    spineditValue2->SetValue(e.timeLimit[2]);
}

// The order matters: the edits go into the record first, because the save is told just the mode
// and has to find the new values in the settings object.
void TfrmParameters::BitBtnOKClick() {
    StoreParameterEdits(Edits(), services_.settings.Parameters);
    services_.settings.SaveModeParametersReporting(mode_);
}

// Opens the colour dialog on the sample's present colour. An empty result means no choice was made
// and leaves the sample alone; a chosen colour changes the sample, and reaches the record with OK.
void TfrmParameters::ChangeFontColor(Panel* panel) {
    if (const auto color = services_.colors.Execute(panel->FontColor())) {
        panel->SetFontColor(*color);
    }
}

// Works like ChangeFontColor(), but on the panel's own colour.
void TfrmParameters::ChangeBackground(Panel* panel) {
    if (const auto color = services_.colors.Execute(panel->ColorValue())) {
        panel->SetColor(*color);
    }
}

// The six colour handlers differ just in the sample they pass on: Panel1 for the first player,
// Panel2 for the second and Panel3 for the status line.
void TfrmParameters::btnChangeFontColor1Click() {
    ChangeFontColor(Panel1);
}
void TfrmParameters::btnChangeBackground1Click() {
    ChangeBackground(Panel1);
}
void TfrmParameters::btnChangeFontColor2Click() {
    ChangeFontColor(Panel2);
}
void TfrmParameters::btnChangeBackground2Click() {
    ChangeBackground(Panel2);
}
void TfrmParameters::btnChangeFontColor3Click() {
    ChangeFontColor(Panel3);
}
void TfrmParameters::btnChangeBackground3Click() {
    ChangeBackground(Panel3);
}

// Puts defaults into the controls without saving them, so Cancel still undoes the reset. The names
// depend on the mode; the numbers come from a newly made ModeParameters. Colours, sounds and the
// screen saver delay stay as they are.
void TfrmParameters::btnResetNamesClick() {
    // The hidden spin edits too, so OK writes the defaults whatever the mode shows.
    const ModeParameters defaults{};
    spineditDelayMoves->SetValue(defaults.DelayMoves);
    spineditDelayGames->SetValue(defaults.DelayGames);
    editName1->setText(QString::fromLatin1(DefaultPlayerName(mode_, 1)));
    editName2->setText(QString::fromLatin1(DefaultPlayerName(mode_, 2)));
    spineditValue1->SetValue(defaults.TimeLimit[1]);
    spineditValue2->SetValue(defaults.TimeLimit[2]);
}

// Takes a default record through ShownParameterEdits(), the same conversion FormShow() uses, so
// the samples look as they would after loading such a record. The other fields of the result are
// ignored.
void TfrmParameters::btnResetColorsClick() {
    const ParameterEdits defaults = ShownParameterEdits(ModeParameters{});
    Panel* samples[3] = {Panel1, Panel2, Panel3};
    for (int i = 0; i < 3; ++i) {
        samples[i]->SetFontColor(defaults.samples[i].font);
        samples[i]->SetColor(defaults.samples[i].back);
    }
}

// The nested dialog is a temporary: exec() blocks until it is closed, and it is destroyed at the
// end of the statement, before its parent could delete it.
void TfrmParameters::btnSoundFilesClick() {
    // The names as typed here, not yet confirmed.
    TfrmSoundFiles(services_.soundFiles, mode_, editName1->text().toStdString(),
                   editName2->text().toStdString(), this)
        .exec();
}

} // namespace qubrixel
