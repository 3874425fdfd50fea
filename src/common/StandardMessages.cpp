/*
 * Builds failure texts of the form "prefix: reason" and hands them to common::Tell, with the errno
 * variant feeding the one that takes a number.
 */
#include "common/StandardMessages.h"

#include "common/Notices.h"
#include "platform/Resources.h"
#include "resource.h"

#include <cerrno>
#include <cstring>
#include <string>

std::string ErrorText(std::string_view prefix, int error)
{
    char buffer[256];
    // The GNU strerror_r returns the text, which may not be in `buffer`.
    const char* reason = strerror_r(error, buffer, sizeof buffer);
    return std::string(prefix) + ": " + reason;
}

void ShowFileNotFound(std::string_view path)
{
    common::Tell(platform::LoadString(IDS_FILE_NOT_FOUND) + ": " + std::string(path));
}

void ShowErrorMessage(std::string_view prefix, int error)
{
    common::Tell(ErrorText(prefix, error));
}

void ShowErrnoMessage(const char* prefix)
{
    // Taken first, because later calls may overwrite errno before the text is built.
    int error = errno;
    ShowErrorMessage(prefix ? prefix : "", error);
}
