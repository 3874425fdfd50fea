/*
 * Checks that a movie folds equal fonts, sounds and bitmaps into one definition, moves their users
 * over to it and drops what nothing uses. TestFont plays the font and FontUser the text that names
 * it, and the two keep the font's use count in step through AddRef and Release. A test adds
 * definitions to the fixture's movie, gives some of them users, runs one merge and reads back the
 * list, the users' pointers and the counts. The order of adding matters, because later equal
 * definitions fold into the first one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/MergeableFont.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/sound/SwfSound.h"
#include "platform/CodePage.h"

namespace {

// A font with outlines for a set of character codes. Definitions see it as
// an opaque CShapeFont pointer.
struct TestFont : CMergeableFont {
    TestFont(std::string name, int italic, std::vector<int> codes) : m_Codes(std::move(codes))
    {
        m_Key.m_Name = std::move(name);
        m_Key.m_Italic = italic;
        m_Used.assign(m_Codes.size(), false);
    }
    // The result is only a token: no CShapeFont object stands behind it, so it may be stored and
    // compared but must go through Of before any member is used.
    CShapeFont* AsShapeFont() override { return reinterpret_cast<CShapeFont*>(this); }
    static TestFont* Of(CShapeFont* font) { return reinterpret_cast<TestFont*>(font); }
    CFontKey GetMergeKey() const override { return m_Key; }
    bool KeepsIdentity() const override { return m_Swi; }
    int GetGlyphCount() const override { return static_cast<int>(m_Codes.size()); }
    int GetGlyphCode(int i) const override { return m_Codes.at(i); }
    bool HasGlyph(int code) const override
    {
        for (int c : m_Codes)
            if (c == code)
                return true;
        return false;
    }
    // The new glyph starts unused, and the flag is pushed together with the code so that both
    // vectors keep the same length.
    void AddGlyphFrom(const CMergeableFont& other, int i) override
    {
        m_Codes.push_back(other.GetGlyphCode(i));
        m_Used.push_back(false);
    }
    bool IsGlyphUsed(int i) const override { return m_Used.at(i); }
    void SetGlyphUsed(int i, bool used) override { m_Used.at(i) = used; }
    // Codes and flags share one index. Erasing from only one of them would give every later glyph
    // its neighbour's used flag.
    void DeleteGlyph(int i) override
    {
        m_Codes.erase(m_Codes.begin() + i);
        m_Used.erase(m_Used.begin() + i);
    }
    void SetExportId(int id) override { m_ExportId = id; }
    int m_ExportId = 0;
    CFontKey m_Key;
    bool m_Swi = false;
    std::vector<int> m_Codes;
    std::vector<bool> m_Used;
};

// A text (or a text field) that names a font; it keeps one use of it.
template <class Base>
struct FontUser : Base {
    // m_Font is already null when the body runs, thanks to its member initializer, so this first
    // SetFont releases nothing and only takes a use.
    FontUser(TestFont* font, std::string text) : Base("t"), m_Text(std::move(text)) { SetFont(font->AsShapeFont()); }
    ~FontUser() override { SetFont(nullptr); }
    CShapeFont* GetFont() const override { return m_Font; }
    // Moves one use from the old font to the new one. Null as the new font just gives the use
    // back, which is how the destructor ends it.
    void SetFont(CShapeFont* font) override
    {
        if (m_Font)
            TestFont::Of(m_Font)->Release();
        m_Font = font;
        if (m_Font)
            TestFont::Of(m_Font)->AddRef();
    }
    // A text that names some other font is left alone. The change goes through SetFont so that the
    // use counts follow the pointer.
    void ReplaceFont(CShapeFont* old, CShapeFont* replacement) override
    {
        if (m_Font == old)
            SetFont(replacement);
    }
    void GetText(std::string& out) const override { out = m_Text; }
    CShapeFont* m_Font = nullptr;
    std::string m_Text;
};
using FontText = FontUser<CShapeText>;

// A drawn shape filled with `bitmap`: it holds one use of it.
NSidedShape* BitmapFill(CShapeBitmap* bitmap)
{
    auto* shape = new NSidedShape("b", 1);
    shape->SetFillBitmap(bitmap);
    return shape;
}

struct MergeTest : ::testing::Test {
    // This runs before the members are destroyed, so the host still exists while the movie lets go
    // of its contents.
    ~MergeTest() override { m_Movie.DeleteContents(); }
    CScopedDocumentHost m_Host;
    CZevMovie m_Movie;
};

TEST_F(MergeTest, EqualFontsMergeIntoTheFirstAndKeepOnlyTheCharactersShown)
{
    // 'a' is shown by the first text and 'c' by the second, so the first font keeps 'a' and takes
    // over 'c'. The slant is part of the key, which keeps the italic font apart despite the equal
    // name.
    auto* first = new TestFont("Arial", 0, {'a', 'b'});
    auto* second = new TestFont("Arial", 0, {'c', 'z'});
    auto* italic = new TestFont("Arial", 1, {'c'});
    for (auto* font : {first, second, italic})
        m_Movie.AddShapeFont(font);
    auto* usesFirst = Define(m_Movie, new FontText(first, "a"));
    auto* usesSecond = static_cast<FontText*>(Define(m_Movie, new FontText(second, "cc")));
    // The italic font has no outline for "x", so nothing marks its 'c' and it ends up empty. The
    // font itself stays because a text still uses it.
    auto* usesItalic = static_cast<FontText*>(Define(m_Movie, new FontText(italic, "x")));
    (void)usesFirst;

    m_Movie.MergeDuplicateFonts();
    ASSERT_EQ(m_Movie.GetShapeFontCount(), 2);
    EXPECT_EQ(m_Movie.GetShapeFont<CObject>(0), first);
    EXPECT_EQ(m_Movie.GetShapeFont<CObject>(1), italic);
    EXPECT_EQ(usesSecond->m_Font, first->AsShapeFont());
    EXPECT_EQ(first->GetUseCount(), 2);
    EXPECT_EQ(first->m_Codes, (std::vector<int>{'a', 'c'}));  // b and z are shown by no text
    EXPECT_EQ(usesItalic->m_Font, italic->AsShapeFont());
    EXPECT_TRUE(italic->m_Codes.empty());

    // The export preparation resets the fonts' ids too.
    m_Movie.ResetExportIds();
    EXPECT_EQ(first->m_ExportId, -1);
}

// A text field's font keeps the outlines of the characters the field
// embeds as well as those of its text: the exported field draws what the
// movie later types into it.
TEST_F(MergeTest, AFieldKeepsTheOutlinesOfTheCharactersItEmbeds)
{
    // The builder is set for the whole process, so it is reset to null after the merge. Here flag
    // 8 stands for the ten digits.
    SetCharacterSetBuilder([](int flags, int, const std::string&, std::string& out) {
        if (flags & 8)
            out += "0123456789";
    });
    // The text keeps 'a', and the digits from the builder keep '0' and '7'. The blank survives
    // although neither of them names it, and 'q' goes.
    auto* font = new TestFont("Arial", 0, {' ', '0', '7', 'a', 'q'});
    m_Movie.AddShapeFont(font);
    auto* field = new FontUser<CTextField>(font, "a");
    field->SetEmbedFlags(8);
    Define(m_Movie, field);
    m_Movie.MergeDuplicateFonts();
    SetCharacterSetBuilder(nullptr);
    EXPECT_EQ(font->m_Codes, (std::vector<int>{' ', '0', '7', 'a'}));
}

TEST_F(MergeTest, AFontThatKeepsItsIdentityIsNeverFoldedButTakesLaterOnes)
{
    auto* plain = new TestFont("Verdana", 0, {'a'});
    // This font starts with 'a' alone while its text shows "ab". The missing 'b' can only come
    // from the later font, which has the same key.
    auto* kept = new TestFont("Verdana", 0, {'a'});
    kept->m_Swi = true;
    auto* later = new TestFont("Verdana", 0, {'b'});
    for (auto* font : {plain, kept, later})
        m_Movie.AddShapeFont(font);
    Define(m_Movie, new FontText(plain, "a"));
    auto* keptText = static_cast<FontText*>(Define(m_Movie, new FontText(kept, "ab")));
    auto* laterText = static_cast<FontText*>(Define(m_Movie, new FontText(later, "b")));
    m_Movie.MergeDuplicateFonts();
    ASSERT_EQ(m_Movie.GetShapeFontCount(), 2);
    EXPECT_EQ(keptText->m_Font, kept->AsShapeFont());
    EXPECT_EQ(laterText->m_Font, plain->AsShapeFont());  // the first equal font wins
    EXPECT_EQ(kept->m_Codes, (std::vector<int>{'a', 'b'}));
}

TEST_F(MergeTest, DoubleByteTextsMarkEachCharacterOnce)
{
    if (!platform::SetCodePage(932))
        GTEST_SKIP() << "code page 932 is not available";
    // Under code page 932 the two bytes of the text form the one character 0x82A0. Marking them
    // singly would wrongly keep 0x82 and 0xA0 as well.
    auto* font = new TestFont("MS Gothic", 0, {0x82A0, 0x82, 0xA0});
    m_Movie.AddShapeFont(font);
    Define(m_Movie, new FontText(font, "\x82\xA0"));
    m_Movie.MergeDuplicateFonts();
    // The code page is restored before the check, so a failed expectation cannot leave it changed
    // for other tests.
    platform::SetCodePage(1252);
    EXPECT_EQ(font->m_Codes, (std::vector<int>{0x82A0}));
}

TEST_F(MergeTest, SoundsOfTheSameFileMergeAcrossKeyAndBufferFrames)
{
    auto* a = new CWavSound("a.wav");
    auto* upper = new CWavSound("A.wav");
    auto* copy = new CWavSound("a.wav");
    auto* bufferOnly = new CWavSound("b.wav");
    auto* unused = new CWavSound("c.wav");
    for (auto* s : {a, upper, copy, bufferOnly, unused})
        m_Movie.AddSound(s);
    FrameAt(m_Movie, 0)->AddSound(copy);
    FrameAt(m_Movie, 0)->AddSound(upper);
    // A buffer key frame lies outside the movie's own frame list, yet its sounds must be
    // redirected too, or it would go on naming a merged sound.
    auto* buffered = CVKeyFrame::CreateEmpty();
    buffered->AddSound(copy);
    buffered->AddSound(bufferOnly);
    m_Movie.m_BufferKeyFrames.Add(buffered);

    m_Movie.MergeDuplicateSounds();
    ASSERT_EQ(m_Movie.GetSoundCount(), 3);
    EXPECT_EQ(m_Movie.GetSound(0), a);
    EXPECT_EQ(m_Movie.GetSound(1), upper);  // the comparison counts the letter case
    EXPECT_EQ(m_Movie.GetSound(2), bufferOnly);
    EXPECT_EQ(FrameAt(m_Movie, 0)->GetSoundAt(0), a);
    EXPECT_EQ(buffered->GetSoundAt(0), a);
    // One use comes from key frame 0 and one from the buffered frame; both named the copy before
    // the merge.
    EXPECT_EQ(a->GetUseCount(), 2);
    m_Movie.m_BufferKeyFrames.DeleteAll();
}

TEST_F(MergeTest, BitmapsOfTheSameFileMergeAndUnusedOnesGo)
{
    auto* a = new CShapeBitmap("img\\a.png");
    auto* same = new CShapeBitmap("img\\a.png");
    auto* lone = new CShapeBitmap("img\\lone.png");
    for (auto* b : {a, same, lone})
        m_Movie.AddShapeBitmap(b);
    auto* user = Define(m_Movie, BitmapFill(same));
    // This user sits in the symbol glyph list rather than among the shapes. With the shape moved
    // over from the second bitmap, it brings the count to 2.
    auto* glyph = new CNonTextGlyphParent;
    glyph->SetFillBitmap(a);
    m_Movie.AddSymbolGlyphParent(glyph);
    EXPECT_EQ(same->GetUseCount(), 1);
    // The result is 0 although one bitmap was folded and an unused one dropped, so it is no count
    // of removed bitmaps.
    EXPECT_EQ(m_Movie.MergeDuplicateBitmaps(), 0);
    ASSERT_EQ(m_Movie.GetShapeBitmapCount(), 1);
    EXPECT_EQ(m_Movie.GetShapeBitmap(0), a);
    EXPECT_EQ(user->GetFillBitmap(), a);
    EXPECT_EQ(a->GetUseCount(), 2);

    // Giving the fill back leaves the bitmap to the purge.
    user->SetFillBitmap(nullptr);
    glyph->SetFillBitmap(nullptr);
    EXPECT_EQ(a->GetUseCount(), 0);
    m_Movie.PurgeUnusedDefinitions();
    EXPECT_EQ(m_Movie.GetShapeBitmapCount(), 0);
}

}  // namespace
