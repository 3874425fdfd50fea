#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "platform/LoadedText.h"
#include "platform/Messages.h"

namespace {

struct Reading {
    explicit Reading(const std::string& text) : in(text), reader(in, state) { reader.SetClass("CTest"); }
    std::istringstream in;
    CReadingState state;
    CRecordReader reader;
};

// One text read three ways: from a stream, from memory in view, and from
// memory handed over as a loaded text; each must read as the others.
struct ThreeReadings {
    explicit ThreeReadings(const std::string& text)
        : stream(text), view(std::string_view(text), viewState), given((loaded.Append(text), loaded), loadedState)
    {
    }
    Reading stream;
    CReadingState viewState, loadedState;
    CRecordReader view;
    platform::LoadedText loaded;
    CRecordReader given;
};

TEST(RecordValues, IntegerRealAndUnsignedForms)
{
    struct Case {
        const char* text;
        int integer;
        double real;
    };
    const Case cases[] = {
        {"12abc", 12, 12.0}, {"abc", 0, 0.0},     {" 7", 7, 7.0},        {"-1", -1, -1.0},
        {"+3", 3, 3.0},      {"", 0, 0.0},        {"2.5e2x", 2, 250.0}, {"-0.5", 0, -0.5},
        {".5", 0, 0.5},      {"1e", 1, 1.0},      {"inf", 0, 0.0},      {"nan", 0, 0.0},
        {"0x10", 0, 0.0},    {"99999999999", 2147483647, 99999999999.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRecordInt(c.text), c.integer);
        EXPECT_DOUBLE_EQ(ParseRecordReal(c.text), c.real);
    }
    // Unsigned values saturate at both ends of the 32-bit range.
    EXPECT_EQ(ParseRecordUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(ParseRecordUnsigned("-1"), 0u);
    EXPECT_EQ(ParseRecordUnsigned("4294967296"), 4294967295u);
    EXPECT_EQ(ParseRecordUnsigned("99999999999999999999999"), 4294967295u);
    EXPECT_EQ(ParseRecordUnsigned("16711680"), 16711680u);
}

// Reals are converted as the C library converts them, to the last bit:
// ties, long mantissas, values near the ends of the range and past them.
TEST(RecordValues, RealsConvertToTheCLibrarysDoubleBitForBit)
{
    std::vector<std::string> texts = {
        "0", "-0", "+0", "-0.0", ".5", "5.", "+1.5e3", "-2.5E-3", "1e308", "1.7976931348623157e308",
        "1.7976931348623159e308", "1e309", "-1e400", "4.9406564584124654e-324", "2.4703282292062328e-324",
        "2.4703282292062327e-324", "1e-400", "2.2250738585072011e-308", "9007199254740993", "9007199254740992.5",
        "0.1", "0.30000000000000004", "123456789012345678901234567890", "1.00000000000000011102230246251565404",
        "1.000000000000000111022302462515654042", "0.000000000000000000000000000001e30", "300.25", "-114.45",
        // Around fifteen digits, where the quick division gives way.
        "123456789012345", "1234567890123456", "0.123456789012345", "0.1234567890123456", "-0.000000000000001",
        "99999999999999.9", "9999999999999.99", "+300.25", "-0.", "0.000000000000000",
    };
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        for (int d = static_cast<int>(random() % 20) + 1; d > 0; --d)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 3)
            text.insert(text.size() - random() % (text.size() + 1 - (text[0] == '-')), ".");
        if (random() % 4 == 0)
            text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const double expected = std::strtod(text.c_str(), nullptr);
        const double read = ParseRecordReal(text);
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " against " << expected;
        double checked = 0.0;
        if (ParseRecordReal(text, checked))
            EXPECT_EQ(std::memcmp(&checked, &expected, sizeof checked), 0);
        else
            EXPECT_FALSE(std::isfinite(expected)) << "refused";
    }
    // Read as value lines, in memory (the quick way) and from a stream, with
    // each line end and a blank before it: the same bits, the same refusals.
    platform::ScopedMessageRecorder messages;
    for (const std::string end : {"\n", "\r\n", " \r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        std::string lines;
        for (const std::string& text : texts)
            lines += "$r$\n" + text + end;
        ThreeReadings three(lines);
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            double expected = 0.0;
            const bool valid = ParseRecordReal(text, expected);
            for (CRecordReader* reader : {&three.stream.reader, &three.view, &three.given}) {
                double read = -1.0;
                ASSERT_EQ(reader->Real(read, "$r$"), valid);
                if (valid) {
                    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " against " << expected;
                }
            }
        }
    }
}

