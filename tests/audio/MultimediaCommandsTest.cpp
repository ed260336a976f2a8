/*
 * Checks the string-command interface to multimedia devices, run against TestPlatform's fake
 * audio. It covers opening, playing and polling a sound, the codes and untouched replies of
 * failing commands, how a reply is written into a caller's fixed-size buffer, and the command
 * sequence the recording helpers send. The fixture hooks multimedia()'s observer and the event
 * pump's script into one trace list, so commands and event passes can be checked in order. Device
 * bookkeeping is checked on two sides: openDeviceCount() in the command layer, and openDevices and
 * log in the fake audio.
 */
#include "TestPlatform.h"

#include "audio/MultimediaCommands.h"
#include "audio/Recording.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

// The command is sent with a trailing blank, which must still parse.
const QString kStatus = QStringLiteral("status soundfile mode ");

// A 255-character reply buffer of blanks; a command that writes nothing leaves it equal to a fresh
// blanks().
QString blanks() { return QString(255, u' '); }

// A test platform whose multimedia commands are recorded in order, together with each pass of
// the event pump, and whose devices are all closed again at the end.
class MultimediaTest : public ::testing::Test {
protected:
    MultimediaTest() {
        multimedia().observer = [this](const QString& command) { trace.append(command); };
        p.pump.script = [this](bool isWait) {
            trace.append(isWait ? QStringLiteral("(wait)") : QStringLiteral("(events)"));
        };
    }
    // The observer is cleared before the final close, so that command stays out of the trace;
    // closing all devices keeps a device opened by one test from staying open in multimedia() for
    // the next.
    ~MultimediaTest() override {
        multimedia().observer = nullptr;
        mciSendString(QStringLiteral("close all"));
    }

    // Adds a wave of the given length to the fake audio and returns its full path; a failed add is
    // reported, but the test goes on.
    QString wave(const QString& name, double seconds) {
        EXPECT_TRUE(p.audio.addWave(p.path(name), seconds));
        return p.path(name);
    }

    QString status() {
        QString reply = blanks();
        mciSendString(kStatus, reply);
        return modeFromReply(reply);
    }

    TestPlatform p;
    QStringList trace;
};

TEST_F(MultimediaTest, PlaybackIsPolledUntilItStops) {
    const QString path = wave(QStringLiteral("aobj_how_did.wav"), 1.0);

    EXPECT_EQ(mciSendString(QStringLiteral("close all")), MciOk);
    EXPECT_EQ(mciSendString(QStringLiteral("open \"") + path + QStringLiteral("\" alias soundfile ")), MciOk);
    EXPECT_EQ(mciSendString(QStringLiteral("play soundfile")), MciOk);

    QString reply = blanks();
    // The 8 characters written are the seven of playing plus a NUL terminator; the other 247
    // blanks stay as they were.
    EXPECT_EQ(mciSendString(kStatus, reply), MciOk);
    // The reply ends at a NUL; the rest of the buffer is untouched.
    EXPECT_EQ(reply.left(8), QStringLiteral("playing") + QChar(u'\0'));
    EXPECT_EQ(reply.mid(8), QString(255 - 8, u' '));
    EXPECT_EQ(modeFromReply(reply), QStringLiteral("playing"));

    // The fake clock passes the one-second length of the wave, so the next poll finds the sound
    // stopped.
    p.clock.advance(1.0);
    EXPECT_EQ(status(), QStringLiteral("stopped"));

    EXPECT_EQ(mciSendString(QStringLiteral("close all")), MciOk);
    EXPECT_EQ(p.audio.openDevices, 0);
    EXPECT_EQ(multimedia().openDeviceCount(), 0);
    EXPECT_EQ(p.audio.log.first(), QStringLiteral("open ") + path);
    EXPECT_EQ(p.audio.log.last(), QStringLiteral("close ") + path);
}

TEST_F(MultimediaTest, BareAndBlankHoldingPathsOpenTheFileOfTheWorkingDirectory) {
    ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("my sounds")));
    const QString spaced = wave(QStringLiteral("my sounds/first step.wav"), 1.0);
    wave(QStringLiteral("bare.wav"), 1.0);

    // The quotes keep a path with blanks whole; the bare name is resolved against the working
    // folder and logged by its full path.
    EXPECT_EQ(mciSendString(QStringLiteral("open \"") + spaced + QStringLiteral("\" alias soundfile ")), MciOk);
    // Keywords and aliases match without regard to case: this opens alias Other, which close other
    // then finds.
    EXPECT_EQ(mciSendString(QStringLiteral("OPEN \"bare.wav\" ALIAS Other")), MciOk);
    EXPECT_EQ(p.audio.log, QStringList({QStringLiteral("open ") + spaced,
                                        QStringLiteral("open ") + p.path(QStringLiteral("bare.wav"))}));
    EXPECT_EQ(mciSendString(QStringLiteral("close other")), MciOk);
    EXPECT_EQ(multimedia().openDeviceCount(), 1);
}

