// Movies written by hand import into a new document: shapes, frames,
// clips and scripts land where the timeline puts them, and broken or
// hostile files end with a message and never read past their bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SwfBuilder.h"
#include "common/TextUtils.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "import/swf/SwfAsObjectDetails.h"
#include "import/swf/SwfBytes.h"
#include "import/swf/SwfImport.h"
#include "model/font/FontName.h"
#include "model/MainFrameState.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/GlyphHolder.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/sound/SwfSound.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "render/image/Image.h"

using namespace swfbuild;

namespace {

class SwfImport : public ::testing::Test {
protected:
    SwfImport() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(m_Doc.OnNewDocument(), 1);
    }
    ~SwfImport() override { SetDocumentHost(m_Previous); }

    swfimport::SwfImportReport Import(const Bytes& movie, swfimport::SwfImportOptions options = {})
    {
        return swfimport::ImportSwfData(m_Doc, movie.data(), movie.size(), options);
    }
    // The same into a new document of its own, for a table of cases.
    static swfimport::SwfImportReport ImportNew(CZevDoc& doc, const Bytes& movie)
    {
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.OnNewDocument();
        CDocumentHost* previous = SetDocumentHost(&doc);
        auto report = swfimport::ImportSwfData(doc, movie.data(), movie.size());
        SetDocumentHost(previous);
        return report;
    }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }
    // The drawing an imported shape's symbol shows and where its instance
    // puts it (the placements read this way neither scale nor turn).
    static NSidedByFrame* Drawing(ShapeByFrame* record, float& x, float& y)
    {
        auto* instance = dynamic_cast<CNonTextByFrame*>(record);
        if (!instance)
            return nullptr;
        x = instance->m_X, y = instance->m_Y;
        auto* symbol = dynamic_cast<CShapeNonText*>(instance->GetShape());
        CGlyphHolder* holder = symbol ? symbol->GetGlyphHolder() : nullptr;
        return holder ? dynamic_cast<NSidedByFrame*>(holder->GetCurrentShape()) : nullptr;
    }
    std::vector<ShapeByFrame*> Records(CZevMovie& movie, int keyFrame)
    {
        std::vector<ShapeByFrame*> out;
        if (CVKeyFrame* frame = movie.GetKeyFrame(keyFrame))
            for (ShapeByFrame* r : frame->CurrentShapes())
                if (r)
                    out.push_back(r);
        return out;
    }
    static std::string Script(const CShapeParent& definition)
    {
        std::string text;
        for (int i = 0; i < definition.GetActionCount(); ++i)
            if (auto* held = dynamic_cast<CHeldAction*>(definition.GetActionAt(i)))
                if (const std::string* value = held->Record().Find("$cdm$"))
                    text += *value;
        return text;
    }
    static std::string Script(const CTypedPtrArray<CAction>& actions)
    {
        std::string text;
        for (int i = 0; i < actions.GetSize(); ++i)
            if (auto* held = dynamic_cast<CHeldAction*>(actions.GetAt(i)))
                if (const std::string* value = held->Record().Find("$cdm$"))
                    text += *value;
        return text;
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

TEST_F(SwfImport, ARectangleBecomesAClosedFilledShapeOnTheStage)
{
    const auto report = Import(Movie({RectangleShape(1, 200, 400, 1000, 600, 0xFF8000), PlaceObject2(1, 1, 20, 0),
                                      ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(m_Doc.m_MovieWidth, 200u);
    EXPECT_EQ(m_Doc.m_MovieHeight, 100u);
    EXPECT_EQ(m_Doc.m_FrameRate, 12u);
    const auto records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 1u);
    float x = 0, y = 0;
    auto* shape = Drawing(records[0], x, y);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetBodyColor(), 0x0080FFu);
    EXPECT_TRUE(shape->IsClosed());
    ASSERT_EQ(shape->GetVertexCount(), 4);
    // The movie's stage sits at the document stage's top left (204, 153).
    const float left = 304 - 100, top = 203 - 50;
    float l, r, t, b;
    shape->GetXExtent(l, r);
    shape->GetYExtent(t, b);
    EXPECT_FLOAT_EQ(x + l, left + 11);
    EXPECT_FLOAT_EQ(x + r, left + 61);
    EXPECT_FLOAT_EQ(y + t, top + 20);
    EXPECT_FLOAT_EQ(y + b, top + 50);
}

// Each outline of a shape becomes a symbol: its drawing stays where the
// shape defines it, the instance carries the placement, and the document
// keeps and opens it as a symbol.
TEST_F(SwfImport, EachOutlineOfAShapeIsASymbolWhoseInstanceCarriesThePlacement)
{
    Bytes place;
    place.push_back(0x06);
    U16(place, 1);
    U16(place, 1);
    Append(place, Matrix(100, 40, 0x20000, 0x10000));
    const auto report = Import(Movie({RectangleShape(1, 200, 400, 1000, 600, 0xFF8000), Tag(26, place), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    const auto records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 1u);
    auto* instance = dynamic_cast<CNonTextByFrame*>(records[0]);
    ASSERT_NE(instance, nullptr);
    auto* symbol = dynamic_cast<CShapeNonText*>(instance->GetShape());
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->IsSymbolKind());
    EXPECT_EQ(instance->m_BodyColor, 0x0080FFu);
    EXPECT_FLOAT_EQ(instance->m_fSx, 2.0f);
    EXPECT_FLOAT_EQ(instance->m_fSy, 1.0f);
    EXPECT_FLOAT_EQ(instance->m_fCos, 0.0f);
    EXPECT_FLOAT_EQ(instance->m_fSin, 0.0f);
    const float left = 304 - 100, top = 203 - 50;
    EXPECT_FLOAT_EQ(instance->m_X, left + 5);
    EXPECT_FLOAT_EQ(instance->m_Y, top + 2);
    float x = 0, y = 0;
    NSidedByFrame* outline = Drawing(instance, x, y);
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->IsClosed());
    ASSERT_EQ(outline->GetVertexCount(), 4);
    float l, r, t, b;
    outline->GetXExtent(l, r);
    outline->GetYExtent(t, b);
    EXPECT_FLOAT_EQ(l, 10);
    EXPECT_FLOAT_EQ(r, 60);
    EXPECT_FLOAT_EQ(t, 20);
    EXPECT_FLOAT_EQ(b, 50);
    CRect box;
    instance->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    EXPECT_NEAR(box.left, left + 25, 1);
    EXPECT_NEAR(box.right, left + 125, 1);
    EXPECT_NEAR(box.top, top + 22, 1);
    EXPECT_NEAR(box.bottom, top + 52, 1);

    const auto path = std::filesystem::path(testing::TempDir()) / "swf-import-symbol.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(path.string()), 1);
    std::ifstream in(path);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("$ntp$"), std::string::npos);
    EXPECT_NE(saved.find("$nts$"), std::string::npos);
    CZevDoc reopened;
    CDocumentHost* previous = SetDocumentHost(&reopened);
    ASSERT_EQ(reopened.OnOpenDocument(path.string()), 1);
    CVKeyFrame* frame = reopened.GetMovie()->GetKeyFrame(0);
    ASSERT_NE(frame, nullptr);
    bool symbolAgain = false;
    for (ShapeByFrame* record : frame->CurrentShapes())
        symbolAgain = symbolAgain || (record && dynamic_cast<CShapeNonText*>(record->GetShape()));
    SetDocumentHost(previous);
    EXPECT_TRUE(symbolAgain);
}

// The document takes the movie's stage and rate as far as it can hold them,
// and says where it cannot: a rate below one frame a second becomes 1, a
// stage side past what a document holds leaves the document's own.
TEST_F(SwfImport, AMovieRateOrStageADocumentCannotHoldIsTold)
{
    const uint32_t width = m_Doc.m_MovieWidth;
    Bytes movie = Movie({ShowFrame()}, 6, 0, 100);
    // The rate's two bytes follow the 5 + 4 x 16 bit frame rectangle.
    const size_t rate = 8 + (5 + 4 * 16 + 7) / 8;
    movie[rate] = 0x80;  // half a frame a second
    movie[rate + 1] = 0;
    const auto report = Import(movie);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(m_Doc.m_FrameRate, 1u);
    EXPECT_EQ(m_Doc.m_MovieWidth, width);
    EXPECT_EQ(m_Doc.m_MovieHeight, 100u);
    EXPECT_EQ(report.warnings, (std::vector<std::string>{
                                   "The movie's stage of 0 x 100 pixels is outside 1 to 8192 pixels a side; the "
                                   "stage is " + std::to_string(width) + " x 100.",
                                   "The movie's frame rate of 0 frames per second is outside 1 to 255; 1 is used."}));
}

TEST_F(SwfImport, IntoADocumentTheFramesGoToItsKeyFramesPastItsFrameGroups)
{
    ASSERT_EQ(m_Doc.OnOpenDocument(PELLWICK_EXAMPLES "/hello.zev"), 1);
    const uint32_t width = m_Doc.m_MovieWidth;
    ASSERT_TRUE(Main().GetKeyFrame(0)->IsGroup());
    swfimport::SwfImportOptions options;
    options.adoptMovieProperties = false;
    const auto report = Import(Movie({RectangleShape(1, 0, 0, 200, 200, 0), PlaceObject2(1, 1, 0, 0), ShowFrame()}),
                               options);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(m_Doc.m_MovieWidth, width);
    EXPECT_TRUE(Records(Main(), 0).empty());
    bool found = false;
    for (ShapeByFrame* r : Records(Main(), 1))
        found = found || dynamic_cast<CNonTextByFrame*>(r);
    EXPECT_TRUE(found);
}

// A movie longer than the document: the key frames it adds join the scene
// the user is in, not the last one.
TEST_F(SwfImport, TheKeyFramesAnImportAddsJoinTheCurrentScene)
{
    auto* second = new CVKeyFrame();
    second->Init();
    Main().AddKeyFrame(second);
    ASSERT_EQ(m_Doc.GetSceneCount(), 1);
    m_Doc.GetScene(0)->SetFrameCount(1);
    auto* scene2 = new CScene("Scene 2");
    scene2->SetFrameCount(1);
    m_Doc.AddScene(scene2);
    ASSERT_EQ(m_Doc.GetCurrentScene(), 0);
    std::vector<Bytes> tags = {RectangleShape(1, 0, 0, 200, 200, 0x000000), PlaceObject2(1, 1, 0, 0), ShowFrame()};
    for (int f = 1; f <= 3; ++f)
        tags.insert(tags.end(), {PlaceObject2(1, 0, 50 * f, 0), ShowFrame()});
    swfimport::SwfImportOptions options;
    options.adoptMovieProperties = false;
    const auto report = Import(Movie(tags), options);
    ASSERT_TRUE(report.ok) << report.error;
    ASSERT_EQ(Main().GetKeyFrameCount(), 4);
    EXPECT_EQ(m_Doc.GetSceneFrameCount(0), 3);
    EXPECT_EQ(m_Doc.GetSceneFrameCount(1), 1);
}

TEST_F(SwfImport, FromALaterKeyFrameASpriteDefinedMidwayLeavesTheMainFramesInPlace)
{
    for (int i = 0; i < 5; ++i)
        Main().AppendNewKeyFrame();
    const int before = Main().GetKeyFrameCount();
    Bytes sprite = {2, 0, 1, 0};
    Append(sprite, PlaceObject2(1, 1, 0, 0));
    Append(sprite, ShowFrame());
    Append(sprite, ShowFrame());
    Append(sprite, End());
    swfimport::SwfImportOptions options;
    options.startFrame = 5;
    const auto report = Import(Movie({RectangleShape(1, 0, 0, 200, 200, 0), PlaceObject2(1, 1, 0, 0), ShowFrame(),
                                      Tag(39, sprite), PlaceObject2(2, 2, 400, 0), ShowFrame(),
                                      PlaceObject2(1, 0, 100, 0), ShowFrame()}),
                               options);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.keyFrames, 3);
    ASSERT_EQ(Main().GetKeyFrameCount(), std::max(before, 8));
    EXPECT_EQ(Records(Main(), 5).size(), 1u);
    EXPECT_EQ(Records(Main(), 6).size(), 2u);
    EXPECT_EQ(Records(Main(), 7).size(), 2u);
    auto* clip = dynamic_cast<CShapeSprite*>(Records(Main(), 6).at(1)->GetShape());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(Records(*clip->GetMovie(), 0).size(), 1u);
}

