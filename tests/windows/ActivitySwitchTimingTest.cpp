// The student's switch timing in the activity, on the fake clock: which presses of Space, Enter
// and the mouse count under each setting of the access profile, and how timed scanning waits.
// Presses are key and mouse events queued as the window system delivers them, at chosen times.

#include <gtest/gtest.h>

#include <QCursor>
#include <QEvent>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActivityWorld.h"
#include "WindowInput.h"
#include "activity/ScanOrder.h"
#include "library/AccessProfileFile.h"

namespace {

using activity::Phase;

// One switch event at a time after the run began waiting for the student. Qt::Key_unknown is
// the mouse button, on the picture of slot 1 (method 2) or the window's background.
struct SwitchAt {
    int atMs;
    Qt::Key key;
    bool down;
};

// A press of `lengthMs` starting at `atMs`.
std::vector<SwitchAt> press(int atMs, Qt::Key key, int lengthMs) {
    return {{atMs, key, true}, {atMs + lengthMs, key, false}};
}

// Events of several presses (switches or the mouse) in time order.
template <typename Event>
std::vector<Event> inTimeOrder(std::initializer_list<std::vector<Event>> parts) {
    std::vector<Event> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    std::stable_sort(all.begin(), all.end(), [](const Event& a, const Event& b) { return a.atMs < b.atMs; });
    return all;
}

std::vector<SwitchAt> presses(std::initializer_list<std::vector<SwitchAt>> parts) { return inTimeOrder(parts); }

// What the board shows at a moment.
struct Seen {
    int atMs;
    int scanSlot;
    int pictureMoves;
    bool waitsForFirstPress = false;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{at " << s.atMs << " ms: slot " << s.scanSlot << ", moves " << s.pictureMoves
        << (s.waitsForFirstPress ? ", waits for the first press" : "") << "}";
}

struct SwitchTimingActivity : ::testing::Test {
    ActivityWorld world;
    TestAnimation* w = nullptr;
    std::int64_t originMs = -1;  // when the run first waited for the student

    void SetUp() override {
        world.p.pump.maxPasses = 400'000;
        // Judged when every box is filled: a chosen picture stays in its box and the highlight on
        // it, and a second choice of it would take it out again (two moves).
        StudentOptions.FeedbackMode = 1;
    }

    void useProfile(const AccessProfile& profile) const {
        world.p.writeFile(QStringLiteral("Ann.access"), formatAccessProfile(profile));
    }

