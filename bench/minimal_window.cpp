// The floor for the start-up measurement: a Qt Widgets program that shows
// one empty window and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(560, 430);
    w.show();
    return app.exec();
}