TEST_F(SwfImport, IntoAClipBeingEditedTheMovieGoesOnTheClipsTimeline)
{
    auto* clip = new CShapeSprite("edited");
    clip->m_Visible = 1;
    Main().AddShapeParent(clip);
    clip->InitMovie(m_Doc);
    clip->GetMovie()->AppendNewKeyFrame();
    auto* placed = new CSpriteByFrame;
    placed->SetShape(clip);
    Main().GetKeyFrame(0)->AddShape(placed);
    CCurrentMovieGuard editing(m_Doc);
    editing.SwitchTo(clip->GetMovieHolder());
    const auto report = Import(Movie({RectangleShape(1, 200, 400, 1000, 600, 0xFF8000), PlaceObject2(1, 1, 20, 0),
                                      ShowFrame()}));
    editing.Restore();
    ASSERT_TRUE(report.ok) << report.error;
    // The main movie keeps only the clip.
    const auto outside = Records(Main(), 0);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0], placed);
    const auto records = Records(*clip->GetMovie(), 0);
    ASSERT_EQ(records.size(), 1u);
    float x = 0, y = 0;
    auto* shape = Drawing(records[0], x, y);
    ASSERT_NE(shape, nullptr);
    // The centre of the movie's 200 x 100 stage is the clip's origin.
    float l, r, t, b;
    shape->GetXExtent(l, r);
    shape->GetYExtent(t, b);
    EXPECT_FLOAT_EQ(x + l, -100 + 11);
    EXPECT_FLOAT_EQ(x + r, -100 + 61);
    EXPECT_FLOAT_EQ(y + t, -50 + 20);
    EXPECT_FLOAT_EQ(y + b, -50 + 50);
}

