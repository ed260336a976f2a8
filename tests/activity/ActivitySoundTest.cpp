/*
 * Tests of ActivitySound over the TestPlatform doubles. They cover how a prompt starts, how
 * narrating a step chooses between its recording, its phonetic text and its description, the
 * playlist doesntGoHere builds, and the timing of remindToPress. The tests set the globals
 * StudentOptions, SlotStep and Task directly. A recording counts as played when a line "async
 * <path>" appears in p.wave.log. The fixture turns narration on and writes the com_stop.wav that
 * narration plays to cut off a prompt still sounding.
 */
#include "TestPlatform.h"

#include "activity/ActivitySound.h"
#include "app/Globvars.h"
#include "audio/MultimediaCommands.h"

#include <gtest/gtest.h>

namespace {

const QString kDontLoop = QStringLiteral("DONT_LOOP");

// The activity's sound operations over the doubles. Every multimedia command goes to a trace,
// and every waiting pass notes whether WaitingForSound was set while it ran.
class ActivitySoundTest : public ::testing::Test {
protected:
    ActivitySoundTest() {
        // Every multimedia command is recorded; the destructor clears the observer and closes
        // every device, so the next test starts with neither.
        multimedia().observer = [this](const QString& command) { commands.append(command); };
        // Runs on each pass of the pump; waiting passes note WaitingForSound, and onPass lets a
        // test act in the middle of a pass.
        p.pump.script = [this](bool isWait) {
            if (isWait) waitingDuringWaits.append(WaitingForSound);
            if (onPass) onPass(isWait);
        };
        // Narration 1 is on; the tests below show that 2 turns it off.
        StudentOptions.Narration = 1;
        EXPECT_TRUE(writeSilentWav(p.path(QStringLiteral("com_stop.wav")), 0.05));
    }
    ~ActivitySoundTest() override {
        multimedia().observer = nullptr;
        mciSendString(QStringLiteral("close all"));
    }

    // A recording in AppFolder that plays for the given seconds.
    QString recording(const QString& name, double seconds) {
        // The audio double is given the recording's length; a failure here shows up in the test
        // that asked for it.
        EXPECT_TRUE(p.audio.addWave(p.path(name), seconds));
        return p.path(name);
    }

    // Puts step `step` into slot `slot` with the given texts; the recording may be missing.
    void placeStep(int slot, int step, const QString& wave, const QString& phonetic, const QString& description) {
        // SlotStep maps a slot on the board to a step, and the Task arrays are indexed by step, so
        // slot and step may differ.
        SlotStep[slot] = static_cast<std::int16_t>(step);
        Task.StepWaveFile[step] = wave;
        Task.StepPhonetic[step] = phonetic;
        Task.StepDescription[step] = description;
    }

    // The files opened for playback, in order.
    QStringList opened() const {
        QStringList files;
        for (const QString& line : p.audio.log) {
            // "open " is five characters, so mid(5) leaves the file's path.
            if (line.startsWith(QStringLiteral("open "))) files.append(line.mid(5));
        }
        return files;
    }

    TestPlatform p;
    ActivitySound sound;
    QStringList commands;
    QList<int> waitingDuringWaits;
    std::function<void(bool)> onPass;
};

TEST_F(ActivitySoundTest, StartSilencesSpeechThenStartsThePrompt) {
    const QString path = recording(QStringLiteral("aobj_drop_pic.wav"), 0.2);
    p.speech.speaking = true;
    sound.sequence_wave_start(path, kDontLoop);
    EXPECT_FALSE(p.speech.speaking);
    EXPECT_EQ(p.wave.log, QStringList{QStringLiteral("async ") + path});

    // A missing file starts nothing and is reported to the user as a message naming its path.
    sound.sequence_wave_start(p.path(QStringLiteral("gone.wav")), kDontLoop);
    EXPECT_EQ(p.messages.texts,
              QStringList{QStringLiteral("Couldn't find file ") + p.path(QStringLiteral("gone.wav"))});
}

TEST_F(ActivitySoundTest, NarrateStepPlaysTheRecordingOnceUntilTheMarkIsCleared) {
    const QString wave = recording(QStringLiteral("pic_12.wav"), 1.0);
    placeStep(2, 3, wave, QStringLiteral("None"), QStringLiteral("Rinse"));
    sound.LastNarratedPicture = -1;

    sound.narrateStep(2);
    // The second call with the same slot plays nothing, since LastNarratedPicture already names
    // it.
    sound.narrateStep(2);
    EXPECT_EQ(p.wave.log, QStringList{QStringLiteral("async ") + wave});
    EXPECT_EQ(sound.LastNarratedPicture, 2);

    sound.LastNarratedPicture = -1;  // a move into a box clears the mark
    sound.narrateStep(2);
    EXPECT_EQ(p.wave.log.size(), 2);
    // The recording exists, so both narrations play it and nothing is spoken.
    EXPECT_TRUE(p.speech.spoken.isEmpty());
}

TEST_F(ActivitySoundTest, NarrateStepWithoutARecordingSpeaksThePhoneticTextOrTheDescription) {
    const struct {
        const char* phonetic;
        const char* spoken;
    } cases[] = {
        {"Rinse your hands", "Rinse your hands"},
        {"None", "Turn on the water"},
        {"", "Turn on the water"},
        {"none", "none"},  // only the exact word stands for no text
    };
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phonetic);
        ++slot;
        // The recording named here is never added, so narration falls back to speech; the phonetic
        // text "None" or "" gives way to the description.
        placeStep(slot, slot, p.path(QStringLiteral("None")), QString::fromUtf8(c.phonetic),
                  QStringLiteral("Turn on the water"));
        p.speech.speaking = true;
        const int stopsBefore = p.speech.stops;
        p.wave.log.clear();

