#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "platform/WavFile.h"

// The default content the build made, and small readers the content tests share. English is
// the content folder; each other language has its own beside it (content-es).
inline const QStringList kContentLanguages{QStringLiteral("en"), QStringLiteral("es")};
inline QString contentFolder(const QString& language = QStringLiteral("en")) {
    const QString english = QStringLiteral(STEPWICK_CONTENT_BUILD_DIR);
    return language == QLatin1String("en") ? english : english + u'-' + language;
}
inline QString contentPath(const QString& name, const QString& language = QStringLiteral("en")) {
    return QDir(contentFolder(language)).filePath(name);
}

// The names of the files in a folder (not its subfolders), sorted.
inline QStringList filesIn(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        names << it.fileName();
    }
    names.sort();
    return names;
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The loudest sample, as a fraction of full scale.
inline double peakOf(const PcmAudio& audio) {
    int peak = 0;
    for (const std::int16_t s : audio.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}
