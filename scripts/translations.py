#!/usr/bin/env python3
"""The program's translations: translations/stepwick_<code>.ts, made from the texts in src/.

  scripts/translations.py update          brings every .ts up to date with the sources
  scripts/translations.py add CODE        starts a new language (e.g. fr, pt_BR)
  scripts/translations.py check           fails, naming each entry, unless every .ts is complete
  scripts/translations.py escapes [FILE]  fails, naming each text, when a text a user reads does
                                          not go through the translation

`cmake --build build --target update_translations` runs `update`; ./test.sh runs `check` and
`escapes`. LUPDATE in the environment names lupdate (default: Qt 6's, /usr/lib/qt6/bin/lupdate).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = "src"
TS_DIR = "translations"
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
# Locations relative to the previous entry change less when lines move; entries whose text left
# the sources are dropped (lupdate offers their translation for a similar new text first).
LUPDATE_OPTIONS = ["-locations", "relative", "-no-obsolete", "-no-ui-lines"]


def ts_files():
    folder = os.path.join(ROOT, TS_DIR)
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if re.fullmatch(r"stepwick_\w+\.ts", f))


def run_lupdate(ts, extra=()):
    result = subprocess.run([LUPDATE, *LUPDATE_OPTIONS, *extra, SOURCES, "-ts", ts], cwd=ROOT,
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit(f"lupdate failed on {ts}")
    return result.stdout + result.stderr


def update():
    files = ts_files()
    if not files:
        print("No translations yet: start one with `scripts/translations.py add CODE`.")
    for ts in files:
        print(run_lupdate(ts).strip())
    return 0


def add(code):
    if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", code):
        sys.exit(f"'{code}' is not a language code such as fr or pt_BR")
    ts = os.path.join(ROOT, TS_DIR, f"stepwick_{code}.ts")
    if os.path.exists(ts):
        sys.exit(f"{os.path.relpath(ts, ROOT)} exists already")
    os.makedirs(os.path.dirname(ts), exist_ok=True)
    print(run_lupdate(ts, ["-source-language", "en", "-target-language", code]).strip())
    print(f"Made {os.path.relpath(ts, ROOT)}: open it in Qt Linguist (linguist {os.path.relpath(ts, ROOT)}).")
    return 0


# ---------------------------------------------------------------------------------------------
# check: every entry translated, none left whose text is gone, placeholders and accelerators kept


def placeholders(text):
    return sorted(set(re.findall(r"%(\d+|n)", text)))


def accelerator(text):
    """The letter marked with a single '&' ('&&' is a plain ampersand), or None."""
    m = re.search(r"(?<!&)&(?!&)(?=\w)", text.replace("&&", "\0\0"))
    return m is not None


def places(root, ts_path):
    """file:line of each message's first place in the sources. The .ts names a file only where it
    changes and gives lines relative to the previous place in that file."""
    result = {}
    # As lupdate writes them: a message's places start in the file of the previous message's
    # first place; lines count on from the last place named in the same file.
    current_file, lines = None, {}
    for message in root.iter("message"):
        first, file = None, current_file
        for loc in message.findall("location"):
            if loc.get("filename"):
                file = os.path.relpath(os.path.join(os.path.dirname(ts_path), loc.get("filename")), ROOT)
            line = loc.get("line") or "0"
            number = lines.get(file, 0) + int(line) if line[0] in "+-" else int(line)
            lines[file] = number
            if first is None:
                first = f"{file}:{number}"
                current_file = file
        result[id(message)] = first or "(no place in the sources)"
    return result


def message_problems(context, message):
    source = message.findtext("source") or ""
    tr = message.find("translation")
    kind = tr.get("type") if tr is not None else "unfinished"
    if tr is not None and message.get("numerus") == "yes":
        # One form for each plural form of the language; all of them must be there.
        forms = [f.text or "" for f in tr.findall("numerusform")]
        text = forms[0] if forms and all(forms) else ""
    else:
        text = (tr.text or "") if tr is not None else ""
    if kind in ("vanished", "obsolete"):
        return ["its text is no longer in the sources (run the update)"]
    if kind == "unfinished" or not text:
        return ["not translated yet" if not text else "translated but not marked finished"]
    problems = []
    if placeholders(source) != placeholders(text):
        problems.append(f"the placeholders {' '.join('%' + p for p in placeholders(source)) or '(none)'} "
                        f"of the source are not those of the translation")
    if accelerator(source) != accelerator(text):
        problems.append("the source has a keyboard accelerator (&) and the translation none, or the other way round"
                        if accelerator(source) else "the translation has an accelerator (&) the source has not")
    return problems


def literal_texts():
    """Every text the sources mark for translation, as lupdate should find it."""
    texts = set()
    for path, _source, text in marked_texts():
        texts.add(text)
    return texts


def check():
    files = ts_files()
    if not files:
        print("No translations to check.")
        return 0
    marked = {}
    for path, line, text in marked_texts():
        marked.setdefault(text, f"{path}:{line}")
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for ts in files:
            name = os.path.relpath(ts, ROOT)
            copy = os.path.join(tmp, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            # The copy is brought up to date, so that a text new in the sources shows as unfinished and
            # one that left them as vanished; the obsolete ones are kept here to be named.
            result = subprocess.run([LUPDATE, "-locations", "relative", "-no-ui-lines", SOURCES, "-ts", copy],
                                    cwd=ROOT, capture_output=True, text=True)
            if result.returncode != 0:
                sys.stderr.write(result.stdout + result.stderr)
                print(f"{name}: lupdate failed")
                failures += 1
                continue
            # What lupdate could not read as a translatable text (a tr() outside a class, say).
            for line in (result.stdout + result.stderr).splitlines():
                warning = re.match(r"^(/.*?):(\d+): (.*)$", line)
                if warning and warning.group(1).startswith(ROOT + os.sep):
                    failures += 1
                    print(f"{name}: {os.path.relpath(warning.group(1), ROOT)}:{warning.group(2)}: lupdate: "
                          f"{warning.group(3)}")
            root = ET.parse(copy).getroot()
            where = places(root, copy)
            found = set()
            entries = 0
            for context in root.iter("context"):
                cname = context.findtext("name")
                for message in context.iter("message"):
                    entries += 1
                    source = message.findtext("source") or ""
                    found.add(source)
                    for problem in message_problems(cname, message):
                        failures += 1
                        print(f"{name}: {where[id(message)]} [{cname}] \"{source}\": {problem}")
            for text, place in sorted(marked.items(), key=lambda kv: kv[1]):
                if text not in found:
                    failures += 1
                    print(f"{name}: {place} \"{text}\": marked for translation, but lupdate does not find it "
                          f"(call QCoreApplication::translate(\"Context\", \"...\") or tr(\"...\") with the text itself)")
            print(f"{name}: {entries} entries checked")
    if failures:
        print(f"\n{failures} problem(s). To mend them: run `cmake --build build --target update_translations`, "
              "translate the entries named above in Qt Linguist (`linguist translations/stepwick_<code>.ts`), "
              "mark them finished and save; see README.md, \"Translating Stepwick\".")
        return 1
    print("Every translation is complete.")
    return 0


# ---------------------------------------------------------------------------------------------
# Reading C++ literally enough: comments removed, string literals found and joined.

LITERAL = r'(?:u8|u|L)?"(?:[^"\\\n]|\\.)*"'
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\", "r": "\r", "0": "\0"}


def decode(literals):
    """The text of adjacent C++ string literals ("a" "b"), escapes resolved."""
    text = ""
    for lit in re.findall(LITERAL, literals):
        body = lit[lit.index('"') + 1:-1]
        text += re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)
    return text


def strip_comments(code):
    """The code with comments blanked out (line breaks kept, so that line numbers stay)."""
    out = []
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if code.startswith("//", i):
            j = code.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", code[i:j]))
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and code[i - 1].isalnum())):
            m = re.compile(r"R\"(\w*)\(").match(code, i - 1) if c == '"' and i > 0 and code[i - 1] == "R" else None
            if m:
                end = code.find(")" + m.group(1) + '"', i)
                j = n if end < 0 else end + len(m.group(1)) + 2
            else:
                j = i + 1
                while j < n and code[j] != c and code[j] != "\n":
                    j += 2 if code[j] == "\\" else 1
                j += 1
            out.append(code[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def source_files():
    for base, dirs, files in os.walk(os.path.join(ROOT, SOURCES)):
        dirs.sort()
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                path = os.path.join(base, f)
                with open(path, encoding="utf-8") as fh:
                    yield os.path.relpath(path, ROOT), strip_comments(fh.read())


def matching_paren(code, open_at):
    """Index just past the bracket that closes the one at open_at; strings are skipped."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    stack = []
    i = open_at
    while i < len(code):
        c = code[i]
        if c == '"':
            j = i + 1
            while j < len(code) and code[j] != '"':
                j += 2 if code[j] == "\\" else 1
            i = j + 1
            continue
        if c in pairs:
            stack.append(pairs[c])
        elif stack and c == stack[-1]:
            stack.pop()
            if not stack:
                return i + 1
        i += 1
    return len(code)