TEST_F(SwfImport, UnchangedFramesLengthenTheKeyFrameBeforeThem)
{
    const auto report = Import(Movie({RectangleShape(1, 0, 0, 200, 200, 0x000000), PlaceObject2(1, 1, 0, 0),
                                      ShowFrame(), ShowFrame(), PlaceObject2(1, 0, 100, 0), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.keyFrames, 2);
    ASSERT_GE(Main().GetKeyFrameCount(), 2);
    EXPECT_EQ(Main().GetKeyFrame(0)->GetTweens(), 1);
    EXPECT_EQ(Main().GetKeyFrame(1)->GetTweens(), 0);
    // The moved instance keeps its definition from one key frame to the next.
    ASSERT_EQ(Records(Main(), 1).size(), 1u);
    EXPECT_EQ(Records(Main(), 0)[0]->GetShape(), Records(Main(), 1)[0]->GetShape());
}

// The import tells its progress after each tag of the main timeline, up to
// the whole movie; answering no stops it there with what came in so far.
TEST_F(SwfImport, ProgressIsToldAndTheUserMayStop)
{
    const Bytes movie = Movie({RectangleShape(1, 0, 0, 200, 200, 0x000000), PlaceObject2(1, 1, 0, 0), ShowFrame(),
                               PlaceObject2(1, 0, 100, 0), ShowFrame(), PlaceObject2(1, 0, 50, 0), ShowFrame()});
    std::vector<std::pair<size_t, size_t>> told;
    swfimport::SwfImportOptions options;
    options.progress = [&](size_t done, size_t total) {
        told.emplace_back(done, total);
        return true;
    };
    auto whole = Import(movie, options);
    ASSERT_TRUE(whole.ok) << whole.error;
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(whole.keyFrames, 3);
    ASSERT_GE(told.size(), 7u);
    for (size_t i = 1; i < told.size(); ++i)
        EXPECT_GT(told[i].first, told[i - 1].first);
    EXPECT_LE(told.back().first, told.back().second);

    CZevDoc other;
    other.m_Defaults.m_ObjectLibrary = 0;
    other.OnNewDocument();
    CDocumentHost* previous = SetDocumentHost(&other);
    int tags = 0;
    options.progress = [&](size_t, size_t) { return ++tags < 3; };
    const auto stopped = swfimport::ImportSwfData(other, movie.data(), movie.size(), options);
    SetDocumentHost(previous);
    ASSERT_TRUE(stopped.ok) << stopped.error;
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(tags, 3);
    EXPECT_EQ(stopped.keyFrames, 1);
}

// A shape moved in every frame keeps one outline: each key frame's record
// uses its definition's four vertices, so that the records (and what the
// export writes of them) stay the size of the shape however many frames it
// moves through.
// Two squares that share an edge, drawn as one path round both: the shared
// edge fills both its sides (style 2 on its left, 1 on its right). Each
// fill becomes one closed square, not the pieces the move-tos cut.
TEST_F(SwfImport, EdgesThatFillBothSidesGiveEachFillItsWholeRegion)
{
    Bits b;
    b.Put(2, 4);  // fill bits
    b.Put(0, 4);  // line bits
    const auto change = [&](int flags, int fill0, int fill1, int x = 0, int y = 0) {
        b.Put(0, 1);
        b.Put(static_cast<uint32_t>(flags), 5);
        if (flags & 0x01) {
            b.Put(16, 5);
            b.PutSigned(x, 16);
            b.PutSigned(y, 16);
        }
        if (flags & 0x02)
            b.Put(static_cast<uint32_t>(fill0), 2);
        if (flags & 0x04)
            b.Put(static_cast<uint32_t>(fill1), 2);
    };
    const auto edge = [&](int dx, int dy) {
        b.Put(1, 1);
        b.Put(1, 1);
        b.Put(14, 4);
        b.Put(1, 1);
        b.PutSigned(dx, 16);
        b.PutSigned(dy, 16);
    };
    change(0x05, 0, 1, 0, 0);
    edge(1000, 0);
    change(0x04, 0, 2);
    edge(1000, 0), edge(0, 1000), edge(-1000, 0);
    change(0x04, 0, 1);
    edge(-1000, 0), edge(0, -1000);
    change(0x07, 2, 1, 1000, 0);
    edge(0, 1000);
    b.Put(0, 6);  // end
    Bytes body;
    U16(body, 1);
    Append(body, Rect(0, 2000, 0, 1000));
    Append(body, {2, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0});
    Append(body, b.Bytes());
    const auto report = Import(Movie({Tag(2, body), PlaceObject2(1, 1, 0, 0), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    const auto records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 2u);
    // Style 1 (red) on the left, style 2 (blue) beside it.
    const uint32_t colors[] = {0x0000FFu, 0xFF0000u};
    float left[2] = {};
    for (size_t i = 0; i < 2; ++i) {
        float x = 0, y = 0;
        auto* shape = Drawing(records[i], x, y);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetBodyColor(), colors[i]) << i;
        EXPECT_TRUE(shape->IsClosed()) << i;
        EXPECT_EQ(shape->GetVertexCount(), 4) << i;
        float r, t, bottom;
        shape->GetXExtent(left[i], r);
        left[i] += x;
        r += x;
        shape->GetYExtent(t, bottom);
        EXPECT_FLOAT_EQ(r - left[i], 50) << i;
        EXPECT_FLOAT_EQ(bottom - t, 50) << i;
    }
    EXPECT_FLOAT_EQ(left[1] - left[0], 50);
}

TEST_F(SwfImport, AShapeMovedInEveryFrameKeepsOneOutline)
{
    std::vector<Bytes> tags = {RectangleShape(1, 0, 0, 200, 200, 0x000000), PlaceObject2(1, 1, 0, 0), ShowFrame()};
    for (int f = 1; f <= 20; ++f) {
        tags.push_back(PlaceObject2(1, 0, 50 * f, 0));
        tags.push_back(ShowFrame());
    }
    const auto report = Import(Movie(tags));
    ASSERT_TRUE(report.ok) << report.error;
    ASSERT_EQ(report.keyFrames, 21);
    auto* symbol = dynamic_cast<CShapeNonText*>(Records(Main(), 0)[0]->GetShape());
    ASSERT_NE(symbol, nullptr);
    float x0 = 0, y0 = 0;
    NSidedByFrame* drawing = Drawing(Records(Main(), 0)[0], x0, y0);
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(drawing->GetShape(), nullptr);
    EXPECT_EQ(drawing->GetShape()->GetVertexParentCount(), 4);
    EXPECT_EQ(drawing->GetVertexCount(), 4);
    for (int k = 0; k < 21; ++k) {
        ShapeByFrame* record = Records(Main(), k)[0];
        float x = 0, y = 0;
        EXPECT_EQ(record->GetShape(), symbol);
        EXPECT_EQ(Drawing(record, x, y), drawing) << k;
        EXPECT_FLOAT_EQ(x - x0, 2.5f * static_cast<float>(k)) << k;
    }
}

// The import is one step: undone from any of its key frames, every key
// frame it wrote goes back; redone, they all come again.
TEST_F(SwfImport, TheImportIsOneUndoStepOverEveryKeyFrameItWrote)
{
    const auto report = Import(Movie({RectangleShape(1, 0, 0, 200, 200, 0), PlaceObject2(1, 1, 0, 0), ShowFrame(),
                                      PlaceObject2(1, 0, 100, 0), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    ASSERT_EQ(report.keyFrames, 2);
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(Records(Main(), k).size(), 1u);
        EXPECT_EQ(Main().GetKeyFrame(k)->GetCurrentModifiedFrame()->m_Label, "Import SWF");
    }
    Main().Undo(1);
    EXPECT_TRUE(Records(Main(), 0).empty());
    EXPECT_TRUE(Records(Main(), 1).empty());
    Main().Redo(1);
    EXPECT_EQ(Records(Main(), 0).size(), 1u);
    EXPECT_EQ(Records(Main(), 1).size(), 1u);
}

TEST_F(SwfImport, SpritesBecomeClipsWithTheirOwnTimelineAndScripts)
{
    Bytes sprite;
    U16(sprite, 2);
    U16(sprite, 2);
    Append(sprite, PlaceObject2(1, 1, 0, 0));
    Append(sprite, ShowFrame());
    Append(sprite, Tag(5, {1, 0, 1, 0}));  // RemoveObject
    Append(sprite, ShowFrame());
    Append(sprite, End());
    // A frame script: trace("hi"); stop();
    Bytes action = {0x96, 0x04, 0x00, 0x00, 'h', 'i', 0x00, 0x26, 0x07, 0x00};
    const auto report = Import(Movie({RectangleShape(1, 0, 0, 200, 200, 0x00FF00), Tag(39, sprite),
                                      PlaceObject2(1, 2, 400, 200, "spinner"), Tag(12, action), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.clips, 1);
    const auto records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 1u);
    auto* clip = dynamic_cast<CShapeSprite*>(records[0]->GetShape());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "spinner");
    ASSERT_NE(clip->GetMovie(), nullptr);
    EXPECT_EQ(Records(*clip->GetMovie(), 0).size(), 1u);
    EXPECT_EQ(Records(*clip->GetMovie(), 1).size(), 0u);
    EXPECT_EQ(Script(Main().GetKeyFrame(0)->GetActionList()), "trace(\"hi\");\nstop();\n");

    // A frame's scripts written before a placement of that frame, or in two
    // DoAction tags, all stay the frame's: a placement carries no script of
    // the frame away.
    CZevDoc before;
    const Bytes play = {0x06, 0x00};
    const auto second = ImportNew(before, Movie({RectangleShape(1, 0, 0, 200, 200, 0x00FF00), Tag(12, action),
                                                Tag(12, play), PlaceObject2(1, 1, 400, 200), ShowFrame()}));
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(Records(*before.GetMovie(), 0).size(), 1u);
    EXPECT_EQ(Script(before.GetMovie()->GetKeyFrame(0)->GetActionList()), "trace(\"hi\");\nstop();\nplay();\n");
}

// Clips that ExportAssets names for scripts go into the document's library
// under that name, placed or not; the init actions of one placed nowhere
// (a class's) stay its first frame's #initclip block, numbered in the order
// the movie runs them.
TEST_F(SwfImport, ClipsNamedForScriptsStayInTheLibraryWithTheirInitActions)
{
    Bytes names;
    U16(names, 3);
    for (const auto& [id, name] : {std::pair{3, "__Packages.Greeter"}, {2, "Mover"}, {1, "Square"}}) {
        U16(names, id);
        Str(names, name);
    }
    const auto init = [](int id, const std::string& text) {
        Bytes body;
        U16(body, id);
        Append(body, {0x96, static_cast<uint8_t>(text.size() + 2), 0x00, 0x00});
        Append(body, Bytes(text.begin(), text.end()));
        Append(body, {0x00, 0x26, 0x00});
        return Tag(59, body);
    };
    const auto report =
        Import(Movie({RectangleShape(1, 0, 0, 200, 200, 0x00FF00), Sprite(2, {PlaceObject2(1, 1, 0, 0), ShowFrame()}),
                      Sprite(3, {}), Tag(56, names), init(3, "class"), init(2, "mover"),
                      PlaceObject2(1, 2, 400, 200, "mover"), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    // The shape has no name scripts can use.
    EXPECT_EQ(report.warnings, (std::vector<std::string>{"Missing linkage name \"Square\" of character 1"}));
    std::map<std::string, CZevMovie*> library;
    for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i)
        if (CZevMovie* movie = m_Doc.GetLibMovieClip(i)->GetMovie(); movie && !movie->m_Linkage.empty())
            library[movie->m_Linkage] = movie;
    ASSERT_EQ(library.size(), 2u);
    ASSERT_TRUE(library.count("__Packages.Greeter") && library.count("Mover"));
    EXPECT_EQ(Script(library["__Packages.Greeter"]->GetKeyFrame(0)->GetActionList()),
              "#initclip 0\ntrace(\"class\");\n#endinitclip\n");
    EXPECT_EQ(Script(library["Mover"]->GetKeyFrame(0)->GetActionList()), "#initclip 1\ntrace(\"mover\");\n#endinitclip\n");
    // The placed clip is the library's.
    auto* clip = dynamic_cast<CShapeSprite*>(Records(Main(), 0).at(0)->GetShape());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetMovie(), library["Mover"]);
}

// The movie's script limits go to the document, and a timeline ends in a
// key frame of its own when its last frames show the same: its last key
// frame lasts one frame wherever it plays.
TEST_F(SwfImport, ScriptLimitsAndTheStillFramesAtTheEndAreKept)
{
    Bytes limits;
    U16(limits, 40);
    U16(limits, 9);
    const auto report = Import(Movie({Tag(65, limits), RectangleShape(1, 0, 0, 200, 200, 0x000000),
                                      PlaceObject2(1, 1, 0, 0), ShowFrame(), PlaceObject2(1, 0, 100, 0), ShowFrame(),
                                      ShowFrame(), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(m_Doc.m_ScriptRecursionLimit, 40);
    EXPECT_EQ(m_Doc.m_ScriptTimeLimit, 9);
    ASSERT_EQ(Main().GetKeyFrameCount(), 3);
    EXPECT_EQ(Main().GetKeyFrame(0)->GetTweens(), 0);
    EXPECT_EQ(Main().GetKeyFrame(1)->GetTweens(), 1);
    EXPECT_EQ(Main().GetKeyFrame(2)->GetTweens(), 0);
    ASSERT_EQ(Records(Main(), 2).size(), 1u);
    EXPECT_EQ(Records(Main(), 1)[0]->GetShape(), Records(Main(), 2)[0]->GetShape());
}

// Every event has a name the script compiler takes: construct, and a key
// press with its key.
TEST_F(SwfImport, ClipEventsBecomeTheClipsScript)
{
    const struct {
        uint32_t events;
        int key;  // -1: the record has no key byte
        const char* head;
    } cases[] = {
        {0x0003, -1, "onClipEvent (load, enterFrame)"},
        {0x40000, -1, "onClipEvent (construct)"},
        {0x20000, 1, "onClipEvent (keyPress \"<Left>\")"},
        {0x20000 | 0x0400, 'q', "onClipEvent (press, keyPress \"q\")"},
        {0x20000, 0, "onClipEvent (keyPress)"},
    };
    for (const auto& c : cases) {
        Bytes sprite = {3, 0, 1, 0};
        Append(sprite, ShowFrame());
        Append(sprite, End());
        Bytes place = {0x82 | 0x04, 1, 0, 3, 0};
        Append(place, Matrix(0, 0));
        U16(place, 0);
        U32(place, c.events);
        U32(place, c.events);
        Bytes actions = {0x07, 0x00};
        if (c.key >= 0)
            actions.insert(actions.begin(), static_cast<uint8_t>(c.key));
        U32(place, static_cast<uint32_t>(actions.size()));
        Append(place, actions);
        U32(place, 0);
        CZevDoc doc;
        const auto report = ImportNew(doc, Movie({Tag(39, sprite), Tag(26, place), ShowFrame()}));
        ASSERT_TRUE(report.ok) << report.error;
        auto* clip = dynamic_cast<CShapeSprite*>(Records(*doc.GetMovie(), 0).at(0)->GetShape());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(Script(*clip), std::string(c.head) + " {\n   stop();\n}\n");
    }
}

// DefineButton2 of character 9: up state character 1 at depth 1, over state
// character 2, and one condition record holding stop().
Bytes ButtonTag(int condition = 0x0008)
{
    Bytes body;
    U16(body, 9);
    body.push_back(0);
    Bytes records;
    for (auto [flags, id] : {std::pair{0x01, 1}, {0x02, 2}}) {
        records.push_back(static_cast<uint8_t>(flags));
        U16(records, id);
        U16(records, 1);
        Append(records, Matrix(0, 0));
        records.push_back(0);  // an empty colour transform
    }
    records.push_back(0);
    U16(body, static_cast<int>(records.size()) + 2);
    Append(body, records);
    U16(body, 0);
    U16(body, condition);
    body.insert(body.end(), {0x07, 0x00});
    return Tag(34, body);
}

TEST_F(SwfImport, ButtonsShowTheirUpStateAndCarryTheirConditionScripts)
{
    const auto report = Import(Movie({RectangleShape(1, 0, 0, 400, 200, 0x00FF00),
                                      RectangleShape(2, 0, 0, 400, 200, 0xFF0000), ButtonTag(),
                                      PlaceObject2(1, 9, 100, 100), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    const auto records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0]->IsButton());
    auto* button = dynamic_cast<CShapeButton*>(records[0]->GetShape());
    ASSERT_NE(button, nullptr);
    const auto states = Records(*button->GetMovie(), 0);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]->GetBodyColor(), 0x00FF00u);
    EXPECT_EQ(Script(*button), "on (release) {\n   stop();\n}\n");
}

// A key press is the key's code in bits 9 to 15 of the condition: it comes
// back under the name the script compiler takes for that key.
TEST_F(SwfImport, ButtonKeyPressesKeepTheirKeys)
{
    const struct {
        int condition;
        const char* head;
    } cases[] = {
        {1 << 9, "on (keyPress \"<Left>\")"},
        {(13 << 9) | 0x0008, "on (release, keyPress \"<Enter>\")"},
        {'"' << 9, "on (keyPress \"\\\"\")"},
    };
    for (const auto& c : cases) {
        CZevDoc doc;
        const auto report = ImportNew(doc, Movie({RectangleShape(1, 0, 0, 400, 200, 0x00FF00),
                                                  RectangleShape(2, 0, 0, 400, 200, 0), ButtonTag(c.condition),
                                                  PlaceObject2(1, 9, 100, 100), ShowFrame()}));
        ASSERT_TRUE(report.ok) << report.error;
        auto* button = dynamic_cast<CShapeButton*>(Records(*doc.GetMovie(), 0).at(0)->GetShape());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Script(*button), std::string(c.head) + " {\n   stop();\n}\n") << c.head;
    }
}

// The document keeps the movie's player version, so that its scripts run as
// they did (names with or without their case, text in UTF-8 or not); text
// of player 6 and later is UTF-8 and comes in the document's code page.
TEST_F(SwfImport, TheDocumentKeepsThePlayerVersionAndItsText)
{
    const Bytes cafe = {'c', 'a', 'f', 0xC3, 0xA9, ' ', 0xE2, 0x82, 0xAC};
    const struct {
        int version;
        int kept;
        std::string traced;  // the string the script pushes, as the document keeps it
    } cases[] = {
        {4, 4, "caf\xC3\xA9 \xE2\x82\xAC"},
        {5, 5, "caf\xC3\xA9 \xE2\x82\xAC"},
        {6, 6, "caf\xE9 \x80"},
        {8, 8, "caf\xE9 \x80"},
        {10, 8, "caf\xE9 \x80"},
    };
    for (const auto& c : cases) {
        Bytes push = {0x96, static_cast<uint8_t>(cafe.size() + 2), 0, 0};
        Append(push, cafe);
        push.push_back(0);
        Append(push, {0x26, 0x00});
        CZevDoc doc;
        const auto report = ImportNew(doc, Movie({Tag(12, push), ShowFrame()}, c.version));
        ASSERT_TRUE(report.ok) << report.error;
        EXPECT_EQ(doc.m_SwfVersion, c.kept) << c.version;
        auto* action = doc.GetMovie()->GetKeyFrame(0)->GetActionAt<CHeldAction>(0);
        ASSERT_NE(action, nullptr);
        const std::string* script = action->Record().Find("$cdm$");
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(*script, "trace(\"" + c.traced + "\");\n") << c.version;
    }
}

// A placement of the third kind: the clip keeps its blend mode and bitmap
// cache, and the report names what it leaves out.
TEST_F(SwfImport, PlacementsOfTheThirdKindKeepWhatTheModelHolds)
{
    Bytes sprite = {3, 0, 1, 0};
    Append(sprite, ShowFrame());
    Append(sprite, End());
    Bytes place = {0x20 | 0x04 | 0x02, 0x01 | 0x02 | 0x04, 1, 0, 3, 0};
    Append(place, Matrix(0, 0));
    Str(place, "p3");
    place.push_back(1);
    place.push_back(3);  // a bevel
    place.insert(place.end(), 27, 0);
    place.push_back(3);  // multiply
    place.push_back(1);
    const auto report = Import(Movie({Tag(39, sprite), Tag(70, place), ShowFrame()}, 8));
    ASSERT_TRUE(report.ok) << report.error;
    const auto records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 1u);
    auto* clip = dynamic_cast<CShapeSprite*>(records[0]->GetShape());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "p3");
    EXPECT_EQ(clip->GetBlendMode(), 3);
    EXPECT_EQ(clip->GetCacheAsBitmap(), 1);
    EXPECT_EQ(report.warnings, std::vector<std::string>{"Missing bevel filter"});
}

TEST_F(SwfImport, Mp3SoundsAreExtractedBesideTheDocumentAndStartInTheirFrame)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "swf-import-sounds";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Bytes sound;
    U16(sound, 4);
    sound.push_back(0x2E);  // MP3, 44 kHz, 16 bits, stereo
    U32(sound, 1152);
    U16(sound, 0);
    const Bytes frames = {0xFF, 0xFB, 0x90, 0x64, 1, 2, 3};
    Append(sound, frames);
    Bytes pcm = {5, 0, 0x3E, 0, 0, 0, 0, 1, 2};
    swfimport::SwfImportOptions options;
    options.mediaFolder = folder.string();
    options.mediaTitle = "intro";
    const auto report = Import(Movie({Tag(14, sound), Tag(14, pcm), ShowFrame(), Tag(15, {4, 0, 0}), ShowFrame()}),
                               options);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.sounds, 1);
    EXPECT_EQ(report.warnings, std::vector<std::string>{"Missing sound"});
    std::ifstream in(folder / "intro_Aud0.mp3", std::ios::binary);
    EXPECT_EQ(Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), frames);
    ASSERT_EQ(report.keyFrames, 2);
    EXPECT_EQ(Main().GetKeyFrame(0)->Sounds().GetSize(), 0);
    EXPECT_EQ(Main().GetKeyFrame(1)->Sounds().GetSize(), 1);
    std::filesystem::remove_all(folder);
}

TEST_F(SwfImport, StaticTextsSpellTheirGlyphsInTheMoviesFont)
{
    // Glyph 3 has no code, and the second record starts a new line; the
    // font's outlines sit in the movie whose text binds it.
    const auto report = Import(Movie({SquareFont(5, "Squares", std::string("HiT\0", 4), 2, true),
                                      Text(6, 5, 400, 0x336699, {{0, 1, 3}, {2}}, 300), PlaceObject2(1, 6, 2000, 1000),
                                      ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.texts, 1);
    const std::vector<ShapeByFrame*> records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 1u);
    auto* record = dynamic_cast<CTextByFrame*>(records[0]);
    ASSERT_NE(record, nullptr);
    auto* text = dynamic_cast<CShapeText*>(record->GetShape());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetStoredText(), "Hi\r\nT");
    EXPECT_EQ(text->GetFontSize(), 20);
    EXPECT_EQ(record->GetBodyColor(), 0x996633u);
    CShapeFont* font = text->GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetName(), "Squares");
    EXPECT_EQ(font->GetWeight(), 700);
    EXPECT_EQ(font->GetCharSet(), 128);
    ASSERT_EQ(font->GetGlyphCount(), 4);
    const CCharGlyph* h = font->FindGlyph('H');
    ASSERT_NE(h, nullptr);
    // 600 x 800 units at 0.05 pixels a unit, above the baseline; the
    // advance of 300 twips at a 400-twip height, at the glyphs' 51 pixels.
    ASSERT_EQ(h->GetVertexCount(), 5);
    EXPECT_FLOAT_EQ(h->GetVertexAt(2)->GetX(), 30.0f);
    EXPECT_FLOAT_EQ(h->GetVertexAt(2)->GetY(), 0.0f);
    EXPECT_FLOAT_EQ(h->m_fMaxY, 40.0f);
    EXPECT_FLOAT_EQ(h->m_fWidth, 300.0f * 51.0f / 400.0f);
    EXPECT_EQ(Main().GetShapeFontCount(), 1);
}

// The text shape of a key frame that holds one object and nothing else.
CShapeText* OnlyText(const std::vector<ShapeByFrame*>& records)
{
    return records.size() == 1 ? dynamic_cast<CShapeText*>(records[0]->GetShape()) : nullptr;
}

TEST_F(SwfImport, GlyphsTheCodePageCannotSpellKeepTheirOwnOutlines)
{
    // Two characters the Western code page has none for, and the font's own
    // question mark, in both font forms: each character of the text finds
    // the glyph it came from.
    const std::vector<std::pair<int, int>> glyphs = {{0x4E2D, 800}, {0x6587, 200}, {'?', 500}};
    const std::pair<const char*, Bytes> fonts[] = {{"DefineFont2", WideCodeFont(5, "Bars", glyphs)},
                                                   {"DefineFont", WideCodeFontInTwoTags(5, "Bars", glyphs)}};
    for (const auto& [form, font] : fonts) {
        SCOPED_TRACE(form);
        CZevDoc doc;
        const auto report =
            ImportNew(doc, Movie({font, Text(6, 5, 400, 0, {{0, 1, 0, 2}}, 300), PlaceObject2(1, 6, 0, 0), ShowFrame()}));
        ASSERT_TRUE(report.ok) << report.error;
        CShapeText* text = OnlyText(Records(*doc.GetMovie(), 0));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->GetFont(), nullptr);
        const std::vector<std::uint16_t> codes = GetCharCodes(text->GetStoredText());
        ASSERT_EQ(codes.size(), 4u);
        const int drawn[4] = {0x4E2D, 0x6587, 0x4E2D, '?'};
        for (size_t i = 0; i < codes.size(); ++i) {
            const CCharGlyph* glyph = text->GetFont()->FindGlyph(codes[i]);
            ASSERT_NE(glyph, nullptr) << i;
            EXPECT_EQ(glyph->GetCodePoint(), drawn[i]) << "character " << i << " of " << text->GetStoredText();
        }
    }
}

