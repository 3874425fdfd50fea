// The widget definition files and the attribute pairs saved with a widget.
#include "model/shape/jquery/JQueryAttributes.h"

#include <algorithm>
#include <cstdlib>

#include "common/Notices.h"
#include "common/DefinitionXml.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/ModelStrings.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace {

// Labels are cut at the commas without trimming, and empty ones are kept, because a choice is
// stored as its position in this list. "a,,b" gives three labels, and "a, b" gives "a" and " b".
std::vector<std::string> SplitLabels(const std::string& text)
{
    std::vector<std::string> labels;
    std::string::size_type start = 0;
    // The <= lets a closing comma count: for "a," start becomes 2, equal to the size, and the loop
    // adds an empty second label. An empty text would pass the same test, so it is excluded and
    // gives no labels.
    while (start <= text.size() && !text.empty()) {
        const auto comma = text.find(',', start);
        labels.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return labels;
}

// The name must match exactly, case included. `kind` is left alone when nothing matches, so the
// caller has to choose the value for an unknown type.
bool KindOf(const std::string& type, CJQueryParameter::Kind& kind)
{
    using Kind = CJQueryParameter::Kind;
    static const std::pair<const char*, Kind> kinds[] = {
        {"Boolean", Kind::Boolean},       {"Boolean_int", Kind::BooleanInt},     {"EnumeratedCombo", Kind::Choice},
        {"SubOrderCombo", Kind::Choice},  {"LetterSequenceCombo", Kind::Choice}, {"int", Kind::Integer},
        {"Number", Kind::Number},         {"HexColor", Kind::HexColor}};
    for (const auto& [name, k] : kinds)
        if (type == name) {
            kind = k;
            return true;
        }
    return false;
}

}  // namespace

int CJQueryWidgetParameters::Load(CRecordReader& reader, const char* fileName)
{
    if (fileName)
        LoadWidgetDefinition(fileName);
    reader.SetClass("CJQueryWidgetParameters");
    // Only the pairs are emptied. The definition's m_Types stay, and the saved pairs then line up
    // with them by index. If the count is missing, the object is left with no pairs.
    m_Names.clear();
    m_Values.clear();
    int count = 0;
    if (!reader.Int(count, "$num$"))
        return 0;
    // A negative count would skip the loop and pass for a widget without attributes, so it is
    // reported instead.
    if (count < 0)
        return reader.BadValue("$num$");
    for (int i = 0; i < count; ++i) {
        std::string name, value;
        // Each pair must be there: a file that ends first is cut short.
        if (!reader.ReadLine(name) || !reader.ReadLine(value))
            return reader.Expected("$num$");
        m_Names.push_back(std::move(name));
        m_Values.push_back(std::move(value));
    }
    return 1;
}

int CJQueryWidgetParameters::Save(CRecordWriter& writer) const
{
    // The count is the number of names. A name without a value still gets a second, empty line:
    // with 3 names and 2 values, six lines follow the count, and Load can read them back in pairs.
    writer.Int("$num$", GetValueCount());
    for (size_t i = 0; i < m_Names.size(); ++i) {
        writer.Line(m_Names[i]);
        writer.Line(i < m_Values.size() ? m_Values[i] : std::string());
    }
    return writer.Ok() ? 1 : 0;
}

bool CJQueryWidgetParameters::GetNameValueAt(int index, std::string& name, std::string& value) const
{
    // On false both outputs are untouched. A name that has no value is still a pair and gives an
    // empty value.
    if (index < 0 || index >= GetValueCount())
        return false;
    name = m_Names[static_cast<size_t>(index)];
    value = static_cast<size_t>(index) < m_Values.size() ? m_Values[static_cast<size_t>(index)] : std::string();
    return true;
}

bool CJQueryWidgetParameters::FindValue(const std::string& name, std::string& value) const
{
    for (int i = 0; i < GetValueCount(); ++i)
        if (m_Names[static_cast<size_t>(i)] == name) {
            std::string ignored;
            // Going through GetNameValueAt makes a found name without a value answer true with an
            // empty text, so true does not mean that the value has content.
            return GetNameValueAt(i, ignored, value);
        }
    return false;
}

void CJQueryWidgetParameters::LoadWidgetDefinition(const char* fileName)
{
    // A null name returns before m_Loaded is set, so a later call with a name can still read the
    // file.
    if (m_Loaded || !fileName)
        return;
    m_Loaded = true;
    // Pairs held so far are dropped for the file's defaults, which is why Load calls this before
    // it reads the saved pairs.
    m_Types.clear();
    m_Names.clear();
    m_Values.clear();
    std::string text;
    const auto path = platform::ProgramFolder() / "Bin" / "Html5" / "JQuery Mobile Widgets" / fileName;
    if (!platform::ReadWholeFile(path, text)) {
        // Without its definition a widget writes none of its attributes:
        // the user should know the installation lacks the file.
        common::Tell("Could not open the file " + path.string());
        return;
    }
    LibraryDefinition definition;
    std::string error;
    if (!ParseLibraryDefinition(text, definition, error)) {
        // The set's own name leads the message; a widget's is empty.
        common::Tell(" " + ModelString(IDS_XML_ERROR) + " " + error);
        return;
    }
    // A definition without an id leaves the earlier m_WidgetId in place.
    if (!definition.id.empty())
        m_WidgetId = definition.id;
    for (const LibraryDefinitionEntry& entry : definition.entries) {
        CJQueryParameter parameter;
        // An entry of another kind keeps its place and its default pair,
        // so the pairs stay in step with the definition; it has no row.
        if (!KindOf(entry.type, parameter.kind))
            parameter.kind = CJQueryParameter::Kind::Untyped;
        parameter.title = entry.title;
        parameter.help = entry.help;
        parameter.min = entry.min;
        parameter.max = entry.max;
        std::string value = entry.defaultValue;
        if (parameter.IsChoice()) {
            parameter.labels = SplitLabels(entry.labels);
            const auto at = std::find(parameter.labels.begin(), parameter.labels.end(), value);
            // A choice's default is written in the file as a label but stored as an index. With
            // labels "1,2,3" the default "2" becomes "1", its position counted from 0. A default
            // that is no label stays as written, and GetValueText accepts it only if it reads as a
            // valid index.
            if (at != parameter.labels.end())
                value = std::to_string(at - parameter.labels.begin());
        }
        // Names, values and types grow together, one of each per entry, which keeps the i-th pair
        // with the i-th parameter.
        m_Names.push_back(entry.codeName);
        m_Values.push_back(value);
        m_Types.push_back(std::move(parameter));
    }
}

