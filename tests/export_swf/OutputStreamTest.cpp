/*
 * Checks the lowest layer of the writer: numbers, bit fields, tag headers, strings and position
 * handling. Single encodings are table cases that compare written bytes with hex text, while the
 * longer tests drive a BufferWriter and look at its output. Bit fields are also compared with a
 * simple model that keeps one bool per bit. Many expectations depend on what was written before,
 * because an open bit byte, a tag start and a saved position are all state of the writer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "SwfTestSupport.h"
#include "platform/CodePage.h"

using namespace swf_test;

namespace {

class Encodings : public testing::TestWithParam<ByteCase> {};

// The expected text is parsed and formatted again, so both sides of the comparison have the format
// of Hex.
TEST_P(Encodings, WriteExactBytes) { EXPECT_EQ(WrittenHex(GetParam()), Hex(FromHex(GetParam().bytes))); }

// WriteU30 puts seven bits in each byte, lowest first, with the high bit set while more follow:
// 128 becomes 80 01. For -1 the fifth byte is FF, not cut down to the four bits that remain of 32.
// Bit fields fill a byte from the top: 101 and 00001 give A1, and ten ones give FF C0 after the
// flush. A tag header is code << 6 | length, so code 1 is 40 00; EndTag(1) forces the length mark
// 3F and a four-byte length, even for an empty body.
INSTANTIATE_TEST_SUITE_P(
    Stream, Encodings,
    testing::Values(
        ByteCase{"U30_127", [](CExportSwf& w) { w.WriteU30(127); }, "7F"},
        ByteCase{"U30_128", [](CExportSwf& w) { w.WriteU30(128); }, "80 01"},
        ByteCase{"U30_16384", [](CExportSwf& w) { w.WriteU30(16384); }, "80 80 01"},
        ByteCase{"U30_0FFFFFFF", [](CExportSwf& w) { w.WriteU30(0x0FFFFFFF); }, "FF FF FF 7F"},
        ByteCase{"U30_10000000", [](CExportSwf& w) { w.WriteU30(0x10000000); }, "80 80 80 80 01"},
        ByteCase{"U30_minus1", [](CExportSwf& w) { w.WriteU30(-1); }, "FF FF FF FF FF"},
        ByteCase{"S24_minus1", [](CExportSwf& w) { w.WriteS24(-1); }, "FF FF FF"},
        ByteCase{"S24_min", [](CExportSwf& w) { w.WriteS24(-8388608); }, "00 00 80"},
        ByteCase{"Bits_minus1_in3", [](CExportSwf& w) { w.WriteBits(-1, 3); }, "E0"},
        ByteCase{"Bits_5in3_1in5", [](CExportSwf& w) { w.WriteBits(5, 3); w.WriteBits(1, 5); }, "A1"},
        ByteCase{"Bits_then_byte_starts_new_byte",
                     [](CExportSwf& w) { w.WriteBits(5, 3); w.WriteBits(1, 5); w.WriteUI8(0x42); }, "A1 42"},
        ByteCase{"Bits_across_bytes", [](CExportSwf& w) { w.WriteBits(1, 1); w.WriteBits(0x1FF, 9); w.FlushBits(); w.WriteUI8(7); },
                     "FF C0 07"},
        ByteCase{"Integers",
                     [](CExportSwf& w) { w.WriteUI16(0x1234); w.WriteSI16(-2); w.WriteUI32(0xA1B2C3D4); w.WriteSI32(-2); },
                     "34 12 FE FF D4 C3 B2 A1 FE FF FF FF"},
        ByteCase{"EmptyTagShortHeader", [](CExportSwf& w) { w.BeginTag(1); w.EndTag(0); }, "40 00"},
        ByteCase{"EmptyTagForcedLong", [](CExportSwf& w) { w.BeginTag(1); w.EndTag(1); }, "7F 00 00 00 00 00"}),
    ByteCaseName());

// Bit fields of every width from 0 to 33 and any value, between bytes and
// flushes, come out as the same fields written bit by bit, high bit first:
// a field only continues the byte it starts in, a byte or a flush closes it.
TEST(OutputStream, BitFieldsOfEveryWidthPackHighBitFirst)
{
    // The seed is fixed, so a failing round comes back the same on the next run.
    std::mt19937 random(21);
    for (int round = 0; round < 200; ++round) {
        BufferWriter w;
        std::vector<bool> bits;
        // Pads the model with zero bits up to the next whole byte, and adds nothing when it
        // already ends on one. It has to run wherever the writer closes its byte, otherwise all
        // later bits are shifted.
        auto close = [&] {
            while (bits.size() % 8 != 0)
                bits.push_back(false);
        };
        for (int field = 0; field < 60; ++field) {
            // About one step in ten is a flush and one in ten a whole byte; the rest are bit
            // fields.
            const int kind = static_cast<int>(random() % 10);
            if (kind == 0) {
                w->FlushBits();
                close();
            } else if (kind == 1) {
                const int byte = static_cast<int>(random() % 256);
                w->WriteUI8(byte);
                close();
                for (int b = 7; b >= 0; --b)
                    bits.push_back((byte >> b & 1) != 0);
            } else {
                // The width runs from 0 to 33. Width 0 adds no bits, and 33 adds just the 32 bits
                // the value has, which is why the model uses min(count, 32).
                const int count = static_cast<int>(random() % 34);
                const auto value = static_cast<std::int32_t>(random());
                w->WriteBits(value, count);
                for (int b = std::min(count, 32) - 1; b >= 0; --b)
                    bits.push_back((static_cast<std::uint32_t>(value) >> b & 1) != 0);
            }
        }
        w->FlushBits();
        close();
        Bytes expected(bits.size() / 8, 0);
        // Bit b belongs to byte b / 8 under the mask 0x80 >> b % 8; bit 9, for example, is 0x40 of
        // byte 1.
        for (std::size_t b = 0; b < bits.size(); ++b)
            if (bits[b])
                expected[b / 8] = static_cast<std::uint8_t>(expected[b / 8] | 0x80 >> (b % 8));
        ASSERT_EQ(Hex(w.Written()), Hex(expected)) << "round " << round;
    }
}

// The length shares the first two bytes with the tag code and has six bits. Its highest value, 63,
// marks the long form, so 62 is the longest body a short header can describe.
TEST(OutputStream, TagHeaderIsShortUpTo62BodyBytesAndLongFrom63)
{
    for (int body : {62, 63}) {
        BufferWriter w;
        w->BeginTag(12);
        for (int i = 0; i < body; ++i)
            w->WriteUI8(i + 1);
        // EndTag returns how many bytes it inserted between header and body. A caller that
        // remembers positions inside the body has to add them.
        int inserted = w->EndTag(0);
        swf_test::Bytes out = w.Written();
        if (body == 62) {
            EXPECT_EQ(inserted, 0);
            ASSERT_EQ(out.size(), 64u);
            EXPECT_EQ(out[0] | out[1] << 8, 12 << 6 | 62);
            EXPECT_EQ(out[2], 1);
        } else {
            EXPECT_EQ(inserted, 4);
            // 2 header bytes, 4 length bytes and 63 body bytes make 69.
            ASSERT_EQ(out.size(), 69u);
            EXPECT_EQ(out[0] | out[1] << 8, 12 << 6 | 0x3F);
            EXPECT_EQ(Hex({out.begin() + 2, out.begin() + 6}), "3F 00 00 00");
            EXPECT_EQ(out[6], 1);  // body moved behind the length
            EXPECT_EQ(out[68], 63);
        }
    }
}

// Code 39 gives 39 << 6 = 0x09C0. With the body length 8 the short header is C8 09; the long one
// is FF 09 followed by 08 00 00 00. The empty tag inside stays short in both cases, and closing it
// must leave the start of the sprite intact.
TEST(OutputStream, SpritesAreLongInScriptThreeDocuments)
{
    for (bool as3 : {false, true}) {
        BufferWriter w;
        w.doc.as3 = as3;
        w->BeginSpriteTag(39);
        w->WriteUI16(1);
        w->WriteUI16(1);
        w->BeginTag(1);
        w->EndTag(0);
        w->WriteEndTag();
        w->EndSpriteTag();
        EXPECT_EQ(Hex(w.Written()), as3 ? "FF 09 08 00 00 00 01 00 01 00 40 00 00 00" : "C8 09 01 00 01 00 40 00 00 00")
            << as3;
    }
}

TEST(OutputStream, StringsAreUtf8FromVersion6InTheDocumentsCodePage)
{
    // The same byte E9 becomes two bytes in version 6 and stays single in version 5, so the code
    // page matters only where the text is converted.
    struct Case {
        int version;
        int codePage;
        std::string text;
        const char* bytes;
    } cases[] = {
        {6, 1252, "\xE9", "C3 A9 00"},
        {5, 1252, "\xE9", "E9 00"},
        {6, 1252, "\x80\x93", "E2 82 AC E2 80 9C 00"},  // euro sign, left double quote
        {6, 932, "\x82\xA0", "E3 81 82 00"},            // hiragana A
        {6, 1251, "\xC4", "D0 94 00"},                  // Cyrillic De
    };
    for (const Case& c : cases) {
        BufferWriter w(c.version);
        w.doc.codePage = c.codePage;
        w->WriteString(c.text, 1);
        EXPECT_EQ(Hex(w.Written()), c.bytes) << c.version << " " << c.codePage;
        // GetStringLength counts the bytes after conversion but not the closing zero, hence the +
        // 1.
        EXPECT_EQ(w->GetStringLength(c.text) + 1, static_cast<int>(w.Written().size()));
    }
}

// PushPosition saves the current position and jumps to the given one; PopPosition jumps back.
// There is room for one saved position, so the second push replaces 5 with 0.
TEST(OutputStream, PositionsPatchEarlierValuesAndKeepOneSavedPosition)
{
    BufferWriter w;
    w->WriteUI16(0);
    w->WriteUI16(0);
    w->WriteUI8(9);
    w->PushPosition(0);
    w->PushPosition(2);  // overwrites the first saved position
    w->WriteUI16(0xBEEF);
    w->PopPosition();
    EXPECT_EQ(w->GetLength(), 0);  // the end of the body (5) is lost
    EXPECT_EQ(w->Buffer()[2], 0xEF);
    EXPECT_EQ(w->Buffer()[4], 9);

    // The arguments are target, source and count: three bytes move from 2 to 1, and the end is set
    // to 1 + 3 = 4.
    w->MoveBytes(1, 2, 3);
    EXPECT_EQ(w->GetLength(), 4);
    EXPECT_EQ(Hex(w.Written()), "00 EF BE 09");
}

}  // namespace

namespace {

// Seventeen bytes need a second row. It holds just the byte 10 and is filled up with 00 to the
// full sixteen places.
TEST(OutputStream, HexDumpListsWholeRows)
{
    BufferWriter w;
    for (int i = 0; i < 17; ++i)
        w->WriteUI8(i);
    std::ostringstream out;
    w->HexDump(out);
    std::string dash(73, '-');
    EXPECT_EQ(out.str(), "Offset                   Hex Values                           Ascii\n" + dash +
                             "\n0x00000000: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n"
                             "0x00000010: 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 \n");
}

}  // namespace