TEST_F(SwfImport, AnInstalledFaceSpellsUnspelledGlyphsAsTheCodePageDoes)
{
    // Advances too wide for the glyphs: the installed face draws the text,
    // and has no outline of the movie's for those characters.
    const auto report = Import(Movie({WideCodeFont(5, "DejaVu Sans", {{0x4E2D, 800}, {0x6587, 200}}),
                                      Text(6, 5, 240, 0, {{0, 1}}, 400), PlaceObject2(1, 6, 0, 0), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    CShapeText* text = OnlyText(Records(Main(), 0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetStoredText(), "??");
}

TEST_F(SwfImport, AFontBoundInOneMovieIsCopiedIntoAnother)
{
    Bytes sprite = {9, 0, 1, 0};
    Append(sprite, PlaceObject2(1, 6, 0, 0));
    Append(sprite, ShowFrame());
    Append(sprite, End());
    const auto report = Import(Movie({SquareFont(5, "Squares", "ab", 0, false, true),
                                      Text(6, 5, 400, 0, {{0, 1}}, 400), PlaceObject2(1, 6, 0, 0),
                                      Tag(39, sprite), PlaceObject2(2, 9, 0, 0), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.texts, 2);
    ASSERT_EQ(Main().GetShapeFontCount(), 1);
    const std::vector<ShapeByFrame*> records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 2u);
    auto* clip = dynamic_cast<CShapeSprite*>(records[1]->GetShape());
    ASSERT_NE(clip, nullptr);
    const std::vector<ShapeByFrame*> inner = Records(*clip->GetMovie(), 0);
    ASSERT_EQ(inner.size(), 1u);
    auto* copy = dynamic_cast<CShapeText*>(inner[0]->GetShape());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetFont(), Main().GetShapeFont(0));
    EXPECT_EQ(copy->GetStoredText(), "ab");
    // The layout's advances gave the glyphs their widths before the text.
    EXPECT_FLOAT_EQ(copy->GetFont()->GetGlyphAt(0)->m_fWidth, 51.0f);
}

TEST_F(SwfImport, AdvancesTooWideForTheGlyphsDrawTheTextInTheInstalledFace)
{
    // 400 twips apart at a 240-twip height is 85 at the glyphs' 51 pixels:
    // the movie's own outlines are set aside for the installed face's.
    const auto report = Import(Movie({SquareFont(5, "DejaVu Sans", "Hi"), Text(6, 5, 240, 0, {{0, 1}}, 400),
                                      PlaceObject2(1, 6, 0, 0), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    CShapeText* text = OnlyText(Records(Main(), 0));
    ASSERT_NE(text, nullptr);
    CShapeFont* font = text->GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetName(), "DejaVu Sans");
    // A movie's text height is the em: the outlines are fetched at 51 to
    // the character, not to the cell, so the text keeps the movie's size.
    EXPECT_EQ(font->GetSizeUnits(), 1);
    const CCharGlyph* h = font->FindGlyph('H');
    ASSERT_NE(h, nullptr);
    EXPECT_GT(h->GetVertexCount(), 5);  // not the movie's square
    EXPECT_NEAR(h->m_fMaxY, 0.729f * 51.0f, 1.5f);  // the face's cap height
}

// A 4 x 2 JPEG picture of one colour, 0x2060C0.
Bytes SolidJpeg()
{
    render::Image picture;
    EXPECT_TRUE(render::AllocateImage(picture, 4, 2, false));
    std::fill(picture.pixels.begin(), picture.pixels.end(), 0xFF2060C0u);
    std::string jpeg;
    EXPECT_TRUE(render::EncodeJpeg(picture, 95, jpeg));
    return Bytes(jpeg.begin(), jpeg.end());
}

TEST_F(SwfImport, BitmapsAreWrittenBesideTheDocumentAndFillTheirShapes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "swf-import-bitmaps";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Bytes jpeg = SolidJpeg();
    // The segments before the frame header go to the shared tables.
    size_t frame = 2;
    while (frame + 3 < jpeg.size() && jpeg[frame] == 0xFF && jpeg[frame + 1] != 0xC0)
        frame += 2 + (jpeg[frame + 2] << 8 | jpeg[frame + 3]);
    ASSERT_LT(frame + 1, jpeg.size());
    ASSERT_EQ(jpeg[frame + 1], 0xC0);
    // A JPEG behind the end-and-start pair older writers put first; shared
    // tables, a second set that changes nothing, and a picture that goes with
    // the first; a damaged lossless picture.
    Bytes jpeg2 = {7, 0, 0xFF, 0xD9, 0xFF, 0xD8};
    jpeg2.insert(jpeg2.end(), jpeg.begin(), jpeg.end());
    Bytes tables(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(frame));
    tables.insert(tables.end(), {0xFF, 0xD9});
    Bytes bits = {8, 0, 0xFF, 0xD8};
    bits.insert(bits.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(frame), jpeg.end());
    Bytes damaged = {9, 0, 5, 2, 0, 2, 0, 0x78, 0x9C, 1, 2, 3};
    // A colour-mapped one whose stream breaks inside its colour table.
    Bytes damagedTable = {10, 0, 3, 2, 0, 2, 0, 1, 0x78, 0x9C, 1, 2, 3};
    swfimport::SwfImportOptions options;
    options.mediaFolder = folder.string();
    options.mediaTitle = "m";
    const auto report = Import(Movie({LosslessBitmap(3, 2, 1, {0xFF0000, 0x0000FF}), Tag(21, jpeg2), Tag(8, tables),
                                      Tag(8, {0xFF, 0xD8, 0xFF, 0xD9}), Tag(6, bits), Tag(20, damaged), Tag(20, damagedTable),
                                      BitmapRectangle(4, 3, 0, 0, 400, 200, 10),
                                      PlaceObject2(1, 4, 0, 0), ShowFrame()}),
                               options);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.warnings, (std::vector<std::string>{"Zlib data error", "Unable to read JPEG data",
                                                         "Zlib cmap error", "Unable to read JPEG data"}));
    auto read = [&](const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Both come out as the one picture they hold.
    EXPECT_EQ(read("m_Img1.jpg"), jpeg);
    EXPECT_EQ(read("m_Img2.jpg"), jpeg);
    const Bytes png = read("m_Img0.png");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const std::vector<ShapeByFrame*> records = Records(Main(), 0);
    ASSERT_EQ(records.size(), 1u);
    float x = 0, y = 0;
    NSidedByFrame* drawing = Drawing(records[0], x, y);
    ASSERT_NE(drawing, nullptr);
    const CShapeBitmap* bitmap = drawing->GetShape()->GetFillBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetFileName(), (folder / "m_Img0.png").string());
    // Ten stage pixels a bitmap pixel, from the shape's corner.
    EXPECT_FLOAT_EQ(drawing->GetBsx(), 10.0f);
    EXPECT_FLOAT_EQ(drawing->GetBsy(), 10.0f);
    std::filesystem::remove_all(folder);
}

// Transparency survives the import: a JPEG with its alpha plane and a
// premultiplied lossless picture come out as PNG pictures with plain colours
// and their alpha; a short alpha plane leaves the picture opaque.
TEST_F(SwfImport, BitmapsKeepTheirTransparency)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "swf-import-alpha";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Bytes jpegBytes = SolidJpeg();
    const Bytes alpha = {0, 0, 128, 128, 255, 255, 255, 0};
    const Bytes damaged = Jpeg3Bitmap(7, jpegBytes, {255, 255, 255});  // a plane too short
    swfimport::SwfImportOptions options;
    options.mediaFolder = folder.string();
    options.mediaTitle = "m";
    const auto report = Import(Movie({Jpeg3Bitmap(5, jpegBytes, alpha),
                                      Lossless2Bitmap(6, 2, 1, {0x80FF0000, 0x00000000}), damaged, ShowFrame()}),
                               options);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.warnings, (std::vector<std::string>{"Zlib data error", "Missing transparency for JPEG"}));

    render::Image jpeg3, lossless, opaque;
    ASSERT_EQ(render::ReadImageFile((folder / "m_Img0.png").string(), jpeg3), render::kImageOk);
    ASSERT_EQ(render::ReadImageFile((folder / "m_Img1.png").string(), lossless), render::kImageOk);
    ASSERT_EQ(render::ReadImageFile((folder / "m_Img2.png").string(), opaque), render::kImageOk);
    ASSERT_EQ(jpeg3.pixels.size(), alpha.size());
    for (size_t i = 0; i < alpha.size(); ++i) {
        EXPECT_EQ(jpeg3.pixels[i] >> 24, alpha[i]) << i;
        if (alpha[i]) {
            // Colours stay as the JPEG has them, not darkened by the alpha.
            EXPECT_NEAR(static_cast<int>(jpeg3.pixels[i] >> 16 & 0xFF), 0x20, 6) << i;
            EXPECT_NEAR(static_cast<int>(jpeg3.pixels[i] & 0xFF), 0xC0, 6) << i;
        }
    }
    ASSERT_EQ(lossless.pixels.size(), 2u);
    EXPECT_EQ(lossless.pixels[0] >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>(lossless.pixels[0] >> 16 & 0xFF), 0xFF, 2);
    EXPECT_EQ(lossless.pixels[1] >> 24, 0u);
    for (uint32_t p : opaque.pixels)
        EXPECT_EQ(p >> 24, 0xFFu);
    std::filesystem::remove_all(folder);
}

// Lossless rows are padded to four bytes; the padding is no pixel. Each
// picture has a red first row, a blue second row and blue in its padding.
TEST_F(SwfImport, PaddedLosslessRowsKeepTheirPixelsInPlace)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "swf-import-rows";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto lossless = [](int id, int format, int width, const Bytes& header, const Bytes& plane) {
        Bytes body = {static_cast<uint8_t>(id), 0, static_cast<uint8_t>(format), static_cast<uint8_t>(width), 0, 2, 0};
        Append(body, header);
        Append(body, Deflated(plane));
        return Tag(20, body, true);
    };
    // Colour-mapped, 10 wide: rows 12 bytes apart; a table of red and blue.
    Bytes mapped = {0xFF, 0, 0, 0, 0, 0xFF};
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 12; ++x)
            mapped.push_back(row == 1 || x >= 10 ? 1 : 0);
    // 15-bit, 3 wide: rows of 4 pixels; red 0x7C00, blue 0x001F.
    Bytes fifteen;
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 4; ++x) {
            const bool blue = row == 1 || x >= 3;
            fifteen.push_back(blue ? 0x00 : 0x7C);
            fifteen.push_back(blue ? 0x1F : 0x00);
        }
    swfimport::SwfImportOptions options;
    options.mediaFolder = folder.string();
    options.mediaTitle = "m";
    const auto report =
        Import(Movie({lossless(5, 3, 10, {1}, mapped), lossless(6, 4, 3, {}, fifteen), ShowFrame()}), options);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_TRUE(report.warnings.empty());
    for (const auto& [file, width] : {std::pair{"m_Img0.png", 10}, std::pair{"m_Img1.png", 3}}) {
        SCOPED_TRACE(file);
        render::Image image;
        ASSERT_EQ(render::ReadImageFile((folder / file).string(), image), render::kImageOk);
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, 2);
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(image.pixels[static_cast<size_t>(x)] & 0xFFFFFF, 0xFF0000u) << x;
            EXPECT_EQ(image.pixels[static_cast<size_t>(width + x)] & 0xFFFFFF, 0x0000FFu) << x;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SwfImport, MorphsTakeTheShapeOfTheirRatio)
{
    const int from[4] = {0, 0, 400, 400}, to[4] = {0, 0, 1200, 400};
    const auto report = Import(Movie({MorphRectangle(1, from, to, 0x20A040), PlaceMorph(1, 1, 0), ShowFrame(),
                                      PlaceMorph(1, 0, 32768), ShowFrame(), PlaceMorph(1, 0, 65535), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_TRUE(report.warnings.empty());
    ASSERT_EQ(report.keyFrames, 3);
    // The rectangle's width: 20, 40 and 60 pixels.
    const float expected[3] = {20.0f, 40.0f, 60.0f};
    for (int k = 0; k < 3; ++k) {
        const std::vector<ShapeByFrame*> records = Records(Main(), k);
        ASSERT_EQ(records.size(), 1u);
        ASSERT_EQ(records[0]->GetVertexCount(), 4);
        EXPECT_NEAR(records[0]->GetVertexAt(0)->GetX() - records[0]->GetVertexAt(3)->GetX(), expected[k], 0.01f)
            << "key frame " << k;
    }
}

TEST_F(SwfImport, MorphsTakeTheColoursAndLineWidthsOfTheirRatio)
{
    const int box[4] = {0, 0, 400, 400};
    // Red to blue; a line 2 pixels wide growing to 6, black to white.
    const auto report = Import(Movie({MorphRectangle(1, box, box, 0xFF0000, 0x0000FF, {40, 120}), PlaceMorph(1, 1, 0),
                                      ShowFrame(), PlaceMorph(1, 0, 32768), ShowFrame(), PlaceMorph(1, 0, 65535),
                                      ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    ASSERT_EQ(report.keyFrames, 3);
    // 0x00BBGGRR; ratio 32768 is a little past the middle.
    const uint32_t fills[3] = {0x0000FF, 0x80007F, 0xFF0000};
    const uint32_t lines[3] = {0x000000, 0x808080, 0xFFFFFF};
    const float widths[3] = {2.0f, 4.0f, 6.0f};
    for (int k = 0; k < 3; ++k) {
        const std::vector<ShapeByFrame*> records = Records(Main(), k);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->GetBodyColor(), fills[k]) << "key frame " << k;
        EXPECT_EQ(records[0]->GetOutlineColor(), lines[k]) << "key frame " << k;
        EXPECT_NEAR(records[0]->GetScaledOutlineThickness(), widths[k], 0.01f) << "key frame " << k;
    }
}

TEST_F(SwfImport, StreamSoundsAreWrittenFrameByFrameFromTheFrameTheyStart)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "swf-import-stream";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // MPEG-2 Layer III at 24000 Hz and 64 kbit/s with padding: a body of
    // 72 * 64000 / 24000 + 1 - 4 = 189 bytes.
    Bytes frame = {0xFF, 0xF3, 0x86, 0x00};
    frame.resize(193, 0x11);
    Bytes block = {0, 0, 0, 0};
    Append(block, frame);
    Bytes cut = {0, 0, 0, 0};
    Append(cut, Bytes(frame.begin(), frame.begin() + 50));
    const Bytes head = {0x0E, 0x2E, 0x40, 0x02};
    swfimport::SwfImportOptions options;
    options.mediaFolder = folder.string();
    options.mediaTitle = "s";
    const auto report = Import(Movie({ShowFrame(), Tag(18, head), Tag(19, block, true), ShowFrame(),
                                      Tag(19, cut, true), ShowFrame(), Tag(19, {0, 0, 0, 0, 0xFF, 0xFF, 0, 0}),
                                      ShowFrame(), Tag(19, block, true), ShowFrame()}),
                               options);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.sounds, 1);
    EXPECT_EQ(report.warnings, std::vector<std::string>{"Bad MP3 frame header"});
    std::ifstream in(folder / "s_Aud0.mp3", std::ios::binary);
    const Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(written.size(), 193u + 50u);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), written.begin()));
    ASSERT_GE(Main().GetKeyFrameCount(), 2);
    EXPECT_EQ(Main().GetKeyFrame(0)->GetSoundStream(), 0);
    EXPECT_EQ(Main().GetKeyFrame(1)->GetSoundStream(), 1);
    ASSERT_EQ(Main().GetKeyFrame(1)->Sounds().GetSize(), 1);
    const CSwfSound* sound = Main().GetKeyFrame(1)->Sounds().GetAt(0);
    EXPECT_EQ(sound->m_nSampleRate, 24000);
    EXPECT_FLOAT_EQ(sound->m_fDuration, static_cast<float>((189.0 + 46.0) * 8 / 64000));
    std::filesystem::remove_all(folder);
}

