// A stand-in for the player, built from the same Qt modules: the runtime
// folder is collected from its libraries, and the tests run it from a
// compiled test to see where its libraries and plugins were loaded from.
// It prints the display platform and every shared object it has loaded.

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSet>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    // Loads the sound backend's plugin, as the player's first sound does.
    QMediaDevices::defaultAudioOutput();
    QApplication::processEvents();
    std::printf("platform=%s\n", qPrintable(QApplication::platformName()));
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 1;
    QSet<QByteArray> printed;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const QByteArray file = slash >= 0 ? line.mid(slash) : QByteArray();
        if (file.contains(".so") && !printed.contains(file)) {
            printed.insert(file);
            std::printf("library=%s\n", file.constData());
        }
    }
    return 0;
}
