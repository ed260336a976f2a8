// Loading a task and laying out its board. The rectangles come from activity::layOutBoard; this
// file applies them to the controls and loads the pictures at the size they are shown.

#include "activity/ActivityFiles.h"
#include "activity/ActivityWidgets.h"
#include "activity/FormAnimation.h"
#include "activity/Shuffle.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "core/OptionChoices.h"
#include "library/PathHelpers.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"
#include "platform/Services.h"

namespace {

// An empty path counts as missing without asking the file service, so a step with no picture name
// fails the existence check in loadTask.
bool fileExists(const QString& path) { return !path.isEmpty() && platform::files().exists(path); }

// The colour table is filled the first time it is needed, detected by its entry 1 not yet being a
// valid colour; the student's option, passed through knownChoice against kBackgroundColorChoices,
// then picks the entry.
QColor backgroundColor() {
    if (!BackgroundColors[1].isValid()) fillBackgroundColors();
    return BackgroundColors[knownChoice(StudentOptions.BackgroundColor, kBackgroundColorChoices)];
}

}  // namespace

// Each failure path reports through showLoadingProblem and returns at once, so TaskInvalid ends as
// 1 and the board arrays keep their old contents; only a task whose every step loads and whose
// every picture exists reaches sequence_Init_Arrays.
void FormAnimation::loadTask(const QString& taskFile) {
    // Cleared first so that a failure on an earlier task does not mark this one invalid.
    TaskInvalid = 0;
    loadedTaskFile_ = taskFile;
    const QString notValid = tr("The task %1 is not valid.");
    auto task = readTaskFile(taskFile, TaskReaders::activity);
    if (!task) {
        showLoadingProblem(task.error() + u'\n' + notValid.arg(taskFile));
        return;
    }
    // Emptied before filling so that descriptions and files of a previous task with more steps do
    // not remain past the new StepCount.
    Task = {};
    Task.StepCount = task->StepCount;
    Task.TaskTitle = task->TaskTitle;
    Task.TaskVideoFile = task->TaskVideoFile;
    Task.TaskIntroFile = task->TaskIntroFile;
    for (int s = 1; s <= Task.StepCount; ++s) {
        auto step = readPictureFile(task->StepFileName[s], PictureReaders::activity);
        if (!step) {
            showLoadingProblem(tr("The picture file of step %1 cannot be read: %2").arg(s).arg(step.error()) + u'\n' +
                               notValid.arg(Task.TaskTitle));
            return;
        }
        Task.StepDescription[s] = step->StepDescription;
        Task.StepPhonetic[s] = step->StepPhonetic;
        Task.StepPictureFile[s] = insertPath(step->StepPictureFile);
        Task.StepWaveFile[s] = insertPath(step->StepWaveFile);
        // The review's sound for a step starts out as the step's own sound.
        Task.StepLessonWaveFile[s] = Task.StepWaveFile[s];
    }
    // Existence is checked in a second pass, after every picture file has been read: if step 3's
    // picture file cannot be read and step 1's picture is missing, only the step 3 problem is
    // reported.
    for (int s = 1; s <= Task.StepCount; ++s) {
        if (!fileExists(Task.StepPictureFile[s])) {
            showLoadingProblem(tr("The picture %1 is missing.").arg(Task.StepPictureFile[s]) + u'\n' +
                               notValid.arg(Task.TaskTitle));
            return;
        }
    }
    sequence_Init_Arrays();
}

void FormAnimation::showLoadingProblem(const QString& problem) {
    // The window is made to cover the whole screen before the message is shown.
    setGeometry(QRect(QPoint(0, 0), platform::screen().sizePixels()));
    platform::messages().ok(problem);
    // Set after the message so callers can test it to learn that loading stopped.
    TaskInvalid = 1;
}

void FormAnimation::sequence_Init_Arrays() {
    for (int k = 1; k <= 10; ++k) {
        BoxStep[k] = 0;
        BoxSlot[k] = 0;
        SlotStep[k] = 0;
        // The string "0" marks a slot with no picture file; layOutBoard and loadStepPicture test
        // for the same marker.
        BoardPictureFile[k] = QStringLiteral("0");
    }
}