TEST_F(SwfImport, DictionaryProblemsAreWarningsAndTheRestImports)
{
    const auto report = Import(Movie({PlaceObject2(1, 7, 0, 0), RectangleShape(1, 0, 0, 20, 20, 0),
                                      RectangleShape(1, 0, 0, 40, 40, 0), PlaceObject2(2, 1, 0, 0),
                                      Tag(10, {1, 0}), ShowFrame()}));
    ASSERT_TRUE(report.ok);
    const std::vector<std::string> expected = {"Missing shape/text",
                                               "Character 1 is defined twice; the second definition is left out",
                                               "Font 1 ends early"};
    EXPECT_EQ(report.warnings, expected);
    EXPECT_EQ(Records(Main(), 0).size(), 1u);
}

TEST_F(SwfImport, MoreThanTwoThousandCharactersOrTheDefinitionsOfAFullMovieStopTheWalk)
{
    const std::string limit = "Exceeded number of objects that Tarviston can effectively handle";
    // A free-character tag after the limit tells whether the walk went on.
    const auto shapes = [](int count, int placements) {
        std::vector<Bytes> tags;
        for (int id = 1; id <= count; ++id)
            tags.push_back(RectangleShape(id, 0, 0, 20, 20, 0));
        for (int depth = 1; depth <= placements; ++depth)
            tags.push_back(PlaceObject2(depth, std::min(depth, count), 0, 0));
        tags.push_back(Tag(3, {1, 0}));
        tags.push_back(ShowFrame());
        return Movie(tags);
    };
    const struct Case {
        int characters, placements;
        std::vector<std::string> warnings;
    } cases[] = {
        {1995, 1995, {"Missing free character"}},
        {2001, 0, {limit}},
        // Each placement makes a definition: past 1,995 the walk ends unsaid.
        {1996, 1996, {}},
        {1, 2001, {}},
    };
    for (const Case& c : cases) {
        const auto report = Import(shapes(c.characters, c.placements));
        ASSERT_TRUE(report.ok) << report.error;
        EXPECT_EQ(report.warnings, c.warnings) << c.characters << " characters, " << c.placements << " placed";
    }
}

