#include "platform/DesktopShell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace {

// The desktop's opener replaced by a script on the search path that ends with the given status,
// as xdg-open ends with 3 when it finds no program ("no method available").
struct FakeOpener {
    QTemporaryDir bin;
    QByteArray oldPath = qgetenv("PATH");

    explicit FakeOpener(int status) {
        QFile script(QDir(bin.path()).filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit " + QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);
    }
    ~FakeOpener() { qputenv("PATH", oldPath); }
};

// The answer of openFile once the opener has ended (it removes itself then), or nothing.
std::optional<QString> openAndWait(const QString& path) {
    QObject context;
    std::optional<QString> failure;
    DesktopShell shell;
    const Status s = shell.openFile(path, &context, [&](const QString& why) { failure = why; });
    EXPECT_TRUE(s.ok()) << s.error().toStdString();
    const auto running = [] {
        return !QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly).isEmpty();
    };
    // A guard against a hang, not a measure of time.
    QDeadlineTimer guard(20000);
    while (running() && !guard.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(running());
    return failure;
}

TEST(DesktopShell, AFileNoProgramOpensIsReportedWithItsFolder) {
    QTemporaryDir data;
    const QString sheet = QDir(data.path()).filePath(QStringLiteral("Ann.csv"));
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    {
        FakeOpener opener(3);
        const auto failure = openAndWait(sheet);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure,
                  QStringLiteral("No program on this computer opens the file Ann.csv. It is in the folder %1.")
                      .arg(QDir::toNativeSeparators(data.path())));
    }
    {
        FakeOpener opener(0);
        EXPECT_FALSE(openAndWait(sheet).has_value());
    }
}

}  // namespace
