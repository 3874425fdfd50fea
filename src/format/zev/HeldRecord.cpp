/*
 * Reads, edits and writes records whose shape comes from a layout table. Values sit in one flat
 * list in field order: one slot per field, and for a Pairs field its count followed by two slots
 * per pair, so a field's slot is found by walking the layout from the start. Load fills the list
 * and then runs the layout's upgrade hook, Find and Assign reach single values, and SaveAs walks
 * the same layout to write them. The layout is held by pointer and must outlive the record.
 */
#include "format/zev/HeldRecord.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

#include <string_view>

namespace {

const char* ClassOf(const HeldLayout& layout, const HeldFieldLayout& field)
{
    return field.className ? field.className : layout.className;
}

}  // namespace

const std::string* CHeldRecord::Find(const char* tag) const
{
    return const_cast<CHeldRecord*>(this)->Find(tag);
}

// The first field with the tag wins when the layout repeats it. The pointer goes into m_Values, so
// a later Load or anything else that resizes the list invalidates it.
std::string* CHeldRecord::Find(const char* tag)
{
    size_t at = 0;
    for (const HeldFieldLayout& field : m_Layout->fields) {
        // A record not loaded, or whose load stopped early, has fewer values than the layout has
        // fields.
        if (at >= m_Values.size())
            return nullptr;
        if (std::string_view(field.tag) == tag)
            return &m_Values[at];
        // A Pairs count of 3 moves on by 7 slots: the count itself and six lines.
        at += field.kind == HeldField::Pairs ? 1 + 2 * static_cast<size_t>(ParseRecordInt(m_Values[at])) : 1;
    }
    return nullptr;
}

void CHeldRecord::Assign(const char* tag, std::string value)
{
    // The list's size serves as the index of the next field to fill, which holds only while each
    // field takes one slot. An unknown tag still causes this filling but sets nothing.
    while (m_Values.size() < m_Layout->fields.size())
        m_Values.emplace_back(m_Layout->fields[m_Values.size()].absentValue);
    if (std::string* field = Find(tag))
        *field = std::move(value);
}

void CHeldRecord::Assign(const char* tag, std::string value, int occurrence)
{
    while (m_Values.size() < m_Layout->fields.size())
        m_Values.emplace_back(m_Layout->fields[m_Values.size()].absentValue);
    size_t at = 0;
    for (const HeldFieldLayout& field : m_Layout->fields) {
        if (at >= m_Values.size())
            return;
        // The countdown runs only on a matching tag: with occurrence 1 the first match lowers it
        // to 0 and the second takes the value.
        if (std::string_view(field.tag) == tag && occurrence-- == 0) {
            m_Values[at] = std::move(value);
            return;
        }
        at += field.kind == HeldField::Pairs ? 1 + 2 * static_cast<size_t>(ParseRecordInt(m_Values[at])) : 1;
    }
}

int CHeldRecord::Load(CRecordReader& reader)
{
    m_Values.clear();
    for (const HeldFieldLayout& field : m_Layout->fields) {
        reader.SetClass(ClassOf(*m_Layout, field));
        if (reader.Version() < field.since) {
            // No line is consumed, but the slot is still filled, so later fields keep their
            // positions.
            m_Values.emplace_back(field.absentValue);
            continue;
        }
        std::string value;
        if (field.kind == HeldField::Block || field.kind == HeldField::Text) {
            std::string line;
            reader.ReadLine(line);
            const bool single = field.kind == HeldField::Text && line == field.tag;
            if (!single && line != (field.kind == HeldField::Block ? field.tag : field.multiTag)) {
                if (field.kind == HeldField::Text)
                    return reader.Expected(field.expectedTags ? field.expectedTags
                                                              : (std::string(field.tag) + " or " + field.multiTag).c_str());
                // The line is already known not to match. Putting it back lets ExpectTag read it
                // again and tell the failure, with the line counted once.
                reader.PutBack(std::move(line));
                if (!reader.ExpectTag(field.tag))
                    return 0;
            }
            if (single) {
                reader.ReadLine(value);
                std::erase(value, '\r');
            } else {
                // Each line followed by a line feed; the text ends at its end
                // tag or with the file.
                while (reader.ReadLine(line) && line != field.endTag) {
                    std::erase(line, '\r');
                    value += line + "\n";
                }
            }
            m_Values.push_back(std::move(value));
            continue;
        }
        if (!reader.ExpectTag(field.tag, nullptr, field.expectedTags))
            return 0;
        reader.ReadLine(value);
        // A line cannot keep a carriage return of its own when written, so
        // the value is checked as it will be saved.
        std::erase(value, '\r');
        if (field.kind == HeldField::Flag) {
            // Only the two values the kind knows pass, saved as their digit.
            const int flag = ParseRecordInt(value);
            if (flag != 0 && flag != 1)
                return reader.BadValue(field.tag);
            value = std::to_string(flag);
        }
        if (field.kind == HeldField::Number)
            value = std::to_string(ParseRecordInt(value));
        else if (field.kind == HeldField::Colour)
            value = std::to_string(ParseRecordUnsigned(value));
        else if (field.kind == HeldField::Real)
            value = FormatRecordReal(static_cast<float>(ParseRecordReal(value)));
        if (field.kind != HeldField::Pairs) {
            m_Values.push_back(std::move(value));
            continue;
        }
        const int count = ParseRecordInt(value);
        // Find steps over the pairs by this count, so a negative one must not enter the list.
        if (count < 0)
            return reader.BadValue(field.tag);
        m_Values.push_back(std::to_string(count));
        // Each pair must be there: a file that ends first is cut short.
        for (long long i = 0; i < 2LL * count; ++i) {
            std::string line;
            if (!reader.ReadLine(line))
                return reader.Expected(field.tag);
            m_Values.push_back(std::move(line));
        }
    }
    // Runs after every complete load, whatever the version, with all values in place so that the
    // hook can look them up.
    if (m_Layout->upgrade)
        m_Layout->upgrade(*this, reader.Version());
    return 1;
}

void CHeldRecord::SaveAs(CRecordWriter& writer, const char* tag) const
{
    if (tag)
        writer.Tag(tag);
    size_t at = 0;
    for (const HeldFieldLayout& field : m_Layout->fields) {
        const std::string value = at < m_Values.size() ? m_Values[at] : std::string(field.absentValue);
        ++at;
        // A line feed in the text decides the form: "a\nb" goes out as multiTag, a, b, endTag,
        // while an empty text takes the single-line form.
        if (field.kind == HeldField::Block || (field.kind == HeldField::Text && value.find('\n') != std::string::npos)) {
            writer.Tag(field.kind == HeldField::Block ? field.tag : field.multiTag);
            size_t start = 0;
            for (size_t end; (end = value.find('\n', start)) != std::string::npos; start = end + 1)
                writer.Line(std::string_view(value).substr(start, end - start));
            // A text set here rather than read may not end in a line feed:
            // its last line is still part of it.
            if (start < value.size())
                writer.Line(std::string_view(value).substr(start));
            writer.Tag(field.endTag);
            continue;
        }
        writer.Text(field.tag, value);
        if (field.kind != HeldField::Pairs)
            continue;
        for (int i = 0; i < 2 * ParseRecordInt(value) && at < m_Values.size(); ++i)
            writer.Line(m_Values[at++]);
    }
}
