// SPDX-License-Identifier: MIT
#pragma once

#include "forms/CubePainter.h"
#include "forms/CubeScene.h"
#include "view/CubeCursor.h"
#include "view/CubeView.h"

#include <QPoint>
#include <QWidget>

namespace qubrixel {

// The picture of the cube: it keeps the keyboard focus of its window, turns with the mouse
// and the keys, and plays the cell clicked or under the keyboard cursor.
class TCubePicture : public QWidget {
    Q_OBJECT
public:
    explicit TCubePicture(QWidget* parent = nullptr);

    CubeView View;
    CubeCursor Cursor;
    CubeScene Scene;

    // Where the cells lie in the picture as it is now.
    CubeProjection Projection() const;
    // Redraws when the scene or the view differs from what was last painted.
    void Refresh();
    // How often the picture has been painted.
    int PaintCount() const { return paintCount_; }

Q_SIGNALS:
    // A cell chosen by a click on it, or by Space or Return under the keyboard cursor.
    void cellClicked(int cell);
    void cellKeyed(int cell);
    // The cell under the mouse or the cursor changed (0: none); the view changed.
    void hoverChanged(int cell);
    void cursorChanged(int cell);
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    QSize sizeHint() const override { return {480, 480}; }

private:
    void SetHover(int cell);
    void ChangeView(const CubeView& view);

    CubePainter painter_;
    CubeView paintedView_;
    CubeScene paintedScene_;
    bool painted_ = false;
    int paintCount_ = 0;
    bool dragging_ = false;
    QPoint pressAt_;
    QPoint lastAt_;
};

} // namespace qubrixel
