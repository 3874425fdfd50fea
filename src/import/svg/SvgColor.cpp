// Colour values of attribute text: the SVG 1.1 keywords, "#" forms with or
// without alpha, rgb(), rgba(), hsl() and hsla().
#include <algorithm>
#include <cmath>
#include <vector>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "import/svg/ImportSvg.h"

namespace {

// One keyword and its channels, each from 0 to 255. Names have to be in lower case, because
// FindColorKeyword compares them exactly and ParseColor lowers its text before the lookup.
struct NamedColour {
    const char* name;
    int red, green, blue;
};

// The 147 keywords.
constexpr NamedColour kKeywords[] = {
    {"aliceblue", 240, 248, 255},
    {"antiquewhite", 250, 235, 215},
    {"aqua", 0, 255, 255},
    {"aquamarine", 127, 255, 212},
    {"azure", 240, 255, 255},
    {"beige", 245, 245, 220},
    {"bisque", 255, 228, 196},
    {"black", 0, 0, 0},
    {"blanchedalmond", 255, 235, 205},
    {"blue", 0, 0, 255},
    {"blueviolet", 138, 43, 226},
    {"brown", 165, 42, 42},
    {"burlywood", 222, 184, 135},
    {"cadetblue", 95, 158, 160},
    {"chartreuse", 127, 255, 0},
    {"chocolate", 210, 105, 30},
    {"coral", 255, 127, 80},
    {"cornflowerblue", 100, 149, 237},
    {"cornsilk", 255, 248, 220},
    {"crimson", 220, 20, 60},
    {"cyan", 0, 255, 255},
    {"darkblue", 0, 0, 139},
    {"darkcyan", 0, 139, 139},
    {"darkgoldenrod", 184, 134, 11},
    {"darkgray", 169, 169, 169},
    {"darkgreen", 0, 100, 0},
    {"darkgrey", 169, 169, 169},
    {"darkkhaki", 189, 183, 107},
    {"darkmagenta", 139, 0, 139},
    {"darkolivegreen", 85, 107, 47},
    {"darkorange", 255, 140, 0},
    {"darkorchid", 153, 50, 204},
    {"darkred", 139, 0, 0},
    {"darksalmon", 233, 150, 122},
    {"darkseagreen", 143, 188, 143},
    {"darkslateblue", 72, 61, 139},
    {"darkslategray", 47, 79, 79},
    {"darkslategrey", 47, 79, 79},
    {"darkturquoise", 0, 206, 209},
    {"darkviolet", 148, 0, 211},
    {"deeppink", 255, 20, 147},
    {"deepskyblue", 0, 191, 255},
    {"dimgray", 105, 105, 105},
    {"dimgrey", 105, 105, 105},
    {"dodgerblue", 30, 144, 255},
    {"firebrick", 178, 34, 34},
    {"floralwhite", 255, 250, 240},
    {"forestgreen", 34, 139, 34},
    {"fuchsia", 255, 0, 255},
    {"gainsboro", 220, 220, 220},
    {"ghostwhite", 248, 248, 255},
    {"gold", 255, 215, 0},
    {"goldenrod", 218, 165, 32},
    {"gray", 128, 128, 128},
    {"grey", 128, 128, 128},
    {"green", 0, 128, 0},
    {"greenyellow", 173, 255, 47},
    {"honeydew", 240, 255, 240},
    {"hotpink", 255, 105, 180},
    {"indianred", 205, 92, 92},
    {"indigo", 75, 0, 130},
    {"ivory", 255, 255, 240},
    {"khaki", 240, 230, 140},
    {"lavender", 230, 230, 250},
    {"lavenderblush", 255, 240, 245},
    {"lawngreen", 124, 252, 0},
    {"lemonchiffon", 255, 250, 205},
    {"lightblue", 173, 216, 230},
    {"lightcoral", 240, 128, 128},
    {"lightcyan", 224, 255, 255},
    {"lightgoldenrodyellow", 250, 250, 210},
    {"lightgray", 211, 211, 211},
    {"lightgreen", 144, 238, 144},
    {"lightgrey", 211, 211, 211},
    {"lightpink", 255, 182, 193},
    {"lightsalmon", 255, 160, 122},
    {"lightseagreen", 32, 178, 170},
    {"lightskyblue", 135, 206, 250},
    {"lightslategray", 119, 136, 153},
    {"lightslategrey", 119, 136, 153},
    {"lightsteelblue", 176, 196, 222},
    {"lightyellow", 255, 255, 224},
    {"lime", 0, 255, 0},
    {"limegreen", 50, 205, 50},
    {"linen", 250, 240, 230},
    {"magenta", 255, 0, 255},
    {"maroon", 128, 0, 0},
    {"mediumaquamarine", 102, 205, 170},
    {"mediumblue", 0, 0, 205},
    {"mediumorchid", 186, 85, 211},
    {"mediumpurple", 147, 112, 219},
    {"mediumseagreen", 60, 179, 113},
    {"mediumslateblue", 123, 104, 238},
    {"mediumspringgreen", 0, 250, 154},
    {"mediumturquoise", 72, 209, 204},
    {"mediumvioletred", 199, 21, 133},
    {"midnightblue", 25, 25, 112},
    {"mintcream", 245, 255, 250},
    {"mistyrose", 255, 228, 225},
    {"moccasin", 255, 228, 181},
    {"navajowhite", 255, 222, 173},
    {"navy", 0, 0, 128},
    {"oldlace", 253, 245, 230},
    {"olive", 128, 128, 0},
    {"olivedrab", 107, 142, 35},
    {"orange", 255, 165, 0},
    {"orangered", 255, 69, 0},
    {"orchid", 218, 112, 214},
    {"palegoldenrod", 238, 232, 170},
    {"palegreen", 152, 251, 152},
    {"paleturquoise", 175, 238, 238},
    {"palevioletred", 219, 112, 147},
    {"papayawhip", 255, 239, 213},
    {"peachpuff", 255, 218, 185},
    {"peru", 205, 133, 63},
    {"pink", 255, 192, 203},
    {"plum", 221, 160, 221},
    {"powderblue", 176, 224, 230},
    {"purple", 128, 0, 128},
    {"red", 255, 0, 0},
    {"rosybrown", 188, 143, 143},
    {"royalblue", 65, 105, 225},
    {"saddlebrown", 139, 69, 19},
    {"salmon", 250, 128, 114},
    {"sandybrown", 244, 164, 96},
    {"seagreen", 46, 139, 87},
    {"seashell", 255, 245, 238},
    {"sienna", 160, 82, 45},
    {"silver", 192, 192, 192},
    {"skyblue", 135, 206, 235},
    {"slateblue", 106, 90, 205},
    {"slategray", 112, 128, 144},
    {"slategrey", 112, 128, 144},
    {"snow", 255, 250, 250},
    {"springgreen", 0, 255, 127},
    {"steelblue", 70, 130, 180},
    {"tan", 210, 180, 140},
    {"teal", 0, 128, 128},
    {"thistle", 216, 191, 216},
    {"tomato", 255, 99, 71},
    {"turquoise", 64, 224, 208},
    {"violet", 238, 130, 238},
    {"wheat", 245, 222, 179},
    {"white", 255, 255, 255},
    {"whitesmoke", 245, 245, 245},
    {"yellow", 255, 255, 0},
    {"yellowgreen", 154, 205, 50},
};

// Red sits in the lowest byte, then green, then blue, so pure red packs to 0x0000FF and pure blue
// to 0xFF0000. The masks keep a channel from spilling into its neighbour but wrap values out of
// range: 300 would become 44. ParseColor therefore clamps or bounds its channels before it packs
// them.
constexpr uint32_t Pack(int r, int g, int b)
{
    return static_cast<uint32_t>(r & 0xff) | static_cast<uint32_t>(g & 0xff) << 8 | static_cast<uint32_t>(b & 0xff) << 16;
}

// The fallback of ParseColor for empty text, an unknown name or an hsl form with too few
// arguments.
constexpr uint32_t kDefaultGrey = Pack(128, 128, 128);

// Strips spaces and the control characters 9 to 13 (tab to carriage return) from both ends, in
// place. Text made of blanks alone becomes empty, since the second loop stops at first.
void Trim(std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    std::size_t first = 0;
    while (first < text.size() && blank(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && blank(text[last - 1]))
        --last;
    text = text.substr(first, last - first);
}

// Reads two hex digits of either case, so "1A" gives 26. The "0x" prefix makes strtoul with base 0
// choose hexadecimal; without it "10" would be read as decimal. Parsing stops at the first
// character that is no hex digit, so "zz" gives 0.
int HexPair(const std::string& pair)
{
    const std::string text = "0x" + pair;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 0);
    return static_cast<int>(std::min<unsigned long>(value, 255));
}

}  // namespace

