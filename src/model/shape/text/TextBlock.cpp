#include "model/shape/text/TextBlock.h"

#include <string_view>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

namespace {

// "$" repeated one or more times, then the end tag without its first "$".
bool IsEscapedEnd(std::string_view line, std::string_view end)
{
    size_t dollars = 0;
    while (dollars < line.size() && line[dollars] == '$')
        ++dollars;
    return dollars >= 1 && !end.empty() && end[0] == '$' && line.substr(dollars) == end.substr(1);
}

}  // namespace

void WriteTextBlock(CRecordWriter& writer, const char* open, const char* end, const std::string& text)
{
    writer.Tag(open);
    size_t start = 0;
    // An empty text is the two tags alone.
    for (; !text.empty();) {
        const size_t lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        std::erase(line, '\r');
        if (IsEscapedEnd(line, end))
            line.insert(0, "$");
        writer.Line(line);
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    writer.Tag(end);
}

void ReadTextBlock(CRecordReader& reader, const char* end, std::string& text)
{
    text.clear();
    std::string line;
    bool first = true;
    while (reader.ReadLine(line)) {
        if (line == end)
            break;
        std::erase(line, '\r');
        // Only the lines the writer escaped lose their extra "$".
        if (line.size() > 1 && line[1] == '$' && IsEscapedEnd(line, end))
            line.erase(0, 1);
        if (!first)
            text += "\r\n";
        text += line;
        first = false;
    }
}
