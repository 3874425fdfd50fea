/*
 * Resolves message ids to text and shows them in a message box. Show(id) goes through Text(id),
 * which picks the built-in wording for a known id and hands it to the two-argument Text, where the
 * string table takes precedence.
 */
#include "export/swf/writer/SwfMessages.h"

#include "platform/Resources.h"

namespace swf_messages {

std::string Text(unsigned id, const char* fallback)
{
    // An empty result counts as a missing entry, so a table string that is deliberately blank also
    // yields the fallback.
    std::string text = platform::LoadString(id);
    return text.empty() ? std::string(fallback) : text;
}

std::string Text(unsigned id)
{
    switch (id) {
    case kNotCreated:
        return Text(id, "SWF file was not created.");
    case kBufferExceeded:
        return Text(id,
                    "Exceeded size of SWF 2 MB output buffer.\r\n\r\nMost likely cause is a very large wav file or a "
                    "very large image with a high jpeg quality setting.\r\n\r\nSee Help Index topic entitled Exceeded "
                    "Swf Buffer Size for more information.");
    case kCantOpenFile:
        return Text(id, "ERROR: Can't open file");
    case kCantReadHeader:
        return Text(id, "Can't read the header of file");
    case kIllegalHeader:
        return Text(id, "Illegal Header - not a Shockwave Flash File");
    case kFileTooShort:
        return Text(id, "File size is too short");
    case kFileTooBig:
        return Text(id,
                    "The swf file size is greater than 5 MB. This may cause the Flash player to crash or people's "
                    "computers to hang. See Help topic entitled Swf Too Big.");
    // Other ids have no built-in wording, so the result can be empty here.
    default:
        return platform::LoadString(id);
    }
}

void Show(unsigned id, unsigned flags) { platform::AfxMessageBox(Text(id), flags); }

// Takes finished text and does no table lookup.
void Show(const std::string& text, unsigned flags) { platform::AfxMessageBox(text, flags); }

}  // namespace swf_messages
