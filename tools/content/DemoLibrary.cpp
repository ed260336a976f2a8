/*
 * Builds the demo task library. For each task it first checks that every step pictogram can be
 * drawn. It then writes, for each step, a card image, a spoken narration and a picture record, and
 * finally the task's spoken introduction, its task record and its category. File names come from
 * fixed numeric ids derived from the task's 0-based index and the step's 1-based index, so
 * repeated builds produce the same names. The first failure stops the whole run and is returned as
 * the Status.
 */
#include "DemoLibrary.h"

#include <QPainter>

#include "ContentOutput.h"
#include "Drawing.h"
#include "Sounds.h"
#include "Video.h"
#include "library/Categories.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"

namespace {

// A step card: the pictograms large on a white 4:3 card.
QImage stepCard(const DemoStep& s) {
    QImage card = drawing::canvas(400, 300, Qt::white);
    QPainter p(&card);
    drawing::smooth(p);
    // With more than one pictogram a gap of 0.12 is passed to drawEmojiRow, while a single
    // pictogram gets none. The row box leaves a 28-pixel margin on each side: 400 − 2 × 28 = 344
    // wide and 300 − 2 × 28 = 244 high.
    const double gap = s.glyphs.size() > 1 ? 0.12 : 0;
    drawing::drawEmojiRow(p, QRectF(28, 28, 344, 244), s.glyphs, gap);
    return card;
}

// Runs before any file of the task is written, so a missing pictogram fails the task before any of
// its files exist. The error names the glyph, the task title and the step description.
Status checkGlyphs(const DemoTask& task) {
    for (const DemoStep& s : task.steps) {
        for (const QString& glyph : s.glyphs) {
            if (!drawing::hasEmoji(glyph)) {
                return Error{QStringLiteral("The emoji font has no pictogram %1 (task \"%2\", step \"%3\").")
                                 .arg(glyph, task.title, s.description)};
            }
        }
    }
    return {};
}

Result<StepRecord> writeStep(ContentOutput& out, const SpeechVoice& voice, const DemoTask& task, int t, int s) {
    // s is 1-based, hence steps[s - 1]. For t = 0 and s = 1 the id is 320000101, which gives
    // pic_320000101.wav and generated_pic_320000101.stp.
    const DemoStep& demo = task.steps[static_cast<std::size_t>(s - 1)];
    const QString id = demoPictureId(t, s);
    const QString image = QStringLiteral("demo_%1_%2.jpg").arg(task.slug).arg(s);
    if (Status st = out.writeJpeg(image, stepCard(demo)); !st) return Error{st.error()};
    const Result<PcmAudio> narration = speak(demo.spoken, voice);
    if (!narration) return Error{narration.error()};
    const QString wave = QStringLiteral("pic_%1.wav").arg(id);
    if (Status st = out.writeWave(wave, *narration); !st) return Error{st.error()};
    const StepRecord record{task.category, demo.description, demo.spoken, image, wave, id};
    if (Status st = writePicture(QStringLiteral("generated_pic_%1.stp").arg(id), record); !st) return Error{st.error()};
    return record;
}

Status writeDemoTask(ContentOutput& out, const SpeechVoice& voice, const DemoTask& task, int t) {
    if (Status s = checkGlyphs(task); !s) return s;
    TaskRecord record;
    record.StepCount = static_cast<std::int16_t>(task.steps.size());
    record.TaskTitle = task.title;
    record.TaskCategory = task.category;
    // A task without a video stores the literal "None" as its video file name.
    record.TaskVideoFile = task.hasVideo ? kDemoVideoFile : QStringLiteral("None");
    // Steps are numbered from 1, and StepFileName is filled at the same 1-based index with the
    // name writeStep has just written.
    for (int s = 1; s <= record.StepCount; ++s) {
        const Result<StepRecord> written = writeStep(out, voice, task, t, s);
        if (!written) return Error{written.error()};
        record.StepFileName[static_cast<std::size_t>(s)] =
            QStringLiteral("generated_pic_%1.stp").arg(demoPictureId(t, s));
    }
    // The task id is set after the steps. For t = 0 it is 310000001, giving intro_310000001.wav
    // and generated_task_310000001.tsk.
    record.TaskId = demoTaskId(t);
    record.TaskIntroFile = QStringLiteral("intro_%1.wav").arg(record.TaskId);
    const Result<PcmAudio> intro = speak(task.introduction, voice);
    if (!intro) return Error{intro.error()};
    if (Status s = out.writeWave(record.TaskIntroFile, *intro); !s) return s;
    if (Status s = writeTask(QStringLiteral("generated_task_%1.tsk").arg(record.TaskId), record); !s) return s;
    return saveCategory(task.category);
}

}  // namespace

// Fixed ids, so that every build makes the same files; well inside the range the program draws
// its own ids from, and unlikely to meet one it draws later (it never overwrites a file anyway).
QString demoTaskId(int t) { return QString::number(310000001 + t); }
// Step ids are 320000000 + 100 × (t + 1) + s, so t = 2 and s = 5 give 320000305. Ids of different
// tasks stay apart as long as a task has fewer than 100 steps.
QString demoPictureId(int t, int s) { return QString::number(320000000 + 100 * (t + 1) + s); }

Status writeDemoLibrary(ContentOutput& out, const ContentWords& words) {
    // Called once, before any task is written.
    out.startLibraryPictures();
    const auto& tasks = words.tasks;
    for (int t = 0; t < static_cast<int>(tasks.size()); ++t) {
        if (Status s = writeDemoTask(out, words.voice, tasks[static_cast<std::size_t>(t)], t); !s) return s;
    }
    return {};
}
