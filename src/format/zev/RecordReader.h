// Reader of tagged text records: a tag line, then a value line, in the order
// the class fixes. Lines end with CR LF or LF; a line of any length is read
// whole. Every line read raises the shared line counter; a wrong tag or a bad
// value shows its message and the read stops.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>

#include "platform/LoadedText.h"
#include "format/zev/ReadingState.h"

// The quick ways of the reader are a few instructions each where they are
// used; a call would cost more than they do.
#if defined(__GNUC__)
#define RECORD_READER_INLINE [[gnu::always_inline]] inline
#else
#define RECORD_READER_INLINE inline
#endif

// Value conversions of the record format. Integers skip leading blanks, take
// an optional sign and the digits up to the first other character; no digits
// read as 0. Reals do the same with a fraction and an exponent.
int ParseRecordInt(std::string_view text);
uint32_t ParseRecordUnsigned(std::string_view text);
double ParseRecordReal(std::string_view text);
// The whole-value forms a record's number lines must have: an optional sign
// and digits (blanks around allowed) in the type's range; for reals also a
// fraction and an exponent as the writer gives them, and a finite result.
// False for anything else ("28four", "yes", "#FF0000", "inf", "").
bool ParseRecordInt(std::string_view text, int& value);
bool ParseRecordReal(std::string_view text, double& value);

// A tag a record is read with, measured where it is written: the length of
// a literal is known there, so comparing the tag with a line calls nothing.
// Null stands for no tag (an alias not given).
struct RecordTag {
    constexpr RecordTag(std::nullptr_t = nullptr) {}
    constexpr RecordTag(const char* tag) : text(tag), size(tag ? std::char_traits<char>::length(tag) : 0) {}
    explicit operator bool() const { return text != nullptr; }

    const char* text = nullptr;
    size_t size = 0;
};

// The number at `text` (at most `room` bytes) when it is an optional sign,
// digits and at most one point, up to 15 digits in all: the bytes it takes,
// up to the first other byte, with its value in `value`; 0 for anything
// else. The digits as a whole number and the power of ten they are divided
// by are then both doubles exactly, so the quotient is the correctly
// rounded value, as the C library's converter gives it.
inline size_t QuickDecimal(const char* text, size_t room, double& value)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = room > 0 && text[0] == '-';
    size_t at = room > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const size_t last = std::min(room, at + 17);  // 15 digits, a point, one more
    uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; at < last; ++at) {
        const unsigned digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
        if (digit <= 9) {
            digits = digits * 10 + digit;
            ++count;
            decimals += point;
        } else if (text[at] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count == 0 || count > 15)
        return 0;
    const double quotient = static_cast<double>(digits) / kTens[decimals];
    value = negative ? -quotient : quotient;
    return at;
}

class CRecordReader {
public:
    CRecordReader(std::istream& in, CReadingState& state) : m_In(&in), m_State(state) {}
    // Reads the lines of a text in memory, which must outlive the reader.
    CRecordReader(std::string_view text, CReadingState& state) : m_Text(text), m_State(state) {}
    // The same, giving the text back to the system as the read passes it, or
    // moving a followed file's window along: nothing may read `text` again
    // afterwards, nor a line after the next one is read.
    CRecordReader(platform::LoadedText& text, CReadingState& state)
        : m_Text(text.View()), m_Loaded(&text), m_State(state)
    {
    }

    CReadingState& State() { return m_State; }
    int Version() const { return m_State.m_LoadedVersion; }
    CZevMovie* CurrentMovie() const { return m_State.m_CurrentMovie; }

    // Names the class whose record is read (used in the messages).
    void SetClass(std::string_view name)
    {
        // Each record names its class: mostly the one the last record named.
        const std::string& current = m_State.m_ReaderClass;
        if (current.size() != name.size() || !SameBytes(current.data(), name.data(), name.size()))
            m_State.m_ReaderClass = name;
    }
    const std::string& ClassName() const { return m_State.m_ReaderClass; }

    // One line without its line break; false at the end of the stream (the
    // line is then empty). Every call counts one line.
    bool ReadLine(std::string& line);
    // The next read gives `line` again (one line is held back at most): for
    // an optional tag that turns out to be the next record's.
    void PutBack(std::string line);

