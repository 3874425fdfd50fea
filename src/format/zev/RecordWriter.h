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
    CRecordWriter(std::ostream& out, CWritingState& state) : m_Out(out), m_State(state) {}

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
    bool Ok() const { return static_cast<bool>(m_Out); }

private:
    std::ostream& m_Out;
    CWritingState& m_State;
};
