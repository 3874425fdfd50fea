#include "document/DocumentMessages.h"

#include "platform/Messages.h"
#include "platform/Resources.h"

namespace document {

std::string DocString(unsigned id)
{
    return platform::LoadString(id);
}

int ShowDocString(unsigned id, unsigned flags)
{
    return platform::AfxMessageBox(DocString(id), flags);
}

int ShowDocMessage(std::string_view text, unsigned flags)
{
    return platform::AfxMessageBox(text, flags);
}

std::string UnknownTagQuestion(const std::string& tag)
{
    return "Unknown tag encountered: " + tag + "\r\nDo you wish to continue reading the file?";
}

}  // namespace document
