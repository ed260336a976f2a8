/*
 * Copies a file, reports the destination to the library visit whether or not the copy worked, and
 * shows a message on failure.
 */
#include "library/FileCopy.h"

#include "library/LibraryListing.h"
#include "platform/Services.h"

Status CopyFileQMX(const QString& source, const QString& destination) {
    Status copied = platform::files().copy(source, destination);
    libraryFileChanged(destination);
    if (!copied) platform::messages().ok(QCoreApplication::translate("FileCopy", kFileTransferFailed));
    return copied;
}
