// A bare Qt Widgets window: what the program's idle figures are compared with
// (bench/idle_program.py starts it beside the program).

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("A bare Qt window"));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
