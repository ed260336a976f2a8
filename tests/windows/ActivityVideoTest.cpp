// The task's clip on the television panel with the fake media player: the announcement by
// edition, the four buttons, the wait, and clips that cannot play or never start.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "ActivityWorld.h"
#include "WarningLog.h"

namespace {

// Fixture for the clip tests: `layOut` sets `w` and the task, `play` runs a flow while a per-pass
// script watches the window, and the flags and times at the bottom carry what the script saw back
// to the test body.
struct ActivityVideo : ::testing::Test {
    ActivityWorld world;
    TestAnimation* w = nullptr;
    QString clip;

    ActivityVideo() {
        // The video announcement is not among the prompts ActivityWorld gives a length, so it gets
        // 0.05 s here: short enough to keep tests fast, long enough for a pump pass to see it
        // playing.
        world.p.audio.durations[world.p.path(QStringLiteral("aobj_video.wav"))] = 0.05;
        // Both buttons set to 1; the video-button test expects PicPlayVideo shown, and expects
        // PicPlayLesson shown only while ReviewButton is 1.
        StudentOptions.VideoButton = 1;
        StudentOptions.ReviewButton = 1;
        // Every clip the fake player runs lasts 3 s, which is the bound the elapsed-time checks
        // compare against.
        world.p.media.clipDuration = 3.0;
        // The full path, as the media log's "load " lines and the player's `failing` and
        // `stalling` keys use it.
        clip = world.p.path(QStringLiteral("clip.avi"));
    }

    // A task with a clip (a file that exists, or a name that does not) and an introduction.
    void layOut(const QString& video = QStringLiteral("clip.avi"), const QString& intro = QStringLiteral("None")) {
        const QString file = world.addTask(QStringLiteral("Tea"), 2);
        // Reads back the task addTask wrote so that only its video and introduction names change.
        TaskRecord task = *readTaskFile(file, TaskReaders::editor);
        task.TaskVideoFile = video;
        task.TaskIntroFile = intro;
        ASSERT_TRUE(writeTask(file, task));
        // Only the default name gets a file, so names such as "missing.avi" stay absent and
        // exercise the case without a clip.
        if (video == QStringLiteral("clip.avi")) world.p.writeFile(video, "not really a clip");
        // "gone.wav" never reaches here, because the announcement test passes "None" for it so
        // that no wave is written.
        if (intro != QStringLiteral("None")) world.p.audio.addWave(world.p.path(intro), 0.05);
        w = world.layOut(file);
        // Without this flag TestAnimation only counts the video and skips the real playback.
        w->realLessonAndVideo = true;
        // Logs from laying out are dropped, so later checks see only the playback under test.
        world.p.audio.log.clear();
        world.p.media.log.clear();
    }

    QString sentence() const {
        // Empty unless a sound is being waited for. Otherwise it is the last file opened, so after
        // the sound ends a stale name is not taken as current.
        if (WaitingForSound != 1) return {};
        const QStringList said = world.said();
        return said.isEmpty() ? QString() : said.back();
    }
    bool clipPlaying() const {
        // True only when the last media command was "play", so a later "pause" or "stop" makes it
        // false.
        return !world.p.media.log.isEmpty() && world.p.media.log.back() == QStringLiteral("play");
    }
    bool anyTvButtonShown() const {
        return !w->PicTvPause->isHidden() || !w->PicTvPlay->isHidden() || !w->PicTvRewind->isHidden() ||
               !w->PicTvSkip->isHidden();
    }

