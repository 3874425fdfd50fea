/*
 * Supplies the document's message texts, fetched from the string resources by id or built around a
 * tag.
 */
#include "document/DocumentMessages.h"

#include "platform/Resources.h"

namespace document {

std::string DocString(unsigned id)
{
    return platform::LoadString(id);
}

std::string UnknownTagQuestion(const std::string& tag)
{
    return "Unknown tag encountered: " + tag + "\r\nDo you wish to continue reading the file?";
}

}  // namespace document
