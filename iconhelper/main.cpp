#include <QApplication>

#include "iconhelper/FrmMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The gallery takes no arguments and keeps nothing: every start is a window of its own.
    vrk::FrmMain window;
    window.show();
    return app.exec();
}