TEST_F(SwfImport, AClipCannotHoldItself)
{
    Bytes sprite = {2, 0, 1, 0};
    Append(sprite, PlaceObject2(1, 2, 0, 0));
    Append(sprite, ShowFrame());
    Append(sprite, End());
    const auto report = Import(Movie({Tag(39, sprite), PlaceObject2(1, 2, 0, 0), ShowFrame()}));
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.warnings, std::vector<std::string>{"Missing shape/text"});
    auto* clip = dynamic_cast<CShapeSprite*>(Records(Main(), 0).at(0)->GetShape());
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(Records(*clip->GetMovie(), 0).empty());
}

TEST_F(SwfImport, BadFilesEndWithAMessage)
{
    Bytes fourGigabytes = Movie({ShowFrame()});
    fourGigabytes[4] = fourGigabytes[5] = fourGigabytes[6] = fourGigabytes[7] = 0xFF;
    Bytes compressedClaim = Movie({ShowFrame()}, 6, 200, 100, true);
    compressedClaim[4] = compressedClaim[5] = compressedClaim[6] = compressedClaim[7] = 0xFF;
    Bytes damaged = Movie({ShowFrame()}, 6, 200, 100, true);
    damaged[10] ^= 0xFF;
    damaged[11] ^= 0xFF;
    const struct Case {
        const char* name;
        Bytes file;
        const char* error;
    } cases[] = {
        {"seven bytes", {'F', 'W', 'S', 6, 30, 0, 0}, "Can't read the header of file"},
        {"not a movie", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "Illegal Header - not a Shockwave Flash File"},
        {"20 bytes declared", {'F', 'W', 'S', 6, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "File size is too short"},
        {"4 GB declared", fourGigabytes, "the header declares 4294967295 bytes, more than the 134217728 the import takes"},
        {"4 GB compressed", compressedClaim,
         "the header declares 4294967295 bytes, more than the 134217728 the import takes"},
        {"damaged stream", damaged, "Zlib data error"},
    };
    for (const Case& c : cases) {
        const auto report = Import(c.file);
        EXPECT_FALSE(report.ok) << c.name;
        EXPECT_EQ(report.error.rfind(c.error, 0), 0u) << c.name << ": " << report.error;
    }
}

TEST_F(SwfImport, HostileMoviesStopQuicklyAndStayInsideTheirBytes)
{
    // A tag whose length runs past the end.
    Bytes pastEnd = Movie({RectangleShape(1, 0, 0, 20, 20, 0), PlaceObject2(1, 1, 0, 0), ShowFrame()});
    pastEnd.insert(pastEnd.end(), {0xBF, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
    pastEnd[4] = static_cast<uint8_t>(pastEnd.size());
    auto report = Import(pastEnd);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.keyFrames, 1);
    EXPECT_EQ(report.warnings, std::vector<std::string>{"A tag runs past the end of the movie; the import stops there"});

    // A zlib bomb: 64 MB of zeros behind a header that declares 1,000 bytes.
    {
        Bytes zeros(64 << 20, 0);
        uLongf size = compressBound(static_cast<uLong>(zeros.size()));
        Bytes packed(size);
        compress(packed.data(), &size, zeros.data(), static_cast<uLong>(zeros.size()));
        packed.resize(size);
        Bytes bomb = {'C', 'W', 'S', 6};
        U32(bomb, 1000);
        Append(bomb, packed);
        const auto start = std::chrono::steady_clock::now();
        report = Import(bomb);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(report.ok) << report.error;
    }

    // Sprites nested 100,000 deep: each holds the next.
    {
        // Written front to back: each level's header, then every End.
        const int levels = 100000;
        std::vector<uint32_t> sizes(levels + 1, 0);
        for (int i = levels - 1; i >= 0; --i)
            sizes[i] = 4 + (i + 1 < levels ? 6 + sizes[i + 1] : 0) + 2;
        Bytes inner;
        inner.reserve(levels * 14);
        for (int i = 0; i < levels; ++i) {
            U16(inner, (39 << 6) | 63);
            U32(inner, sizes[i]);
            U16(inner, i + 1);
            U16(inner, 1);
        }
        for (int i = 0; i < levels; ++i)
            Append(inner, End());
        const auto start = std::chrono::steady_clock::now();
        report = Import(Movie({inner, ShowFrame()}));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        ASSERT_TRUE(report.ok) << report.error;
        EXPECT_EQ(report.warnings, std::vector<std::string>{"Movie clips nest too deep; a nested clip was left out"});
    }
}

TEST_F(SwfImport, AMovieReadAsOneObjectGivesItsHeaderAndMainTimelineLabels)
{
    auto label = [](const std::string& text) {
        Bytes body;
        Str(body, text);
        return Tag(43, body);
    };
    Bytes sprite = {1, 0, 1, 0};
    Append(sprite, label("inside"));
    Append(sprite, ShowFrame());
    Append(sprite, End());
    // Two labels in the first frame, one in the third, one in a clip.
    const Bytes movie = Movie({label("start"), label("again"), Tag(39, sprite), ShowFrame(), ShowFrame(),
                               Tag(9, {0x10, 0x20, 0x30}), label("third"), ShowFrame()},
                              8, 320, 240, true);
    // A label the document holds already keeps its frame.
    m_Doc.AddLabelFrame(new CLabelFrame("kept", 2));
    swfimport::CSwfAsObjectDetails details(m_Doc);
    std::string error;
    ASSERT_EQ(details.ImportData(movie.data(), movie.size(), error), 1) << error;
    EXPECT_EQ(details.m_Version, 8);
    EXPECT_EQ(details.m_Width, 320);
    EXPECT_EQ(details.m_Height, 240);
    EXPECT_EQ(details.m_FrameCount, 3);
    EXPECT_EQ(details.m_FrameRate, 12);
    EXPECT_EQ(details.m_BackgroundColor, 0x302010u);
    std::vector<std::pair<std::string, int>> labels;
    for (int i = 0; i < m_Doc.GetLabelFrameCount(); ++i)
        labels.emplace_back(m_Doc.GetLabelFrame(i)->m_Label, m_Doc.GetLabelFrame(i)->m_Frame);
    EXPECT_EQ(labels, (std::vector<std::pair<std::string, int>>{{"kept", 2}, {"start", 0}}));

    // A file that is no movie: a message, and the results keep their defaults.
    const std::filesystem::path text = std::filesystem::temp_directory_path() / "swf-details-not-a-movie.swf";
    std::ofstream(text) << "not a movie at all";
    swfimport::CSwfAsObjectDetails failed(m_Doc);
    EXPECT_EQ(failed.ImportFile(text.string()), 0);
    EXPECT_EQ(failed.m_Version, 4);
    EXPECT_EQ(failed.m_Width, 0);
    EXPECT_NE(m_Messages.LastText().find("not a Shockwave Flash File"), std::string::npos);
    std::filesystem::remove(text);
    EXPECT_EQ(failed.ImportFile("/dev/null"), 0);
}

}  // namespace

TEST_F(SwfImport, ASoundStartedInClipsBelongsToEachClipAndTheDocumentSavesAndOpens)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "swf-import-clip-sound";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Bytes sound;
    U16(sound, 4);
    sound.push_back(0x2E);  // MP3, 44 kHz, 16 bits, stereo
    U32(sound, 1152);
    U16(sound, 0);
    Append(sound, Bytes{0xFF, 0xFB, 0x90, 0x64, 1, 2, 3});
    auto clip = [](int id) {
        Bytes sprite;
        U16(sprite, id);
        U16(sprite, 1);
        Append(sprite, Tag(15, {4, 0, 0}));  // StartSound 4
        Append(sprite, ShowFrame());
        Append(sprite, End());
        return Tag(39, sprite);
    };
    swfimport::SwfImportOptions options;
    options.mediaFolder = folder.string();
    options.mediaTitle = "clip";
    const auto report = Import(Movie({Tag(14, sound), clip(5), clip(6), PlaceObject2(1, 5, 0, 0),
                                      PlaceObject2(2, 6, 0, 0), Tag(15, {4, 0, 0}), ShowFrame()}),
                               options);
    ASSERT_TRUE(report.ok) << report.error;
    // Each key frame's sound is in its own movie's list: one file, three entries.
    std::vector<CZevMovie*> movies = {&Main()};
    for (ShapeByFrame* r : Records(Main(), 0))
        movies.push_back(r->GetShape()->GetMovie());
    ASSERT_EQ(movies.size(), 3u);
    for (CZevMovie* movie : movies) {
        ASSERT_NE(movie, nullptr);
        const CVKeyFrame* frame = movie->GetKeyFrame(0);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->Sounds().GetSize(), 1);
        EXPECT_EQ(movie->m_Sounds.GetSize(), 1);
        EXPECT_GE(movie->m_Sounds.FindRaw(frame->Sounds().RawAt(0)), 0);
    }
    const std::filesystem::path saved = folder / "clip.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(saved.string()), 1);
    CZevDoc reopened;
    reopened.m_Defaults.m_ObjectLibrary = 0;
    reopened.m_ComponentsLoaded = 1;
    CDocumentHost* previous = SetDocumentHost(&reopened);
    EXPECT_EQ(reopened.OnOpenDocument(saved.string()), 1);
    EXPECT_EQ(reopened.GetMovie()->GetKeyFrame(0)->Sounds().GetSize(), 1);
    int clipSounds = 0;
    for (ShapeByFrame* r : reopened.GetMovie()->GetKeyFrame(0)->CurrentShapes())
        if (r && r->GetShape() && r->GetShape()->GetMovie())
            clipSounds += r->GetShape()->GetMovie()->GetKeyFrame(0)->Sounds().GetSize();
    EXPECT_EQ(clipSounds, 2);
    SetDocumentHost(previous);
    std::filesystem::remove_all(folder);
}

