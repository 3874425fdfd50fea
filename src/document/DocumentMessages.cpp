#include "document/DocumentMessages.h"

#include "platform/Messages.h"
#include "platform/Resources.h"

namespace document {

std::string DocString(unsigned id, std::string_view fallback)
{
    std::string text = platform::LoadString(id);
    return text.empty() ? std::string(fallback) : text;
}

int ShowDocString(unsigned id, std::string_view fallback, unsigned flags)
{
    return platform::AfxMessageBox(DocString(id, fallback), flags);
}

int ShowDocMessage(std::string_view text, unsigned flags)
{
    return platform::AfxMessageBox(text, flags);
}

}  // namespace document
