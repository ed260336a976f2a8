/*
 * Checks the student-name rules. validateStudentName judges the text alone. checkNewStudentName
 * adds checks against existing names and the "_steps" ending. rosterNames turns option file names
 * into a sorted student list. Each case pairs an input with the exact message expected, where an
 * empty message means accepted; when a name breaks several rules, the expected message shows which
 * check comes first.
 */
#include "students/StudentNames.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// Messages are compared word for word, so any change to the wording shows here.
const char* const kRequired = "An entry is required";
const char* const kLeading = "A valid entry cannot start with a space";
const char* const kTrailing = "A valid entry cannot end with a space";
const char* const kLetters =
    "A name can only contain letters (of any alphabet), digits, spaces, apostrophes (' or "
    "\u2019), hyphens (-) and underscores (_)";
const char* const kTooLong = "A name can be at most 64 characters long";
const char* const kExists = "A student by this name exists already, please enter a new name";
const char* const kStepsEnding =
    "A name cannot end in \"_steps\" (the program keeps each student's steps in a file of that name), please enter "
    "another name";

TEST(StudentNames, NewNamesCheckedInOrder) {
    // Holds an accented name, so the duplicate check is seen to ignore case and how the accent is
    // encoded.
    const QStringList existing{QStringLiteral("Ann"), QStringLiteral("teacher"), QString::fromUtf8("Jos\u00e9")};
    // A blank name and one of only spaces both give the "required" message rather than the
    // leading-space one, so emptiness is judged after trimming and checked first.
    const std::pair<const char*, const char*> cases[] = {
        {"Blue Group", ""},
        {"O'Neil_2", ""},
        {"x", ""},
        {" Blue", kLeading},
        {"Blue ", kTrailing},
        {" Blue!", kLeading},  // the blank is found before the letter
        {"Blue-Group", ""},
        {"Ren\u00e9e", ""},
        {"Zo\u00eb \u00dcnal", ""},
        {"O\u2019Neil", ""},
        {"\u0410\u043d\u044f", ""},              // Cyrillic
        {"\u0939\u093f\u0902\u0926\u0940", ""},  // Devanagari, with its vowel signs
        {"\u674e\u534e 2", ""},                  // Chinese and a digit
        {"Rene\u0301e", ""},                     // e and a combining accent
        {"Blue\tGroup", kLetters},
        {"Blue/Group", kLetters},
        {"Blue\\Group", kLetters},
        {".Blue", kLetters},
        {"Blue.lgn", kLetters},
        {"Blue:Group", kLetters},
        {"Blue\x7f", kLetters},
        {"\u2460", kLetters},          // a circled digit is no decimal digit
        {"Ann \U0001F600", kLetters},  // an emoji
        {"CON", "\"CON\" is a name the computer keeps for its own use, please enter another name"},
        {"lpt1", "\"lpt1\" is a name the computer keeps for its own use, please enter another name"},
        {"Console", ""},
        {"COM10", ""},
        {"", kRequired},
        {"   ", kRequired},
        {"TEACHER", kExists},
        {"ann", kExists},
        {"Anna", ""},
        {"Jos\u00e9", kExists},
        {"JOS\u00c9", kExists},
        {"Jose\u0301", kExists},  // the same name with its accent typed apart
        // Its spreadsheet would be the step log of the student without "_steps".
        {"Ann_steps", kStepsEnding},
        {"Bob_STEPS", kStepsEnding},
        {"Ann_steps_2", ""},
        {"Ann steps", ""},
    };
    for (const auto& [name, message] : cases) {
        // The literals hold UTF-8, hence fromUtf8; the name is streamed to identify a failing
        // case.
        EXPECT_EQ(checkNewStudentName(QString::fromUtf8(name), existing), QString::fromUtf8(message)) << name;
    }
    // validateStudentName ignores existing names, so "TEACHER" passes here though
    // checkNewStudentName refuses it.
    EXPECT_EQ(validateStudentName(QStringLiteral("TEACHER")), QString());
    EXPECT_EQ(validateStudentName(QString(64, u'\u00e9')), QString());
    EXPECT_EQ(validateStudentName(QString(65, u'a')), QString::fromLatin1(kTooLong));
}

TEST(StudentNames, RosterFromTheOptionFiles) {
    // "Cy.LGN" yields no name, so only a lowercase ".lgn" suffix is taken; ".lgn" alone gives no
    // empty name.
    const QStringList files{QStringLiteral("Zed.lgn"),     QStringLiteral("ann.lgn"),       QStringLiteral("Bob.lgn"),
                            QStringLiteral("teacher.lgn"), QStringLiteral("Ann.lgn"),       QStringLiteral("Cy.LGN"),
                            QStringLiteral(".lgn"),        QStringLiteral("Blue Group.lgn")};
    // Sorted without regard to case, with "Ann" before "ann"; both stay, since the names differ.
    EXPECT_EQ(rosterNames(files),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("ann"), QStringLiteral("Blue Group"),
                           QStringLiteral("Bob"), QStringLiteral("teacher"), QStringLiteral("Zed")}));
}

}  // namespace
