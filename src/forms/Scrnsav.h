// SPDX-License-Identifier: MIT
#pragma once

#include "forms/ShownForm.h"

#include <QWidget>

class QLabel;

namespace qubrixel {

class ScreenSaver;

// The screen saver: a black window over the whole screen with the program's icon wandering
// on it. Created hidden at start-up and kept; the main timer shows it and steps the image,
// a key or a mouse movement away from where the cursor stood hides it again. While shown
// it is the application's modal window, so it takes the mouse and the keys even above an
// open dialog, which gets them back when it hides. The rules must outlive the window.
class TfrmScrnSav : public ShownForm<QWidget> {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 280;
    static constexpr int DesignClientHeight = 146;

    explicit TfrmScrnSav(ScreenSaver& rules, QWidget* parent = nullptr);
    ~TfrmScrnSav() override;

    // Visible, in front and full screen.
    void ShowScreenSaver();
    // One step of the image.
    void StepScreenSaver();

    QLabel* Image1;

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FormShow() override;
    void FormHide();
    void PlaceImage();

    ScreenSaver& rules_;
    bool destroying_ = false;
};

} // namespace qubrixel
