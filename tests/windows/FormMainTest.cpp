/*
 * Tests the main menu window on the test platform. Before each test the fixture registers FormMain
 * and writes a teacher options file and a gong wave, and TearDown resets the forms so each test
 * gets a new window. `show` opens the menu and turns the event loop twice, so work the window
 * defers until after its first paint (the roster and the gong) has run. The tests cover the screen
 * layout, windows being made only when asked for, the order of first paint, roster reading and the
 * gong, button names and rendering, opening pages through the desktop or the built-in viewer,
 * Quit, and reading the edition file.
 */
#include "FakeAudio.h"
#include "TestPlatform.h"

#include "app/Forms.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "library/DefaultOptions.h"
#include "library/OptionsFile.h"
#include "students/FormMain.h"
#include "students/ReportViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

struct FormMainFixture : ::testing::Test {
    TestPlatform p;
    void SetUp() override {
        // The window is made by the form registry the first time it is asked for.
        registerForm(FormId::Main, [] { return new FormMain; });
        // Calibrated, so that no first-run calibration runs, and the gong is there.
        StudentOptionsRecord teacher = defaultStudentOptions();
        teacher.AnimationSpeed = 0;
        p.writeFile(QStringLiteral("teacher.lgn"), formatStudentOptions(teacher));
        writeSilentWav(p.path(QStringLiteral("aobj_gong.wav")), 0.01);
    }
    // Dropping every form makes the next test, or the next case of a looping test, build a fresh
    // window.
    void TearDown() override { resetForms(); }
    FormMain* show() {
        showForm(FormId::Main);
        auto* w = qobject_cast<FormMain*>(form(FormId::Main));
        // Two turns: the first paints the menu, the second runs what the window put off until
        // after painting.
        QApplication::processEvents();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(FormMainFixture, CoversTheWholeScreenWithTheMenuCentred) {
    // The window asks for full screen and sets the screen's geometry itself, so both must agree.
    p.screen.rect = QGuiApplication::primaryScreen()->geometry();
    FormMain* w = show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), p.screen.rect);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stepwick"));
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_TRUE(w->FrameMain->isVisible());
    const QRect frame = w->FrameMain->geometry();
    // Within a pixel, since centring on an odd size leaves a half pixel to round.
    EXPECT_NEAR(frame.center().x(), p.screen.rect.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), p.screen.rect.center().y(), 1);
    // 1800 x 1500 twips at 15 twips per pixel.
    EXPECT_EQ(w->ImageEnter->size(), QSize(120, 100));
}

TEST_F(FormMainFixture, TheMenuMakesNeitherTheOptionsNorTheActivityWindowButFillsTheRoster) {
    int made = 0;
    for (FormId id : {FormId::Options, FormId::Animation}) {
        registerForm(id, [&made] {
            ++made;
            return new QWidget;
        });
    }
    p.writeFile(QStringLiteral("Ann.lgn"), formatStudentOptions(defaultStudentOptions()));
    FormMain* w = show();
    EXPECT_TRUE(w->FrameMain->isVisible());
    EXPECT_EQ(made, 0);
    // With teacher.lgn and Ann.lgn written, two entries are expected once the menu has been drawn.
    EXPECT_EQ(w->ListLogon->count(), 2) << "the roster is read once the menu is drawn";
    // The options window is made when it is asked for.
    w->ImageOptions->click();
    EXPECT_TRUE(isFormLoaded(FormId::Options));
    EXPECT_EQ(made, 1);
}

// The menu is drawn before the data folder is listed for the roster and before the gong makes
// the audio output; Start before that reads the roster itself.
TEST_F(FormMainFixture, TheMenuIsDrawnBeforeTheRosterIsReadAndTheGongStarts) {
    struct FirstPaint : QObject {
        FormMain* window = nullptr;
        FakeWavePlayer* wave = nullptr;
        int paints = 0;
        qsizetype soundsThen = -1;
        int rosterThen = -1;
        bool eventFilter(QObject* watched, QEvent* e) override {
            // Records state only on the window's first paint; later paints leave the snapshot
            // alone.
            if (watched == window && e->type() == QEvent::Paint && paints++ == 0) {
                soundsThen = wave->log.size();
                rosterThen = window->ListLogon->count();
            }
            // Returning false lets the paint go on as normal.
            return false;
        }
    } watch;
    p.writeFile(QStringLiteral("Ann.lgn"), formatStudentOptions(defaultStudentOptions()));
    auto* w = qobject_cast<FormMain*>(form(FormId::Main));
    watch.window = w;
    watch.wave = &p.wave;
    w->installEventFilter(&watch);
    showForm(FormId::Main);
    // Waits at most 20 × 10 ms for the gong to be asked for.
    for (int i = 0; i < 20 && p.wave.log.isEmpty(); ++i) QTest::qWait(10);
    w->removeEventFilter(&watch);
    ASSERT_GT(watch.paints, 0);
    // At first paint no sound had been asked for and the roster was still empty.
    EXPECT_EQ(watch.soundsThen, 0);
    EXPECT_EQ(watch.rosterThen, 0);
    // The gong is the only sound, and it is played asynchronously.
    EXPECT_EQ(p.wave.log, QStringList{QStringLiteral("async ") + p.path(QStringLiteral("aobj_gong.wav"))});
    EXPECT_EQ(w->ListLogon->count(), 2);
}

