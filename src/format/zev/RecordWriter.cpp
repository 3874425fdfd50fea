#include "format/zev/RecordWriter.h"

#include <charconv>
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

void CRecordWriter::Line(std::string_view text)
{
    const bool oneLine = std::memchr(text.data(), '\n', text.size()) == nullptr &&
                         std::memchr(text.data(), '\r', text.size()) == nullptr;
    if (oneLine) {
        m_Pending.append(text);
    } else {
        for (char c : text)
            if (c != '\r' && c != '\n')
                m_Pending.push_back(c);
    }
    m_Pending.append("\r\n", 2);
    if (!m_Buffered || m_Pending.size() >= kPendingLimit)
        Flush();
}

void CRecordWriter::Flush()
{
    if (m_Pending.empty())
        return;
    m_Out.write(m_Pending.data(), static_cast<std::streamsize>(m_Pending.size()));
    m_Pending.clear();
}

void CRecordWriter::Int(const char* tag, long long value)
{
    Line(tag);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Line(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void CRecordWriter::Unsigned(const char* tag, uint32_t value)
{
    Line(tag);
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Line(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void CRecordWriter::Real(const char* tag, double value)
{
    Line(tag);
    Line(FormatRecordReal(value));
}

void CRecordWriter::Text(const char* tag, std::string_view value)
{
    Line(tag);
    Line(value);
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
