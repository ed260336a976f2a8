#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "activity/ActivityRun.h"
#include "activity/ActivitySound.h"
#include "activity/AngleTables.h"
#include "activity/BoardGeometry.h"
#include "activity/BoardState.h"
#include "activity/ContinueMenu.h"
#include "activity/Flow.h"
#include "activity/Glide.h"
#include "activity/Motion.h"
#include "activity/PictureCache.h"
#include "activity/ScanOrder.h"
#include "activity/StepRecorder.h"
#include "core/AccessProfile.h"
#include "core/ScanTiming.h"
#include "core/SwitchTiming.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"

class CaptionLabel;
class QInputEvent;
class ClickFrame;
class PictureBox;
class PictureButton;
class ScanShape;

// The sequencing activity. The task selection window fills the task queue (ChosenTaskList) and
// shows this window; showing it runs the whole activity (Form_Activate), which returns when the
// student leaves, hides this window and shows the task selection window again.
//
// The window is split by subject: FormAnimation.cpp (controls, events, switches),
// FormAnimationController.cpp (the queue and the runs), FormAnimationBoard.cpp (loading and
// layout), FormAnimationMotion.cpp, FormAnimationChecking.cpp, FormAnimationMenu.cpp,
// FormAnimationSelection.cpp (the scanning and clicking methods), FormAnimationPointer.cpp (the
// pointer methods), FormAnimationReward.cpp (results and reward), FormAnimationLesson.cpp (the
// review lesson) and FormAnimationVideo.cpp (the task's clip on the television panel).
//
// The activity runs on events (ActivityRun): each task is a flow of steps that waits for a timer,
// a sound's end or the student without any loop of its own. Handlers decide what a press means
// in the phase the run is in, set what they decided and wake the flow up; they never run inside
// it, nor it inside them.
class FormAnimation : public QWidget {
    Q_OBJECT
public:
    explicit FormAnimation(QWidget* parent = nullptr);
    ~FormAnimation() override;

    template <typename T>
    using ControlArray = std::array<T*, 11>;  // 0..10; index 0 is never shown

    // ---- Controls (each child's objectName is the name below, "PicBase3" for an array) ----
    ControlArray<PictureBox> PicBase{};         // the picture of slot k: what moves
    ControlArray<PictureBox> ImBase{};          // the step picture inside PicBase(k)
    ControlArray<CaptionLabel> LabShowTitle{};  // the picture's title inside PicBase(k)
    ControlArray<PictureBox> PicSeq{};          // placement box b: a 7-pixel frame round its card
    ControlArray<PictureBox> ImSeq{};           // the card of box b
    ControlArray<PictureBox> PicSeparator{};    // holder of the arrow before box b (b >= 2)
    ControlArray<PictureBox> ImSeparator{};     // the arrow
    CaptionLabel* LabelTaskTitle = nullptr;
    CaptionLabel* LabGeneralInfo = nullptr;
    PictureButton* PicExit = nullptr;
    PictureButton* PicExitEarly = nullptr;
    PictureButton* PicPlayVideo = nullptr;
    PictureButton* PicPlayLesson = nullptr;
    PictureBox* PicScan = nullptr;         // the scanning highlight
    PictureBox* ImScanPointer = nullptr;   // its pointer
    PictureBox* ImArrowPointer = nullptr;  // the arrow at the target box
    PictureBox* PicHand = nullptr;         // the pointing hand of the final check
    PictureBox* PicTV = nullptr;           // the video screen
    PictureBox* PicRewardMain = nullptr;   // the reward surface
    PictureBox* PicReward = nullptr;       // the check mark on it
    ClickFrame* FrameContinue = nullptr;   // the after-task menu, over the whole window
    PictureButton* ImageContinueNext = nullptr;
    PictureButton* ImageContinueReplay = nullptr;
    PictureButton* ImageContinueTask = nullptr;
    ScanShape* ShapeContinueScan = nullptr;  // the menu's scanning highlight

