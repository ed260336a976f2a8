// The review lesson: the task's pictures in the right order on a panel over the window, and a
// pointing hand that visits them one after the other while each step is told. The panel is laid
// out in twips (activity::layOutLesson) and the hand moves one twip per step.

#include <algorithm>
#include <cmath>

#include "activity/ActivityFiles.h"
#include "activity/ActivityWidgets.h"
#include "activity/FormAnimation.h"
#include "activity/LessonGeometry.h"
#include "app/Globvars.h"
#include "app/Killtime.h"
#include "app/PictureWidgets.h"
#include "audio/Sound.h"
#include "core/OptionChoices.h"
#include "core/TextFormat.h"
#include "library/PathHelpers.h"
#include "library/ReviewWord.h"
#include "platform/Services.h"

namespace {

// Used by the lesson heading and by every picture title; the task title row has its own background
// with black text.
const QColor kHeadingBackground(128, 0, 0);
const QColor kHeadingText(255, 255, 128);
const QColor kTaskTitleBackground(66, 166, 181);

// Font sizes in pixels at 96 dots per inch (18 and 12 points).
constexpr int kHeadingPixels = 24;
constexpr int kPictureTitlePixels = 16;

// An empty path counts as missing without asking the platform.
bool fileExists(const QString& path) { return !path.isEmpty() && platform::files().exists(path); }

// Rounded to a whole number and never below 1, so the twip-to-pixel divisions that use it cannot
// divide by zero; a ratio of 15.2 gives 15, one of 0.3 gives 1.
int twipsPerPixel() { return std::max(1, static_cast<int>(std::lround(platform::screen().twipsPerPixelX()))); }

}  // namespace

// Builds the lesson panel and its children once, all hidden; playLesson places, fills and shows
// them each time a lesson plays.
void FormAnimation::createLessonControls() {
    const activity::LessonDesign design;
    const int tpp = 15;  // the design's sizes; every lesson measures the screen again
    FrameLesson = new PictureBox(this, QStringLiteral("FrameLesson"));
    LabelLesson = new CaptionLabel(FrameLesson, QStringLiteral("LabelLesson"));
    LabelLesson->setColors(kHeadingBackground, kHeadingText);
    LabelLesson->setPixelSize(kHeadingPixels);
    // Only the height matters here: playLesson reads these heights back, multiplied by twips per
    // pixel, as the design heights of its layout.
    LabelLesson->resize(width(), design.headingHeight / tpp);
    LabelLessonTitle = new CaptionLabel(FrameLesson, QStringLiteral("LabelLessonTitle"));
    LabelLessonTitle->setColors(kTaskTitleBackground, Qt::black);
    LabelLessonTitle->setPixelSize(kHeadingPixels);
    LabelLessonTitle->resize(width(), design.taskTitleHeight / tpp);
    // Entries 0 to 10 are created, but playLesson fills and shows only positions 1 to the step
    // count.
    for (int k = 0; k <= 10; ++k) {
        ImLesson[k] = new PictureBox(FrameLesson, QStringLiteral("ImLesson%1").arg(k));
        ImLesson[k]->setBackground(Qt::white);
        LabShowTitleLesson[k] = new CaptionLabel(FrameLesson, QStringLiteral("LabShowTitleLesson%1").arg(k));
        LabShowTitleLesson[k]->setColors(kHeadingBackground, kHeadingText);
        LabShowTitleLesson[k]->setPixelSize(kPictureTitlePixels);
        LabShowTitleLesson[k]->setMinimumPixelSize(kPictureTitleMinimumPixels);
        LabShowTitleLesson[k]->setWrapsToTwoLines(true);
        // The width is replaced by the lesson layout. Only title 1's height is read later; titles
        // 2 to 10 copy title 1's size and font when a lesson starts.
        LabShowTitleLesson[k]->resize(160, design.pictureTitleHeight / tpp);
        ImLesson[k]->hide();
        LabShowTitleLesson[k]->hide();
    }
    PicHandLesson = new PictureBox(FrameLesson, QStringLiteral("PicHandLesson"));
    PicHandLesson->setAccessibleName(tr("Pointing hand"));
    PicHandLesson->hide();
    FrameLesson->hide();

    // The stop button belongs to the form, not the panel, so it stays usable on top of the raised
    // panel.
    PicStopLessonBut = new PictureButton(this, QStringLiteral("PicStopLessonBut"), tr("Stop"));
    PicStopLessonBut->resize(activity::BoardDesign().reviewButton);
    PicStopLessonBut->setFaceFitted(true);
    PicStopLessonBut->hide();
    connect(PicStopLessonBut, &QAbstractButton::clicked, this, &FormAnimation::PicStopLessonBut_Click);
}