    // Takes the next line when it is `tag` or `alias` and answers true;
    // otherwise leaves it to the next read (uncounted) and answers false.
    bool TakeTag(RecordTag tag, RecordTag alias = nullptr)
    {
        std::string_view line;
        if (m_At < m_QuickEnd && !m_HasHeld) {
            if (QuickTag(tag))
                return true;
            // The quick way cuts the line in place: stepping back is free.
            const size_t at = m_At;
            NextLine(line);
            if (IsTag(line, tag, alias))
                return true;
            m_At = at;
            --m_State.m_ReaderLine;
            return false;
        }
        if (!NextLine(line)) {
            --m_State.m_ReaderLine;  // the read that finds the end counts it
            return false;
        }
        if (IsTag(line, tag, alias))
            return true;
        PutBack(std::string(line));
        return false;
    }

    // Reads a tag line and requires `tag` or `alias` (alias may be null).
    // On a mismatch shows "expected <shown> in <class>", `shown` defaulting
    // to `tag`, and answers false.
    RECORD_READER_INLINE bool ExpectTag(RecordTag tag, RecordTag alias = nullptr, const char* shown = nullptr)
    {
        if (QuickTag(tag)) [[likely]]
            return true;
        return ExpectTagSlowly(tag, alias, shown);
    }
    // True when `line` is `tag` or `alias`: whole lines, case-sensitive.
    static bool IsTag(std::string_view line, RecordTag tag, RecordTag alias = nullptr)
    {
        return SameTag(line, tag) || (alias && SameTag(line, alias));
    }

    // Value lines read as the C library reads them: the leading number of
    // the line, 0 when it holds none, saturated at the type's limits. Old
    // files hold values such as "12.5" where an integer is read now, and a
    // stray character must not cost the whole document. Only a real past
    // the range of a double shows "bad value for <tag> in <class>".
    RECORD_READER_INLINE bool ReadInt(int& value, const char* tag)
    {
        if (QuickInt(value)) [[likely]]
            return true;
        return ReadIntSlowly(value, tag);
    }
    bool ReadUnsigned(uint32_t& value, const char* tag);
    bool ReadReal(double& value, const char* tag);
    std::string ReadText();
    // 0 or 1; anything else shows "bad value for <tag> in <class>" and
    // answers false.
    RECORD_READER_INLINE bool ReadBool(int& value, const char* tag)
    {
        int v = 0;
        return ReadInt(v, tag) && StoreFlag(v, value, tag);
    }

    // A tag with its value in one step; `shown` names the tag in the
    // "expected" message. The common ones are inline: a document is mostly
    // these, and the tags are then compared without measuring them.
    RECORD_READER_INLINE bool Int(int& value, RecordTag tag, RecordTag alias = nullptr, const char* shown = nullptr)
    {
        if (QuickPair(tag, value)) [[likely]]
            return true;
        if (!ExpectTag(tag, alias, shown)) [[unlikely]]
            return false;
        return ReadInt(value, shown ? shown : tag.text);
    }
    bool Unsigned(uint32_t& value, RecordTag tag, RecordTag alias = nullptr, const char* shown = nullptr);
    bool Real(double& value, RecordTag tag, RecordTag alias = nullptr, const char* shown = nullptr);
    bool Float(float& value, RecordTag tag, RecordTag alias = nullptr, const char* shown = nullptr);
    // `value`: a std::string or any text with assign(bytes, size).
    template <class Value>
    RECORD_READER_INLINE bool Text(Value& value, RecordTag tag, RecordTag alias = nullptr, const char* shown = nullptr)
    {
        if (!ExpectTag(tag, alias, shown))
            return false;
        std::string_view line;
        NextLine(line);
        value.assign(line.data(), line.size());
        return true;
    }
    RECORD_READER_INLINE bool Bool(int& value, RecordTag tag, RecordTag alias = nullptr, const char* shown = nullptr)
    {
        if (int v = 0; QuickPair(tag, v)) [[likely]]
            return StoreFlag(v, value, shown ? shown : tag.text);
        if (!ExpectTag(tag, alias, shown)) [[unlikely]]
            return false;
        return ReadBool(value, shown ? shown : tag.text);
    }

