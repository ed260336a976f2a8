// The Spanish content (content-es): the same files as the English content, spoken and written in
// Spanish with the words of the program's Spanish translation.

#include <gtest/gtest.h>

#include <QTranslator>

#include "ContentFolder.h"
#include "TestPlatform.h"
#include "Words.h"
#include "app/Globvars.h"
#include "library/PictureFile.h"
#include "library/ReviewWord.h"
#include "library/TaskFile.h"

namespace {

const QString kSpanish = QStringLiteral("es");

// A data folder filled from either content has every file the program and its example tasks
// use, under the same names.
TEST(SpanishContent, HoldsTheSameFilesAsTheEnglish) {
    const QStringList english = filesIn(contentFolder());
    ASSERT_GT(english.size(), 100);
    EXPECT_EQ(filesIn(contentFolder(kSpanish)), english);
    EXPECT_EQ(fileBytes(contentPath(QStringLiteral("aobj_prog_type.cfg"), kSpanish)), QByteArray(" 1 \r\n"));
    EXPECT_EQ(fileBytes(contentPath(QStringLiteral("teacher.lgn"), kSpanish)),
              fileBytes(contentPath(QStringLiteral("teacher.lgn"))));
}

// Everything spoken differs from its English recording: the prompts, the switch reminder, the
// narrations and the introductions. Tunes and silences are the same sounds.
TEST(SpanishContent, SpeaksEverythingInSpanish) {
    int spoken = 0;
    for (const QString& name : filesIn(contentFolder())) {
        if (!name.endsWith(QLatin1String(".wav"))) continue;
        const bool speech = name.startsWith(QLatin1String("pic_")) || name.startsWith(QLatin1String("intro_")) ||
                            name == QLatin1String("aobj_press.wav") ||
                            std::any_of(spanishWords().prompts.begin(), spanishWords().prompts.end(),
                                        [&](const Prompt& p) { return p.file == name; });
        const bool same = fileBytes(contentPath(name)) == fileBytes(contentPath(name, kSpanish));
        EXPECT_EQ(same, !speech) << name.toStdString();
        spoken += speech ? 1 : 0;
    }
    EXPECT_EQ(spoken, 22 + 1 + 54 + 9);  // prompts, reminder, 54 steps, 9 introductions
}

TEST(SpanishContent, ExampleTasksAreInSpanish) {
    TestPlatform platform;
    AppFolder = contentFolder(kSpanish);
    const auto& tasks = spanishWords().tasks;
    ASSERT_EQ(tasks.size(), englishWords().tasks.size());
    for (int t = 0; t < static_cast<int>(tasks.size()); ++t) {
        const DemoTask& words = tasks[static_cast<std::size_t>(t)];
        const QString file = QStringLiteral("generated_task_%1.tsk").arg(310000001 + t);
        const Result<TaskRecord> task = readTaskFile(file, TaskReaders::editor);
        ASSERT_TRUE(task.ok()) << task.error().toStdString();
        EXPECT_EQ(task->TaskTitle, words.title);
        EXPECT_EQ(task->TaskCategory, words.category);
        ASSERT_EQ(task->StepCount, static_cast<int>(words.steps.size()));
        for (int s = 1; s <= task->StepCount; ++s) {
            const Result<StepRecord> step = readPictureFile(task->StepFileName[s], PictureReaders::editor);
            ASSERT_TRUE(step.ok()) << step.error().toStdString();
            EXPECT_EQ(step->StepDescription, words.steps[static_cast<std::size_t>(s - 1)].description);
            EXPECT_EQ(step->PictureCategory, words.category);
        }
    }
    EXPECT_EQ(tasks[0].title, QStringLiteral("Enviar una carta"));
    const Result<QString> review = readReviewWord();
    ASSERT_TRUE(review.ok()) << review.error().toStdString();
    EXPECT_EQ(*review, QStringLiteral("Repaso"));
}

// What the content says and shows is what the program's Spanish translation says for the same
// English words: the prompt screen lists what the prompts say, and the buttons' names read
// aloud by a screen reader are the words on their pictures.
TEST(SpanishContent, WordsAreThoseOfTheProgramsTranslation) {
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral(STEPWICK_BINARY_DIR "/share/stepwick/translations/stepwick_es.qm")));
    const ContentWords& en = englishWords();
    const ContentWords& es = spanishWords();
    auto same = [&](const char* context, const QString& english, const QString& expected) {
        EXPECT_EQ(spanish.translate(context, english.toUtf8().constData()), expected)
            << context << ": " << english.toStdString();
    };
    ASSERT_EQ(en.prompts.size(), es.prompts.size());
    for (std::size_t i = 0; i < en.prompts.size(); ++i) {
        EXPECT_EQ(en.prompts[i].file, es.prompts[i].file);
        same("Prompts", en.prompts[i].words, es.prompts[i].words);
    }
    same("Prompts", en.larkinVideoPrompt, es.larkinVideoPrompt);
    const std::pair<QString ContentWords::*, const char*> buttons[] = {
        {&ContentWords::playVideo, "FormAnimation"},     {&ContentWords::readStory, "FormAnimation"},
        {&ContentWords::startReview, "FormAnimation"},   {&ContentWords::stopReview, "FormAnimation"},
        {&ContentWords::backToTasks, "FormAnimation"},   {&ContentWords::nextTask, "FormAnimation"},
        {&ContentWords::sameTaskAgain, "FormAnimation"}, {&ContentWords::taskMenu, "FormAnimation"},
        {&ContentWords::pause, "FormAnimation"},         {&ContentWords::play, "FormAnimation"},
        {&ContentWords::rewind, "FormAnimation"},        {&ContentWords::skip, "FormAnimation"},
        {&ContentWords::startRecording, "FormMaint"},    {&ContentWords::stopRecording, "FormMaint"},
        {&ContentWords::playRecording, "FormMaint"},
    };
    for (const auto& [field, context] : buttons) same(context, en.*field, es.*field);
    for (std::size_t i = 0; i < en.mainMenu.size(); ++i) {
        // The pictures break their labels over lines; the names read them in one.
        same("FormMain", QString(en.mainMenu[i]).replace(u'\n', u' '), QString(es.mainMenu[i]).replace(u'\n', u' '));
    }
}

TEST(SpanishContent, UserGuideAndCreditsAreInSpanish) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"aobj_user_guide.htm",
         {"<html lang=\"es\"", "</html>", "Barrido paso a paso con dos pulsadores", "Pantalla táctil o clic del mouse",
          "Barrido automático con un pulsador", "Arrastrar y soltar", "Un clic para tomar, un clic para soltar",
          "Espacio", "Enter", "Opciones", "Inicio asistido", "Crear imágenes", "Crear tareas", "Resultados",
          "Personalizar el idioma", "Plantar una semilla", "(con un video corto)"}},
        {"aobj_credits.htm",
         {"<html lang=\"es\"", "</html>", "Qt", "eSpeak NG", "libsndfile", "GIFLIB", "GStreamer", "DejaVu Sans",
          "Noto Color Emoji", "GNU Lesser General Public License", "GNU General Public License", "MIT License",
          "SIL Open Font License", "Bitstream Vera", "latinoamericano"}},
    };
    for (const auto& [file, mustMention] : cases) {
        const QString text = QString::fromUtf8(fileBytes(contentPath(QString::fromUtf8(file), kSpanish)));
        ASSERT_FALSE(text.isEmpty()) << file;
        for (const char* words : mustMention) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << file << " lacks " << words;
        }
        EXPECT_FALSE(text.contains(QLatin1String("Getting started"))) << file << " still holds English";
    }
}

}  // namespace