TEST(RecordValues, RealsAreWrittenWithSixSignificantDigits)
{
    EXPECT_EQ(FormatRecordReal(12.5), "12.5");
    EXPECT_EQ(FormatRecordReal(1.0 / 3.0), "0.333333");
    EXPECT_EQ(FormatRecordReal(1e6), "1e+06");
    EXPECT_EQ(FormatRecordReal(-1.0), "-1");
    EXPECT_EQ(FormatRecordReal(0.0), "0");
}

TEST(RecordReader, LongAliasAndShortTagStartThePairButCapitalsDoNot)
{
    platform::ScopedMessageRecorder messages;
    for (const char* tag : {"$mw$", "$moviewidth$"}) {
        Reading r(std::string(tag) + "\r\n550\r\n");
        int width = 0;
        EXPECT_TRUE(r.reader.Int(width, "$mw$", "$moviewidth$")) << tag;
        EXPECT_EQ(width, 550);
        EXPECT_EQ(r.state.m_ReaderLine, 2);
    }
    EXPECT_TRUE(messages.shown.empty());

    Reading r("$MW$\r\n550\r\n");
    int width = 0;
    EXPECT_FALSE(r.reader.Int(width, "$mw$", "$moviewidth$"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "expected $mw$ in CTest");
    EXPECT_EQ(r.state.m_ReaderLine, 1);
}

TEST(RecordReader, LfAndCrLfFilesReadAlike)
{
    for (const char* text : {"$a$\n5\n$b$\nname\n", "$a$\r\n5\r\n$b$\r\nname\r\n"}) {
        Reading r(text);
        int a = 0;
        std::string b;
        ASSERT_TRUE(r.reader.Int(a, "$a$"));
        ASSERT_TRUE(r.reader.Text(b, "$b$"));
        EXPECT_EQ(a, 5);
        EXPECT_EQ(b, "name");
        EXPECT_EQ(r.state.m_ReaderLine, 4);
    }
}

// The reader of a text in memory splits lines as the stream reader does:
// both line ends, empty lines, a last line without its end, a NUL inside.
TEST(RecordReader, TextInMemoryReadsTheLinesOfTheStream)
{
    for (const std::string& text : {std::string("a\r\n\r\nb\n\nlast"), std::string("\n\r\n"), std::string(),
             std::string("x\ny\n"), std::string("one\0two\r\n\r", 10)}) {
        Reading stream(text);
        CReadingState state;
        CRecordReader memory(std::string_view(text), state);
        for (int i = 0; i < 6; ++i) {
            std::string fromStream, fromMemory = "stale";
            const bool streamRead = stream.reader.ReadLine(fromStream);
            EXPECT_EQ(memory.ReadLine(fromMemory), streamRead) << i;
            EXPECT_EQ(fromMemory, fromStream) << i;
        }
        EXPECT_EQ(state.m_ReaderLine, stream.state.m_ReaderLine);
    }
}

// Lines of every length up to past two words, with either line end and
// bytes next to the line break's value, split alike from a text in memory,
// from a text given back as it is read, and from a stream; a held line
// comes back once in each.
TEST(RecordReader, LinesOfEveryLengthSplitAsTheStreamSplitsThem)
{
    const std::string filler("ab\x0b\x8a\xff\t\0\r-9 $x", 13);
    std::string text;
    for (size_t length = 0; length <= 24; ++length)
        for (const char* end : {"\n", "\r\n"}) {
            for (size_t i = 0; i < length; ++i)
                text += filler[(i + length) % filler.size()];
            text += end;
        }
    for (const std::string& whole : {text, text + "no end", text + "\r"}) {
        SCOPED_TRACE(whole.size());
        ThreeReadings three(whole);
        auto& [stream, viewState, loadedState, view, loaded, given] = three;
        for (int i = 0; i < 60; ++i) {
            std::string fromStream, fromView = "stale", fromGiven = "stale";
            const bool read = stream.reader.ReadLine(fromStream);
            EXPECT_EQ(view.ReadLine(fromView), read) << i;
            EXPECT_EQ(given.ReadLine(fromGiven), read) << i;
            EXPECT_EQ(fromView, fromStream) << i;
            EXPECT_EQ(fromGiven, fromStream) << i;
            if (i == 20) {
                stream.reader.PutBack(fromStream);
                view.PutBack(fromView);
                given.PutBack(fromGiven);
            }
        }
        EXPECT_EQ(viewState.m_ReaderLine, stream.state.m_ReaderLine);
        EXPECT_EQ(loadedState.m_ReaderLine, stream.state.m_ReaderLine);
    }
}

// A text given back a step at a time still reads every pair, across the
// points where it is given back: a text grown from small pages, and one of
// huge pages with its room made ahead.
TEST(RecordReader, TextGivenBackAsItIsReadReadsEveryPair)
{
    for (const size_t reserved : {size_t{0}, size_t{6} << 20}) {
        SCOPED_TRACE(reserved);
        platform::LoadedText loaded;
        loaded.Reserve(reserved);
        int pairs = 0;
        for (; loaded.Size() < (size_t{5} << 20); ++pairs) {
            const std::string pair = "$i$\r\n" + std::to_string(pairs * 7 - 1000) + "\n";
            loaded.Append(pair);
        }
        loaded.Append("$end$");
        CReadingState state;
        CRecordReader reader(loaded, state);
        int wrong = 0;
        for (int i = 0; i < pairs; ++i) {
            int value = 0;
            if (!reader.Int(value, "$i$") || value != i * 7 - 1000)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(reader.ExpectTag("$end$"));
        EXPECT_EQ(state.m_ReaderLine, 2 * pairs + 1);
        // Given back up to the last step the read passed.
        EXPECT_GT(loaded.Released() + 2 * loaded.ReleaseStep(), loaded.Size());
    }
}

// Number lines read their leading number, as the C library reads them, in
// memory and from a stream alike: "12abc" is 12, letters are 0, and a value
// past the type's range saturates. Only a real no float or double can hold
// is refused, with the class named.
TEST(RecordReader, NumberLinesReadTheirLeadingNumber)
{
    struct Case {
        const char* line;
        int integer;
        uint32_t unsigned_;
    };
    const Case cases[] = {{"0", 0, 0}, {"7", 7, 7}, {"-7", -7, 0}, {"+5", 5, 5}, {" 5", 5, 5}, {"5 ", 5, 5},
        {"05", 5, 5}, {"2147483647", 2147483647, 2147483647u}, {"-2147483648", INT_MIN, 0},
        {"2147483648", INT_MAX, 2147483648u}, {"4294967296", INT_MAX, 4294967295u}, {"-", 0, 0}, {"", 0, 0},
        {"abc", 0, 0}, {"12abc", 12, 12}, {"28four", 28, 28}, {"#FF0000", 0, 0}, {"1-2", 1, 1}, {"--1", 0, 0},
        {"12.5abc", 12, 12}, {"1.5", 1, 1}, {"99999999999", INT_MAX, 4294967295u}};
    platform::ScopedMessageRecorder messages;
    CReadingState state;
    for (const std::string end : {"\n", "\r\n"}) {
        std::string text;
        for (const Case& c : cases)
            text += "$i$" + end + c.line + end + "$u$" + end + c.line + end;
        ThreeReadings three(text);
        for (CRecordReader* reader : {&three.stream.reader, &three.view, &three.given}) {
            reader->SetClass("CVKeyFrame");
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::PrintToString(std::string(c.line) + end));
                int integer = -12345;
                uint32_t unsigned_ = 12345;
                ASSERT_TRUE(reader->Int(integer, "$i$"));
                ASSERT_TRUE(reader->Unsigned(unsigned_, "$u$"));
                EXPECT_EQ(integer, c.integer);
                EXPECT_EQ(unsigned_, c.unsigned_);
            }
        }
    }
    EXPECT_TRUE(messages.shown.empty());

    const std::pair<const char*, double> reals[] = {{"1.5", 1.5}, {"-0.25", -0.25}, {"3", 3}, {"1e+30", 1e30},
        {"2.5E-3", 2.5e-3}, {".5", 0.5}, {"5.", 5}, {"inf", 0}, {"nan", 0}, {"0x10", 0}, {"1.5.2", 1.5}, {"1e", 1},
        {"e5", 0}, {"", 0}, {"2,5", 2}, {"12.5abc", 12.5}};
    std::string text;
    for (const auto& [line, value] : reals)
        text += std::string("$r$\n") + line + "\n";
    CRecordReader realReader(std::string_view(text), state);
    for (const auto& [line, value] : reals) {
        float read = -1;
        ASSERT_TRUE(realReader.Float(read, "$r$")) << '"' << line << '"';
        EXPECT_FLOAT_EQ(read, static_cast<float>(value)) << '"' << line << '"';
    }
    CRecordReader tooLarge(std::string_view("$r$\n1e39\n$d$\n1e999\n"), state);
    tooLarge.SetClass("CShapeFont");
    float single = 0;
    double wide = 0;
    EXPECT_FALSE(tooLarge.Float(single, "$r$"));
    EXPECT_EQ(messages.LastText(), "bad value for $r$ in CShapeFont");
    EXPECT_FALSE(tooLarge.Real(wide, "$d$"));
    EXPECT_EQ(messages.LastText(), "bad value for $d$ in CShapeFont");
}

