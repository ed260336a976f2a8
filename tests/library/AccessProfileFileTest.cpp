/*
 * Checks the per-student access profile file: the defaults of AccessProfile, a round trip through
 * formatAccessProfile and parseAccessProfile, compatibility with QSettings in INI form both ways,
 * what a hand-edited file may hold, the exact message for each kind of damage, and loading, saving
 * and copying by student name. The file tests first make a TestPlatform and then place and read
 * files through its writeFile, readFile and path, which are where the load, save and copy calls
 * look. changedProfile supplies a profile whose every field differs from its default.
 */
#include "library/AccessProfileFile.h"

#include "TestPlatform.h"

#include "app/Globvars.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Every value away from its default, so a key that is written or read on the wrong field shows.
AccessProfile changedProfile() {
    // Every value lies inside the ranges the damage test enforces (350 in 0 to 2000, 220 in 0 to
    // 1000, 3 in 0 to 10, 16 in 2 to 32), so this profile must parse back without error.
    AccessProfile a;
    a.acceptanceMs = 350;
    a.ignoreRepeatsMs = 220;
    a.actOnRelease = true;
    a.firstItemExtraMs = 900;
    a.scanLoopsBeforePause = 3;
    a.pauseScanWhileSpeaking = true;
    a.speakHighlighted = true;
    a.scanButtons = true;
    a.highlightThickness = 16;
    // Written to the file as lowercase hex, "#ffd700", as the QSettings test expects.
    a.highlightColour = 0xFFD700u;
    a.reducedStimulation = true;
    return a;
}

TEST(AccessProfileFile, DefaultsAreTheActivityAsItWasWithoutAProfile) {
    const AccessProfile a;
    EXPECT_EQ(a.acceptanceMs, 0);
    EXPECT_EQ(a.ignoreRepeatsMs, 0);
    EXPECT_FALSE(a.actOnRelease);
    EXPECT_EQ(a.firstItemExtraMs, 0);
    EXPECT_EQ(a.scanLoopsBeforePause, 0);
    EXPECT_FALSE(a.pauseScanWhileSpeaking);
    EXPECT_FALSE(a.speakHighlighted);
    EXPECT_FALSE(a.scanButtons);
    // The one default that is neither zero nor false; it must equal the constant exactly.
    EXPECT_EQ(a.highlightThickness, kMarqueeHighlightThickness);
    EXPECT_FALSE(a.highlightColour.has_value());
    EXPECT_FALSE(a.reducedStimulation);
}

TEST(AccessProfileFile, WrittenAndReadBackUnchanged) {
    // Using both the default and the changed profile means each flag is checked in both states,
    // and an empty colour as well as a set one.
    for (const AccessProfile& profile : {AccessProfile{}, changedProfile()}) {
        const auto back = parseAccessProfile(formatAccessProfile(profile));
        ASSERT_TRUE(back) << back.error().toStdString();
        EXPECT_EQ(*back, profile);
    }
    AccessProfile black;
    black.highlightColour = 0x000000u;  // black is a colour, not "no colour"
    // The exact text is checked: a colour of zero still gets its own line in #rrggbb form.
    EXPECT_TRUE(formatAccessProfile(black).contains("Colour=#000000\n"));
    EXPECT_EQ(*parseAccessProfile(formatAccessProfile(black)), black);
}

