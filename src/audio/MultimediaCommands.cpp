/*
 * Interprets text multimedia commands. send splits a command into words, and run dispatches on the
 * first word. open and close add and remove Device entries in devices_, keyed by the lower-cased
 * alias. Each Device owns either a playback device or a recorder from platform::audioDevices(),
 * and destroying it stops or closes it, so erasing map entries releases the devices. multimedia()
 * makes one interpreter on first use and hands it to dropOnReset. The mciSendString wrappers send
 * through it and copy a reply into a NUL-terminated buffer.
 */
#include "audio/MultimediaCommands.h"

#include "app/Globvars.h"
#include "audio/MediaPath.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QStringList>

// An open device: a wave file for playback or a recording, never both.
struct MultimediaCommands::Device {
    std::unique_ptr<PlaybackDevice> playback;
    std::unique_ptr<WaveRecorder> recorder;
    bool recording = false;

    // Runs when close or close all erases the entry, so closing needs no separate stop step.
    ~Device() {
        if (playback) playback->stop();
        if (recorder) recorder->close();
    }
};

namespace {

// Splits a command at blanks; a word in double quotes may hold blanks and keeps its quotes, so
// that a quoted path is never taken for a keyword.
QStringList splitCommand(const QString& command) {
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = command.size();
    while (i < n) {
        if (command[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        // A quoted word keeps its quotes, and an unclosed quote runs to the end. `save capture "my
        // file.wav"` gives three words: save, capture and "my file.wav".
        if (command[i] == u'"') {
            const qsizetype close = command.indexOf(u'"', i + 1);
            i = close < 0 ? n : close + 1;
        } else {
            while (i < n && !command[i].isSpace()) ++i;
        }
        words.append(command.mid(start, i - start));
    }
    return words;
}

// Strips at most one quote at each end; a word from an unclosed quote loses only its opening
// quote.
QString unquoted(const QString& word) {
    QString text = word;
    if (text.startsWith(u'"')) text.remove(0, 1);
    if (text.endsWith(u'"')) text.chop(1);
    return text;
}

bool is(const QString& word, const char16_t* keyword) {
    return word.compare(QStringView(keyword), Qt::CaseInsensitive) == 0;
}

QString aliasKey(const QString& word) { return word.toLower(); }

MciError setRecordingFormat(const QStringList& words) {
    // The recorder always saves 16-bit, 22050 Hz, mono; those are the only settings it takes.
    if (words.size() != 4) return MciUnknownCommand;
    const QString& item = words[2];
    const QString& value = words[3];
    if (is(item, u"bitspersample")) return value == QStringView(u"16") ? MciOk : MciUnsupported;
    if (is(item, u"samplespersec")) return value == QStringView(u"22050") ? MciOk : MciUnsupported;
    if (is(item, u"channels")) return value == QStringView(u"1") ? MciOk : MciUnsupported;
    return MciUnknownCommand;
}

}  // namespace

MultimediaCommands::MultimediaCommands() = default;
MultimediaCommands::~MultimediaCommands() = default;

MciError MultimediaCommands::send(const QString& command, QString* reply) {
    if (observer) observer(command);
    return run(splitCommand(command), reply);
}

MciError MultimediaCommands::run(const QStringList& words, QString* reply) {
    // Every verb needs an alias, so one word is never a command.
    if (words.size() < 2) return MciUnknownCommand;
    const QString& verb = words[0];
    if (is(verb, u"open")) return open(words);
    if (is(verb, u"close")) return words.size() == 2 ? close(words[1]) : MciUnknownCommand;

    const bool knownVerb =
        is(verb, u"play") || is(verb, u"status") || is(verb, u"set") || is(verb, u"record") || is(verb, u"save");
    // The verb is checked before the alias is looked up. An unknown verb therefore reports
    // MciUnknownCommand even when the alias is not open.
    if (!knownVerb) return MciUnknownCommand;
    const auto found = devices_.find(aliasKey(words[1]));
    if (found == devices_.end()) return MciNoSuchDevice;
    Device& device = *found->second;

    if (is(verb, u"status")) {
        if (words.size() != 3 || !is(words[2], u"mode")) return MciUnknownCommand;
        QString mode;
        // A playback device reports its own mode; a recording reports only whether it was started.
        if (device.playback)
            mode = device.playback->mode();
        else
            mode = device.recording ? QStringLiteral("recording") : QStringLiteral("stopped");
        if (reply != nullptr) *reply = mode;
        return MciOk;
    }
    if (is(verb, u"play")) {
        if (words.size() != 2) return MciUnknownCommand;
        if (!device.playback) return MciUnsupported;
        device.playback->play();
        return MciOk;
    }
    // status and play have already been handled, so a playback device asked to set, record or save
    // ends here.
    if (!device.recorder) return MciUnsupported;  // the rest is for recordings only
    if (is(verb, u"set")) return setRecordingFormat(words);
    if (is(verb, u"record")) {
        if (words.size() != 2) return MciUnknownCommand;
        // A failed start also clears the flag, so isRecording is false afterwards.
        device.recording = device.recorder->start().ok();
        return device.recording ? MciOk : MciDeviceFailed;
    }
    // save ALIAS "PATH"
    if (words.size() != 3) return MciUnknownCommand;
    const QString path = absoluteMediaPath(unquoted(words[2]));
    if (path.isEmpty()) return MciCannotOpen;
    return device.recorder->save(path).ok() ? MciOk : MciDeviceFailed;
}

MciError MultimediaCommands::open(const QStringList& words) {
    // Exactly six words. In the other form, four words with "alias" third, the second word is the
    // path.
    const bool newRecording = words.size() == 6 && is(words[1], u"new") && is(words[2], u"type") &&
                              is(words[3], u"waveaudio") && is(words[4], u"alias");
    const bool waveFile = words.size() == 4 && is(words[2], u"alias");
    if (!newRecording && !waveFile) return MciUnknownCommand;

    // In both forms the alias is the last word. "all" is refused because "close all" would close
    // every device, not this one.
    const QString alias = aliasKey(words.last());
    if (is(alias, u"all")) return MciUnknownCommand;
    // A taken alias is refused and the open device is left as it was.
    if (devices_.count(alias) != 0) return MciAliasInUse;

    auto device = std::make_unique<Device>();
    if (newRecording) {
        device->recorder = platform::audioDevices().openRecorder();
        if (!device->recorder) return MciCannotOpen;
    } else {
        const QString path = absoluteMediaPath(unquoted(words[1]));
        if (path.isEmpty()) return MciCannotOpen;
        device->playback = platform::audioDevices().openPlayback(path);
        if (!device->playback) return MciCannotOpen;
    }
    // The device is stored only after it has opened, so a failed open leaves devices_ unchanged.
    devices_.emplace(alias, std::move(device));
    return MciOk;
}

MciError MultimediaCommands::close(const QString& alias) {
    if (is(alias, u"all")) {
        devices_.clear();
        return MciOk;
    }
    return devices_.erase(aliasKey(alias)) != 0 ? MciOk : MciNoSuchDevice;
}

WaveRecorder* MultimediaCommands::recorder(const QString& alias) const {
    const auto found = devices_.find(aliasKey(alias));
    return found == devices_.end() ? nullptr : found->second->recorder.get();
}

bool MultimediaCommands::isRecording(const QString& alias) const {
    const auto found = devices_.find(aliasKey(alias));
    return found != devices_.end() && found->second->recording;
}

namespace {

// The one interpreter. Its devices are Qt Multimedia objects, so it must go before the
// application object does: resetGlobvars drops it.
std::unique_ptr<MultimediaCommands>& interpreter() {
    // A function-local static, made empty on first call.
    static std::unique_ptr<MultimediaCommands> made;
    return made;
}

}  // namespace

MultimediaCommands& multimedia() {
    // Made only while the application object exists.
    Q_ASSERT(QCoreApplication::instance() != nullptr);
    std::unique_ptr<MultimediaCommands>& made = interpreter();
    if (!made) {
        made = std::make_unique<MultimediaCommands>();
        // Registered only when an interpreter is made. After a reset, the next call makes a new
        // one and registers again.
        dropOnReset([] { interpreter().reset(); });
    }
    return *made;
}

bool multimediaMade() { return interpreter() != nullptr; }

MciError mciSendString(const QString& command) { return multimedia().send(command); }

MciError mciSendString(const QString& command, QString& replyBuffer) {
    QString reply;
    const MciError error = multimedia().send(command, &reply);
    // An empty buffer has no room even for the NUL, so it gets nothing; a failed command leaves
    // the buffer untouched.
    if (error != MciOk || replyBuffer.isEmpty()) return error;
    // The buffer keeps its length. With a buffer of 5 and the reply "playing", room is 4, so the
    // buffer becomes "play" followed by a NUL.
    const qsizetype room = replyBuffer.size() - 1;  // one place for the NUL
    const QString text = reply.left(room);
    replyBuffer.replace(0, text.size(), text);
    replyBuffer[text.size()] = QChar(u'\0');
    return error;
}

QString modeFromReply(const QString& replyBuffer) {
    const qsizetype nul = replyBuffer.indexOf(QChar(u'\0'));
    // A buffer with no NUL is returned whole.
    if (nul == 0) return QStringLiteral("unknown");
    return nul < 0 ? replyBuffer : replyBuffer.left(nul);
}
