/*
 * Checks vector shapes from their saved text through geometry, editing and SVG output. A
 * definition holds one entry per vertex, a per-frame record holds the positions and points back at
 * those entries, and use counts tie the two together. Most fixtures therefore destroy the records
 * before the definitions they refer to. The record tests feed hand-written text at chosen format
 * versions or save, load and compare, while the geometry and edit tests mostly work on small
 * outlines whose results can be worked out by hand. Many of those first set up a main frame state,
 * from which settings such as the grid and the handle size are taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "common/geometry/CubicBezier.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "render/polygon/ShapeFootPrint.h"

namespace {

// A movie owning one drawn shape definition with a per-frame record.
struct DrawnShape {
    DrawnShape()
    {
        definition = new NSidedShape("Shape 1", 1);
        movie.AddShapeParent(definition);
        record = std::make_unique<NSidedByFrame>(definition, 0x112233, 1, 0x445566, 1);
    }
    ~DrawnShape()
    {
        // The record's vertices point at entries of the definition, so it has to go before the
        // movie's contents do.
        record.reset();
        movie.DeleteContents();
    }
    CZevMovie movie;
    NSidedShape* definition;
    std::unique_ptr<NSidedByFrame> record;
    platform::ScopedMessageRecorder messages;
};

// Saves the definition ahead of the record, the order in which the round trip reads them back.
// Failed saves are reported here, so callers need only look at the text.
std::string WriteBoth(CZevMovie& movie, CShapeParent& definition, ShapeByFrame& record)
{
    RecordWriting w(movie);
    EXPECT_EQ(definition.Save(w.writer, 1), 1);
    EXPECT_EQ(record.Save(w.writer, 1), 1);
    return w.Text();
}

TEST(VectorShapeRecords, DrawnShapeRoundTripsExactly)
{
    DrawnShape s;
    s.definition->SetMorphHint(1);
    s.record->AddLineVertex(0, 0, 0);
    s.record->AddCurveVertex(10, 0, 5, -4.5f, 0);
    s.record->AddLineVertex(10, 10, 1);
    // These fractions are exact in binary, so writing and reading them as text cannot introduce a
    // rounding difference of its own.
    s.record->m_X = 3.5f;
    s.record->m_fBorderScale = 0.25f;
    s.record->m_nLineStyle = 2;
    s.record->m_fBitmapSkew1 = 0.5f;
    const std::string text = WriteBoth(s.movie, *s.definition, *s.record);

    CZevMovie target;
    RecordReading r(text, target);
    std::string tag;
    // Load starts after the record's tag. The caller reads the tag first, because the tag decides
    // which class to create.
    r.reader.ReadLine(tag);
    ASSERT_EQ(tag, "$np$");
    auto* definition = new NSidedShape;
    target.AddShapeParent(definition);
    ASSERT_EQ(definition->Load(r.reader), 1);
    for (int i = 0; i < 3; ++i) {
        r.reader.ReadLine(tag);
        // Vertex entries are records of their own that follow the definition. Each is added to its
        // owner before it loads, so a failed assertion does not leave it without one.
        CVertexParent* p = tag == "$lv$" ? static_cast<CVertexParent*>(new CLineVertexParent)
                                         : static_cast<CVertexParent*>(new CSplineVertexParent);
        definition->AddVertexParent(p);
        ASSERT_EQ(p->Load(r.reader), 1);
    }
    r.reader.ReadLine(tag);
    ASSERT_EQ(tag, "$ns$");
    auto owned = std::make_unique<NSidedByFrame>();
    NSidedByFrame& record = *owned;
    ASSERT_EQ(record.Load(r.reader), 1);
    for (int i = 0; i < 3; ++i) {
        r.reader.ReadLine(tag);
        CVertexByFrame* v = tag == "$pl$" ? static_cast<CVertexByFrame*>(new CLineVertexByFrame)
                                          : static_cast<CVertexByFrame*>(new CSplineVertexByFrame);
        record.AddVertex(v);
        // The vertex record stores its entry as an index, so it needs the definition with all its
        // entries already loaded to find the one it uses.
        ASSERT_EQ(v->Load(r.reader, *definition), 1);
    }
    // Saving the loaded pair again compares every written field at once, including those that have
    // no check of their own here.
    EXPECT_EQ(WriteBoth(target, *definition, record), text);
    EXPECT_EQ(definition->GetMorphHint(), 1);
    // Loading the vertex must count as one use of its entry, just as adding it by hand does.
    EXPECT_EQ(definition->GetVertexParentAt(0)->GetUseCount(), 1);
    // Releases the uses of the entries before the movie deletes the definition.
    owned.reset();
    target.DeleteContents();
}

TEST(VectorShapeRecords, VersionGatesOfTheDrawnShape)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    const std::string common = "$n$\nS\n$c$\n1\n";
    {
        // Version 6: no "$bm$"; version 54: no hints.
        NSidedShape old;
        // The text opens directly with the name, so a reader that wanted the bitmap line at this
        // version would fail on the first tag.
        RecordReading r(common + "$l$\n0\n", movie, 6);
        EXPECT_EQ(old.Load(r.reader), 1);
        NSidedShape mid;
        // Here the bitmap line is present, and -1 stands for no bitmap. The text stops after the
        // vertex count, so the hint has to come out as 0 without being read.
        RecordReading r2("$bm$\n-1\n" + common + "$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n0\n$sw$\n0\n$wx$\n5\n$wy$\n5\n$wc$\n0\n$wt$\n75\n$nvp$\n0\n",
                         movie, 54);
        EXPECT_EQ(mid.Load(r2.reader), 1);
        EXPECT_EQ(mid.GetMorphHint(), 0);
        EXPECT_EQ(mid.GetFillBitmap(), nullptr);
    }
    {
        NSidedShape bad;
        RecordReading r("$bm$\n-1\n$pu$\n2\n", movie);
        EXPECT_EQ(bad.Load(r.reader), 0);
        EXPECT_EQ(messages.LastText(), "bad value for $pu$ in NSidedShape");
    }
    {
        // A bitmap index must name a filled entry of the movie's list.
        NSidedShape bad;
        // The movie has no bitmaps, so even index 0 is out of range, while the -1 used above is
        // accepted.
        RecordReading r("$bm$\n0\n", movie);
        EXPECT_EQ(bad.Load(r.reader), 0);
        EXPECT_EQ(messages.LastText(), "bad value for $bm$ in NSidedShape");
    }
    {
        // Version 17: no bitmap matrix.
        NSidedByFrame record;
        // The text ends after the parent index, so Load's result is not checked. What counts is
        // that the matrix fields hold the identity, scale 1 and coefficient 0, when the version
        // has no lines for them.
        RecordReading r("$p$\n-1\n", movie, 17);
        record.Load(r.reader);
        EXPECT_FLOAT_EQ(record.GetBsx(), 1.0f);
        EXPECT_FLOAT_EQ(record.GetBco(), 0.0f);
    }
}

TEST(VectorShapeRecords, SymbolOutlineRecordGatesAndParentTag)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    auto* definition = new CNonTextGlyphParent("G", 1);
    movie.AddSymbolGlyphParent(definition);
    // Holds just the lines common to all the versions tried here. Index 0 refers to the one
    // outline definition added above.
    const std::string body = "$p$\n0\n$x$\n1\n$y$\n2\n$bc$\n0\n$fc$\n1\n$ot$\n1\n$oc$\n0\n$ba$\n0\n$oa$\n0\n";
    {
        CNonTextGlyph glyph;
        RecordReading r(body, movie, 17);
        ASSERT_EQ(glyph.Load(r.reader), 1);
        EXPECT_FLOAT_EQ(glyph.GetBsx(), 1.0f);
        EXPECT_FLOAT_EQ(glyph.GetBsy(), 1.0f);
        EXPECT_FLOAT_EQ(glyph.GetBco(), 0.0f);
        EXPECT_FLOAT_EQ(glyph.GetFillBitmapY(), 0.0f);
        EXPECT_EQ(glyph.GetShape(), definition);
        EXPECT_EQ(glyph.m_nTaperWidth, 2);
    }
    // Each later line read only from the version that brought it.
    struct Gate {
        // The version to read as, followed by the values expected afterwards. Versions 31 and 32,
        // 51 and 52, and 58 and 59 stand on either side of a change, so a gate that is off by one
        // fails.
        int version;
        float borderScale;
        int lineStyle, taperWidth, vertices;
    };
    for (const Gate& g : {Gate{31, 1.0f, 0, 2, 0}, Gate{32, 2.5f, 0, 2, 0}, Gate{35, 2.5f, 0, 2, 2},
                          Gate{51, 2.5f, 0, 2, 2}, Gate{52, 2.5f, 3, 2, 2}, Gate{58, 2.5f, 3, 2, 2},
                          Gate{59, 2.5f, 3, 7, 2}}) {
        SCOPED_TRACE(g.version);
        std::string text = "$bsx$\n1\n$bsy$\n1\n$bco$\n0\n$bsi$\n0\n$btx$\n0\n$bty$\n0\n" + body;
        // The lines are appended in the order the record has them, not by version: the vertex
        // count came in at 35 but stays behind the lines added at 52 and 59.
        if (g.version >= 32)
            text += "$su$\n2.5\n";
        if (g.version >= 52)
            text += "$bos$\n3\n";
        if (g.version >= 59)
            text += "$t2$\n7\n";
        if (g.version >= 35)
            text += "$nv$\n2\n";
        CNonTextGlyph glyph;
        RecordReading r(text, movie, g.version);
        ASSERT_EQ(glyph.Load(r.reader), 1) << messages.LastText();
        EXPECT_FLOAT_EQ(glyph.m_fBorderScale, g.borderScale);
        EXPECT_EQ(glyph.m_nLineStyle, g.lineStyle);
        EXPECT_EQ(glyph.m_nTaperWidth, g.taperWidth);
        EXPECT_EQ(glyph.GetVertexCount(), g.vertices);
        std::string rest;
        // Nothing may remain. A field skipped at a version that has it would leave its lines here
        // even if its default happened to match.
        EXPECT_FALSE(r.reader.ReadLine(rest)) << "left unread: " << rest;
    }
    {
        CNonTextGlyph glyph;
        // This record takes its parent under the short tag, as in the body above. Given the long
        // one, Load returns 0, and the message still names the long form.
        RecordReading r("$parent$\n0\n", movie, 17);
        EXPECT_EQ(glyph.Load(r.reader), 0);
        EXPECT_EQ(messages.LastText(), "expected $parent$ in ShapeByFrame");
    }
    {
        CNonTextGlyph written(definition, 0xFF, 2, 0, 1);
        written.AddLineVertex(1, 1, 0);
        RecordWriting w(movie);
        ASSERT_EQ(written.Save(w.writer, 1), 1);
        EXPECT_EQ(w.Text().find("$gp$"), std::string::npos);
        CNonTextGlyph read;
        RecordReading r(w.Text(), movie);
        std::string tag;
        r.reader.ReadLine(tag);
        ASSERT_EQ(read.Load(r.reader), 1);
        // The count comes from the record itself. The vertices are separate records and none has
        // been loaded into this glyph.
        EXPECT_EQ(read.GetVertexCount(), 1);
    }
    // The glyphs above live in inner blocks, so they are gone before the definition they refer to.
    movie.DeleteContents();
}

TEST(VectorShapeRecords, CharacterGlyphRecordAndClone)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    auto* definition = new CGlyphParent("space");
    movie.AddCharGlyphParent(definition);
    {
    CCharGlyph glyph(definition, 32, 0, 1, 0, 1);
    glyph.m_fWidth = 12.5f;
    // The minimum lies above the maximum, as in an extent that nothing has been added to yet. The
    // pair must survive saving without being put in order.
    glyph.m_fMinY = 5000;
    glyph.m_fMaxY = -5000;
    RecordWriting w(movie);
    ASSERT_EQ(glyph.Save(w.writer, 1), 1);
    CCharGlyph read;
    RecordReading r(w.Text(), movie);
    std::string tag;
    r.reader.ReadLine(tag);
    ASSERT_EQ(read.Load(r.reader), 1);
    EXPECT_EQ(read.m_fMinY, 5000);
    EXPECT_EQ(read.GetCodePoint(), 32);

    // A record at this version has no separate code point line, so the code point has to follow
    // from the letter, 65.
    RecordReading old("$p$\n0\n$l$\n65\n$w$\n1\n$y1$\n0\n$y2$\n0\n$nv$\n0\n", movie, 88);
    CCharGlyph older;
    ASSERT_EQ(older.Load(old.reader), 1);
    EXPECT_EQ(older.GetCodePoint(), 65);

    RecordReading wrong("$p$\n0\n$l$\n65\n$w$\n1\n$y1$\n0\n$top$\n0\n", movie, 88);
    EXPECT_EQ(CCharGlyph().Load(wrong.reader), 0);
    EXPECT_EQ(messages.LastText(), "expected $y2$ in CCharGlyph");
    // The movie holds one character definition, so index 4 names nothing and the load is refused.
    RecordReading far("$p$\n4\n", movie);
    EXPECT_EQ(CCharGlyph().Load(far.reader), 0);
    EXPECT_EQ(messages.LastText(), "bad value for $p$ in CCharGlyph");

    CLibFontCharGlyph lib(definition, 66, 0, 1, 0, 1);
    lib.m_nCodePoint = 66;
    lib.m_fWidth = 9;
    std::unique_ptr<ShapeByFrame> copy(lib.Clone());
    // Clone returns the base type. The cast succeeds only if the copy has kept the library font
    // class, and with it the fields checked below.
    auto* libCopy = dynamic_cast<CLibFontCharGlyph*>(copy.get());
    ASSERT_NE(libCopy, nullptr);
    EXPECT_EQ(libCopy->m_nLetter, 66);
    EXPECT_EQ(libCopy->m_fWidth, 9);

    CCharGlyph a(definition, 65, 0, 1, 0, 1);
    a.SetCodePoint(65);
    EXPECT_EQ(a.m_nLetter, 65);
    EXPECT_EQ(a.m_strName, "A");

    // Before version 35 there is no vertex count; the long tags still read.
    RecordReading early("$p$\n0\n$letter$\n70\n$width$\n7.5\n$miny$\n-2\n$maxy$\n9\n$gs$\n", movie, 34);
    CCharGlyph earlier;
    ASSERT_EQ(earlier.Load(early.reader), 1);
    EXPECT_EQ(earlier.m_nLetter, 70);
    EXPECT_EQ(earlier.m_fWidth, 7.5f);
    EXPECT_EQ(earlier.m_fMinY, -2);
    EXPECT_EQ(earlier.m_fMaxY, 9);
    EXPECT_EQ(earlier.GetVertexCount(), 0);
    std::string next;
    // Without a vertex count line the record ends at the maximum. The next tag must still be there
    // for whoever reads the following record.
    early.reader.ReadLine(next);
    EXPECT_EQ(next, "$gs$") << "the record read no further than its own lines";

    // The half extents are measured once: height is zero or negative.
    CCharGlyph tall(definition, 73, 0, 1, 0, 1);
    tall.AddLineVertex(0, 10, 1);
    tall.AddLineVertex(8, 30, 0);
    tall.AddLineVertex(0, 30, 0);
    tall.ComputeHalfExtents();
    float hx = 0, hy = 0;
    tall.GetHalfExtents(hx, hy);
    // The outline spans x 0 to 8 and y 10 to 30, so half the width is 4 and half the height is 10,
    // stored with a minus sign.
    EXPECT_FLOAT_EQ(hx, 4);
    EXPECT_FLOAT_EQ(hy, -10);
    // A fresh measurement would now span y 10 to 90 and give -40. The expected -10 shows that the
    // second call keeps the first result.
    tall.AddLineVertex(0, 90, 0);
    tall.ComputeHalfExtents();
    tall.GetHalfExtents(hx, hy);
    EXPECT_FLOAT_EQ(hy, -10);

    // A copy of the outline alone leaves the receiver's character as it was.
    CCharGlyph other(definition, 66, 0, 1, 0, 1);
    other.m_fWidth = 3;
    // CopyTo and Clone differ here: the first leaves the letter and width of its target alone,
    // while the clone below carries the letter along.
    tall.CopyTo(other);
    EXPECT_EQ(other.m_nLetter, 66);
    EXPECT_EQ(other.m_fWidth, 3);
    std::unique_ptr<ShapeByFrame> twin(tall.Clone());
    EXPECT_EQ(static_cast<CCharGlyph&>(*twin).m_nLetter, 73);
    }
    movie.DeleteContents();
}

// Each vertex record names its own entry of the definition, in whatever
// order the state's vertices take them, one entry taken twice among them.
TEST(VectorShapeRecords, EachVertexNamesItsDefinitionEntryInAnyOrder)
{
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 3, 4, 0, 1}, {1, 3, 0, 4, 2}, {3, 3, 4, 4, 0}, {0, 2, 1, 3, 4}};
    for (const std::vector<int>& order : orders) {
        DrawnShape s;
        // Five entries are made up front and the vertices attached to them by hand, because
        // AddLineVertex would give every vertex a new entry in its own order.
        for (int i = 0; i < 5; ++i)
            s.definition->AddVertexParent(new CLineVertexParent(0));
        for (int entry : order)
            s.record->AddVertex(new CLineVertexByFrame(s.definition->GetVertexParentAt(entry), 1, 2));
        RecordWriting w(s.movie);
        ASSERT_EQ(s.record->Save(w.writer, 1), 1);
        std::vector<int> named;
        std::istringstream text(w.Text());
        // Collects the number after each vertex's parent tag. Lines are written with a carriage
        // return before the newline; getline leaves it in place, so the tags are compared with it,
        // and stoi stops in front of it.
        for (std::string line, value; std::getline(text, line);)
            if (line == "$pl$\r" && std::getline(text, line) && line == "$p$\r" && std::getline(text, value))
                named.push_back(std::stoi(value));
        EXPECT_EQ(named, order);
    }
}

TEST(VectorShapes, CloneForShapeGivesTheNewDefinitionOneParentPerVertex)
{
    DrawnShape s;
    s.record->AddLineVertex(0, 0, 0);
    // The last argument starts a new sub-path at this vertex. The flag is kept in the definition's
    // entry, so the clone's new entry has to receive it as well.
    s.record->AddCurveVertex(5, 5, 2, 2, 1);
    NSidedShape other;
    std::unique_ptr<ShapeWVByFrame> clone(s.record->CloneForShape(&other));
    ASSERT_EQ(other.GetVertexParentCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(other.GetVertexParentAt(i)->GetUseCount(), 1);
        // The clone must use entries of its own. Had it shared the old ones, these counts would be
        // 2.
        EXPECT_EQ(s.definition->GetVertexParentAt(i)->GetUseCount(), 1);
        EXPECT_EQ(clone->GetVertexAt(i)->GetParent(), other.GetVertexParentAt(i));
    }
    EXPECT_TRUE(other.GetVertexParentAt(1)->IsRestart());
    // Lets go of the entries while the other definition still exists.
    clone.reset();
}

TEST(VectorShapes, HoleShapeKeepsItsDefinitionClosedAndWritesNoPerFrameRecord)
{
    CZevMovie movie;
    CShapeWHole hole("H");
    CShapeWHoleByFrame record(&hole, 0, 1, 0, 1);
    // Opening is ignored for a hole. Saving its record still reports success although not a single
    // character is written.
    record.OpenShape();
    EXPECT_TRUE(hole.IsClosed());
    RecordWriting w(movie);
    EXPECT_EQ(record.Save(w.writer, 1), 1);
    EXPECT_EQ(w.Text(), "");
}

TEST(VectorShapes, SimplifiedOutlineIsACopyAtToleranceZeroOrForLines)
{
    DrawnShape s;
    // Six curves that barely leave a straight line: at tolerance zero they are copied one for one,
    // and at 2 some of them merge.
    for (int i = 0; i < 6; ++i)
        s.record->AddCurveVertex(static_cast<float>(i), 0, static_cast<float>(i) - 0.5f, 0.1f, 0);
    s.record->BuildSimplifiedOutline(0.0f);
    EXPECT_EQ(s.record->GetSecondVertexCount(), 6);
    s.record->BuildSimplifiedOutline(2.0f);
    EXPECT_LT(s.record->GetSecondVertexCount(), 6);

    DrawnShape lines;
    for (int i = 0; i < 5; ++i)
        lines.record->AddLineVertex(static_cast<float>(i), 0, 0);
    // These points are exactly in line and the tolerance is large, yet all five stay, since an
    // outline of lines only is not simplified.
    lines.record->BuildSimplifiedOutline(5.0f);
    EXPECT_EQ(lines.record->GetSecondVertexCount(), 5);
}

TEST(CurveFitter, TwoPointsAndAStraightRun)
{
    CCubicBezier fit;
    const BezierPoint two[] = {{0, 0}, {9, 0}};
    fit.FitCurve(two, 2, 0.5);
    // With only two points the controls go at the thirds of the chord: 9 / 3 = 3 and 6.
    EXPECT_DOUBLE_EQ(fit.m_dCtrl1X, 3.0);
    EXPECT_DOUBLE_EQ(fit.m_dCtrl2X, 6.0);
    const BezierPoint line[] = {{0, 0}, {3, 0}, {6, 0}, {9, 0}};
    fit.FitCurve(line, 4, 0.5);
    EXPECT_DOUBLE_EQ(fit.m_dStartX, 0.0);
    EXPECT_DOUBLE_EQ(fit.m_dEndX, 9.0);
    EXPECT_NEAR(fit.m_dCtrl1X, 3.0, 1e-9);
    // A single control standing in for both cubic ones. For this run it is (3 * (3 + 6) - 0 - 9) /
    // 4 = 4.5, the middle of the line.
    EXPECT_NEAR(fit.QuadraticControl().x, 4.5, 1e-9);
}

// Counts the fits and the refinement steps taken by the outermost fit.
struct RecordingFit : CCubicBezier {
    std::vector<std::pair<int, int>> fits;
    // Mutable because the overridden RefineParameter is const.
    mutable int outerRefines = 0;
    double RefineParameter(const BezierPoint* segment, BezierPoint p, double u) const override
    {
        // FitSegment records its range before it does any work, and splitting calls it again for
        // the parts. One recorded range therefore means that the outermost fit is still running
        // and has not split.
        if (fits.size() == 1)
            ++outerRefines;
        return CCubicBezier::RefineParameter(segment, p, u);
    }
    void FitSegment(const BezierPoint* d, int first, int last, BezierPoint t1, BezierPoint t2, double tol) override
    {
        fits.emplace_back(first, last);
        CCubicBezier::FitSegment(d, first, last, t1, t2, tol);
    }
    // Where the outermost fit was split: the start of the part that ends the run.
    int FirstSplit(int last) const
    {
        // The outermost range also ends at the last point but starts at 0, and is passed over. A
        // left part ends at the split, so the first match is the right part of the first split.
        // The result is -1 if the run was not split.
        for (auto [f, l] : fits)
            if (l == last && f > 0)
                return f;
        return -1;
    }
};

TEST(CurveFitter, SplitsRefinesAndTiesByTheSquaredError)
{
    // Seven points four apart on a line, with spikes of height `a`: the first
    // fit is the line itself, so its error is a squared.
    struct Case {
        double tolerance, a;
        std::vector<int> spikes;
        bool refined;
        // The split is the index of the point where the run is divided. A fits value of -1 leaves
        // the number of fits unchecked.
        int split, fits;
    };
    const Case cases[] = {
        {0.5, 1.0, {3}, false, 3, -1},  // error 1 is over the limit 0.25: split at once
        {4.0, 3.0, {3}, true, 3, 3},    // error 9 under the limit 16: refined, then one split
        {4.0, 4.5, {3}, false, 3, -1},  // error 20.25: split at once
        {0.5, 2.0, {2, 4}, false, 4, -1},  // two equal errors: the later point splits
    };
    for (const Case& c : cases) {
        BezierPoint d[7];
        // The x values run from 0 to 24 in steps of 4. A spike at index 3 with height 3 is the
        // point (12, 3), which is also where the stored segment must start in the second case.
        for (int i = 0; i < 7; ++i)
            d[i] = {i * 4.0, std::count(c.spikes.begin(), c.spikes.end(), i) ? c.a : 0.0};
        RecordingFit fit;
        fit.FitCurve(d, 7, c.tolerance);
        SCOPED_TRACE(testing::Message() << "tolerance " << c.tolerance << " spike " << c.a);
        EXPECT_EQ(fit.outerRefines > 0, c.refined);
        EXPECT_EQ(fit.FirstSplit(6), c.split);
        if (c.fits > 0) {
            // Three fits are the whole run and its two parts, so neither part was divided any
            // further.
            EXPECT_EQ(static_cast<int>(fit.fits.size()), c.fits);
            // One split: the stored segment is the right part's, from the split point.
            EXPECT_DOUBLE_EQ(fit.m_dStartX, d[c.split].x);
            EXPECT_DOUBLE_EQ(fit.m_dStartY, d[c.split].y);
        }
        EXPECT_DOUBLE_EQ(fit.m_dEndX, 24.0);
        EXPECT_DOUBLE_EQ(fit.m_dEndY, 0.0);
    }
}

// Geometry, hit tests and edits ---------------------------------------

TEST(VectorGeometry, ContainsBoundsAndSegments)
{
    CScopedMainFrameState main;
    DrawnShape s;
    s.record->AddLineVertex(0, 0, 0);
    s.record->AddLineVertex(20, 0, 0);
    s.record->AddLineVertex(20, 20, 0);
    s.record->AddLineVertex(0, 20, 0);
    EXPECT_TRUE(s.record->ContainsPoint({10, 10}, {0, 0}, 1.0f));
    EXPECT_FALSE(s.record->ContainsPoint({30, 10}, {0, 0}, 1.0f));
    s.record->SetUnfilled();
    EXPECT_FALSE(s.record->ContainsPoint({10, 10}, {0, 0}, 1.0f));
    // An unfilled shape is hit only near its outline. This point is two pixels from the top side,
    // while the centre tested before is ten from every side.
    EXPECT_TRUE(s.record->ContainsPoint({10, 2}, {0, 0}, 1.0f));
    // A segment goes by the index of the vertex it ends at. The top side runs from vertex 0 to 1,
    // and the left side closes the outline from vertex 3 to 0.
    EXPECT_EQ(s.record->FindSegmentAt({10, -3}, {0, 0}, 1.0f), 1);
    EXPECT_EQ(s.record->FindSegmentAt({-2, 10}, {0, 0}, 1.0f), 0);
    const PixelRect box = s.record->GetBoundingRect({0, 0}, 1.0f);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(s.record->FindVertexAt({21, 19}, {0, 0}, 1.0f), 2);

    DrawnShape single;
    single.record->AddLineVertex(5, 5, 0);
    const PixelRect one = single.record->GetBoundingRect({0, 0}, 1.0f);
    // A lone point has no extent, so the box is widened by one on each side: x runs from 4 to 6
    // around 5.
    EXPECT_EQ(one.Width(), 2);
    EXPECT_EQ(one.Height(), 2);
    float lo = 0, hi = 0;
    single.record->GetXExtent(lo, hi);
    EXPECT_FLOAT_EQ(lo, 4.0f);
    EXPECT_FLOAT_EQ(hi, 6.0f);
}

// A point's handle takes its left and top edges, not its right and bottom
// ones; an open outline has no edge across its gap, a closed one has.
TEST(VectorGeometry, HandleEdgesAndTheGapOfAnOpenOutline)
{
    CScopedMainFrameState main;
    // Around the corner at (20, 20) this gives a handle from 16 up to but not including 24 on both
    // axes, so 16 and 23 hit while 15 and 24 miss.
    GetMainFrameState().m_PointSelectionArea = 4;  // the handle's half size
    const struct {
        IntPoint click;
        int vertex;
    } handles[] = {{{16, 16}, 2}, {{23, 23}, 2}, {{24, 20}, -1}, {{20, 24}, -1}, {{15, 20}, -1}};
    for (const auto& c : handles) {
        DrawnShape s;
        for (const auto& [x, y] : {std::pair{0, 0}, {20, 0}, {20, 20}, {0, 20}})
            s.record->AddLineVertex(static_cast<float>(x), static_cast<float>(y), 0);
        EXPECT_EQ(s.record->FindVertexAt(c.click, {0, 0}, 1.0f), c.vertex) << c.click.x << "," << c.click.y;
    }
    for (int closed : {0, 1}) {
        DrawnShape s;
        s.definition->m_Closed = closed;
        for (const auto& [x, y] : {std::pair{0, 0}, {20, 0}, {20, 20}, {0, 20}})
            s.record->AddLineVertex(static_cast<float>(x), static_cast<float>(y), 0);
        // The left side runs from the last point back to the first.
        EXPECT_EQ(s.record->FindSegmentAt({1, 10}, {0, 0}, 1.0f), closed ? 0 : -1) << closed;
        // The bottom side ends at vertex 3 and is an ordinary segment, so it is found whether or
        // not the outline is closed.
        EXPECT_EQ(s.record->FindSegmentAt({10, 18}, {0, 0}, 1.0f), 3) << closed;
    }
}

// The effect box under a caller matrix maps the outline through it; the
// gradient's box is that box taken back through the inverse, so a turn or
// a scale of the caller leaves the box of the shape's own axes.
TEST(VectorGeometry, EffectBoxUnderACallerMatrix)
{
    CScopedMainFrameState main;
    DrawnShape s;
    s.record->AddLineVertex(0, 0, 0);
    s.record->AddLineVertex(20, 0, 0);
    s.record->AddLineVertex(20, 10, 0);
    s.record->AddLineVertex(0, 10, 0);
    ShapeDrawRequest request;
    PixelRect plain;
    // The box with no caller matrix, used both as the identity case and as the box that
    // GradientBox must get back to.
    s.record->GetEffectBoundingRect(plain, {0, 0}, 1.0f, request);
    const struct {
        const char* name;
        float a, d, b, c;
        PixelRect expected;
    } cases[] = {
        {"identity", 1, 1, 0, 0, plain},
        {"twice", 2, 2, 0, 0, {0, 0, 40, 20}},
        // x' = a X + c Y, y' = b X + d Y: a quarter turn (points round by
        // adding a half and truncating, so -10 lands on -9).
        {"quarter turn", 0, 0, 1, -1, {-9, 0, 0, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NSidedByFrame::EffectBoxInMatrix block;
        block.a = c.a, block.d = c.d, block.b = c.b, block.c = c.c;
        // After the first round the request still carries the previous case's matrix. The expected
        // boxes depend on the block's matrix alone. For the quarter turn, x' = -Y takes 0..10 to
        // -10..0 and y' = X keeps 0..20.
        EXPECT_FALSE(s.record->GetEffectBoundingRectInMatrix(block, request));
        EXPECT_EQ(block.rect.left, c.expected.left);
        EXPECT_EQ(block.rect.top, c.expected.top);
        EXPECT_EQ(block.rect.right, c.expected.right);
        EXPECT_EQ(block.rect.bottom, c.expected.bottom);
        request.a = c.a, request.d = c.d, request.b = c.b, request.c = c.c;
        const PixelRect box = s.record->GradientBox(request);
        // One pixel of play is needed because the mapped box was already rounded to whole pixels
        // before it is taken back, as with -9 for -10.
        EXPECT_NEAR(box.left, plain.left, 1);
        EXPECT_NEAR(box.top, plain.top, 1);
        EXPECT_NEAR(box.right, plain.right, 1);
        EXPECT_NEAR(box.bottom, plain.bottom, 1);
    }
    // An effect scale of 2 doubles the zoom the block reports.
    request = ShapeDrawRequest{};
    // Set on a fresh request, so that the quarter turn of the last case plays no part.
    request.effectScale = 2.0f;
    NSidedByFrame::EffectBoxInMatrix block;
    EXPECT_TRUE(s.record->GetEffectBoundingRectInMatrix(block, request));
    EXPECT_FLOAT_EQ(block.zoom, 2.0f);
}

TEST(VectorGeometry, LongOutlinesAreMeasuredWithoutOverrunningTheBuffers)
{
    CScopedMainFrameState main;
    DrawnShape s;
    // The x values repeat 0, 40 and so on up to 360, the y values rise to 599, and every curve is
    // pulled towards (200, 1000).
    for (int i = 0; i < 600; ++i)
        s.record->AddCurveVertex(static_cast<float>(i * 40 % 400), static_cast<float>(i), 200, 1000, 0);
    // What the buffers hold is measured and hit-tested, nothing past them
    // (ASan): the box is a real one inside the outline's control hull
    // (x 0 to 360, y 0 to 1000), and a point far outside it is not inside.
    const PixelRect box = s.record->GetBoundingRect({0, 0}, 1.0f);
    EXPECT_GE(box.left, -1);
    EXPECT_LE(box.right, 362);
    // Together with the outer limits this rules out an empty or collapsed box, which would pass
    // the other checks.
    EXPECT_GT(box.right, box.left + 100);
    EXPECT_GE(box.top, -1);
    EXPECT_LE(box.bottom, 1002);
    EXPECT_GT(box.bottom, box.top + 100);
    EXPECT_FALSE(s.record->ContainsPoint({-50, -50}, {0, 0}, 1.0f));
    // Both the box and the hit test go through the long outline, but the user is told only once.
    EXPECT_EQ(s.messages.shown.size(), 1u);
    EXPECT_EQ(s.messages.LastText(), "Too many points");
}

TEST(VectorEdits, ClickAboveAHorizontalSegmentInsertsOnIt)
{
    CScopedMainFrameState main;
    DrawnShape s;
    s.record->AddLineVertex(0, 10, 0);
    s.record->AddLineVertex(40, 10, 0);
    // The click is two pixels above the line. The new point takes x from the click and y from the
    // segment, giving (17, 10).
    s.record->InsertPointOnSegment(1, {17, 8}, {0, 0}, 1.0f);
    ASSERT_EQ(s.record->GetVertexCount(), 3);
    EXPECT_FLOAT_EQ(s.record->GetVertexAt(1)->GetX(), 17);
    EXPECT_FLOAT_EQ(s.record->GetVertexAt(1)->GetY(), 10);
    EXPECT_EQ(s.definition->GetVertexParentCount(), 3);
    // The definition has to gain its entry at the same index, or the vertices after it would no
    // longer match their entries.
    EXPECT_EQ(s.definition->IndexOfVertexParent(s.record->GetVertexAt(1)->GetParent()), 1);
}

TEST(VectorEdits, GridSnapsHalfAwayAndBelowOneTowardZero)
{
    CScopedMainFrameState main;
    main.m_SnapToGrid = 1;
    main.m_GridSize = 10;
    const struct {
        int click;
        float snapped;
    } cases[] = {{14, 10}, {15, 20}, {-4, 0}};
    for (const auto& c : cases) {
        DrawnShape s;
        s.record->AddLineVertex(-100, 50, 0);
        s.record->AddLineVertex(100, 50, 0);
        s.record->InsertPointOnSegment(1, {c.click, 49}, {0, 0}, 1.0f);
        EXPECT_FLOAT_EQ(s.record->GetVertexAt(1)->GetX(), c.snapped) << c.click;
    }
    // The grid starts at the stage's corner, wherever the window puts it:
    // the lines the user sees and snaps drawings to.
    main.m_StageOriginX = 105;
    main.m_StageOriginY = 37;
    for (const auto& c : cases) {
        DrawnShape s;
        s.record->AddLineVertex(-100, 50, 0);
        s.record->AddLineVertex(100, 50, 0);
        // With the stage at 105, a click at 119 is 14 in stage coordinates and snaps to 10. A grid
        // counted from the window's edge would move it to 120, which is 15 on the stage.
        s.record->InsertPointOnSegment(1, {105 + c.click, 37 + 49}, {105, 37}, 1.0f);
        EXPECT_FLOAT_EQ(s.record->GetVertexAt(1)->GetX(), c.snapped) << "stage at 105: " << c.click;
        EXPECT_FLOAT_EQ(s.record->GetVertexAt(1)->GetY(), 50) << "stage at 37: " << c.click;
    }
    // With a grid size below one the point keeps the click's own x.
    main.m_GridSize = 0.05f;
    DrawnShape unsnapped;
    unsnapped.record->AddLineVertex(-100, 50, 0);
    unsnapped.record->AddLineVertex(100, 50, 0);
    unsnapped.record->InsertPointOnSegment(1, {14, 49}, {0, 0}, 1.0f);
    EXPECT_FLOAT_EQ(unsnapped.record->GetVertexAt(1)->GetX(), 14);
}

TEST(VectorEdits, TransformsFromAReferenceShape)
{
    CScopedMainFrameState main;
    // The transforms read their starting positions from ref and write the results to s, so
    // repeated steps do not build on each other.
    DrawnShape s, ref;
    s.record->AddLineVertex(10, 0, 0);
    ref.record->AddLineVertex(10, 0, 0);
    s.record->Select();
    s.definition->m_Visible = 1;
    s.record->RotateSelected(*ref.record, 0, 0, 0, 0, 1.0f, 0.0f, 0, 0);
    // A quarter turn about the origin takes (10, 0) to (0, -10). The check allows a small error
    // for the arithmetic.
    EXPECT_NEAR(s.record->GetVertexAt(0)->GetX(), 0.0f, 1e-5);
    EXPECT_NEAR(s.record->GetVertexAt(0)->GetY(), -10.0f, 1e-5);

    s.record->StretchSelected(*ref.record, 0, 10, 0, 0, 0, 1, 0, 0);
    // Calculated from ref's x of 10, not from the turned point, whose x is near 0.
    EXPECT_FLOAT_EQ(s.record->GetVertexAt(0)->GetX(), 20.0f);
    // A flat box leaves that axis as it was.
    s.record->DistortSelected(*ref.record, 0, 10, 5, 5, 0, 0, 0.5f, 0, 0, 0);
    // Leaving the axis as it was means ref's value: x goes back to 10 rather than staying at the
    // 20 left by the stretch.
    EXPECT_FLOAT_EQ(s.record->GetVertexAt(0)->GetX(), 10.0f);

    s.record->RemoveLastVertex();
    EXPECT_EQ(s.record->GetVertexCount(), 0);
    // The removed vertex was the entry's only user, so the entry leaves the definition with it.
    EXPECT_EQ(s.definition->GetVertexParentCount(), 0);
}

TEST(VectorEdits, SymbolOutlineMovesItsOriginIntoTheInstance)
{
    CNonTextGlyphParent definition("G", 1);
    CNonTextGlyph outline(&definition, 0, 1, 0, 1);
    outline.m_X = 10;
    outline.m_Y = 10;
    outline.AddLineVertex(40, 30, 0);
    outline.AddLineVertex(90, 70, 0);
    ShapeByFrame instance;
    // Moves the outline so that its first point, (40, 30), becomes its zero point. The instance
    // receives that offset plus the outline's old origin: 10 + 40 = 50 and 10 + 30 = 40. The
    // second vertex ends up at (50, 40).
    outline.NormalizeGlyphOrigin(instance);
    EXPECT_FLOAT_EQ(instance.m_X, 50);
    EXPECT_FLOAT_EQ(instance.m_Y, 40);
    EXPECT_FLOAT_EQ(outline.m_X, 0);
    EXPECT_FLOAT_EQ(outline.GetVertexAt(0)->GetX(), 0);
    EXPECT_FLOAT_EQ(outline.GetVertexAt(1)->GetY(), 40);

    // The first corner turns into a curve starting straight from the last.
    CVertexParent* first = definition.GetVertexParentAt(0);
    // Lines and curves have entries of different classes, so the one at index 0 is replaced. The
    // checks below fetch it again instead of going through the old pointer.
    outline.ConvertVertexKind(first);
    ASSERT_TRUE(outline.GetVertexAt(0)->IsCurve());
    // Halfway between the last vertex at x 50 and the first at 0, so the new curve has no bend
    // yet.
    EXPECT_FLOAT_EQ(outline.GetVertexAt(0)->GetControlX(), 25);
    EXPECT_EQ(definition.GetVertexParentAt(0)->GetUseCount(), 1);
    EXPECT_TRUE(definition.GetVertexParentAt(0)->IsCurve());
}

TEST(Footprint, StraightPathsExamineTheirCells)
{
    CShapeFootPrint grid;
    grid.Create(10, 10);
    EXPECT_EQ(grid.IsStraightPathUniform(0, 0, 9, 7), 1);
    // Shallow (0,0)-(4,1) examines (1,0), (2,0), (3,0).
    grid.FillRow(3, 4, 0, 1);
    EXPECT_EQ(grid.IsStraightPathUniform(0, 0, 4, 1), 0);
    // Walking the same line from its other end must give the same answer.
    EXPECT_EQ(grid.IsStraightPathUniform(4, 1, 0, 0), 0);
    grid.Clear();
    grid.FillRow(4, 5, 0, 1);
    // Column 4 of row 0 is filled, but the path does not pass through it, so the cells it examines
    // are still alike.
    EXPECT_EQ(grid.IsStraightPathUniform(0, 0, 4, 1), 1);
    grid.Clear();
    // Vertical: the walk stops before the far end's row.
    for (int y = 0; y < 4; ++y)
        grid.FillRow(5, 6, y, 1);
    // The filled cells count as uniform too: what matters is that rows 0 to 3 agree, not that they
    // are empty. Row 4 differs and is not looked at.
    EXPECT_EQ(grid.IsStraightPathUniform(5, 0, 5, 4), 1);
    grid.Clear();
    grid.FillRow(5, 6, 0, 1);
    grid.FillRow(5, 6, 1, 1);
    // Now rows 0 and 1 are filled and rows 2 and 3 are not, so the cells along the walk disagree.
    EXPECT_EQ(grid.IsStraightPathUniform(5, 0, 5, 4), 0);
    // Cells outside the grid read as empty, on the left as well as just past the last column, 9.
    EXPECT_EQ(grid.GetCell(-1, 0), 0);
    EXPECT_EQ(grid.GetCell(10, 0), 0);
}

// SVG ------------------------------------------------------------------

TEST(VectorSvg, PathDataColoursAndSubPaths)
{
    DrawnShape s;
    s.definition->m_Closed = 0;
    // The origin loses its fraction before the points are added: 5.7 and 2.2 become 5 and 2, so
    // the point (10, 10) is written as 15,12.
    s.record->m_X = 5.7f;
    s.record->m_Y = 2.2f;
    s.record->AddLineVertex(0, 0, 0);
    s.record->AddLineVertex(10, 0, 0);
    s.record->AddLineVertex(10, 10, 0);
    // Colours keep red in the lowest byte, so 0xFFC80A is written as #0ac8ff and the border's
    // 0x445566 as #665544.
    s.record->m_BodyColor = 0xFFC80A;
    std::ostringstream out;
    EXPECT_EQ(s.record->WriteSvg(out, 1, 0, 0), 1);
    EXPECT_EQ(out.str(), "<path d=\"M5,2 L15,2 L15,12\" fill=\"#0ac8ff\" fill-rule=\"evenodd\" stroke=\"#665544\" "
                         "stroke-width=\"1\"/>\n");

    DrawnShape hole;
    hole.record->SetUnfilled();
    // Without a border thickness the path gets no stroke attributes at all.
    hole.record->m_BorderThickness = 0;
    // The bend of vertex 0 belongs to the segment that ends there. It is therefore written last,
    // as the curve closing the outline.
    hole.record->AddCurveVertex(0, 0, 5, -5, 0);
    for (int i = 1; i < 7; ++i)
        hole.record->AddLineVertex(static_cast<float>(i), 1.5f, i == 4);
    std::ostringstream h;
    hole.record->WriteSvg(h, 1, 0, 0);
    // The restart at vertex 4 closes the first sub-path and begins another with M. A line break
    // follows the sixth point, and the vertices keep their fraction of 1.5.
    EXPECT_EQ(h.str(), "<path d=\"M0,0 L1,1.5 L2,1.5 L3,1.5 z M4,1.5 L5,1.5\n L6,1.5 Q5,-5 0,0 z\" fill=\"none\"/>\n");

    std::ostringstream none;
    // With 0 as the second argument the call still reports success but writes nothing.
    EXPECT_EQ(s.record->WriteSvg(none, 0, 0, 0), 1);
    EXPECT_EQ(none.str(), "");
}

}  // namespace
