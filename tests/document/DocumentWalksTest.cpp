// Walks over a document's timelines on a document saved and opened again:
// the glyphs texts lack come back at the open, a definition is found in a
// clip nested two deep, the clean-up of unused definitions leaves a clip
// that shows its own timeline alone, and the services on the current movie
// act on the timeline being edited.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

class WalkDocument {
public:
    WalkDocument() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
    }
    ~WalkDocument() { SetDocumentHost(m_Previous); }
    CZevDoc m_Doc;

private:
    CScopedMainFrameState m_Frame;
    CDocumentHost* m_Previous;
};

// A clip placed in the first key frame of `parent`, its timeline with one
// empty key frame.
CShapeSprite* PlaceNestedClip(CZevDoc& doc, CZevMovie& parent, const std::string& name)
{
    auto* clip = new CShapeSprite(name);
    clip->m_Visible = 1;
    parent.AddShapeParent(clip);
    clip->InitMovie(doc);
    clip->GetMovie()->AppendNewKeyFrame();
    auto* record = new CSpriteByFrame;
    record->SetShape(clip);
    parent.GetKeyFrame(0)->AddShape(record);
    return clip;
}

CShapeParent* DefinitionNamed(CZevMovie& movie, const std::string& name)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie.GetShapeParent(i); d && d->Name() == name)
            return d;
    return nullptr;
}

// main > clip "outer" > clip "inner" > the text "Hi", whose font holds the
// glyph of "H" only; "outer" also defines a square nothing places.
fs::path SavedClipNest()
{
    WalkDocument source;
    CZevDoc& doc = source.m_Doc;
    EXPECT_EQ(doc.OnNewDocument(), 1);
    CZevMovie& main = *doc.GetMovie();
    CShapeSprite* outer = PlaceNestedClip(doc, main, "outer");
    CShapeSprite* inner = PlaceNestedClip(doc, *outer->GetMovie(), "inner");
    CZevMovie& innerMovie = *inner->GetMovie();
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    innerMovie.AddShapeFont(font);
    platform::LOGFONT description = DescribeForOutlines(*font);
    CCurrentMovieGuard building(doc);
    building.SwitchTo(inner->GetMovieHolder());
    BuildGlyphs(description, *font, "H", 0);
    building.Restore();
    auto* text = new CShapeText("greeting", "Hi", font, 20, 0);
    innerMovie.AddShapeParent(text);
    auto* record = new CTextByFrame;
    record->SetShape(text);
    innerMovie.GetKeyFrame(0)->AddShape(record);
    auto* unused = new NSidedShape("unused", 1);
    outer->GetMovie()->AddShapeParent(unused);
    const fs::path folder = platform::TempFolder() / "document-walks";
    fs::create_directories(folder);
    const fs::path path = folder / "nest.zev";
    platform::ScopedMessageRecorder messages;
    EXPECT_EQ(doc.OnSaveDocument(path), 1) << messages.LastText();
    return path;
}

TEST(DocumentWalks, TheOpenGivesTextsTheirLackingGlyphsAndFindsTheirTimeline)
{
    ASSERT_TRUE(kFontsPinned);
    platform::ScopedMessageRecorder messages;
    const fs::path path = SavedClipNest();
    WalkDocument reopened;
    CZevDoc& doc = reopened.m_Doc;
    ASSERT_EQ(doc.OnOpenDocument(path), 1) << messages.LastText();
    CZevMovie& main = *doc.GetMovie();
    CShapeParent* outer = DefinitionNamed(main, "outer");
    ASSERT_NE(outer, nullptr);
    CShapeParent* inner = DefinitionNamed(*outer->GetMovie(), "inner");
    ASSERT_NE(inner, nullptr);
    CShapeParent* text = DefinitionNamed(*inner->GetMovie(), "greeting");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetFont(), nullptr);
    EXPECT_TRUE(text->GetFont()->HasGlyph('H'));
    EXPECT_TRUE(text->GetFont()->HasGlyph('i'));

    EXPECT_EQ(doc.FindTimelineOfShape(main, text), inner->GetMovie());
    EXPECT_EQ(doc.FindTimelineOfShape(main, outer), &main);
    EXPECT_EQ(doc.FindTimelineOfShape(*inner->GetMovie(), outer), nullptr);
    EXPECT_EQ(doc.FindTimelineOfShape(main, nullptr), nullptr);
}

