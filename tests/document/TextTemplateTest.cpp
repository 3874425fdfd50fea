// A text effects template read from its file: a text longer than the
// template's row of words reads the template again until every word has a
// text definition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

// Set while the program's globals are initialised, before a test runs, since fontconfig looks at
// the variable when it loads its configuration. setenv gives 0 on success, and the tests that
// build text assert this flag first.
const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

// Makes its document the current host for as long as it lives and then puts the former host back.
// Objects of this class must therefore end in the reverse order of their making, as locals in
// nested scopes do.
class Document {
public:
    // The members are built in the order they are declared, so m_Doc and m_Frame both exist when
    // the host is switched here.
    Document() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        // The fatal ASSERT macros return from the function and can't be used in a constructor, so
        // a failure is recorded here and the test goes on.
        EXPECT_EQ(m_Doc.OnNewDocument(), 1);
    }
    // The body runs before the members are destroyed, so the host is switched back while m_Doc is
    // still alive.
    ~Document() { SetDocumentHost(m_Previous); }
    CZevDoc m_Doc;

private:
    CScopedMainFrameState m_Frame;
    CDocumentHost* m_Previous;
};

// A template of two words in one key frame, 100 apart, the second at height
// secondY (or of the one character given); with `spread`, a second key frame
// has the second word that much further right.
fs::path WriteTemplate(const std::string& mode, const char* character = nullptr, float secondY = 0.0f,
                       float spread = 0.0f, uint32_t background = 0)
{
    // This document ends when the function returns, which puts the former host back before the
    // caller makes its target document.
    Document source;
    // Zero stands for "not asked for" and leaves the new document's own colour, so a black
    // background can't be requested this way.
    if (background)
        source.m_Doc.m_BackgroundColor = background;
    CZevMovie& movie = *source.m_Doc.GetMovie();
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    movie.AddShapeFont(font);
    platform::LOGFONT description = DescribeForOutlines(*font);
    // The glyphs cover just the characters of the template's own words. The words the tests put in
    // later, such as "three", need others.
    BuildGlyphs(description, *font, character ? character : "Hello World", 0);
    CVKeyFrame* frame = movie.m_KeyFrames.GetAt(0);
    float x = 0.0f;
    std::vector<const char*> pieces{"Hello", "World"};
    if (character)
        pieces = {character};
    // The first word lands at (0, 0) and the second at (100, secondY). A single character gives
    // one record at the origin.
    for (const char* word : pieces) {
        auto* text = new CShapeText(word, word, font, 20, 0);
        movie.AddShapeParent(text);
        auto* record = new CTextByFrame;
        record->SetShape(text);
        record->m_X = x;
        record->m_Y = x > 0.0f ? secondY : 0.0f;
        record->SetBodyColor(0x0000FF);
        frame->AddShape(record);
        x += 100.0f;
    }
    if (spread != 0.0f) {
        CVKeyFrame* second = frame->Duplicate();
        // Only the last record of the copy moves. With a spread of 200 the words stand at 0 and
        // 100 in the first key frame and at 0 and 300 in the second.
        second->CurrentShapes().back()->MoveBy(spread, 0.0f);
        movie.m_KeyFrames.Add(second);
    }
    source.m_Doc.m_TextTemplateMode = mode;
    const fs::path folder = platform::TempFolder() / "text-template";
    fs::create_directories(folder);
    // The name tells which options were used, not their values: a height of 50 gives
    // "words-plain-high.zev". Templates that differ only in the size of a value would overwrite
    // one another.
    const fs::path path =
        folder / ((character ? "character-" : "words-") + (mode.empty() ? std::string("plain") : mode) +
                  (secondY != 0.0f ? "-high" : "") + (spread != 0.0f ? "-spread" : "") +
                  (background ? "-light" : "") + ".zev");
    EXPECT_EQ(source.m_Doc.OnSaveDocument(path), 1);
    return path;
}