// A tag taken counts its line; one that is not the tag stays for the next
// read, uncounted, and so does the end of the text.
TEST(RecordReader, TakeTagTakesOnlyItsTag)
{
    for (const std::string& text :
         {std::string("$kf$\r\n$x$\n$keyframe$\n$kf$"), std::string("$kf$\n$x$\n$keyframe$\n$kf$\n")}) {
        Reading stream(text);
        CReadingState state;
        CRecordReader memory(std::string_view(text), state);
        for (CRecordReader* reader : {&stream.reader, &memory}) {
            std::string line;
            EXPECT_TRUE(reader->TakeTag("$kf$", "$keyframe$"));
            EXPECT_FALSE(reader->TakeTag("$kf$", "$keyframe$"));
            EXPECT_EQ(reader->State().m_ReaderLine, 1);
            EXPECT_TRUE(reader->ReadLine(line));
            EXPECT_EQ(line, "$x$");
            EXPECT_TRUE(reader->TakeTag("$kf$", "$keyframe$"));
            EXPECT_FALSE(reader->TakeTag("$x$"));
            EXPECT_TRUE(reader->TakeTag("$kf$"));
            EXPECT_FALSE(reader->TakeTag("$kf$"));
            EXPECT_EQ(reader->State().m_ReaderLine, 4);
            EXPECT_FALSE(reader->ReadLine(line));
            EXPECT_EQ(reader->State().m_ReaderLine, 5);
        }
    }
}