TEST_F(MultimediaTest, FailingCommandsHaveNoEffect) {
    wave(QStringLiteral("a.wav"), 5.0);
    wave(QStringLiteral("garbled.wav"), 5.0);
    // Marks this existing file as one the fake audio cannot decode.
    p.audio.undecodable.insert(p.path(QStringLiteral("garbled.wav")));
    // Two devices are open, a sound and a recorder, so each failing case can be checked for
    // leaving the count at 2.
    ASSERT_EQ(mciSendString(QStringLiteral("open \"a.wav\" alias soundfile ")), MciOk);
    ASSERT_EQ(mciSendString(QStringLiteral("open new type waveaudio alias capture")), MciOk);
    const QStringList logBefore = p.audio.log;

    const struct {
        const char* command;
        MciError error;
    } cases[] = {
        {"", MciUnknownCommand},
        {"close", MciUnknownCommand},
        {"stop soundfile", MciUnknownCommand},
        {"pause soundfile", MciUnknownCommand},
        {"play other", MciNoSuchDevice},
        {"status other mode", MciNoSuchDevice},
        {"close other", MciNoSuchDevice},
        {"save other \"x.wav\"", MciNoSuchDevice},
        {"status soundfile position", MciUnknownCommand},
        {"play soundfile from 0", MciUnknownCommand},
        {"open \"missing.wav\" alias other ", MciCannotOpen},
        {"open \"garbled.wav\" alias other ", MciCannotOpen},
        {"open \"\" alias other", MciCannotOpen},
        {"open \"a.wav\" alias soundfile ", MciAliasInUse},
        {"open \"a.wav\" alias all", MciUnknownCommand},
        {"open \"a.wav\" type waveaudio alias other", MciUnknownCommand},
        {"open \"a.wav\"", MciUnknownCommand},
        {"open new type cdaudio alias other", MciUnknownCommand},
        {"open new type waveaudio alias capture", MciAliasInUse},
        {"record soundfile", MciUnsupported},
        {"set soundfile channels 1", MciUnsupported},
        {"play capture", MciUnsupported},
        {"set capture bitspersample 8", MciUnsupported},
        {"set capture samplespersec 44100", MciUnsupported},
        {"set capture channels 2", MciUnsupported},
        {"set capture volume 10", MciUnknownCommand},
        {"save capture", MciUnknownCommand},
    };
    // For every case: the expected error code, a reply buffer not written at all, and both devices
    // still open.
    for (const auto& c : cases) {
        const QString command = QString::fromLatin1(c.command);
        SCOPED_TRACE(command.toStdString());
        QString reply = blanks();
        EXPECT_EQ(mciSendString(command, reply), c.error);
        EXPECT_EQ(reply, blanks());
        EXPECT_EQ(multimedia().openDeviceCount(), 2);
    }
    EXPECT_EQ(p.audio.log.size(), logBefore.size() + 2);  // only the two failed opens
    EXPECT_EQ(p.audio.log.mid(logBefore.size()),
              QStringList({QStringLiteral("open failed ") + p.path(QStringLiteral("missing.wav")),
                           QStringLiteral("open failed ") + p.path(QStringLiteral("garbled.wav"))}));
    // The save to a missing device wrote no file.
    EXPECT_FALSE(QFileInfo::exists(p.path(QStringLiteral("x.wav"))));
}

TEST_F(MultimediaTest, ModeIsTheReplyBeforeItsFirstNul) {
    const QChar nul(u'\0');
    const struct {
        QString buffer;
        QString mode;
    } cases[] = {
        {QStringLiteral("playing") + nul + QString(247, u' '), QStringLiteral("playing")},
        {QStringLiteral("stopped") + nul + QStringLiteral("ing") + nul, QStringLiteral("stopped")},
        {nul + QStringLiteral("playing"), QStringLiteral("unknown")},
        {blanks(), blanks()},  // a failed status leaves the blanks, which is not "playing"
        {QStringLiteral("paused"), QStringLiteral("paused")},
    };
    // Traced: the text before the first NUL is the mode; a NUL in first place gives unknown; with
    // no NUL the whole buffer comes back, so a failed status reads as 255 blanks, not as playing.
    for (const auto& c : cases) EXPECT_EQ(modeFromReply(c.buffer), c.mode);
}