TEST(TextTemplateFile, AThirdWordReadsTheTemplateAgain)
{
    ASSERT_TRUE(kFontsPinned);
    platform::ScopedMessageRecorder messages;
    const fs::path path = WriteTemplate("");
    Document target;
    CZevDoc& doc = target.m_Doc;
    // The same stored path goes to the load and to ApplyTextTemplate, which needs it to read the
    // template again.
    const std::string stored = platform::StoredFolderOf(path.parent_path()) + path.filename().string();
    ASSERT_EQ(doc.LoadIntoCurrentMovie(stored, 1, 0, 0, 0), 1) << messages.LastText();
    CZevMovie& movie = *doc.GetMovie();
    // The load leaves the template's two texts at the end of the list, so this is the index of the
    // row's first word. It has to be taken before ApplyTextTemplate, which appends more
    // definitions.
    const int first = movie.m_ShapeParents.GetSize() - 2;
    ASSERT_EQ(movie.m_OutputFrames.GetSize(), 1);

    EXPECT_EQ(doc.ApplyTextTemplate(nullptr, "one two three", "DejaVu Sans", 400, 0, 0, 20, 1, 0, 0, 2, 100,
                  stored),
        1)
        << messages.LastText();
    // Two copies of the row: four text definitions, three words.
    ASSERT_EQ(movie.m_ShapeParents.GetSize(), first + 4);
    const CVKeyFrame* frame = movie.m_OutputFrames.GetAt(0);
    const char* words[] = {"one", "two", "three"};
    // Lies left of any position in the row, so the first word passes the comparison below.
    float previousX = -1e9f;
    for (int i = 0; i < 3; ++i) {
        auto* text = dynamic_cast<CShapeText*>(movie.m_ShapeParents.GetAt(first + i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), words[i]);
        const ShapeByFrame* record = frame->FindShapeByDefinition(text);
        ASSERT_NE(record, nullptr) << words[i];
        // The copy stands to the right of the row.
        EXPECT_GT(record->m_X, previousX) << words[i];
        previousX = record->m_X;
    }
    // The second copy brings a definition too many. It stays in the movie's list, but the frame
    // must hold no record for it, or a leftover template word would show.
    EXPECT_EQ(frame->FindShapeByDefinition(movie.m_ShapeParents.GetAt(first + 3)), nullptr);
}

// A light template over a dark stage is turned as it is first read: the
// copies read for the further words are turned alike.
TEST(TextTemplateFile, EveryCopyTakesTheContrastOfTheFirstRead)
{
    ASSERT_TRUE(kFontsPinned);
    platform::ScopedMessageRecorder messages;
    const fs::path path = WriteTemplate("", nullptr, 0.0f, 0.0f, 0xFFFFFF);
    Document target;
    CZevDoc& doc = target.m_Doc;
    // Has to be set before the load, since the template's white background is compared with the
    // stage's at that time.
    doc.m_BackgroundColor = 0x000000;
    const std::string stored = platform::StoredFolderOf(path.parent_path()) + path.filename().string();
    ASSERT_EQ(doc.LoadIntoOutputFrames(stored), 1) << messages.LastText();
    CZevMovie& movie = *doc.GetMovie();
    ASSERT_EQ(doc.ApplyTextTemplate(nullptr, "one two three four five", "DejaVu Sans", 400, 0, 0, 20, 1, 0, 0, 2,
                  100, stored),
        1)
        << messages.LastText();
    // Five words take three reads of a two-word row, and the sixth word leaves no record. The
    // template's red 0x0000FF turned is 0xFFFFFF - 0x0000FF = 0xFFFF00, and a copy that was not
    // turned would show up as 0x0000FF.
    std::vector<uint32_t> colours;
    for (const ShapeByFrame* record : movie.m_OutputFrames.GetAt(0)->CurrentShapes())
        if (record)
            colours.push_back(record->GetBodyColor());
    EXPECT_EQ(colours, std::vector<uint32_t>(5, 0xFFFF00u));
}