void FormAnimation::resetBoard() {
    // Index 0 is cleared as well as the ten slots.
    for (int k = 0; k <= 10; ++k) {
        PicBase[k]->hide();
        ImBase[k]->clearPicture();
    }
    ClickSelectEnabled = 0;
    sound.LastNarratedPicture = -1;
    PicScan->hide();
    ImScanPointer->hide();
    ImArrowPointer->hide();
    sound.LastActivityTime = platform::clock().timer();
    SelectRequested = 0;
    ScanRequested = 0;

    // The layout option picks the marquee, scan pointer and target arrow pictures; a marquee that
    // cannot be read leaves the highlight with an empty picture instead of stopping the board.
    const auto layout =
        static_cast<activity::BoardLayout>(knownChoice(StudentOptions.LayoutDirection, kLayoutDirectionChoices));
    const activity::BoardPictures pictures = activity::boardPictures(layout);
    auto marquee = readPicture(insertPath(pictures.marquee));
    PicScan->setPicture(marquee ? *marquee : QImage());
    showOwnPicture(ImScanPointer, pictures.scanPointer);
    showOwnPicture(ImArrowPointer, pictures.targetArrow);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, backgroundColor());
    setPalette(pal);
}

void FormAnimation::enableClickSelect() { ClickSelectEnabled = 1; }

void FormAnimation::resetTaskCounters() {
    ActivityStartTime = platform::clock().timer();
    taskStartSeconds_ = platform::clock().monotonicSeconds();
    PictureMoves = 0;
    IncorrectMoves = 0;
    CorrectMoves = 0;
    PlacedCorrectly = 0;
    // A task left by Exit after a solved one must not count as finished.
    TaskFinished = 0;
}

// The order matters: the options are set before the counters and picture files that depend on the
// step count, the labels are resized before their heights feed the layout, the pictures are
// prefetched before applyBoard loads them, and placeJumpStart runs after applyBoard because it
// moves pictures to the boxes' new positions.
void FormAnimation::layOutBoard() {
    PicExitEarly->hide();
    const int n = Task.StepCount;
    options_ = activity::boardOptions(StudentOptions, n);
    resetTaskCounters();
    BoardPictureFile = activity::boardPictureFiles(Task.StepPictureFile, n, fileExists);

    activity::BoardState s = board();
    activity::shuffleSlots(s, options_, [] { return double(platform::clock().rnd()); });
    // Only the slot order is shuffled; every box starts empty.
    s.BoxStep.fill(0);
    s.BoxSlot.fill(0);

    activity::BoardInput in;
    in.screen = platform::screen().sizePixels();
    in.stepCount = n;
    in.options = options_;
    in.design = activity::studentDesign(in.screen);
    // Must run before the heights below are read, since they come from the resized labels.
    fitToScreen(in.screen);
    in.design.taskTitleHeight = LabelTaskTitle->height();
    in.design.statusLineHeight = LabGeneralInfo->height();
    in.design.pictureTitleHeight = LabShowTitle[1]->height();
    for (int k = 1; k <= 10; ++k) in.imageSize[k] = ImBase[k]->size();
    in.slotStep = s.SlotStep;
    in.boardPictureFile = BoardPictureFile;
    in.stepDescription = Task.StepDescription;
    in.taskTitle = Task.TaskTitle;
    in.student = CurrentStudent;
    in.videoFileExists = !isNone(Task.TaskVideoFile) && fileExists(Task.TaskVideoFile);
    geometry_ = activity::layOutBoard(in);
    // captionsNeedTwoLines measures against geometry_, so the first layout has to be stored before
    // it is asked.
    if (geometry_.titlesVisible && captionsNeedTwoLines()) {
        // Every title gets room for two lines, so that a long step wraps before it shrinks.
        in.design.pictureTitleHeight = LabShowTitle[1]->twoLineHeight();
        geometry_ = activity::layOutBoard(in);
    }

    storeBoard(s);
    undecodablePictures_.clear();
    // The step pictures are decoded side by side before they are put on the board.
    std::vector<std::pair<QString, QSize>> wanted;
    for (int k = 1; k <= n; ++k) {
        const activity::SlotRects& r = geometry_.slots[k];
        // Slots marked "0" have no file to decode and are left to loadStepPicture's
        // missing-picture card.
        if (r.pictureFile != QStringLiteral("0")) wanted.emplace_back(r.pictureFile, r.image.size());
    }
    pictures_.prefetch(wanted);
    applyBoard();
    placeJumpStart(s);
    startStepLog();
    show();

    // Every undecodable picture is reported in one message, one per line, once the board is
    // already on screen.
    if (!undecodablePictures_.isEmpty()) platform::messages().ok(undecodablePictures_.join(u'\n'));
}