TEST_F(FormMainFixture, StartBeforeTheMenuIsDrawnReadsTheRosterItself) {
    p.writeFile(QStringLiteral("Ann.lgn"), formatStudentOptions(defaultStudentOptions()));
    auto* w = qobject_cast<FormMain*>(form(FormId::Main));
    showForm(FormId::Main);
    // Activation alone does not fill the roster while the menu has not yet painted.
    w->Form_Activate();
    ASSERT_EQ(w->ListLogon->count(), 0);
    // Start finds the roster empty and reads the data folder itself before showing the logon
    // panel.
    w->ImageEnter->click();
    EXPECT_EQ(w->ListLogon->count(), 2);
    EXPECT_TRUE(w->FrameStartLogon->isVisible());
}

TEST_F(FormMainFixture, EveryButtonHasItsWordsAsAccessibleName) {
    FormMain* w = show();
    const struct {
        const char* name;
        const char* words;
    } buttons[] = {{"ImageEnter", "Start"},
                   {"ImageOptions", "Options"},
                   {"ImageQuit", "Quit"},
                   {"ImageButTask", "Task Maker"},
                   {"PicButStudent", "View Data / Delete / Add Student"},
                   {"ImageUserGuide", "User Guide"},
                   {"ImageCredits", "Credits"}};
    for (const auto& b : buttons) {
        // Found by object name, so a renamed button fails here rather than being skipped.
        auto* button = w->findChild<PictureButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->accessibleName(), QString::fromLatin1(b.words));
        EXPECT_TRUE(button->isVisible()) << b.name;
    }
}

TEST_F(FormMainFixture, RendersOffscreenWithReadableButtonsWithoutPictures) {
    FormMain* w = show();
    // Grabs the widget tree as an image; this needs no real display.
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Without the shipped pictures every button still shows a light face with its label.
    const QRect r = w->ImageEnter->geometry().translated(w->FrameMain->pos());
    // A point 10 px inside the Start button's left edge, on its vertical centre, must be light:
    // the drawn face, not the black background.
    const QColor face = shot.pixelColor(r.left() + 10, r.center().y());
    EXPECT_GT(face.lightness(), 150);
    // The window's corner, outside the menu frame, is black.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::black));
}

TEST_F(FormMainFixture, UserGuideAndCreditsOpenWithTheDesktop) {
    p.writeFile(QStringLiteral("aobj_user_guide.htm"), "<html><body><h1>Guide</h1></body></html>");
    p.writeFile(QStringLiteral("aobj_credits.htm"), "<html><body><p>Thanks</p></body></html>");
    FormMain* w = show();
    QTest::mouseClick(w->ImageUserGuide, Qt::LeftButton);
    QTest::mouseClick(w->ImageCredits, Qt::LeftButton);
    // Both clicks handed a page to the desktop, in click order.
    ASSERT_EQ(p.shell.opened.size(), 2);
    EXPECT_TRUE(p.shell.opened[0].endsWith(QStringLiteral("/aobj_user_guide.htm")));
    EXPECT_TRUE(p.shell.opened[1].endsWith(QStringLiteral("/aobj_credits.htm")));
    EXPECT_TRUE(p.shell.opened[0].startsWith(AppFolder));
    // With the desktop opening both pages, the built-in viewer is never made.
    EXPECT_EQ(w->reportViewer(), nullptr);
}

