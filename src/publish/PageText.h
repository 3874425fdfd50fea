// Pieces of text that published pages and their scripts are built from,
// with the escaping each context needs: every path, name and address a page
// names passes through one of these before it is written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/TextUtils.h"

namespace publish {

// A colour stored with red in the low byte as six lower-case hexadecimal
// digits, red first: 0x00FF0000 (blue) gives "0000ff".
std::string ColourHex(std::uint32_t colorref);

// The FlashVars escape: blank, apostrophe, double quote, asterisk, plus,
// comma, full stop, slash, question mark and at sign become %20 %27 %22 %2a
// %2b %2c %2e %2f %3f %40; everything else stays.
std::string UrlEscape(std::string_view text);


// Text inside a JavaScript string literal (either quote) that stands in a
// script element: quotes, backslashes, line ends and "<" escaped, so no
// value can close the string or the element.
std::string ScriptString(std::string_view text);

// A file path as a relative address: backslashes become "/", and the
// characters that would end or change an address (% # ? and controls) are
// percent-encoded; blanks stay, as browsers take them.
std::string AddressOfPath(std::string_view path);

// The player version in the two notations of the embedding scripts: 9
// gives "9.0.115" and "9,0,115,0"; below 5 or above 10 "4.0.0" and
// "4,0,0,0".
std::string VersionDots(int version);
std::string VersionCommas(int version);

// The object element's codebase version by the test page's rule letter
// ('A' to 'D').
std::string CodebaseVersion(char rule, int version);

// The part of a path after its last backslash or slash, else after its last
// colon, else the whole path.
std::string FileNameOf(std::string_view path);
// The file name without its last four characters and without blanks: the
// element id of a movie.
std::string MovieIdOf(std::string_view fileName);
// "dir" gives "dir/"; an empty text stays empty.
std::string EnsureTrailingSlash(std::string text);
// The text after the last dot is exactly `extension` (three characters),
// letters compared without regard to case.
bool HasExtension(std::string_view path, std::string_view extension);

// Installer and download addresses of the player's vendor in the markup.
inline constexpr const char* kCabObjectHost = "https://fpdownload.macromedia.com";
inline constexpr const char* kCabScriptHost = "https://download.macromedia.com";
inline constexpr const char* kCabOldHost = "https://active.macromedia.com";
inline constexpr const char* kVendorHome = "https://www.macromedia.com";
inline constexpr const char* kGetPlayer = "https://www.adobe.com/go/getflashplayer";

}  // namespace publish
