/*
 * Reads task and picture files through readTaskFile and readPictureFile, each with a plan of which
 * lines to take, turns stored names into paths with insertPath, and checks existence through
 * platform::files(). Deletion lists hold only the record file and the one wav name rebuilt from
 * its id, so no other file is touched. The save helpers return a refusal text, where empty means
 * the save may go on, or the record to write. storedPictureImage copies an outside image into
 * AppFolder and returns the name to store.
 */
#include "maintenance/WorkshopFiles.h"

#include "app/Globvars.h"
#include "library/FileIds.h"
#include "library/LibraryChecks.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace {

// The id and the narration of a picture file, read as a deletion needs them.
constexpr PictureReadPlan kNarrationAndId{LineUse::Skip, LineUse::Skip,  LineUse::Skip,
                                          LineUse::Skip, LineUse::Field, LineUse::Field};

}  // namespace

// A plain join with no normalisation, so a name that holds folders is appended as it is.
QString inAppFolder(const QString& name) { return AppFolder + kPathSeparator + name; }

const QStringList& pictureEndings() {
    static const QStringList endings = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                        QStringLiteral("png"), QStringLiteral("gif")};
    return endings;
}

QStringList nameFiltersFor(const QStringList& endings) {
    QStringList filters;
    for (const QString& ending : endings) filters.append(QStringLiteral("*.") + ending);
    return filters;
}

bool hasEnding(const QString& name, const QStringList& endings) {
    // lastIndexOf returns -1 when there is no dot and 0 for a leading dot, and both are refused.
    // Only the text after the last dot counts: "a.tar.JPG" matches on "JPG", while "photo." has an
    // empty ending and matches nothing.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0) return false;
    const QString ending = name.mid(dot + 1);
    for (const QString& wanted : endings) {
        if (ending.compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool isPictureFileName(const QString& name) { return hasEnding(name, pictureEndings()); }

Result<QString> libraryPictureImage(const QString& pictureFile) {
    auto picture = readPictureFile(pictureFile, PictureReaders::preview);
    if (!picture) return Error{picture.error()};
    const QString image = insertPath(picture->StepPictureFile);
    if (isNone(image) || !platform::files().exists(image)) return inAppFolder(kMissingPictureFile);
    return image;
}

Result<TaskForChange> openTaskForChange(const QString& taskFile) {
    auto task = readTaskFile(taskFile, TaskReaders::editor);
    if (!task) return Error{task.error()};
    TaskForChange opened;
    opened.task = *task;
    opened.stepFiles.fill(kNone);
    opened.stepPictures.fill(kNone);
    // Only steps up to StepCount are read; slots past it keep "None" from fill.
    for (int step = 1; step <= task->StepCount; ++step) {
        const QString& file = task->StepFileName[step];
        if (isNone(file)) continue;
        opened.stepFiles[step] = file;
        auto image = libraryPictureImage(file);
        // An unreadable step file is noted in problems and its slot shows the missing picture, so
        // one bad step does not stop the task from opening.
        if (!image) opened.problems.append(image.error());
        opened.stepPictures[step] = image ? *image : inAppFolder(kMissingPictureFile);
    }
    opened.video = isNone(task->TaskVideoFile) ? kNone : insertPath(task->TaskVideoFile);
    const QString intro = insertPath(task->TaskIntroFile);
    // introduction stays empty when the intro file is missing.
    if (!isNone(intro) && platform::files().exists(intro)) opened.introduction = intro;
    return opened;
}

Result<QStringList> taskFilesToDelete(const QString& taskFile) {
    auto task = readTaskFile(taskFile, TaskReaders::deletion);
    if (!task) return Error{task.error()};
    // The id is trimmed before use, so an id of blanks counts as empty.
    const QString id = task->TaskId.trimmed();
    if (id.isEmpty())
        return Error{QCoreApplication::translate("WorkshopFiles", "Taskid is empty, delete has a problem")};
    // The task file itself is listed whatever its name is.
    QStringList files{insertPath(taskFile)};
    // Only names the program builds from a task id; an id that is not a number builds none.
    if (isFileId(id)) {
        const QString intro = inAppFolder(introFileName(id));
        if (platform::files().exists(intro)) files.append(intro);
    }
    return files;
}

Result<QStringList> pictureFilesToDelete(const QString& pictureFile) {
    auto picture = readPictureFile(pictureFile, kNarrationAndId);
    if (!picture) return Error{picture.error()};
    QStringList files{insertPath(pictureFile)};
    const QString& id = picture->PictureId;
    // The narration is listed only when its stored name equals narrationFileName(id) exactly.
    if (isFileId(id) && picture->StepWaveFile == narrationFileName(id)) {
        const QString narration = inAppFolder(picture->StepWaveFile);
        if (platform::files().exists(narration)) files.append(narration);
    }
    return files;
}

QString pictureChoiceRefusal(const QString& picture) {
    return isNone(picture) ? QCoreApplication::translate("WorkshopFiles", "A Picture is Required") : QString();
}

QString pictureDescriptionRefusal(const QString& category, const QString& description) {
    if (isNone(category))
        return QCoreApplication::translate("WorkshopFiles", "A Category must be entered for this Picture. ");
    if (isNone(description)) return QCoreApplication::translate("WorkshopFiles", "A Picture Description is Required");
    return {};
}

QString pictureSaveRefusal(const PictureDraft& draft) {
    if (QString refusal = pictureDescriptionRefusal(draft.category, draft.description); !refusal.isEmpty())
        return refusal;
    if (QString refusal = pictureChoiceRefusal(draft.picture); !refusal.isEmpty()) return refusal;
    if (findDuplicatePicture(draft.file, draft.category, draft.description)) {
        return QCoreApplication::translate("WorkshopFiles",
                                           "A Picture with this description already exists in the pictures database");
    }
    return {};
}

StepRecord pictureRecord(const PictureDraft& draft) {
    return StepRecord{draft.category,
                      draft.description,
                      noneIfEmpty(draft.phonetic),
                      toStoredName(draft.picture),
                      draft.hasNarration ? narrationFileName(draft.id) : kNone,
                      draft.id};
}

Result<QString> storedPictureImage(const QString& image) {
    // "None" and an image whose folder is AppFolder are stored without copying.
    if (isNone(image) || getPath(image) == AppFolder) return toStoredName(image);
    const QString name = getFileName(image);
    auto bytes = platform::files().readAll(image);
    if (!bytes) return Error{bytes.error()};
    // Example: "cat.jpg" gives stem "cat" and ending ".jpg", so the candidates are "cat.jpg", "cat
    // (2).jpg" and "cat (3).jpg"; "cat" without a dot gives "cat (2)".
    const int dot = static_cast<int>(name.lastIndexOf(u'.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ending = dot > 0 ? name.mid(dot) : QString();
    // The loop ends only on a name whose file has the same bytes or on a copy's result; it returns
    // the bare candidate name, not the path.
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? name : QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(ending);
        const QString target = inAppFolder(candidate);
        // A folder of that name also makes the name taken. A target that cannot be read, or whose
        // bytes differ, moves the loop on to the next number.
        if (platform::files().exists(target) || platform::files().isDirectory(target)) {
            // The same photo added before: its copy serves again.
            if (auto there = platform::files().readAll(target); there && *there == *bytes) return candidate;
            continue;
        }
        if (Status s = platform::files().copy(image, target); !s) return Error{s.error()};
        return candidate;
    }
}