    std::int64_t nowMs() { return std::llround(world.p.clock.monotonicSeconds() * 1000.0); }
    // The window system's time of an event queued now: its own clock, on the fake clock's pace.
    ulong eventTime() { return static_cast<ulong>(10'000 + nowMs()); }

    // Where the mouse presses: by default the picture of slot 1 (method 2) or the background.
    std::function<QPoint()> mouseAt;

    void queueSwitch(const SwitchAt& e) {
        if (e.key == Qt::Key_unknown) {
            QPoint at =
                StudentOptions.AccessMethod == 2 ? w->PicBase[1]->geometry().center() : QPoint(3, w->height() / 2);
            if (mouseAt) at = mouseAt();
            queueMouseEvent(w, e.down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                            e.down ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, eventTime());
        } else {
            queueKeyEventAt(w, e.down ? QEvent::KeyPress : QEvent::KeyRelease, e.key, eventTime());
        }
    }

    // Lays out a task of `steps` pictures as a run of it does.
    void prepare(int steps) {
        w = world.layOut(world.addTask(QStringLiteral("Cups"), steps));
        w->show();
    }

    // Runs the scanning or clicking task laid out: from the first turn the run waits for the
    // student, the events go in at their times; `look` sees every turn with the time since then.
    // The run is left by Exit at endMs.
    void play(const std::vector<SwitchAt>& events, int endMs, const std::function<void(int)>& look = nullptr) {
        std::size_t next = 0;
        world.p.pump.script = [&](bool) {
            if (originMs < 0) {
                if (w->phase() != Phase::FirstPress && w->phase() != Phase::Waiting) return;
                originMs = nowMs();
            }
            const int t = static_cast<int>(nowMs() - originMs);
            if (look) look(t);
            while (next < events.size() && events[next].atMs <= t) queueSwitch(events[next++]);
            if (t >= endMs && w->phase() != Phase::Idle) w->PicExit_Click();
        };
        world.runFlow(w, w->runScanningTask());
        world.p.pump.script = nullptr;
    }

    void runTask(int steps, const std::vector<SwitchAt>& events, int endMs,
                 const std::function<void(int)>& look = nullptr) {
        prepare(steps);
        play(events, endMs, look);
    }

    // Gives each step a recording of that length.
    void recordSteps(double seconds) {
        for (int s = 1; s <= Task.StepCount; ++s) {
            const QString file = world.p.path(QStringLiteral("step%1.wav").arg(s));
            writeSilentWav(file, seconds);
            world.p.audio.durations[file] = seconds;
            Task.StepWaveFile[s] = file;
        }
    }

    Seen seenAt(int t) { return {t, w->ScanSlot, PictureMoves, w->phase() == Phase::FirstPress}; }
};

// ---- Step scanning (method 1): Space moves the highlight, Enter places the picture ----

struct StepCase {
    const char* name;
    AccessProfile profile;
    std::vector<SwitchAt> events;
    std::vector<Seen> expected;  // what the board shows at those times
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

AccessProfile timing(int acceptanceMs, int ignoreRepeatsMs = 0, bool actOnRelease = false) {
    AccessProfile p;
    p.acceptanceMs = acceptanceMs;
    p.ignoreRepeatsMs = ignoreRepeatsMs;
    p.actOnRelease = actOnRelease;
    return p;
}

struct StepScanningPresses : SwitchTimingActivity, ::testing::WithParamInterface<StepCase> {};

TEST_P(StepScanningPresses, CountAsTheStudentsTimingSays) {
    const StepCase& c = GetParam();
    StudentOptions.AccessMethod = 1;
    useProfile(c.profile);
    std::vector<Seen> seen;
    std::size_t nextLook = 0;
    runTask(4, c.events, c.expected.back().atMs + 50, [&](int t) {
        while (nextLook < c.expected.size() && c.expected[nextLook].atMs <= t) {
            seen.push_back(seenAt(c.expected[nextLook].atMs));
            ++nextLook;
        }
    });
    EXPECT_EQ(seen, c.expected);
}

const Qt::Key Space = Qt::Key_Space;
const Qt::Key Enter = Qt::Key_Return;

INSTANTIATE_TEST_SUITE_P(
    Settings, StepScanningPresses,
    ::testing::Values(
        StepCase{"standard_settings_take_every_tap",
                 {},
                 presses({press(0, Space, 30), press(500, Space, 30), press(1000, Enter, 30)}),
                 {{400, 1, 0}, {900, 2, 0}, {1400, 2, 1}}},
        StepCase{"acceptance_300_ignores_100ms_taps_and_takes_400ms_presses",
                 timing(300),
                 presses({press(0, Space, 100), press(500, Space, 400), press(1500, Space, 100),
                          press(2000, Space, 400), press(3000, Enter, 100), press(3500, Enter, 400)}),
                 {{400, 0, 0, true}, {1400, 1, 0}, {1900, 1, 0}, {2900, 2, 0}, {3400, 2, 0}, {4300, 2, 1}}},
        StepCase{"acceptance_takes_the_press_once_held_long_enough_before_its_release",
                 timing(300),
                 presses({press(0, Space, 400), press(1000, Space, 2000)}),
                 {{1250, 1, 0}, {1400, 2, 0}}},
        StepCase{"on_release_a_press_as_long_as_the_acceptance_time_counts_and_a_shorter_one_not",
                 timing(300, 0, true),
                 presses({press(0, Space, 300), press(1000, Space, 295)}),
                 {{900, 1, 0}, {1900, 1, 0}}},
        StepCase{"ignore_repeats_200_two_enter_presses_50ms_apart_place_one_picture",
                 timing(0, 200),
                 presses({press(0, Space, 50), press(1000, Enter, 50), press(1100, Enter, 50)}),
                 {{1500, 1, 1}}},
        StepCase{"ignore_repeats_200_a_bounce_of_space_moves_once_and_a_later_press_again",
                 timing(0, 200),
                 presses({press(0, Space, 50), press(1000, Space, 50), press(1100, Space, 50), press(1400, Space, 50)}),
                 {{1300, 2, 0}, {1600, 3, 0}}},
        StepCase{"a_bounce_of_one_switch_does_not_hide_a_press_of_the_other",
                 timing(0, 200),
                 presses({press(0, Space, 50), press(1000, Space, 50), press(1080, Enter, 50)}),
                 {{1500, 2, 1}}},
        StepCase{"act_on_release_moves_when_the_switch_is_let_go",
                 timing(0, 0, true),
                 presses({press(0, Space, 50), press(1000, Space, 1500)}),
                 {{2400, 1, 0}, {2600, 2, 0}}},
        StepCase{"act_on_release_with_acceptance_ignores_a_short_hold",
                 timing(300, 0, true),
                 presses({press(0, Space, 400), press(1000, Space, 200), press(2000, Space, 350)}),
                 {{1900, 1, 0}, {2500, 2, 0}}}),
    [](const ::testing::TestParamInfo<StepCase>& instance) { return std::string(instance.param.name); });

// Presses are timed by the window system's event times, not by when the program handles them: a
// busy computer that handles a tap's release late does not make it a long press. An event
// without a time (0) is timed when handled. Acting on release after 300 ms, so that the release
// decides.
TEST_F(SwitchTimingActivity, APressIsTimedByItsEventTimesAndWithoutThemWhenHandled) {
    StudentOptions.AccessMethod = 1;
    useProfile(timing(300, 0, true));
    prepare(3);
    struct KeyAt {
        int atMs;  // when it is handled
        bool down;
        long eventTimeMs;  // its own time after the first event's (-1: none given)
    };
    // A 100 ms tap whose release is handled 300 ms late; a 400 ms press; a tap of no event
    // time handled 400 ms after its press.
    const std::vector<KeyAt> keys{{0, true, 0},        {400, false, 100}, {1000, true, 1000},
                                  {1400, false, 1400}, {2000, true, -1},  {2400, false, -1}};
    std::vector<int> slots;
    ulong firstEventTime = 0;
    std::size_t next = 0;
    world.p.pump.script = [&](bool) {
        if (originMs < 0) {
            if (w->phase() != Phase::FirstPress) return;
            originMs = nowMs();
            firstEventTime = eventTime();
        }
        const int t = static_cast<int>(nowMs() - originMs);
        while (next < keys.size() && keys[next].atMs <= t) {
            const KeyAt& k = keys[next++];
            const ulong at = k.eventTimeMs < 0 ? 0 : firstEventTime + static_cast<ulong>(k.eventTimeMs);
            queueKeyEventAt(w, k.down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, at);
        }
        if ((t == 900 || t == 1900 || t == 2900) && slots.size() < 3) slots.push_back(w->ScanSlot);
        if (t >= 3000 && w->phase() != Phase::Idle) w->PicExit_Click();
    };
    world.runFlow(w, w->runScanningTask());
    world.p.pump.script = nullptr;
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2}));
}

// A press that began while the introduction still spoke does not count when its acceptance time
// comes after the run began waiting for the student: the student pressed for something else.
TEST_F(SwitchTimingActivity, APressHeldIntoTheWaitForTheStudentDoesNotCount) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.AudioInstructions = 1;
    world.p.audio.durations[world.p.path(QStringLiteral("aobj_access_1.wav"))] = 0.5;
    writeSilentWav(world.p.path(QStringLiteral("aobj_access_1.wav")), 0.5);
    useProfile(timing(300));
    w = world.layOut(world.addTask(QStringLiteral("Cups"), 3));
    w->realIntroduction = true;
    w->show();
    std::int64_t introductionMs = -1;
    std::vector<Seen> seen;
    // Space from 350 ms to 1150 ms: 150 ms before the sentence's end, held on 650 ms after it;
    // then a new press, which starts the scan.
    const std::vector<SwitchAt> events = presses({press(350, Space, 800), press(1500, Space, 400)});
    std::size_t next = 0;
    world.p.pump.script = [&](bool) {
        if (introductionMs < 0 && w->phase() == Phase::Speaking) introductionMs = nowMs();
        if (introductionMs < 0) return;
        const int t = static_cast<int>(nowMs() - introductionMs);
        while (next < events.size() && events[next].atMs <= t) queueSwitch(events[next++]);
        if (seen.empty() && t >= 1400) seen.push_back(seenAt(1400));
        if (seen.size() == 1 && t >= 2000) {
            seen.push_back(seenAt(2000));
            w->PicExit_Click();
        }
    };
    world.runFlow(w, w->runScanningTask());
    world.p.pump.script = nullptr;
    EXPECT_EQ(seen, (std::vector<Seen>{{1400, 0, 0, true}, {2000, 1, 0, false}}));
}

// ---- Timed scanning (method 3) ----

struct TimedScanning : SwitchTimingActivity {
    // Every move of the highlight: when (ms since the run waited, as the run took it) and where to.
    std::vector<std::pair<int, int>> moves;
    int lastSlot = -1;
    int startMs = 0;  // when the highlight first showed

