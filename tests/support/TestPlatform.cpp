/*
 * Builds a fake world for one test. The constructor installs fake pump, clock, screen, messages,
 * players, media, printer, shell and files as the services, and makes documents real PDF files. It
 * resets globals and makes the folder member's absolute path both AppFolder and the current
 * directory. The destructor restores the saved directory and services and resets forms and
 * globals.
 */
#include "TestPlatform.h"

#include "app/Forms.h"
#include "app/Globvars.h"
#include "platform/QtPdfDocument.h"

#include <QDir>
#include <QFile>

TestPlatform::TestPlatform() : previous_(platform::services()), previousDir_(QDir::currentPath()) {
    // The pump moves this same clock on each runUntil turn, so the program's timers fire while it
    // waits.
    pump.clock = &clock;
    Services s;
    s.pump = &pump;
    s.clock = &clock;
    s.screen = &screen;
    s.messages = &messages;
    s.wave = &wave;
    s.audio = &audio;
    s.speech = &speech;
    s.media = &media;
    // Each call makes a new FakePrinter, and each one is handed the printLog captured here.
    s.newPrinter = [log = printLog]() { return std::make_unique<FakePrinter>(log); };
    s.shell = &shell;
    s.files = &files;
    platform::installServices(s);
    // Documents are real PDF files in the test's folder: a test reads them back.
    platform::installPdfDocuments([](const QString& path) { return std::make_unique<QtPdfDocument>(path); });

    resetGlobvars();
    // path() builds on AppFolder, so a test's files and the program's relative paths land in this
    // folder.
    AppFolder = QDir(folder.path()).absolutePath();
    QDir::setCurrent(AppFolder);
}

TestPlatform::~TestPlatform() {
    QDir::setCurrent(previousDir_);
    resetForms();
    resetGlobvars();
    platform::installServices(previous_);
}

QString TestPlatform::path(const QString& name) const { return AppFolder + QDir::separator() + name; }

void TestPlatform::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray TestPlatform::readFile(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
