/*
 * Builds small shapes, tweens and morphs from model objects, writes them as SWF tags and checks
 * what a player would read back. Decode and DecodeMorph walk a tag field by field and keep what
 * the tests compare, above all bounds, style tables and edge records. Coordinates are pixels in
 * the model and twips in the file, hence the factor 20 throughout. Writing a shape also leaves its
 * export id on the model record, so the order in which tags are written matters and is checked.
 * Later tests cover bitmap files that cannot be read and the filters of a placement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "SwfBitReader.h"
#include "SwfTestSupport.h"
#include "export/swf/ShapeTags.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

using namespace swf_test;

namespace {

// A 100 x 50 pixel shape placed at (10, 20), with its vertices relative to that place. Both
// objects belong to this struct, and the record is made from a raw pointer to the definition.
struct Square {
    Square(int filled, int border, int closed = 1)
    {
        definition = std::make_unique<NSidedShape>("Shape", closed);
        record = std::make_unique<NSidedByFrame>(definition.get(), 0x3080E0, border, 0x202020, filled);
        record->m_X = 10;
        record->m_Y = 20;
        record->AddLineVertex(0, 0, 0);
        record->AddLineVertex(100, 0, 0);
        record->AddLineVertex(100, 50, 0);
        record->AddLineVertex(0, 50, 0);
    }
    // The record goes first, as it was given a pointer to the definition.
    ~Square() { record.reset(); }
    std::unique_ptr<NSidedShape> definition;
    std::unique_ptr<NSidedByFrame> record;
};

struct DecodedShape {
    int code = 0, id = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
    // A type of -1 means that no fill was read, as 0 is the solid fill.
    int fillCount = 0, fillType = -1;
    int lineCount = 0, lineWidth = 0;
    int fillBits = 0, lineBits = 0;
    std::vector<ShapeRecord> records;
};

// A DefineShape3 with at most one fill (solid or gradient) and one line.
DecodedShape Decode(const Bytes& bytes)
{
    DecodedShape d;
    BitReader r(bytes);
    const int header = r.UI16();
    d.code = header >> 6;
    // A length field of 0x3F marks a long header, whose real length follows in 32 bits; it is
    // skipped as two halves.
    if ((header & 0x3F) == 0x3F)
        r.UI16(), r.UI16();
    d.id = r.UI16();
    const int n = static_cast<int>(r.U(5));
    d.left = r.S(n), d.right = r.S(n), d.top = r.S(n), d.bottom = r.S(n);
    d.fillCount = r.UI8();
    if (d.fillCount) {
        d.fillType = r.UI8();
        // Anything but a solid fill is read as a gradient, so a bitmap fill must not be passed to
        // this decoder.
        if (d.fillType == 0x00) {
            for (int i = 0; i < 4; ++i)
                r.UI8();
        } else {
            // The matrix starts on a byte boundary. Scale and rotation are each present only when
            // their flag bit is set, while the translation is there in any case.
            r.Align();
            if (r.U(1)) {
                const int b = static_cast<int>(r.U(5));
                r.S(b), r.S(b);
            }
            if (r.U(1)) {
                const int b = static_cast<int>(r.U(5));
                r.S(b), r.S(b);
            }
            const int b = static_cast<int>(r.U(5));
            r.S(b), r.S(b);
            const int bands = r.UI8();
            // Five bytes a band: its position and RGBA.
            for (int i = 0; i < bands * 5; ++i)
                r.UI8();
        }
    }
    d.lineCount = r.UI8();
    if (d.lineCount) {
        d.lineWidth = r.UI16();
        for (int i = 0; i < 4; ++i)
            r.UI8();
    }
    r.Align();
    d.fillBits = static_cast<int>(r.U(4));
    d.lineBits = static_cast<int>(r.U(4));
    d.records = ReadShapeRecords(r, d.fillBits, d.lineBits);
    return d;
}

class ShapeTags : public testing::Test {
protected:
    // Declared first, so it is set up before the document host and taken down after it.
    CScopedMainFrameState main;
    CScopedDocumentHost host;
};

TEST_F(ShapeTags, UnfilledWidthThreeHasOnlyALineAndWiderBounds)
{
    Square s(0, 3);
    BufferWriter w;
    WriteDefineFrameShape(*w, *s.record, 7, SwfShapeTransform{});
    DecodedShape d = Decode(w.Written());
    EXPECT_EQ(d.code, 32);
    EXPECT_EQ(d.id, 7);
    EXPECT_EQ(s.record->m_ExportId, 7);
    CRect box;
    s.record->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    // The pad of 50 twips is half the 60-twip line, 30, plus 20 more.
    EXPECT_EQ(d.left, box.left * 20 - 50);
    EXPECT_EQ(d.top, box.top * 20 - 50);
    EXPECT_EQ(d.right, box.right * 20 + 50);
    EXPECT_EQ(d.bottom, box.bottom * 20 + 50);
    EXPECT_EQ(d.fillCount, 0);
    EXPECT_EQ(d.lineCount, 1);
    EXPECT_EQ(d.lineWidth, 60);
    EXPECT_EQ(d.fillBits, 0);
    EXPECT_EQ(d.lineBits, 1);
    ASSERT_FALSE(d.records.empty());
    // The fill flag is set although the shape has no fill. With an index width of 0 it adds no
    // index bits, and no fill gets selected.
    EXPECT_EQ(d.records[0].flags,
              CExportSwf::kStyleLineStyle | CExportSwf::kStyleFillStyle1 | CExportSwf::kStyleMoveTo);
    EXPECT_EQ(d.records[0].line, 1);
}

TEST_F(ShapeTags, FilledSquareWalksItsAbsolutePointsAndCloses)
{
    Square s(1, 0);
    BufferWriter w;
    WriteDefineFrameShape(*w, *s.record, 3, SwfShapeTransform{});
    DecodedShape d = Decode(w.Written());
    EXPECT_EQ(d.fillCount, 1);
    EXPECT_EQ(d.fillType, 0x00);
    EXPECT_EQ(d.lineCount, 0);
    EXPECT_EQ(d.records[0].flags, CExportSwf::kStyleFillStyle1 | CExportSwf::kStyleMoveTo);
    EXPECT_EQ(d.records[0].fill1, 1);
    // The square starts at its translation (10, 20) pixels.
    EXPECT_EQ(d.records[0].x, 200);
    EXPECT_EQ(d.records[0].y, 400);
    int x = d.records[0].x, y = d.records[0].y, edges = 0;
    for (const ShapeRecord& r : d.records)
        if (r.kind == ShapeRecord::Straight)
            x += r.x, y += r.y, ++edges;
    // Three edges between the vertices and one that closes; the sum of their deltas has to bring
    // the pen back to its start.
    EXPECT_EQ(edges, 4);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 400);
}

TEST_F(ShapeTags, OffsetAndMatrixMoveThePoints)
{
    Square s(1, 0);
    SwfShapeTransform t;
    t.ox = 10, t.oy = 20;
    t.xx = 2.0f;
    SwfOutline o = FrameShapeOutline(*s.record, 0, 0, t);
    ASSERT_EQ(o.Vertices.size(), 4u);
    // The offset is taken off before the matrix is applied: (110 - 10) * 2 * 20 = 4000. In the
    // other order it would be (220 - 10) * 20 = 4200.
    EXPECT_EQ(o.Vertices[1].X, 4000);
    EXPECT_EQ(o.Vertices[2].Y, 1000);
    EXPECT_TRUE(o.Closed);
}

TEST_F(ShapeTags, OpenShapeIsMarkedOpenAndShadowBodyKeepsOnlyTheFill)
{
    Square s(1, 2, 0);
    EXPECT_FALSE(FrameShapeOutline(*s.record, 0, 0, {}).Closed);
    BufferWriter w;
    // The border of 2 must leave no line style behind, only the fill.
    WriteDefineSolidShape(*w, *s.record, 5, SwfShapeTransform{});
    DecodedShape d = Decode(w.Written());
    EXPECT_EQ(d.fillCount, 1);
    EXPECT_EQ(d.lineCount, 0);
}

}  // namespace

#include "../model/TweenScenes.h"
#include "model/tween/TweenShapeWV.h"

namespace {

TEST_F(ShapeTags, TweenOutlineStartsAtTheStartShapeAndMovesWithTheTween)
{
    tweenscenes::Morph m({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    m.start->m_X = 10;
    m.start->m_Y = 20;
    m.end->m_X = 110;
    m.end->m_Y = 20;
    // With one in-between the steps are 0 for the start shape, 1 halfway and 2 for the end shape.
    CTweenShapeWV tween(&host, 1, 0xFFFFFF, m.start.get(), 1, m.end.get(), 0);
    tween.Build();
    const SwfOutline first = TweenShapeOutline(tween, 0, 0, 0);
    const SwfOutline still = FrameShapeOutline(*m.start, 0, 0, {});
    ASSERT_EQ(first.Vertices.size(), still.Vertices.size());
    EXPECT_EQ(first.StoredOrder, still.StoredOrder);
    for (size_t i = 0; i < still.Vertices.size(); ++i) {
        EXPECT_EQ(first.Vertices[i].X, still.Vertices[i].X) << i;
        EXPECT_EQ(first.Vertices[i].Y, still.Vertices[i].Y) << i;
    }
    const SwfOutline half = TweenShapeOutline(tween, 1, 100, 0);
    // The shape travels 100 pixels, so step 1 has moved it by 50 * 20 = 1000 twips; the origin of
    // 100 passed in is then taken off.
    EXPECT_EQ(half.Vertices[0].X, still.Vertices[0].X + 50 * 20 - 100);

    // The key step is written first, under id 10, so that the write of step 1 below gets its
    // chance to replace the id on the start record.
    BufferWriter keyStep;
    WriteDefineTweenShape(*keyStep, tween, 10, 0, 0, 0);
    BufferWriter w;
    WriteDefineTweenShape(*w, tween, 11, 1, 0, 0);
    DecodedShape d = Decode(w.Written());
    EXPECT_EQ(d.id, 11);
    // The key frame's record keeps its first step's shape: a button's state
    // is placed with it, not with an in-between's.
    EXPECT_EQ(m.start->m_ExportId, 10);
    EXPECT_EQ(d.fillCount, 1);
    // This tag was written with origin 0 and the outline with 100, so the difference is added
    // back.
    EXPECT_EQ(d.records[0].x, half.Vertices[0].X + 100);
}

}  // namespace

#include "export/swf/MorphTags.h"
#include "model/gradient/Gradient.h"

namespace {

struct DecodedMorph {
    int offset = 0;
    // Byte positions just behind the offset field and at the end edges; their distance is what the
    // offset field must hold.
    size_t offsetEnd = 0, endEdgesAt = 0;
    int fillCount = 0, bands = 0;
    uint32_t fillRgba[2] = {}, lineRgba[2] = {};  // solid fill and line, start and end
    int lineWidth[2] = {};
    int bounds[2][4] = {};  // start and end: left, right, top, bottom
    std::vector<ShapeRecord> start, end;
};

// The first byte read ends up on top, so red is in the highest byte and alpha in the lowest.
uint32_t ReadRgba(BitReader& r)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint32_t>(r.UI8());
    return v;
}

DecodedMorph DecodeMorph(const Bytes& b)
{
    DecodedMorph d;
    BitReader r(b);
    const int header = r.UI16();
    if ((header & 0x3F) == 0x3F)
        r.UI16(), r.UI16();
    r.UI16();
    for (int rect = 0; rect < 2; ++rect) {
        r.Align();
        const int n = static_cast<int>(r.U(5));
        for (int i = 0; i < 4; ++i)
            d.bounds[rect][i] = r.S(n);
    }
    d.offset = r.UI16() | (r.UI16() << 16);
    // The offset counts from the byte after its own field, so that position is kept for the tests.
    d.offsetEnd = r.BytePosition();
    d.fillCount = r.UI8();
    if (d.fillCount) {
        const int type = r.UI8();
        if (type == 0) {
            d.fillRgba[0] = ReadRgba(r);
            // A morph style holds its start and end values side by side, here two colours in a
            // row, and below two widths and then two colours for the line.
            d.fillRgba[1] = ReadRgba(r);
        } else {
            // Two matrices, start and then end, each on its own byte boundary.
            for (int m = 0; m < 2; ++m) {
                r.Align();
                for (int part = 0; part < 2; ++part)
                    if (r.U(1)) {
                        const int n = static_cast<int>(r.U(5));
                        r.S(n), r.S(n);
                    }
                const int n = static_cast<int>(r.U(5));
                r.S(n), r.S(n);
            }
            d.bands = r.UI8();
            // Ten bytes a band, as each one has a position and RGBA for the start and again for
            // the end.
            for (int i = 0; i < d.bands * 10; ++i)
                r.UI8();
        }
    }
    EXPECT_EQ(r.UI8(), 1);  // one line style
    d.lineWidth[0] = r.UI16();
    d.lineWidth[1] = r.UI16();
    d.lineRgba[0] = ReadRgba(r);
    d.lineRgba[1] = ReadRgba(r);
    r.Align();
    const int fillBits = static_cast<int>(r.U(4)), lineBits = static_cast<int>(r.U(4));
    d.start = ReadShapeRecords(r, fillBits, lineBits);
    // The end edges start on a byte boundary, the only kind of place a byte offset can name.
    r.Align();
    d.endEdgesAt = r.BytePosition();
    // Both index widths are 0 here: the end edges carry no styles, as those come from the start
    // edges.
    EXPECT_EQ(r.U(8), 0u);
    d.end = ReadShapeRecords(r, 0, 0);
    return d;
}

// Counts only what moves the pen by drawing. The edges of a morph are matched one by one, so both
// ends need the same number.
int CountEdges(const std::vector<ShapeRecord>& records)
{
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const ShapeRecord& r) {
        return r.kind == ShapeRecord::Straight || r.kind == ShapeRecord::Curved;
    }));
}

TEST_F(ShapeTags, MorphOfAnOutlinedFilledTweenWalksTwiceAtBothEnds)
{
    tweenscenes::Morph m({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    m.start->m_BorderThickness = 2;
    m.end->m_BorderThickness = 2;
    m.end->m_X = 50;
    CTweenShapeWV tween(&host, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
    tween.Build();
    BufferWriter w;
    WriteDefineMorphShape(*w, tween, 6, 0, 0);
    Bytes b = w.Written();
    DecodedMorph d = DecodeMorph(b);
    EXPECT_EQ(static_cast<size_t>(d.offset), d.endEdgesAt - d.offsetEnd);
    EXPECT_EQ(m.start->m_ExportId, 6);
    // The four edges are walked twice, first with the line and then with the fill, which makes
    // eight.
    EXPECT_EQ(CountEdges(d.start), 8);
    EXPECT_EQ(CountEdges(d.end), 8);
    EXPECT_EQ(d.start[0].flags, CExportSwf::kStyleLineStyle | CExportSwf::kStyleMoveTo);
    // Record 0 is itself a style change, so the search starts behind it. The record found has no
    // move flag, because the first walk closed and left the pen where the second one starts.
    const auto fillSwitch = std::find_if(d.start.begin() + 1, d.start.end(),
                                         [](const ShapeRecord& r) { return r.kind == ShapeRecord::StyleChange; });
    ASSERT_NE(fillSwitch, d.start.end());
    EXPECT_EQ(fillSwitch->flags, CExportSwf::kStyleFillStyle0);
    EXPECT_EQ(fillSwitch->fill0, 1);
    EXPECT_EQ(d.end[0].flags, CExportSwf::kStyleMoveTo);
    // The end shape stands 50 pixels to the right, which is 1000 twips.
    EXPECT_EQ(d.end[0].x, d.start[0].x + 50 * 20);
}

TEST_F(ShapeTags, MorphWithoutOutlineFillsInOneWalkAndKeepsFifteenBands)
{
    tweenscenes::Morph m({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    auto gradient = [] {
        auto g = std::make_unique<CGradient>();
        for (int i = 0; i < 20; ++i) {
            auto band = std::make_unique<CGradientBand>();
            // Spreads the twenty bands evenly from 0 to 1.
            band->m_Position = static_cast<float>(i) / 19.0f;
            band->m_Transparency = 100;
            g->AddBand(std::move(band));
        }
        return g;
    };
    // release() gives up ownership, so from here on the gradient is the shape's and not this
    // function's.
    m.start->SetGradient(gradient().release());
    m.end->SetGradient(gradient().release());
    CTweenShapeWV tween(&host, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
    tween.Build();
    // Set by hand after Build, so that the writer sees more bands than the fifteen it may store.
    tween.m_nGradientBands = 20;
    BufferWriter w(8);
    WriteDefineMorphShape(*w, tween, 6, 0, 0);
    DecodedMorph d = DecodeMorph(w.Written());
    EXPECT_EQ(d.bands, 15);
    // Without an outline one walk is enough, and its first record selects line, fill and start
    // point together.
    EXPECT_EQ(CountEdges(d.start), 4);
    EXPECT_EQ(CountEdges(d.end), 4);
    EXPECT_EQ(d.start[0].flags,
              CExportSwf::kStyleLineStyle | CExportSwf::kStyleFillStyle0 | CExportSwf::kStyleMoveTo);
    EXPECT_EQ(MergedBandTransparency(100, 0), 100);
    // The second argument takes a share in 256ths of what is left up to 255: 155 * 128 >> 8 is 77,
    // so the result is 177.
    EXPECT_EQ(MergedBandTransparency(100, 128), 100 + (155 * 128 >> 8));
}

// The shadow of a filled tween is one fill in the shadow colour, its line
// hidden, and both ends drawn moved by the offset.
TEST_F(ShapeTags, ShadowMorphOfAFilledTweenIsTheShadowColourMovedByItsOffset)
{
    tweenscenes::Morph m({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    m.start->m_BorderThickness = 2;
    m.end->m_BorderThickness = 2;
    m.end->m_X = 50;
    m.definition->SetShadow(true);
    m.definition->SetShadowColor(0x112233);
    m.definition->SetShadowTransparency(64);
    m.definition->SetShadowOffsetX(3);
    m.definition->SetShadowOffsetY(4);
    CTweenShapeWV tween(&host, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
    tween.Build();
    BufferWriter plain, shadow;
    WriteDefineMorphShape(*plain, tween, 6, 0, 0);
    WriteDefineMorphShadow(*shadow, tween, 7, 0, 0);
    const DecodedMorph p = DecodeMorph(plain.Written());
    const DecodedMorph d = DecodeMorph(shadow.Written());
    // The shadow was written last, so its id has replaced the 6 of the plain morph.
    EXPECT_EQ(m.start->m_ExportId, 7);
    EXPECT_EQ(static_cast<size_t>(d.offset), d.endEdgesAt - d.offsetEnd);
    ASSERT_EQ(d.fillCount, 1);
    // The colour is kept blue-green-red and written red first.
    const uint32_t shade = (0x332211u << 8) | static_cast<uint32_t>(255 - 64);
    for (int end = 0; end < 2; ++end) {
        EXPECT_EQ(d.fillRgba[end], shade) << end;
        EXPECT_EQ(d.lineWidth[end], 0) << end;
        EXPECT_EQ(d.lineRgba[end] >> 8, 0x332211u) << end;
        // The plain morph of the same tween does have an outline, so the zero width above belongs
        // to the shadow and not to the scene.
        EXPECT_GT(p.lineWidth[end], 0) << end;
    }
    // One walk, fill selected from the first record, none repeated.
    EXPECT_EQ(CountEdges(d.start), 4);
    EXPECT_EQ(CountEdges(d.end), 4);
    EXPECT_EQ(d.start[0].flags,
              CExportSwf::kStyleLineStyle | CExportSwf::kStyleFillStyle0 | CExportSwf::kStyleMoveTo);
    EXPECT_EQ(d.start[0].x, p.start[0].x + 3 * 20);
    EXPECT_EQ(d.start[0].y, p.start[0].y + 4 * 20);
    EXPECT_EQ(d.end[0].x, p.end[0].x + 3 * 20);
    EXPECT_EQ(d.end[0].y, p.end[0].y + 4 * 20);
}

// Each end's box gets the pads of its own outline width; a zoomed tween
// gets 40 more on every side; the shadow's boxes move by its offset only.
TEST_F(ShapeTags, MorphBoundsArePaddedByOutlineZoomAndShadowOffset)
{
    struct Case {
        int startWidth, endWidth;
        bool zoomed;
        int startPad[4], endPad[4];  // left, right, top, bottom, outward
    };
    // No outline gives 20 on each side, a width of 2 gives 40 and a width of 3 gives 50. A width
    // of 1 is uneven, 40 at the left and top but 20 at the right and bottom. The zoomed row has 40
    // on top of that: 80 at the start and 60 at the end.
    const Case cases[] = {
        {0, 0, false, {20, 20, 20, 20}, {20, 20, 20, 20}},
        {1, 3, false, {40, 20, 40, 20}, {50, 50, 50, 50}},
        {2, 0, true, {80, 80, 80, 80}, {60, 60, 60, 60}},
    };
    for (const Case& c : cases) {
        tweenscenes::Morph m({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
        m.start->m_BorderThickness = c.startWidth;
        m.end->m_BorderThickness = c.endWidth;
        m.end->m_X = 50;
        m.definition->SetShadow(true);
        m.definition->SetShadowOffsetX(3);
        m.definition->SetShadowOffsetY(-4);
        CTweenShapeWV tween(&host, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
        // The zoom is set before Build, so the tween is built with it.
        if (c.zoomed)
            tween.m_ZoomOverride[0] = 1.5f, tween.m_ZoomOverride[1] = 1.5f;
        tween.Build();
        // An origin other than zero, with a different sign on each axis, so that one added instead
        // of subtracted would show.
        const int x0 = 100, y0 = -60;
        BufferWriter plain, shadow;
        WriteDefineMorphShape(*plain, tween, 6, x0, y0);
        WriteDefineMorphShadow(*shadow, tween, 7, x0, y0);
        const DecodedMorph p = DecodeMorph(plain.Written());
        const DecodedMorph s = DecodeMorph(shadow.Written());
        for (int end = 0; end < 2; ++end) {
            PixelRect box;
            // Step 0 is the start shape and GetCount() + 1 the end shape, behind the last
            // in-between.
            tween.GetFrameBoundsWithEffects(box, IntPoint{}, 1.0f, end ? tween.GetCount() + 1 : 0);
            const int* pad = end ? c.endPad : c.startPad;
            const int want[4] = {box.left * 20 - x0 - pad[0], box.right * 20 - x0 + pad[1],
                                 box.top * 20 - y0 - pad[2], box.bottom * 20 - y0 + pad[3]};
            // The shadow's pad does not depend on the outline width, as its line is hidden: 20,
            // and 40 more when zoomed.
            const int zoomPad = c.zoomed ? 40 : 0;
            const float zoom = c.zoomed ? 1.5f : 1.0f;
            // The shadow offset grows with the zoom: 3 and -4 pixels are 60 and -80 twips, and at
            // 1.5 they are 90 and -120.
            const int dx = static_cast<int>(3 * zoom * 20), dy = static_cast<int>(-4 * zoom * 20);
            const int shadowWant[4] = {box.left * 20 - x0 - 20 - zoomPad + dx, box.right * 20 - x0 + 20 + zoomPad + dx,
                                       box.top * 20 - y0 - 20 - zoomPad + dy, box.bottom * 20 - y0 + 20 + zoomPad + dy};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(p.bounds[end][i], want[i]) << c.startWidth << "/" << c.endWidth << " end " << end << " side " << i;
                EXPECT_EQ(s.bounds[end][i], shadowWant[i]) << c.startWidth << " shadow end " << end << " side " << i;
            }
        }
    }
}

// A morph and its shadow written from the two ends the plan's check kept are
// the bytes of those built again, at the origin and away from it, with a
// curve among the edges.
TEST_F(ShapeTags, MorphFromTheKeptEndsIsTheMorphBuiltAgain)
{
    tweenscenes::Morph m({{0, 0}, {100, 0}, {100, 50}});
    m.start->AddCurveVertex(0, 50, 30, 80, 0);
    // The end starts as a copy of the start, so both have the same vertices and the curve; only
    // then is it changed and moved.
    m.end.reset(static_cast<NSidedByFrame*>(m.start->Clone()));
    m.MoveEnd(1, 140, 20);
    m.end->m_X = 50;
    m.definition->SetShadow(true);
    m.definition->SetShadowOffsetX(3);
    m.definition->SetShadowOffsetY(4);
    CTweenShapeWV tween(&host, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
    tween.Build();
    MorphEnds ends;
    // The check fills the ends as it goes. They are of use only if it succeeds, so a failure stops
    // the test.
    ASSERT_TRUE(MorphEdgesFit(tween, &ends));
    // Makes sure that a curve really is among the kept vertices; without one the comparison below
    // would cover straight edges alone.
    ASSERT_TRUE(std::any_of(ends[0].Vertices.begin(), ends[0].Vertices.end(),
                            [](const SwfOutlineVertex& v) { return v.Curve; }));
    // The check was given no origin, so the writer has to apply it to the kept ends itself. The
    // same ends serve every write in both rounds, and a writer that shifted them in place would
    // spoil the ones after it.
    for (const auto& [x0, y0] : {std::pair{0, 0}, {370, -120}}) {
        BufferWriter built, kept, builtShadow, keptShadow;
        WriteDefineMorphShape(*built, tween, 6, x0, y0);
        WriteDefineMorphShape(*kept, tween, 6, x0, y0, &ends);
        WriteDefineMorphShadow(*builtShadow, tween, 7, x0, y0);
        WriteDefineMorphShadow(*keptShadow, tween, 7, x0, y0, &ends);
        EXPECT_EQ(kept.Written(), built.Written()) << "origin " << x0 << ", " << y0;
        EXPECT_EQ(keptShadow.Written(), builtShadow.Written()) << "origin " << x0 << ", " << y0;
    }
}

}  // namespace

#include <fstream>

#include "export/swf/BitmapTags.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace {

TEST(BitmapFiles, UnreadableBitmapAbandonsTheExportWithOneMessage)
{
    platform::ScopedMessageRecorder messages;
    const auto path = platform::TempFolder() / "pellwick-not-a.bmp";
    // The stream is a temporary, so the file is closed at the end of this statement, before it is
    // read.
    std::ofstream(path, std::ios::binary) << "this is no bitmap";
    BufferWriter w;
    WriteDefineBitsJpeg2(*w, 3, path.string(), "not-a.bmp", 80);
    // A second bitmap on a writer that has already failed must stay silent, or the user would get
    // one message for each picture.
    WriteDefineBitsJpeg2(*w, 4, path.string(), "not-a.bmp", 80);
    EXPECT_TRUE(w->Failed());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("This file cannot be exported to swf -- not-a.bmp"), std::string::npos);
    EXPECT_EQ(messages.LastText().find('@'), std::string::npos);
    std::filesystem::remove(path);
}

TEST(BitmapFiles, MissingBitmapSaysItCannotBeOpened)
{
    platform::ScopedMessageRecorder messages;
    BufferWriter w;
    // A file that cannot be opened gets its own message, different from that for a file that opens
    // but holds no bitmap.
    WriteDefineBitsJpeg2(*w, 3, "/nonexistent/picture.bmp", "picture.bmp", 80);
    EXPECT_TRUE(w->Failed());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("Can't open bmp file -- picture.bmp"), std::string::npos);
}

}  // namespace

#include "export/swf/PlacementTags.h"
#include "model/action/Action.h"
#include "model/effect/Effect.h"

namespace {

// A filter that writes its id and the time it was asked for, in 256ths.
struct TimeFilter : CEffect {
    bool WritesSwfFilter() const override { return true; }
    void WriteSwfFilter(CExportSwf& w, float time) const override
    {
        w.WriteUI8(0x02);
        // A time of 0.5 is written as 128. A time of 1.0 would be 256, one more than a byte holds,
        // so the bytes are checked only at 0.5.
        w.WriteUI8(static_cast<int>(time * 256.0f));
    }
};

TEST_F(ShapeTags, PlacementFiltersRunAtTheirPlaceInTheSpan)
{
    tweenscenes::Morph m({{0, 0}, {100, 0}, {100, 50}});
    m.definition->AddFilterEffectV8(new TimeFilter);
    m.definition->SetBlendMode(3);
    CTweenShapeWV tween(&host, 1, 0xFFFFFF, m.start.get(), 1, m.end.get(), 0);
    m.definition->m_FilterFrameSpan = 5;
    CTweenPlacement placement(&tween, 2);
    // A span of 5 frames has 4 steps, so frame 2 is at 2 / 4.
    EXPECT_FLOAT_EQ(placement.FilterTime(), 0.5f);
    // Frame 9 lies beyond the span and stays at its end.
    EXPECT_FLOAT_EQ(CTweenPlacement(&tween, 9).FilterTime(), 1.0f);
    // A span of one frame has no steps to divide by, and the time is 0 whatever the frame.
    m.definition->m_FilterFrameSpan = 1;
    EXPECT_FLOAT_EQ(CTweenPlacement(&tween, 9).FilterTime(), 0.0f);
    m.definition->m_FilterFrameSpan = 5;
    BufferWriter w;
    w->WritePlaceObject3Effects(1, &placement);
    // Flags 0x0301, depth, one filter (id 2 at 128/256), blend mode 3.
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("88 11 01 03 01 00 01 02 80 03")));
    // A shape is no clip: no clip actions.
    EXPECT_FALSE(placement.HasClipActions());
}

}  // namespace
