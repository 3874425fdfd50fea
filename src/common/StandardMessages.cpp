#include "common/StandardMessages.h"

#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"

#include <cerrno>
#include <cstring>
#include <string>

void ShowFileNotFound(std::string_view path)
{
    platform::AfxMessageBox(platform::LoadString(IDS_FILE_NOT_FOUND) + ": " + std::string(path));
}

void ShowErrorMessage(std::string_view prefix, int error)
{
    char buffer[256];
    // The GNU strerror_r returns the text, which may not be in `buffer`.
    const char* reason = strerror_r(error, buffer, sizeof buffer);
    platform::AfxMessageBox(std::string(prefix) + ": " + reason);
}

void ShowErrnoMessage(const char* prefix)
{
    int error = errno;
    ShowErrorMessage(prefix ? prefix : "", error);
}
