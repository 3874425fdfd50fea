/*
 * Reads and writes typed values in a profile file of sections and keys. Every value is stored as
 * text: the typed readers go through ReadRawValue and the typed writers through WriteString, so
 * nothing is cached and each call goes to the platform's profile functions with the stored path.
 * Lists come back as texts that each end in a zero byte, with one more zero byte at the end. Many
 * methods take a null buffer to ask for the length first, and the overloads that return vectors
 * are built on that. Changes such as append, increase and invert are a read followed by a separate
 * write.
 */
#include "common/Ini.h"

#include "platform/Numbers.h"
#include "platform/Profile.h"

#include <cstring>

namespace {

// The default with which KeyExists reads: reading it back means "absent".
constexpr const char* kAbsent = "{63788286-AE30-4D6B-95DF-3B451C1C79F9}";

// Numeric reads look at no more than 64 bytes of the value.
constexpr size_t kNumberLength = 64;

// Changes ASCII letters only, independent of the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool EqualNoCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (Lower(*a) != Lower(*b))
            return false;
    }
    // Equal only if both texts ended together; a text that is merely the start of the other fails
    // here.
    return *a == *b;
}

bool IsListBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string TrimListBlanks(std::string_view s)
{
    while (!s.empty() && IsListBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsListBlank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

// The value 99 is above any base in use, so the comparison with the base ends a number at the
// first character that is no digit.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    return c >= 'a' && c <= 'z' ? c - 'a' + 10 : 99;
}

// An unsigned number in `base` as the C run time reads one into 32 bits:
// leading blanks, a sign, "0x" in base 16; too large a number gives the
// largest; a minus sign negates.
unsigned ParseUnsigned(std::string_view text, int base)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The prefix is skipped only when a hexadecimal digit follows it. "0x1F" gives 31, while "0x"
    // alone reads as the digit 0 and stops at the x.
    if (base == 16 && i + 2 < text.size() && text[i] == '0' && Lower(text[i + 1]) == 'x' && DigitValue(text[i + 2]) < 16)
        i += 2;
    uint64_t value = 0;
    bool overflow = false;
    for (; i < text.size() && DigitValue(text[i]) < base; ++i) {
        value = value * unsigned(base) + unsigned(DigitValue(text[i]));
        // Holding the value at the 32-bit maximum keeps the 64-bit product from overflowing,
        // however many digits follow.
        if (value > 0xFFFFFFFFu) {
            overflow = true;
            value = 0xFFFFFFFFu;
        }
    }
    // Tested before the sign, so a number that is too large gives the maximum with a minus sign
    // too.
    if (overflow)
        return 0xFFFFFFFFu;
    unsigned result = unsigned(value);
    // "-5" gives 0xFFFFFFFB, which GetInt turns back into -5.
    return negative ? 0u - result : result;
}

// A base that is not supported counts as 10, in reading and writing alike.
int NormalBase(int base) { return base == 2 || base == 8 || base == 16 ? base : 10; }

std::string UnsignedText(unsigned value, int base)
{
    switch (NormalBase(base)) {
    case 2: {
        std::string digits;
        // The body runs at least once, so 0 gives "0" and not an empty text. 5 gives "101".
        do {
            digits.insert(digits.begin(), char('0' + (value & 1)));
            value >>= 1;
        } while (value);
        return digits;
    }
    case 8:
        return platform::FormatC("%o", value);
    case 16:
        return platform::FormatC("%X", value);
    default:
        return platform::FormatC("%u", value);
    }
}

