#include "format/zev/RecordReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/Notices.h"
#include "platform/Numbers.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal integer of `text` as a wide value, saturated.
long long LeadingInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (value < (LLONG_MAX - 9) / 10)
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// The value of a number already checked to be a sign, digits with at most
// one point, and an exponent. The library's converter rounds as strtod does
// and takes no copy; it leaves out only a leading '+' and values out of
// range, which go to strtod.
double ConvertCheckedReal(std::string_view text)
{
    double quick = 0.0;
    if (!text.empty() && QuickDecimal(text.data(), text.size(), quick) == text.size())
        return quick;
    const std::string_view number = !text.empty() && text[0] == '+' ? text.substr(1) : text;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc() && end == number.data() + number.size())
        return value;
    return platform::ParseDoubleC(text);
}

}  // namespace

int ParseRecordInt(std::string_view text)
{
    long long v = LeadingInteger(text);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

uint32_t ParseRecordUnsigned(std::string_view text)
{
    // Colours and sizes are written unsigned; a value outside the range
    // saturates instead of wrapping into a small or huge one.
    const long long v = LeadingInteger(text);
    if (v < 0)
        return 0;
    if (v > UINT32_MAX)
        return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

double ParseRecordReal(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // Only the characters of the number itself reach the converter, so no
    // "inf", "nan" or hexadecimal form slips in.
    return ConvertCheckedReal(text.substr(start, i - start));
}

namespace {

// `text` without the blanks around it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// An optional sign and at least one digit, nothing else; saturated far
// outside every record type's range.
bool WholeInteger(std::string_view text, long long& value)
{
    text = Trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return false;
        if (v < (LLONG_MAX - 9) / 10)
            v = v * 10 + (text[i] - '0');
    }
    value = negative ? -v : v;
    return true;
}

}  // namespace

bool ParseRecordInt(std::string_view text, int& value)
{
    long long v = 0;
    if (!WholeInteger(text, v) || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseRecordReal(std::string_view text, double& value)
{
    text = Trimmed(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i == text.size() || !IsDigit(text[i]))
            return false;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    if (i != text.size())
        return false;
    const double v = ConvertCheckedReal(text);
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool CRecordReader::NextLineSlowly(std::string_view& line)
{
    ++m_State.m_ReaderLine;
    line = {};
    if (m_HasHeld) {
        m_HasHeld = false;
        m_Line = std::move(m_Held);
        line = m_Line;
        return true;
    }
    if (m_In) {
        m_Line.clear();
        if (!std::getline(*m_In, m_Line))
            return false;
        line = m_Line;
    } else {
        size_t end = m_Text.find('\n', m_At);
        // A line the window holds only the start of: the window moves on to
        // it, which leaves earlier lines behind, as giving them back does.
        while (end == std::string_view::npos && m_Loaded && m_Loaded->Following()) {
            const size_t held = m_Text.size() - std::min(m_At, m_Text.size());
            m_Loaded->Slide(m_At);
            m_Text = m_Loaded->View();
            m_At = 0;
            m_LastBreak = kUnknown;
            end = m_Text.find('\n', held);
        }
        if (m_At >= m_Text.size())
            return false;
        const size_t stop = end == std::string_view::npos ? m_Text.size() : end;
        line = m_Text.substr(m_At, stop - m_At);
        if (m_Loaded && m_At >= m_NextRelease) {
            // A step at a time, the text before this line goes back.
            m_Loaded->Release(m_At);
            m_NextRelease = m_At + m_Loaded->ReleaseStep();
        }
        m_At = end == std::string_view::npos ? m_Text.size() : end + 1;
        // Up to the next release, and never onto the last line unless a
        // line break ends it.
        if (m_LastBreak == kUnknown) {
            const size_t lastBreak = m_Text.rfind('\n');
            m_LastBreak = lastBreak == std::string_view::npos ? 0 : lastBreak;
        }
        m_QuickEnd = m_Loaded ? std::min(m_LastBreak, m_NextRelease) : m_LastBreak;
    }
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

bool CRecordReader::ExpectTagSlowly(RecordTag tag, RecordTag alias, const char* shown)
{
    std::string_view line;
    NextLine(line);
    if (IsTag(line, tag, alias))
        return true;
    return Expected(shown ? shown : tag.text);
}

bool CRecordReader::ReadIntSlowly(int& value, const char* tag)
{
    std::string_view line;
    NextLine(line);
    value = ParseRecordInt(line);
    return true;
}

void CRecordReader::PutBack(std::string line)
{
    m_Held = std::move(line);
    m_HasHeld = true;
    --m_State.m_ReaderLine;
}

bool CRecordReader::ReadLine(std::string& line)
{
    std::string_view view;
    const bool read = NextLine(view);
    line.assign(view.data(), view.size());
    return read;
}

bool CRecordReader::ReadUnsigned(uint32_t& value, const char* tag)
{
    std::string_view line;
    NextLine(line);
    value = ParseRecordUnsigned(line);
    return true;
}

bool CRecordReader::ReadReal(double& value, const char* tag)
{
    std::string_view line;
    NextLine(line);
    // A number past the range of a double would be kept as infinity.
    const double v = ParseRecordReal(line);
    if (!std::isfinite(v))
        return BadValue(tag);
    value = v;
    return true;
}

std::string CRecordReader::ReadText()
{
    std::string line;
    ReadLine(line);
    return line;
}

bool CRecordReader::Unsigned(uint32_t& value, RecordTag tag, RecordTag alias, const char* shown)
{
    if (!ExpectTag(tag, alias, shown))
        return false;
    // A short number, as most are: a negative one reads as 0, as it does
    // the general way.
    if (int v = 0; QuickInt(v)) {
        value = v < 0 ? 0u : static_cast<uint32_t>(v);
        return true;
    }
    return ReadUnsigned(value, shown ? shown : tag.text);
}

bool CRecordReader::Real(double& value, RecordTag tag, RecordTag alias, const char* shown)
{
    if (!ExpectTag(tag, alias, shown))
        return false;
    return QuickReal(value) || ReadReal(value, shown ? shown : tag.text);
}

bool CRecordReader::Float(float& value, RecordTag tag, RecordTag alias, const char* shown)
{
    double v = 0;
    if (!Real(v, tag, alias, shown))
        return false;
    // A value a float cannot hold would be kept as infinity.
    if (std::fabs(v) > static_cast<double>(FLT_MAX))
        return BadValue(shown ? shown : tag.text);
    value = static_cast<float>(v);
    return true;
}

bool CRecordReader::LooseFloat(float& value, const char* tag)
{
    if (!ExpectTag(tag))
        return false;
    std::string_view line;
    NextLine(line);
    const double v = ParseRecordReal(line);
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX))
        return BadValue(tag);
    value = static_cast<float>(v);
    return true;
}

bool CRecordReader::MultiLineText(std::string& value)
{
    std::string line;
    ReadLine(line);
    if (line == "$h$") {
        value = ReadText();
        return true;
    }
    if (line != "$hm$")
        return Expected("$h$");
    value.clear();
    bool first = true;
    for (;;) {
        if (!ReadLine(line))
            return Expected("$hme$");
        if (line == "$hme$")
            return true;
        std::string clean;
        for (char c : line)
            if (c != '\r')
                clean += c;
        if (!first)
            value += "\r\n";
        value += clean;
        first = false;
    }
}

bool CRecordReader::Expected(const char* tag)
{
    return Fail(std::string("expected ") + tag + " in " + m_State.m_ReaderClass);
}

bool CRecordReader::BadValue(const char* tag)
{
    return Fail(std::string("bad value for ") + tag + " in " + m_State.m_ReaderClass);
}

bool CRecordReader::Fail(std::string_view message)
{
    m_LastFailure.assign(message);
    common::Tell(m_LastFailure);
    return false;
}
