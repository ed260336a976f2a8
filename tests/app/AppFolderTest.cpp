/*
 * Checks how resolveAppFolder chooses and prepares the data folder: an --app-folder argument comes
 * first, then the executable's folder when it holds a program-type file, then the user folder,
 * which is filled once from the default content. The Folders fixture lays out content, executable
 * and user folders under one temporary root, so each case is set up by writing files. Other tests
 * cover the refusal messages, checkUsableFolder, findDefaultContent's search by language beside
 * the executable's folder, and the built program's exit on an unusable folder.
 */
#include "app/AppFolderResolution.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Makes any missing parent folders first, so nested paths can be written in one call; the ASSERT
// returns only from this helper, so the calling test goes on after a failed open.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty array, which is unequal to every non-empty
    // content expected here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shipped content folder, an executable folder and a user folder side by side.
struct Folders {
    // Only the content folder holds a program-type file and the executable folder stays empty, so
    // with no arguments resolution passes over the executable's folder and settles on the user
    // folder, which does not exist yet.
    Folders() {
        writeFile(content() + "/aobj_prog_type.cfg", " 1 \r\n");
        writeFile(content() + "/teacher.lgn", "shipped options");
        writeFile(content() + "/aobj_gong.wav", "gong");
        QDir().mkpath(exe());
    }
    // The bin and share/stepwick/content folders share one root, which is the layout
    // findDefaultContent is expected to find from bin.
    QString content() const { return root.path() + "/share/stepwick/content"; }
    QString exe() const { return root.path() + "/bin"; }
    QString user() const { return root.path() + "/user/stepwick"; }
    // The program name goes first, as on a real command line, before any extra arguments.
    AppFolderInputs inputs(QStringList extra = {}) const {
        return {QStringList{QStringLiteral("stepwick")} + extra, exe(), user(), content()};
    }
    QTemporaryDir root;
};

TEST(AppFolder, CommandLineFolderWins) {
    Folders f;
    QTemporaryDir chosen;
    writeFile(chosen.path() + "/aobj_prog_type.cfg", " 2 \r\n");
    writeFile(f.exe() + "/aobj_prog_type.cfg", " 1 \r\n");  // even over a portable copy
    // The separate-value form and the equals-sign form of the option must resolve alike.
    for (const QStringList& args :
         {QStringList{"--app-folder", chosen.path()}, QStringList{"--app-folder=" + chosen.path()}}) {
        auto r = resolveAppFolder(f.inputs(args));
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        // The folder comes back in QDir::cleanPath form.
        EXPECT_EQ(r->folder, QDir::cleanPath(chosen.path()));
        // Not filled: the chosen folder already holds a program-type file and counts as a data
        // folder.
        EXPECT_FALSE(r->filled);
    }
    // A data folder is used as it is.
    EXPECT_FALSE(QFileInfo::exists(chosen.path() + "/teacher.lgn"));
}