    // Runs a playback; the script acts once per pass, not nested inside its own clicks.
    void play(const std::function<void()>& playback, const std::function<void()>& onPass = {}) {
        // Clicks made by onPass can turn the pump again, which calls the script inside itself; the
        // flag makes such nested passes return at once.
        bool inScript = false;
        world.p.pump.script = [&](bool) {
            if (inScript) return;
            inScript = true;
            // These flags latch: once the panel or the early exit is seen on any pass, they stay
            // true.
            if (!w->PicTV->isHidden()) tvSeen = true;
            if (!w->PicExitEarly->isHidden()) earlyExitSeen = true;
            if (onPass) onPass();
            inScript = false;
        };
        startedAt = world.p.clock.monotonicSeconds();
        playback();
        endedAt = world.p.clock.monotonicSeconds();
        // The script captures `inScript` and `onPass` by reference, and both die with this call,
        // so it must be cleared before any later pumping.
        world.p.pump.script = nullptr;
    }
    void beforeTask(const std::function<void()>& onPass = {}) {
        play([this] { world.runFlow(w, w->playVideoBeforeTask()); }, onPass);
    }
    void fromButton(const std::function<void()>& onPass = {}) {
        play(
            [this] {
                // The button asks for the clip while the student is waited for; the run plays it
                // at its next wait.
                w->run().setPhase(activity::Phase::Waiting);
                QTest::mouseClick(w->PicPlayVideo, Qt::LeftButton);
                // Serves the request the click queued; the flow ends once the clip's playback is
                // over.
                world.runFlow(w, w->servePlayRequests());
            },
            onPass);
    }