// Two digits per byte and no separators: the bytes 10 and 255 give "0AFF". This fixed width is
// what lets AppendDataBlock lengthen a block by adding text.
std::string HexBytes(const void* data, uint32_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(size_t(size) * 2);
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    for (uint32_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Texts of a list (each followed by a zero byte, one more at the end).
std::vector<std::string> SplitList(const char* list, size_t size)
{
    std::vector<std::string> texts;
    size_t at = 0;
    // An empty text ends the list, and so does reaching size. strnlen keeps a last text without
    // its zero byte from being read past the end.
    while (at < size && list[at]) {
        size_t length = strnlen(list + at, size - at);
        texts.emplace_back(list + at, length);
        at += length + 1;
    }
    return texts;
}

// Writes the lowest byte first whatever the machine's byte order: 258 becomes 02 01 00 00. Going
// through the unsigned type makes the shifts well defined for negative values.
void PutInt32(uint8_t* out, int32_t v)
{
    uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        out[i] = uint8_t(u >> (8 * i));
}

// The highest byte is made unsigned before the shift by 24, as a set top bit would not fit an int.
int32_t GetInt32(const uint8_t* in) { return int32_t(in[0] | in[1] << 8 | in[2] << 16 | uint32_t(in[3]) << 24); }

}  // namespace

CIni::~CIni() { delete[] m_pszPathName; }

// Keeps its own copy of the path; null leaves the object without one.
void CIni::SetPathName(const char* pathName)
{
    delete[] m_pszPathName;
    m_pszPathName = nullptr;
    if (pathName) {
        size_t length = std::strlen(pathName);
        m_pszPathName = new char[length + 1];
        std::memcpy(m_pszPathName, pathName, length + 1);
    }
}

// A null buffer asks for the length without the zero byte. Otherwise the buffer must hold size + 1
// bytes, because up to size characters are copied and the zero byte comes after them.
uint32_t CIni::GetPathName(char* buffer, uint32_t size) const
{
    size_t length = m_pszPathName ? std::strlen(m_pszPathName) : 0;
    if (!buffer)
        return uint32_t(length);
    uint32_t n = uint32_t(std::min<size_t>(length, size));
    if (n)
        std::memcpy(buffer, m_pszPathName, n);
    buffer[n] = 0;
    return n;
}

std::string CIni::GetPathName() const { return m_pszPathName ? m_pszPathName : ""; }

// The common way to read a value, and it returns the value whole. A null default reads as empty
// text, so callers that pass one cannot tell an absent key from an empty value; KeyExists can.
std::string CIni::ReadRawValue(const char* section, const char* key, const char* defaultValue) const
{
    if (!section || !key)
        return defaultValue ? defaultValue : "";
    // A count that fills the buffer means the value may have been cut: read
    // again into a larger one.
    std::vector<char> buffer(512);
    for (;;) {
        uint32_t count = platform::GetPrivateProfileString(section, key, defaultValue ? defaultValue : "", buffer.data(),
                                                           uint32_t(buffer.size()), m_pszPathName);
        // With 512 bytes, a count of 511 may mean a cut value, so the loop goes on with 1024. A
        // value of exactly 511 characters costs one more read and is then returned.
        if (count + 1 < buffer.size())
            return std::string(buffer.data(), count);
        buffer.resize(buffer.size() + 512);
    }
}

// As in GetPathName, the buffer must hold size + 1 bytes; a longer value is cut.
uint32_t CIni::GetString(const char* section, const char* key, char* buffer, uint32_t size, const char* defaultValue) const
{
    std::string value = ReadRawValue(section, key, defaultValue);
    if (!buffer)
        return uint32_t(value.size());
    uint32_t n = uint32_t(std::min<size_t>(value.size(), size));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return n;
}

std::string CIni::GetString(const char* section, const char* key, const char* defaultValue) const
{
    return ReadRawValue(section, key, defaultValue);
}

bool CIni::WriteString(const char* section, const char* key, const char* value) const
{
    if (!section || !key)
        return false;
    // Null is turned into empty text because a null value passed to this platform function deletes
    // the key, as DeleteKey does.
    return platform::WritePrivateProfileString(section, key, value ? value : "", m_pszPathName);
}

bool CIni::AppendString(const char* section, const char* key, const char* text) const
{
    if (!text || !section || !key)
        return false;
    // An absent key reads as empty, so the first append simply creates it.
    return WriteString(section, key, (ReadRawValue(section, key, nullptr) + text).c_str());
}

// Splits value into zero-terminated texts and returns the bytes written, without the final zero
// byte. With trim, "a, b,,c" gives a, b and c and returns 6. A null delimiter means a comma; an
// empty one keeps the whole value as a single untrimmed piece.
uint32_t CIni::ParseList(const char* value, char* buffer, uint32_t size, const char* delimiter, bool trim)
{
    if (!value || !buffer || size == 0)
        return 0;
    buffer[0] = 0;
    // Two zero bytes make a proper empty list even when no piece is written.
    buffer[1] = 0;  // the buffer holds size + 1 bytes
    if (!*value)
        return 0;

    std::vector<std::string> pieces;
    std::string_view text = value;
    if (delimiter && !*delimiter) {
        pieces.emplace_back(text);
    } else {
        std::string_view separator = delimiter ? delimiter : ",";
        size_t start = 0;
        for (;;) {
            size_t stop = text.find(separator, start);
            std::string_view piece = text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
            std::string kept = trim ? TrimListBlanks(piece) : std::string(piece);
            // Empty pieces are dropped, as an empty text would be taken for the end of the list.
            if (!kept.empty())
                pieces.push_back(std::move(kept));
            if (stop == std::string_view::npos)
                break;
            start = stop + separator.size();
        }
    }

    uint32_t written = 0;
    for (const std::string& piece : pieces) {
        if (written >= size)
            break;
        // A piece that does not fit is cut to the room left (its zero byte included).
        uint32_t room = size - written;
        // With size 6, "abc,def" stores "abc" in 4 bytes, which leaves room for 2: "d" and its
        // zero byte. The closing zero byte then goes to buffer[6].
        uint32_t length = uint32_t(std::min<size_t>(piece.size(), room - 1));
        std::memcpy(buffer + written, piece.data(), length);
        written += length;
        buffer[written++] = 0;
    }
    buffer[written] = 0;
    return written;
}

uint32_t CIni::GetList(const char* section, const char* key, char* buffer, uint32_t size, const char* delimiter,
                       bool trim) const
{
    std::string value = ReadRawValue(section, key, nullptr);
    if (!buffer) {
        // Each separator takes at least one character and becomes one zero byte, and the last
        // piece adds one more. So value.size() + 1 bytes hold the list uncut, plus one for the
        // closing zero.
        std::vector<char> scratch(value.size() + 2);
        return ParseList(value.c_str(), scratch.data(), uint32_t(value.size() + 1), delimiter, trim);
    }
    return ParseList(value.c_str(), buffer, size, delimiter, trim);
}

void CIni::GetList(const char* section, const char* key, std::vector<std::string>& texts, const char* delimiter) const
{
    texts.clear();
    // The first call measures and the second fills. The vector has one byte more than the size
    // passed on, as ParseList requires.
    uint32_t count = GetList(section, key, nullptr, 0, delimiter, true);
    if (count == 0)
        return;
    std::vector<char> buffer(count + 2);
    uint32_t written = GetList(section, key, buffer.data(), count + 1, delimiter, true);
    texts = SplitList(buffer.data(), written);
}

bool CIni::WriteList(const char* section, const char* key, const std::vector<std::string>* texts, int count,
                     const char* delimiter) const
{
    if (!texts || !section || !key)
        return false;
    // A negative count means all texts; a count above the number of texts is cut down to it.
    size_t n = count < 0 ? texts->size() : std::min(texts->size(), size_t(count));
    // An empty delimiter falls back to the comma here, while ParseList takes it as no splitting.
    // Texts are joined as they are, so one that contains the separator comes back as several.
    std::string separator = delimiter && *delimiter ? delimiter : ",";
    std::string value;
    for (size_t i = 0; i < n; ++i) {
        if (i)
            value += separator;
        value += (*texts)[i];
    }
    return WriteString(section, key, value.c_str());
}

int CIni::GetInt(const char* section, const char* key, int defaultValue, int base) const
{
    // The default goes through unsigned and back unchanged, and negative numbers survive in the
    // same way.
    return int(GetUInt(section, key, unsigned(defaultValue), base));
}

unsigned CIni::GetUInt(const char* section, const char* key, unsigned defaultValue, int base) const
{
    std::string value = ReadRawValue(section, key, nullptr);
    // The default stands for an absent or empty value only; a text without digits gives 0.
    if (value.empty())
        return defaultValue;
    if (value.size() > kNumberLength)
        value.resize(kNumberLength);
    return ParseUnsigned(value, NormalBase(base));
}

bool CIni::WriteInt(const char* section, const char* key, int value, int base) const
{
    // Other bases store the 32-bit pattern without a sign: -1 in base 16 is written as "FFFFFFFF",
    // and GetInt in base 16 reads it back as -1.
    if (NormalBase(base) != 10)
        return WriteUInt(section, key, unsigned(value), base);
    return WriteString(section, key, platform::FormatC("%d", value).c_str());
}

bool CIni::WriteUInt(const char* section, const char* key, unsigned value, int base) const
{
    return WriteString(section, key, UnsignedText(value, base).c_str());
}

// An absent key counts from 0. Adding as unsigned avoids signed overflow: 2147483647 plus 1 gives
// -2147483648. The same base is used to read and to write, which it must be for the number to
// survive.
bool CIni::IncreaseInt(const char* section, const char* key, int increment, int base) const
{
    int value = int(unsigned(GetInt(section, key, 0, base)) + unsigned(increment));  // wraps as the stored 32 bits do
    return WriteInt(section, key, value, base);
}

bool CIni::IncreaseUInt(const char* section, const char* key, unsigned increment, int base) const
{
    return WriteUInt(section, key, GetUInt(section, key, 0, base) + increment, base);
}

// "true" and "yes" count in any case of letters. Any other text is read as a number and is true
// when that is not 0, so "2" is true. Null or empty text gives the default.
bool CIni::StringToBool(const char* text, bool defaultValue)
{
    if (!text || !*text)
        return defaultValue;
    if (EqualNoCase(text, "true") || EqualNoCase(text, "yes"))
        return true;
    return platform::ParseIntC(text) != 0;
}

bool CIni::GetBool(const char* section, const char* key, bool defaultValue) const
{
    std::string value = ReadRawValue(section, key, nullptr);
    if (value.size() > kNumberLength)
        value.resize(kNumberLength);
    return StringToBool(value.c_str(), defaultValue);
}

bool CIni::WriteBool(const char* section, const char* key, bool value) const
{
    return WriteString(section, key, value ? "1" : "0");
}

bool CIni::InvertBool(const char* section, const char* key) const
{
    // An absent key reads as false, so the first call stores "1".
    return WriteBool(section, key, !GetBool(section, key, false));
}

double CIni::GetDouble(const char* section, const char* key, double defaultValue) const
{
    std::string value = ReadRawValue(section, key, nullptr);
    if (value.empty())
        return defaultValue;
    if (value.size() > kNumberLength)
        value.resize(kNumberLength);
    return platform::AtofC(value);
}

bool CIni::WriteDouble(const char* section, const char* key, double value, int precision) const
{
    // A precision of 0 or less means the default six decimals: 2.5 is stored as "2.500000", and
    // with precision 1 as "2.5".
    std::string text = precision > 0 ? platform::FormatC("%.*f", precision, value) : platform::FormatC("%f", value);
    return WriteString(section, key, text.c_str());
}

bool CIni::IncreaseDouble(const char* section, const char* key, double increment, int precision) const
{
    // The sum is rounded to the written decimals each time, so steps finer than the precision are
    // lost.
    return WriteDouble(section, key, GetDouble(section, key, 0.0) + increment, precision);
}

char CIni::GetChar(const char* section, const char* key, char defaultValue) const
{
    std::string value = ReadRawValue(section, key, nullptr);
    return value.empty() ? defaultValue : value[0];
}

// A zero character makes an empty value, which GetChar then answers with its default.
bool CIni::WriteChar(const char* section, const char* key, char c) const
{
    const char text[2] = {c, 0};
    return WriteString(section, key, text);
}

bool CIni::WriteDataBlock(const char* section, const char* key, const void* data, uint32_t size) const
{
    if (!data)
        return false;
    return WriteString(section, key, HexBytes(data, size).c_str());
}

// Adds the new digits straight after the old ones, so the blocks read back as one.
bool CIni::AppendDataBlock(const char* section, const char* key, const void* data, uint32_t size) const
{
    if (!data)
        return false;
    return AppendString(section, key, HexBytes(data, size).c_str());
}

// Returns the number of bytes copied or, for a null buffer, the number available from offset on.
// For "0AFF10" with offset 1 and size 2, reading starts at digit 2 and gives FF and 10.
uint32_t CIni::GetDataBlock(const char* section, const char* key, void* buffer, uint32_t size, uint32_t offset) const
{
    std::string value = ReadRawValue(section, key, nullptr);
    size_t whole = value.size() / 2;
    // This test comes before the subtractions below, which are unsigned and would wrap for an
    // offset past the end.
    if (offset >= whole)
        return 0;
    // The whole value is checked before anything is copied, so one character that is no
    // hexadecimal digit gives 0 and leaves the buffer untouched.
    for (char c : value) {
        if (DigitValue(c) >= 16)
            return 0;
    }
    if (!buffer)
        return uint32_t(whole - offset);
    uint32_t count = uint32_t(std::min<size_t>(whole - offset, size));
    uint8_t* out = static_cast<uint8_t*>(buffer);
    for (uint32_t i = 0; i < count; ++i) {
        size_t at = 2 * (size_t(offset) + i);
        out[i] = uint8_t(DigitValue(value[at]) << 4 | DigitValue(value[at + 1]));
    }
    return count;
}

CIni::Point CIni::GetPoint(const char* section, const char* key, int32_t defaultX, int32_t defaultY) const
{
    uint8_t block[8];
    // The full length is asked for first, because a read into 8 bytes would also succeed on a
    // longer block. A block of any other length gives the default.
    if (GetDataBlock(section, key, nullptr, 0) != sizeof block || GetDataBlock(section, key, block, sizeof block) != sizeof block)
        return Point{defaultX, defaultY};
    return Point{GetInt32(block), GetInt32(block + 4)};
}

// Stored as x and then y, 16 digits in all: (258, -1) becomes "02010000FFFFFFFF". GetPoint relies
// on this order.
bool CIni::WritePoint(const char* section, const char* key, Point point) const
{
    uint8_t block[8];
    PutInt32(block, point.x);
    PutInt32(block + 4, point.y);
    return WriteDataBlock(section, key, block, sizeof block);
}

CIni::Rect CIni::GetRect(const char* section, const char* key, Rect defaultValue) const
{
    uint8_t block[16];
    // Same rule as in GetPoint, with 16 bytes: a block of another length, such as a stored point,
    // gives the default.
    if (GetDataBlock(section, key, nullptr, 0) != sizeof block || GetDataBlock(section, key, block, sizeof block) != sizeof block)
        return defaultValue;
    return Rect{GetInt32(block), GetInt32(block + 4), GetInt32(block + 8), GetInt32(block + 12)};
}

bool CIni::WriteRect(const char* section, const char* key, Rect rect) const
{
    // The order left, top, right, bottom is the stored format and must match GetRect.
    uint8_t block[16];
    PutInt32(block, rect.left);
    PutInt32(block + 4, rect.top);
    PutInt32(block + 8, rect.right);
    PutInt32(block + 12, rect.bottom);
    return WriteDataBlock(section, key, block, sizeof block);
}

// Finds the buffer size a list needs by reading it into larger and larger scratch buffers. The
// result includes room for the two closing zero bytes, so it is at least 2 even for an empty list.
template <typename Read>
uint32_t CIni::NeededSize(Read read)
{
    // A list that fills the buffer may have been cut: try a larger one.
    for (uint32_t size = 512;; size += 512) {
        std::vector<char> scratch(size);
        uint32_t count = read(scratch.data(), size);
        // A count of 510 in 512 bytes may be a cut list, so the next try uses 1024.
        if (count + 2 < size)
            return count + 2;
    }
}

uint32_t CIni::GetSectionNames(char* buffer, uint32_t size) const
{
    if (!buffer)
        return NeededSize([this](char* b, uint32_t s) { return platform::GetPrivateProfileSectionNames(b, s, m_pszPathName); });
    return platform::GetPrivateProfileSectionNames(buffer, size, m_pszPathName);
}

void CIni::GetSectionNames(std::vector<std::string>& names) const
{
    names.clear();
    // The size asked for is never 0, so the second call has a real buffer even when there are no
    // sections.
    uint32_t size = GetSectionNames(nullptr, 0);
    std::vector<char> buffer(size);
    uint32_t count = GetSectionNames(buffer.data(), size);
    names = SplitList(buffer.data(), count);
}

bool CIni::SectionExists(const char* section) const
{
    if (!section)
        return false;
    std::vector<std::string> names;
    GetSectionNames(names);
    for (const std::string& name : names) {
        // Names are compared without regard to ASCII case, as in the checks of CopySection and
        // CopyKey.
        if (EqualNoCase(name.c_str(), section))
            return true;
    }
    return false;
}

bool CIni::CopySection(const char* source, const char* destination, bool failIfExists) const
{
    // The destination is deleted before the source is read, so copying a section onto itself, even
    // in other letter case, would lose it.
    if (!source || !destination || EqualNoCase(source, destination) || !SectionExists(source))
        return false;
    if (failIfExists && SectionExists(destination))
        return false;
    // Clearing first makes the result an exact replacement: keys that only the old destination had
    // do not remain.
    DeleteSection(destination);
    uint32_t size = GetSectionLines(source, nullptr, 0);
    std::vector<char> lines(size);
    GetSectionLines(source, lines.data(), size);
    return platform::WritePrivateProfileSection(destination, lines.data(), m_pszPathName);
}

bool CIni::MoveSection(const char* source, const char* destination, bool failIfExists) const
{
    // The source is deleted only after the copy was written.
    return CopySection(source, destination, failIfExists) && DeleteSection(source);
}

bool CIni::DeleteSection(const char* section) const
{
    if (!section)
        return false;
    // A null key removes the whole section, so callers must not let a missing key name end up
    // here.
    return platform::WritePrivateProfileString(section, nullptr, nullptr, m_pszPathName);
}

bool CIni::KeyExists(const char* section, const char* key) const
{
    if (!section || !key)
        return false;
    // A key with an empty value still exists; only reading back the marker text means it is
    // absent.
    return ReadRawValue(section, key, kAbsent) != kAbsent;
}

// Gives the section's lines as a list, names and values together. A null buffer returns the size
// needed, and a null section gives 0 and leaves the buffer unwritten.
uint32_t CIni::GetSectionLines(const char* section, char* buffer, uint32_t size) const
{
    if (!section)
        return 0;
    if (!buffer)
        return NeededSize([&](char* b, uint32_t s) { return platform::GetPrivateProfileSection(section, b, s, m_pszPathName); });
    return platform::GetPrivateProfileSection(section, buffer, size, m_pszPathName);
}

void CIni::GetSectionLines(const char* section, std::vector<std::string>& lines) const
{
    lines.clear();
    uint32_t size = GetSectionLines(section, nullptr, 0);
    // Only a null section gives 0; an empty one gives 2 and yields no lines.
    if (size == 0)
        return;
    std::vector<char> buffer(size);
    uint32_t count = GetSectionLines(section, buffer.data(), size);
    lines = SplitList(buffer.data(), count);
}

// Returns the bytes that all names need, each with its zero byte, even when the buffer holds
// fewer. The lines "a=1" and "bc=2" give 2 + 3 = 5. The buffer must hold size + 1 bytes for the
// closing zero.
uint32_t CIni::GetKeyNames(const char* section, char* buffer, uint32_t size) const
{
    std::vector<std::string> lines;
    GetSectionLines(section, lines);
    uint32_t total = 0, written = 0;
    for (const std::string& line : lines) {
        size_t equals = line.find('=');
        // Lines without an equals sign, or with nothing before it, name no key.
        if (equals == std::string::npos || equals == 0)
            continue;
        std::string name = TrimListBlanks(std::string_view(line).substr(0, equals));
        total += uint32_t(name.size() + 1);
        if (buffer && written < size) {
            // A name that does not fit is cut so that its zero byte still lies within size.
            uint32_t length = uint32_t(std::min<size_t>(name.size(), size - written - 1));
            std::memcpy(buffer + written, name.data(), length);
            written += length;
            buffer[written++] = 0;
        }
    }
    if (buffer) {
        buffer[written] = 0;
        if (written == 0 && size > 0)
            buffer[1] = 0;
    }
    return total;
}

void CIni::GetKeyNames(const char* section, std::vector<std::string>& names) const
{
    names.clear();
    uint32_t length = GetKeyNames(section, nullptr, 0);
    if (length == 0)
        return;
    // One byte more than the total, for the zero byte that closes the list.
    std::vector<char> buffer(length + 1);
    GetKeyNames(section, buffer.data(), length);
    names = SplitList(buffer.data(), length);
}

bool CIni::CopyKey(const char* sourceSection, const char* sourceKey, const char* destinationSection,
                   const char* destinationKey, bool failIfExists) const
{
    if (!sourceSection || !sourceKey || !destinationSection || !destinationKey)
        return false;
    // Copying a key onto itself would change nothing, but MoveKey would go on to delete it, so
    // this counts as a failure.
    if (EqualNoCase(sourceSection, destinationSection) && EqualNoCase(sourceKey, destinationKey))
        return false;
    // An absent source would otherwise read as empty and create an empty destination key.
    if (!KeyExists(sourceSection, sourceKey))
        return false;
    if (failIfExists && KeyExists(destinationSection, destinationKey))
        return false;
    return WriteString(destinationSection, destinationKey, ReadRawValue(sourceSection, sourceKey, nullptr).c_str());
}

bool CIni::MoveKey(const char* sourceSection, const char* sourceKey, const char* destinationSection,
                   const char* destinationKey, bool failIfExists) const
{
    // The source key goes only once the copy was written, so a failed copy leaves it in place.
    return CopyKey(sourceSection, sourceKey, destinationSection, destinationKey, failIfExists) &&
           DeleteKey(sourceSection, sourceKey);
}

bool CIni::DeleteKey(const char* section, const char* key) const
{
    if (!section || !key)
        return false;
    // A null value deletes the key, which is why WriteString replaces null by empty text.
    return platform::WritePrivateProfileString(section, key, nullptr, m_pszPathName);
}
