#include "FakeAudio.h"
#include "TestPlatform.h"

#include "activity/FormAnimation.h"
#include "app/Forms.h"
#include "app/Globvars.h"
#include "app/Language.h"
#include "app/PictureWidgets.h"
#include "audio/Sound.h"
#include "core/LineReader.h"
#include "library/DefaultOptions.h"
#include "library/FileCopy.h"
#include "library/FormTask.h"
#include "library/OptionsFile.h"
#include "library/PictureFile.h"
#include "library/ResultsRecord.h"
#include "library/TaskFile.h"
#include "maintenance/FormMaint.h"
#include "students/FormMain.h"
#include "students/FormOptions.h"
#include "students/FormSpeech.h"
#include "students/FormTestSpeech.h"
#include "students/OptionsSummary.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// A translation that puts "[de] " in front of every text it is asked for.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return QStringLiteral("[de] ") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

// A translation added to the program changes what the teacher reads, without touching the code:
// captions, accessible names, message boxes and the messages of the data files.
TEST(Translation, UserTextsGoThroughTheTranslation) {
    TestPlatform p;
    MarkingTranslator german;
    QCoreApplication::installTranslator(&german);

    registerForm(FormId::Main, [] { return new FormMain; });
    registerForm(FormId::Options, [] { return new FormOptions; });
    auto* main = qobject_cast<FormMain*>(form(FormId::Main));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->ImageQuit->accessibleName(), QStringLiteral("[de] Quit"));
    auto* back = form(FormId::Options)->findChild<QAbstractButton*>(QStringLiteral("CmdDone"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), QStringLiteral("[de] Main Menu"));
    auto* vertical = form(FormId::Options)->findChild<QAbstractButton*>(QStringLiteral("OptLayout2"));
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->accessibleName(), QStringLiteral("[de] Lay Out the Pictures Vertically"));

    playWaveAsync(QStringLiteral("aobj_gone.wav"), QStringLiteral("DONT_LOOP"));
    static_cast<void>(CopyFileQMX(p.path(QStringLiteral("missing.wav")), p.path(QStringLiteral("copy.wav"))));
    EXPECT_EQ(p.messages.texts, (QStringList{QStringLiteral("[de] Couldn't find file aobj_gone.wav"),
                                             QStringLiteral("[de] File transfer failed")}));

    LineReader reader(QByteArray("seven\r\n"));
    EXPECT_TRUE(reader.readNumber().error().startsWith(QStringLiteral("[de] line 1: [de] 'seven' is not a number")));

    QCoreApplication::removeTranslator(&german);
    resetForms();
}

const QString kTranslations = QStringLiteral(STEPWICK_BINARY_DIR "/share/stepwick/translations");

// The English texts of the Spanish translation whose Spanish differs from them: seen on a Spanish
// screen, one of these is a text that escaped the translation.
QSet<QString> englishTexts() {
    QSet<QString> texts;
    QFile ts(QStringLiteral(STEPWICK_SOURCE_DIR "/translations/stepwick_es.ts"));
    if (!ts.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        // A plural entry holds one form per plural form of the language.
        if (xml.name() == QLatin1String("translation") &&
            xml.readElementText(QXmlStreamReader::IncludeChildElements) != source)
            texts.insert(source);
    }
    return texts;
}