    // Set by play's script and never reset by it; a test that plays more than once resets them
    // itself.
    bool tvSeen = false;
    bool earlyExitSeen = false;
    // Read from the test platform's monotonic clock around the whole playback, so `endedAt -
    // startedAt` covers the announcement and the clip.
    double startedAt = 0;
    double endedAt = 0;
};

TEST_F(ActivityVideo, KestrelAnnouncesTheClipOnlyWhenTheTaskHasAnIntroductionLarkinAlways) {
    struct Case {
        std::int16_t edition;
        const char* intro;
        QStringList said;
    };
    const QString video = QStringLiteral("aobj_video.wav");
    const QString second = QStringLiteral("aobj_silence_1sec.wav");
    // Edition 1 announces the clip and then the introduction only when the introduction file
    // exists. Edition 2 announces the clip with or without an introduction, but never says the
    // introduction. Every case ends with the one-second silence.
    const Case cases[] = {
        {1, "intro.wav", {video, QStringLiteral("intro.wav"), second}},
        {1, "None", {second}},
        {1, "gone.wav", {second}},  // named, but the file is missing
        {2, "intro.wav", {video, second}},
        {2, "None", {video, second}},
    };
    for (const Case& c : cases) {
        Edition = c.edition;
        const QString intro = QString::fromLatin1(c.intro);
        // "gone.wav" is laid out as "None", so no wave is made; the name is then put on the loaded
        // Task, giving a named introduction whose file is missing.
        layOut(QStringLiteral("clip.avi"), intro == QStringLiteral("gone.wav") ? QStringLiteral("None") : intro);
        if (intro == QStringLiteral("gone.wav")) Task.TaskIntroFile = intro;
        beforeTask();
        EXPECT_EQ(world.said(), c.said) << c.edition << " " << c.intro;
        // The clip itself plays once in every case, whatever was announced.
        EXPECT_EQ(world.p.media.log.count(QStringLiteral("play")), 1) << c.edition << " " << c.intro;
    }
}

TEST_F(ActivityVideo, TheClipPlaysOnThePanelInTheMiddleOfTheScreenToItsEnd) {
    Edition = 1;
    layOut(QStringLiteral("clip.avi"), QStringLiteral("intro.wav"));
    bool buttonsDuringAnnouncement = false;
    bool announcementSeen = false;
    bool checkedWhilePlaying = false;
    beforeTask([&] {
        // Announcing means a sound is awaited before the clip's first "play".
        const bool announcing = !sentence().isEmpty() && !world.p.media.log.contains(QStringLiteral("play"));
        if (announcing && !w->PicTV->isHidden()) {
            announcementSeen = true;
            // Accumulated across passes, so one pass showing a TV button during the announcement
            // fails the test.
            buttonsDuringAnnouncement |= anyTvButtonShown();
        }
        // The layout checks run once, on the first pass where the clip is playing.
        if (checkedWhilePlaying || !clipPlaying()) return;
        checkedWhilePlaying = true;
        // 800 x 600 centred on the fake 1024 x 768 screen: (1024 − 800) / 2 = 112 and (768 − 600)
        // / 2 = 84.
        EXPECT_EQ(w->PicTV->geometry(), QRect(112, 84, 800, 600));
        EXPECT_TRUE(w->ImTV->isHidden());
        EXPECT_FALSE(w->PicTvPause->isHidden());
        EXPECT_TRUE(w->PicTvPlay->isHidden());
        EXPECT_FALSE(w->PicTvRewind->isHidden());
        EXPECT_FALSE(w->PicTvSkip->isHidden());
        // Play and Pause share one spot, with only one of them shown at a time.
        EXPECT_EQ(w->PicTvPlay->geometry(), w->PicTvPause->geometry());
        EXPECT_FALSE(w->PicExitEarly->isHidden());
        // Pinned to the top-right corner: x = 1023 is the last column of a 1024-pixel-wide screen.
        EXPECT_EQ(w->PicExitEarly->geometry().topRight(), QPoint(1023, 0));
        EXPECT_EQ(w->LabelTaskTitle->shownText(), QStringLiteral("Tea"));
    });
    EXPECT_TRUE(tvSeen);
    EXPECT_TRUE(announcementSeen);
    EXPECT_FALSE(buttonsDuringAnnouncement);
    EXPECT_TRUE(checkedWhilePlaying);
    // The player on the television's screen, 640 x 480 at (40, 60) of the panel; then stopped
    // and taken away.
    EXPECT_EQ(world.p.media.log,
              (QStringList{QStringLiteral("load ") + clip, QStringLiteral("display 40,60 640x480"),
                           QStringLiteral("play"), QStringLiteral("stop"), QStringLiteral("display none")}));
    // At least the fake clip's 3 s, so the wait lasted to the clip's end and was not cut short.
    EXPECT_GE(endedAt - startedAt, 3.0);
    EXPECT_TRUE(w->PicTV->isHidden());
    EXPECT_TRUE(w->PicExitEarly->isHidden());
    EXPECT_TRUE(w->PicPlayVideo->isHidden());
    // No sound is still awaited after the clip is over.
    EXPECT_EQ(WaitingForSound, 0);
}

TEST_F(ActivityVideo, TheEarlyExitDuringTheAnnouncementSilencesItAndTheClipNeverStarts) {
    Edition = 1;
    layOut(QStringLiteral("clip.avi"), QStringLiteral("intro.wav"));
    // The announcement is stretched to 30 s, so finishing in under 30 s shows the press cut it
    // off.
    world.p.audio.durations[world.p.path(QStringLiteral("aobj_video.wav"))] = 30.0;
    bool pressed = false;
    beforeTask([&] {
        // Presses once, while the clip's announcement is the sound being waited for.
        if (pressed || sentence() != QStringLiteral("aobj_video.wav")) return;
        pressed = true;
        QTest::mouseClick(w->PicExitEarly, Qt::LeftButton);
    });
    ASSERT_TRUE(pressed);
    EXPECT_LT(endedAt - startedAt, 30.0);
    EXPECT_EQ(world.said(), QStringList{QStringLiteral("aobj_video.wav")});  // not the introduction
    EXPECT_FALSE(world.p.media.log.contains(QStringLiteral("play")));
    // The press is recorded as a request to leave early, besides ending the announcement.
    EXPECT_EQ(ExitEarlyRequested, 1);
    EXPECT_TRUE(w->PicTV->isHidden());
}

TEST_F(ActivityVideo, TheEarlyExitWhileTheClipPlaysEndsIt) {
    layOut();
    bool pressed = false;
    beforeTask([&] {
        // Presses once, on the first pass with the clip playing.
        if (pressed || !clipPlaying()) return;
        pressed = true;
        QTest::mouseClick(w->PicExitEarly, Qt::LeftButton);
    });
    ASSERT_TRUE(pressed);
    // Under the clip's 3 s, so the press ended the clip before its end.
    EXPECT_LT(endedAt - startedAt, 3.0);
    EXPECT_TRUE(world.p.media.log.contains(QStringLiteral("stop")));
    EXPECT_EQ(ExitEarlyRequested, 1);
}

TEST_F(ActivityVideo, PausedTheWaitGoesOnThenRewindRestartsTheClipAndPlaysIt) {
    layOut();
    double pausedAt = -1;
    double rewoundAt = -1;
    bool playShownWhilePaused = false;
    beforeTask([&] {
        const double now = world.p.clock.monotonicSeconds();
        // Pauses once the clip has run more than a second.
        if (pausedAt < 0 && clipPlaying() && now - startedAt > 1.0) {
            pausedAt = now;
            QTest::mouseClick(w->PicTvPause, Qt::LeftButton);
            playShownWhilePaused = !w->PicTvPlay->isHidden() && w->PicTvPause->isHidden();
        }
        // Paused well past the clip's length, then rewound.
        if (pausedAt >= 0 && rewoundAt < 0 && now - pausedAt > 10.0) {
            rewoundAt = now;
            QTest::mouseClick(w->PicTvRewind, Qt::LeftButton);
        }
    });
    // The rewind must have happened, or the log check below would be meaningless.
    ASSERT_GE(rewoundAt, 0);
    EXPECT_TRUE(playShownWhilePaused);
    // The rewind clears the paused state.
    EXPECT_EQ(w->VideoPaused, 0);
    // The rewind reloads the clip and plays it from the start; the one "stop" comes only at the
    // real end.
    EXPECT_EQ(world.p.media.log,
              (QStringList{QStringLiteral("load ") + clip, QStringLiteral("display 40,60 640x480"),
                           QStringLiteral("play"), QStringLiteral("pause"), QStringLiteral("load ") + clip,
                           QStringLiteral("play"), QStringLiteral("stop"), QStringLiteral("display none")}));
    // The whole clip again from the rewind.
    EXPECT_GE(endedAt - rewoundAt, 3.0);
}

TEST_F(ActivityVideo, PauseAndPlayResumeTheClip) {
    layOut();
    bool paused = false;
    bool resumed = false;
    fromButton([&] {
        if (!paused && clipPlaying()) {
            paused = true;
            QTest::mouseClick(w->PicTvPause, Qt::LeftButton);
        } else if (paused && !resumed && w->VideoPaused == 1) {
            resumed = true;
            QTest::mouseClick(w->PicTvPlay, Qt::LeftButton);
            EXPECT_TRUE(w->PicTvPlay->isHidden());
            EXPECT_FALSE(w->PicTvPause->isHidden());
        }
    });
    EXPECT_TRUE(resumed);
    // Entries 0 and 1 are the load and the display, so entries 2 to 4 are the play, pause and
    // play.
    EXPECT_EQ(world.p.media.log.mid(2, 3),
              (QStringList{QStringLiteral("play"), QStringLiteral("pause"), QStringLiteral("play")}));
    // The pause adds to the time, so the whole run still lasts at least the clip's 3 s.
    EXPECT_GE(endedAt - startedAt, 3.0);
}

TEST_F(ActivityVideo, SkipEndsTheClip) {
    layOut();
    bool pressed = false;
    fromButton([&] {
        if (pressed || !clipPlaying()) return;
        pressed = true;
        QTest::mouseClick(w->PicTvSkip, Qt::LeftButton);
    });
    ASSERT_TRUE(pressed);
    // Under 3 s, so Skip ended the clip early.
    EXPECT_LT(endedAt - startedAt, 3.0);
    EXPECT_EQ(w->VideoSkipped, 1);
    EXPECT_TRUE(world.p.media.log.contains(QStringLiteral("stop")));
    EXPECT_TRUE(w->PicTV->isHidden());
}

TEST_F(ActivityVideo, WithoutAClipNothingIsShownBeforeTheTask) {
    // "None", an empty name and a name with no file must all behave as a task without a clip.
    for (const char* video : {"None", "", "missing.avi"}) {
        layOut(QString::fromLatin1(video));
        // The latches persist across loop passes, so each case starts clean.
        tvSeen = false;
        earlyExitSeen = false;
        beforeTask();
        EXPECT_FALSE(tvSeen) << video;
        EXPECT_FALSE(earlyExitSeen) << video;
        EXPECT_TRUE(world.said().isEmpty()) << video;
        EXPECT_FALSE(world.p.media.log.contains(QStringLiteral("play"))) << video;
    }
}

TEST_F(ActivityVideo, FromTheVideoButtonTheStudentIsBackOnTheTaskWithTheButtonsTheOptionsGive) {
    for (const std::int16_t review : {1, 2}) {
        StudentOptions.ReviewButton = review;
        layOut();
        ASSERT_FALSE(w->PicPlayVideo->isHidden());
        bool exitHiddenWhilePlaying = false;
        fromButton([&] {
            // Overwritten on every playing pass, so it holds what the last pass with the clip
            // playing saw.
            if (clipPlaying()) exitHiddenWhilePlaying = w->PicExit->isHidden() && w->PicPlayLesson->isHidden();
        });
        EXPECT_TRUE(tvSeen);
        EXPECT_TRUE(exitHiddenWhilePlaying);
        EXPECT_FALSE(earlyExitSeen);             // no early exit during a task
        // Edition 1 (set by ActivityWorld) with no introduction says nothing before the clip.
        EXPECT_EQ(world.said(), QStringList{});  // Kestrel, no introduction: no announcement
        EXPECT_FALSE(w->PicExit->isHidden());
        EXPECT_FALSE(w->PicPlayVideo->isHidden());
        // Start Review comes back only when ReviewButton is 1; with 2 it stays hidden.
        EXPECT_EQ(w->PicPlayLesson->isHidden(), review != 1) << review;
        EXPECT_TRUE(w->PicTV->isHidden());
        // Both slots of the two-step task's board are shown again.
        for (int k = 1; k <= 2; ++k) EXPECT_FALSE(w->PicBase[k]->isHidden());
    }
}

TEST_F(ActivityVideo, AClipThatCannotPlayEndsTheWaitAtOnceWithAWarningNamingIt) {
    layOut();
    // The fake player reports this error when asked to play the clip.
    world.p.media.failing[clip] = QStringLiteral("Could not determine type of stream.");
    WarningLog warnings;
    fromButton();
    // Far below the clip's 3 s, so the failure ended the wait at once.
    EXPECT_LT(endedAt - startedAt, 0.1);
    const QStringList warned = warnings.containing(clip);
    // Exactly one warning names the clip, so the failure is reported once and not per retry.
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned[0].contains(QStringLiteral("Could not determine type of stream.")));
    EXPECT_TRUE(w->PicTV->isHidden());
    EXPECT_FALSE(w->PicExit->isHidden());
}

