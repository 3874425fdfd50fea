// Records and tags every writer writes through its primitive operations.
#include <algorithm>

#include "common/TextUtils.h"
#include "common/Xml.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfMessages.h"
#include "format/swf/SwfDocument.h"
#include "platform/CodePage.h"

// Without a document, text falls back on the code page of the platform.
int CExportSwf::TextCodePage() const { return m_Doc ? m_Doc->GetCodePage() : platform::GetCodePage(); }

void CExportSwf::Fail(const std::string& text)
{
    // The first failure wins: later ones change neither the text nor show another message. An
    // empty text marks the export as failed silently.
    if (m_Failed)
        return;
    m_Failed = true;
    m_Failure = text;
    if (!text.empty())
        swf_messages::Tell(text);
}

void CExportSwf::ResetExportCounters()
{
    m_BitCount = 0;
    m_SavedLength = 0;
    m_SavedBitCount = 0;
    m_BodyStart = 0;
    ClearFailure();
    // PatchFrameCount takes 0 here to mean that the header is still in memory.
    m_Flushed = 0;
    m_BitmapBytes = 0;
    m_FlushCount = 0;
    m_StreamOpen = 0;
    m_SoundBytes = 0;
    m_ScriptBytes = 0;
}

void CExportSwf::WriteRect(int left, int top, int right, int bottom)
{
    // One width serves all four values, so the largest decides. A frame of 550 by 400 pixels is
    // 11000 by 8000 twips; 11000 needs 14 bits and a sign, so each value takes 15.
    int bits = std::max({SignedBitCount(left), SignedBitCount(top), SignedBitCount(right), SignedBitCount(bottom)});
    WriteBits(bits, 5);
    WriteBits(left, bits);
    // The file order is left, right, top, bottom, unlike the order of the arguments.
    WriteBits(right, bits);
    WriteBits(top, bits);
    WriteBits(bottom, bits);
}

void CExportSwf::WriteMatrix(const SwfMatrix& m)
{
    FlushBits();
    // Scale depends on the HasScale setting, while rotation below is written when either skew is
    // not zero.
    if (!m.HasScale) {
        WriteBits(0, 1);
    } else {
        int bits = std::max(SignedBitCount(m.ScaleX), SignedBitCount(m.ScaleY));
        WriteBits(1, 1);
        WriteBits(bits, 5);
        WriteBits(m.ScaleX, bits);
        WriteBits(m.ScaleY, bits);
    }
    if (m.RotateSkew0 != 0 || m.RotateSkew1 != 0) {
        int bits = std::max(SignedBitCount(m.RotateSkew0), SignedBitCount(m.RotateSkew1));
        WriteBits(1, 1);
        WriteBits(bits, 5);
        WriteBits(m.RotateSkew0, bits);
        WriteBits(m.RotateSkew1, bits);
    } else {
        WriteBits(0, 1);
    }
    // Translation has no presence bit and must be written even when zero. The record may end
    // inside a byte, so callers flush before byte-sized data.
    int bits = std::max(SignedBitCount(m.TranslateX), SignedBitCount(m.TranslateY));
    WriteBits(bits, 5);
    WriteBits(m.TranslateX, bits);
    WriteBits(m.TranslateY, bits);
}

void CExportSwf::WriteAddColorTransform(const SwfColorTransform& t)
{
    FlushBits();
    WriteBits(1, 1);  // HasAddTerms
    WriteBits(0, 1);  // HasMultTerms
    // The width is fixed at 9 bits, enough for -255 to 255, and does not adapt to the terms given.
    const int bits = std::max(SignedBitCount(-255), SignedBitCount(255));
    WriteBits(bits, 4);
    WriteBits(t.RedAdd, bits);
    WriteBits(t.GreenAdd, bits);
    WriteBits(t.BlueAdd, bits);
    WriteBits(t.AlphaAdd, bits);
}

