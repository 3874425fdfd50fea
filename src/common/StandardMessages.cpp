#include "common/StandardMessages.h"

#include "platform/Messages.h"
#include "platform/Resources.h"

#include <cerrno>
#include <cstring>

std::string StandardText(unsigned id)
{
    std::string text = platform::LoadString(id);
    if (!text.empty())
        return text;
    switch (id) {
    case IDS_FILE_NOT_FOUND: return "The following file was not found";
    case IDS_COULD_NOT_OPEN_FILE: return "Could not open the file";
    case IDS_COPIED_TO_CLIPBOARD: return "Copied to Windows clipboard successfully.";
    default: return text;
    }
}

void ShowFileNotFound(std::string_view path)
{
    platform::AfxMessageBox(StandardText(IDS_FILE_NOT_FOUND) + ": " + std::string(path));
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