// Every window made with the Spanish translation installed, as the program makes them: what a
// teacher or a student can read on them (captions, titles, accessible names) is Spanish.
TEST(Translation, EveryWindowIsInSpanish) {
    TestPlatform p;
    Translations spanish;
    ASSERT_TRUE(spanish.install(kTranslations, QStringLiteral("es")).ok());
    StudentOptionsRecord teacher = defaultStudentOptions();
    teacher.AnimationSpeed = 0;
    p.writeFile(QStringLiteral("teacher.lgn"), formatStudentOptions(teacher));
    writeSilentWav(p.path(QStringLiteral("aobj_gong.wav")), 0.01);
    registerForm(FormId::Main, [] { return new FormMain; });
    registerForm(FormId::Task, [] { return new FormTask; });
    registerForm(FormId::Animation, [] { return new FormAnimation; });
    registerForm(FormId::Options, [] { return new FormOptions; });
    registerForm(FormId::Maint, [] { return new FormMaint; });
    registerForm(FormId::Speech, [] { return new FormSpeech; });
    registerForm(FormId::TestSpeech, [] { return new FormTestSpeech; });

    const QSet<QString> english = englishTexts();
    ASSERT_GT(english.size(), 400);
    int spanishTexts = 0;
    for (FormId id : {FormId::Main, FormId::Task, FormId::Animation, FormId::Options, FormId::Maint, FormId::Speech,
                      FormId::TestSpeech}) {
        QWidget* window = form(id);
        ASSERT_NE(window, nullptr);
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            QStringList shown{w->accessibleName(), w->toolTip()};
            if (w->isWindow()) shown << w->windowTitle();
            if (auto* label = qobject_cast<QLabel*>(w)) shown << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w)) shown << button->text();
            if (auto* group = qobject_cast<QGroupBox*>(w)) shown << group->title();
            for (const QString& text : shown) {
                EXPECT_FALSE(english.contains(text)) << window->objectName().toStdString() << " "
                                                     << w->objectName().toStdString() << ": " << text.toStdString();
                spanishTexts += text.isEmpty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(spanishTexts, 300);

    auto* main = qobject_cast<FormMain*>(form(FormId::Main));
    EXPECT_EQ(main->ImageQuit->accessibleName(), QStringLiteral("Salir"));
    EXPECT_EQ(form(FormId::Options)->findChild<QAbstractButton*>(QStringLiteral("CmdDone"))->text(),
              QStringLiteral("Menú principal"));
    EXPECT_EQ(optionsSummaryTitle(QStringLiteral("Ana")), QStringLiteral("Resumen de las opciones de Ana"));
    EXPECT_EQ(optionsSummaryLines(teacher).first(),
              QStringLiteral("Pulsador / mouse:   Elige directamente con un clic del mouse o en la pantalla táctil"));
    // The toolkit's own words: the buttons of the message boxes.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sí"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));

    // A message of a lower layer, and the words the speech test speaks.
    playWaveAsync(QStringLiteral("aobj_gone.wav"), QStringLiteral("DONT_LOOP"));
    EXPECT_EQ(p.messages.texts.last(), QStringLiteral("No se encontró el archivo aobj_gone.wav"));
    resetForms();
}

// The files a data folder keeps are the same whatever the language the program shows: a folder
// used in Spanish reads the same in English, and the results files keep their fixed texts.
TEST(Translation, StoredFilesDoNotChangeWithTheLanguage) {
    TaskRecord task;
    task.StepCount = 2;
    task.TaskTitle = QStringLiteral("Lavarse las manos");
    task.TaskCategory = QStringLiteral("Higiene");
    task.TaskVideoFile = QStringLiteral("None");
    task.StepFileName[1] = QStringLiteral("a.stp");
    task.StepFileName[2] = QStringLiteral("b.stp");
    task.TaskId = QStringLiteral("310000003");
    task.TaskIntroFile = QStringLiteral("None");
    const StepRecord step{QStringLiteral("Higiene"), QStringLiteral("Abrir el agua"), QStringLiteral("None"),
                          QStringLiteral("a.jpg"),   QStringLiteral("None"),          QStringLiteral("320000301")};
    TaskResult result;
    result.student = QStringLiteral("Ana");
    result.TaskTitle = task.TaskTitle;
    result.StepCount = 2;
    result.IncorrectMoves = 1;
    result.PictureMoves = 3;
    result.AccessMethod = 3;
    result.ScanInterval = 2;
    result.taskSeconds = 65;
    result.dateStamp = dateStamp(QDateTime(QDate(2026, 3, 7), QTime(21, 5)));
    const StudentOptionsRecord options = defaultStudentOptions();

    // Everything the program writes into a data folder, and the files themselves.
    auto stored = [&] {
        TestPlatform p;
        result.TaskFinished = false;
        QStringList files;
        files << QString::fromUtf8(formatStudentOptions(options)) << QString::fromUtf8(*formatTask(task))
              << QString::fromUtf8(*formatPicture(step)) << reportRecordLines(result)
              << spreadsheetHeaderLines(result.student) << spreadsheetRow(result) << result.dateStamp;
        for (bool finished : {false, true}) {
            result.TaskFinished = finished;
            PendingResults pending;
            EXPECT_TRUE(recordResults(AppFolder, result, pending).ok());
        }
        files << QString::fromUtf8(p.readFile(QStringLiteral("Ana.sta")))
              << QString::fromUtf8(p.readFile(QStringLiteral("Ana.csv")));
        return files;
    };
    const QStringList english = stored();
    ASSERT_TRUE(english.join(u'\n').contains(QLatin1String("The student finished sequencing this task")));

    Translations spanish;
    ASSERT_TRUE(spanish.install(kTranslations, QStringLiteral("es")).ok());
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QStringList inSpanish = stored();
    QLocale::setDefault(before);
    EXPECT_EQ(inSpanish.join(u'\n').toStdString(), english.join(u'\n').toStdString());
    EXPECT_EQ(result.dateStamp, QStringLiteral("3/7/26 09:05 PM"));
}

}  // namespace