void CExportSwf::WriteButtonRecord(int stateFlags, int id, int depth, float scaleX, float scaleY, float rotateSkew0,
    float rotateSkew1, float translateX, float translateY, int redAdd, int greenAdd, int blueAdd, int alphaAdd)
{
    WriteUI8(stateFlags);
    WriteUI16(id);
    WriteUI16(depth);
    SwfMatrix matrix;
    matrix.ScaleX = static_cast<int32_t>(scaleX * 65536.0f);
    matrix.ScaleY = static_cast<int32_t>(scaleY * 65536.0f);
    matrix.RotateSkew0 = static_cast<int32_t>(rotateSkew0 * 65536.0f);
    matrix.RotateSkew1 = static_cast<int32_t>(rotateSkew1 * 65536.0f);
    // Pixels become twips with the fraction cut off: 2.48 is 49.6 twips and is written as 49.
    matrix.TranslateX = static_cast<int32_t>(translateX * 20.0f);
    matrix.TranslateY = static_cast<int32_t>(translateY * 20.0f);
    WriteMatrix(matrix);
    FlushBits();
    if (redAdd || greenAdd || blueAdd || alphaAdd) {
        SwfColorTransform colour;
        colour.RedAdd = static_cast<int16_t>(redAdd);
        colour.GreenAdd = static_cast<int16_t>(greenAdd);
        colour.BlueAdd = static_cast<int16_t>(blueAdd);
        colour.AlphaAdd = static_cast<int16_t>(alphaAdd);
        WriteAddColorTransform(colour);
    } else {
        // These bits follow the matrix's padding and equal an empty colour record; the 4 bits
        // state a term width of 1.
        WriteBits(0, 1);  // no add terms
        WriteBits(0, 1);  // no multiply terms
        WriteBits(1, 4);
    }
    // The next record starts on a byte.
    FlushBits();
}

void CExportSwf::WriteRGB(unsigned color)
{
    // Red sits in the lowest byte of the colour: 0x112233 is written as 33, 22, 11.
    WriteUI8(color & 0xFF);
    WriteUI8((color >> 8) & 0xFF);
    WriteUI8((color >> 16) & 0xFF);
}

void CExportSwf::WriteRGBA(unsigned color, int transparency)
{
    WriteRGB(color);
    // Transparency is the reverse of alpha: 0 writes 255, opaque, and anything from 255 up writes
    // 0.
    WriteUI8(255 - std::clamp(transparency, 0, 255));
}

// --- Header, frame, label and metadata tags -------------------------------

void CExportSwf::WriteFrameSize(int width, int height) { WriteRect(0, 0, width * 20, height * 20); }

// An 8.8 fixed-point rate: a rate past what it holds is written as the
// fastest it can say, not wrapped into a slow one.
void CExportSwf::WriteFrameRate(int framesPerSecond)
{
    // Multiplied as long long so that a huge rate can't overflow before the clamp. 24 gives 6144,
    // 255 gives 0xFF00, and 256 already stops at 0xFFFF; negative rates give 0.
    WriteUI16(static_cast<int>(std::clamp(static_cast<long long>(framesPerSecond) * 256, 0LL, 0xFFFFLL)));
}

void CExportSwf::WriteFrameCount(int count)
{
    WriteUI16(count);
    // Remembers the position after the two-byte field; both seek methods go back 2 from here, so
    // this must run before PatchFrameCount.
    m_FrameCountEnd = GetLength();
}

void CExportSwf::SeekToFrameCount() { PushPosition(m_FrameCountEnd - 2); }

void CExportSwf::SeekFileToFrameCount()
{
    // Saved by hand because this path skips PushPosition, yet PatchFrameCount ends it with
    // PopPosition as well.
    m_SavedLength = m_Length;
    m_SavedBitCount = m_BitCount;
    SeekFile(m_FrameCountEnd - 2);
}

void CExportSwf::PatchFrameCount(int count)
{
    // While nothing has been flushed the field can be patched in the buffer; afterwards it has to
    // be rewritten in the file.
    if (m_Flushed == 0) {
        SeekToFrameCount();
        WriteUI16(count);
        PopPosition();
    } else {
        SeekFileToFrameCount();
        WriteFileUI16(count);
        PopPosition();
    }
}

namespace {

// One line of text for the metadata: line breaks go.
std::string OneLine(std::string text)
{
    RemoveLineBreaks(text);
    return text;
}

}  // namespace

std::string CExportSwf::MetadataText(std::string title, std::string description)
{
    return "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
           "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/1.1'><dc:title>" +
           XmlEscape(OneLine(std::move(title))) + "</dc:title><dc:description>" +
           XmlEscape(OneLine(std::move(description))) +
           "</dc:description></rdf:Description></rdf:RDF>";
}