    // The review lesson: a panel over the whole window with the pictures in order.
    PictureBox* FrameLesson = nullptr;
    CaptionLabel* LabelLesson = nullptr;       // the review word
    CaptionLabel* LabelLessonTitle = nullptr;  // the task's title
    ControlArray<PictureBox> ImLesson{};
    ControlArray<CaptionLabel> LabShowTitleLesson{};
    PictureBox* PicHandLesson = nullptr;
    PictureButton* PicStopLessonBut = nullptr;

    // The television panel: its picture, and the buttons below the screen. The player (MP1)
    // is made on first use.
    PictureBox* ImTV = nullptr;
    PictureButton* PicTvPause = nullptr;
    PictureButton* PicTvPlay = nullptr;  // at the place of PicTvPause; one of the two shows
    PictureButton* PicTvRewind = nullptr;
    PictureButton* PicTvSkip = nullptr;

    // ---- The window's flags and input state (1 = set) ----
    std::int16_t TaskInvalid = 0;  // the loaded task cannot be run
    std::int16_t NextTaskClicked = 0;
    std::int16_t SameTaskClicked = 0;
    std::int16_t TaskListClicked = 0;
    std::int16_t ClickSelectEnabled = 0;  // clicks on pictures are taken as selections
    std::int16_t ClickedSlot = 0;         // the slot a click chose, 0 = none yet
    std::int16_t ScanSlot = 0;            // the slot under the highlight (or just clicked)
    std::int16_t HeldSlot = 0;            // the picture carried by the mouse, 0 = none
    std::int16_t Dragging = 0;
    std::int16_t PointerButtonDown = 0;
    std::int16_t GrabOffsetX = 0;
    std::int16_t GrabOffsetY = 0;
    std::int16_t PlacedCorrectly = 0;  // 1 after a correct placement judged at once
    std::int16_t LessonFromButton = 0;
    std::int16_t VideoPaused = 0;   // the student paused the clip
    std::int16_t VideoSkipped = 0;  // the student skipped it

    // What the board shows for each step: its picture, or "0" when the file has gone.
    std::array<QString, 11> BoardPictureFile{};

    // The window's sounds (sentences, narration, the speech control) and the reward's angles.
    ActivitySound sound;
    activity::AngleTables angles;

    // ---- The activity ----
    using Flow = activity::Flow<>;
    template <typename T>
    using FlowOf = activity::Flow<T>;

    // Starts the activity once per showing of the window (also started by showing it); it runs
    // on events until the student leaves.
    void Form_Activate();
    Flow runTaskQueue();
    Flow loadAndRunTask(QString taskFile);
    // One run of a task for the scanning and clicking methods (1 to 3) and the pointer methods.
    Flow runScanningTask();
    Flow runPointerTask();
    // The after-task menu: 3 next task, 2 the same task again, 1 back to the task list.
    FlowOf<activity::MenuChoice> askWhatNext();

    // The run the activity's flows wait in, and where it stands.
    activity::ActivityRun& run() { return run_; }
    activity::Phase phase() const { return run_.phase(); }
    // Plays a sentence the screen waits for: presses are not taken meanwhile, the cursor says
    // so, and either exit (or the review's stop) cuts it short.
    Flow say(QString waveName);
    // Serves the review and video buttons pressed since the last wait.
    Flow servePlayRequests();

    void PicExit_Click();
    void PicExitEarly_Click();
    void PicPlayLesson_Click();
    void FrameContinue_Click();
    void ImageContinueNext_Click();
    void ImageContinueReplay_Click();
    void ImageContinueTask_Click();

    // The switches: Space (32) scans, Enter (13) selects; a mouse button on the window selects.
    // Each press goes through the student's switch timing (switchFilter) first. atMs: when the
    // key or button went down or up, on the switches' clock (switchTimeOf).
    void Form_KeyDown(int keyCode, std::int64_t atMs);
    void Form_KeyUp(int keyCode, std::int64_t atMs);
    void Form_MouseDown(std::int64_t atMs);
    void Form_MouseUp(std::int64_t atMs);
    // The student's access profile, read when a run starts (the standard settings when the file
    // is damaged), and the filter the switches go through.
    const AccessProfile& accessProfile() const { return access_; }
    // Reads the student's profile (every run does); a damaged file is told once per activity.
    void useAccessProfile();
    const SwitchFilter& switchFilter() const { return switches_; }
    const PointerSwitch& pointerSwitch() const { return pointer_; }
    // Timed scanning: when the highlight moves on and when it stops to wait for a press.
    const ScanClock& scanClock() const { return scanClock_; }

