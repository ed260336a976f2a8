#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/EspeakSynth.h"

// One step of an example task: its title, what is said for it, and the pictograms of its card.
struct DemoStep {
    QString description;
    QString spoken;
    QStringList glyphs;
};

// An example task of everyday life.
struct DemoTask {
    QString title;
    QString category;
    QString introduction;  // completes "Put the pictures in the correct order for ..."
    QString slug;          // names its picture images
    std::vector<DemoStep> steps;
    bool hasVideo = false;
};

// A step whose spoken text is its description in small letters; the pictograms are separated
// by blanks.
DemoStep demoStep(const char* description, const char* glyphs);

// One of the standard prompts the activity speaks: its file and its exact words.
struct Prompt {
    QString file;
    QString words;
};

// Every word the generator writes, draws or speaks, in one language: the content of a data
// folder in that language. The example tasks' pictograms and files are the same in every one.
struct ContentWords {
    QString language;  // "en", "es": the program's language code
    SpeechVoice voice;

    // The 22 standard prompts in the order of the prompt-recording screen, the video prompt as
    // the Kestrel edition words it; the Larkin edition's video prompt; the switch reminder.
    std::vector<Prompt> prompts;
    QString larkinVideoPrompt;
    QString pressTheSwitch;
    QString reviewWord;

    // Button faces: the activity's, the after-task menu's, the television's, the recorder's, and
    // the main menu's in the order of its list of pictures (a line break where the label breaks).
    QString playVideo, readStory, startReview, stopReview, backToTasks;
    QString nextTask, sameTaskAgain, taskMenu;
    QString pause, play, rewind, skip;
    QString startRecording, stopRecording, playRecording;
    std::array<QString, 7> mainMenu;

    // Words on the program's pictures.
    QString kestrelEdition, larkinEdition, tagline, pictureMissing, usbConnector, jackConnector;

    // The example library, and the caption of its clip.
    std::vector<DemoTask> tasks;
    QString videoCaption;

    // The user guide and the credits: their titles, and the guide's parts before and after the
    // table of the example tasks (whose rows the generator writes, with withVideo after a task
    // that has a clip).
    QString guideTitle, creditsTitle;
    const char* guideStart;
    const char* guideEnd;
    const char* credits;
    QString withVideo;
};

const ContentWords& englishWords();
const ContentWords& spanishWords();

// The languages the generator has words for, English first.
QStringList contentLanguages();
// The words of a language of contentLanguages(); nullptr for any other.
const ContentWords* contentWords(const QString& language);