TEST(DocumentWalks, TheCleanUpLeavesAClipThatShowsItsOwnTimelineAsItIs)
{
    ASSERT_TRUE(kFontsPinned);
    platform::ScopedMessageRecorder messages;
    const fs::path path = SavedClipNest();
    WalkDocument reopened;
    CZevDoc& doc = reopened.m_Doc;
    ASSERT_EQ(doc.OnOpenDocument(path), 1) << messages.LastText();
    CZevMovie& main = *doc.GetMovie();
    CShapeParent* outer = DefinitionNamed(main, "outer");
    ASSERT_NE(outer, nullptr);
    CZevMovie& outerMovie = *outer->GetMovie();
    ASSERT_NE(DefinitionNamed(outerMovie, "unused"), nullptr);

    // "outer" shows itself: a second clip of its own timeline, placed in it.
    auto* self = new CShapeSprite("self");
    self->m_Visible = 1;
    outerMovie.AddShapeParent(self);
    self->InitMovie(doc, &outerMovie);
    auto* selfRecord = new CSpriteByFrame;
    selfRecord->SetShape(self);
    outerMovie.GetKeyFrame(0)->AddShape(selfRecord);

    ASSERT_EQ(doc.PurgeUnusedShapeParentsEverywhere(&main), 1) << messages.LastText();
    EXPECT_EQ(DefinitionNamed(outerMovie, "unused"), nullptr);
    EXPECT_EQ(DefinitionNamed(outerMovie, "self"), self);
    EXPECT_NE(outerMovie.GetKeyFrame(0)->FindShapeByDefinition(self), nullptr);
    CShapeParent* inner = DefinitionNamed(outerMovie, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(DefinitionNamed(*inner->GetMovie(), "greeting"), nullptr);

    // The cycle is the test's: taken apart before the document goes.
    outerMovie.GetKeyFrame(0)->RemoveShape(selfRecord);
    delete selfRecord;
    outerMovie.m_ShapeParents.RemoveAt(outerMovie.m_ShapeParents.Find(self));
    delete self;
}

TEST(DocumentWalks, TheServicesOnTheCurrentMovieActOnTheClipBeingEdited)
{
    ASSERT_TRUE(kFontsPinned);
    platform::ScopedMessageRecorder messages;
    const fs::path path = SavedClipNest();
    WalkDocument reopened;
    CZevDoc& doc = reopened.m_Doc;
    ASSERT_EQ(doc.OnOpenDocument(path), 1) << messages.LastText();
    CZevMovie& main = *doc.GetMovie();
    CShapeParent* outer = DefinitionNamed(main, "outer");
    ASSERT_NE(outer, nullptr);

    EXPECT_EQ(doc.GetLabelFont(), nullptr);
    auto* mainFont = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    doc.SetLabelFont(mainFont);
    EXPECT_EQ(main.GetLabelFont(), mainFont);
    {
        CCurrentMovieGuard editing(doc);
        editing.SwitchTo(outer->GetMovieHolder());
        // The clip has a label font of its own; the main movie keeps its.
        EXPECT_EQ(doc.GetLabelFont(), nullptr);
        auto* clipFont = new CShapeFont("DejaVu Sans", 700, 0, 0, 0);
        doc.SetLabelFont(clipFont);
        EXPECT_EQ(outer->GetMovie()->GetLabelFont(), clipFont);
        // Set again, the font held before goes (the leak check sees it).
        doc.SetLabelFont(new CShapeFont("DejaVu Sans", 400, 1, 0, 0));

        // A square of the clip filled with a turned, scaled picture fill.
        auto* square = new NSidedShape("square", 1);
        outer->GetMovie()->AddShapeParent(square);
        auto* record = new NSidedByFrame(square, 0xFFFFFF, 0, 0, 1);
        for (auto [x, y] : {std::pair{10.0f, 20.0f}, std::pair{50.0f, 20.0f}, std::pair{50.0f, 60.0f}})
            record->AddLineVertex(x, y, 0);
        outer->GetMovie()->GetKeyFrame(0)->AddShape(record);
        record->SetBsx(3.0f);
        record->SetBsy(0.5f);
        record->SetBco(0.7f);
        record->SetBsi(0.7f);
        record->SetFillBitmapX(99.0f);
        doc.ResetShapeTransforms(square);
        EXPECT_EQ(record->GetBsx(), 1.0f);
        EXPECT_EQ(record->GetBsy(), 1.0f);
        EXPECT_EQ(record->GetBco(), 0.0f);
        EXPECT_EQ(record->GetBsi(), 0.0f);
        EXPECT_NE(record->GetFillBitmapX(), 99.0f);

        // A picture taken while the clip is edited joins the clip's list and
        // is found there again; the main movie's list stays as it was.
        const int mainBitmaps = main.GetShapeBitmapCount();
        const std::string picture = PELLWICK_TEST_DATA "/window/jquery-stage.png";
        CShapeBitmap* taken = doc.FindBitmapForFile(picture);
        ASSERT_NE(taken, nullptr) << messages.LastText();
        EXPECT_EQ(doc.GetShapeBitmapCount(), 1);
        EXPECT_EQ(outer->GetMovie()->m_ShapeBitmaps.GetAt(0), taken);
        EXPECT_EQ(doc.FindBitmapForFile(picture), taken);
        EXPECT_EQ(main.GetShapeBitmapCount(), mainBitmaps);
        editing.Restore();
    }
    EXPECT_EQ(doc.GetLabelFont(), mainFont);
}

}  // namespace