// The layered form mirrors every second piece: its words exchange heights.
TEST(TextTemplateFile, TheLayeredFormMirrorsEverySecondPiece)
{
    ASSERT_TRUE(kFontsPinned);
    platform::ScopedMessageRecorder messages;
    const fs::path path = WriteTemplate("", nullptr, 50.0f);
    Document target;
    CZevDoc& doc = target.m_Doc;
    const std::string stored = platform::StoredFolderOf(path.parent_path()) + path.filename().string();
    ASSERT_EQ(doc.LoadIntoCurrentMovie(stored, 1, 0, 0, 0), 1) << messages.LastText();
    CZevMovie& movie = *doc.GetMovie();
    // Index of the row's first word. Words 0 and 1 are the row as loaded, 2 and 3 the second
    // piece, 4 and 5 the third.
    const int first = movie.m_ShapeParents.GetSize() - 2;
    ASSERT_EQ(doc.ApplyTextTemplate(nullptr, "a b c d e f", "DejaVu Sans", 400, 0, 0, 20, 1, 0, 0, 2, 100, stored),
        1)
        << messages.LastText();
    ASSERT_EQ(movie.m_ShapeParents.GetSize(), first + 6);
    const CVKeyFrame* frame = movie.m_OutputFrames.GetAt(0);
    // The row's heights are 0 and 50. The second piece has them exchanged, 50 and 0, and the third
    // is again 0 and 50.
    const float heights[] = {0, 50, 50, 0, 0, 50};  // as read, mirrored, as read
    for (int i = 0; i < 6; ++i) {
        const ShapeByFrame* record = frame->FindShapeByDefinition(movie.m_ShapeParents.GetAt(first + i));
        ASSERT_NE(record, nullptr) << i;
        EXPECT_FLOAT_EQ(record->m_Y, heights[i]) << "word " << i;
    }
}

// In the layered form each frame's copy follows that frame's own row: the
// gap after the row is the same in a frame whose words stand further apart.
TEST(TextTemplateFile, TheLayeredCopyFollowsEachFramesRow)
{
    ASSERT_TRUE(kFontsPinned);
    platform::ScopedMessageRecorder messages;
    // The row's two words stand 100 apart in the first frame and 300 apart in the second.
    const fs::path path = WriteTemplate("", nullptr, 0.0f, 200.0f);
    Document target;
    CZevDoc& doc = target.m_Doc;
    const std::string stored = platform::StoredFolderOf(path.parent_path()) + path.filename().string();
    ASSERT_EQ(doc.LoadIntoCurrentMovie(stored, 1, 0, 0, 0), 1) << messages.LastText();
    CZevMovie& movie = *doc.GetMovie();
    const int first = movie.m_ShapeParents.GetSize() - 2;
    ASSERT_EQ(movie.m_OutputFrames.GetSize(), 2);
    // The result is the number of frames built, here one for each of the template's two key
    // frames.
    ASSERT_EQ(doc.ApplyTextTemplate(nullptr, "a b c", "DejaVu Sans", 400, 0, 0, 20, 1, 0, 0, 2, 100, stored), 2)
        << messages.LastText();
    float gaps[2] = {};
    for (int i = 0; i < 2; ++i) {
        const CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i);
        // The second definition ends the row and the third is the first word of the copy, so their
        // distance is the gap between row and copy.
        const ShapeByFrame* rowEnd = frame->FindShapeByDefinition(movie.m_ShapeParents.GetAt(first + 1));
        const ShapeByFrame* copied = frame->FindShapeByDefinition(movie.m_ShapeParents.GetAt(first + 2));
        ASSERT_TRUE(rowEnd && copied) << "frame " << i;
        gaps[i] = copied->m_X - rowEnd->m_X;
    }
    // If the copy were placed by the first frame's row in both frames, the second gap would come
    // out 200 smaller than the first. The small tolerance leaves room for rounding.
    EXPECT_GT(gaps[0], 0.0f);
    EXPECT_NEAR(gaps[0], gaps[1], 0.5f);
}