    // ---- Task loading and the board ----
    // Reads the task and its steps into Task; TaskInvalid (after a message) when it cannot run.
    void loadTask(const QString& taskFile);
    void sequence_Init_Arrays();
    void resetBoard();
    void enableClickSelect();
    // Builds the whole board for the layout direction, shuffled, with the jump start placed.
    void layOutBoard();
    void resetTaskCounters();

    // The last layout (rectangles, home positions) and the options it was made with.
    const activity::BoardGeometry& boardGeometry() const { return geometry_; }
    const activity::BoardOptions& boardOptions() const { return options_; }

    // The placement state of the shared tables as a plain record, and back. Read it right
    // before a decision and store it right after: handlers may change the tables whenever
    // events run (during every glide and sentence).
    activity::BoardState board() const;
    void storeBoard(const activity::BoardState& state);

    // ---- Motion ----
    // A scanning or clicking selection: out of its box if it sits in one, else into the lowest
    // empty box, then judged.
    Flow moveSelectedPicture(int slot);
    Flow returnHome(int slot, activity::HomeVariant variant);
    void clearBoxOf(int slot);
    // The carried picture under the cursor (pointer methods).
    void followCursor(int slot);
    // Walks a control along a path one pixel per step, at the pace the delay gives each step,
    // drawn once per frame of the display.
    Flow glide(QWidget* control, activity::GlidePath path, double delay);

    // ---- Checking ----
    Flow rejectPlacement(int slot);
    // Once every box is filled: says how it went, sends the wrong pictures home. 1 go on,
    // 0 solved.
    FlowOf<int> checkSequence();

    // ---- Access methods (FormAnimationSelection.cpp, FormAnimationPointer.cpp) ----
    std::int16_t TargetBox = 0;   // the first empty box, 0 when every box is filled
    double TimedScanStart = 0.0;  // monotonic seconds when the timed highlight last moved

    // What a click on the picture of `slot` does once it passed the guards: it becomes the
    // clicked slot. The run loop takes it up. Tests use it to place pictures.
    void selectSlot(int slot);
    // The introduction recording and the access instructions before a run.
    virtual Flow introduceTask();
    // The run of the scanning and clicking methods; true when the task was solved, false when
    // the run was left by Exit.
    virtual FlowOf<bool> runSelectionLoop();
    void highlightSlot(int slot);
    void placeScanPointer();
    void markTargetBox();
    void placeTargetArrow();
    // Clicks of the scanning and clicking methods.
    void PicScan_MouseDown(std::int64_t atMs);
    void PicScan_MouseUp(std::int64_t atMs);
    void ImBase_Click(int slot);
    void LabShowTitle_Click(int slot);
    void PicBase_Click(int slot);
    void ImSeq_Click();
    void ImSeparator_Click();
    void LabGeneralInfo_Click();
    // The pointer methods' handling, shared by PicBase, ImBase and LabShowTitle of a slot.
    // `cursor` is the cursor in the window's coordinates, atMs the event's time (switchTimeOf).
    void Picture_MouseDown(int slot, QPoint cursor, std::int64_t atMs);
    void Picture_MouseMove(int slot, QPoint cursor);
    void Picture_MouseUp(int slot, std::int64_t atMs);
    // After each wait of the pointer run: drops held back while a sentence played, and
    // rejections.
    Flow finishPendingDrops();
    // The video and the review lesson before a task and from their buttons (which ask for them;
    // the run plays them at its next wait).
    virtual Flow playVideoBeforeTask();
    virtual Flow playLesson();
    Flow playVideoOnRequest();
    void PicPlayVideo_Click();
    void PicStopLessonBut_Click();
    void PicTvPause_Click();
    void PicTvPlay_Click();
    void PicTvRewind_Click();
    void PicTvSkip_Click();
    // The clip's player, made on first use.
    MediaPlayer& MP1();
    // A clip asked to play that is still loading after this long is given up.
    static constexpr double kClipLoadTimeoutSeconds = 5.0;
    // Writes the task's result (TaskFinished says whether it was solved).
    virtual void recordResults();
    // Records the task in hand unless it has been recorded already (an exit and the reward
    // both record; the task counts once).
    void recordOnce();
    // The reward for a solved task; records the result first.
    Flow showReward();