    void SetUp() override {
        SwitchTimingActivity::SetUp();
        StudentOptions.AccessMethod = 3;
        StudentOptions.ScanInterval = 1;
    }
    void follow() {
        if (w->PicScan->isHidden() || w->ScanSlot == lastSlot) return;
        const int movedAt = static_cast<int>(std::llround(w->TimedScanStart * 1000.0) - originMs);
        if (lastSlot != -1) {
            moves.emplace_back(movedAt, w->ScanSlot);
        } else {
            startMs = movedAt;
        }
        lastSlot = w->ScanSlot;
    }
    std::vector<int> slotsVisited() const {
        std::vector<int> slots;
        for (const auto& [t, slot] : moves) slots.push_back(slot);
        return slots;
    }
};

TEST_F(TimedScanning, StopsAfterItsRoundsAndAPressStartsItAgainWithoutChoosing) {
    AccessProfile profile;
    profile.scanLoopsBeforePause = 2;
    useProfile(profile);
    int stoppedAt = -1;
    std::vector<int> slotsWhenStopped;
    runTask(3, press(12'000, Space, 50), 13'600, [&](int t) {
        follow();
        if (t == 11'900) {
            slotsWhenStopped = slotsVisited();
            stoppedAt = w->ScanSlot;
        }
    });
    // Two rounds over the three pictures, back on the first, then nothing until the press.
    EXPECT_EQ(slotsWhenStopped, (std::vector<int>{2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(stoppedAt, 1);
    ASSERT_EQ(moves.size(), 7u);
    // The press chose nothing; the scan went on from there a step later.
    EXPECT_EQ(PictureMoves, 0);
    EXPECT_EQ(moves.back().second, 2);
    EXPECT_GT(moves.back().first, 13'000);
    EXPECT_LT(moves.back().first, 13'100);
}

TEST_F(TimedScanning, TheFirstItemOfARoundGetsItsExtraTime) {
    AccessProfile profile;
    profile.firstItemExtraMs = 700;
    useProfile(profile);
    runTask(3, {}, 6'000, [&](int) { follow(); });
    ASSERT_GE(moves.size(), 4u);
    // On slot 1 (where the round starts) 1.7 s, on the others 1 s; strictly after, a tick late
    // at most.
    std::vector<int> gaps;
    int last = startMs;
    for (const auto& [t, slot] : moves) {
        gaps.push_back(t - last);
        last = t;
    }
    const std::vector<int> expected{1700, 1000, 1000, 1700};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GT(gaps[i], expected[i]) << "move " << i;
        EXPECT_LE(gaps[i], expected[i] + 10) << "move " << i;
    }
}

// A press the student began on a picture is decided after the highlight's time on it is over:
// the highlight waits for the decision and the picture pressed on is chosen.
TEST_F(TimedScanning, APressSpanningAStepChoosesThePicturePressedOn) {
    useProfile(timing(300));
    int slotAtStepTime = -1;
    int inBox1 = -1;
    runTask(3, press(900, Space, 400), 1'600, [&](int t) {
        follow();
        if (t == 1'100) slotAtStepTime = w->ScanSlot;
        if (t == 1'500) inBox1 = BoxStep[1];
    });
    EXPECT_EQ(slotAtStepTime, 1);
    EXPECT_EQ(PictureMoves, 1);
    EXPECT_EQ(inBox1, SlotStep[1]);
}

TEST_F(TimedScanning, AShortPressLetsTheHighlightGoOnAtOnce) {
    useProfile(timing(300));
    runTask(3, press(900, Space, 150), 1'600, [&](int) { follow(); });
    EXPECT_EQ(PictureMoves, 0);
    ASSERT_FALSE(moves.empty());
    // Held back while the press was undecided, on at its release.
    EXPECT_GE(moves.front().first, 1'050);
    EXPECT_LE(moves.front().first, 1'060);
}

struct CueCase {
    const char* name;
    bool pauseWhileSpeaking;
    std::vector<int> gaps;  // ms the highlight stays on each picture
};

void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

struct TimedScanningCues : TimedScanning, ::testing::WithParamInterface<CueCase> {};

// Each picture's recording lasts 1.5 s; the scan's time is 1 s.
TEST_P(TimedScanningCues, TheHighlightWaitsForThePicturesNameWhenAsked) {
    const CueCase& c = GetParam();
    StudentOptions.Narration = 1;
    AccessProfile profile;
    profile.pauseScanWhileSpeaking = c.pauseWhileSpeaking;
    useProfile(profile);
    prepare(3);
    recordSteps(1.5);
    play({}, 8'000, [&](int) { follow(); });
    ASSERT_GE(moves.size(), c.gaps.size());
    int last = startMs;
    for (std::size_t i = 0; i < c.gaps.size(); ++i) {
        const int gap = moves[i].first - last;
        last = moves[i].first;
        EXPECT_GT(gap, c.gaps[i]) << "move " << i;
        EXPECT_LE(gap, c.gaps[i] + 30) << "move " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, TimedScanningCues,
                         ::testing::Values(CueCase{"moves_on_while_the_name_plays", false, {1000, 1000, 1000}},
                                           CueCase{"waits_for_the_names_end", true, {2500, 2500, 2500}}),
                         [](const ::testing::TestParamInfo<CueCase>& instance) {
                             return std::string(instance.param.name);
                         });

// With narration off, "speak the highlighted picture" says each picture the highlight reaches:
// its recording, else its description through speech.
TEST_F(SwitchTimingActivity, TheHighlightedPictureIsSaidWithNarrationOff) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.Narration = 2;
    AccessProfile profile;
    profile.speakHighlighted = true;
    useProfile(profile);
    prepare(3);
    recordSteps(0.2);
    Task.StepWaveFile[2] = QStringLiteral("None");
    play(presses({press(0, Space, 30), press(500, Space, 30), press(1000, Space, 30)}), 1'500);
    EXPECT_TRUE(world.said().contains(QStringLiteral("step1.wav"))) << world.said().join(u' ').toStdString();
    EXPECT_TRUE(world.said().contains(QStringLiteral("step3.wav"))) << world.said().join(u' ').toStdString();
    EXPECT_EQ(world.p.speech.spoken, QStringList{QStringLiteral("Cups step 2")});
}

TEST_F(SwitchTimingActivity, WithoutTheSettingNarrationOffSaysNothing) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.Narration = 2;
    prepare(3);
    recordSteps(0.2);
    play(presses({press(0, Space, 30), press(500, Space, 30)}), 1'000);
    EXPECT_FALSE(world.said().contains(QStringLiteral("step1.wav")));
    EXPECT_TRUE(world.p.speech.spoken.isEmpty());
}

// ---- The highlight ----

struct HighlightCase {
    const char* name;
    int thickness;
    std::optional<std::uint32_t> colour;
};

void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }

struct HighlightLook : SwitchTimingActivity, ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightLook, FramesThePictureAtTheThicknessInTheColour) {
    const HighlightCase& c = GetParam();
    StudentOptions.AccessMethod = 1;
    AccessProfile profile;
    profile.highlightThickness = c.thickness;
    profile.highlightColour = c.colour;
    useProfile(profile);
    QRect frame;
    QRect picture;
    QImage shot;
    runTask(3, press(0, Space, 30), 400, [&](int t) {
        if (t == 300) {
            frame = w->PicScan->geometry();
            picture = w->PicBase[1]->geometry();
            shot = w->grab().toImage();
        }
    });
    EXPECT_TRUE(w->PicScan->isHidden());  // gone with the exit
    EXPECT_EQ(frame, picture.adjusted(-c.thickness, -c.thickness, c.thickness, c.thickness));
    // The band round the picture is the colour on every side (near the corners: the scan pointer
    // stands beside the middle).
    ASSERT_FALSE(shot.isNull());
    if (!c.colour) return;
    const int mid = c.thickness / 2;
    for (const QPoint at :
         {QPoint(picture.left() + 5, picture.top() - mid), QPoint(picture.left() - mid, picture.top() + 5),
          QPoint(picture.left() + 5, picture.bottom() + mid), QPoint(picture.right() + mid, picture.top() + 5)}) {
        EXPECT_EQ(shot.pixel(at) & 0xFFFFFFu, *c.colour) << at.x() << "," << at.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, HighlightLook,
                         ::testing::Values(HighlightCase{"the_marquee_as_it_was", 6, std::nullopt},
                                           HighlightCase{"a_thick_marquee", 16, std::nullopt},
                                           HighlightCase{"a_magenta_frame", 8, 0xFF00FF},
                                           HighlightCase{"a_thick_yellow_frame", 32, 0xFFFF00}),
                         [](const ::testing::TestParamInfo<HighlightCase>& instance) {
                             return std::string(instance.param.name);
                         });

// ---- The reward ----

TEST_F(SwitchTimingActivity, ReducedStimulationGivesTheRewardWithoutSongOrStarsAndRecordsIt) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.RewardMode = 1;
    AccessProfile profile;
    profile.reducedStimulation = true;
    useProfile(profile);
    // In order: Enter places the highlighted picture in the next box, Space moves on.
    runTask(2, presses({press(0, Space, 30), press(500, Enter, 30), press(1000, Space, 30), press(1500, Enter, 30)}),
            20'000);
    EXPECT_EQ(w->resultsRecorded, std::vector<int>{1});
    EXPECT_TRUE(world.said().contains(QStringLiteral("aobj_very_good.wav"))) << world.said().join(u' ').toStdString();
    for (const QString& file : world.said()) {
        EXPECT_FALSE(file.contains(QStringLiteral("song")) || file.contains(QStringLiteral("star")))
            << file.toStdString();
    }
}

// ---- Clicks on pictures and on the background ----

TEST_F(SwitchTimingActivity, DirectSelectionTakesAClickOnlyWhenHeldForTheAcceptanceTime) {
    StudentOptions.AccessMethod = 2;
    useProfile(timing(300));
    std::vector<int> movesSeen;
    runTask(3, presses({press(0, Qt::Key_unknown, 100), press(1000, Qt::Key_unknown, 400)}), 2'000, [&](int t) {
        if (t == 900 || t == 1900) movesSeen.push_back(PictureMoves);
    });
    EXPECT_EQ(movesSeen, (std::vector<int>{0, 1}));
}

TEST_F(SwitchTimingActivity, DirectSelectionIgnoresAClickThatBouncesAfterATakenOne) {
    StudentOptions.AccessMethod = 2;
    StudentOptions.FeedbackMode = 1;  // the picture stays in its box until the board is full
    useProfile(timing(0, 300));
    runTask(3, presses({press(0, Qt::Key_unknown, 40), press(100, Qt::Key_unknown, 40)}), 1'000);
    // The bounce would have taken the picture back out of its box.
    EXPECT_EQ(PictureMoves, 1);
}

// The background, the status line and a box are the select switch of the scanning methods.
struct SelectSwitchCase {
    const char* name;
    std::function<QPoint(const FormAnimation&)> at;
};

void PrintTo(const SelectSwitchCase& c, std::ostream* os) { *os << c.name; }

struct MouseSelectSwitch : SwitchTimingActivity, ::testing::WithParamInterface<SelectSwitchCase> {};

TEST_P(MouseSelectSwitch, TakesAPressOnlyWhenHeldForTheAcceptanceTime) {
    StudentOptions.AccessMethod = 1;
    useProfile(timing(300));
    mouseAt = [this] { return GetParam().at(*w); };
    std::vector<int> movesSeen;
    runTask(3, presses({press(0, Space, 400), press(1000, Qt::Key_unknown, 100), press(2000, Qt::Key_unknown, 400)}),
            3'000, [&](int t) {
                if (t == 1900 || t == 2900) movesSeen.push_back(PictureMoves);
            });
    EXPECT_EQ(movesSeen, (std::vector<int>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, MouseSelectSwitch,
    ::testing::Values(SelectSwitchCase{"background", [](const FormAnimation& a) { return QPoint(3, a.height() / 2); }},
                      SelectSwitchCase{"status_line",
                                       [](const FormAnimation& a) { return a.LabGeneralInfo->geometry().center(); }},
                      SelectSwitchCase{"box", [](const FormAnimation& a) { return a.PicSeq[3]->geometry().center(); }}),
    [](const ::testing::TestParamInfo<SelectSwitchCase>& instance) { return std::string(instance.param.name); });

// ---- The pointer methods: drag and drop (4), click to carry (5) ----

// A mouse event at a time after the pointer run began waiting: a press, a release or a move, at a
// place worked out when it is queued.
struct MouseAt {
    int atMs;
    QEvent::Type type;
    QPoint (*where)(const FormAnimation&);
};

QPoint onPicture1(const FormAnimation& a) { return a.PicBase[1]->geometry().center(); }
// Where the pointer brings picture 1, held by its middle, well into box 1.
QPoint overBox1(const FormAnimation& a) {
    return a.PicSeq[1]->geometry().topLeft() + QPoint(8, 8) + (onPicture1(a) - a.PicBase[1]->pos());
}

std::vector<MouseAt> click(int atMs, int lengthMs, QPoint (*where)(const FormAnimation&)) {
    return {{atMs, QEvent::MouseButtonPress, where}, {atMs + lengthMs, QEvent::MouseButtonRelease, where}};
}

std::vector<MouseAt> mouse(std::initializer_list<std::vector<MouseAt>> parts) { return inTimeOrder(parts); }

MouseAt moveTo(int atMs, QPoint (*where)(const FormAnimation&)) { return {atMs, QEvent::MouseMove, where}; }

// Picture 1 at a moment: in the student's hand (dragged or carried), where it lies, and the moves.
struct PointerSeen {
    int atMs;
    bool inHand;
    bool atHome;
    bool inBox1;
    int pictureMoves;

    bool operator==(const PointerSeen&) const = default;
};

void PrintTo(const PointerSeen& s, std::ostream* os) {
    *os << "{at " << s.atMs << " ms:" << (s.inHand ? " in the hand," : "") << (s.atHome ? " at home," : "")
        << (s.inBox1 ? " in box 1," : "") << " moves " << s.pictureMoves << "}";
}

struct PointerCase {
    const char* name;
    int method;
    AccessProfile profile;
    std::vector<MouseAt> events;
    std::vector<PointerSeen> expected;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

struct PointerPresses : SwitchTimingActivity, ::testing::WithParamInterface<PointerCase> {
    bool buttonDown = false;
    QPoint home;

    void queuePointer(const MouseAt& e) {
        const QPoint at = e.where(*w);
        if (e.type == QEvent::MouseMove) {
            // Click to carry follows the pointer itself, not the event.
            QCursor::setPos(w->mapToGlobal(at));
            queueMouseEvent(w, e.type, at, buttonDown ? Qt::LeftButton : Qt::NoButton, Qt::NoButton, eventTime());
            return;
        }
        buttonDown = e.type == QEvent::MouseButtonPress;
        QCursor::setPos(w->mapToGlobal(at));
        queueMouseEvent(w, e.type, at, buttonDown ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, eventTime());
    }

    PointerSeen seenAt(int t) const {
        const bool inHand = StudentOptions.AccessMethod == 5 ? w->HeldSlot == 1 : w->Dragging == 1;
        return {t, inHand, w->PicBase[1]->pos() == home, BoxSlot[1] == 1, PictureMoves};
    }
};

TEST_P(PointerPresses, CountAsTheStudentsTimingSays) {
    const PointerCase& c = GetParam();
    StudentOptions.AccessMethod = static_cast<std::int16_t>(c.method);
    StudentOptions.FeedbackMode = 1;  // judged when the board is full: a picture stays where it lands
    useProfile(c.profile);
    prepare(3);
    std::vector<PointerSeen> seen;
    std::size_t next = 0;
    std::size_t nextLook = 0;
    const int endMs = c.expected.back().atMs + 50;
    world.p.pump.script = [&](bool) {
        if (originMs < 0) {
            if (w->phase() != Phase::Waiting) return;
            originMs = nowMs();
            home = w->PicBase[1]->pos();
        }
        const int t = static_cast<int>(nowMs() - originMs);
        while (nextLook < c.expected.size() && c.expected[nextLook].atMs <= t)
            seen.push_back(seenAt(c.expected[nextLook++].atMs));
        while (next < c.events.size() && c.events[next].atMs <= t) queuePointer(c.events[next++]);
        if (t >= endMs && w->phase() != Phase::Idle) w->PicExit_Click();
    };
    world.runFlow(w, w->runPointerTask());
    world.p.pump.script = nullptr;
    EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PointerPresses,
    ::testing::Values(PointerCase{"drag_standard_settings_a_quick_drag_lands",
                                  4,
                                  {},
                                  mouse({{{0, QEvent::MouseButtonPress, onPicture1}},
                                         {moveTo(50, overBox1)},
                                         {{100, QEvent::MouseButtonRelease, overBox1}}}),
                                  {{300, false, false, true, 1}}},
                      PointerCase{"drag_acceptance_300_a_quick_drag_leaves_the_picture_and_a_held_one_lands",
                                  4,
                                  timing(300),
                                  // Pressed on the picture and dragged over box 1: let go after 100 ms, then
                                  // after 500 ms (the picture stays until the press has lasted 300 ms, and then
                                  // comes to the pointer).
                                  mouse({{{0, QEvent::MouseButtonPress, onPicture1}},
                                         {moveTo(50, overBox1)},
                                         {{100, QEvent::MouseButtonRelease, overBox1}},
                                         {{1000, QEvent::MouseButtonPress, onPicture1}},
                                         {moveTo(1150, overBox1)},
                                         {{1500, QEvent::MouseButtonRelease, overBox1}}}),
                                  {{500, false, true, false, 0},
                                   {1200, false, true, false, 0},
                                   {1350, true, false, false, 0},
                                   {1900, false, false, true, 1}}},
                      PointerCase{"drag_without_ignore_repeats_a_bounce_after_the_drop_picks_it_up_again",
                                  4,
                                  {},
                                  mouse({{{0, QEvent::MouseButtonPress, onPicture1}},
                                         {moveTo(50, overBox1)},
                                         {{100, QEvent::MouseButtonRelease, overBox1}},
                                         click(130, 10, overBox1)}),
                                  // Taken up and dropped where it lay: one move more.
                                  {{500, false, false, true, 2}}},
                      PointerCase{"drag_ignore_repeats_200_a_bounce_after_the_drop_does_nothing",
                                  4,
                                  timing(0, 200),
                                  mouse({{{0, QEvent::MouseButtonPress, onPicture1}},
                                         {moveTo(50, overBox1)},
                                         {{100, QEvent::MouseButtonRelease, overBox1}},
                                         click(130, 10, overBox1)}),
                                  {{500, false, false, true, 1}}},
                      PointerCase{"drag_act_on_release_is_read_as_on_press",
                                  4,
                                  timing(0, 0, true),
                                  mouse({{{0, QEvent::MouseButtonPress, onPicture1}},
                                         {moveTo(50, overBox1)},
                                         {{100, QEvent::MouseButtonRelease, overBox1}}}),
                                  {{30, true, true, false, 0}, {300, false, false, true, 1}}},
                      PointerCase{"carry_acceptance_300_short_clicks_neither_pick_up_nor_drop",
                                  5,
                                  timing(300),
                                  mouse({click(0, 100, onPicture1),
                                         click(1000, 400, onPicture1),
                                         {moveTo(1600, overBox1)},
                                         click(2000, 100, overBox1),
                                         click(3000, 400, overBox1)}),
                                  {{300, false, true, false, 0},
                                   {1250, false, true, false, 0},
                                   {1500, true, true, false, 0},
                                   {2500, true, false, false, 0},
                                   {3500, false, false, true, 1}}},
                      PointerCase{"carry_without_ignore_repeats_a_bouncing_pick_up_click_drops_at_once",
                                  5,
                                  {},
                                  mouse({click(0, 40, onPicture1), click(70, 20, onPicture1)}),
                                  {{300, false, true, false, 1}}},
                      PointerCase{"carry_ignore_repeats_200_a_bouncing_pick_up_click_keeps_the_picture_in_the_hand",
                                  5,
                                  timing(0, 200),
                                  mouse({click(0, 40, onPicture1),
                                         click(70, 20, onPicture1),
                                         {moveTo(500, overBox1)},
                                         click(1000, 40, overBox1)}),
                                  {{300, true, true, false, 0}, {1300, false, false, true, 1}}},
                      PointerCase{
                          "carry_act_on_release_picks_up_and_drops_as_each_click_is_let_go",
                          5,
                          timing(0, 0, true),
                          mouse({click(0, 300, onPicture1), {moveTo(500, overBox1)}, click(1000, 200, overBox1)}),
                          {{200, false, true, false, 0},
                           {400, true, true, false, 0},
                           {1100, true, false, false, 0},
                           {1300, false, false, true, 1}}}),
    [](const ::testing::TestParamInfo<PointerCase>& instance) { return std::string(instance.param.name); });

// ---- The profile file ----

// Read at every run, told once in the activity: the student solves the task with standard
// (quick) clicks, chooses it again from the menu and leaves in the second run.
TEST_F(SwitchTimingActivity, ADamagedProfileIsToldOnceAndTheStandardSettingsApply) {
    StudentOptions.AccessMethod = 2;
    const QByteArray damaged = "[Switch]\nAcceptanceMs=fast\n";
    world.p.writeFile(QStringLiteral("Ann.access"), damaged);
    world.queue({world.addTask(QStringLiteral("Cups"), 2)});
    bool menuSeen = false;
    bool secondRun = false;
    ulong clickTime = 0;
    world.p.pump.script = [&](bool) {
        TestAnimation* a = world.animation;
        if (a == nullptr) return;
        if (a->phase() == Phase::Menu && !menuSeen) {
            menuSeen = true;
            a->ImageContinueReplay_Click();
        } else if (a->phase() == Phase::Waiting && menuSeen && !secondRun) {
            secondRun = true;
            EXPECT_EQ(a->accessProfile(), AccessProfile{});
            a->PicExit_Click();
        } else if (a->phase() == Phase::Waiting && !menuSeen && a->ClickedSlot == 0) {
            // A click of no length: the right picture for the first empty box.
            const activity::BoardState s = a->board();
            for (int slot = 1; slot <= s.StepCount; ++slot) {
                const int box = activity::firstEmptyBox(s);
                if (box == 0 || s.SlotStep[slot] != activity::expectedStep(box, s.StepCount, a->boardOptions().layout))
                    continue;
                const QPoint at = a->PicBase[slot]->geometry().center();
                clickTime += 1000;
                queueMouseEvent(a, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, clickTime);
                queueMouseEvent(a, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton, clickTime);
            }
        }
    };
    world.run();
    world.p.pump.script = nullptr;
    EXPECT_TRUE(secondRun);
    ASSERT_EQ(world.p.messages.texts.size(), 1) << world.p.messages.texts.join(u'\n').toStdString();
    EXPECT_TRUE(world.p.messages.texts[0].contains(QStringLiteral("Ann.access")));
    EXPECT_EQ(world.p.readFile(QStringLiteral("Ann.access")), damaged);
}

}  // namespace
