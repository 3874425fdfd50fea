// Reader of tagged text records: a tag line, then a value line, in the order
// the class fixes. Lines end with CR LF or LF; a line of any length is read
// whole. Every line read raises the shared line counter; a wrong tag or a bad
// value shows its message and the read stops.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "platform/LoadedText.h"
#include "format/zev/ReadingState.h"

// Value conversions of the record format. Integers skip leading blanks, take
// an optional sign and the digits up to the first other character; no digits
// read as 0. Reals do the same with a fraction and an exponent.
int ParseRecordInt(std::string_view text);
uint32_t ParseRecordUnsigned(std::string_view text);
double ParseRecordReal(std::string_view text);

class CRecordReader {
public:
    CRecordReader(std::istream& in, CReadingState& state) : m_In(&in), m_State(state) {}
    // Reads the lines of a text in memory, which must outlive the reader.
    CRecordReader(std::string_view text, CReadingState& state) : m_Text(text), m_State(state) {}
    // The same, giving the text back to the system as the read passes it:
    // nothing may read `text` again afterwards.
    CRecordReader(platform::LoadedText& text, CReadingState& state)
        : m_Text(text.View()), m_Loaded(&text), m_State(state)
    {
    }

    CReadingState& State() { return m_State; }
    int Version() const { return m_State.m_LoadedVersion; }
    CZevMovie* CurrentMovie() const { return m_State.m_CurrentMovie; }

    // Names the class whose record is read (used in the messages).
    void SetClass(std::string_view name) { m_State.m_ReaderClass = name; }
    const std::string& ClassName() const { return m_State.m_ReaderClass; }

    // One line without its line break; false at the end of the stream (the
    // line is then empty). Every call counts one line.
    bool ReadLine(std::string& line);
    // The next read gives `line` again (one line is held back at most): for
    // an optional tag that turns out to be the next record's.
    void PutBack(std::string line);

    // Reads a tag line and requires `tag` or `alias` (alias may be null).
    // On a mismatch shows "expected <shown> in <class>", `shown` defaulting
    // to `tag`, and answers false.
    bool ExpectTag(const char* tag, const char* alias = nullptr, const char* shown = nullptr);
    // True when `line` is `tag` or `alias`: whole lines, case-sensitive.
    static bool IsTag(std::string_view line, const char* tag, const char* alias = nullptr);

    // Value lines.
    int ReadInt();
    uint32_t ReadUnsigned();
    double ReadReal();
    std::string ReadText();
    // 0 or 1; anything else shows "bad value for <tag> in <class>" and
    // answers false.
    bool ReadBool(int& value, const char* tag);

    // A tag with its value in one step; `shown` names the tag in the
    // "expected" message.
    bool Int(int& value, const char* tag, const char* alias = nullptr, const char* shown = nullptr);
    bool Unsigned(uint32_t& value, const char* tag, const char* alias = nullptr, const char* shown = nullptr);
    bool Real(double& value, const char* tag, const char* alias = nullptr, const char* shown = nullptr);
    bool Float(float& value, const char* tag, const char* alias = nullptr, const char* shown = nullptr);
    bool Text(std::string& value, const char* tag, const char* alias = nullptr, const char* shown = nullptr);
    bool Bool(int& value, const char* tag, const char* alias = nullptr, const char* shown = nullptr);

    // Multi-line text: "$h$" and one line, or "$hm$", lines, "$hme$"; lines
    // are joined with CR LF and carriage returns inside them removed.
    bool MultiLineText(std::string& value);

    // Shows "expected <tag> in <class>" / "bad value for <tag> in <class>";
    // both answer false so that a Load can return their result.
    bool Expected(const char* tag);
    bool BadValue(const char* tag);
    // Shows a message of the class's own; answers false.
    bool Fail(std::string_view message);

private:
    // ReadLine without the copy, for the lines only parsed.
    bool NextLine(std::string_view& line);

    std::istream* m_In = nullptr;
    std::string_view m_Text;
    size_t m_At = 0;
    platform::LoadedText* m_Loaded = nullptr;
    size_t m_NextRelease = 0;
    std::string m_Line;  // a line read from a stream
    std::string m_Held;
    bool m_HasHeld = false;
    CReadingState& m_State;
};
