// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: a bare Qt window with a menu, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
