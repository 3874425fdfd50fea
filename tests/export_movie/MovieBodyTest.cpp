/*
 * Builds small documents in memory, writes them as SWF and checks the result tag by tag: frame
 * counts, character ids, depths, names and actions. Many tests go through the fixture's Export,
 * which writes a temporary file, expects success and returns the tags read back; others call
 * CSwfMovieWriter or WriteExportAssets directly. The fixture replaces the document's bitmap writer
 * with one that only notes the ids it is given, so those bitmaps are checked in m_BitmapIds and
 * not among the tags. Tests that run several cases on the fixture's one document must start it
 * anew or set every field a case depends on, since what one round leaves is still there in the
 * next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/ImageFiles.h"
#include "../support/RunProgram.h"
#include "ExportFixture.h"
#include "../support/SwfTags.h"
#include "export/swf/SwfMovieExport.h"
#include "export/swf/SwfMovieWriter.h"
#include "format/swf/ExportSwf.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/SimpleTransforms.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "ExportStrings.h"

namespace fs = std::filesystem;
using swf_read::Tag;

namespace {

// Tag codes of the SWF format. Some tests also compare bare codes, such as 32 for DefineShape3 and
// 60 for DefineVideoStream.
constexpr int kShowFrame = 1, kDoAction = 12, kPlaceObject2 = 26, kDefineSprite = 39, kFrameLabel = 43, kExportAssets = 56;

class MovieBody : public ExportFixture {
protected:
    MovieBody()
    {
        // The status returned counts as success, so an export goes on and hands out later ids as
        // if the bitmap had been written, though no tag for it reaches the file. Tests of a
        // failing writer put their own function here.
        m_Doc.m_MediaWriters.bitmap = [this](CExportSwf&, CShapeBitmap&, int id) {
            m_BitmapIds.push_back(id);
            return SwfStatus{};
        };
    }
    ~MovieBody() override
    {
        std::error_code ignored;
        // Tests that never write the file come through here as well; the overload with an error
        // code keeps a failed removal from throwing out of the destructor.
        fs::remove(m_Out, ignored);
    }
    swf_read::Movie Export(SwfExportOptions options = {})
    {
        m_Result = ExportSwfMovie(m_Doc, m_Out.string(), options);
        // An EXPECT, because gtest's ASSERT macros cannot leave a function that returns a value.
        // After a failed export the file is still read, which is why callers check the movie's own
        // ok before they look at its tags.
        EXPECT_TRUE(m_Result.ok) << m_Result.problem << " " << m_Messages.LastText();
        return swf_read::ReadMovie(m_Out);
    }
    CShapeBitmap* AddBitmap(CZevMovie& movie)
    {
        auto* bitmap = new CShapeBitmap;
        movie.AddShapeBitmap(bitmap);
        return bitmap;
    }

    // The codes of the movie's tags but the background colour and End.
    static std::vector<int> BodyCodes(const swf_read::Movie& movie)
    {
        std::vector<int> codes;
        // ShowFrame stays in the list, so an expected sequence for a one-frame movie ends in
        // kShowFrame.
        for (const Tag& t : movie.tags)
            if (t.code != 9 && t.code != 0)
                codes.push_back(t.code);
        return codes;
    }

    // The depths of the movie's placements of a character, in tag order.
    static std::vector<int> PlacedDepths(const swf_read::Movie& movie)
    {
        std::vector<int> depths;
        // The first body byte holds the flags, and bit 0x02 says that a character id follows the
        // depth. A placement without it only changes what already stands at its depth and is left
        // out. The depth is the 16-bit word at byte 1, the id the one at byte 3.
        for (const Tag& t : movie.tags)
            if (t.code == kPlaceObject2 && (t.body[0] & 0x02))
                depths.push_back(t.UI16(1));
        return depths;
    }

    fs::path m_Out = platform::TempFolder() / "body.swf";
    SwfExportResult m_Result;
    // Nothing clears this between exports, so a test that compares the whole list can run only one
    // export before it does so.
    std::vector<int> m_BitmapIds;
};

TEST_F(MovieBody, TheHeaderCountsTheShowFramesOfEveryStep)
{
    CVKeyFrame* first = m_Doc.GetKeyFrame(0);
    first->SetTweensRaw(2);
    first->SetName("start");
    CVKeyFrame* second = m_Doc.AppendNewKeyFrame();
    second->SetTweensRaw(5);  // the last frame never tweens
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.version, 6);
    // The first key frame and its two in-betweens give 3 frames and the last key frame one more, 4
    // in all. If the last frame's five in-betweens counted, it would be 9.
    EXPECT_EQ(movie.frameCount, 4);
    EXPECT_EQ(swf_read::Count(movie.tags, kShowFrame), 4);
    // The named key frame spans three SWF frames, yet its label is written once and not again with
    // each in-between.
    ASSERT_EQ(swf_read::Count(movie.tags, kFrameLabel), 1);
    EXPECT_EQ(m_Result.frameCount, 4);
}

TEST_F(MovieBody, ASinglePaddedFrameBecomesThreeEndingInAStop)
{
    m_Doc.m_PadSingleFrame = 1;
    swf_read::Movie movie = Export();
    EXPECT_EQ(movie.frameCount, 3);
    ASSERT_GE(movie.tags.size(), 4u);
    // The tags are read from the end, where the order is fixed: n - 1 is End, n - 2 the last
    // ShowFrame and n - 3 the action that belongs to that frame.
    const size_t n = movie.tags.size();
    // ..., ShowFrame, ShowFrame, DoAction(Stop), ShowFrame, End
    EXPECT_EQ(movie.tags[n - 2].code, kShowFrame);
    ASSERT_EQ(movie.tags[n - 3].code, kDoAction);
    // One Stop action and the zero that closes the action list. It has to come before the last
    // ShowFrame, because a ShowFrame closes the frame that the tags before it belong to.
    EXPECT_EQ(movie.tags[n - 3].body, (std::vector<uint8_t>{0x07, 0x00}));
}

// Where the stop actions of a one-frame movie fall: the stop of a single
// key frame goes with its content, the padding's after two more frames.
TEST_F(MovieBody, ASingleFrameStopsWhereItsSettingsSay)
{
    struct Case {
        int pad, stop;
        int frames;
        std::vector<int> stopFrames;  // 0-based SWF frames holding a stop
    };
    const Case cases[] = {
        {0, 0, 1, {}},
        {0, 1, 1, {0}},
        {1, 0, 3, {2}},
        {1, 1, 3, {0, 2}},
    };
    // Both settings are assigned in every round, so the one document can be exported four times
    // without carrying a setting over.
    for (const Case& c : cases) {
        m_Doc.m_PadSingleFrame = c.pad;
        m_Doc.m_StopSingleKeyFrame = c.stop;
        swf_read::Movie movie = Export();
        EXPECT_EQ(movie.frameCount, c.frames) << c.pad << c.stop;
        std::vector<int> stops;
        int frame = 0;
        for (const Tag& t : movie.tags) {
            // The counter holds the number of ShowFrames passed, which is the 0-based index of the
            // frame being built. With padding and stop both on, one stop is met before the first
            // ShowFrame and one after the second, giving 0 and 2.
            if (t.code == kShowFrame)
                ++frame;
            else if (t.code == kDoAction && t.body == std::vector<uint8_t>{0x07, 0x00})
                stops.push_back(frame);
        }
        EXPECT_EQ(stops, c.stopFrames) << c.pad << c.stop;
    }
}

// A button's hit area: none for one plain shape at 100 %, else a white
// rectangle over its up frame grown or shrunk by half the change on each
// side (40 x 20 at 150 %: 10 and 5 pixels more each side).
TEST_F(MovieBody, AButtonsHitAreaFollowsItsScale)
{
    struct Case {
        int scale;
        int width, height;  // pixels of the hit rectangle; 0: none
    };
    const Case cases[] = {{100, 0, 0}, {150, 60, 30}, {50, 20, 10}};
    for (const Case& c : cases) {
        auto owned = std::make_unique<CZevDoc>();
        CZevDoc& doc = *owned;
        // Each scale gets a document of its own, and that document has to be the host while it is
        // built and exported. The host is shared state, so the earlier one is remembered and put
        // back at the end of the round.
        CDocumentHost* previous = SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_CompressSwf = 0;
        auto* button = new CShapeButton("go");
        button->InitMovie(doc);
        button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        button->SetHitAreaValue(c.scale);
        doc.GetMovie()->AddShapeParent(button);
        auto* face = new NSidedShape("face", 1);
        face->m_Visible = 1;
        button->GetMovie()->AddShapeParent(face);
        auto* square = new NSidedByFrame(face, 0x3366CC, 0, 0, 1);
        // The corners span 40 by 20 pixels, the size that the case table's hit rectangles are
        // worked out from.
        for (auto [x, y] : {std::pair{100.0f, 100.0f}, {140.0f, 100.0f}, {140.0f, 120.0f}, {100.0f, 120.0f}})
            square->AddLineVertex(x, y, 0);
        button->GetMovie()->GetKeyFrame(0)->AddShape(square);
        auto* placed = new CButtonByFrame;
        placed->SetShape(button);
        doc.GetKeyFrame(0)->AddShape(placed);
        const SwfExportResult result = ExportSwfMovie(doc, m_Out.string(), {});
        ASSERT_TRUE(result.ok) << result.problem;
        const swf_read::Movie movie = swf_read::ReadMovie(m_Out);
        std::vector<std::pair<int, int>> white;  // sizes of the white rectangles, pixels
        for (const Tag& t : movie.tags) {
            if (t.code != 32)
                continue;
            // id, RECT, one solid fill: white is the hit area's.
            size_t bit = 16;
            // Reads n bits, highest first, and moves the shared position on. A signed value with
            // its top bit set has 2 to the power n taken off: the four bits 1110 read as 14 and
            // become 14 - 16 = -2.
            auto read = [&](int n, bool sign) {
                int v = 0;
                for (int i = 0; i < n; ++i, ++bit)
                    v = (v << 1) | ((t.body[bit / 8] >> (7 - bit % 8)) & 1);
                return sign && n > 0 && (v >> (n - 1)) ? v - (1 << n) : v;
            };
            const int n = read(5, false);
            // The five-bit width comes first and holds for all four sides. The declarators of one
            // declaration are evaluated from left to right, which keeps the reads in the order of
            // the record: xmin, xmax, ymin, ymax.
            const int xmin = read(n, true), xmax = read(n, true), ymin = read(n, true), ymax = read(n, true);
            // The rectangle may end inside a byte while the fill list starts on a whole one, so
            // the position is rounded up: bit 85 leads to byte 11.
            const size_t at = (bit + 7) / 8;
            // One fill, of type 0 (solid), with red, green and blue all 0xFF. From each side
            // length 100 twips are taken before the division by 20, so a width of 1300 twips is
            // noted as 60 pixels.
            if (t.body[at] == 1 && t.body[at + 1] == 0 && t.body[at + 2] == 0xFF && t.body[at + 3] == 0xFF &&
                t.body[at + 4] == 0xFF)
                white.emplace_back((xmax - xmin - 100) / 20, (ymax - ymin - 100) / 20);
        }
        if (c.width == 0) {
            EXPECT_TRUE(white.empty()) << c.scale;
        } else {
            ASSERT_EQ(white.size(), 1u) << c.scale;
            // The up frame's box as the model gives it, changed by the scale.
            CRect box;
            square->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
            // The differences in size are compared rather than the sizes, so a margin that the
            // model's box has around the corners cancels out. At 150 the width must grow by 60 -
            // 40 = 20, at 50 it must change by 20 - 40 = -20.
            EXPECT_EQ(white[0].first - (box.right - box.left), c.width - 40) << c.scale;
            EXPECT_EQ(white[0].second - (box.bottom - box.top), c.height - 20) << c.scale;
        }
        owned.reset();
        SetDocumentHost(previous);
    }
}

TEST_F(MovieBody, FramesOutsideThePlayIntervalWriteNothing)
{
    m_Doc.GetKeyFrame(0)->SetName("gone");
    m_Doc.GetKeyFrame(0)->m_ExcludedFromPlay = 1;
    m_Doc.AppendNewKeyFrame()->SetName("kept");
    swf_read::Movie movie = Export();
    // Two key frames without in-betweens would make two frames; the excluded one gives neither a
    // ShowFrame nor its label.
    EXPECT_EQ(movie.frameCount, 1);
    ASSERT_EQ(swf_read::Count(movie.tags, kFrameLabel), 1);
    for (const Tag& t : movie.tags) {
        if (t.code == kFrameLabel) {
            // The last byte of the label's body is the zero that ends the string, so it is cut off
            // before the comparison.
            EXPECT_EQ(std::string(t.body.begin(), t.body.end() - 1), "kept");
        }
    }
}

TEST_F(MovieBody, NestedClipsComeFirstWithTheSameIdsInBothPasses)
{
    // A holds B; each has one bitmap, which a clip defines first.
    CShapeSprite* a = AddClip(Main(), "A", {1, 0});
    CShapeSprite* b = AddClip(*a->GetMovie(), "B", {0, 0, 0});
    AddBitmap(*a->GetMovie());
    AddBitmap(*b->GetMovie());
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    std::vector<const Tag*> sprites;
    for (const Tag& t : movie.tags)
        if (t.code == kDefineSprite)
            sprites.push_back(&t);
    ASSERT_EQ(sprites.size(), 2u);
    // B's bitmap 1 < B 2 < A's bitmap 3 < A 4: each defined before use.
    EXPECT_EQ(m_BitmapIds, (std::vector<int>{1, 3}));
    // A DefineSprite body starts with the sprite's id, followed by its frame count at byte 2. B
    // comes first in the file although A was added first, because A's body refers to B's id.
    EXPECT_EQ(sprites[0]->UI16(0), 2);
    EXPECT_EQ(sprites[0]->UI16(2), 3);
    EXPECT_EQ(sprites[1]->UI16(0), 4);
    EXPECT_EQ(sprites[1]->UI16(2), 3);  // 1 + 1 in-between, then the last
    EXPECT_EQ(b->GetCharacterId(), 2);
    EXPECT_EQ(a->GetCharacterId(), 4);
    // The count in the sprite's header has to agree with the ShowFrame tags inside its body.
    EXPECT_EQ(swf_read::Count(swf_read::SpriteTags(*sprites[1]), kShowFrame), 3);
    // The id is kept on the timeline as well as on the shape that shows it, so other shapes of the
    // same timeline can refer to the one definition.
    EXPECT_EQ(a->GetMovie()->GetSwfCharacterId(), 4);
}

TEST_F(MovieBody, AClipShownTwiceIsWrittenOnce)
{
    CShapeSprite* a = AddClip(Main(), "A", {0});
    auto* twin = new CShapeSprite("A2");
    // The twin is given A's own timeline instead of a new one: two definitions and two placements,
    // but a single body to write.
    twin->InitMovie(m_Doc, a->GetMovie());
    Main().AddShapeParent(twin);
    for (CShapeSprite* shape : {a, twin}) {
        auto* record = new CSpriteByFrame;
        record->SetShape(shape);
        record->m_X = 100;
        record->m_Y = 100;
        m_Doc.GetKeyFrame(0)->AddShape(record);
    }
    swf_read::Movie movie = Export();
    ASSERT_EQ(swf_read::Count(movie.tags, kDefineSprite), 1);
    // Both are placed with the clip's one id.
    std::vector<int> placed;
    for (const Tag& t : movie.tags)
        if (t.code == kPlaceObject2 && (t.body[0] & 0x02))
            placed.push_back(t.UI16(3));
    EXPECT_EQ(placed, (std::vector<int>{1, 1}));
}

// A clip that shows itself inside: the walk meets it again under way and
// writes it once, not without end.
TEST_F(MovieBody, AClipHoldingItselfIsWrittenOnce)
{
    CShapeSprite* a = AddClip(Main(), "A", {0});
    auto* inner = new CShapeSprite("A inside");
    // Handing A's timeline to a shape inside A closes the circle: following the record in A's
    // first key frame leads back to the timeline it lies in.
    inner->InitMovie(m_Doc, a->GetMovie());
    a->GetMovie()->AddShapeParent(inner);
    auto* nested = new CSpriteByFrame;
    nested->SetShape(inner);
    a->GetMovie()->GetKeyFrame(0)->AddShape(nested);
    Place<CSpriteByFrame>(a, 0, 100, 100);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineSprite), 1);
    inner->InitMovie(m_Doc);  // the cycle would keep both alive
}

// The translation of a PlaceObject2 whose matrix follows its character id.
std::pair<int, int> PlacedTranslation(const Tag& place)
{
    // One byte of flags, two of depth and two of character id come before the matrix, so it starts
    // at bit 40. This holds only for a placement that carries an id; a plain move has its matrix
    // two bytes earlier.
    size_t bit = 5 * 8;
    auto read = [&](int count) {
        int value = 0;
        for (int i = 0; i < count; ++i, ++bit)
            value = value << 1 | (place.body[bit / 8] >> (7 - bit % 8) & 1);
        return value;
    };
    auto readSigned = [&](int count) {
        const int value = read(count);
        // A field of zero bits is valid and means 0. The test on count keeps the shift from
        // getting a negative distance in that case.
        return count > 0 && (value >> (count - 1) & 1) ? value - (1 << count) : value;
    };
    // The two flag bits are skipped without a look. If one were set, scale or turn values would
    // stand before the translation and be read as its width and numbers, so the function suits
    // only unscaled, unturned placements.
    read(2);  // no scale, no turn
    const int bits = read(5);
    // x is read in a statement of its own because the reads share one position and the format puts
    // x before y.
    const int x = readSigned(bits);
    return {x, readSigned(bits)};
}

TEST_F(MovieBody, APreloaderMovieShowsItsProgressBarAboveItsOwnDepths)
{
    AddPreloaderWithBar();
    Polygon(Main(), Definition(Main(), "logo"), 0, 100, 100);
    ASSERT_TRUE(WritePreloaderMovie(m_Out));
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);

    // The bar comes first: its outline (1), the bar (2) in its clip (3);
    // then the logo (4) at depth 1, with the outline and the clip above it.
    std::map<int, const Tag*> placed;  // by depth
    const Tag* clip = nullptr;
    for (const Tag& t : movie.tags) {
        if (t.code == kPlaceObject2)
            placed[t.UI16(1)] = &t;
        if (t.code == kDefineSprite)
            clip = &t;
    }
    // Placements are kept by depth, so a second one at the same depth would replace the first.
    // Three entries therefore mean three depths in use: the logo, the outline and the bar's clip.
    ASSERT_EQ(placed.size(), 3u);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->UI16(0), 3);
    EXPECT_EQ(clip->UI16(2), 2);
    const std::vector<Tag> inside = swf_read::SpriteTags(*clip);
    EXPECT_EQ(swf_read::Count(inside, kShowFrame), 2);
    EXPECT_EQ(swf_read::Count(inside, kDoAction), 1);
    EXPECT_EQ(placed[1]->UI16(3), 4);
    struct Expected {
        int depth, id;
        bool named;
    };
    for (const Expected& e : {Expected{2, 1, false}, Expected{3, 3, true}}) {
        SCOPED_TRACE(e.depth);
        const Tag& p = *placed[e.depth];
        EXPECT_EQ(p.UI16(3), e.id);
        // Bit 0x20 says that a name follows. Only the clip carries one, the outline is placed
        // without.
        EXPECT_EQ((p.body[0] & 0x20) != 0, e.named);
        // Centred under the stage's middle: half of 81 is 40 pixels.
        const auto [x, y] = PlacedTranslation(p);
        // The halves are whole pixels before they become twips, so an odd stage size loses its
        // half pixel. For a stage of 550 by 400, x is 275 * 20 + 200 - 800 = 4900 and y is -100 +
        // 200 * 20 + 400 = 4300.
        EXPECT_EQ(x, static_cast<int>(m_Doc.m_MovieWidth) / 2 * 20 + 200 - 800);
        EXPECT_EQ(y, -100 + static_cast<int>(m_Doc.m_MovieHeight) / 2 * 20 + 400);
    }
    const std::string named(placed[3]->body.begin(), placed[3]->body.end());
    // The ending zero is part of the text searched for, so a longer name that merely starts with
    // these letters would not pass.
    EXPECT_NE(named.find(std::string("barmc") + '\0'), std::string::npos);
}

TEST_F(MovieBody, TheFillsOfASymbolsOverAndDownDrawingsAreDefinedAsItEnters)
{
    m_Doc.m_LoadFirst = 0;
    // A drawing kept by a holder, of an outline filled with `fill`.
    auto drawing = [&](CShapeBitmap* fill) {
        // Every call makes a new outline and a new holder, so the normal, over and down drawings
        // share nothing and each fill can be told apart by its bitmap.
        auto* outline = new CNonTextGlyphParent("outline", 1);
        outline->SetFillBitmap(fill);
        Main().AddSymbolGlyphParent(outline);
        auto* holder = new CGlyphHolder;
        Main().AddGlyphHolder(holder);
        holder->SetCurrentShape(new CNonTextGlyph(outline, 0x808080, 0, 0, 1));
        return holder;
    };
    CShapeBitmap* overFill = AddBitmap(Main());
    CShapeBitmap* downFill = AddBitmap(Main());
    auto* symbol = new CShapeNonText("Go", drawing(nullptr));
    symbol->m_Visible = 1;
    symbol->SetOverStateHolder(drawing(overFill));
    symbol->SetDownStateHolder(drawing(downFill));
    Main().AddShapeParent(symbol);
    auto* record = new CNonTextByFrame;
    record->SetShape(symbol);
    m_Doc.GetKeyFrame(0)->AddShape(record);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    // The normal drawing has no fill, so two bitmaps reach the writer and not three. The over
    // drawing's comes first, and each bitmap keeps the id it was written under.
    ASSERT_EQ(m_BitmapIds.size(), 2u);
    EXPECT_EQ(overFill->m_ExportId, m_BitmapIds[0]);
    EXPECT_EQ(downFill->m_ExportId, m_BitmapIds[1]);
}

// Two copies of one drawn symbol: the drawing is defined once and both
// place it; a drop shadow is defined anew for each copy.
TEST_F(MovieBody, CopiesOfADrawnSymbolShareTheirDrawingButNotTheirShadows)
{
    for (const bool shadow : {false, true}) {
        SCOPED_TRACE(shadow ? "shadowed" : "plain");
        // The document is emptied and started anew, or the plain round's two symbols would still
        // be on the stage and be counted with the shadowed ones.
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        auto* outline = new CNonTextGlyphParent("outline", 1);
        Main().AddSymbolGlyphParent(outline);
        auto* holder = new CGlyphHolder;
        Main().AddGlyphHolder(holder);
        holder->SetCurrentShape(new CNonTextGlyph(outline, 0x808080, 0, 0, 1));
        for (const char* name : {"One", "Two"}) {
            // Both symbols are built on the same holder; that shared drawing is what the export
            // can define once.
            auto* symbol = new CShapeNonText(name, holder);
            symbol->m_Visible = 1;
            symbol->SetShadow(shadow);
            Main().AddShapeParent(symbol);
            Place<CNonTextByFrame>(symbol, 0, name[0] == 'O' ? 100.0f : 300.0f, 100.0f);
        }
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        std::vector<int> shapes;
        std::map<int, int> placedAt;  // depth -> character
        for (const Tag& t : movie.tags) {
            if (t.code == 32)
                shapes.push_back(t.UI16(0));
            else if (t.code == 26 && (t.body[0] & 0x02))
                placedAt[t.UI16(1)] = t.UI16(3);
        }
        // Plain, there is the drawing alone. Shadowed, there are the drawing and one shadow for
        // each copy, 3 shapes.
        ASSERT_EQ(shapes.size(), shadow ? 3u : 1u);
        std::map<int, int> uses;
        for (const auto& [depth, id] : placedAt)
            ++uses[id];
        // The drawing twice; each shadow once.
        ASSERT_EQ(placedAt.size(), shadow ? 4u : 2u);
        // A shape used twice passes as the shared drawing, and with shadows one with another count
        // must be used once. A shape never placed gets a count of 0 here and fails. Four
        // placements over three used shapes leave only the split 2, 1, 1.
        for (int id : shapes)
            EXPECT_EQ(uses[id], shadow && uses[id] != 2 ? 1 : 2) << "character " << id;
        EXPECT_EQ(uses.size(), shadow ? 3u : 1u);
    }
}

// Three drawings in level order: a drop shadow takes the depth under its
// object, so those above move up one; a drawing the movie never shows
// leaves no gap. The same depths in a player 8 and a player 9 movie.
TEST_F(MovieBody, DepthsFollowLevelsWithRoomForShadows)
{
    const struct {
        const char* name;
        bool middleShadow;
        bool firstShown;
        std::vector<int> depths;  // of the placements, in tag order
    } cases[] = {
        {"plain", false, true, {1, 2, 3}},
        {"shadow on the middle one", true, true, {1, 2, 3, 4}},
        {"the first never shown", false, false, {1, 2}},
    };
    for (const auto& c : cases)
        for (const int version : {8, 9}) {
            SCOPED_TRACE(std::string(c.name) + ", player " + std::to_string(version));
            m_Doc.DeleteContents();
            ASSERT_EQ(m_Doc.OnNewDocument(), 1);
            m_Doc.m_CompressSwf = 0;
            m_Doc.m_SwfVersion = version;
            for (int i = 0; i < 3; ++i) {
                NSidedShape* drawing = Definition(Main(), ("d" + std::to_string(i)).c_str());
                // With a shadow on the second drawing the depths are 1 for the first, 2 for the
                // shadow, 3 for the second and 4 for the third.
                if (i == 1 && c.middleShadow)
                    drawing->SetShadow(true);
                // The definition stays in the document either way. Without a record in the key
                // frame it takes no depth, so the other two start at 1.
                if (i > 0 || c.firstShown)
                    Polygon(Main(), drawing, 0, 100.0f + 120.0f * i, 150.0f);
            }
            swf_read::Movie movie = Export();
            ASSERT_TRUE(movie.ok);
            EXPECT_EQ(PlacedDepths(movie), c.depths);
        }
}

TEST_F(MovieBody, WrappingATimelineGivesTheSpriteTheIdAboveItsDefinitions)
{
    CZevMovie& clip = *AddClip(Main(), "C", {2, 0})->GetMovie();
    AddBitmap(clip);
    AddBitmap(clip);
    CExportSwf& writer = m_Doc.GetSwfWriter();
    // The writer is driven by hand here, so it needs its document and a begun movie before a
    // timeline body can be written into it.
    writer.SetDocument(&m_Doc.GetSwfDocument());
    ASSERT_EQ(writer.Begin(6), 1);
    CSwfMovieWriter body(m_Doc, writer);
    // The counter holds the last id taken, not the next free one: from 5, the two bitmaps take 6
    // and 7, the sprite takes 8, and the counter ends on 8.
    int next = 5;
    ASSERT_EQ(body.ExportAsSprite(clip, next, 0, 0, 0), 1);
    EXPECT_EQ(clip.GetSwfCharacterId(), 8);
    EXPECT_EQ(next, 8);
    EXPECT_EQ(m_BitmapIds, (std::vector<int>{6, 7}));
    // The first key frame with two in-betweens gives 3 frames, the last one more.
    EXPECT_EQ(body.SwfFrameCount(clip), 4);
    // The movie begun above is never finished in this test, so it is given up instead of being
    // left open on the document's writer.
    writer.Abort(1);
}

TEST_F(MovieBody, ExportAssetsNamesOnlyWhatWasWritten)
{
    swf_read::Movie movie = Export();
    // With nothing to name, the tag is left out altogether rather than written with a count of 0.
    EXPECT_EQ(swf_read::Count(movie.tags, kExportAssets), 0);

    CExportSwf& writer = m_Doc.GetSwfWriter();
    struct Recorder : CExportSwf {
        void BeginTag(int code) override { tags.push_back(code); }
        void WriteUI16(int v) override { words.push_back(v); }
        void WriteString(std::string_view text, int) override { names.emplace_back(text); }
        std::vector<int> tags, words;
        std::vector<std::string> names;
    } recorder;
    (void)writer;
    std::vector<SwfSkinStyle> styles{{"My Skin", {"C:\\skins\\play_up.png", "stop.png"}, true},
                                     {"Unused", {"x.png"}, false},
                                     {"Dark Blue", {"a.png", "b.png", "c.png"}, true}};
    WriteExportAssets(recorder, m_Doc, styles);
    ASSERT_EQ(recorder.tags, (std::vector<int>{kExportAssets}));
    // The count comes first: 2 images of the first style and 3 of the last make 5. The numbers run
    // on from style to style, and the unused one in between leaves no gap.
    EXPECT_EQ(recorder.words, (std::vector<int>{5, 17000, 17001, 17002, 17003, 17004}));
    // The folder is cut from a path with backslashes too, the extension goes, and the blank in the
    // style's name is dropped.
    EXPECT_EQ(recorder.names.front(), "MySkin_play_up");
    EXPECT_EQ(recorder.names.back(), "DarkBlue_c");
}

// The built-in clips are named in the tag's order: the transitions clip
// after the library's items, the video holder last of all.
TEST_F(MovieBody, ExportAssetsNamesTheBuiltInClipsInOrder)
{
    struct Recorder : CExportSwf {
        void BeginTag(int) override {}
        void WriteUI16(int v) override { words.push_back(v); }
        void WriteString(std::string_view text, int) override { names.emplace_back(text); }
        std::vector<int> words;
        std::vector<std::string> names;
    } recorder;
    m_Doc.m_TransitionsClipId = 0x1000A;
    m_Doc.m_VideoHolderId = 12;
    WriteExportAssets(recorder, m_Doc, {{"Skin", {"up.png"}, true}});
    // The recorder keeps each word as it is given, so the cut to 16 bits happens before the write:
    // 0x1000A goes out as 0x000A. The count of 3 covers the transitions clip, one skin image and
    // the holder.
    EXPECT_EQ(recorder.words, (std::vector<int>{3, 0x000A, 17000, 12}));
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"VC8_Transitions", "Skin_up", "VC8_VideoHolder"}));
    m_Doc.m_TransitionsClipId = -1;
    m_Doc.m_VideoHolderId = 0;
}

TEST_F(MovieBody, TwoBitmapsLinkedToOneDefineItOnce)
{
    CExportSwf& writer = m_Doc.GetSwfWriter();
    CSwfMovieWriter body(m_Doc, writer);
    CShapeBitmap target, first, second;
    first.m_SharedImage = &target;
    second.m_SharedImage = &target;
    EXPECT_EQ(body.ExportBitmap(4, &first), 1);
    EXPECT_EQ(body.ExportBitmap(5, &second), 1);
    // The id given out is kept on the shared image. The second call finds it there and reports
    // success without going to the writer, so 5 is never used for a definition.
    EXPECT_EQ(m_BitmapIds, (std::vector<int>{4}));
    EXPECT_EQ(target.m_ExportId, 4);
}

// A bitmap the writer refuses: the body keeps the user's message for the
// export's caller and shows nothing itself.
TEST_F(MovieBody, ARefusedBitmapIsToldToTheCaller)
{
    // Replaces the fixture's recording writer with one that always refuses.
    m_Doc.m_MediaWriters.bitmap = [](CExportSwf&, CShapeBitmap&, int) { return SwfStatus::Failure({}); };
    CSwfMovieWriter body(m_Doc, m_Doc.GetSwfWriter());
    CShapeBitmap bitmap;
    EXPECT_EQ(body.ExportBitmap(4, &bitmap), 0);
    // The expected text is loaded from the resources, so a new wording there does not break the
    // test.
    EXPECT_EQ(body.m_Told, std::vector<std::string>{platform::LoadString(IDS_PROBLEM_WRITING_SWF)});
    EXPECT_TRUE(m_Messages.shown.empty());
}

// A bitmap writer that records its failure on the byte writer: the body
// answers that failure with its text, told already, and adds no note.
TEST_F(MovieBody, ABitmapWritersFailureComesBackWithItsText)
{
    // The failure is recorded on the byte writer and then turned into the status returned, so the
    // same text can be had from both.
    m_Doc.m_MediaWriters.bitmap = [](CExportSwf& w, CShapeBitmap&, int) {
        w.Fail("The picture cannot be read.");
        return WriterStatus(w);
    };
    CSwfMovieWriter body(m_Doc, m_Doc.GetSwfWriter());
    CShapeBitmap bitmap;
    const SwfStatus written = body.ExportBitmap(4, &bitmap);
    EXPECT_FALSE(written.Ok());
    EXPECT_EQ(written.Text(), "The picture cannot be read.");
    // Told marks the text as one the caller need not report a second time, which is also why
    // m_Told stays empty.
    EXPECT_TRUE(written.Told());
    EXPECT_TRUE(body.m_Told.empty());
    // The failure was recorded on the document's own writer, which outlives the body, so it is
    // taken off again.
    m_Doc.GetSwfWriter().ClearFailure();
}

// A stage wider than a SWF frame holds (a document read from a file cannot
// have one) is refused, and the destination stays as it was.
TEST_F(MovieBody, AStageWiderThanAFrameHoldsIsRefused)
{
    // The file is there beforehand so that the test can tell an untouched destination from one
    // that was emptied, deleted or half written.
    std::ofstream(m_Out, std::ios::binary) << "an earlier movie";
    // At 20 twips a pixel this is 2,000,000,000. That still fits a 32-bit int, but a side of a SWF
    // rectangle has at most 31 signed bits and ends at 1,073,741,823.
    m_Doc.m_MovieWidth = 100000000;
    const SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.problem, "the stage size 100000000 x " + std::to_string(m_Doc.m_MovieHeight) +
                                  " is too large for a SWF movie");
    std::ifstream in(m_Out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "an earlier movie");
}

TEST_F(MovieBody, AVideoPathWithAQuoteStaysAString)
{
    CZevMovie holder;
    holder.m_IsFlvTimeline = 1;
    struct Video : ShapeWV {
        using ShapeWV::ShapeWV;
        // Supplies a path that holds both characters that matter inside a script string, the
        // backslash and the double quote.
        void GetFilePath(std::string& out) const override { out = "C:\\media\\say \"hi\".flv"; }
    };
    auto* definition = new Video("myVideo");
    holder.AddShapeParent(definition);
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    auto* record = new ShapeWVByFrame;
    record->SetShape(definition);
    frame->AddShape(record);
    holder.AddKeyFrame(frame);

    CSwfMovieWriter body(m_Doc, m_Doc.GetSwfWriter());
    std::string script;
    ASSERT_TRUE(body.BuildVideoScript(holder, script, 0));
    // Backslashes become slashes and quotes are escaped. The order matters: if the quotes were
    // escaped first, the backslashes added for them would be turned into slashes too, and the
    // quote would end the string.
    EXPECT_NE(script.find("netStream.play(\"C:/media/say \\\"hi\\\".flv\");"), std::string::npos) << script;
    SimpleScriptDocument scriptDoc(6);
    CActionScriptCompiler compiler(&scriptDoc);
    // Searching for the text shows one line only; compiling the script shows that the quotes leave
    // it valid as a whole.
    compiler.Parse(script);
    EXPECT_FALSE(compiler.HasError()) << script;
    // The same holder gives a script for 0 and none for 1, and the return value is what tells the
    // two apart.
    EXPECT_FALSE(body.BuildVideoScript(holder, script, 1));
    holder.DeleteContents();
}

// The scripts a clip's first frame makes for what it holds (an imported
// video's playing, a plain component's style) are action tags of the clip:
// the top level of the movie holds only tags.
TEST_F(MovieBody, AClipsOwnFirstFrameScriptsStayInsideTheClip)
{
    const fs::path video = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/publish/player/blue.flv";
    ASSERT_EQ(Main().ImportFlvAsMovieClip(video.string(), 128, 96), 1);
    CShapeSprite* box = AddClip(Main(), "box", {0});
    auto* button = new CShapePushButton("Go");
    button->m_Visible = 1;
    box->GetMovie()->AddShapeParent(button);
    auto* pressed = new CPushButtonByFrame;
    pressed->SetShape(button);
    box->GetMovie()->GetKeyFrame(0)->AddShape(pressed);
    Place<CSpriteByFrame>(box, 0, 40.0f, 40.0f);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    // Every tag that may stand at the top level beside a sprite is filtered out, so whatever is
    // left over has to be a sprite.
    std::vector<int> sprites;
    for (int code : BodyCodes(movie))
        if (code != 60 && code != kPlaceObject2 && code != kShowFrame && code != kDoAction && code != kExportAssets)
            sprites.push_back(code);
    // The expected list is made as long as the one found, so this checks what the tags are and not
    // how many. An empty list would pass here, but not the count below.
    EXPECT_EQ(sprites, (std::vector<int>(sprites.size(), kDefineSprite))) << testing::PrintToString(sprites);
    int scripted = 0;
    for (const Tag& t : movie.tags)
        if (t.code == kDefineSprite)
            scripted += swf_read::Count(swf_read::SpriteTags(t), kDoAction) > 0;
    // One is the imported video's clip, the other the box that holds the button.
    EXPECT_EQ(scripted, 2);
}

TEST_F(MovieBody, LevelsAreUniqueUnlessTwoShareOne)
{
    CZevMovie movie;
    EXPECT_TRUE(CSwfMovieWriter::HasUniqueLevels(movie));
    for (int i = 0; i < 3; ++i) {
        movie.AddShapeParent(new ShapeWV("S" + std::to_string(i)));
        movie.GetShapeParent(i)->SetLevel(0);
    }
    EXPECT_TRUE(CSwfMovieWriter::HasUniqueLevels(movie));  // all at level 0
    movie.GetShapeParent(1)->SetLevel(1);
    movie.GetShapeParent(2)->SetLevel(1);
    // The levels are now 0, 1, 1. A shared level is accepted above only because all three
    // definitions were still at 0.
    EXPECT_FALSE(CSwfMovieWriter::HasUniqueLevels(movie));
    movie.GetShapeParent(2)->SetLevel(2);
    EXPECT_TRUE(CSwfMovieWriter::HasUniqueLevels(movie));
    movie.DeleteContents();
}


TEST_F(MovieBody, TheBackgroundPictureLiesUnderEverythingAtDepthOne)
{
    imagefiles::Bmp bmp;
    bmp.width = 4;
    bmp.height = 2;
    bmp.bits_ = imagefiles::Bits24({{0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00}, {0x0000FF, 0x0000FF, 0, 0}}, false);
    m_Doc.m_BackgroundImagePath = imagefiles::Write("background.bmp", imagefiles::BmpFile(bmp)).string();
    m_Doc.m_BackgroundImageX = 30;
    // A third shape, above the picture, shows whether drawn objects make room for it in both ids
    // and depths.
    m_Doc.m_BackgroundImageY = 40;
    auto* square = new NSidedShape("square", 1);
    square->m_Visible = 1;
    Main().AddShapeParent(square);
    auto* record = new NSidedByFrame(square, 0x3366CC, 0, 0, 1);
    for (auto [x, y] : {std::pair{300.0f, 200.0f}, {340.0f, 200.0f}, {340.0f, 240.0f}})
        record->AddLineVertex(x, y, 0);
    m_Doc.GetKeyFrame(0)->AddShape(record);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    const std::vector<int> codes = BodyCodes(movie);
    // JPEG bitmap 1, its rectangle 2 placed at depth 1; the shape above it.
    EXPECT_EQ(codes, (std::vector<int>{21, 2, kPlaceObject2, 32, kPlaceObject2, kShowFrame}));
    std::vector<std::pair<int, int>> placed;  // depth, character
    for (const Tag& t : movie.tags)
        if (t.code == kPlaceObject2)
            placed.emplace_back(t.UI16(1), t.UI16(3));
    // The picture's bitmap and rectangle use ids 1 and 2 and the rectangle takes depth 1, so the
    // shape gets id 3 and depth 2.
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    // A script-3 movie shows the picture the same way.
    m_Doc.m_SwfVersion = 9;
    movie = Export();
    ASSERT_TRUE(movie.ok);
    // Past its file attributes and scene data.
    EXPECT_EQ(BodyCodes(movie), (std::vector<int>{69, 86, 21, 2, kPlaceObject2, 32, kPlaceObject2, kShowFrame}));
    // The list is filled by appending, so the first movie's placements have to go before the
    // second's are collected.
    placed.clear();
    for (const Tag& t : movie.tags)
        if (t.code == kPlaceObject2)
            placed.emplace_back(t.UI16(1), t.UI16(3));
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    m_Doc.ReleaseBackgroundImage();
}

// A clip's body takes the picture's two ids too, in both of its passes, and
// shows nothing of it.
TEST_F(MovieBody, AClipTakesTheBackgroundPicturesIdsWithoutShowingIt)
{
    imagefiles::Bmp bmp;
    bmp.width = 2;
    bmp.height = 2;
    bmp.bits_ = imagefiles::Bits24({{0xFF0000, 0x00FF00}, {0x0000FF, 0}}, false);
    m_Doc.m_BackgroundImagePath = imagefiles::Write("background.bmp", imagefiles::BmpFile(bmp)).string();
    CShapeSprite* clip = AddClip(Main(), "Ball", {0});
    CZevMovie& inside = *clip->GetMovie();
    auto* disc = new NSidedShape("disc", 1);
    disc->m_Visible = 1;
    inside.AddShapeParent(disc);
    auto* record = new NSidedByFrame(disc, 0x3366CC, 0, 0, 1);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {40.0f, 0.0f}, {40.0f, 40.0f}})
        record->AddLineVertex(x, y, 0);
    inside.GetKeyFrame(0)->AddShape(record);
    Place<CSpriteByFrame>(clip, 0, 100.0f, 100.0f);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    const Tag* sprite = nullptr;
    std::vector<int> shapes;
    for (const Tag& t : movie.tags) {
        if (t.code == kDefineSprite)
            sprite = &t;
        else if (t.code == 32 && !sprite)
            shapes.push_back(t.UI16(0));
    }
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    // Ids 1 and 2 are kept for the picture, the disc takes 3 and the clip 4. If only one of the
    // two passes left them out, the placement inside the clip would name another id than the
    // disc's.
    EXPECT_EQ(shapes[0], 3);
    EXPECT_EQ(sprite->UI16(0), 4);
    std::vector<int> inner;
    for (const Tag& t : swf_read::SpriteTags(*sprite)) {
        EXPECT_NE(t.code, 21) << "the clip shows no picture";
        if (t.code == kPlaceObject2) {
            EXPECT_EQ(t.UI16(1), 1);  // no depth kept for a picture
            inner.push_back(t.UI16(3));
        }
    }
    EXPECT_EQ(inner, std::vector<int>{3});
    m_Doc.ReleaseBackgroundImage();
}


// Definitions that share a level are given levels again from the key
// frame's stacking order: each object gets its own depth, the upper ones
// deeper, in either script family.
TEST_F(MovieBody, DefinitionsSharingALevelStackAsTheFrameDoes)
{
    const char* names[] = {"under", "middle", "over"};
    // By these levels the last drawing would lie lowest, and the first two would compete for one
    // place. The key frame's order, in which it was added last, puts it on top.
    const int levels[] = {1, 1, 0};
    std::vector<NSidedShape*> definitions;
    for (int i = 0; i < 3; ++i) {
        definitions.push_back(Definition(Main(), names[i]));
        Polygon(Main(), definitions.back(), 0, 100.0f + 100.0f * static_cast<float>(i), 200);
    }
    const int before = m_Doc.m_SwfVersion;
    for (const int version : {8, 9}) {
        SCOPED_TRACE(version);
        // The levels are set again before each export because the one before may have replaced
        // them, and the second version would then start without a shared level.
        for (int i = 0; i < 3; ++i)
            definitions[static_cast<size_t>(i)]->m_Level = levels[i];
        m_Doc.m_SwfVersion = version;
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        const std::vector<int> depths = PlacedDepths(movie);
        ASSERT_EQ(depths.size(), 3u);
        // Only the order is fixed here, not the numbers, and no two may be equal.
        EXPECT_LT(depths[0], depths[1]);
        EXPECT_LT(depths[1], depths[2]);
    }
    m_Doc.m_SwfVersion = before;
}

TEST_F(MovieBody, ATallTextFieldGetsItsScrollBarOneDepthAbove)
{
    // The field takes its name unless its variable name is to stand for it;
    // the bar is named after the field either way.
    for (const int varNameIsObjectName : {0, 1}) {
        SCOPED_TRACE(varNameIsObjectName);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Doc.m_VarNameIsObjectName = varNameIsObjectName;
        AddScrollingField();
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        const std::vector<int> codes = BodyCodes(movie);
        // Device font, field, the bar's six characters; the field and its bar.
        EXPECT_EQ(codes, (std::vector<int>{48, 37, 32, 32, 34, kDefineSprite, 32, kDefineSprite, kPlaceObject2,
                                           kPlaceObject2, kShowFrame}));
        std::vector<std::pair<int, int>> placed;  // depth, character
        std::vector<std::string> names;
        for (const Tag& t : movie.tags)
            if (t.code == kPlaceObject2) {
                placed.emplace_back(t.UI16(1), t.UI16(3));
                names.emplace_back(t.body.begin(), t.body.end());
            }
        ASSERT_EQ(placed.size(), 2u);
        // The bar lies directly above its field, so nothing else can come between the two.
        EXPECT_EQ(placed[1].first, placed[0].first + 1);
        EXPECT_EQ(placed[1].second, 8);
        // Both names start alike. With its ending zero, the field's name cannot be found inside
        // the bar's.
        EXPECT_EQ(names[0].find(std::string("notes") + '\0') != std::string::npos, varNameIsObjectName == 0);
        EXPECT_NE(names[1].find(std::string("notessbar") + '\0'), std::string::npos);
    }
}


TEST_F(MovieBody, OutputFramesStandAloneOrFollowTheKeyFrames)
{
    struct Case {
        const char* name;
        bool alone;
        int offset;
        int frames;  // SWF frames
        int labels;  // written frame labels
    };
    for (const Case& c : {Case{"alone", true, 0, 4, 2}, Case{"appended", false, 1, 5, 1}}) {
        CZevMovie& main = Main();
        m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
        m_Doc.GetKeyFrame(0)->SetName("key");
        // The second key frame is added in the first round only; the next one finds it in the
        // document.
        if (m_Doc.GetKeyFrameCount() < 2)
            m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
        // The output frames of the round before would otherwise be counted with the two made here.
        main.DeleteOutputFrames();
        for (int i = 0; i < 2; ++i) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            frame->SetTweensRaw(2);
            frame->SetName("out" + std::to_string(i));
            main.AddOutputFrame(frame);
        }
        main.m_OutputMode = c.alone ? 1 : 0;
        main.m_OutputOverlay = c.alone ? 0 : 1;
        main.m_OutputFrameOffset = c.offset;
        // A player 9 movie counts the same frames.
        const int before = m_Doc.m_SwfVersion;
        for (const int version : {8, 9}) {
            m_Doc.m_SwfVersion = version;
            swf_read::Movie movie = Export();
            ASSERT_TRUE(movie.ok) << c.name << " " << version;
            // Alone: 2 + 1 in-betweens, then the last; appended: key 0, key 1
            // with output 0 (whose in-betweens it takes), output 1.
            EXPECT_EQ(movie.frameCount, c.frames) << c.name << " " << version;
            // The header's count is worked out apart from the tags, so the two are compared with
            // each other too.
            EXPECT_EQ(swf_read::Count(movie.tags, kShowFrame), movie.frameCount) << c.name << " " << version;
            EXPECT_EQ(swf_read::Count(movie.tags, kFrameLabel), c.labels) << c.name << " " << version;
        }
        m_Doc.m_SwfVersion = before;
    }
    // Both switches are turned off before the output frames they refer to are deleted.
    Main().m_OutputMode = Main().m_OutputOverlay = 0;
    Main().DeleteOutputFrames();
}

// Appended output frames count a transition's appearances among
// themselves, the key frames among theirs.
TEST_F(MovieBody, AppendedOutputFramesNumberTheirOwnAppearances)
{
    NSidedShape* fader = Definition(Main(), "fader");
    fader->AddTransition(new CFadeIn);
    ShapeByFrame* key = Polygon(Main(), fader, 0, 300, 200);
    // A value that no count here would reach, so the check at the end shows that the export
    // numbered the record anew.
    key->m_EffectFrame = 7;
    Main().DeleteOutputFrames();
    std::vector<ShapeByFrame*> outputs;
    for (int i = 0; i < 2; ++i) {
        CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
        ShapeByFrame* record = key->Clone();
        record->m_EffectFrame = 7;  // left by an earlier drawing
        frame->AddShape(record);
        Main().AddOutputFrame(frame);
        outputs.push_back(record);
    }
    Main().m_OutputOverlay = 1;
    ASSERT_TRUE(WritePreloaderMovie(platform::TempFolder() / "appended.swf"));
    // With one count for all, the key frame would have 0 and the output frames 1 and 2. Counted
    // apart, the output frames start again at 0.
    EXPECT_EQ(outputs[0]->m_EffectFrame, 0);
    EXPECT_EQ(outputs[1]->m_EffectFrame, 1);
    EXPECT_EQ(key->m_EffectFrame, 0);
    Main().m_OutputOverlay = 0;
    Main().DeleteOutputFrames();
    // The fixture's destructor removes only its own m_Out, so this second file is deleted here.
    std::filesystem::remove(platform::TempFolder() / "appended.swf");
}

}  // namespace

// pellwick render names only what it does not draw: a placed clip and a text
// field are drawn, and a group also between its key frames, where its
// members tween.
TEST_F(MovieBody, RenderCallsNothingItDrawsUndrawable)
{
    auto* groupParent = new CShapeGroupParent("pair");
    groupParent->m_Visible = 1;
    Main().AddShapeParent(groupParent);
    auto* group = new CShapeGroup(groupParent);
    // Two squares of 30 by 30 pixels, their upper left corners at x 400 and 500. The conditions on
    // i walk the corners in order: right for 1 and 2, down for 2 and 3.
    for (float cx : {400.0f, 500.0f}) {
        auto* member = new NSidedByFrame(Definition(Main(), "member"), 0x3366CC, 0, 0, 1);
        for (int i = 0; i < 4; ++i)
            member->AddLineVertex(cx + (i == 1 || i == 2 ? 30.0f : 0.0f), 300.0f + (i >= 2 ? 30.0f : 0.0f), 0);
        group->AddChild(member);
    }
    m_Doc.GetKeyFrame(0)->AddShape(group);
    m_Doc.GetKeyFrame(0)->SetTweensRaw(2);
    // The copy is taken before the clip and the text field are added, so the second key frame
    // holds the group alone.
    CVKeyFrame* moved = m_Doc.GetKeyFrame(0)->Duplicate();
    Main().AddKeyFrame(moved);
    // Moves every vertex of every member down by 90 in the copy, so the members themselves differ
    // between the key frames and have to tween. Empty places in the list of shapes are passed
    // over.
    for (ShapeByFrame* record : moved->CurrentShapes())
        for (int m = 0; record && m < record->GetChildCount(); ++m)
            for (int i = 0; i < record->GetChildAt(m)->GetVertexCount(); ++i)
                record->GetChildAt(m)->GetVertexAt(i)->SetY(record->GetChildAt(m)->GetVertexAt(i)->GetY() + 90.0f);

    CShapeSprite* clip = AddClip(Main(), "A", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "square"), 0, 0, 0);
    auto* record = new CSpriteByFrame;
    record->SetShape(clip);
    record->m_X = 100;
    record->m_Y = 100;
    m_Doc.GetKeyFrame(0)->AddShape(record);
    AddScrollingField();
    const std::filesystem::path folder = platform::TempFolder() / "render-undrawable";
    std::filesystem::create_directories(folder);
    // The renderer runs as a program of its own and sees only what is on disk, so the document has
    // to be saved first.
    ASSERT_EQ(m_Doc.OnSaveDocument(folder / "clip.zev"), 1) << m_Messages.LastText();
    // With two in-betweens after the first key frame, frame 2 lies between the key frames whether
    // frames are counted from 0 or from 1.
    for (const char* frame : {"1", "2"}) {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / "clip.zev").string(), "--frame",
                                                             frame, "-o", (folder / "clip.png").string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A shape left out does not have to change the exit code, so the error output is searched
        // for the message as well.
        EXPECT_EQ(run.err.find("not drawable"), std::string::npos) << frame << ": " << run.err;
    }
    std::filesystem::remove_all(folder);
}
