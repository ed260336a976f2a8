/*
 * Checks playWaveAsync and stopWave against TestPlatform's fake wave player and message list. A
 * name that is not an existing file gives one message naming it as passed, and a found file plays
 * by its absolute path. A new sound replaces the current one, and stopping plays com_stop.wav in
 * its place.
 */
#include "TestPlatform.h"

#include "audio/Sound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

namespace {

const QString kDontLoop = QStringLiteral("DONT_LOOP");

TEST(Sound, MissingFileIsReportedByTheNameAsPassedAndNothingPlays) {
    TestPlatform p;
    // A folder named like a sound file, so a path that exists but is not a file is tested too.
    QDir(p.folder.path()).mkdir(QStringLiteral("folder.wav"));
    const QStringList names = {QStringLiteral("aobj_gone.wav"), p.path(QStringLiteral("aobj_gone.wav")),
                               QStringLiteral("folder.wav"), QString()};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The messages are cleared for each name, so exactly one message per call is expected.
        p.messages.texts.clear();
        playWaveAsync(name, kDontLoop);
        EXPECT_EQ(p.messages.texts, QStringList({QStringLiteral("Couldn't find file ") + name}));
        EXPECT_TRUE(p.wave.log.isEmpty());
    }
}

TEST(Sound, FoundFilePlaysByItsAbsolutePath) {
    TestPlatform p;
    ASSERT_TRUE(writeSilentWav(p.path(QStringLiteral("aobj_gong.wav")), 0.1));
    const QString full = p.path(QStringLiteral("aobj_gong.wav"));

    playWaveAsync(full, kDontLoop);
    // A relative name plays by its full path, and the LOOP flag adds loop to the logged line.
    playWaveAsync(QStringLiteral("aobj_gong.wav"), QStringLiteral("LOOP"));

    EXPECT_EQ(p.wave.log, QStringList({QStringLiteral("async ") + full,
                                       QStringLiteral("async ") + full + QStringLiteral(" loop")}));
    EXPECT_TRUE(p.messages.texts.isEmpty());
}

TEST(Sound, AsynchronousSoundsCutEachOtherOffAndStopWaveCutsThem) {
    TestPlatform p;
    for (const char* name : {"a.wav", "b.wav", "com_stop.wav"}) {
        ASSERT_TRUE(writeSilentWav(p.path(QString::fromLatin1(name)), 0.1));
    }
    playWaveAsync(QStringLiteral("a.wav"), kDontLoop);
    playWaveAsync(QStringLiteral("b.wav"), kDontLoop);
    EXPECT_EQ(p.wave.current, p.path(QStringLiteral("b.wav")));

    // The short stop sound is started in their place.
    stopWave();
    EXPECT_EQ(p.wave.current, p.path(QStringLiteral("com_stop.wav")));
    EXPECT_EQ(p.wave.log.last(), QStringLiteral("async ") + p.path(QStringLiteral("com_stop.wav")));
    EXPECT_TRUE(p.messages.texts.isEmpty());
}

TEST(Sound, StopWaveWithoutItsStopSoundSaysSoAndStillStops) {
    TestPlatform p;
    ASSERT_TRUE(writeSilentWav(p.path(QStringLiteral("a.wav")), 0.1));
    playWaveAsync(QStringLiteral("a.wav"), kDontLoop);

    stopWave();

    // Without com_stop.wav the user is told, and the current sound still ends.
    EXPECT_EQ(p.messages.texts, QStringList{QStringLiteral("Couldn't find file com_stop.wav")});
    EXPECT_TRUE(p.wave.current.isEmpty());
}

}  // namespace