// The stop button ends the lesson only; an exit asked for meanwhile stays asked for.
void FormAnimation::PicStopLessonBut_Click() {
    // This makes stopRequested true, which ends say and moveLessonHand early and breaks the script
    // loop; playLesson clears it again at its start and its end.
    lessonStopped_ = true;
    run_.wakeUp();
}

FormAnimation::Flow FormAnimation::playLesson() {
    // A lesson from the review button is played at a wait of the task: what it hides and the
    // sentence flag come back as they were.
    const activity::Phase phaseBefore = run_.phase();
    // The phase is taken before it changes so the end of the lesson can return to it.
    enterPhase(activity::Phase::Lesson);
    lessonStopped_ = false;
    // Taken before the buttons are hidden, so a lesson from the review button can give them back
    // exactly as they were.
    const bool exitShown = !PicExit->isHidden();
    const bool videoShown = !PicPlayVideo->isHidden();
    const bool reviewShown = !PicPlayLesson->isHidden();
    const std::int16_t waitingBefore = WaitingForSound;

    // A stale early exit would make stopRequested true and end this lesson at once.
    ExitEarlyRequested = 0;
    PicExit->hide();
    PicPlayVideo->hide();
    PicPlayLesson->hide();
    PicStopLessonBut->move(0, 0);
    PicStopLessonBut->show();
    const QSize screenPixels = platform::screen().sizePixels();
    setGeometry(QRect(QPoint(0, 0), screenPixels));

    // The panel.
    const int tpp = twipsPerPixel();
    // Kept so that placeLessonHand converts the hand's twips with the same ratio the layout used.
    lessonTwipsPerPixel_ = tpp;
    // A colour option outside the known choices is mapped to a known one; an invalid colour falls
    // back to white.
    const QColor background = BackgroundColors[knownChoice(StudentOptions.BackgroundColor, kBackgroundColorChoices)];
    FrameLesson->setBackground(background.isValid() ? background : QColor(Qt::white));
    FrameLesson->setGeometry(QRect(QPoint(0, 0), screenPixels));
    FrameLesson->raise();
    LabelLessonTitle->setCaption(escapeAmpersands(Task.TaskTitle));
    // Title 1 stands for all titles in the layout and in the two-line test, so the others must
    // match its size and font.
    for (int k = 2; k <= 10; ++k) {
        LabShowTitleLesson[k]->resize(LabShowTitleLesson[k]->width(), LabShowTitleLesson[1]->height());
        LabShowTitleLesson[k]->setPixelSize(LabShowTitleLesson[1]->pixelSize());
    }
    // A missing or damaged file leaves the heading empty; the lesson goes on.
    const Result<QString> word = readReviewWord();
    if (!word) qWarning("%s", qPrintable(word.error()));
    LabelLesson->setCaption(word ? escapeAmpersands(*word) : QString());
    for (int k = 0; k <= 10; ++k) {
        ImLesson[k]->hide();
        LabShowTitleLesson[k]->hide();
    }

    // The early exit button is offered only when the review button did not start the lesson.
    if (LessonFromButton != 1) {
        PicExitEarly->move(screenPixels.width() - PicExitEarly->width(), 0);
        PicExitEarly->show();
        PicExitEarly->raise();
    }
    // Raised last, so it sits above the panel just raised.
    PicStopLessonBut->raise();

    // The pictures in the right order.
    const QSizeF screenTwipsF = platform::screen().sizeTwips();
    activity::LessonInput in;
    in.screen = QSize(static_cast<int>(std::lround(screenTwipsF.width())),
                      static_cast<int>(std::lround(screenTwipsF.height())));
    in.stepCount = Task.StepCount;
    in.layout =
        static_cast<activity::BoardLayout>(knownChoice(StudentOptions.LayoutDirection, kLayoutDirectionChoices));
    in.pictureTitles = StudentOptions.PictureTitles == 1;
    in.design.headingHeight = LabelLesson->height() * tpp;
    in.design.taskTitleHeight = LabelLessonTitle->height() * tpp;
    in.design.pictureTitleHeight = LabShowTitleLesson[1]->height() * tpp;
    // The hand's picture depends on the direction; its size sets where it starts.
    showOwnPicture(PicHandLesson, activity::layOutLesson(in).handFile);
    in.hand = PicHandLesson->size() * tpp;
    activity::LessonGeometry g = activity::layOutLesson(in);
    // If any title needs two lines, every title gets two lines' height and the layout is made
    // again.
    if (g.titlesVisible && lessonCaptionsNeedTwoLines(g)) {
        // As on the board: every title gets room for two lines before a long one shrinks.
        in.design.pictureTitleHeight = LabShowTitleLesson[1]->twoLineHeight() * tpp;
        g = activity::layOutLesson(in);
    }

    LabelLesson->setGeometry(activity::twipsToPixels(g.heading, tpp));
    LabelLessonTitle->setGeometry(activity::twipsToPixels(g.taskTitle, tpp));
    // Clamped so that a step count below zero or above kMaxSteps neither loops backwards nor runs
    // past the arrays.
    const int n = std::clamp<int>(Task.StepCount, 0, kMaxSteps);
    for (int p = 1; p <= n; ++p) {
        // Widgets are indexed by position on the panel, while the picture and description come
        // from the step the layout put at that position.
        const activity::LessonPicture& place = g.places[p];
        const QString description = Task.StepDescription[place.step];
        ImLesson[p]->setGeometry(activity::twipsToPixels(place.image, tpp));
        ImLesson[p]->setAccessibleName(description);
        QString why;
        QImage picture = pictures_.at(Task.StepPictureFile[place.step], ImLesson[p]->size(), &why);
        // An unreadable picture is replaced by the missing-picture image at the same size.
        if (picture.isNull())
            picture = pictures_.at(insertPath(activity::files::kMissingPicture), ImLesson[p]->size(), &why);
        ImLesson[p]->setPicture(picture);
        LabShowTitleLesson[p]->setGeometry(activity::twipsToPixels(place.title, tpp));
        LabShowTitleLesson[p]->setCaption(escapeAmpersands(description));
        ImLesson[p]->show();
        // Pictures always show; titles show only when the layout leaves room for them.
        LabShowTitleLesson[p]->setVisible(g.titlesVisible);
    }

    FrameLesson->show();
    // The hand's position is kept in twips so that moves of one twip add up between pixel changes.
    lessonHandTwips_ = g.handStart;
    placeLessonHand();
    PicHandLesson->raise();
    PicHandLesson->show();
    show();

    // The sentences and the hand's moves between them.
    activity::LessonScriptInput script;
    script.stepCount = Task.StepCount;
    script.layout = in.layout;
    script.introFile = Task.TaskIntroFile;
    for (int s = 1; s <= n; ++s) script.narrationFile[s] = Task.StepLessonWaveFile[s];
    // The script picks its sentences by whether their files exist, looking names up with the path
    // inserted.
    script.fileExists = [](const QString& name) { return fileExists(insertPath(name)); };
    const std::vector<activity::LessonItem> items = activity::lessonScript(script);
    // A stop is seen here before the next item; say and moveLessonHand return early on a stop, so
    // the current item ends soon too.
    for (const activity::LessonItem& item : items) {
        if (stopRequested()) break;
        switch (item.kind) {
            case activity::LessonItem::Kind::Play:
                co_await say(insertPath(item.file));
                break;
            case activity::LessonItem::Kind::StopWave:
                stopWave();
                break;
            case activity::LessonItem::Kind::MoveHand:
                // A hand move cut short by a stop returns false, which is not looked at here: the
                // stop check at the top of the loop ends the script.
                co_await moveLessonHand(activity::lessonHandToPlace(in.layout, in.hand, g.places[item.place]));
                break;
            case activity::LessonItem::Kind::MoveHandOffScreen:
                co_await moveLessonHand(activity::handOffScreen(in.layout, in.hand, in.screen));
                break;
        }
    }

    // The end, also when stopped.
    if (LessonFromButton == 1) {
        PicExit->setVisible(exitShown);
        PicPlayVideo->setVisible(videoShown);
        PicPlayLesson->setVisible(reviewShown);
    }
    PicStopLessonBut->hide();
    PicExitEarly->hide();
    FrameLesson->hide();
    PicHandLesson->hide();
    for (int k = 0; k <= 10; ++k) {
        ImLesson[k]->hide();
        LabShowTitleLesson[k]->hide();
    }
    // Cleared so that the next say, once the lesson is over, is not cut short.
    lessonStopped_ = false;
    stopWave();
    WaitingForSound = waitingBefore;
    enterPhase(phaseBefore);
}

