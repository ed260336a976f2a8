/*
 * Builds every real platform service inside one Impl, owned for the life of this object. The
 * constructor then points the Services registry at those members. The printer factory and the PDF
 * document factory are closures installed here; the destructor removes the PDF factory.
 */
#include "platform/DesktopShell.h"
#include "platform/EspeakSpeech.h"
#include "platform/LocalFileSystem.h"
#include "platform/QtAudioDevices.h"
#include "platform/QtEventPump.h"
#include "platform/QtMediaPlayers.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtPdfDocument.h"
#include "platform/QtPrinter.h"
#include "platform/QtScreenMetrics.h"
#include "platform/QtWavePlayer.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"

struct RealServices::Impl {
    // The speech member is the only one that needs an argument: the voice chosen for the program's
    // language.
    explicit Impl(const QString& language) : speech(speechVoiceFor(language)) {}

    QtEventPump pump;
    SystemClock clock;
    QtScreenMetrics screen;
    QtMessageBoxes messages;
    QtWavePlayer wave;
    QtAudioDevices audio;
    EspeakSpeech speech;
    QtMediaPlayers media;
    DesktopShell shell;
    LocalFileSystem files;
    QString printFolder;
};

RealServices::RealServices(const QString& printFolder, const QString& language)
    : impl_(std::make_unique<Impl>(language)) {
    // Set after Impl is made because Impl's constructor takes only the language.
    impl_->printFolder = printFolder;
    services_.pump = &impl_->pump;
    services_.clock = &impl_->clock;
    services_.screen = &impl_->screen;
    services_.messages = &impl_->messages;
    services_.wave = &impl_->wave;
    services_.audio = &impl_->audio;
    services_.speech = &impl_->speech;
    services_.media = &impl_->media;
    // Captures the raw Impl pointer, so the factory works only while this RealServices exists.
    // Each call names the printout after the current time to the second.
    services_.newPrinter = [impl = impl_.get()]() -> std::unique_ptr<Printer> {
        const QString stamp = impl->clock.formatNow(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
        return std::make_unique<QtPrinter>(impl->printFolder, printFileStem(impl->printFolder, stamp));
    };
    services_.shell = &impl_->shell;
    services_.files = &impl_->files;
    platform::installPdfDocuments([](const QString& path) { return std::make_unique<QtPdfDocument>(path); });
}

// An empty factory is installed so no later call reaches the destroyed QtPdfDocument maker.
RealServices::~RealServices() { platform::installPdfDocuments({}); }