TEST(AccessProfileFile, QSettingsReadsTheFileAndWritesOneThatIsRead) {
    TestPlatform p;
    p.writeFile(QStringLiteral("Ann.access"), formatAccessProfile(changedProfile()));
    {
        // Scoped so this QSettings reader is gone before the next block opens another file.
        QSettings ini(p.path(QStringLiteral("Ann.access")), QSettings::IniFormat);
        EXPECT_EQ(ini.status(), QSettings::NoError);
        EXPECT_EQ(ini.value(QStringLiteral("Switch/AcceptanceMs")).toInt(), 350);
        EXPECT_EQ(ini.value(QStringLiteral("Switch/IgnoreRepeatsMs")).toInt(), 220);
        EXPECT_TRUE(ini.value(QStringLiteral("Switch/ActOnRelease")).toBool());
        EXPECT_EQ(ini.value(QStringLiteral("Scanning/FirstItemExtraMs")).toInt(), 900);
        EXPECT_EQ(ini.value(QStringLiteral("Scanning/LoopsBeforePause")).toInt(), 3);
        EXPECT_TRUE(ini.value(QStringLiteral("Scanning/PauseWhileSpeaking")).toBool());
        EXPECT_TRUE(ini.value(QStringLiteral("Scanning/SpeakHighlighted")).toBool());
        EXPECT_TRUE(ini.value(QStringLiteral("Scanning/ScanButtons")).toBool());
        EXPECT_EQ(ini.value(QStringLiteral("Highlight/Thickness")).toInt(), 16);
        EXPECT_EQ(ini.value(QStringLiteral("Highlight/Colour")).toString(), QStringLiteral("#ffd700"));
        EXPECT_TRUE(ini.value(QStringLiteral("Reward/ReducedStimulation")).toBool());
    }
    {
        // A file an administrator wrote with QSettings (a script setting up a class).
        QSettings ini(p.path(QStringLiteral("Bob.access")), QSettings::IniFormat);
        // Only four keys are set; every other field must come back at its default, which is what
        // expected holds.
        ini.setValue(QStringLiteral("Switch/AcceptanceMs"), 400);
        ini.setValue(QStringLiteral("Switch/ActOnRelease"), true);
        ini.setValue(QStringLiteral("Highlight/Colour"), QStringLiteral("#00ff00"));
        ini.setValue(QStringLiteral("Reward/ReducedStimulation"), false);
    }
    // The closing brace above destroys the QSettings object, which writes its changes, so the file
    // is complete before it is read here.
    const auto bob = parseAccessProfile(p.readFile(QStringLiteral("Bob.access")));
    ASSERT_TRUE(bob) << bob.error().toStdString();
    AccessProfile expected;
    expected.acceptanceMs = 400;
    expected.actOnRelease = true;
    expected.highlightColour = 0x00FF00u;
    EXPECT_EQ(*bob, expected);
}

// Each case checks only acceptanceMs and actOnRelease; no case may fail to parse.
TEST(AccessProfileFile, WhatAHandEditedFileMayHold) {
    const struct {
        const char* what;
        QByteArray bytes;
        int acceptance;
        bool release;
    } cases[] = {
        {"empty file", "", 0, false},
        {"missing keys keep their defaults", "[Switch]\nActOnRelease=true\n", 0, true},
        {"CR LF, blanks around the equals sign, a byte order mark", "\xEF\xBB\xBF[Switch]\r\n  AcceptanceMs = 300 \r\n",
         300, false},
        {"comments and unknown keys and sections",
         "; set by Mary\n#x\n[Future]\nGaze=4\n[Switch]\nNew=1\nAcceptanceMs=5\n", 5, false},
        {"a key outside its section counts not", "AcceptanceMs=300\n[Scanning]\nAcceptanceMs=300\n", 0, false},
        {"switches as QSettings may write them", "[Switch]\nActOnRelease=1\n", 0, true},
        {"a quoted value", "[Switch]\nAcceptanceMs=\"250\"\n", 250, false},
        {"the last of two wins", "[Switch]\nAcceptanceMs=100\nAcceptanceMs=200\n", 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty file parses to defaults; a duplicated key takes the later value (200, not 100).
        const auto profile = parseAccessProfile(c.bytes);
        ASSERT_TRUE(profile) << profile.error().toStdString();
        EXPECT_EQ(profile->acceptanceMs, c.acceptance);
        EXPECT_EQ(profile->actOnRelease, c.release);
    }
}

TEST(AccessProfileFile, DamageNamesTheLineAndTheProblem) {
    const struct {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"[Switch]\nAcceptanceMs=abc\n", "line 2: AcceptanceMs: \"abc\" is not a whole number"},
        {"[Switch]\nAcceptanceMs=2001\n", "line 2: AcceptanceMs: 2001 is outside 0 to 2000"},
        {"[Switch]\nIgnoreRepeatsMs=-1\n", "line 2: IgnoreRepeatsMs: -1 is outside 0 to 1000"},
        {"[Scanning]\nLoopsBeforePause=11\n", "line 2: LoopsBeforePause: 11 is outside 0 to 10"},
        {"[Scanning]\nFirstItemExtraMs=1.5\n", "line 2: FirstItemExtraMs: \"1.5\" is not a whole number"},
        {"[Highlight]\nThickness=1\n", "line 2: Thickness: 1 is outside 2 to 32"},
        {"[Highlight]\n\nColour=red\n", "line 3: Colour: \"red\" is neither marquee nor a colour #rrggbb"},
        {"[Highlight]\nColour=#12345g\n", "line 2: Colour: \"#12345g\" is neither marquee nor a colour #rrggbb"},
        {"[Reward]\nReducedStimulation=yes\n", "line 2: ReducedStimulation: \"yes\" is neither true nor false"},
        {"[Switch\nAcceptanceMs=1\n", "line 1: a section name must end with \"]\""},
        {"[Switch]\nAcceptanceMs 300\n", "line 2: \"AcceptanceMs 300\" is not a setting (name=value)"},
        {"[Switch]\n=300\n", "line 2: \"=300\" is not a setting (name=value)"},
        {QByteArray("[Switch]\nAccept\0anceMs=1\n", 24), "line 2: the line holds a character that is not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        // The NUL case builds its bytes with an explicit length of 24, since a plain literal would
        // stop at the embedded zero.
        const auto profile = parseAccessProfile(c.bytes);
        // Every case must be refused; the message is compared whole, not by prefix.
        ASSERT_FALSE(profile);
        EXPECT_EQ(profile.error(), QString::fromUtf8(c.message));
    }
}

TEST(AccessProfileFile, LoadingAMissingFileGivesTheDefaultsAndADamagedOneAMessage) {
    TestPlatform p;
    // No Ann.access exists yet, so loading succeeds with a default profile rather than an error.
    const auto none = loadAccessProfile(QStringLiteral("Ann"));
    ASSERT_TRUE(none) << none.error().toStdString();
    EXPECT_EQ(*none, AccessProfile{});

    const QByteArray damaged = "[Switch]\nAcceptanceMs=9999\n";
    p.writeFile(QStringLiteral("Ann.access"), damaged);
    const auto loaded = loadAccessProfile(QStringLiteral(" Ann "));
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), QStringLiteral("The switch timing of Ann could not be read (Ann.access, line 2: "
                                             "AcceptanceMs: 9999 is outside 0 to 2000). The standard settings are "
                                             "used; the file is left as it is until the options are saved."));
    // Loading a damaged file leaves its bytes untouched.
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.access")), damaged);

    // A name reaching outside the folder or starting with a dot is refused.
    EXPECT_FALSE(loadAccessProfile(QStringLiteral("../Ann")));
    EXPECT_FALSE(loadAccessProfile(QStringLiteral(".hidden")));
}

