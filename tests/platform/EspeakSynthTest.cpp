/*
 * Exercises the speech synthesis wrapper: real synthesis of plain, repeated, odd and foreign text,
 * voice choice per program language, and the effect of voice settings. Most tests call the real
 * engine and judge its output only loosely, by sample rate, length and loudness through rmsOf.
 * Other tests check where the separate speech helper is looked for, across build and installed
 * layouts. Still others put small shell scripts in the helper's place, each ending a chosen way,
 * to check that these failures become a message or a SpeechEngineCheck problem instead of a hang
 * or silence.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "ToneAudio.h"
#include "platform/EspeakSynth.h"

namespace {

// The 0.5 to 3 second window and an RMS above 500 only tell real speech from silence or a runaway
// length.
TEST(EspeakSynth, SpeaksATestSentenceAsAudibleSpeech) {
    const auto audio = synthesizeSpeech(QStringLiteral("this is a test"));
    ASSERT_TRUE(audio.ok()) << audio.error().toStdString();
    EXPECT_EQ(audio->sampleRate, 22050);
    EXPECT_EQ(audio->channels, 1);
    EXPECT_GT(audio->seconds(), 0.5);
    EXPECT_LT(audio->seconds(), 3.0);
    EXPECT_GT(rmsOf(*audio), 500.0);
}

// Another text synthesized in between shows that one call leaves nothing behind to change the
// next; the same text must still give identical samples.
TEST(EspeakSynth, SameTextGivesTheSameSamplesEveryTime) {
    const auto first = synthesizeSpeech(QStringLiteral("Put the bread in the toaster."));
    const auto other = synthesizeSpeech(QStringLiteral("Something else in between."));
    const auto again = synthesizeSpeech(QStringLiteral("Put the bread in the toaster."));
    ASSERT_TRUE(first.ok() && other.ok() && again.ok());
    EXPECT_EQ(first->samples, again->samples);
    EXPECT_NE(first->samples, other->samples);
}

// Each language of the program speaks with a voice eSpeak NG has; the same Spanish text sounds
// different in the Spanish voice and the English one.
TEST(EspeakSynth, EachLanguageHasItsVoice) {
    // A region picks its own voice (es_ES gives es, es_MX gives es-419), a bare language picks a
    // default (es gives es-419), and an empty language falls back to en-us.
    const std::pair<const char*, const char*> cases[] = {{"en", "en-us"},     {"es", "es-419"},   {"es_ES", "es"},
                                                         {"es_MX", "es-419"}, {"pt_BR", "pt-br"}, {"fr", "fr"},
                                                         {"", "en-us"}};
    for (const auto& [language, voice] : cases) {
        EXPECT_EQ(speechVoiceFor(QString::fromLatin1(language)).language, QString::fromLatin1(voice)) << language;
    }
    const QString text = QStringLiteral("Lavarse las manos");
    const auto spanish = synthesizeSpeech(text, speechVoiceFor(QStringLiteral("es")));
    const auto english = synthesizeSpeech(text, speechVoiceFor(QStringLiteral("en")));
    ASSERT_TRUE(spanish.ok()) << spanish.error().toStdString();
    ASSERT_TRUE(english.ok()) << english.error().toStdString();
    EXPECT_GT(rmsOf(*spanish), 500.0);
    EXPECT_NE(spanish->samples, english->samples);
    // The engine check must agree that the Spanish voice exists.
    EXPECT_TRUE(checkSpeechEngine(speechVoiceFor(QStringLiteral("es"))).problem == SpeechEngineCheck::Problem::None);
}

// 300 against 90 words per minute is over three times the speed; asking only for 1.5 times the
// length leaves a wide margin.
TEST(EspeakSynth, VoiceSettingsChangeTheSpeech) {
    const QString text = QStringLiteral("Wash your hands.");
    SpeechVoice slow;
    slow.wordsPerMinute = 90;
    SpeechVoice fast;
    fast.wordsPerMinute = 300;
    const auto slowAudio = synthesizeSpeech(text, slow);
    const auto fastAudio = synthesizeSpeech(text, fast);
    ASSERT_TRUE(slowAudio.ok() && fastAudio.ok());
    EXPECT_GT(slowAudio->seconds(), fastAudio->seconds() * 1.5);
}

// Empty, blank, accented, markup-like and 2000-character texts must all synthesize without error;
// the 600 second bound only catches runaway output.
TEST(EspeakSynth, OddTextsDoNotBreakIt) {
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("Café & crème brûlée, 100%!"),
                                QStringLiteral("\"quoted\" <tag> [[phonemes]]"), QString(2000, QLatin1Char('a'))}) {
        SCOPED_TRACE(text.left(40).toStdString());
        const auto audio = synthesizeSpeech(text);
        ASSERT_TRUE(audio.ok()) << audio.error().toStdString();
        EXPECT_LT(audio->seconds(), 600);
    }
}

// Only the language is set; every other SpeechVoice field keeps its default.
TEST(EspeakSynth, LanguageAloneFindsAVoice) {
    SpeechVoice voice;
    voice.language = QStringLiteral("en");
    const auto audio = synthesizeSpeech(QStringLiteral("hello"), voice);
    ASSERT_TRUE(audio.ok()) << audio.error().toStdString();
    EXPECT_GT(rmsOf(*audio), 500.0);
}

// An unknown language must fail with its code in the message rather than return quiet audio.
TEST(EspeakSynth, UnknownLanguageIsAnErrorNotSilence) {
    SpeechVoice voice;
    voice.language = QStringLiteral("zz");
    const auto audio = synthesizeSpeech(QStringLiteral("hello"), voice);
    ASSERT_FALSE(audio.ok());
    EXPECT_TRUE(audio.error().contains(QStringLiteral("zz"))) << audio.error().toStdString();
}

// A shell script standing in for the helper.
void writeHelperScript(const QString& path, const char* body) {
    // The owner needs execute permission, since the helper is started as a program.
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\n") + body + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The helper is found for the build tree's layout and the installed one alike; a file that
// cannot be run is passed over.
TEST(EspeakSynth, TheHelperIsFoundBesideInLibexecOrInTheBuildTreesBin) {
    // Each case names the folder the program runs from and the helper files to make under a fresh
    // root; expected is the path speechHelperFor must pick.
    struct Case {
        const char* name;
        const char* programDir;
        std::vector<const char*> helpers;  // files made, relative to the root; "-x" ones not executable
        const char* expected;
    };
    const Case cases[] = {
        {"build tree's program", "build/bin", {"build/bin/stepwick-speak"}, "build/bin/stepwick-speak"},
        {"build tree's test", "build/tests", {"build/bin/stepwick-speak"}, "build/bin/stepwick-speak"},
        {"installed", "usr/bin", {"usr/libexec/stepwick/stepwick-speak"}, "usr/libexec/stepwick/stepwick-speak"},
        {"beside wins",
         "usr/bin",
         {"usr/bin/stepwick-speak", "usr/libexec/stepwick/stepwick-speak"},
         "usr/bin/stepwick-speak"},
        {"not executable",
         "usr/bin",
         {"usr/bin/stepwick-speak-x", "usr/libexec/stepwick/stepwick-speak"},
         "usr/libexec/stepwick/stepwick-speak"},
        {"nowhere", "usr/bin", {}, "usr/bin/stepwick-speak"},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        for (QString file : c.helpers) {
            // A trailing -x marks a file made without execute permission; the suffix is chopped so
            // the file gets the real helper name.
            const bool runnable = !file.endsWith(QLatin1String("-x"));
            if (!runnable) file.chop(2);
            const QString path = root.filePath(file);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile helper(path);
            ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
            helper.write("#!/bin/sh\n");
            helper.close();
            helper.setPermissions(runnable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
        }
        // The program folder is made even when no helper is, so in the nowhere case the answer is
        // the name beside the program.
        QDir().mkpath(root.filePath(QString::fromLatin1(c.programDir)));
        // Only the expected path is cleaned. From build/tests, speechHelperFor must itself give
        // build/bin/stepwick-speak, not a path through build/tests/../bin.
        EXPECT_EQ(speechHelperFor(root.filePath(QString::fromLatin1(c.programDir))).program.toStdString(),
                  QDir::cleanPath(root.filePath(QString::fromLatin1(c.expected))).toStdString())
            << c.name;
    }
}

// Whatever the helper does, the caller gets a message and nothing waits past the limit.
TEST(EspeakSynth, HelperThatFailsOrHangsGivesAMessage) {
    QTemporaryDir folder;
    struct Case {
        const char* name;
        const char* script;  // empty: no such program
        const char* message;
    };
    // Each script ends differently: missing, killed by a signal, exit 3, exit 4, or sleeping after
    // no output, partial output, or closed pipes. The last three must all run into the limit of
    // 300 set below.
    const Case cases[] = {
        {"missing", "", "was not found"},
        {"crashes", "kill -SEGV $$", "stopped unexpectedly"},
        {"no voice", "exit 3", "no voice for \"en-us\""},
        {"fails", "exit 4", "could not speak"},
        {"never answers", "exec sleep 60", "did not finish in time"},
        {"stops halfway", "head -c 1001 /dev/zero; exec sleep 60", "did not finish in time"},
        {"closes its output but stays", "exec 1>&- 0<&-; exec sleep 60", "did not finish in time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own program path in the folder; for the missing case no script is
        // written there.
        SpeechHelper helper{folder.filePath(QString::fromLatin1(c.name)), 300};
        if (*c.script) writeHelperScript(helper.program, c.script);
        const auto audio = synthesizeSpeech(QStringLiteral("hello"), SpeechVoice{}, helper);
        ASSERT_FALSE(audio.ok());
        EXPECT_TRUE(audio.error().contains(QString::fromLatin1(c.message))) << audio.error().toStdString();
        // Only for a missing helper must the message also name the program's path.
        if (!*c.script) {
            EXPECT_TRUE(audio.error().contains(helper.program)) << audio.error().toStdString();
        }
    }
}

TEST(EspeakSynth, TheEngineCheckSaysWhatIsMissing) {
    using Problem = SpeechEngineCheck::Problem;
    // With the default helper and voice the engine must be ready; the detail is printed if it is
    // not.
    EXPECT_EQ(checkSpeechEngine().problem, Problem::None) << checkSpeechEngine().detail.toStdString();
    SpeechVoice unknown;
    unknown.language = QStringLiteral("zz");
    EXPECT_EQ(checkSpeechEngine(unknown).problem, Problem::NoVoice);

    QTemporaryDir folder;
    // Exit 2 and exit 127 both mean EngineMissing and exit 3 NoVoice; exit 0 with no output is
    // Failed, and only output (2000 zero bytes) counts as working.
    const struct {
        const char* name;
        const char* script;  // empty: no such program
        Problem problem;
    } cases[] = {
        {"missing", "", Problem::HelperMissing},
        {"no engine data", "exit 2", Problem::EngineMissing},
        {"no engine library", "exit 127", Problem::EngineMissing},
        {"no voice", "exit 3", Problem::NoVoice},
        {"fails", "exit 4", Problem::Failed},
        {"silent", "exit 0", Problem::Failed},
        {"crashes", "kill -SEGV $$", Problem::Failed},
        {"speaks", "head -c 2000 /dev/zero", Problem::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpeechHelper helper{folder.filePath(QString::fromLatin1(c.name)), 2000};
        if (*c.script) writeHelperScript(helper.program, c.script);
        const SpeechEngineCheck check = checkSpeechEngine(SpeechVoice{}, helper);
        EXPECT_EQ(check.problem, c.problem);
        // Detail is empty exactly when there is no problem, so each failing case carries an
        // explanation.
        EXPECT_EQ(check.detail.isEmpty(), c.problem == Problem::None) << check.detail.toStdString();
    }
}

}  // namespace