TEST(RecordReader, BooleanOutsideZeroAndOneIsRefusedWithTheClassName)
{
    platform::ScopedMessageRecorder messages;
    Reading r("$fc$\n2\n");
    r.reader.SetClass("ShapeByFrame");
    int value = 7;
    EXPECT_FALSE(r.reader.Bool(value, "$fc$", "$fillcolor$", "$fillcolor$"));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(messages.LastText(), "bad value for $fillcolor$ in ShapeByFrame");
}

TEST(RecordReader, AMissingTagAtTheEndOfTheStreamIsReported)
{
    platform::ScopedMessageRecorder messages;
    Reading r("");
    std::string text;
    EXPECT_FALSE(r.reader.Text(text, "$n$", "$name$", "$name$"));
    EXPECT_EQ(messages.LastText(), "expected $name$ in CTest");
}

// A tag and number pair reads the same from a text in memory, from one
// given back as it is read, and from a stream, whatever surrounds the tag and
// the digits: the same answer, value, message and line count, and the line
// after it read alike, at the text's end too; a tag alone is taken alike.
TEST(RecordReader, PairsInMemoryReadAsTheStreamReadsThem)
{
    const char* tags[] = {"$i$", "$i$\r", "$i$\r\r", "$i$x", "$i", "$I$", "", "$integer$"};
    const std::string values[] = {"0", "-1", "7", "123456789", "-12345678", "1234567890", "-123456789", "-", "",
        "12\r", "12\r\r", " 5", "5 ", "9x", "-0", "+3", std::string("2\0", 2), "\r"};
    platform::ScopedMessageRecorder messages;
    for (const char* tag : tags)
        for (const std::string& value : values)
            for (const char* end : {"\n", "\r\n"})
                for (const char* after : {"$e$\n", "$e$", ""}) {
                    const std::string text = tag + std::string(end) + value + end + after;
                    SCOPED_TRACE(testing::PrintToString(text));
                    ThreeReadings three(text);
                    auto& [stream, viewState, loadedState, view, loaded, given] = three;
                    view.SetClass("CTest");
                    given.SetClass("CTest");
                    int fromStream = -5;
                    messages.shown.clear();
                    const bool read = stream.reader.Int(fromStream, "$i$", "$integer$");
                    const std::string message = messages.LastText();
                    const int lines = stream.state.m_ReaderLine;
                    std::string rest;
                    const bool restRead = stream.reader.ReadLine(rest);
                    for (CRecordReader* reader : {&view, &given}) {
                        int fromMemory = -5;
                        messages.shown.clear();
                        EXPECT_EQ(reader->Int(fromMemory, "$i$", "$integer$"), read);
                        EXPECT_EQ(fromMemory, fromStream);
                        EXPECT_EQ(messages.LastText(), message);
                        EXPECT_EQ(reader->State().m_ReaderLine, lines);
                        std::string line = "stale";
                        EXPECT_EQ(reader->ReadLine(line), restRead);
                        EXPECT_EQ(line, rest);
                    }
                    Reading takingStream(text);
                    CReadingState takingState;
                    CRecordReader taking(std::string_view(text), takingState);
                    EXPECT_EQ(taking.TakeTag("$i$"), takingStream.reader.TakeTag("$i$"));
                    EXPECT_EQ(takingState.m_ReaderLine, takingStream.state.m_ReaderLine);
                }
}