def split_arguments(inner):
    """The top-level arguments of a call's inside."""
    args, depth, start, i = [], 0, 0, 0
    while i < len(inner):
        c = inner[i]
        if c == '"':
            j = i + 1
            while j < len(inner) and inner[j] != '"':
                j += 2 if inner[j] == "\\" else 1
            i = j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(inner[start:i])
            start = i + 1
        i += 1
    args.append(inner[start:])
    return [a.strip() for a in args]


TRANSLATING = re.compile(r"\b(QT_TRANSLATE_NOOP3?|QT_TR_NOOP|translate|tr)\s*\(")


# A function of a file's own that hands its argument to the translation, such as
#   QString tr(const char* text) { return QCoreApplication::translate("Context", text); }
WRAPPER = re.compile(r"\b(\w+)\s*\(\s*const\s+char\s*\*\s*\w*\s*\)\s*\{\s*return\s+QCoreApplication::translate\s*\(")


def translating(code):
    """The calls in this file that translate their text: Qt's and the file's own wrappers."""
    names = {w for w in WRAPPER.findall(code)} - {"tr", "translate"}
    if not names:
        return TRANSLATING
    return re.compile(r"\b(QT_TRANSLATE_NOOP3?|QT_TR_NOOP|translate|tr|" + "|".join(sorted(names)) + r")\s*\(")