void FormAnimation::applyBoard() {
    const activity::BoardGeometry& g = geometry_;
    setGeometry(g.window);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, backgroundColor());
    setPalette(pal);

    PicPlayVideo->setGeometry(g.videoButton.rect);
    PicPlayVideo->setVisible(g.videoButton.visible);
    PicPlayLesson->setGeometry(g.reviewButton.rect);
    PicPlayLesson->setVisible(g.reviewButton.visible);
    LabelTaskTitle->setGeometry(g.taskTitle);
    LabelTaskTitle->setCaption(g.taskTitleCaption);
    LabelTaskTitle->show();
    LabGeneralInfo->setGeometry(g.statusLine);
    LabGeneralInfo->setCaption(g.statusCaption);
    LabGeneralInfo->show();
    PicExit->setGeometry(g.exitButton.rect);
    PicExit->show();
    PicExit->raise();

    const int n = Task.StepCount;
    // Slots are filled before the hiding loop below; that loop only changes visibility, so the
    // loaded pictures and geometry stay.
    for (int k = 1; k <= n; ++k) applySlot(k);
    for (int k = 0; k <= 10; ++k) {
        PicBase[k]->hide();
        PicSeq[k]->hide();
        PicSeparator[k]->hide();
        LabShowTitle[k]->hide();
    }
    // Each picture is raised so that it stays above the boxes it is dragged over.
    for (int k = 1; k <= n; ++k) {
        PicBase[k]->show();
        PicSeq[k]->show();
        LabShowTitle[k]->setVisible(g.titlesVisible);
        PicBase[k]->raise();
    }
    // Separators start at 2: the arrow for box b sits before it, so separator 1 is never shown.
    for (int b = 2; b <= n; ++b) {
        const QRect& arrow = g.slots[b].separator;
        PicSeparator[b]->setGeometry(arrow);
        ImSeparator[b]->setGeometry(QRect(QPoint(0, 0), arrow.size()));
        // An empty rectangle skips loading, as there is nothing to draw at size zero.
        if (!arrow.isEmpty()) loadImageAt(ImSeparator[b], insertPath(g.separatorFile), arrow.size());
        // A board of two rows has no arrow across the end of a row.
        PicSeparator[b]->setVisible(!arrow.isEmpty());
        PicBase[b]->raise();
    }
}

void FormAnimation::fitToScreen(QSize screen) {
    const activity::BoardDesign d = activity::studentDesign(screen);
    const double s = activity::screenScale(screen);
    // Font sizes follow the screen scale, rounded half away from zero: 21 pixels at scale 1.5
    // gives 31.5 and becomes 32.
    const auto scaled = [s](int pixels) { return static_cast<int>(std::lround(pixels * s)); };
    LabelTaskTitle->resize(LabelTaskTitle->width(), d.taskTitleHeight);
    LabelTaskTitle->setPixelSize(scaled(kTaskTitlePixels));
    LabGeneralInfo->resize(LabGeneralInfo->width(), d.statusLineHeight);
    LabGeneralInfo->setPixelSize(scaled(kStatusPixels));
    for (int k = 0; k <= 10; ++k) {
        LabShowTitle[k]->resize(LabShowTitle[k]->width(), d.pictureTitleHeight);
        LabShowTitle[k]->setPixelSize(scaled(kPictureTitlePixels));
    }
    PicExit->resize(d.exitButton);
    PicExitEarly->resize(d.exitButton);
    PicPlayVideo->resize(d.videoButton);
    PicPlayLesson->resize(d.reviewButton);
    PicStopLessonBut->resize(d.reviewButton);
}