// Without a web browser (the desktop cannot be asked, or it finds no program) the pages show in
// the program's own viewer, which says why; a spreadsheet nothing opens is reported with its folder.
TEST_F(FormMainFixture, PagesTheDesktopCannotOpenShowInTheProgramsViewer) {
    p.writeFile(QStringLiteral("aobj_user_guide.htm"), "<html><body><h1>Guide</h1><p>Step one</p></body></html>");
    p.writeFile(QStringLiteral("aobj_credits.htm"), "<html><body><p>Thanks to all</p></body></html>");
    FormMain* w = show();
    // Messages raised while showing the menu are dropped, so only the page clicks are checked.
    p.messages.texts.clear();
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "no program found" : "no desktop opener");
        // First pass: the desktop call fails outright. Second pass: it reports success and then
        // finds no program.
        p.shell.result = later;
        p.shell.failsLater = later;
        QTest::mouseClick(w->ImageUserGuide, Qt::LeftButton);
        ASSERT_NE(w->reportViewer(), nullptr);
        EXPECT_TRUE(w->reportViewer()->isVisible());
        EXPECT_EQ(w->reportViewer()->windowTitle(), QStringLiteral("User Guide"));
        EXPECT_TRUE(w->reportViewer()->TextPage->toPlainText().contains(QStringLiteral("Step one")));
        // The viewer's note names the page file it is showing.
        EXPECT_TRUE(w->reportViewer()->LabNote->text().contains(QStringLiteral("aobj_user_guide.htm")))
            << w->reportViewer()->LabNote->text().toStdString();
        QTest::mouseClick(w->ImageCredits, Qt::LeftButton);
        EXPECT_TRUE(w->reportViewer()->TextPage->toPlainText().contains(QStringLiteral("Thanks to all")));
        // Closed so the next pass checks that clicking the page shows the viewer again.
        w->reportViewer()->close();
    }
    // In both passes the fallback happened without a message box.
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();

    // A page missing from the data folder is said to be missing.
    QFile::remove(p.path(QStringLiteral("aobj_credits.htm")));
    QTest::mouseClick(w->ImageCredits, Qt::LeftButton);
    ASSERT_EQ(p.messages.texts.size(), 1);
    // The message gives the data folder with the platform's native separators.
    EXPECT_EQ(p.messages.texts[0], QStringLiteral("aobj_credits.htm is missing from the data folder %1.")
                                       .arg(QDir::toNativeSeparators(AppFolder)));
}

TEST_F(FormMainFixture, QuitEndsTheEventLoop) {
    FormMain* w = show();
    // Queued with a zero delay, so the click happens inside the event loop started below.
    QTimer::singleShot(0, w, [w] { QTest::mouseClick(w->ImageQuit, Qt::LeftButton); });
    QTimer watchdog;
    bool timedOut = false;
    watchdog.setSingleShot(true);
    // The watchdog ends the loop with code 1 after 5 s, so a Quit that does not work fails instead
    // of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(5000);
    // Exit code 0 can only come from Quit, since the watchdog exits with 1.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

}  // namespace

namespace {

TEST_F(FormMainFixture, LogoFollowsTheEditionFile) {
    QImage kestrel(40, 20, QImage::Format_RGB32);
    kestrel.fill(Qt::red);
    kestrel.save(p.path("aobj_logo_kestrel.jpg"), "JPG");
    QImage larkin(40, 20, QImage::Format_RGB32);
    larkin.fill(Qt::green);
    larkin.save(p.path("aobj_logo_larkin.jpg"), "JPG");
    const struct {
        const char* file;
        std::int16_t edition;
        const char* logo;
    } cases[] = {{" 1 \r\n", 1, "aobj_logo_kestrel.jpg"},
                 {"2", 2, "aobj_logo_larkin.jpg"},
                 {"  7  \r\n", 7, "aobj_logo_larkin.jpg"}};
    for (const auto& c : cases) {
        p.writeFile("aobj_prog_type.cfg", c.file);
        FormMain* w = show();
        // Activation reads the edition file and sets the banner.
        w->Form_Activate();
        EXPECT_EQ(Edition, c.edition) << c.file;
        EXPECT_TRUE(w->ImageBanner->picturePath().endsWith(QLatin1String(c.logo))) << c.file;
        // A new window and a rerun SetUp give the next case a clean start; SetUp rewrites the
        // teacher file and registers FormMain again.
        resetForms();
        SetUp();
    }
    EXPECT_TRUE(p.messages.texts.isEmpty());
}

TEST_F(FormMainFixture, DamagedEditionFileIsReportedAndTheWindowStillShows) {
    // Text instead of a number.
    p.writeFile("aobj_prog_type.cfg", "Kestrel\r\n");
    FormMain* w = show();
    w->Form_Activate();
    ASSERT_FALSE(p.messages.texts.isEmpty());
    EXPECT_TRUE(p.messages.texts.first().contains(QLatin1String("aobj_prog_type.cfg")))
        << p.messages.texts.first().toStdString();
    // The message names the file and quotes the value that is not a number.
    EXPECT_TRUE(p.messages.texts.first().contains(QLatin1String("'Kestrel' is not a number")));
    // The edition stays 1 and the menu still shows.
    EXPECT_EQ(Edition, 1);
    EXPECT_TRUE(w->FrameMain->isVisible());
}

}  // namespace
