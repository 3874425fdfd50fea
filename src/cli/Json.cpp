/*
 * Turns program text into a quoted JSON string: it is converted to UTF-8 first, then quotes,
 * backslashes and control characters are escaped and multi-byte characters pass through byte by
 * byte.
 */
#include "cli/Json.h"

#include <cstdio>

#include "platform/CodePage.h"

namespace cli {

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up do not compare as below 0x20 and get escaped.
    for (unsigned char c : platform::ToUtf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

}  // namespace cli
