/*
 * Checks the records and header tags built from bit fields and bytes: matrices, colour transforms,
 * rectangles, colours, file attributes, scene data and metadata. Fixed records are table cases run
 * through WrittenHex, and the hex text shows the exact bit packing. Scene and label data depend on
 * the document, so those tests fill in the scenes and key frames first and then write. The bit
 * count tests cover the widths from which such fields are built.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SwfTestSupport.h"

using namespace swf_test;

namespace {

class Records : public testing::TestWithParam<ByteCase> {};

TEST_P(Records, WriteExactBytes) { EXPECT_EQ(WrittenHex(GetParam()), Hex(FromHex(GetParam().bytes))); }

// The identity matrix has no scale and no rotation: 0, 0, width 00001 and two zero bits, which
// gives 02 00. Frame sizes are in twips, 20 to a pixel, so 550 by 400 becomes 11000 by 8000 in
// 15-bit fields. The rate has its fraction in the low byte, so 12 is 00 0C, and larger values stop
// at FF FF. Colours keep red in the lowest byte. The last argument of WriteRGBA is a transparency:
// it is limited to 0 to 255 and written as 255 minus the value, so 128 becomes 7F.
INSTANTIATE_TEST_SUITE_P(
    Swf, Records,
    testing::Values(
        ByteCase{"IdentityMatrix", [](CExportSwf& w) { w.WriteMatrix(SwfMatrix::Translation(0, 0)); }, "02 00"},
        // A scale of 1/16 (4096) is a scale like any other.
        ByteCase{"SixteenthScaleMatrix",
                   [](CExportSwf& w) { w.WriteMatrix({4096, 0, 0, 4096, 0, 0}); }, "B9 00 04 00 01 00"},
        // HasScale 1, NScaleBits 18 (10010), 65536 twice, no rotate, translate 1 bit.
        ByteCase{"UnitScaleMatrix",
                   [](CExportSwf& w) { w.WriteMatrix({65536, 0, 0, 65536, 0, 0}); },
                   "C9 00 00 40 00 01 00"},
        // Only RotateSkew1 set: both rotate values are written.
        ByteCase{"RotateSkew1Only",
                   [](CExportSwf& w) {
                       // The bits are 0 for no scale, 1 for rotation, width 00010, the values 00
                       // and 01, then 00001 0 0 for the translation. Leaving out the zero value
                       // would shift everything after it.
                       SwfMatrix m = SwfMatrix::Translation(0, 0);
                       m.RotateSkew1 = 1;
                       w.WriteMatrix(m);
                   },
                   "44 21 00"},
        ByteCase{"ZeroAddTransformIsWrittenInFull",
                   [](CExportSwf& w) { w.WriteAddColorTransform({}); }, "A4 00 00 00 00 00"},
        ByteCase{"AddTransformTerms",
                   [](CExportSwf& w) {
                       // The bits start with 1 for add terms, 0 for no multiply terms and the
                       // width 1001. Nine bits are needed because 255 takes eight and a sign:
                       // 011111111, 100000001, 000000001, 111111111.
                       SwfColorTransform t;
                       t.RedAdd = 255;
                       t.GreenAdd = -255;
                       t.BlueAdd = 1;
                       t.AlphaAdd = -1;
                       w.WriteAddColorTransform(t);
                   },
                   "A5 FF 01 00 FF C0"},
        // Flags, id 1, depth 2, unit scale, then a colour record with no terms.
        ByteCase{"PlainButtonRecord",
                   [](CExportSwf& w) { w.WriteButtonRecord(0x0F, 1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0); },
                   "0F 01 00 02 00 C9 00 00 40 00 01 00 04"},
        ByteCase{"ZeroRect", [](CExportSwf& w) { w.WriteRect(0, 0, 0, 0); }, "08 00"},
        ByteCase{"FrameSize550x400", [](CExportSwf& w) { w.WriteFrameSize(550, 400); },
                   "78 00 05 5F 00 00 0F A0 00"},
        ByteCase{"FrameRate", [](CExportSwf& w) { w.WriteFrameRate(12); }, "00 0C"},
        ByteCase{"FrameRateBeyondFixedPoint", [](CExportSwf& w) { w.WriteFrameRate(2147483647); }, "FF FF"},
        ByteCase{"RGB", [](CExportSwf& w) { w.WriteRGB(0x00332211); }, "11 22 33"},
        ByteCase{"RGBABelowZeroIsOpaque", [](CExportSwf& w) { w.WriteRGBA(0x00332211, -5); }, "11 22 33 FF"},
        ByteCase{"RGBAAbove255IsClear", [](CExportSwf& w) { w.WriteRGBA(0, 300); }, "00 00 00 00"},
        ByteCase{"RGBAHalf", [](CExportSwf& w) { w.WriteRGBA(0, 128); }, "00 00 00 7F"},
        ByteCase{"BackgroundColor", [](CExportSwf& w) { w.WriteSetBackgroundColor(0x00FF8000); }, "43 02 00 80 FF"},
        ByteCase{"TemplateTag", [](CExportSwf& w) { w.WriteTemplateTag(); }, "C4 0C 00 00 00 00"},
        ByteCase{"ShowFrameAndEnd", [](CExportSwf& w) { w.WriteShowFrame(); w.WriteEndTag(); }, "40 00 00 00"},
        ByteCase{"FrameLabel", [](CExportSwf& w) { w.WriteFrameLabel("go"); }, "C3 0A 67 6F 00"},
        ByteCase{"SingleSceneData", [](CExportSwf& w) { w.WriteSingleSceneData(); },
                   "BF 15 06 00 00 00 01 00 78 78 00 00"},
        ByteCase{"FileAttributesOnly",
                   [](CExportSwf& w) { w.WriteFileAttributesAndMetadata(0x01, "", "", false); },
                   "44 11 01 00 00 00"},
        ByteCase{"FileAttributesScriptThree",
                   [](CExportSwf& w) { w.WriteFileAttributesAndMetadata(0x01, "", "", true); },
                   "44 11 09 00 00 00"},
        ByteCase{"BodyLengthPatch",
                   [](CExportSwf& w) {
                       // The patched length counts from the marked start and includes its own two
                       // bytes: 2 + 1 = 3. The room for it must be written right after
                       // MarkBodyStart, as the patch overwrites what stands there.
                       w.MarkBodyStart();
                       w.WriteUI16(0);
                       w.WriteUI8(1);
                       w.PatchBodyLength(0);
                   },
                   "03 00 01"}),
    ByteCaseName());

TEST(BitCounts, MatchTheFieldWidths)
{
    // A signed field needs a sign bit, so even 0 takes one bit and 65535 takes 16 + 1. For -1 the
    // sign bit alone is enough, while -2 needs the two bits 10. An unsigned 0 needs no bits at
    // all.
    EXPECT_EQ(CExportSwf::SignedBitCount(0), 1);
    EXPECT_EQ(CExportSwf::SignedBitCount(1), 2);
    EXPECT_EQ(CExportSwf::SignedBitCount(-1), 1);
    EXPECT_EQ(CExportSwf::SignedBitCount(-2), 2);
    EXPECT_EQ(CExportSwf::SignedBitCount(65535), 17);
    EXPECT_EQ(CExportSwf::SignedBitCount(-65535), 17);
    EXPECT_EQ(CExportSwf::UnsignedBitCount(0), 0);
    EXPECT_EQ(CExportSwf::UnsignedBitCount(255), 8);
}

TEST(SceneData, OffsetsCountLeadingFramesAndTweens)
{
    BufferWriter w;
    w.doc.scenes = {{"A", 3}, {"B", 2}};
    w.doc.keyFrames = {{"one", 0}, {"", 0}, {"", 0}, {"two", 0}, {"", 0}};
    // Leading frames push back all labels and each scene but the first. Scene B starts at 2 + 3 =
    // 5, label "one" is at 2 + 0 and "two", the fourth key frame, at 2 + 3. Key frames without a
    // name get no entry.
    w.doc.leadingFrames = 2;
    w->WriteSceneAndFrameLabelData();
    // Long header even though short; scenes at 0 and 5; labels at 2 and 5.
    EXPECT_EQ(Hex(w.Written()), "BF 15 12 00 00 00 02 00 41 00 05 42 00 02 02 6F 6E 65 00 05 74 77 6F 00");

    BufferWriter tweens;
    tweens.doc.scenes = {{"S", 2}};
    // The number beside the name counts the tween frames after that key frame. The first key frame
    // fills frames 0 to 4, so "end" is at frame 5.
    tweens.doc.keyFrames = {{"", 4}, {"end", 0}};
    tweens->WriteSceneAndFrameLabelData();
    EXPECT_EQ(Hex(tweens.Written()), "BF 15 0A 00 00 00 01 00 53 00 01 05 65 6E 64 00");
}

TEST(Metadata, EscapesTextAndRemovesLineBreaks)
{
    // The pair \r\n is dropped without a space in its place, while the single \n at the end is
    // kept. The characters &, < and > are escaped; the single quotes in the description are not.
    std::string text = CExportSwf::MetadataText("A & B\r\n<1>\n", "Simple Title 'q'");
    EXPECT_EQ(text,
              "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
              "xmlns:dc='http://purl.org/dc/1.1'><dc:title>A &amp; B&lt;1&gt;\n</dc:title><dc:description>Simple "
              "Title 'q'</dc:description></rdf:Description></rdf:RDF>");
    // A title holding the description's placeholder stays as it is.
    EXPECT_NE(CExportSwf::MetadataText("Simple Description", "d").find("<dc:title>Simple Description</dc:title>"),
              std::string::npos);
}

TEST(Metadata, TagFollowsFileAttributesWithTheMetadataFlag)
{
    BufferWriter w(8);
    // The flags go in as 0 and come out as 0x10, since a title is present and sets the metadata
    // bit. In the cases with both texts empty, the bit stays clear and no second tag follows.
    w->WriteFileAttributesAndMetadata(0, "T", "", false);
    Bytes out = w.Written();
    EXPECT_EQ(Hex({out.begin(), out.begin() + 6}), "44 11 10 00 00 00");
    // The tag code is in the upper ten bits of the two header bytes, above the six length bits.
    EXPECT_EQ((out[6] | out[7] << 8) >> 6, 77);
    // The text is stored with a closing zero, which ends the tag.
    EXPECT_EQ(out.back(), 0);
    EXPECT_NE(std::string(out.begin(), out.end()).find("<dc:title>T</dc:title>"), std::string::npos);
}

}  // namespace
