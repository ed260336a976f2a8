/*
 * Turns UTF-8 step literals into DemoStep values and finds a language's word set by checking the
 * English and then the Spanish set, returning nullptr when neither code matches.
 */
#include "Words.h"

DemoStep demoStep(const char* description, const char* glyphs) {
    const QString text = QString::fromUtf8(description);
    return {text, text.toLower(), QString::fromUtf8(glyphs).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
}

QStringList contentLanguages() { return {englishWords().language, spanishWords().language}; }

const ContentWords* contentWords(const QString& language) {
    for (const ContentWords* words : {&englishWords(), &spanishWords()}) {
        if (words->language == language) return words;
    }
    return nullptr;
}