// Records of a name and flag and number pairs, as a key frame is written,
// read alike from memory and from a stream over a text long enough to be
// given back several times: a pair whose tag ends just before the point
// where text goes back, or whose number starts just after it, reads as
// any other, and the one before the end of the text too.
TEST(RecordReader, PairsAcrossTheTextGivenBackReadAsTheStreamReadsThem)
{
    for (int shift = 0; shift < 8; ++shift) {
        std::string text(static_cast<size_t>(shift), 'x');
        text += "\n";
        for (int i = 0; text.size() < 600 * 1024; ++i)
            text += "$n$\nframe" + std::to_string(i) + "\n$t$\n-" + std::to_string(i % 3) + "\n$ss$\n" +
                    std::to_string(i % 2) + "\n$nsh$\n" + std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
        text += "$n$\nlast\n$t$\n5";
        SCOPED_TRACE(shift);
        ThreeReadings three(text);
        auto& [stream, viewState, loadedState, view, loaded, given] = three;
        std::string skipped;
        for (CRecordReader* reader : {&stream.reader, &view, &given})
            reader->ReadLine(skipped);
        for (int i = 0; !::testing::Test::HasFailure(); ++i) {
            std::string name[3];
            int tweens[3] = {9, 9, 9}, stream3[3] = {9, 9, 9}, count[3] = {9, 9, 9};
            bool read[3];
            CRecordReader* readers[] = {&stream.reader, &view, &given};
            for (int r = 0; r < 3; ++r)
                read[r] = readers[r]->Text(name[r], "$n$") && readers[r]->Int(tweens[r], "$t$") &&
                          readers[r]->Bool(stream3[r], "$ss$") && readers[r]->Int(count[r], "$nsh$");
            for (int r = 1; r < 3; ++r) {
                EXPECT_EQ(read[r], read[0]) << i;
                EXPECT_EQ(name[r], name[0]) << i;
                EXPECT_EQ(tweens[r], tweens[0]) << i;
                EXPECT_EQ(stream3[r], stream3[0]) << i;
                EXPECT_EQ(count[r], count[0]) << i;
                EXPECT_EQ(readers[r]->State().m_ReaderLine, readers[0]->State().m_ReaderLine) << i;
            }
            if (!read[0]) {
                EXPECT_EQ(tweens[0], 5);
                break;
            }
            EXPECT_EQ(count[0], i);
        }
        EXPECT_GT(loaded.Released(), 0u);
    }
}

// Tags are compared a few bytes at a time: every length, every byte.
TEST(RecordReader, TagsOfEveryLengthMatchOnlyThemselves)
{
    const std::string letters = "$abcdefghijklmnopqrstuvwxyz$";
    for (size_t size = 0; size <= 20; ++size) {
        const std::string tag = letters.substr(0, size);
        SCOPED_TRACE(tag);
        EXPECT_TRUE(CRecordReader::IsTag(tag, tag.c_str()));
        EXPECT_TRUE(CRecordReader::IsTag(tag, "$other$", tag.c_str()));
        EXPECT_FALSE(CRecordReader::IsTag(tag + "x", tag.c_str()));
        EXPECT_FALSE(CRecordReader::IsTag(tag + std::string(1, '\0'), tag.c_str()));
        if (size > 0) {
            EXPECT_FALSE(CRecordReader::IsTag(tag.substr(0, size - 1), tag.c_str()));
        }
        for (size_t at = 0; at < size; ++at)
            for (char other : {'#', '\0'}) {
                std::string line = tag;
                line[at] = other;
                EXPECT_FALSE(CRecordReader::IsTag(line, tag.c_str())) << at;
                EXPECT_FALSE(CRecordReader::IsTag(line, "$other$", tag.c_str())) << at;
            }
    }
}