namespace {

// One channel of rgb(), as a plain number or a percentage of 255: "12.6" rounds to 13, and "20%"
// gives 20 * 2.55 + 0.5 = 51.5, cut to 51. Text without a number gives 0 in the plain form. The
// result is not limited to 0 to 255; that is left to the caller.
int Component(std::string piece)
{
    Trim(piece);
    if (piece.find('%') == std::string::npos)
        return static_cast<int>(std::lround(std::strtod(piece.c_str(), nullptr)));
    std::erase(piece, '%');
    const float percent = CImportSvg::ParseNumber(piece);
    return static_cast<int>(percent * 2.55 + 0.5);
}

// An alpha of a colour function: a number from 0 to 1 or a percentage.
float AlphaValue(std::string piece)
{
    Trim(piece);
    const bool percent = piece.find('%') != std::string::npos;
    std::erase(piece, '%');
    const double value = std::strtod(piece.c_str(), nullptr) / (percent ? 100.0 : 1.0);
    // Infinity and NaN, which strtod accepts as words, count as opaque. Finite values are clamped,
    // so "150%" gives 1 and "-0.2" gives 0.
    return std::isfinite(value) ? static_cast<float>(std::clamp(value, 0.0, 1.0)) : 1.0f;
}

// The arguments of "name(a, b, c / d)": commas, blanks and the slash all
// separate them.
std::vector<std::string> FunctionArguments(const std::string& text)
{
    std::vector<std::string> parts;
    const std::size_t open = text.find('(');
    if (open == std::string::npos)
        return parts;
    // Without a closing bracket the arguments run to the end of the text.
    const std::size_t close = text.find(')', open);
    const std::string inside = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    std::string current;
    for (char c : inside) {
        // A part is stored only when it has characters, so a run of separators counts as one:
        // "rgb(10, 20, 30 / 50%)" gives "10", "20", "30" and "50%". Units and percent signs stay
        // on the parts for the caller to interpret.
        if (c == ',' || c == '/' || c == ' ' || (c >= 9 && c <= 13)) {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

}  // namespace

// Searches the table from the front for an exact match. On failure color is left untouched, and
// ParseColor relies on this to keep its grey fallback.
bool CImportSvg::FindColorKeyword(const std::string& lowerName, uint32_t& color)
{
    const auto* found = std::find_if(std::begin(kKeywords), std::end(kKeywords),
                                     [&](const NamedColour& c) { return lowerName == c.name; });
    if (found == std::end(kKeywords))
        return false;
    color = Pack(found->red, found->green, found->blue);
    return true;
}

// Tries the forms in turn: hsl, rgb, "#", the two special words, then the keyword table. The
// caller's string is trimmed in place, and alpha may be null when the caller has no use for it.
// The word "none" has no meaning here and would come out grey, so ReadGroup and ReadUse test for
// it before they call.
uint32_t CImportSvg::ParseColor(std::string& value, float* alpha)
{
    // Set before anything else so that each early return and each form without an alpha reports an
    // opaque colour.
    if (alpha)
        *alpha = 1.0f;
    Trim(value);
    if (value.empty())
        return kDefaultGrey;
    std::string lower = value;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.compare(0, 3, "hsl") == 0) {
        const std::vector<std::string> parts = FunctionArguments(lower);
        if (parts.size() < 3)
            return kDefaultGrey;
        // The hue in degrees, or in turns, radians or grads.
        char* unit = nullptr;
        // strtod leaves unit at the first character after the number, so for "0.5turn" the rest is
        // "turn" and the hue becomes 180. A rest that is none of the three units, such as "deg" or
        // nothing, leaves the number in degrees.
        double hue = std::strtod(parts[0].c_str(), &unit);
        const std::string hueUnit = unit ? unit : "";
        if (hueUnit == "turn")
            hue *= 360.0;
        else if (hueUnit == "rad")
            hue *= 180.0 / 3.14159265358979323846;
        else if (hueUnit == "grad")
            hue *= 0.9;
        // The inner fmod keeps the sign of the hue, so 360 is added and the remainder taken again
        // to reach 0 up to 360. A hue of -60 becomes 300, and h, counted in steps of 60 degrees,
        // becomes 5.
        const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
        const double sat = std::clamp(std::strtod(parts[1].c_str(), nullptr) / 100.0, 0.0, 1.0);
        const double light = std::clamp(std::strtod(parts[2].c_str(), nullptr) / 100.0, 0.0, 1.0);
        // Chroma is the spread between the strongest and the weakest channel, and x is the middle
        // channel's share. For hsl(120, 100%, 25%) h is 2, chroma is 0.5 and x is 0.
        const double chroma = (1 - std::fabs(2 * light - 1)) * sat;
        const double x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1));
        double rgb[3] = {0, 0, 0};
        const int sector = std::isfinite(h) ? static_cast<int>(h) % 6 : 0;
        // Each row tells, for red, green and blue in that order, which entry of values they take.
        // Sector 2 has {2, 0, 1}, so green takes chroma, red the zero and blue x. Adding light -
        // chroma / 2 then shifts all three to the wanted lightness; in the example above the shift
        // is 0 and the result is (0, 128, 0).
        static const int kOrder[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
        const double values[3] = {chroma, x, 0};
        for (int i = 0; i < 3; ++i)
            rgb[i] = values[kOrder[sector][i]] + light - chroma / 2;
        if (alpha && parts.size() > 3)
            *alpha = AlphaValue(parts[3]);
        const auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
        return Pack(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
    }
    // Matches "rgb" at any position, which covers rgba() too. Channels that are missing stay 0, so
    // "rgb(10)" gives (10, 0, 0).
    if (lower.find("rgb") != std::string::npos) {
        const std::vector<std::string> parts = FunctionArguments(lower);
        int rgb[3] = {0, 0, 0};
        for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
            rgb[i] = Component(parts[i]);
        if (alpha && parts.size() > 3)
            *alpha = AlphaValue(parts[3]);
        return Pack(std::clamp(rgb[0], 0, 255), std::clamp(rgb[1], 0, 255), std::clamp(rgb[2], 0, 255));
    }
    if (value[0] == '#') {
        // The defaults stand when the digit count is not 3, 4, 6 or 8, giving 221 for each
        // channel, and "ff" keeps the colour opaque when no alpha digits are given.
        std::string parts[4] = {"dd", "dd", "dd", "ff"};
        const std::size_t digits = value.size() - 1;
        if (digits == 6 || digits == 8) {
            for (std::size_t i = 0; i < digits / 2; ++i)
                parts[i] = value.substr(1 + 2 * i, 2);
        } else if (digits == 3 || digits == 4) {
            // A short form doubles each digit: "#1af" becomes "11", "aa", "ff", which is (17, 170,
            // 255).
            for (std::size_t i = 0; i < digits; ++i)
                parts[i] = std::string(2, value[1 + i]);
        }
        if (alpha)
            *alpha = static_cast<float>(HexPair(parts[3])) / 255.0f;
        return Pack(HexPair(parts[0]), HexPair(parts[1]), HexPair(parts[2]));
    }
    uint32_t color = kDefaultGrey;
    if (lower == "currentcolor")
        return CurrentLengthContext().currentColor;
    // Transparency is carried by alpha alone; a caller that passes null receives plain black.
    if (lower == "transparent") {
        if (alpha)
            *alpha = 0.0f;
        return Pack(0, 0, 0);
    }
    FindColorKeyword(lower, color);
    return color;
}

namespace {

// The text between two positions (exclusive), empty for a negative length.
std::string Between(const std::string& text, long long from, long long to)
{
    const long long length = to - from - 1;
    if (length <= 0 || from + 1 < 0)
        return {};
    return text.substr(static_cast<std::size_t>(from + 1), static_cast<std::size_t>(length));
}

// Signed counterpart of std::string::find that returns -1 for no match, so that ParseRgbFunction
// can pass results on and Between can recognise a missing end by its negative length.
long long Find(const std::string& text, char c, long long from)
{
    if (from < 0)
        from = 0;
    const std::size_t at = text.find(c, static_cast<std::size_t>(from));
    return at == std::string::npos ? -1 : static_cast<long long>(at);
}

}  // namespace

// Cuts the text at the bracket and the first two commas, without the blank or slash separators
// that ParseColor accepts. For "rgb(10, 20, 30)" the positions are 3, 6, 10 and 14, and Component
// trims the pieces. A missing comma leaves red or green with an empty piece, which reads as 0.
// Channels are not clamped, so 300 stays 300, and the return value is 1 whatever the text holds.
int CImportSvg::ParseRgbFunction(const std::string& value, int& red, int& green, int& blue)
{
    const long long open = Find(value, '(', 0);
    const long long comma1 = open < 0 ? -1 : Find(value, ',', open);
    const long long comma2 = comma1 < 0 ? -1 : Find(value, ',', comma1 + 1);
    const long long close = Find(value, ')', comma2 < 0 ? 0 : comma2);
    red = Component(Between(value, open, comma1));
    green = Component(Between(value, comma1, comma2));
    blue = Component(Between(value, comma2, close));
    return 1;
}