// Fields placed without a name in one frame are not yet on the stage when
// the next one is named: each still gets a name of its own.
TEST_F(SwfImport, EditTextsOfOneFrameGetNamesOfTheirOwn)
{
    auto field = [](int id) {
        Bytes body;
        U16(body, id);
        Append(body, Rect(0, 2000, 0, 400));
        Append(body, {0x00, 0x00});
        Str(body, "");
        return Tag(37, body);
    };
    const auto report = Import(Movie({field(1), field(2), field(3), PlaceObject2(1, 1, 0, 0),
                                      PlaceObject2(2, 2, 0, 500), PlaceObject2(3, 3, 0, 1000), ShowFrame()}));
    ASSERT_TRUE(report.ok) << report.error;
    std::vector<std::string> names;
    for (ShapeByFrame* r : Records(Main(), 0)) {
        std::string name;
        r->GetShape()->GetName(name);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"txt1", "txt2", "txt3"}));
}

// Clips placed without a name in one frame are numbered on from each other,
// as if each were already shown; past 999 the numbers give way to "mc1a".
TEST_F(SwfImport, UnnamedClipsOfOneFrameTakeTheNextFreeNumbers)
{
    std::vector<Bytes> tags = {RectangleShape(1, 0, 0, 200, 200, 0), Sprite(2, {PlaceObject2(1, 1, 0, 0), ShowFrame()})};
    for (int depth = 1; depth <= 1000; ++depth)
        tags.push_back(PlaceObject2(depth, 2, 0, 0));
    tags.push_back(ShowFrame());
    tags.push_back(PlaceObject2(1001, 2, 0, 0));
    tags.push_back(ShowFrame());
    const auto report = Import(Movie(tags));
    ASSERT_TRUE(report.ok) << report.error;
    std::set<std::string> names;
    for (ShapeByFrame* r : Records(Main(), 0))
        names.insert(r->GetShape()->Name());
    EXPECT_EQ(names.size(), 1000u);
    for (const char* name : {"mc1", "mc2", "mc500", "mc999", "mc1a"})
        EXPECT_TRUE(names.count(name)) << name;
    std::set<std::string> later;
    for (ShapeByFrame* r : Records(Main(), 1))
        if (!names.count(r->GetShape()->Name()))
            later.insert(r->GetShape()->Name());
    EXPECT_EQ(later, (std::set<std::string>{"mc1b"}));
}

