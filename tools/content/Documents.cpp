/*
 * Writes the program's text files: the edition number file, the review word, the teacher's option
 * set and two HTML pages, a user guide and the credits. Both pages go through page(), which wraps
 * a body in a complete HTML document with the shared inline style sheet, and then through withCrLf
 * before writing. The guide's body is the fixed start text, then one generated table row per demo
 * task, then the fixed end text.
 */
#include "Documents.h"

#include "ContentOutput.h"
#include "app/Globvars.h"
#include "core/ShippedFiles.h"
#include "core/TextFormat.h"
#include "library/DefaultOptions.h"
#include "library/OptionsFile.h"
#include "library/ReviewWord.h"

namespace {

const char* const kStyle = R"css(
body { font-family: "DejaVu Sans", Verdana, sans-serif; font-size: 18px; line-height: 1.55;
       max-width: 58em; margin: 0 auto; padding: 1em 1.5em 3em; color: #111; background: #fff; }
h1 { font-size: 2.1em; color: #0d2b6b; border-bottom: 4px solid #ffd400; padding-bottom: .2em; }
h2 { font-size: 1.5em; color: #0d2b6b; margin-top: 1.8em; border-bottom: 2px solid #cfd8dc; }
h3 { font-size: 1.2em; color: #1565c0; margin-top: 1.4em; }
table { border-collapse: collapse; margin: .8em 0; width: 100%; }
th, td { border: 1px solid #90a4ae; padding: .35em .6em; text-align: left; vertical-align: top; }
th { background: #e3f2fd; }
.note { background: #fff8e1; border-left: 6px solid #ffb300; padding: .6em 1em; margin: 1em 0; }
.key { display: inline-block; border: 2px solid #37474f; border-radius: 6px; padding: 0 .4em;
       font-weight: bold; background: #eceff1; }
nav ol { columns: 2; }
code { font-size: .95em; background: #f1f3f4; padding: 0 .2em; }
)css";

// The language code goes into the html lang attribute. The title and body are inserted as given,
// so they must already be HTML.
QString page(const QString& language, const QString& title, const QString& body) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + language +
           QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + title +
           QStringLiteral("</title>\n<style>") + QString::fromUtf8(kStyle) +
           QStringLiteral("</style>\n</head>\n<body>\n") + body + QStringLiteral("</body>\n</html>\n");
}

// Text files of the program end their lines with CR LF, documents included.
QByteArray withCrLf(const QString& text) {
    // QString::replace changes the string in place, so the const text is copied first. Lines that
    // already end in CR LF would gain a second CR, so the text must use bare LF.
    QString copy = text;
    return copy.replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
}

// Builds one row per task with four cells: title, category, step count, and the step descriptions
// joined by "; ". Text taken from the task is HTML-escaped. words.withVideo is appended unescaped
// to the last cell when the task has a video.
QString demoTaskRows(const ContentWords& words) {
    QString rows;
    for (const DemoTask& task : words.tasks) {
        QStringList steps;
        for (const DemoStep& s : task.steps) steps << s.description.toHtmlEscaped();
        rows += QStringLiteral("<tr><td>") + task.title.toHtmlEscaped() + QStringLiteral("</td><td>") +
                task.category.toHtmlEscaped() + QStringLiteral("</td><td>") + QString::number(task.steps.size()) +
                QStringLiteral("</td><td>") + steps.join(QStringLiteral("; ")) +
                (task.hasVideo ? words.withVideo : QString()) + QStringLiteral("</td></tr>\n");
    }
    return rows;
}

}  // namespace

QString userGuideHtml(const ContentWords& words) {
    return page(words.language, words.guideTitle,
                QString::fromUtf8(words.guideStart) + demoTaskRows(words) + QString::fromUtf8(words.guideEnd));
}

QString creditsHtml(const ContentWords& words) {
    return page(words.language, words.creditsTitle, QString::fromUtf8(words.credits));
}

Status writeDocuments(ContentOutput& out, const ContentWords& words, int edition) {
    // Files are written in a fixed order, and the first failure stops the rest.
    if (Status s = out.writeBytes(kProgramTypeFile, numberLine(edition)); !s) return s;
    if (Status s = writeReviewWord(words.reviewWord); !s) return s;
    // The teacher's options come from the same defaults the program falls back on; their speed is
    // negative, so that the first start measures this computer.
    StudentOptions = defaultStudentOptions();
    // A speed that is already negative is kept; zero or a positive speed becomes -1.
    if (StudentOptions.AnimationSpeed >= 0) StudentOptions.AnimationSpeed = -1;
    // saveStudentOptions writes the global StudentOptions, so the assignment and the speed change
    // above must come first.
    if (Status s = saveStudentOptions(QStringLiteral("teacher")); !s) return s;
    if (Status s = out.writeBytes(kUserGuideFile, withCrLf(userGuideHtml(words))); !s) return s;
    return out.writeBytes(kCreditsFile, withCrLf(creditsHtml(words)));
}
