// Records of kinds this program keeps without working on them yet: each is
// read by its kind's layout (tags in order, with their checks) and written
// back with the values exactly as they were read.
#pragma once

#include <span>
#include <string>
#include <vector>

class CHeldRecord;
class CRecordReader;
class CRecordWriter;

enum class HeldField : unsigned char {
    Value,  // the tag and one value line
    Flag,   // the tag and 0 or 1
    // The tag and a whole number (a colour: unsigned), taken as far as its
    // digits go, so text that is no number reads as 0; kept in decimal.
    Number,
    Colour,
    // The tag and a real, read the same way, kept in the format's real form
    // at single precision.
    Real,
    Pairs,  // the tag, a count, then that many name and value lines
    Block,  // the tag, then lines up to `endTag` (or the end of the file)
    // The tag and one line, or `multiTag`, lines and `endTag`; written back
    // in the form its text needs.
    Text,
};

struct HeldFieldLayout {
    const char* tag;
    HeldField kind = HeldField::Value;
    // The value a field takes when a file older than `since` leaves it out.
    const char* absentValue = "0";
    int since = 0;
    // The class named in this field's messages; the layout's when null.
    const char* className = nullptr;
    const char* multiTag = nullptr;
    const char* endTag = nullptr;
    // What the message names when the field's tag does not come: for a
    // text, the tag "or" the multi-line tag when null; otherwise the tag.
    const char* expectedTags = nullptr;
};

struct HeldLayout {
    // The record's class tag, and the tag it is written back under (an old
    // record kind saved as the current one); the same when null.
    const char* tag;
    const char* className;
    std::span<const HeldFieldLayout> fields;
    const char* savedTag = nullptr;
    // Brings values read from an older file to today's meaning.
    void (*upgrade)(CHeldRecord& record, int version) = nullptr;
};

class CHeldRecord {
public:
    explicit CHeldRecord(const HeldLayout& layout) : m_Layout(&layout) {}

    const HeldLayout& Layout() const { return *m_Layout; }
    // The tag the record is written under.
    const char* SavedTag() const { return m_Layout->savedTag ? m_Layout->savedTag : m_Layout->tag; }
    // The value lines read, in field order ("Pairs" fields hold the count
    // and then the name and value lines).
    const std::vector<std::string>& Values() const { return m_Values; }
    // The value of the field with tag `tag`, or null.
    const std::string* Find(const char* tag) const;
    std::string* Find(const char* tag);

    // Sets a field of a record made here rather than read (layouts without
    // "Pairs" fields); the others keep their absent values.
    void Assign(const char* tag, std::string value);
    // The same for the `occurrence`-th field (from 0) of a tag the layout
    // names more than once.
    void Assign(const char* tag, std::string value, int occurrence);

    // Reads the lines after the class tag; 0 after the field's message.
    int Load(CRecordReader& reader);
    // Writes the class tag line and every field.
    void Save(CRecordWriter& writer) const { SaveAs(writer, SavedTag()); }
    // The same under another class tag (a band written for its owner), or
    // without one when `tag` is null (lines that continue another record).
    void SaveAs(CRecordWriter& writer, const char* tag) const;

private:
    const HeldLayout* m_Layout;
    std::vector<std::string> m_Values;
};