        sound.narrateStep(slot);

        EXPECT_EQ(p.speech.spoken.last(), QString::fromUtf8(c.spoken));
        // Speaking was set before each call, so the speech double must have been stopped at least
        // once.
        EXPECT_GE(p.speech.stops, stopsBefore + 1);
        // Any prompt still sounding is cut off before the speech starts.
        EXPECT_EQ(p.wave.log, QStringList{QStringLiteral("async ") + p.path(QStringLiteral("com_stop.wav"))});
    }
    // One utterance per case; a missing step recording is not reported, unlike a missing prompt in
    // sequence_wave_start.
    EXPECT_EQ(p.speech.spoken.size(), 4);
    EXPECT_TRUE(p.messages.texts.isEmpty());
}

TEST_F(ActivitySoundTest, NarrateStepDoesNothingWithNarrationOffOrOutsideTheRow) {
    placeStep(1, 1, QString(), QStringLiteral("Dry"), QStringLiteral("Dry"));
    StudentOptions.Narration = 2;
    sound.narrateStep(1);
    // With narration off the mark keeps the -1 it has on a new ActivitySound.
    EXPECT_EQ(sound.LastNarratedPicture, -1);

    StudentOptions.Narration = 1;
    // Slot 0, a negative slot, 11 and 1000 produce neither speech nor a recording.
    for (int slot : {0, -1, 11, 1000}) sound.narrateStep(slot);
    EXPECT_TRUE(p.speech.spoken.isEmpty());
    EXPECT_TRUE(p.wave.log.isEmpty());
}

TEST_F(ActivitySoundTest, DoesntGoHereUsesTheStepRecordingOrTheGenericSentence) {
    const QString doesnt = recording(QStringLiteral("aobj_doesnt_go_here.wav"), 1.0);
    const QString thisDoesnt = recording(QStringLiteral("aobj_this_doesnt_go_here.wav"), 1.5);
    const QString own = recording(QStringLiteral("pic_7.wav"), 0.8);
    placeStep(1, 4, own, QStringLiteral("Soap"), QStringLiteral("Soap"));
    placeStep(2, 5, p.path(QStringLiteral("pic_8.wav")), QStringLiteral("Dry"), QStringLiteral("Dry"));

    // A step with its own recording gets that recording and then the generic sentence; a step
    // whose recording is missing gets the "this doesn't go here" sentence alone.
    EXPECT_EQ(sound.doesntGoHere(1), QStringList({own, doesnt}));
    EXPECT_EQ(sound.doesntGoHere(2), QStringList{thisDoesnt});

    StudentOptions.Narration = 2;
    EXPECT_TRUE(sound.doesntGoHere(1).isEmpty());
    EXPECT_TRUE(sound.doesntGoHere(2).isEmpty());
}

TEST_F(ActivitySoundTest, RemindToPressRepeatsEveryPressReminderSeconds) {
    recording(QStringLiteral("aobj_press.wav"), 1.0);
    StudentOptions.PressReminderSeconds = 10;
    for (const std::int16_t reminder : {std::int16_t{1}, std::int16_t{0}, std::int16_t{2}}) {
        SCOPED_TRACE(reminder);
        StudentOptions.PressReminder = reminder;
        p.wave.log.clear();
        // Times come from the clock's timer(), seconds since midnight.
        sound.LastActivityTime = p.clock.timer();
        // A student who does nothing for 35 seconds, with the wait calling in every 100 ms.
        QList<int> remindedAt;
        for (int tenth = 1; tenth <= 350; ++tenth) {
            p.clock.advance(0.1);
            const qsizetype before = p.wave.log.size();
            sound.remindToPress();
            if (p.wave.log.size() > before) remindedAt.append(tenth);
        }
        // Reminder settings 1 and 0 both remind; 2 never does.
        if (reminder == 2) {
            EXPECT_TRUE(remindedAt.isEmpty());
        } else {
            // Each reminder starts the count again, so with a check every 0.1 s they land near
            // 10.1, 20.2 and 30.3 s; the tolerance widens because the overshoot adds up.
            ASSERT_EQ(remindedAt.size(), 3);
            EXPECT_NEAR(remindedAt[0], 101, 1);
            EXPECT_NEAR(remindedAt[1], 202, 2);
            EXPECT_NEAR(remindedAt[2], 303, 3);
            EXPECT_EQ(p.wave.log.first(), QStringLiteral("async ") + p.path(QStringLiteral("aobj_press.wav")));
        }
    }
}

TEST_F(ActivitySoundTest, RemindToPressCarriesOnPastMidnight) {
    recording(QStringLiteral("aobj_press.wav"), 1.0);
    StudentOptions.PressReminder = 1;
    StudentOptions.PressReminderSeconds = 10;
    // Four seconds before midnight, where timer() wraps back to 0.
    p.clock.setTimeOfDay(86400.0 - 4.0);
    sound.LastActivityTime = p.clock.timer();

    p.clock.advance(8.0);  // 00:00:04, eight seconds on
    sound.remindToPress();
    EXPECT_TRUE(p.wave.log.isEmpty());
    // Eleven seconds on, timer() reads 86396 + 11 - 86400 = 7, so the reminder plays and
    // LastActivityTime becomes 7.
    p.clock.advance(3.0);
    sound.remindToPress();
    EXPECT_EQ(p.wave.log.size(), 1);
    EXPECT_NEAR(sound.LastActivityTime, 7.0f, 0.01f);
}

}  // namespace
