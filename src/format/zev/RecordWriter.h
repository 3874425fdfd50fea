// Writer of tagged text records: a class tag line, then pairs of a tag line
// and a value line. Lines end with CR LF. Writers write the short tags only.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "format/zev/WritingState.h"

// The format's text for a real: six significant digits, fixed or exponent
// form, whichever is shorter ("12.5", "0.333333", "1e+06").
std::string FormatRecordReal(double value);

class CRecordWriter {
public:
    // A `buffered` writer gathers its lines and passes them on in large
    // pieces (at the latest by Flush or when it goes): for a whole document,
    // whose stream nobody else writes to meanwhile.
    CRecordWriter(std::ostream& out, CWritingState& state, bool buffered = false)
        : m_Out(out), m_State(state), m_Buffered(buffered)
    {
    }
    ~CRecordWriter() { Flush(); }
    CRecordWriter(const CRecordWriter&) = delete;
    CRecordWriter& operator=(const CRecordWriter&) = delete;

    CWritingState& State() { return m_State; }
    CZevMovie* CurrentMovie() const { return m_State.m_CurrentMovie; }

    // One line; carriage returns and line feeds inside it are dropped, since
    // they would end the line early and the reader would lose its place.
    void Line(std::string_view text);
    void Tag(const char* tag) { Line(tag); }

    void Int(const char* tag, long long value);
    void Unsigned(const char* tag, uint32_t value);
    void Bool(const char* tag, int value) { Int(tag, value ? 1 : 0); }
    void Real(const char* tag, double value);
    void Text(const char* tag, std::string_view value);
    // "$h$" and the text, or "$hm$", the text's lines, "$hme$".
    void MultiLineText(std::string_view value);

    // Appends a line to the problem report.
    void ReportProblem(std::string_view text) { m_State.m_ProblemReport.emplace_back(text); }

    // False once the stream failed: a save must not report success then.
    // A buffered writer's stream learns of the lines still held at Flush.
    bool Ok() const { return static_cast<bool>(m_Out); }
    void Flush();

private:
    std::ostream& m_Out;
    CWritingState& m_State;
    bool m_Buffered;
    std::string m_Pending;
};