// A classroom folder: a new one or an empty one gets the default content; one that holds
// something else is refused and left exactly as it was.
TEST(AppFolder, ANewOrEmptyClassroomFolderIsFilledAndAForeignOneRefused) {
    Folders f;
    QTemporaryDir parent;
    const QString fresh = parent.path() + "/classroom";
    const QString empty = parent.path() + "/empty";
    QDir().mkpath(empty);
    for (const QString& folder : {fresh, empty}) {
        auto r = resolveAppFolder(f.inputs({"--app-folder", folder}));
        ASSERT_TRUE(r.ok()) << folder.toStdString() << ": " << r.error().toStdString();
        EXPECT_EQ(r->folder, QDir::cleanPath(folder));
        EXPECT_TRUE(r->filled);
        EXPECT_EQ(readFile(folder + "/teacher.lgn"), QByteArray("shipped options"));
        // The next start uses it as it is.
        writeFile(folder + "/teacher.lgn", "changed");
        auto again = resolveAppFolder(f.inputs({"--app-folder", folder}));
        ASSERT_TRUE(again.ok());
        // The folder now holds content, so the second start does not fill it and the edit
        // survives.
        EXPECT_FALSE(again->filled);
        EXPECT_EQ(readFile(folder + "/teacher.lgn"), QByteArray("changed"));
    }

    const QString foreign = parent.path() + "/papers";
    writeFile(foreign + "/notes.txt", "my notes");
    auto r = resolveAppFolder(f.inputs({"--app-folder", foreign}));
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QLatin1String("is not a Stepwick data folder"))) << r.error().toStdString();
    EXPECT_TRUE(r.error().contains(QLatin1String("--app-folder ~/classroom"))) << r.error().toStdString();
    // Hidden entries are listed too, so nothing at all may have been added.
    EXPECT_EQ(QDir(foreign).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"notes.txt"});
    EXPECT_EQ(readFile(foreign + "/notes.txt"), QByteArray("my notes"));

    // Without default content a new folder cannot be filled.
    AppFolderInputs in = f.inputs({"--app-folder", parent.path() + "/other"});
    // With no default content path, a folder that needs filling has nothing to copy from.
    in.defaultContent.clear();
    auto missing = resolveAppFolder(in);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(QLatin1String("default content was not found")));
}

TEST(AppFolder, PortableCopyUsesTheExecutablesFolder) {
    Folders f;
    writeFile(f.exe() + "/aobj_prog_type.cfg", " 2 \r\n");
    auto r = resolveAppFolder(f.inputs());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->folder, QDir::cleanPath(f.exe()));
    // Resolution stops at the executable's folder and never creates the user folder.
    EXPECT_FALSE(QFileInfo::exists(f.user()));
}

TEST(AppFolder, UserFolderIsFilledOnceAndNeverOverwritten) {
    Folders f;
    auto first = resolveAppFolder(f.inputs());
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    EXPECT_EQ(first->folder, QDir::cleanPath(f.user()));
    EXPECT_TRUE(first->filled);
    EXPECT_EQ(readFile(f.user() + "/teacher.lgn"), QByteArray("shipped options"));
    EXPECT_EQ(readFile(f.user() + "/aobj_gong.wav"), QByteArray("gong"));

    // The teacher changes the options; the next start keeps them.
    writeFile(f.user() + "/teacher.lgn", "the teacher's own options");
    auto second = resolveAppFolder(f.inputs());
    ASSERT_TRUE(second.ok());
    EXPECT_FALSE(second->filled);
    EXPECT_EQ(readFile(f.user() + "/teacher.lgn"), QByteArray("the teacher's own options"));
}

TEST(AppFolder, UnusableFoldersGiveClearMessages) {
    Folders f;
    QTemporaryDir other;
    const QString aFile = other.path() + "/plain.txt";
    writeFile(aFile, "x");
    // Each case pairs arguments with words the error must contain; the last two give the option
    // with no folder, once bare and once with an empty value.
    const struct {
        QStringList args;
        const char* words;
    } cases[] = {
        {{"--app-folder", other.path() + "/missing/deeper"}, "does not exist"},
        {{"--app-folder", aFile}, "is a file, not a folder"},
        {{"--app-folder", "/sys/kernel"}, "is not a Stepwick data folder"},  // and nothing is written there
        {{"--app-folder"}, "needs a folder"},
        {{"--app-folder="}, "needs a folder"},
    };
    for (const auto& c : cases) {
        auto r = resolveAppFolder(f.inputs(c.args));
        ASSERT_FALSE(r.ok()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.error().contains(QLatin1String(c.words))) << r.error().toStdString();
    }
}