def marked_texts():
    """(file, line, text) of every literal text handed to the translation in the sources."""
    for path, code in source_files():
        for m in translating(code).finditer(code):
            end = matching_paren(code, m.end() - 1)
            args = split_arguments(code[m.end():end - 1])
            index = 1 if m.group(1) in ("QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "translate") else 0
            if len(args) <= index:
                continue
            arg = args[index]
            if re.fullmatch(r"(\s*" + LITERAL + r"\s*)+", arg):
                yield path, code.count("\n", 0, m.start()) + 1, decode(arg)


# ---------------------------------------------------------------------------------------------
# escapes: a text a user reads that does not go through the translation


# Calls that show, speak or print their text, and which of their arguments are the text.
SINKS = {
    # Qt's widgets
    "setText": [0], "setWindowTitle": [0], "setToolTip": [0], "setStatusTip": [0], "setWhatsThis": [0],
    "setAccessibleName": [0], "setAccessibleDescription": [0], "setPlaceholderText": [0], "setTitle": [0],
    "addItem": [0, 1], "addItems": [0], "insertItem": [1], "setItemText": [1], "setTabText": [1],
    "setLabelText": [0], "showMessage": [0], "setHtml": [0], "setPrefix": [0], "setSuffix": [0],
    "setSpecialValueText": [0], "setHeaderLabels": [0], "setButtonText": [1], "addTab": [1],
    "QLabel": [0], "QPushButton": [0], "QCheckBox": [0], "QRadioButton": [0], "QGroupBox": [0],
    "QAction": [0], "information": [1, 2], "warning": [1, 2], "critical": [1, 2], "question": [1, 2],
    # the program's message boxes, errors, speech and printer
    "ok": [0, 1], "yesNo": [0, 1], "okCancel": [0, 1], "Error": [0], "speak": [0], "printText": [0],
    # the program's widget helpers
    "wrappedLabel": [0], "namedButton": [2], "makeButton": [2], "makeLabel": [1], "makeHeading": [1],
    "addCaptioned": [2], "optionGroupBox": [1], "addHeadedList": [3],
}
SINK_CALL = re.compile(r"\b(" + "|".join(SINKS) + r")\s*([({])")
QUOTED = re.compile(r"^(?:QStringLiteral|QLatin1String|QString|QString::fromUtf8|QLatin1StringView|u8?|)\s*\(?\s*(" +
                    LITERAL + r"(?:\s*" + LITERAL + r")*)")
# A caption or a sentence: a word with a capital letter, then at least one more word.
SENTENCE = re.compile(r"^\s*[A-Z][\w']*(?:\s+\S+){1,}")
# A comment that says why a text stays as it is (data, a command, a file format).
KEEP = re.compile(r"//.*\b(stored|not translated|command|data)\b", re.I)
LOGGING = re.compile(r"\b(qWarning|qDebug|qInfo|qCritical|qFatal|fprintf|printf|std::cerr|std::cout)\b")


def kept(lines, line):
    """Whether a comment says the text on this line stays as it is: on its own line, or anywhere
    above it in the same block of lines (up to a blank line or the start of a function)."""
    i = line - 1
    while i >= 0:
        text = lines[i]
        if KEEP.search(text):
            return True
        if i < line - 1 and (not text.strip() or text.startswith("}")):
            return False
        i -= 1
    return False


def wordy(text):
    return re.search(r"[A-Za-z]{2}", text) is not None


def escapes(paths=None):
    found = []
    raw = {}
    for path, code in source_files():
        if paths and path not in paths:
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as fh:
            raw[path] = fh.read().split("\n")
        # Texts handed straight to something that shows or speaks them.
        for m in SINK_CALL.finditer(code):
            end = matching_paren(code, m.end() - 1)
            args = split_arguments(code[m.end():end - 1])
            for index in SINKS[m.group(1)]:
                if index >= len(args):
                    continue
                q = QUOTED.match(args[index])
                if q and wordy(decode(q.group(1))):
                    line = code.count("\n", 0, m.start()) + 1
                    found.append((path, line, f"{m.group(1)}() is given \"{decode(q.group(1))}\""))
        # Sentences anywhere else, unless translated, logged, or kept on purpose.
        inside = [(m.start(), matching_paren(code, m.end() - 1)) for m in translating(code).finditer(code)]
        for m in re.finditer(LITERAL, code):
            text = decode(m.group(0))
            # Style sheets and markup are not prose.
            if not SENTENCE.match(text) or re.search(r"[{};]", text) or any(a <= m.start() < b for a, b in inside):
                continue
            line = code.count("\n", 0, m.start()) + 1
            statement_start = max(code.rfind(";", 0, m.start()), code.rfind("{", 0, m.start()),
                                  code.rfind("}", 0, m.start()))
            if LOGGING.search(code[statement_start:m.start()]):
                continue
            if kept(raw[path], line):
                continue
            if any(f[0] == path and f[1] == line for f in found):
                continue
            found.append((path, line, f"\"{text}\" is not translated"))
    for path, line, what in sorted(set(found)):
        print(f"{path}:{line}: {what}")
    if found:
        print(f"\n{len(set(found))} text(s) a user may read do not go through the translation: wrap each in tr() "
              "or QCoreApplication::translate(\"Context\", ...). A text that is data (written into a file, "
              "a command, a file format) stays as it is: say so in a comment on its line, e.g. "
              "// stored: the report's fixed text.")
        return 1
    print("Every text a user reads goes through the translation.")
    return 0


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    command = argv[1]
    if command == "update":
        return update()
    if command == "add" and len(argv) == 3:
        return add(argv[2])
    if command == "check":
        return check()
    if command == "escapes":
        return escapes(set(argv[2:]) or None)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