bool FormAnimation::captionsNeedTwoLines() const {
    for (int k = 1; k <= Task.StepCount; ++k) {
        const activity::SlotRects& r = geometry_.slots[k];
        // Every caption is measured with label 1, which is valid because applySlot gives all
        // titles label 1's pixel size; the first caption that needs two lines ends the search.
        if (LabShowTitle[1]->needsTwoLines(r.titleCaption, r.title.width())) return true;
    }
    return false;
}

void FormAnimation::applySlot(int k) {
    const activity::SlotRects& r = geometry_.slots[k];
    const int step = SlotStep[k];
    // A slot with no step, or a step outside 1 to 10, gets an empty name.
    const QString description = step >= 1 && step <= 10 ? Task.StepDescription[step] : QString();

    PicBase[k]->setBackground(Qt::white);
    PicBase[k]->setGeometry(r.picture);
    PicBase[k]->setAccessibleName(description);
    // The image is hidden while it is moved and reloaded, then shown again.
    ImBase[k]->hide();
    ImBase[k]->setGeometry(r.image);
    ImBase[k]->setAccessibleName(description);
    loadStepPicture(k, r.pictureFile, r.image.size());
    ImBase[k]->show();
    LabShowTitle[k]->setGeometry(r.title);
    // Copies label 1's size so that all the titles match the size captionsNeedTwoLines measured
    // with.
    LabShowTitle[k]->setPixelSize(LabShowTitle[1]->pixelSize());
    LabShowTitle[k]->setCaption(r.titleCaption);

    // The box's number as the student reads it: right to left the right-most box is box 1.
    const int number = activity::expectedStep(k, Task.StepCount, options_.layout);
    PicSeq[k]->setBackground(Qt::white);
    PicSeq[k]->setGeometry(r.box);
    PicSeq[k]->setAccessibleName(tr("Box %1").arg(number));
    ImSeq[k]->hide();
    ImSeq[k]->setGeometry(r.face);
    ImSeq[k]->setAccessibleName(PicSeq[k]->accessibleName());
    loadImageAt(ImSeq[k], insertPath(r.faceFile), r.face.size());
    ImSeq[k]->show();
}

void FormAnimation::placeJumpStart(const activity::BoardState& beforeJumpStart) {
    // The placement is computed on a copy and stored only after every picture has been moved to
    // the position of the box it was placed in.
    activity::BoardState s = beforeJumpStart;
    for (const activity::PrePlacement& p : activity::placeJumpStart(s, options_)) {
        PicBase[p.slot]->move(PicSeq[p.box]->pos());
    }
    storeBoard(s);
}

void FormAnimation::loadImageAt(PictureBox* image, const QString& path, QSize size) {
    QString why;
    // The reason for a failure is not used here; a separator or box face that cannot be decoded is
    // shown empty, without a message.
    image->setPicture(pictures_.at(path, size, &why));
}

void FormAnimation::loadStepPicture(int k, const QString& file, QSize size) {
    const QString card = insertPath(activity::files::kMissingPicture);
    QString why;
    // "0" means the slot has no file: it shows the missing-picture card without being reported.
    QImage picture = file == QStringLiteral("0") ? QImage() : pictures_.at(file, size, &why);
    if (picture.isNull() && file != QStringLiteral("0")) {
        // A picture that is there but cannot be decoded shows the missing-picture card, and the
        // teacher learns which file it was.
        undecodablePictures_.append(tr("The picture %1 cannot be shown: %2").arg(file, why));
    }
    // If the card itself cannot be decoded, the slot is left with an empty picture.
    if (picture.isNull()) picture = pictures_.at(card, size, &why);
    ImBase[k]->setPicture(picture);
}