TEST(AppFolder, ReadOnlyFolderForAnOrdinaryUser) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: permission bits do not stop root (the /sys case covers it)";
    QTemporaryDir dir;
    // Without the owner's write permission the folder must be refused.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(checkUsableFolder(dir.path()).ok());
    // Write permission is restored so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(AppFolder, UserFolderThatIsAFileOrHasNoContent) {
    Folders f;
    // A plain file takes the user folder's path; it must be reported, not filled.
    writeFile(f.user(), "not a folder");
    auto r = resolveAppFolder(f.inputs());
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QLatin1String("is a file")));

    Folders g;
    AppFolderInputs in = g.inputs();
    in.defaultContent.clear();
    auto missing = resolveAppFolder(in);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(QLatin1String("default content was not found")));
}

TEST(AppFolder, FindsContentBesideTheExecutablesFolder) {
    Folders f;
    // From bin the search finds share/stepwick/content under the same root; from a folder without
    // that layout it gives an empty string.
    EXPECT_EQ(findDefaultContent(f.exe()), QDir::cleanPath(f.content()));
    QTemporaryDir empty;
    EXPECT_EQ(findDefaultContent(empty.path()), QString());
}

// A new data folder gets the content made in the program's language when there is one, and the
// English content otherwise; a content folder without its program-type file does not count.
TEST(AppFolder, FindsTheContentOfTheProgramsLanguage) {
    Folders f;
    const QString spanish = QDir::cleanPath(f.content() + "-es");
    writeFile(spanish + "/aobj_prog_type.cfg", " 1 \r\n");
    QDir().mkpath(f.content() + "-fr");  // started, but not a content folder
    const struct {
        const char* language;
        QString expected;
    } cases[] = {
        {"", QDir::cleanPath(f.content())},
        {"en", QDir::cleanPath(f.content())},
        {"es", spanish},
        {"es_MX", spanish},
        {"fr", QDir::cleanPath(f.content())},
        {"pt_BR", QDir::cleanPath(f.content())},
    };
    // Traced: es_MX finds the Spanish folder by its language part; fr finds a folder with no
    // program-type file and falls back to English; pt_BR has no folder at all.
    for (const auto& c : cases) {
        EXPECT_EQ(findDefaultContent(f.exe(), QString::fromLatin1(c.language)), c.expected) << c.language;
    }

    // The Spanish content fills a new folder; the English one is not mixed in.
    QTemporaryDir chosen;
    AppFolderInputs in = f.inputs({"--app-folder", chosen.path() + "/classroom"});
    in.defaultContent = findDefaultContent(f.exe(), QStringLiteral("es"));
    auto r = resolveAppFolder(in);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(r->filled);
    EXPECT_TRUE(QFileInfo::exists(r->folder + "/aobj_prog_type.cfg"));
    // The Spanish folder holds only its program-type file, so a missing gong sound shows that
    // nothing came from the English folder.
    EXPECT_FALSE(QFileInfo::exists(r->folder + "/aobj_gong.wav"));
}

// The program itself, started with unusable folders: a message and a non-zero exit, no crash.
TEST(AppFolder, ProgramRefusesUnusableFolders) {
    const QString program = QStringLiteral(STEPWICK_BINARY_DIR "/bin/stepwick");
    if (!QFileInfo::exists(program)) GTEST_SKIP() << "the stepwick executable is not built";
    QTemporaryDir dir;
    writeFile(dir.path() + "/file", "x");
    for (const QString& folder :
         QStringList{dir.path() + "/missing/deeper", dir.path() + "/file", QStringLiteral("/sys/kernel")}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen Qt platform lets the program start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(program, {QStringLiteral("--app-folder"), folder});
        ASSERT_TRUE(p.waitForFinished(20000)) << folder.toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << folder.toStdString();
        // Each unusable folder must end the program normally, with exit code 2 and a message on
        // standard error naming the folder.
        EXPECT_EQ(p.exitCode(), 2) << folder.toStdString();
        EXPECT_TRUE(p.readAllStandardError().contains(folder.toUtf8())) << folder.toStdString();
    }
}

}  // namespace