// A row of one character: the builders set the next one the first one's
// width to the right, plus a share of that width that depends on the form.
TEST(TextTemplateFile, CharactersStandApartByTheFormsShareOfTheWidth)
{
    ASSERT_TRUE(kFontsPinned);
    using Builder = int (CZevMovie::*)(const std::string&, const std::string&, int, int, int, int, int);
    // The builders share one signature, so a member pointer picks the one to call. RippleRowFrames
    // is listed twice because its last argument, the flag, must not change the spacing.
    const struct {
        const char* form;
        Builder build;
        int flag;
        float share;
    } forms[] = {{"layered", &CZevMovie::ExtendRow, 0, 0.0f}, {"rippleL", &CZevMovie::RippleRowFrames, 0, 0.3f},
        {"rippleF", &CZevMovie::RippleRowFrames, 1, 0.3f}, {"ripple", &CZevMovie::RippleRow, 1, 0.6f}};
    const fs::path path = WriteTemplate("", "m");
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        platform::ScopedMessageRecorder messages;
        // A builder changes the movie, so each form starts from a fresh document that loads the
        // same template file.
        Document target;
        CZevDoc& doc = target.m_Doc;
        const std::string stored = platform::StoredFolderOf(path.parent_path()) + path.filename().string();
        ASSERT_EQ(doc.LoadIntoCurrentMovie(stored, 1, 0, 0, 0), 1) << messages.LastText();
        CZevMovie& movie = *doc.GetMovie();
        // A template of one character adds one definition, so the row starts at the last one.
        const int first = movie.m_ShapeParents.GetSize() - 1;
        const ShapeByFrame* original = movie.m_OutputFrames.GetAt(0)->FindShapeByDefinition(movie.m_ShapeParents.GetAt(first));
        ASSERT_NE(original, nullptr);
        float l = 0, t = 0, r = 0, b = 0;
        // The width is measured before the builder runs, from the record as loaded.
        original->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        const float width = r - l;
        // An empty glyph would have hardly any width, and the spacing checks below would then say
        // nothing about the share.
        ASSERT_GT(width, 10.0f);
        (movie.*form.build)("mm", stored, 2, 20, first, movie.m_OutputFrames.GetSize(), form.flag);
        ASSERT_EQ(movie.m_ShapeParents.GetSize(), first + 2);
        int both = 0;
        for (int i = 0; i < movie.m_OutputFrames.GetSize(); ++i) {
            const CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i);
            const ShapeByFrame* left = frame->FindShapeByDefinition(movie.m_ShapeParents.GetAt(first));
            const ShapeByFrame* right = frame->FindShapeByDefinition(movie.m_ShapeParents.GetAt(first + 1));
            // A built frame may hold just one of the two characters, and then there is no distance
            // to measure.
            if (!left || !right)
                continue;
            ++both;
            // The share is cut to a whole number before it is added: a width of 18.5 with a share
            // of 0.3 gives 5.55, cut to 5, and a distance of 23.5.
            EXPECT_FLOAT_EQ(right->m_X - left->m_X, width + std::trunc(form.share * width))
                << "width " << width << ", frame " << i;
        }
        // Without this the test would pass if every frame had been skipped above.
        EXPECT_GT(both, 0);
    }
}

// The height of the text records of the built frames' last frame.
float BuiltTextHeight(const std::string& face, int size)
{
    platform::ScopedMessageRecorder messages;
    // Read from the source tree's own templates, not from one written by WriteTemplate.
    const fs::path path = fs::path(PELLWICK_SOURCE_DIR) / "resources" / "Text Effects" / "Slide In.zev";
    Document target;
    CZevDoc& doc = target.m_Doc;
    const std::string stored = platform::StoredFolderOf(path.parent_path()) + path.filename().string();
    EXPECT_EQ(doc.LoadIntoCurrentMovie(stored, 1, 0, 0, 0), 1) << messages.LastText();
    const int built = doc.ApplyTextTemplate(nullptr, "Hello", face, 400, 0, 0, size, 1, 0, 0, 2, 100, stored);
    CZevMovie& movie = *doc.GetMovie();
    EXPECT_GT(built, 0) << messages.LastText();
    // The function returns a value, so a fatal assertion can't be used. Leaving here keeps built -
    // 1 from becoming a negative index.
    if (built <= 0)
        return 0.0f;
    float height = 0.0f;
    // Takes the tallest text record and passes over empty places and other shapes. With no text at
    // all the height stays 0, which the caller's checks reject.
    for (const ShapeByFrame* record : movie.m_OutputFrames.GetAt(built - 1)->CurrentShapes()) {
        if (!record || !dynamic_cast<const CShapeText*>(record->GetShape()))
            continue;
        float l = 0, t = 0, r = 0, b = 0;
        record->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        height = std::max(height, b - t);
    }
    return height;
}

TEST(TextTemplateFile, TheTextTakesTheSizeChosen)
{
    ASSERT_TRUE(kFontsPinned);
    // "Hello" has no descender: its capitals stand about 0.65 of the cell.
    const float small = BuiltTextHeight("DejaVu Sans", 20), large = BuiltTextHeight("DejaVu Sans", 40);
    // At size 40 the capitals come to about 0.65 * 40 = 26, while text left at size 20 would give
    // about 13.
    EXPECT_GT(large, 24.0f);
    // The ratio shows that the height follows the size, whatever the font's exact proportions are.
    EXPECT_NEAR(large / small, 2.0f, 0.25f);
}

}  // namespace