// A buffered writer puts most numbers straight into its room; what it
// writes is what an unbuffered one writes, across the room's end too.
TEST(RecordWriter, BufferedNumbersAreWrittenAsUnbufferedOnes)
{
    std::ostringstream plain, buffered;
    CWritingState plainState, bufferedState;
    {
        CRecordWriter one(plain, plainState), many(buffered, bufferedState, true);
        // The small numbers written without the general conversion and their neighbours.
        const long long values[] = {0, 7, 9, 10, -1, -2, 123456789, INT_MIN, INT_MAX, LLONG_MIN, LLONG_MAX};
        for (int i = 0; i < 20000; ++i)
            for (CRecordWriter* writer : {&one, &many}) {
                const std::string tag = "$t" + std::string(static_cast<size_t>(i % 40), 'x') + "$";
                writer->Int(tag, values[static_cast<size_t>(i) % std::size(values)]);
                writer->Unsigned("$u$", static_cast<uint32_t>(values[static_cast<size_t>(i) % std::size(values)]));
                writer->Text("$n$", "line\nbreak");
                // An empty name may be a view of nothing at all.
                writer->Text("$e$", std::string_view());
            }
    }
    EXPECT_GT(buffered.str().size(), size_t{1} << 16);
    EXPECT_EQ(buffered.str(), plain.str());
    EXPECT_NE(plain.str().find("$t$\r\n0\r\n$u$\r\n0\r\n$n$\r\nlinebreak\r\n$e$\r\n\r\n"), std::string::npos);
    EXPECT_NE(plain.str().find("\r\n-9223372036854775808\r\n"), std::string::npos);
    for (const char* pair : {"$u$\r\n4294967295\r\n", "$u$\r\n4294967294\r\n", "$u$\r\n10\r\n", "\r\n-2\r\n$u$"})
        EXPECT_NE(plain.str().find(pair), std::string::npos) << pair;
}

// A line break at any place of a line of any length up to past the quick
// way's limit is dropped, as the reader would otherwise end the line there.
TEST(RecordWriter, ALineBreakAnywhereInALineIsDropped)
{
    std::ostringstream out;
    std::string expected;
    CWritingState state;
    {
        CRecordWriter writer(out, state, true);
        for (size_t size = 1; size <= 40; ++size)
            for (size_t at = 0; at <= size; ++at)
                for (const char brk : {'\n', '\r'}) {
                    std::string line(size, 'a');
                    // `at == size` is the line without a break.
                    if (at < size)
                        line[at] = brk;
                    writer.Line(line);
                    if (at < size)
                        line.erase(at, 1);
                    expected += line + "\r\n";
                }
    }
    EXPECT_EQ(out.str(), expected);
}

TEST(RecordWriterReader, EveryLineAWriterWritesReadsBack)
{
    // A name far beyond any fixed line buffer, and one with line breaks
    // inside, must come back as one value each.
    const std::string longName(30000, 'x');
    std::ostringstream out;
    CWritingState ws;
    CRecordWriter writer(out, ws);
    writer.Text("$n$", longName);
    writer.Text("$n$", "two\r\nlines\nhere");
    writer.Real("$x$", 0.1f);
    writer.Unsigned("$bc$", 0xFFFFFFFFu);
    writer.MultiLineText("first\r\nsecond");
    writer.MultiLineText("single");
    ASSERT_TRUE(writer.Ok());
    EXPECT_NE(out.str().find("\r\n"), std::string::npos);

    Reading r(out.str());
    std::string a, b, c, d;
    double x = 0;
    uint32_t colour = 0;
    ASSERT_TRUE(r.reader.Text(a, "$n$"));
    ASSERT_TRUE(r.reader.Text(b, "$n$"));
    ASSERT_TRUE(r.reader.Real(x, "$x$"));
    ASSERT_TRUE(r.reader.Unsigned(colour, "$bc$"));
    ASSERT_TRUE(r.reader.MultiLineText(c));
    ASSERT_TRUE(r.reader.MultiLineText(d));
    EXPECT_EQ(a, longName);
    EXPECT_EQ(b, "twolineshere");
    EXPECT_FLOAT_EQ(static_cast<float>(x), 0.1f);
    EXPECT_EQ(colour, 0xFFFFFFFFu);
    EXPECT_EQ(c, "first\r\nsecond");
    EXPECT_EQ(d, "single");
}

}  // namespace