TEST_F(MultimediaTest, ReplyIsCutToFitItsBuffer) {
    wave(QStringLiteral("a.wav"), 5.0);
    ASSERT_EQ(mciSendString(QStringLiteral("open \"a.wav\" alias soundfile")), MciOk);
    ASSERT_EQ(mciSendString(QStringLiteral("play soundfile")), MciOk);

    // A four-character buffer takes three characters of playing plus the NUL terminator.
    QString small(4, u' ');
    EXPECT_EQ(mciSendString(kStatus, small), MciOk);
    EXPECT_EQ(small, QStringLiteral("pla") + QChar(u'\0'));
    // An empty buffer receives nothing and is not grown.
    QString none;
    EXPECT_EQ(mciSendString(kStatus, none), MciOk);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(MultimediaTest, RecordingSendsItsCommandsAndSavesToAPathWithBlanks) {
    ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("task pictures")));
    const QString target = p.path(QStringLiteral("task pictures/step one.wav"));

    startRecording();
    stopRecording(target);

    // Recording closes all devices, opens a new waveaudio capture device, sets 16-bit samples at
    // 22050 per second in mono, then records; stopping saves with the blank-holding path in quotes
    // and closes the capture device, with no event pass in between.
    EXPECT_EQ(trace, QStringList({
                         QStringLiteral("close all"),
                         QStringLiteral("open new type waveaudio alias capture"),
                         QStringLiteral("set capture bitspersample 16"),
                         QStringLiteral("set capture samplespersec 22050"),
                         QStringLiteral("set capture channels 1"),
                         QStringLiteral("record capture"),
                         QStringLiteral("save capture \"") + target + QStringLiteral("\""),
                         QStringLiteral("close capture"),
                     }));
    // The fake audio sees only the record, the save by full path and the closing of its recorder.
    EXPECT_EQ(p.audio.log, QStringList({QStringLiteral("record"), QStringLiteral("save ") + target,
                                        QStringLiteral("close recorder")}));
    EXPECT_TRUE(QFileInfo(target).isFile());
    EXPECT_EQ(multimedia().openDeviceCount(), 0);
}

TEST_F(MultimediaTest, RecordingStartClosesAPlaybackLeftOpen) {
    const QString path = wave(QStringLiteral("a.wav"), 5.0);
    ASSERT_EQ(mciSendString(QStringLiteral("open \"a.wav\" alias soundfile")), MciOk);
    startRecording();
    // Starting a recording closes the sound opened before it; the one device left in the command
    // layer is the capture device, which the fake audio does not count in openDevices.
    EXPECT_TRUE(p.audio.log.contains(QStringLiteral("close ") + path));
    EXPECT_EQ(multimedia().openDeviceCount(), 1);
    EXPECT_EQ(p.audio.openDevices, 0);
}

TEST_F(MultimediaTest, WithoutAMicrophoneOrARecordingNothingIsWrittenAndNothingSaid) {
    const QString target = p.path(QStringLiteral("temp.wav"));

    // Stopping when no recording runs: both commands fail.
    EXPECT_EQ(mciSendString(QStringLiteral("save capture \"") + target + QStringLiteral("\"")), MciNoSuchDevice);
    stopRecording(target);

    p.audio.hasMicrophone = false;
    startRecording();
    // Without a microphone, record on the capture device fails with MciDeviceFailed.
    EXPECT_EQ(mciSendString(QStringLiteral("record capture")), MciDeviceFailed);
    stopRecording(target);

    EXPECT_FALSE(QFileInfo::exists(target));
    // Neither failure produces a message for the user, and no device is left open.
    EXPECT_TRUE(p.messages.texts.isEmpty());
    EXPECT_EQ(multimedia().openDeviceCount(), 0);
}

TEST_F(MultimediaTest, ARecordingTellsWhatBecameOfItHowLoudItWasAndCanBeDropped) {
    const QString target = p.path(QStringLiteral("temp.wav"));
    // The level reads 0 whenever no recording runs, both before a start and after a stop.
    EXPECT_EQ(recordingLevel(), 0.0f);  // nothing records

    p.audio.recordedLevel = 0.25f;
    startRecording();
    EXPECT_FLOAT_EQ(recordingLevel(), 0.25f);
    // The result reports whether sound was recorded, whether it was saved, and the loudest level
    // heard.
    RecordingResult heard = stopRecording(target);
    EXPECT_TRUE(heard.recorded);
    EXPECT_TRUE(heard.saved);
    EXPECT_FLOAT_EQ(heard.peak, 0.25f);
    EXPECT_EQ(recordingLevel(), 0.0f);

    // A failed write: recorded, not saved, the file as it was.
    const QByteArray before = p.readFile(QStringLiteral("temp.wav"));
    // A save problem in the fake audio makes the write fail, and the earlier file's bytes must
    // stay exactly as they were.
    p.audio.saveProblem = QStringLiteral("The disk is full.");
    startRecording();
    RecordingResult full = stopRecording(target);
    EXPECT_TRUE(full.recorded);
    EXPECT_FALSE(full.saved);
    EXPECT_EQ(p.readFile(QStringLiteral("temp.wav")), before);
    p.audio.saveProblem.clear();

    p.audio.hasMicrophone = false;
    startRecording();
    // Without a microphone nothing is recorded, so nothing is saved and the peak is 0.
    RecordingResult none = stopRecording(target);
    EXPECT_FALSE(none.recorded);
    EXPECT_FALSE(none.saved);
    EXPECT_EQ(none.peak, 0.0f);

    // Dropped: released, nothing saved.
    p.audio.hasMicrophone = true;
    p.audio.log.clear();
    trace.clear();
    startRecording();
    // Discarding closes the capture device as its last command and never sends a save.
    discardRecording();
    EXPECT_EQ(trace.last(), QStringLiteral("close capture"));
    EXPECT_FALSE(p.audio.log.join(u' ').contains(QStringLiteral("save")));
    EXPECT_EQ(multimedia().openDeviceCount(), 0);
}

}  // namespace
