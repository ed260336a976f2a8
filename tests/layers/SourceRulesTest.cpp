// Rules of the code itself, checked on the source tree this test was built from (or
// STEPWICK_LAYERS_ROOT when set):
//  - windows wait in states, with timers and signals: no file of src/activity, src/students or
//    src/maintenance runs the event loop itself (processEvents, a QEventLoop, the pump's passes);
//    the speed calibration's measuring loop in src/app is the one place that does;
//  - no `co_await` inside the condition of an if, while, for or switch anywhere under src/ (g++ 12
//    miscompiles it; the rule is written in src/activity/Flow.h).
// Comments, strings and character literals are not code: they may name anything.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text with comments, strings and character literals blanked out; line breaks stay, so every
// line keeps its number.
std::string codeOnly(const std::string& text) {
    std::string out = text;
    const size_t n = text.size();
    const auto blank = [&out](size_t from, size_t to) {
        for (size_t i = from; i < to && i < out.size(); ++i) {
            if (out[i] != '\n') out[i] = ' ';
        }
    };
    size_t i = 0;
    while (i < n) {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : '\0';
        if (c == '/' && next == '/') {
            const size_t end = text.find('\n', i);
            const size_t stop = end == std::string::npos ? n : end;
            blank(i, stop);
            i = stop;
        } else if (c == '/' && next == '*') {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == 'R' && next == '"' &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == 'u' ||
                    text[i - 1] == 'U' || text[i - 1] == 'L' || text[i - 1] == '8')) {
            // A raw string: R"delimiter( ... )delimiter".
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            const size_t stop = end == std::string::npos ? n : end + close.size();
            blank(i, stop);
            i = stop;
        } else if (c == '"' || (c == '\'' && (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A string or a character literal (a quote after a digit separates digits: 10'000).
            size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            const size_t stop = std::min(n, j + 1);
            blank(i, stop);
            i = stop;
        } else {
            ++i;
        }
    }
    return out;
}

int lineOf(const std::string& text, size_t position) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(position), '\n'));
}

struct Finding {
    int line;
    std::string what;
};

// Calls that run the event loop from inside a handler.
std::vector<Finding> eventLoopRuns(const std::string& text) {
    static const std::regex kRun(
        R"(\bprocessEvents\s*\(|\bQEventLoop\b|\b(doEvents|waitEvents|waitEventsHoldingInput|waitWithoutInput)\s*\()");
    const std::string code = codeOnly(text);
    std::vector<Finding> found;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kRun); it != std::sregex_iterator(); ++it) {
        std::string what = it->str();
        what.erase(what.find_last_not_of(" \t\n(") + 1);
        found.push_back({lineOf(code, static_cast<size_t>(it->position())), what});
    }
    return found;
}

// Every co_await inside the parentheses of an if, while, for or switch.
std::vector<Finding> awaitsInConditions(const std::string& text) {
    static const std::regex kStatement(R"(\b(if|while|for|switch)\s*(constexpr\s*)?\()");
    static const std::regex kAwait(R"(\bco_await\b)");
    const std::string code = codeOnly(text);
    std::vector<Finding> found;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kStatement); it != std::sregex_iterator(); ++it) {
        const size_t open = static_cast<size_t>(it->position() + it->length()) - 1;
        int depth = 0;
        size_t close = open;
        for (; close < code.size(); ++close) {
            if (code[close] == '(') ++depth;
            if (code[close] == ')' && --depth == 0) break;
        }
        const std::string condition = code.substr(open, close - open);
        std::smatch await;
        if (std::regex_search(condition, await, kAwait)) {
            found.push_back({lineOf(code, open + static_cast<size_t>(await.position())),
                             "co_await in the condition of " + (*it)[1].str()});
        }
    }
    return found;
}

fs::path sourceRoot() {
    const char* other = std::getenv("STEPWICK_LAYERS_ROOT");
    return other != nullptr && *other != '\0' ? fs::path(other) : fs::path(STEPWICK_SOURCE_DIR);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "src/students/FormOptions.cpp:350: processEvents" for every finding in every C++ file under
// the folders.
template <typename Check>
std::vector<std::string> findingsUnder(const std::vector<std::string>& folders, Check check) {
    const fs::path root = sourceRoot();
    std::vector<std::string> all;
    for (const std::string& folder : folders) {
        EXPECT_TRUE(fs::is_directory(root / folder)) << (root / folder).string();
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const std::string name = fs::relative(entry.path(), root).generic_string();
            for (const Finding& f : check(readAll(entry.path())))
                all.push_back(name + ":" + std::to_string(f.line) + ": " + f.what);
        }
    }
    std::sort(all.begin(), all.end());
    return all;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(SourceRules, NoWindowRunsTheEventLoopItself) {
    const auto found = findingsUnder({"src/activity", "src/students", "src/maintenance"}, eventLoopRuns);
    EXPECT_TRUE(found.empty()) << "A window waits in a state, with a timer or a signal; these run the event loop "
                                  "inside a handler:\n"
                               << joined(found);
}

TEST(SourceRules, NoCoAwaitInsideACondition) {
    const auto found = findingsUnder({"src"}, awaitsInConditions);
    EXPECT_TRUE(found.empty()) << "Await into a local first, then test it (g++ 12 miscompiles awaits in "
                                  "conditions):\n"
                               << joined(found);
}

// The checks themselves, on small pieces of code: what they must find, on which line, and what
// they must let pass.
TEST(SourceRules, TheChecksFindWhatTheyLookForAndNothingElse) {
    struct Case {
        const char* code;
        std::vector<int> runLines;
        std::vector<int> awaitLines;
    };
    const Case cases[] = {
        {"void f() {\n    QCoreApplication::processEvents();\n}\n", {2}, {}},
        {"QEventLoop loop;\nloop.exec();\n", {1}, {}},
        {"platform::pump().doEvents();\n", {1}, {}},
        {"while (!done)\n    platform::pump().waitEvents();\n", {2}, {}},
        {"pump.waitEventsHoldingInput(); pump.waitWithoutInput([] { return true; });\n", {1, 1}, {}},
        // Names in comments and strings, and longer names, are no calls.
        {"// processEvents() here would let a handler run inside another\n"
         "/* QEventLoop\n   doEvents() */\n"
         "const char* s = \"waitEvents()\";\n"
         "auto r = R\"(processEvents())\";\n"
         "void doEventsLater();\n",
         {},
         {}},
        {"if (co_await run.frame()) {}\n", {}, {1}},
        {"while (ok &&\n       co_await next())\n    ;\n", {}, {2}},
        {"for (int i = 0; i < co_await count(); ++i) {}\n", {}, {1}},
        {"switch (co_await choice()) {}\n", {}, {1}},
        {"if constexpr (true) { co_await step(); }\n", {}, {}},
        // Awaited into a local first: the rule's own way.
        {"const bool ended = co_await run.sound();\nif (ended) co_return;\n", {}, {}},
        {"if (f(x)) {\n    co_await later();\n}\n", {}, {}},
        // A digit separator is no character literal: the code after it is still read.
        {"long n = 10'000;\nif (co_await big(n)) {}\nchar c = '(';\n", {}, {2}},
        {"// if (co_await x)\nconst char* t = \"while (co_await y)\";\n", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<int> runs, awaits;
        for (const Finding& f : eventLoopRuns(c.code)) runs.push_back(f.line);
        for (const Finding& f : awaitsInConditions(c.code)) awaits.push_back(f.line);
        EXPECT_EQ(runs, c.runLines);
        EXPECT_EQ(awaits, c.awaitLines);
    }
}

}  // namespace
