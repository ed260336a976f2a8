#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// Every test program runs headless with a real QApplication, so windows can be made and shown.
// The user's cache folder (XDG_CACHE_HOME: the copies of large pictures) is a temporary folder
// of the run, so that no test reads or leaves anything in the real one.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
