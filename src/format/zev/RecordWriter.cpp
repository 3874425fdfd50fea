#include "format/zev/RecordWriter.h"

#include "platform/Numbers.h"

std::string FormatRecordReal(double value)
{
    return platform::FormatC("%g", value);
}

void CRecordWriter::Line(std::string_view text)
{
    if (text.find_first_of("\r\n") == std::string_view::npos) {
        m_Out << text;
    } else {
        for (char c : text)
            if (c != '\r' && c != '\n')
                m_Out.put(c);
    }
    m_Out << "\r\n";
}

void CRecordWriter::Int(const char* tag, long long value)
{
    Line(tag);
    Line(std::to_string(value));
}

void CRecordWriter::Unsigned(const char* tag, uint32_t value)
{
    Line(tag);
    Line(std::to_string(value));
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
