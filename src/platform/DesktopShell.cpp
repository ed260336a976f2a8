#include "platform/DesktopShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

Status DesktopShell::open(const QString& pathOrUrl) {
    const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath())
                                                  : QUrl::fromUserInput(pathOrUrl);
    if (QDesktopServices::openUrl(url)) return {};
    return Error{
        QCoreApplication::translate("DesktopShell", "%1 could not be opened: no program on this computer opens it.")
            .arg(pathOrUrl)};
}

namespace {

QString noProgramFor(const QString& path) {
    const QFileInfo file(path);
    return QCoreApplication::translate("DesktopShell",
                                       "No program on this computer opens the file %1. It is in the folder %2.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

}  // namespace

Status DesktopShell::openFile(const QString& path, QObject* context, std::function<void(const QString&)> failed) {
    // The desktop's opener says by its exit status whether it found a program; Qt's own opening
    // starts it and reports success whatever it finds.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !QFileInfo(path).isFile()) {
        if (Status s = open(path); !s) return Error{noProgramFor(path)};
        return {};
    }
    // Owned by the application: the opener may run as long as the program it started (and is only
    // stopped, not the program it started, should Stepwick end first).
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({QFileInfo(path).absoluteFilePath()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, context,
                     [process, path, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) failed(noProgramFor(path));
                     });
    QObject::connect(process, &QProcess::errorOccurred, context, [process, path, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        process->deleteLater();
        failed(noProgramFor(path));
    });
    // Without the context the process cleans up after itself.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    return {};
}

Status DesktopShell::startProgram(const QString& program, const QStringList& arguments) {
    if (QProcess::startDetached(program, arguments)) return {};
    return Error{QCoreApplication::translate("DesktopShell", "The program %1 could not be started.").arg(program)};
}

bool DesktopShell::hasProgram(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }
