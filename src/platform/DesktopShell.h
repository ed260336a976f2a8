/*
 * Desktop Shell: opens files and links with their default programs, starts detached programs and
 * looks programs up on PATH.
 */
#pragma once

#include "platform/Shell.h"

class DesktopShell : public Shell {
public:
    Status open(const QString& pathOrUrl) override;
    Status openFile(const QString& path, QObject* context, std::function<void(const QString&)> failed) override;
    Status startProgram(const QString& program, const QStringList& arguments) override;
    bool hasProgram(const QString& program) override;
};