    // The effects' records read a number as the C library does: the leading
    // number of the line, 0 when it holds none, an integer saturated at the
    // int limits. A stray character costs the setting, not the document. A
    // flag must still be 0 or 1, and a real must fit a float.
    bool LooseInt(int& value, const char* tag)
    {
        if (!ExpectTag(tag))
            return false;
        std::string_view line;
        NextLine(line);
        value = ParseRecordInt(line);
        return true;
    }
    bool LooseBool(int& value, const char* tag)
    {
        int v = 0;
        return LooseInt(v, tag) && StoreFlag(v, value, tag);
    }
    bool LooseFloat(float& value, const char* tag);

    // Multi-line text: "$h$" and one line, or "$hm$", lines, "$hme$"; lines
    // are joined with CR LF and carriage returns inside them removed.
    bool MultiLineText(std::string& value);

    // Tell the caller "expected <tag> in <class>" / "bad value for <tag> in
    // <class>"; both answer false so that a Load can return their result.
    bool Expected(const char* tag);
    bool BadValue(const char* tag);
    // `v` into `value` when it is 0 or 1; else "bad value" and false.
    RECORD_READER_INLINE bool StoreFlag(int v, int& value, const char* tag)
    {
        if (v != 0 && v != 1)
            return BadValue(tag);
        value = v;
        return true;
    }
    // Tells the caller a message of the class's own (common/Notices.h: a
    // collector takes it as a value) and keeps it; answers false.
    bool Fail(std::string_view message);
    // The last failure told, empty while the read has gone well.
    const std::string& LastFailure() const { return m_LastFailure; }

private:
    // The general ways, after the quick one found a line it does not take:
    // out of line, so that the quick ways stay small where they are used.
    bool ExpectTagSlowly(RecordTag tag, RecordTag alias, const char* shown);
    bool ReadIntSlowly(int& value, const char* tag);

