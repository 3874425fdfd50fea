// Writer of tagged text records: a class tag line, then pairs of a tag line
// and a value line. Lines end with CR LF. Writers write the short tags only.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "format/zev/WritingState.h"

// The writer's quick ways are a few instructions where they are used; a
// call would cost more than they do.
#if defined(__GNUC__)
#define RECORD_WRITER_INLINE [[gnu::always_inline]] inline
#else
#define RECORD_WRITER_INLINE inline
#endif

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
    // The quick ways are inlined where records are written: a literal tag's
    // length, its test for line breaks and its copy then fold away.
    RECORD_WRITER_INLINE void Line(std::string_view text)
    {
        // Most lines are a tag or a number: they go straight into the room,
        // the rest take the long way.
        if (!(text.size() <= kShortLine && IsShortOneLine(text) && PutShort(text)))
            LineSlowly(text);
    }
    RECORD_WRITER_INLINE void Tag(std::string_view tag) { Line(tag); }

    // Tags are views: a literal is measured where it is written, not at each call.
    RECORD_WRITER_INLINE void Int(std::string_view tag, long long value)
    {
        // The common case, both lines straight into the room: the number's
        // digits are written where they go.
        if (m_Buffered && tag.size() <= kShortLine && IsShortOneLine(tag) &&
            m_Used + tag.size() + kNumberRoom <= m_Pending.size()) {
            char* at = m_Pending.data() + m_Used;
            CopyShort(at, tag.data(), tag.size());
            at += tag.size();
            at[0] = '\r';
            at[1] = '\n';
            at = PutNumber(at + 2, value);
            at[0] = '\r';
            at[1] = '\n';
            m_Used = static_cast<size_t>(at + 2 - m_Pending.data());
            return;
        }
        IntSlowly(tag, value);
    }
    RECORD_WRITER_INLINE void Unsigned(std::string_view tag, uint32_t value) { Int(tag, value); }
    RECORD_WRITER_INLINE void Bool(std::string_view tag, int value) { Int(tag, value ? 1 : 0); }
    void Real(std::string_view tag, double value);
    RECORD_WRITER_INLINE void Text(std::string_view tag, std::string_view value)
    {
        Line(tag);
        Line(value);
    }
    // "$h$" and the text, or "$hm$", the text's lines, "$hme$".
    void MultiLineText(std::string_view value);

    // Appends a line to the problem report.
    void ReportProblem(std::string_view text) { m_State.m_ProblemReport.emplace_back(text); }

    // False once the stream failed: a save must not report success then.
    // A buffered writer's stream learns of the lines still held at Flush.
    bool Ok() const { return static_cast<bool>(m_Out); }
    void Flush();

private:
    static constexpr size_t kShortLine = 32;
    // Two line breaks and the digits of any long long with its sign.
    static constexpr size_t kNumberRoom = 2 + 20 + 2;
    // The digits of `value` at `at`; the few small numbers most fields hold
    // are written without the general conversion.
    RECORD_WRITER_INLINE static char* PutNumber(char* at, long long value)
    {
        if (value >= 0 && value <= 9) {
            *at = static_cast<char>('0' + value);
            return at + 1;
        }
        if (value == -1) {
            at[0] = '-';
            at[1] = '1';
            return at + 2;
        }
        return PutDigits(at, value);
    }
    static char* PutDigits(char* at, long long value);
    // True when none of the eight bytes of `word` is a line break.
    RECORD_WRITER_INLINE static bool NoBreakIn(uint64_t word)
    {
        constexpr uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
        const uint64_t lf = word ^ (kOnes * '\n'), cr = word ^ (kOnes * '\r');
        return ((((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs) == 0;
    }
    RECORD_WRITER_INLINE static bool IsShortOneLine(std::string_view text)
    {
        // A name is looked at eight bytes at a time, the last eight
        // overlapping the others; a tag's few bytes one by one, which fold
        // away where the tag is a literal.
        if (text.size() >= 8) {
            uint64_t word;
            for (size_t at = 0; at + 8 < text.size(); at += 8) {
                std::memcpy(&word, text.data() + at, 8);
                if (!NoBreakIn(word))
                    return false;
            }
            std::memcpy(&word, text.data() + text.size() - 8, 8);
            return NoBreakIn(word);
        }
        for (char c : text)
            if (c == '\n' || c == '\r')
                return false;
        return true;
    }
    // Copies `size` bytes, at most kShortLine, in fixed-size moves that
    // overlap: a library call per few bytes costs more than the bytes.
    RECORD_WRITER_INLINE static void CopyShort(char* to, const char* from, size_t size)
    {
        static_assert(kShortLine <= 32);
        if (size >= 16) {
            std::memcpy(to, from, 16);
            std::memcpy(to + size - 16, from + size - 16, 16);
        } else if (size >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else {
            for (size_t i = 0; i < size; ++i)
                to[i] = from[i];
        }
    }
    // Puts a line of at most kShortLine bytes without breaks into a buffered
    // writer's room; false, with nothing written, when it does not fit.
    RECORD_WRITER_INLINE bool PutShort(std::string_view text)
    {
        if (!m_Buffered || m_Used + text.size() + 2 > m_Pending.size())
            return false;
        char* at = m_Pending.data() + m_Used;
        CopyShort(at, text.data(), text.size());
        at[text.size()] = '\r';
        at[text.size() + 1] = '\n';
        m_Used += text.size() + 2;
        return true;
    }
    void LineSlowly(std::string_view text);
    void IntSlowly(std::string_view tag, long long value);

    std::ostream& m_Out;
    CWritingState& m_State;
    bool m_Buffered;
    // The room lines are gathered in; its first `m_Used` bytes wait to go.
    std::string m_Pending;
    size_t m_Used = 0;
};
