#include "format/zev/RecordWriter.h"

#include <algorithm>
#include <cstring>

#include "platform/Numbers.h"

namespace {

// What a buffered writer holds before it passes it on.
constexpr size_t kPendingLimit = 1 << 16;

}  // namespace

std::string FormatRecordReal(double value)
{
    return platform::FormatC("%g", value);
}

void CRecordWriter::LineSlowly(std::string_view text)
{
    // An empty view may point at nothing, which memchr and memcpy refuse.
    if (!text.data())
        text = "";
    std::string kept;
    if (std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size())) {
        kept.reserve(text.size());
        for (char c : text)
            if (c != '\r' && c != '\n')
                kept.push_back(c);
        text = kept;
    }
    const size_t size = text.size() + 2;
    if (m_Used + size > m_Pending.size()) {
        Flush();
        // A buffered writer gathers into room of the pending limit, grown for
        // a longer line; an unbuffered one needs only room for the line.
        if (size > m_Pending.size())
            m_Pending.resize(m_Buffered ? std::max(size, kPendingLimit) : size);
    }
    // The room is written in place: lines are mostly a few bytes, where the
    // string's own appends cost more than the copy.
    char* at = m_Pending.data() + m_Used;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\r';
    at[text.size() + 1] = '\n';
    m_Used += size;
    if (!m_Buffered)
        Flush();
}

void CRecordWriter::Flush()
{
    if (m_Used == 0)
        return;
    m_Out.write(m_Pending.data(), static_cast<std::streamsize>(m_Used));
    m_Used = 0;
}

char* CRecordWriter::PutDigits(char* at, long long value)
{
    return std::to_chars(at, at + 20, value).ptr;
}

void CRecordWriter::IntSlowly(std::string_view tag, long long value)
{
    Line(tag);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Digits hold no line break to look for.
    const std::string_view number(digits, static_cast<size_t>(end - digits));
    if (!PutShort(number))
        LineSlowly(number);
}

void CRecordWriter::Real(std::string_view tag, double value)
{
    Line(tag);
    Line(FormatRecordReal(value));
}

void CRecordWriter::MultiLineText(std::string_view value)
{
    if (value.find('\r') == std::string_view::npos && value.find('\n') == std::string_view::npos) {
        Text("$h$", value);
        return;
    }
    Line("$hm$");
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find('\n', start);
        std::string_view piece = value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        Line(piece);  // drops the CR of a CR LF pair
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    Line("$hme$");
}