    // Showing the window starts the activity; a harness that drives the board itself turns
    // that off.
    void setStartsOnShow(bool starts) { startsOnShow_ = starts; }
    // Pictures are kept decoded for the next layout; this forgets them (a benchmark of the
    // first layout of a task).
    void forgetDecodedPictures() { pictures_.clear(); }
    bool activityRunning() const { return activityRunning_; }
    // Exit, the early exit or the review's stop asked for what is playing to end.
    bool stopRequested() const;
    // Told of every phase the run enters (tests follow the run with it).
    std::function<void(activity::Phase)> onPhase;

    // ---- The step log and the teacher's keys (FormAnimationTeacherKeys.cpp) ----
    // The rows of the task on the board, written to the step log with the task's results.
    const activity::StepRecorder& stepRecorder() const { return stepRecorder_; }
    // A key of the teacher's: F1 to F5 log a prompt level for the next placement, F9 (or Pause)
    // holds and resumes timed scanning. True when the key is one of them; it is never a switch.
    bool takeTeacherKey(bool press, int qtKey);
    // Timed scanning held by the teacher: the highlight stays where it is until resumed.
    bool scanPausedByTeacher() const { return scanPausedAt_ >= 0.0; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // A handler as the controls call it: guarded against running inside another, then the
    // flow is woken up to act on what it decided.
    template <typename F>
    auto handle(F f) {
        return [this, f](auto&&... args) {
            {
                activity::ActivityRun::Entry entry;
                if constexpr (std::is_invocable_v<F, decltype(args)...>) {
                    f(args...);
                } else {
                    f();
                }
            }
            run_.wakeUp();
        };
    }

private:
    // The flow of the whole activity, and what follows its end.
    Flow activityFlow();
    void endActivity();

    // What leaving the activity (closing or unloading the window) means where it stands.
    void leaveActivity();
    // The board of a new run: empty, laid out, introduced.
    Flow startRun();
    void createBoardControls();
    void createButtons();
    void createMenu();
    void wireHandlers();
    void loadButtonFaces();
    // Loads a button's face from the data folder; a missing face leaves the button showing its
    // caption, which the student can still use, so the problem goes to the log.
    static void loadFace(PictureButton* button, const QString& bareName);
    void showLoadingProblem(const QString& problem);
    void applyBoard();
    void applySlot(int k);
    bool captionsNeedTwoLines() const;
    void placeJumpStart(const activity::BoardState& beforeJumpStart);
    void loadImageAt(PictureBox* image, const QString& path, QSize size);
    // The picture of slot k ("0" for a file that has gone), or the missing-picture card.
    void loadStepPicture(int k, const QString& file, QSize size);
    void showOwnPicture(PictureBox* box, const QString& bareName);
    Flow glideHand(activity::GlidePath path);
    FlowOf<int> checkBoxes(activity::BoardLayout layout);
    Flow sendHomeFromBox(int box);
    void showBoxAgain(int box);
    Access menuMethod() const;
    void untickTask(int position);
    void tidyTaskWindow();

    activity::BoardGeometry geometry_;
    activity::BoardOptions options_;
    QStringList undecodablePictures_;
    PictureCache pictures_;
    activity::ActivityRun run_;
    bool beforeRun_ = false;  // the clip or lesson before a task: their early exit applies
    bool resultRecorded_ = false;
    bool lessonRequested_ = false;
    bool videoRequested_ = false;
    bool lessonStopped_ = false;
    bool leaving_ = false;  // the window is being closed or unloaded: the activity ends
    bool startsOnShow_ = true;
    bool activityRunning_ = false;
    bool deleteWhenDone_ = false;

    // ---- Switch timing ----
    // Now on the monotonic clock in milliseconds: the switches' and the timed scan's clock.
    static std::int64_t switchClockMs();
    // When a key or mouse event happened on that clock: the window system's own time of the event
    // where it gives one (a press is timed by when the student pressed, however late a busy
    // computer handles it), else the time it is handled.
    std::int64_t switchTimeOf(const QInputEvent* event);
    // The window changed (another phase): presses being decided do not count.
    void switchesWindowChanged();
    // What the filter decided: a taken press acts as the switch pressed in the run's phase; a
    // press that waits for its time gets a timer.
    void actOnSwitch(const SwitchDecision& decision);
    void takeSwitch(SwitchId which);
    void armSwitchTimer();
    // A one-shot timer that calls due at dueMs on the switches' clock (stopped for none).
    static void armAt(std::unique_ptr<Timer>& timer, std::optional<std::int64_t> dueMs, std::function<void()> due);
    void switchTimerDue();
    // A mouse button down (or up) on the picture of `slot` (or kBoxClick: a box, an arrow, the
    // status line) in methods 1 to 3.
    static constexpr int kBoxClick = -1;
    void pictureSwitch(int slot, bool down, std::int64_t atMs);
    // The click on such a control that now ends: true when its press counted.
    bool pictureClickCounts();
    AccessProfile access_;
    SwitchFilter switches_;
    ScanClock scanClock_;
    std::unique_ptr<Timer> switchTimer_;
    EventClock eventClock_;
    QString accessProblemTold_;
    int mousePictureSlot_ = 0;        // the control the mouse button went down on (methods 1 to 3)
    bool mousePictureTaken_ = false;  // that press counts: its click selects

    // ---- Access methods ----
    FlowOf<bool> runStepScanning();
    FlowOf<bool> runDirectSelection();
    FlowOf<bool> runTimedScanning();
    // Timed scanning: the pictures a round visits from ScanSlot (0 when it is none of them), a
    // new round from where the highlight is, and the wait until the next step (< 0: none).
    int scanRoundFromHere() const;
    void startScanRound();
    double secondsUntilScanStep() const;
    bool scanRoundPending_ = false;
    // Says the highlighted picture as the highlight arrives (narration, or the student's cue);
    // timed scanning waits for the cue's end when the profile says so (cueHolds_).
    void sayHighlighted();
    // The cue has ended: the time on the picture counts from now.
    void followCue();
    bool cueHolds_ = false;
    // The wait of the scanning and clicking runs: until input, the reminder or the deadline
    // (seconds, < 0 none), then the review or the clip if asked for.
    Flow waitForStudent(double seconds = -1.0);
    // Sets the phase and the cursor that tells the student whether presses are taken.
    void enterPhase(activity::Phase phase);
    void wireAccessHandlers();
    // How the board reads to assistive technology (names, states, covering layers).
    void setUpAccessibility();
    void refreshBoardAccessibility();
    void highlightChoiceForAccess(int choice);  // 0: none
    // The reward's verdict as the recording says it (0 stars: the reward is off).
    static QString verdictText(int stars);
    int highlightedSlot_ = 0;  // the slot highlightSlot last surrounded
    // The bar, its buttons, the captions and their fonts at the sizes of this screen.
    void fitToScreen(QSize screen);
    static constexpr int kPictureTitlePixels = 16;         // on a 768-pixel screen
    static constexpr int kPictureTitleMinimumPixels = 14;  // wrapped to two lines before smaller
    static constexpr int kTaskTitlePixels = 24;
    static constexpr int kStatusPixels = 13;
    // The scan's stops beyond the pictures: the buttons on screen, when the student's profile
    // asks for them (methods 1 and 3).
    void startScanStops();
    std::vector<activity::ScanButton> scannedButtons() const;
    PictureButton* scanButtonWidget(activity::ScanButton button) const;
    // The highlight to the next stop (a picture or a button), shown and said.
    void moveScan(bool sayPicture = true);
    void showScanStop(bool sayPicture = true);
    // A select press on a highlighted button presses it; true when it did.
    bool takeScannedButton();
    bool scanButtons_ = false;
    activity::ScanButton scanButton_ = activity::ScanButton::None;
    // The mouse's press on a picture of the window while a picture is carried (click to carry):
    // wherever it lands, it is the dropping click of the carried picture. True when taken.
    bool carryPress(QEvent* event, QWidget* target);
    bool pictureIgnoresInput(int slot) const;
    bool pointerMethod() const;
    void dropPicture(int slot);
    void resetPointerState();
    // The pointer methods' button through the student's switch timing (PointerSwitch): what it
    // decided is done here; a press that waits for its acceptance time gets a timer.
    void actOnPointer(const PointerStep& step);
    // The switch of this board's method (the run sets it with the student's timing).
    void usePointerMode();
    void pickUp(int slot);
    void settleCarried();
    void letGo(int slot);
    void armPointerTimer();
    void pointerTimerDue();
    int slotOfPictureWidget(const QWidget* widget) const;
    PointerSwitch pointer_;
    std::unique_ptr<Timer> pointerTimer_;
    QPoint pressCursor_;  // where the pointer's button went down
    QPoint pointerNow_;   // dragging: where the pointer was last seen
    QCursor handCursor_;
    long clicks_ = 0;                // clicks that chose a picture, so one made during a move is not lost
    int droppingSlot_ = 0;           // click to carry: the picture the dropping click let go
    int pendingDrop_ = 0;            // a drop made while a sentence played, finished after it
    std::array<int, 11> pickUps_{};  // pick-ups of each slot, so a stale rejection is skipped
    std::vector<std::pair<int, int>> pendingRejections_;  // (slot, its pick-ups at the drop)

    // ---- Results and reward (FormAnimationReward.cpp) ----
    // When the task on the board began (its layout), on the monotonic clock: the task's time.
    double taskStartSeconds_ = 0.0;
    // At the hand-back to the task selection: writes what is still pending and tells the teacher
    // what could not be saved during the activity.
    void handBackResultsProblems();

    // ---- Lesson (FormAnimationLesson.cpp) and video (FormAnimationVideo.cpp) ----
    void createLessonControls();
    void createTelevision();
    // Moves the lesson's hand one twip per step along the path; false when the lesson was
    // stopped on the way.
    FlowOf<bool> moveLessonHand(activity::GlidePath path);
    void placeLessonHand();
    bool clipExists() const;
    // The clip on the panel: announcement, playing, the wait. beforeTask adds the early-exit
    // test and the second of silence.
    Flow showClip(bool beforeTask);
    Flow announceClip();
    Flow waitForClip(bool beforeTask);

    // ---- The step log and the teacher's keys (FormAnimationTeacherKeys.cpp) ----
    // A new board: the recorder starts the task's rows with the pictures placed in advance.
    void startStepLog();
    // The picture of `slot` went into `box` (right or wrong).
    void recordPlacement(int slot, int box);
    // Hands the task's rows to the step log (with the task's results, once).
    Status saveStepRows();
    // The activity's end: the status line and timed scanning as they were.
    void endTeacherKeys();
    void showTeacherNote(const QString& note);
    QString statusCaptionNow() const;
    void pauseOrResumeScanning();
    activity::StepRecorder stepRecorder_;
    QString loadedTaskFile_;
    double scanPausedAt_ = -1.0;  // monotonic seconds when the teacher paused timed scanning
    std::unique_ptr<Timer> noteTimer_;

    std::unique_ptr<MediaPlayer> player_;
    QString clipPath_;
    QPoint lessonHandTwips_;  // where the lesson's hand is, in twips
    int lessonTwipsPerPixel_ = 15;
};
