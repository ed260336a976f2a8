#include "app/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The desktop's languages (as the system gives them) and what the program has, in, the
// language it shows out.
TEST(Language, TheFirstWantedLanguageTheProgramHasWins) {
    const QStringList spanishOnly{QStringLiteral("es")};
    const struct {
        QStringList wanted;
        QStringList available;
        const char* chosen;
    } cases[] = {
        {{"es-ES"}, spanishOnly, "es"},           // LANG=es_ES.UTF-8
        {{"es_MX.UTF-8"}, spanishOnly, "es"},     // the country and the encoding do not matter
        {{"es"}, spanishOnly, "es"},              // --language es
        {{"fr-FR", "es-ES"}, spanishOnly, "es"},  // LANGUAGE=fr:es, no French
        {{"en-US", "es-ES"}, spanishOnly, "en"},  // English first: the texts as written
        {{"fr-FR"}, spanishOnly, "en"},           // nothing fits
        {{"C"}, spanishOnly, "en"},               // LANG=C
        {{}, spanishOnly, "en"},                  // nothing asked
        {{"es-ES"}, {}, "en"},                    // no translations installed
        {{"pt-BR"}, {"pt", "pt_BR"}, "pt_BR"},    // the same country first
        {{"pt-PT"}, {"pt_BR"}, "pt_BR"},          // then the language in another country
        {{"pt"}, {"pt_BR", "pt"}, "pt"},          // the language alone before a country
        {{"ES-es"}, spanishOnly, "es"},           // written in capitals
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseLanguage(c.wanted, c.available), QString::fromLatin1(c.chosen))
            << c.wanted.join(u',').toStdString();
    }
}

TEST(Language, TheCommandLineNamesALanguage) {
    const struct {
        QStringList args;
        const char* code;  // nullptr: an error
    } cases[] = {
        {{"stepwick"}, ""},
        {{"stepwick", "--language", "es"}, "es"},
        {{"stepwick", "--language=es_MX.UTF-8"}, "es_MX"},
        {{"stepwick", "--app-folder", "/tmp/x", "--language", "pt-BR"}, "pt_BR"},
        {{"stepwick", "--language"}, nullptr},
        {{"stepwick", "--language="}, nullptr},
        {{"stepwick", "--language", "--app-folder", "/tmp/x"}, nullptr},
    };
    for (const auto& c : cases) {
        const Result<QString> r = languageArgument(c.args);
        if (c.code == nullptr) {
            ASSERT_FALSE(r.ok()) << c.args.join(u' ').toStdString();
            EXPECT_TRUE(r.error().contains(QLatin1String("--language"))) << r.error().toStdString();
        } else {
            ASSERT_TRUE(r.ok()) << c.args.join(u' ').toStdString();
            EXPECT_EQ(*r, QString::fromLatin1(c.code));
        }
    }
}

TEST(Language, TranslationsAreFoundBesideTheProgram) {
    QTemporaryDir root;
    const QString folder = root.path() + "/share/stepwick/translations";
    QDir().mkpath(folder);
    QDir().mkpath(root.path() + "/bin");
    for (const char* name : {"stepwick_es.qm", "stepwick_pt_BR.qm", "qtbase_de.qm", "stepwick_fr.ts"}) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(findTranslations(root.path() + "/bin"), QDir::cleanPath(folder));
    EXPECT_EQ(availableLanguages(folder), (QStringList{"es", "pt_BR"}));
    EXPECT_TRUE(availableLanguages(root.path() + "/nowhere").isEmpty());
}

// A translation that cannot be read leaves the program in English with a message naming it.
TEST(Language, AnUnreadableTranslationIsNamed) {
    QTemporaryDir folder;
    QFile broken(folder.path() + "/stepwick_es.qm");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    Translations t;
    const Status s = t.install(folder.path(), QStringLiteral("es"));
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(broken.fileName())) << s.error().toStdString();
    EXPECT_TRUE(t.install(folder.path(), QStringLiteral("en")).ok());  // English needs none
    EXPECT_EQ(QCoreApplication::translate("FormMain", "Quit"), QStringLiteral("Quit"));
}

}  // namespace
