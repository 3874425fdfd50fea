/*
 * Checks the bytes the SWF writer produces for placement tags, buttons, symbol classes and
 * sprites. A test calls writer methods on a BufferWriter, takes the result with Written(), and
 * compares it with a hex string or walks it with a BitReader from a known offset. TestObject
 * supplies effects and clip actions on demand, and the parameterised suites run one checking body
 * over a table of cases. The button tests share StateFlags, which turns a written button back into
 * its state bits. The timeline tests build a movie of key frames and export it while a scoped
 * document host points at it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SwfBitReader.h"
#include "SwfTestSupport.h"
#include "format/swf/SwfPlacedObject.h"
#include "format/swf/SwfSymbolClass.h"

using namespace swf_test;

namespace {

// A placed object whose answers the test sets; its clip actions write one
// marker byte and add their event flags, as a compiled handler would.
struct TestObject : SwfPlacedObject {
    int filters = 0, blend = 0;
    bool cache = false, actions = false;
    // The default only has to be nonzero; the clip action test replaces it with a value wider than
    // 16 bits.
    uint32_t eventFlags = 0x41;
    int filterWrites = 0;
    int GetFilterCount() const override { return filters; }
    int GetBlendMode() const override { return blend; }
    bool GetCacheAsBitmap() const override { return cache; }
    bool HasClipActions() const override { return actions; }
    void WriteClipActionRecords(CExportSwf& w) override
    {
        w.WriteUI8(0xAA);
        // The flags are merged with OR, so an object adds to what the writer has already gathered
        // and does not erase it. They become known only while the records are written, although
        // the file stores them ahead of the records.
        w.m_AllEventFlags |= eventFlags;
    }
    void WriteFilters(CExportSwf& w) override
    {
        // Filters are told apart by their byte: a count of 2 gives F0 F1, so a lost, repeated or
        // reordered filter shows up in the hex.
        for (int i = 0; i < filters; ++i)
            w.WriteUI8(0xF0 + i);
        // Counts calls, not filters, so a test can tell that the filter list was written in a
        // single pass.
        ++filterWrites;
    }
};

struct FlagCase {
    const char* name;
    std::function<void(CExportSwf&)> write;
    int code;
    // For PlaceObject3 this holds both flag bytes with the first one low: 0x703 is byte 03
    // followed by byte 07. For the remove tag, which has no flags, it holds the low byte of the
    // depth.
    int flags;  // -1: nothing written
};
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class PlacementFlags : public testing::TestWithParam<FlagCase> {};

// Reads the tag back from its header. The first 16 bits hold the tag code in the upper ten and the
// body length in the lower six; a length of 0x3F means that a 32-bit length follows. A case with
// negative flags must leave the buffer empty, so it returns before any header is read.
TEST_P(PlacementFlags, TagAndFlags)
{
    BufferWriter w;
    GetParam().write(*w);
    Bytes b = w.Written();
    if (GetParam().flags < 0) {
        EXPECT_TRUE(b.empty()) << Hex(b);
        return;
    }
    ASSERT_GE(b.size(), 4u);
    BitReader r(b);
    const int header = r.UI16();
    EXPECT_EQ(header >> 6, GetParam().code);
    // Steps over the 32-bit length as two 16-bit halves, so that the next read starts at the body.
    if ((header & 0x3F) == 0x3F)
        r.UI16(), r.UI16();
    // Code 70 has two flag bytes and code 26 has one; reading the wrong width would mix the depth
    // into the flags.
    const int flags = GetParam().code == 70 ? r.UI16() : r.UI8();
    EXPECT_EQ(flags, GetParam().flags);
    // The tag length covers exactly the body written.
    const size_t length = (header & 0x3F) == 0x3F ? b[2] | (b[3] << 8) : header & 0x3F;
    // The header takes 2 bytes in the short form and 6 in the long one. Only the low two bytes of
    // a long length are used above, which is enough for bodies below 65536 bytes.
    EXPECT_EQ(length + ((header & 0x3F) == 0x3F ? 6 : 2), b.size());
}

const SwfMatrix kMove = SwfMatrix::Translation(20, 40);
// The first argument is the alpha term, followed by red, green and blue; the colour order test
// below shows this by reading the terms back.
const SwfColorTransform kColor = CExportSwf::AddColor(-10, 1, 2, 3);

// Turns on filters, blend mode and bitmap caching together, which gives the 0x700 part of the
// expected flags. The object is static because the lambdas pass on its address, and its settings
// are put back on each call.
TestObject* Effects()
{
    static TestObject o;
    o.filters = 2, o.blend = 3, o.cache = true;
    return &o;
}

// Has clip actions and no effects, so the only flag it can add is 0x80.
TestObject* Clip()
{
    static TestObject o;
    o.actions = true;
    return &o;
}

// The writer strips spaces from the name in place, so it needs a variable and not a literal. The
// assignment g_Name = "a" yields that variable and also resets it for the case at hand.
std::string g_Name;

// The expected values are sums of single bits: 0x01 changes what is already at the depth, 0x02
// character id, 0x04 matrix, 0x08 colour, 0x10 ratio, 0x20 name, 0x40 clip depth, 0x80 clip
// actions. NamedClip is 0x80 + 0x40 + 0x20 + 0x04 + 0x02 = 0xE6. The forms that must place a
// character write nothing for id 0, while the ratio forms merely drop 0x02.
INSTANTIATE_TEST_SUITE_P(
    Swf, PlacementFlags,
    testing::Values(
        FlagCase{"Replace", [](CExportSwf& w) { w.WritePlaceObject2Replace(5, 2, 0); }, 26, 0x03},
        FlagCase{"ReplaceClipped", [](CExportSwf& w) { w.WritePlaceObject2Replace(5, 2, 3); }, 26, 0x43},
        FlagCase{"ReplaceIdZero", [](CExportSwf& w) { w.WritePlaceObject2Replace(0, 2, 0); }, 26, -1},
        FlagCase{"Ratio", [](CExportSwf& w) { w.WritePlaceObject2Ratio(5, 2, 9, 0); }, 26, 0x13},
        FlagCase{"RatioClipped", [](CExportSwf& w) { w.WritePlaceObject2Ratio(5, 2, 9, 1); }, 26, 0x53},
        FlagCase{"RatioOnly", [](CExportSwf& w) { w.WritePlaceObject2Ratio(0, 2, 9, 0); }, 26, 0x11},
        // No clip depth field is written without its flag.
        FlagCase{"RatioOnlyClipped", [](CExportSwf& w) { w.WritePlaceObject2Ratio(0, 2, 9, 2); }, 26, 0x51},
        FlagCase{"Move", [](CExportSwf& w) { w.WritePlaceObject2Move(2, kMove); }, 26, 0x05},
        FlagCase{"New", [](CExportSwf& w) { w.WritePlaceObject2New(5, 2, kMove, 0); }, 26, 0x06},
        FlagCase{"NewClipped", [](CExportSwf& w) { w.WritePlaceObject2New(5, 2, kMove, 1); }, 26, 0x46},
        FlagCase{"NewIdZero", [](CExportSwf& w) { w.WritePlaceObject2New(0, 2, kMove, 1); }, 26, -1},
        FlagCase{"Named", [](CExportSwf& w) { w.WritePlaceObject2(5, 2, g_Name = "a", nullptr, kMove, 0); }, 26,
                 0x26},
        FlagCase{"NamedClip", [](CExportSwf& w) { w.WritePlaceObject2(5, 2, g_Name = "a", Clip(), kMove, 2); }, 26,
                 0xE6},
        FlagCase{"Color", [](CExportSwf& w) { w.WritePlaceObject2Color(2, kColor); }, 26, 0x09},
        FlagCase{"MoveColor", [](CExportSwf& w) { w.WritePlaceObject2MoveColor(2, kMove, kColor, true); }, 26, 0x0D},
        FlagCase{"MoveNoColor", [](CExportSwf& w) { w.WritePlaceObject2MoveColor(2, kMove, kColor, false); }, 26,
                 0x05},
        FlagCase{"Translate", [](CExportSwf& w) { w.WritePlaceObject2Translate(5, 2, 1, 1, kColor, true, 0); }, 26,
                 0x0E},
        FlagCase{"TranslateClipped",
                 [](CExportSwf& w) { w.WritePlaceObject2Translate(5, 2, 1, 1, kColor, false, 1); }, 26, 0x46},
        FlagCase{"TranslateNamed",
                 [](CExportSwf& w) {
                     w.WritePlaceObject2TranslateNamed(5, 2, g_Name = "a", Clip(), 1, 1, kColor, true, 1);
                 },
                 26, 0xEE},
        FlagCase{"NewColor", [](CExportSwf& w) { w.WritePlaceObject2NewColor(5, 2, kMove, kColor, true, 0); }, 26,
                 0x0E},
        FlagCase{"NewColorNamed",
                 [](CExportSwf& w) {
                     // The colour is passed but its switch is false, so 0x08 stays clear and the
                     // result equals that of the plain named form.
                     w.WritePlaceObject2NewColorNamed(5, 2, g_Name = "a", nullptr, kMove, kColor, false, 0);
                 },
                 26, 0x26},
        FlagCase{"Place3Replace", [](CExportSwf& w) { w.WritePlaceObject3Replace(5, 2, Effects(), 0); }, 70, 0x703},
        FlagCase{"Place3ReplaceIdZero", [](CExportSwf& w) { w.WritePlaceObject3Replace(0, 2, Effects(), 0); }, 70,
                 -1},
        FlagCase{"Place3NoTween", [](CExportSwf& w) { w.WritePlaceObject3New(5, 2, nullptr, kMove, 0); }, 70, 0x06},
        FlagCase{"Place3Effects", [](CExportSwf& w) { w.WritePlaceObject3Effects(2, Effects()); }, 70, 0x701},
        FlagCase{"Place3Ratio", [](CExportSwf& w) { w.WritePlaceObject3Ratio(0, 2, nullptr, 4, 0); }, 70, 0x11},
        FlagCase{"Place3Named",
                 [](CExportSwf& w) { w.WritePlaceObject3(5, 2, g_Name = "a", Clip(), kMove, 0); }, 70, 0xA6},
        // The named PlaceObject3 twins of the translate and colour forms carry no clip actions.
        FlagCase{"Place3TranslateNamed",
                 [](CExportSwf& w) {
                     w.WritePlaceObject3TranslateNamed(5, 2, g_Name = "a", Clip(), 1, 1, kColor, true, 0);
                 },
                 70, 0x2E},
        FlagCase{"Place3MoveColor",
                 [](CExportSwf& w) { w.WritePlaceObject3MoveColor(2, nullptr, kMove, kColor, true); }, 70, 0x0D},
        FlagCase{"Remove", [](CExportSwf& w) { w.WriteRemoveObject2(7); }, 28, 7}),
    [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// The clip depth argument is relative: 3 at depth 10 is stored as 13, the 0D 00 at the end. The
// header 91 06 is 0x0691, code 26 with a length of 17, which counts the name after its spaces are
// gone.
TEST(DisplayList, NameLosesItsSpacesInPlaceAndClipDepthCountsFromTheDepth)
{
    BufferWriter w;
    std::string name = "my clip 1";
    w->WritePlaceObject2(5, 10, name, nullptr, SwfMatrix::Translation(0, 0), 3);
    EXPECT_EQ(name, "myclip1");
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("91 06 66 0A 00 05 00 02 00 6D 79 63 6C 69 70 31 00 0D 00")));
}

// The event flags are 0x10005, so the width matters. Version 5 keeps only the low half, 05 00, and
// ends the list with two zero bytes; version 6 writes 05 00 01 00 and ends with four.
TEST(DisplayList, ClipActionsAreUI16BeforeVersion6AndUI32From6)
{
    for (int version : {5, 6}) {
        BufferWriter w(version);
        TestObject clip;
        clip.actions = true;
        clip.eventFlags = 0x10005;
        std::string name = "c";
        w->WritePlaceObject2(5, 1, name, &clip, SwfMatrix::Translation(0, 0), 0);
        Bytes b = w.Written();
        // Header, flags, depth, id, matrix (2), name (2), then the actions.
        const size_t at = 2 + 1 + 2 + 2 + 2 + 2;
        // Seven bytes is the version 5 size: two reserved, two of flags, the marker and two
        // closing zeros.
        ASSERT_GE(b.size(), at + 7);
        EXPECT_EQ(b[at], 0);
        EXPECT_EQ(b[at + 1], 0);
        if (version == 5) {
            EXPECT_EQ(Hex(Bytes(b.begin() + at + 2, b.end())), "05 00 AA 00 00");
        } else {
            EXPECT_EQ(Hex(Bytes(b.begin() + at + 2, b.end())), "05 00 01 00 AA 00 00 00 00");
        }
    }
}

TEST(DisplayList, NoClipActionsInScriptThreeDocuments)
{
    BufferWriter w;
    w.doc.as3 = true;
    TestObject clip;
    clip.actions = true;
    std::string name = "c";
    w->WritePlaceObject2(5, 1, name, &clip, SwfMatrix::Translation(0, 0), 0);
    // The short header takes bytes 0 and 1, so byte 2 holds the flags. 0x26 is name, matrix and
    // id; 0x80 is missing although the object reports clip actions.
    EXPECT_EQ(w.Written()[2], 0x26);
}

TEST(DisplayList, EffectFieldsFollowTheClipDepthInOrder)
{
    BufferWriter w;
    TestObject o;
    o.filters = 2, o.blend = 5, o.cache = true;
    w->WritePlaceObject3Replace(5, 2, &o, 1);
    // Flags 0x0743, depth, id, clip depth 3, filters (count, two records), blend, cache.
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("8D 11 43 07 02 00 05 00 03 00 02 F0 F1 05 01")));
    EXPECT_EQ(o.filterWrites, 1);
}

// Blend mode 1 counts as no effect: the second flag byte stays 00 and no blend byte follows the
// depth, leaving a body of 4 bytes.
TEST(DisplayList, BlendModeOneIsNormal)
{
    BufferWriter w;
    TestObject o;
    o.blend = 1;
    w->WritePlaceObject3Effects(2, &o);
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("84 11 01 00 02 00")));
}

TEST(DisplayList, ColourIsWrittenRedGreenBlueAlpha)
{
    BufferWriter w;
    w->WritePlaceObject2Color(1, CExportSwf::AddColor(4, 1, 2, 3));
    // Skips the header (2), the flags (1) and the depth (2), so the reader starts at the colour
    // transform.
    BitReader r(w.Written(), 5);
    // The first bit announces add terms and the second multiply terms. The 4-bit width that
    // follows applies to the four values after it.
    EXPECT_EQ(r.U(1), 1u);
    EXPECT_EQ(r.U(1), 0u);
    const int n = static_cast<int>(r.U(4));
    EXPECT_EQ(r.S(n), 1);
    EXPECT_EQ(r.S(n), 2);
    EXPECT_EQ(r.S(n), 3);
    EXPECT_EQ(r.S(n), 4);
}

// Scales are stored in 16.16 fixed point, so 0.0625 becomes 0.0625 * 65536 = 4096. The record is
// written without a tag, and the 5 bytes skipped are its flags, id and depth.
TEST(DisplayList, ButtonRecordWritesAOneSixteenthScale)
{
    BufferWriter w;
    w->WriteButtonRecord(1, 2, 3, 0.0625f, 0.0625f, 0, 0, 0, 0, 0, 0, 0, 0);
    BitReader r(w.Written(), 5);
    EXPECT_EQ(r.U(1), 1u);
    const int n = static_cast<int>(r.U(5));
    EXPECT_EQ(r.S(n), 4096);
}

// The state bits of the records of a button made of written characters.
std::vector<int> StateFlags(const Bytes& b)
{
    // Header, id, menu byte, ActionOffset, then records until the end flag.
    std::vector<int> flags;
    // The offset assumes a short tag header, as the tests read the button while its tag is still
    // open.
    BitReader r(b, 2 + 2 + 1 + 2);
    for (;;) {
        const int f = r.UI8();
        if (f == 0)
            return flags;
        flags.push_back(f);
        r.UI16(), r.UI16();
        // The matrix starts on a byte boundary. Its scale and rotation parts are optional and led
        // by one bit, while the translation is always there; the values are read only to move past
        // them.
        r.Align();
        if (r.U(1)) {
            const int n = static_cast<int>(r.U(5));
            r.S(n), r.S(n);
        }
        if (r.U(1)) {
            const int n = static_cast<int>(r.U(5));
            r.S(n), r.S(n);
        }
        const int n = static_cast<int>(r.U(5));
        r.S(n), r.S(n);
        r.Align();
        // Six bits with value 1 are two clear flags for add and multiply terms, then a 4-bit width
        // of 1.
        EXPECT_EQ(r.U(6), 1u);  // no colour terms
    }
}

// The bits are 1 up, 2 over, 4 down and 8 hit. A state without its own character falls back on the
// up character, so its bit joins the first record: with only an over character the up record gets
// 1 + 4 + 8 = 13 and the over record 2.
TEST(Buttons, StateButtonRecordsByPresentStates)
{
    struct Case {
        int over, down, hit;
        std::vector<int> flags;
    };
    for (const Case& c : {Case{0, 0, 0, {15}}, Case{2, 0, 0, {13, 2}}, Case{0, 3, 0, {11, 4}},
                          Case{2, 3, 0, {9, 2, 4}}, Case{0, 0, 4, {7, 8}}, Case{2, 0, 4, {5, 2, 8}},
                          Case{0, 3, 4, {3, 4, 8}}, Case{2, 3, 4, {1, 2, 4, 8}}}) {
        BufferWriter w;
        w->WriteStateButton(9, 1, c.over, c.down, c.hit, 1, 2, 2, 3, 3, 1, 1, 0, 0, 1, 1, 0, 0, 4, 4);
        EXPECT_EQ(StateFlags(w.Written()), c.flags);
    }
}

// The offset counts from its own field: 2 bytes for the field plus 1 for the end flag give 3. With
// argument 0 the field stays zero. The header keeps length 0 in both because the tag is not closed
// here.
TEST(Buttons, ActionOffsetPointsPastTheEndFlag)
{
    BufferWriter w;
    w->BeginDefineButton2(3);
    w->EndButtonRecords(1);
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("80 08 03 00 00 03 00 00")));
    BufferWriter unpatched;
    unpatched->BeginDefineButton2(3);
    unpatched->EndButtonRecords(0);
    EXPECT_EQ(Hex(unpatched.Written()), Hex(FromHex("80 08 03 00 00 00 00 00")));
}

struct Record : CSymbolClass {
    Record(const char* name, int id, bool main = false)
    {
        m_QualifiedName = name;
        m_CharacterId = id;
        m_IsMainTimeline = main;
    }
};

// The long header is used although the body has just 14 bytes: a count of 2 bytes and three
// entries of 4. Written records are marked, so the second call finds nothing pending and leaves
// the length alone.
TEST(SymbolClass, PendingRecordsLastFirstWithALongHeaderAndOnce)
{
    BufferWriter w;
    Record a("A", 1), b("B", 2), c("C", 3);
    w.doc.symbolClasses = {&a, &b, &c};
    w->WriteSymbolClassTag();
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("3F 13 0E 00 00 00 03 00 03 00 43 00 02 00 42 00 01 00 41 00")));
    EXPECT_TRUE(a.m_Written && b.m_Written && c.m_Written);
    const int before = w->GetLength();
    w->WriteSymbolClassTag();
    EXPECT_EQ(w->GetLength(), before);
}

TEST(SymbolClass, MainTimelineAndOthersSeparately)
{
    struct Movie : Record {
        using Record::Record;
        // The main timeline entry must take its id from here: the expected bytes hold 07 00, not
        // the 1 given to the constructor.
        int GetMovieCharacterId() const override { return 7; }
    };
    BufferWriter w;
    Movie main("Main", 1, true);
    Record other("B", 2);
    w.doc.symbolClasses = {&main, &other};
    w->WriteMainTimelineSymbolClassTag();
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("3F 13 09 00 00 00 01 00 07 00 4D 61 69 6E 00")));
    // The main timeline call must leave other records pending, or the second call would have
    // nothing to write.
    EXPECT_FALSE(other.m_Written);
    w->WriteOtherSymbolClassTag();
    EXPECT_TRUE(other.m_Written);
}

// The body holds the id, the frame count, one ShowFrame per frame and an End tag. A second frame
// adds 2 bytes, so the length goes from 8 to 10.
TEST(EmptySprite, OneAndTwoFrames)
{
    BufferWriter w;
    w->WriteEmptySprite(12);
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("C8 09 0C 00 01 00 40 00 00 00")));
    BufferWriter two;
    two->WriteEmptySprite2(12);
    EXPECT_EQ(Hex(two.Written()), Hex(FromHex("CA 09 0C 00 02 00 40 00 40 00 00 00")));
}

struct SequenceCase {
    const char* name;
    int frames;
    bool loops, as3;
    const char* body;  // the sprite's tags after its id and frame count
    bool classed;      // registers the clip's own class
};
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class FrameSequence : public testing::TestWithParam<SequenceCase> {};

// Shapes take ids from 10 on and the sprite takes the next one, so three frames use 10, 11 and 12
// and the sprite is 13. The counter is left on the sprite's id, not past it. A frame places its
// shape one depth higher after removing the previous one. A clip that does not loop gets a stop
// action before its last shape in the older script, and its own class in ActionScript 3.
TEST_P(FrameSequence, ShowsOneShapePerFrameUnderTheIdAfterThem)
{
    const SequenceCase& c = GetParam();
    BufferWriter w;
    int next = 10;
    w.doc.packageName = "Intro_zev";
    w->WriteFrameSequenceSprite(next, c.frames, c.loops, c.as3, "Spin3D");
    EXPECT_EQ(next, 10 + c.frames);
    ASSERT_EQ(w.doc.GetSymbolClassCount(), c.classed ? 1 : 0);
    if (c.classed) {
        // The cast also checks the kind of record, since the document hands out its symbol classes
        // through a more general type.
        const auto* record = dynamic_cast<const C3DSpriteSymbolClass*>(w.doc.GetSymbolClassAt(0));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_CharacterId, 10 + c.frames);
        EXPECT_EQ(record->m_QualifiedName, "Intro_zev.Spin3D");
        EXPECT_EQ(record->m_ClassName, "Spin3D");
        EXPECT_EQ(record->m_ExportName, "Spin3D");
    }
    const Bytes b = w.Written();
    BitReader r(b);
    const int header = r.UI16();
    EXPECT_EQ(header >> 6, 39);
    if ((header & 0x3F) == 0x3F)
        r.UI16(), r.UI16();  // the long length
    EXPECT_EQ(r.UI16(), 10 + c.frames);
    EXPECT_EQ(r.UI16(), c.frames);
    const Bytes rest(b.begin() + static_cast<std::ptrdiff_t>(r.BytePosition()), b.end());
    EXPECT_EQ(Hex(rest), Hex(FromHex(c.body)));
}

// Place: 87 06, flags 06, depth, id, a zero translation (02 00); remove: 02 07, depth;
// stop: 02 03 07 00; ShowFrame 40 00; End 00 00.
INSTANTIATE_TEST_SUITE_P(
    Sprites, FrameSequence,
    testing::Values(SequenceCase{"ThreeFramesStop", 3, false, false,
                                 "87 06 06 01 00 0A 00 02 00 40 00 "
                                 "02 07 01 00 87 06 06 02 00 0B 00 02 00 40 00 "
                                 "02 07 02 00 02 03 07 00 87 06 06 03 00 0C 00 02 00 40 00 00 00", false},
                    SequenceCase{"LoopingNoStop", 2, true, false,
                                 "87 06 06 01 00 0A 00 02 00 40 00 02 07 01 00 87 06 06 02 00 0B 00 02 00 40 00 00 00", false},
                    SequenceCase{"ActionScript3LoopingNoClass", 1, true, true, "87 06 06 01 00 0A 00 02 00 40 00 00 00",
                                 false},
                    SequenceCase{"ActionScript3NoStopOwnClass", 1, false, true, "87 06 06 01 00 0A 00 02 00 40 00 00 00",
                                 true},
                    SequenceCase{"NoFrames", 0, false, false, "00 00", false}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

}  // namespace

#include "export/swf/PlacementTags.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// A button timeline whose key frames hold the given numbers of shapes.
struct ButtonTimeline {
    // Numbers the shapes across the whole timeline, not per frame: counts {2, 1, 1} give depths 1
    // to 4 and export ids 101 to 104. A count of 0 still adds a key frame, which differs from
    // having no key frame at all.
    explicit ButtonTimeline(std::vector<int> counts)
    {
        host.m_CurrentMovie = &movie;
        int n = 0;
        for (int count : counts) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            for (int i = 0; i < count; ++i) {
                auto* definition = new ShapeWV("s" + std::to_string(++n));
                definition->m_SwfDepth = n;
                movie.AddShapeParent(definition);
                auto* record = new ShapeWVByFrame;
                record->SetShape(definition);
                record->m_ExportId = 100 + n;
                frame->AddShape(record);
            }
            movie.AddKeyFrame(frame);
        }
    }
    // Runs before the members are destroyed, so the document host and main frame state still exist
    // while the movie lets go of its contents. The members are declared in that order for the same
    // reason: the movie goes first.
    ~ButtonTimeline() { movie.DeleteContents(); }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
};

TEST(Buttons, TimelineStatesMergeIntoTheUpShapes)
{
    struct Case {
        std::vector<int> counts;
        int hit;
        std::vector<int> flags;
    };
    // An empty key frame merges into the up shape, so {1, 0, 0} gives 15. A timeline with a single
    // key frame does not merge over and down: it gives 9, 2 and 4. Two up shapes with a separate
    // hit character give two records of 1. Without up shapes no record is written, whatever the
    // other frames hold.
    for (const Case& c : {Case{{1, 0, 0}, 0, {15}}, Case{{2, 1, 1}, 9, {1, 1, 2, 4, 8}},
                          Case{{1, 0, 1}, 0, {11, 4}}, Case{{1}, 0, {9, 2, 4}}, Case{{0, 1, 1}, 0, {}}}) {
        ButtonTimeline t(c.counts);
        BufferWriter w;
        WriteDefineButton2(*w, 3, t.movie, c.hit, 1, 0, 0, 1);
        EXPECT_EQ(StateFlags(w.Written()), c.flags);
    }
}

TEST(Buttons, NoUpShapesPatchedGivesActionOffsetThree)
{
    ButtonTimeline t({0, 1, 1});
    BufferWriter w;
    WriteDefineButton2(*w, 3, t.movie, 0, 1, 0, 0, 1);
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("80 08 03 00 00 03 00 00")));
}

}  // namespace
