/*
 * Tests the local file system service against Qt's own file calls, inside a temporary folder.
 * Deleting a file and changing the working folder must report failure with the path in the
 * message. Listing must match what QDir::entryList gives for the same pattern and filters. Reading
 * must return the whole file, or an error saying it does not exist. Each test builds its files
 * with Qt first, then checks the Status or Result the service returns, whose ok() says whether the
 * value or error() holds.
 */
#include "platform/LocalFileSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Deleting a file and changing the working folder say what went wrong, naming the path.
TEST(LocalFileSystem, RemoveAndSetCurrentDirNameWhatFailed) {
    // QTemporaryDir removes the folder and everything in it when the test ends, so each test
    // starts from an empty folder of its own.
    QTemporaryDir folder;
    LocalFileSystem files;
    const QString kept = folder.filePath(QStringLiteral("kept.txt"));
    QFile f(kept);
    // An empty file is enough: only deletion is checked, not contents.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(files.remove(kept).ok());
    EXPECT_FALSE(QFile::exists(kept));

    // A second delete of the same path must fail, and its message is compared in full, path first.
    const Status again = files.remove(kept);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error(), kept + QStringLiteral(" cannot be deleted: there is no such file."));

    // The working folder belongs to the whole process, so it is saved here and put back at the
    // end; tests run after this one see it unchanged.
    const QString before = QDir::currentPath();
    const QString missing = folder.filePath(QStringLiteral("no such folder"));
    const Status moved = files.setCurrentDir(missing);
    ASSERT_FALSE(moved.ok());
    EXPECT_TRUE(moved.error().contains(missing)) << moved.error().toStdString();
    // A failed change must leave the working folder where it was.
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(files.setCurrentDir(folder.path()).ok());
    // currentPath() gives the resolved path, so the temporary folder is compared through
    // canonicalPath(); where that folder sits behind a link, the plain path would not be equal.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    ASSERT_TRUE(files.setCurrentDir(before).ok());
}

// The listing gives what QDir::entryList(Files | Hidden | System) gives, sorted code unit by code
// unit: files whatever their case or a leading dot, links to files, broken links; no folders,
// links to folders or "." and "..".
TEST(LocalFileSystem, ListsTheFilesOfAFolderAsQDirDoes) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // The names mix case, a leading dot, a non-ASCII letter, glob brackets, a double ending and no
    // ending, so each pattern below has files to take and files to leave.
    for (const char* name : {"Wash.tsk", "b.TSK", ".hidden.tsk", "a.stp", "teacher.lgn", "Ann.LGN", "café.tsk",
                             "task.tsk.bak", "x[1].tsk", "noending"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
    }
    // A folder named like a task file, a link to it, a link to a file and a link to a missing
    // target show which entries count as files.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.tsk")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("folder.tsk")), dir.filePath(QStringLiteral("linkdir.tsk"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("Wash.tsk")), dir.filePath(QStringLiteral("linkfile.tsk"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("broken.tsk"))));

    LocalFileSystem files;
    // Each pattern's expected list comes from QDir with the same filters, so the service must
    // agree with Qt on case, hidden files and links; "x[[]1].tsk" uses a bracket class to match a
    // literal bracket.
    for (const char* pattern : {"*", "*.tsk", "*.lgn", "*.stp", "*.none", "a*", "?.TSK", "x[[]1].tsk", "noending"}) {
        const QString p = QString::fromLatin1(pattern);
        QStringList expected =
            QDir(folder.path()).entryList({p}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        // The sort compares UTF-16 code units with case kept, so "Wash.tsk" comes before "b.TSK"
        // because 'W' is below 'b'.
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
        EXPECT_EQ(files.list(folder.path(), p), expected) << pattern;
    }
    // Spelled out once for *.tsk: the leading-dot file comes first, the folder and the link to it
    // are absent, and the broken link is present.
    EXPECT_EQ(files.list(folder.path(), QStringLiteral("*.tsk")),
              (QStringList{QStringLiteral(".hidden.tsk"), QStringLiteral("Wash.tsk"), QStringLiteral("b.TSK"),
                           QStringLiteral("broken.tsk"), QStringLiteral("café.tsk"), QStringLiteral("linkfile.tsk"),
                           QStringLiteral("x[1].tsk")}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(files.list(dir.filePath(QStringLiteral("no such folder")), QStringLiteral("*")).isEmpty());
}

// A file is read whole whatever its size; a missing file, a folder and an empty path say the
// file does not exist.
TEST(LocalFileSystem, ReadsAFileWholeOrSaysWhyNot) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    LocalFileSystem files;
    // The sizes are empty, one byte, one page and just over a megabyte, so a read that stopped at
    // a buffer boundary would be caught.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(4096), qsizetype(1 << 20) + 3}) {
        QByteArray bytes(size, Qt::Uninitialized);
        // Neighbouring bytes differ and the pattern repeats only every 251 bytes, so a shifted or
        // cut-short read does not compare equal.
        for (qsizetype i = 0; i < size; ++i) bytes[i] = char(i * 7 % 251);
        const QString path = dir.filePath(QStringLiteral("f%1").arg(size));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const Result<QByteArray> read = files.readAll(path);
        ASSERT_TRUE(read.ok()) << size;
        EXPECT_EQ(*read, bytes) << size;
    }
    ASSERT_TRUE(dir.mkdir(QStringLiteral("sub")));
    // A missing file, a folder and an empty path all give the path followed by " does not exist";
    // for the empty path the message begins with the space.
    for (const QString& path :
         {dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("sub")), QString()}) {
        const Result<QByteArray> read = files.readAll(path);
        ASSERT_FALSE(read.ok()) << path.toStdString();
        EXPECT_EQ(read.error(), path + QStringLiteral(" does not exist"));
    }
}

}  // namespace
