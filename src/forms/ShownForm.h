// SPDX-License-Identifier: MIT
#pragma once

#include <QShowEvent>

namespace qubrixel {

// A window (QDialog or QWidget) whose FormShow runs each time the program shows it, as the
// form's OnShow did; not when the window system maps it again after a minimise or a desktop
// switch, which Qt marks spontaneous.
template <class Window> class ShownForm : public Window {
public:
    using Window::Window;

    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* event) override {
        Window::showEvent(event);
        if (!event->spontaneous()) {
            FormShow();
        }
    }
};

} // namespace qubrixel