// A field that gives no colour is drawn black by the players: imported
// white, its text would vanish on the usual white stage.
TEST_F(SwfImport, EditTextColourIsItsOwnOrBlack)
{
    const struct {
        const char* what;
        Bytes flags;  // the two flag bytes and what the first one announces
        uint32_t color;
        int transparency;
    } cases[] = {
        {"no colour", {0x80, 0x00}, 0x000000, 0},
        {"its own colour", {0x84, 0x00, 0x10, 0x20, 0xC0, 0x80}, 0xC02010, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes body;
        U16(body, 1);
        Append(body, Rect(0, 2000, 0, 400));
        Append(body, c.flags);
        Str(body, "");
        Str(body, "- shown -");
        CZevDoc doc;
        const auto report = ImportNew(doc, Movie({Tag(37, body), PlaceObject2(1, 1, 0, 0), ShowFrame()}));
        ASSERT_TRUE(report.ok) << report.error;
        const auto records = Records(*doc.GetMovie(), 0);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->GetBodyColor(), c.color);
        EXPECT_EQ(records[0]->GetBodyTransparency(), c.transparency);
    }
}

namespace {

// Movies the walk reads to their end without a word: one that ends at once
// still has its key frame, newer tags are passed over, and any tag may
// carry the long header.
TEST(SwfTimeline, TagsTheWalkPassesOverLeaveTheTimelineWhole)
{
    const Bytes shape = RectangleShape(1, 0, 0, 400, 200, 0x00FF00);
    const struct {
        const char* what;
        Bytes movie;
        std::vector<int> tweens;  // per key frame
    } cases[] = {
        {"a movie that ends at once", Movie({End()}), {0}},
        {"newer tags passed over", Movie({Tag(82, {1, 2, 3, 4}, true), Tag(76, {0, 0}), shape, PlaceObject2(1, 1, 0, 0),
                                          ShowFrame()}, 9),
         {0}},
        {"a long header on every kind of tag", Movie({Tag(2, Bytes(shape.begin() + 2, shape.end()), true),
                                                      PlaceObject2(1, 1, 0, 0), Tag(1, {}, true)}),
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CZevDoc doc;
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        doc.OnNewDocument();
        CDocumentHost* previous = SetDocumentHost(&doc);
        const auto report = swfimport::ImportSwfData(doc, c.movie.data(), c.movie.size());
        EXPECT_TRUE(report.ok) << report.error;
        EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
        CZevMovie& main = *doc.GetMovie();
        std::vector<int> tweens;
        for (int k = 0; k < main.GetKeyFrameCount(); ++k)
            tweens.push_back(main.GetKeyFrame(k)->GetTweens());
        EXPECT_EQ(tweens, c.tweens);
        SetDocumentHost(previous);
    }
}

}  // namespace

TEST(SwfRecords, EmptyAndShortRecordsReadTheirDefaultsAndTheirOwnBytes)
{
    using swfimport::SwfBytes;
    // A set bit read as one signed bit is -1; reading no bits takes nothing.
    const uint8_t bit[] = {0x80};
    SwfBytes bits(bit, sizeof bit);
    EXPECT_EQ(bits.ReadBits(0), 0u);
    EXPECT_EQ(bits.Position(), 0u);
    EXPECT_EQ(bits.ReadSignedBits(1), -1);
    // RECT, MATRIX and CXFORM of no fields take one byte each, then the
    // next byte read starts whole.
    const uint8_t empty[] = {0x00, 0x00, 0x00, 0x00};
    SwfBytes records(empty, sizeof empty);
    const auto rect = records.ReadRect();
    EXPECT_EQ(std::vector<int>({rect.xmin, rect.xmax, rect.ymin, rect.ymax}), std::vector<int>(4, 0));
    EXPECT_EQ(records.Position(), 1u);
    const auto m = records.ReadMatrix();
    EXPECT_EQ(std::vector<int>({m.scaleX, m.skew0, m.skew1, m.scaleY, m.translateX, m.translateY}),
              std::vector<int>({0x10000, 0, 0, 0x10000, 0, 0}));
    EXPECT_EQ(records.Position(), 2u);
    const auto c = records.ReadColorTransform(true);
    EXPECT_EQ(std::vector<int>({c.redMult, c.greenMult, c.blueMult, c.alphaMult, c.redAdd, c.alphaAdd}),
              std::vector<int>({256, 256, 256, 256, 0, 0}));
    EXPECT_EQ(records.Position(), 3u);
    // An empty string is its terminator.
    EXPECT_EQ(records.ReadString(), "");
    EXPECT_EQ(records.Position(), 4u);
    // A long tag header: the code from the word, the length after it.
    const uint8_t header[] = {(26 << 6 | 63) & 0xFF, (26 << 6 | 63) >> 8, 5, 0, 0, 0};
    SwfBytes tag(header, sizeof header);
    size_t length = 0;
    EXPECT_EQ(tag.ReadTagHeader(length), 26);
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(tag.Position(), 6u);
}
