/*
 * Converts values to the text that published pages need: colours, script strings, addresses,
 * player versions and names cut from paths. The functions keep no shared state and return new
 * strings or a plain answer. None reports an error: an unlisted version or an unsuitable path
 * yields a fallback.
 */
#include "publish/PageText.h"

#include "common/TextUtils.h"

#include <cctype>
#include <cstdio>

namespace publish {

std::string ColourHex(std::uint32_t colorref)
{
    char text[8];
    // A COLORREF keeps red in its lowest byte, so the bytes are written from low to high:
    // 0x00FF8040 becomes "4080ff". No leading "#" is added.
    std::snprintf(text, sizeof text, "%02x%02x%02x", colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
    return text;
}

std::string UrlEscape(std::string_view text)
{
    // The global function edits its argument in place, hence the copy. The leading "::" on the
    // call is essential: without it the name finds this function again, and the unescaped copy
    // would be returned.
    std::string out(text);
    ::UrlEscape(out);
    return out;
}

std::string ScriptString(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // Plain char may be signed. Without the cast, UTF-8 bytes from 0x80 up could compare as
        // less than 0x20 and be escaped as control characters; as it is, they pass through.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\'': out += "\\'"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        // Angle brackets are written as hex escapes so that text such as "</script>" cannot end
        // the script block around the string.
        case '<': out += "\\x3c"; break;
        case '>': out += "\\x3e"; break;
        case '&': out += "\\x26"; break;
        default:
            if (u < 0x20 || u == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", u);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string AddressOfPath(std::string_view path)
{
    std::string out;
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        // A raw "#" or "?" would start a fragment or query, and a raw "%" would read as an escape.
        // The path a\50%#1.swf becomes a/50%25%231.swf; blanks stay as they are.
        if (c == '\\') {
            out += '/';
        } else if (c == '%' || c == '#' || c == '?' || u < 0x20 || u == 0x7F) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string VersionDots(int version)
{
    switch (version) {
    case 5: return "5.0.0";
    case 6: return "6.0.65";
    case 7: return "7.0.0";
    case 8: return "8.0.0";
    case 9: return "9.0.115";
    case 10: return "10.0.0";
    default: return "4.0.0";
    }
}

std::string VersionCommas(int version)
{
    switch (version) {
    case 5: return "5,0,0,0";
    case 6: return "6,0,65,0";
    case 7: return "7,0,0,0";
    case 8: return "8,0,0,0";
    case 9: return "9,0,115,0";
    case 10: return "10,0,0,0";
    default: return "4,0,0,0";
    }
}

std::string CodebaseVersion(char rule, int version)
{
    // Gives the bare major version, so 6 becomes "6,0,0,0" here but "6,0,65,0" in VersionCommas.
    // The rules differ in range and fallback: version 4 yields "4,0,0,0" under 'A' and "5,0,0,0"
    // under 'B'.
    auto plain = [](int v) { return std::to_string(v) + ",0,0,0"; };
    switch (rule) {
    case 'A':
        if (version >= 5 && version <= 8)
            return plain(version);
        if (version == 9)
            return "9,0,115,0";
        return version == 10 ? "10,0,0,0" : "4,0,0,0";
    case 'B':
        if (version >= 6 && version <= 8)
            return plain(version);
        if (version == 9)
            return "9,0,115,0";
        return version == 10 ? "10,0,0,0" : "5,0,0,0";
    case 'C':
        return version >= 6 && version <= 8 ? plain(version) : "5,0,0,0";
    default:
        return version == 5 || version == 6 ? plain(version) : "4,0,0,0";
    }
}

std::string FileNameOf(std::string_view path)
{
    // A colon counts only when there is no slash, as in "C:movie.swf", which gives "movie.swf". A
    // path ending in a separator gives an empty name.
    std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string_view::npos)
        cut = path.find_last_of(':');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string MovieIdOf(std::string_view fileName)
{
    // Cuts four characters without looking at them, so the name must end in a dot and three
    // letters: "my movie.swf" becomes "mymovie". A shorter name gives an empty id.
    std::string id(fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0));
    std::erase(id, ' ');
    return id;
}

std::string EnsureTrailingSlash(std::string text)
{
    // Empty text stays empty; a lone "/" would turn a relative address into one from the root.
    if (!text.empty() && text.back() != '/')
        text += '/';
    return text;
}

bool HasExtension(std::string_view path, std::string_view extension)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view tail = path.substr(dot + 1);
    // The extension is passed without its dot, and only three-character ones can match: "A.SWF"
    // matches "swf", but "page.html" does not match "html".
    if (tail.size() != 3 || extension.size() != 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(extension[i])))
            return false;
    return true;
}

}  // namespace publish