bool CJQueryWidgetParameters::GetValueText(int index, std::string& out) const
{
    // GetParameter gives null for a negative index too, so the casts to size_t below work on an
    // index of 0 or more.
    const CJQueryParameter* parameter = GetParameter(index);
    if (!parameter || static_cast<size_t>(index) >= m_Values.size())
        return false;
    const std::string& value = m_Values[static_cast<size_t>(index)];
    if (parameter->IsBoolean()) {
        out = value;
        return true;
    }
    if (!parameter->IsChoice())
        return false;
    // A stored index outside the labels writes nothing.
    char* end = nullptr;
    const long choice = std::strtol(value.c_str(), &end, 10);
    // strtol gives 0 for an empty text and leaves `end` at its terminator, which would pass for
    // the first label, so emptiness is tested by itself. Text left after the number, as in "2x",
    // is refused as well.
    if (value.empty() || *end || choice < 0 || static_cast<size_t>(choice) >= parameter->labels.size())
        return false;
    out = parameter->labels[static_cast<size_t>(choice)];
    return true;
}

int CJQueryWidgetParameters::GetChoiceAt(int index) const
{
    const CJQueryParameter* parameter = GetParameter(index);
    if (!parameter || static_cast<size_t>(index) >= m_Values.size())
        return -1;
    const std::string& value = m_Values[static_cast<size_t>(index)];
    // Index 0 is the true row. Only the exact text counts, so "True" or an empty value shows as 1.
    // SetNumberAttribute writes with the same mapping, and the two must change together.
    if (parameter->kind == CJQueryParameter::Kind::Boolean)
        return value == "true" ? 0 : 1;
    if (parameter->kind == CJQueryParameter::Kind::BooleanInt)
        return value == "1" ? 0 : 1;
    if (!parameter->IsChoice())
        return -1;
    char* end = nullptr;
    const long choice = std::strtol(value.c_str(), &end, 10);
    // An unusable stored choice gives the same -1 as a kind without choices, so a caller cannot
    // tell the two apart.
    if (value.empty() || *end || choice < 0 || static_cast<size_t>(choice) >= parameter->labels.size())
        return -1;
    return static_cast<int>(choice);
}

void CJQueryWidgetParameters::GetAttribute(const char* fileName, const std::string& name, std::string& out)
{
    // Saved pairs alone do not count as parameters; an object that has only those still reads its
    // definition here.
    if (GetParameterCount() == 0)
        LoadWidgetDefinition(fileName);
    if (GetParameterCount() == 0)
        return;
    // A matching name whose kind has no markup text, such as an integer, does not end the search.
    // If no later match gives a text, `out` ends up empty.
    for (int i = 0; i < GetParameterCount() && i < GetValueCount(); ++i)
        if (m_Names[static_cast<size_t>(i)] == name && GetValueText(i, out))
            return;
    out.clear();
}

void CJQueryWidgetParameters::SetNumberAttribute(const char* fileName, const std::string& name, int choice)
{
    LoadWidgetDefinition(fileName);
    // The loop goes on after a match, so duplicates of a name all change. Integer, number, colour
    // and untyped parameters keep their value even when the name fits.
    for (int i = 0; i < GetParameterCount() && i < GetValueCount(); ++i) {
        if (m_Names[static_cast<size_t>(i)] != name)
            continue;
        const CJQueryParameter& parameter = m_Types[static_cast<size_t>(i)];
        std::string& value = m_Values[static_cast<size_t>(i)];
        // The choice is stored without a check against the labels; GetValueText and GetChoiceAt
        // test the range when they read it.
        if (parameter.IsChoice())
            value = std::to_string(choice);
        else if (parameter.kind == CJQueryParameter::Kind::Boolean)
            value = choice == 0 ? "true" : "false";
        else if (parameter.kind == CJQueryParameter::Kind::BooleanInt)
            value = choice == 0 ? "1" : "0";
    }
}

void CJQueryWidgetParameters::CopyParametersFrom(const char* fileName, const CJQueryWidgetParameters& other)
{
    LoadWidgetDefinition(fileName);
    // Only names this object already has are filled in: a name found only in `other` is not added,
    // and one that `other` lacks keeps its present value. The stored text is copied as it is, so a
    // choice passes on its index and not its label.
    for (size_t i = 0; i < m_Names.size() && i < m_Values.size(); ++i) {
        const auto at = std::find(other.m_Names.begin(), other.m_Names.end(), m_Names[i]);
        const auto index = static_cast<size_t>(at - other.m_Names.begin());
        if (at != other.m_Names.end() && index < other.m_Values.size())
            m_Values[i] = other.m_Values[index];
    }
}