TEST(AccessProfileFile, SavedBesideTheOptionFileOfAStudentStillThere) {
    TestPlatform p;
    // The option file's content is arbitrary; saving only needs it to exist and must not change
    // it.
    p.writeFile(QStringLiteral("Ann.lgn"), "options");
    ASSERT_TRUE(saveAccessProfile(QStringLiteral("Ann"), changedProfile()));
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.access")), formatAccessProfile(changedProfile()));
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")), "options");

    // The teacher needs no option file; a student removed elsewhere is not brought back.
    EXPECT_TRUE(saveAccessProfile(QStringLiteral("teacher"), changedProfile()));
    // Bob has no .lgn file, so the save is refused and no Bob.access is created.
    const Status removed = saveAccessProfile(QStringLiteral("Bob"), changedProfile());
    ASSERT_FALSE(removed);
    EXPECT_TRUE(removed.error().contains(QStringLiteral("Bob is no longer in the data folder")));
    EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Bob.access"))));
}

TEST(AccessProfileFile, ACopyForANewStudent) {
    TestPlatform p;
    {
        SCOPED_TRACE("from a student with a profile");
        p.writeFile(QStringLiteral("Ann.access"), formatAccessProfile(changedProfile()));
        // Cy has no option file, yet the copy succeeds; the copy is then checked by loading it
        // back.
        ASSERT_TRUE(copyAccessProfile(QStringLiteral("Ann"), QStringLiteral("Cy")));
        EXPECT_EQ(*loadAccessProfile(QStringLiteral("Cy")), changedProfile());
    }
    {
        SCOPED_TRACE("from a student without one: nothing is written");
        // Bob has no access file, so there is nothing to copy: success, and nothing written for
        // Dee.
        ASSERT_TRUE(copyAccessProfile(QStringLiteral("Bob"), QStringLiteral("Dee")));
        EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Dee.access"))));
    }
    {
        SCOPED_TRACE("from a damaged one: not copied, and said");
        p.writeFile(QStringLiteral("Eve.access"), "[Switch]\nActOnRelease=perhaps\n");
        const Status s = copyAccessProfile(QStringLiteral("Eve"), QStringLiteral("Fay"));
        ASSERT_FALSE(s);
        // The message names the new student first, then carries Eve's load message whole.
        EXPECT_TRUE(
            s.error().startsWith(QStringLiteral("Fay starts with the standard switch timing: The switch "
                                                "timing of Eve could not be read (Eve.access, line 2")))
            << s.error().toStdString();
        // A damaged source leaves the new student without a file, so Fay gets the defaults on
        // load.
        EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Fay.access"))));
    }
}

}  // namespace