TEST_F(ActivityVideo, AClipThatStaysLoadingIsGivenUpAfterTheLoadTimeOut) {
    layOut();
    // The clip never leaves loading, so only the timeout can end the wait.
    world.p.media.stalling.insert(clip);
    WarningLog warnings;
    beforeTask();
    EXPECT_GE(endedAt - startedAt, FormAnimation::kClipLoadTimeoutSeconds);
    // Between the timeout and the timeout plus 2 s: the wait is given up at the timeout and not
    // much later.
    EXPECT_LT(endedAt - startedAt, FormAnimation::kClipLoadTimeoutSeconds + 2.0);
    EXPECT_EQ(warnings.containing(clip).size(), 1);
    // The stalled clip is stopped when it is given up.
    EXPECT_TRUE(world.p.media.log.contains(QStringLiteral("stop")));
}

}  // namespace

namespace {

TEST(ActivityLessonAndVideoControls, EveryButtonReadsTheWordsOnItsPicture) {
    ActivityWorld world;
    TestAnimation* w = world.board();
    const std::pair<PictureButton*, const char*> buttons[] = {{w->PicPlayLesson, "Start Review"},
                                                              {w->PicStopLessonBut, "Stop"},
                                                              {w->PicTvPause, "Pause"},
                                                              {w->PicTvPlay, "Play"},
                                                              {w->PicTvRewind, "Rewind"},
                                                              {w->PicTvSkip, "Skip"},
                                                              {w->PicExitEarly, "Back to the Task Selection Menu"}};
    // The accessible name must equal the words on the button's picture, checked for each of the
    // seven buttons.
    for (const auto& [button, words] : buttons) EXPECT_EQ(button->accessibleName(), QString::fromLatin1(words));
}

}  // namespace
