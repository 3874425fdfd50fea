/*
 * Escapes document text for ids, JavaScript strings, CSS strings and URL paths, each function
 * building a new string byte by byte. The results are not interchangeable, and a value that passes
 * through two contexts needs both escapes, the inner one first. For instance, a CSS string in a
 * style attribute goes through CssString and then HtmlEscape.
 */
#include "export/html5/script/Escape.h"

#include <cstdio>

namespace html5 {

// "My text.1" becomes "Mytext1". Characters such as < and & are kept, so the id still needs
// HtmlEscape in an attribute.
std::string MakeHtmlId(std::string_view name)
{
    std::string id;
    for (char c : name)
        if (std::string_view(" .,:/\\\"'").find(c) == std::string_view::npos)
            id += c;
    return id;
}

std::string JsString(std::string_view text)
{
    std::string out = "\"";
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\'': out += "\\'"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '<': out += "\\x3C"; break;
        case '>': out += "\\x3E"; break;
        default:
            // Bytes from 0x80 up are not touched here, which keeps UTF-8 sequences whole.
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                out += buf;
            } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                       (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                        static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
                // The line and paragraph separators end a line in older engines.
                out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                // The separator is three bytes long; the loop's own step covers the first.
                i += 2;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

std::string JsSingleQuoted(std::string_view text)
{
    // Both quotes are escaped inside, so only the outer ones change.
    std::string out = JsString(text);
    out.front() = out.back() = '\'';
    return out;
}

std::string CssString(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>' || c == '\'') {
            char buf[8];
            // The blank ends the escape. Without it a following hex digit would be read as part of
            // it: a quote before "a" must give "\22 a", not "\22a".
            std::snprintf(buf, sizeof buf, "\\%X ", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += '"';
    return out;
}

std::string UrlPath(std::string_view path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        // Everything else is encoded, "%" included, so a path must come in unencoded: "a b#1.png"
        // gives "a%20b%231.png".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~' || c == '/';
        if (ch == '\\') {
            out += '/';
        } else if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace html5
