/*
 * Converts text between Windows code pages, UTF-8 and UTF-16 with iconv. The four conversion
 * functions pick the encoding names, the replacement text and the kind of input unit, and Convert
 * does the work on a descriptor that OpenConversion caches. An encoding pair iconv cannot open
 * gives an empty result. The current code page is one process-wide value, and SetCodePage accepts
 * only the pages listed in IsSupportedCodePage.
 */
#include "platform/CodePage.h"

#include <atomic>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <string>
#include <utility>

namespace platform {

namespace {

// Atomic, so one thread can read it while another sets it.
std::atomic<int> g_codePage{1252};

std::string IconvName(int codePage) { return "CP" + std::to_string(codePage); }

// One open conversion per pair of encodings and thread, kept for the life of
// the thread: opening one costs far more than converting a short text.
// Each use starts from the initial shift state.
iconv_t OpenConversion(const char* from, const char* to)
{
    // A descriptor carries conversion state and cannot be used by two threads at once, hence a set
    // for each thread, closed when the thread ends.
    struct Conversions {
        std::map<std::pair<std::string, std::string>, iconv_t> open;
        ~Conversions()
        {
            for (auto& entry : open)
                if (entry.second != (iconv_t)-1)
                    iconv_close(entry.second);
        }
    };
    thread_local Conversions conversions;
    // The entry starts as a failure, and a failed open stays recorded, so it is not tried again on
    // this thread.
    auto [at, added] = conversions.open.try_emplace({from, to}, (iconv_t)-1);
    if (added)
        at->second = iconv_open(to, from);
    // Null buffers reset the descriptor, which an earlier text may have left in the middle of a
    // sequence.
    if (at->second != (iconv_t)-1)
        iconv(at->second, nullptr, nullptr, nullptr, nullptr);
    return at->second;
}

// Runs one iconv conversion over the whole input. Unconvertible or truncated
// input emits `replacement` and skips one input unit, so nothing is lost
// without a trace.
enum class Unit { Byte, Utf8Char, Utf16Char };

// How many input bytes make the character that did not convert.
size_t UnitLength(Unit unit, const char* at, size_t left)
{
    size_t n = 1;
    auto b = static_cast<unsigned char>(at[0]);
    // The UTF-8 length comes from the lead byte, so 0xE4 means 3. In UTF-16LE the high byte is the
    // second one, and 0xD8 to 0xDB there marks a surrogate pair of 4 bytes.
    if (unit == Unit::Utf8Char)
        n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    else if (unit == Unit::Utf16Char)
        n = (left >= 2 && (static_cast<unsigned char>(at[1]) & 0xFC) == 0xD8) ? 4 : 2;
    // Input cut short is limited to what is left, which keeps the caller's count from wrapping
    // below zero.
    return n < left ? n : left;
}

std::string Convert(const char* from, const char* to, const char* in, size_t inLen,
                    std::string_view replacement, Unit unit)
{
    std::string out;
    iconv_t cd = OpenConversion(from, to);
    if (cd == (iconv_t)-1)
        return out;
    // Most text keeps its length; E2BIG grows the buffer when it does not.
    out.resize(inLen + inLen / 2 + 16);
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = inLen;
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        // iconv moves both pointers and counts forward itself, so after an error the loop resumes
        // where it stopped.
        size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (r != (size_t)-1)
            break;
        if (errno == E2BIG) {
            // The written length is taken before resizing, because the buffer may move and outPtr
            // must be set again.
            size_t used = out.size() - outLeft;
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL: replace one unit and go on.
        size_t used = out.size() - outLeft;
        // The replacement is copied by hand, so its room has to be made first.
        if (outLeft < replacement.size() + 8) {
            out.resize(out.size() * 2 + replacement.size());
            outPtr = out.data() + used;
            outLeft = out.size() - used;
        }
        for (char c : replacement)
            *outPtr++ = c;
        outLeft -= replacement.size();
        size_t skip = UnitLength(unit, inPtr, inLeft);
        inPtr += skip;
        inLeft -= skip;
    }
    out.resize(out.size() - outLeft);
    // Only large slack is given back: 10 bytes of text in a buffer of 100 exceed the limit of 84
    // and are shrunk.
    if (out.capacity() > 2 * out.size() + 64)
        out.shrink_to_fit();
    return out;
}

}  // namespace

int GetCodePage() { return g_codePage.load(); }

bool IsSupportedCodePage(int codePage)
{
    switch (codePage) {
    case 874: case 932: case 936: case 949: case 950:
    case 1250: case 1251: case 1252: case 1253: case 1254:
    case 1255: case 1256: case 1257: case 1258:
        return true;
    default:
        return false;
    }
}

bool SetCodePage(int codePage)
{
    if (!IsSupportedCodePage(codePage))
        return false;
    g_codePage = codePage;
    return true;
}

bool IsDoubleByteCodePage(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

bool IsLeadByte(unsigned char byte, int codePage)
{
    switch (codePage) {
    case 932:
        // The gap from 0xA0 to 0xDF holds the single-byte half-width katakana.
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

std::string ToUtf8(std::string_view text, int codePage)
{
    // A byte that does not convert becomes U+FFFD, and one byte is skipped.
    return Convert(IconvName(codePage).c_str(), "UTF-8", text.data(), text.size(), "\xEF\xBF\xBD", Unit::Byte);
}

std::string FromUtf8(std::string_view utf8, int codePage)
{
    // Code pages have no U+FFFD, so a question mark stands in, one for each whole character: the
    // three bytes of a Chinese character give one in 1252.
    return Convert("UTF-8", IconvName(codePage).c_str(), utf8.data(), utf8.size(), "?", Unit::Utf8Char);
}

std::u16string ToUtf16(std::string_view text, int codePage)
{
    // The replacement is U+FFFD with its low byte first, and naming the byte order keeps iconv
    // from adding a byte order mark.
    std::string bytes = Convert(IconvName(codePage).c_str(), "UTF-16LE", text.data(), text.size(),
                                std::string_view("\xFD\xFF", 2), Unit::Byte);
    std::u16string out(bytes.size() / 2, u'\0');
    // Units are put together byte by byte, so the result does not depend on the machine's byte
    // order; the unsigned casts prevent sign extension.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return out;
}

std::string FromUtf16(std::u16string_view text, int codePage)
{
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        // Low byte first, to match UTF-16LE: U+20AC becomes AC 20.
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return Convert("UTF-16LE", IconvName(codePage).c_str(), bytes.data(), bytes.size(), "?", Unit::Utf16Char);
}

bool IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        // Refuses a stray continuation byte, a sequence running past the end, and the lead bytes
        // C0 and C1, which could only encode ASCII in two bytes.
        if (n == 0 || i + n > text.size() || (n == 2 && b < 0xC2))
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

}  // namespace platform