// Moves by time, not by frame: each frame works out how many twip steps should be done by now,
// walks them, then draws once. If the due count is 20 and 12 are done, eight steps are walked
// before one redraw. Returns false when stopped, without the snap.
FormAnimation::FlowOf<bool> FormAnimation::moveLessonHand(activity::GlidePath path) {
    const double perStep = secondsPerStep(activity::lessonHandDelay(StudentOptions.AnimationSpeed),
                                          killtimeSecondsPerCount(), kTwipStepDrawingSeconds);
    // Read before the path is moved into the walk; applied only on arrival.
    const std::optional<QPoint> snap = path.snap;
    activity::GlideWalk walk(std::move(path));
    const double start = platform::clock().monotonicSeconds();
    long done = 0;
    for (;;) {
        if (stopRequested()) co_return false;
        const long due = stepsDue(platform::clock().monotonicSeconds() - start, perStep, done);
        bool arrived = false;
        for (; done < due; ++done) {
            const std::optional<QPoint> next = walk.next(lessonHandTwips_);
            // An empty result means the walk has reached its end.
            if (!next) {
                arrived = true;
                break;
            }
            lessonHandTwips_ = *next;
        }
        placeLessonHand();
        if (arrived) break;
        co_await run_.frame();
    }
    if (snap) {
        lessonHandTwips_ = *snap;
        placeLessonHand();
    }
    co_return true;
}

void FormAnimation::placeLessonHand() {
    // Fifteen twips make a pixel: the widget moves (and repaints) only when its pixel changes.
    const QPoint pixels(activity::twipsToPixels(lessonHandTwips_.x(), lessonTwipsPerPixel_),
                        activity::twipsToPixels(lessonHandTwips_.y(), lessonTwipsPerPixel_));
    if (PicHandLesson->pos() != pixels) PicHandLesson->move(pixels);
}

// Measures each caption with title 1's font against the width the layout gave that position, and
// stops at the first one that needs two lines.
bool FormAnimation::lessonCaptionsNeedTwoLines(const activity::LessonGeometry& g) const {
    const int tpp = twipsPerPixel();
    for (int p = 1; p <= std::clamp<int>(Task.StepCount, 0, kMaxSteps); ++p) {
        const activity::LessonPicture& place = g.places[p];
        const QString caption = escapeAmpersands(Task.StepDescription[place.step]);
        if (LabShowTitleLesson[1]->needsTwoLines(caption, activity::twipsToPixels(place.title, tpp).width()))
            return true;
    }
    return false;
}