void CExportSwf::WriteFileAttributesAndMetadata(unsigned flags, const std::string& title,
                                                const std::string& description, bool as3)
{
    // Decided ahead of the first tag, because the attributes must announce the metadata that
    // follows. Flags of 1 with a title and AS3 become 0x19.
    bool metadata = !title.empty() || !description.empty();
    if (metadata)
        flags |= 0x10;
    if (as3)
        flags |= 0x08;
    BeginTag(kSwfTagFileAttributes);
    WriteUI32(flags);
    EndTag(0);
    if (!metadata)
        return;
    BeginTag(kSwfTagMetadata);
    WriteString(MetadataText(title, description), 1);
    EndTag(0);
}

void CExportSwf::WriteSetBackgroundColor(unsigned color)
{
    BeginTag(kSwfTagSetBackgroundColor);
    WriteRGB(color);
    EndTag(0);
}

void CExportSwf::WriteTemplateTag()
{
    BeginTag(kSwfTagTemplate);
    WriteUI32(0);
    EndTag(0);
}

void CExportSwf::WriteSceneAndFrameLabelData()
{
    // With no document there are zero scenes, so the walk below doesn't reach m_Doc.
    int scenes = m_Doc ? m_Doc->GetSceneCount() : 0;
    int leading = m_Doc ? m_Doc->GetLeadingFrames() : 0;
    BeginTag(kSwfTagDefineSceneAndFrameLabelData);
    WriteU30(scenes);

    // Walks the key frames scene by scene; `visit` sees each key frame's
    // first frame number.
    auto walk = [&](auto sceneStart, auto keyFrame) {
        int frame = 0;
        int k = 0;
        int slots = 0;
        for (int i = 0; i < scenes; ++i) {
            sceneStart(i, frame);
            // Leading frames count toward the first scene, which still starts at 0. With 2 leading
            // frames and key frames of 4 and 0 tweens, the key frames fall on 2 and 7 and the next
            // scene starts at 8.
            if (i == 0)
                frame += leading;
            // slots is a running total and k carries on across scenes, since key frames are
            // numbered through the whole document.
            slots += m_Doc->GetSceneFrameCount(i);
            for (; k < slots; ++k) {
                keyFrame(k, frame);
                frame += m_Doc->GetKeyFrameTweenCount(k) + 1;
            }
        }
    };
    // The label count precedes the labels, so one walk counts and another writes. Both must skip
    // the same empty labels.
    int labels = 0;
    walk(
        [&](int scene, int frame) {
            WriteU30(frame);
            WriteString(m_Doc->GetSceneName(scene), 1);
        },
        [&](int k, int) { labels += m_Doc->GetKeyFrameLabel(k).empty() ? 0 : 1; });
    WriteU30(labels);
    walk([](int, int) {},
         [&](int k, int frame) {
             std::string label = m_Doc->GetKeyFrameLabel(k);
             if (!label.empty()) {
                 WriteU30(frame);
                 WriteString(label, 1);
             }
         });
    EndTag(1);
}

void CExportSwf::WriteSingleSceneData()
{
    BeginTag(kSwfTagDefineSceneAndFrameLabelData);
    // One scene, starting at frame 0, with its name, then a label count of 0.
    WriteU30(1);
    WriteU30(0);
    WriteString("xx", 1);
    WriteU30(0);
    EndTag(1);
}

void CExportSwf::WriteShowFrame()
{
    BeginTag(kSwfTagShowFrame);
    EndTag(0);
}

void CExportSwf::WriteFrameLabel(std::string_view label)
{
    BeginTag(kSwfTagFrameLabel);
    WriteString(label, 1);
    EndTag(0);
}

// Code 0 and length 0 share one 16-bit header, which ends a tag list.
void CExportSwf::WriteEndTag() { WriteUI16(0); }

// There is a single mark: a second call replaces the first, so marked bodies can't be nested.
void CExportSwf::MarkBodyStart() { m_BodyStart = GetLength(); }

void CExportSwf::PatchBodyLength(int zero)
{
    // The length runs from the mark and includes the two bytes patched here. A nonzero argument
    // writes 0 instead.
    int length = zero ? 0 : GetLength() - m_BodyStart;
    PushPosition(m_BodyStart);
    WriteUI16(length);
    PopPosition();
}