    // `size` bytes at `a` and `b` alike: tags are a few bytes, where the
    // calls of a general comparison cost more than the bytes.
    RECORD_READER_INLINE static bool SameBytes(const char* a, const char* b, size_t size)
    {
        auto same = [&](auto word, size_t at) {
            decltype(word) x, y;
            std::memcpy(&x, a + at, sizeof x);
            std::memcpy(&y, b + at, sizeof y);
            return x == y;
        };
        if (size > 16)
            return std::memcmp(a, b, size) == 0;
        if (size >= 8)
            return same(uint64_t{}, 0) && same(uint64_t{}, size - 8);
        if (size >= 4)
            return same(uint32_t{}, 0) && same(uint32_t{}, size - 4);
        if (size >= 2)
            return same(uint16_t{}, 0) && same(uint16_t{}, size - 2);
        return size == 0 || *a == *b;
    }
    RECORD_READER_INLINE static bool SameTag(std::string_view line, RecordTag tag)
    {
        return tag.text && line.size() == tag.size && SameBytes(line.data(), tag.text, tag.size);
    }
    // ReadLine without the copy, for the lines only parsed. Most lines are
    // a few bytes of text in memory: those are cut here; held lines,
    // streams, the last bytes of the text and the points where the text is
    // given back take the long way.
    bool NextLine(std::string_view& line)
    {
        if (m_At >= m_QuickEnd || m_HasHeld)
            return NextLineSlowly(line);
        ++m_State.m_ReaderLine;
        const char* start = m_Text.data() + m_At;
        size_t length = LineLength(start, m_Text.size() - m_At);
        m_At += length + 1;
        if (length > 0 && start[length - 1] == '\r')
            --length;
        line = {start, length};
        return true;
    }
    bool NextLineSlowly(std::string_view& line);
    // The next line taken when it is `tag` exactly, ended by LF or CR LF;
    // false, with nothing taken, for anything else (which the general way
    // then reads). Compares the tag where it stands instead of finding the
    // line's end first.
    RECORD_READER_INLINE bool QuickTag(RecordTag tag)
    {
        if (!tag.text || m_At >= m_QuickEnd || m_HasHeld || m_Text.size() - m_At < tag.size + 2)
            return false;
        const char* start = m_Text.data() + m_At;
        if (!SameBytes(start, tag.text, tag.size))
            return false;
        size_t next = tag.size;
        if (start[next] == '\r')
            ++next;
        if (start[next] != '\n')
            return false;
        ++m_State.m_ReaderLine;
        m_At += next + 1;
        return true;
    }
    // The next line taken as a short number (an optional minus sign and at
    // most nine digits), reading the digits and
    // finding the line's end in one pass; false, with nothing taken, for
    // any other line.
    RECORD_READER_INLINE bool QuickInt(int& value)
    {
        if (m_At >= m_QuickEnd || m_HasHeld)
            return false;
        const size_t taken = ShortIntLine(m_Text.data() + m_At, m_Text.size() - m_At, value);
        if (!taken)
            return false;
        ++m_State.m_ReaderLine;
        m_At += taken;
        return true;
    }
    // The next line taken when it is a number QuickDecimal reads whole,
    // ended by LF or CR LF; false, with nothing taken, for any other line.
    RECORD_READER_INLINE bool QuickReal(double& value)
    {
        if (m_At >= m_QuickEnd || m_HasHeld)
            return false;
        // A line break follows before the text's end, and stops the number.
        const char* start = m_Text.data() + m_At;
        const size_t room = m_Text.size() - m_At;
        double v = 0;
        size_t next = QuickDecimal(start, room, v);
        if (!next || next >= room)
            return false;
        if (start[next] == '\r' && next + 1 < room)
            ++next;
        if (start[next] != '\n')
            return false;
        ++m_State.m_ReaderLine;
        m_At += next + 1;
        value = v;
        return true;
    }
    // A tag line `tag` ended by LF, then a number line as QuickInt takes
    // it: both taken, or neither. Most of a document is such pairs; one
    // test of where they stand serves the two lines.
    RECORD_READER_INLINE bool QuickPair(RecordTag tag, int& value)
    {
        const size_t valueAt = m_At + tag.size + 1;
        if (!tag.text || m_HasHeld || valueAt >= m_QuickEnd)
            return false;
        const char* start = m_Text.data() + m_At;
        if (!SameBytes(start, tag.text, tag.size) || start[tag.size] != '\n')
            return false;
        const size_t taken = ShortIntLine(start + tag.size + 1, m_Text.size() - valueAt, value);
        if (!taken)
            return false;
        m_State.m_ReaderLine += 2;
        m_At = valueAt + taken;
        return true;
    }
    // The line at `start`, `room` bytes before the text's end, read as
    // a short number: the bytes taken, its line break included; 0,
    // with `value` untouched, for any other line.
    RECORD_READER_INLINE static size_t ShortIntLine(const char* start, size_t room, int& value)
    {
        const bool negative = *start == '-';
        // Nine characters, sign included, and the line break.
        const size_t limit = std::min<size_t>(room, 11);
        size_t at = negative;
        int v = 0;
        for (; at < limit && at < 9; ++at) {
            const unsigned digit = static_cast<unsigned char>(start[at]) - unsigned{'0'};
            if (digit > 9)
                break;
            v = v * 10 + static_cast<int>(digit);
        }
        if (at == size_t{negative} || at >= limit)
            return 0;
        size_t next = at;
        if (start[next] == '\r' && next + 1 < limit)
            ++next;
        if (start[next] != '\n')
            return 0;
        value = negative ? -v : v;
        return next + 1;
    }
    // The bytes before the first line break of the `size` bytes at `text`,
    // which hold one: a word at a time while eight bytes remain.
    static size_t LineLength(const char* text, size_t size)
    {
        constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
        size_t at = 0;
        for (; std::endian::native == std::endian::little && at + 8 <= size; at += 8) {
            uint64_t word;
            std::memcpy(&word, text + at, 8);
            const uint64_t breaks = word ^ (ones * '\n');
            // Exact on the lowest byte that matches, which is the one wanted.
            const uint64_t found = (breaks - ones) & ~breaks & highs;
            if (found)
                return at + static_cast<size_t>(__builtin_ctzll(found) >> 3);
        }
        const void* end = std::memchr(text + at, '\n', size - at);
        return static_cast<size_t>(static_cast<const char*>(end) - text);
    }

    std::istream* m_In = nullptr;
    std::string_view m_Text;
    size_t m_At = 0;
    // Lines starting before this take the quick way: there is a line break
    // after them and no text to give back on the way. Zero for a stream.
    size_t m_QuickEnd = 0;
    static constexpr size_t kUnknown = SIZE_MAX;
    size_t m_LastBreak = kUnknown;
    platform::LoadedText* m_Loaded = nullptr;
    size_t m_NextRelease = 0;
    std::string m_Line;  // a line read from a stream
    std::string m_Held;
    bool m_HasHeld = false;
    CReadingState& m_State;
    std::string m_LastFailure;
};
