/*
 * Checks shape fonts and glyph holders by building them in a live movie and comparing the stored
 * state and the written record text. Outlines do not carry their drawing's identity themselves:
 * they point at a definition, which sits in a list of the movie or, for library outlines, of the
 * font, and counts its uses. The font tests follow that link through sorting, saving, cloning and
 * merging. The holder tests follow it through a holder's states. Movies are emptied with an
 * explicit DeleteContents call where contents were added to them, and recorded messages or problem
 * reports show why a load or save returned 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace {

// Counts line feeds, so a CRLF pair counts once and a last line without a terminator is not
// counted.
int CountLines(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// A movie font whose outlines have the given codes, in list order, each on a
// definition of the movie.
struct FontWithGlyphs {
    // The order of codes becomes the order of GetGlyphAt and of the movie's m_CharGlyphParents, so
    // {66, 65, 300} puts 65 at index 1 in both. The sorting and pruning tests rely on these
    // positions.
    explicit FontWithGlyphs(const std::vector<int>& codes)
    {
        font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
        movie.AddShapeFont(font);
        for (int code : codes) {
            auto* definition = new CGlyphParent(std::to_string(code));
            // The definition goes into the movie before an outline is built on it, since the
            // movie's list is where later checks look for definitions and DeleteContents ends
            // their life.
            movie.AddCharGlyphParent(definition);
            auto* glyph = new CCharGlyph(definition, code, 0, 1, 0, 1);
            glyph->AddLineVertex(0, 0, 1);
            glyph->AddLineVertex(static_cast<float>(code), 10, 0);
            font->AddGlyph(glyph);
        }
    }
    ~FontWithGlyphs() { movie.DeleteContents(); }
    CZevMovie movie;
    CShapeFont* font;
    // Keeps the messages raised by failing loads, so that LastText can explain a failed assertion.
    platform::ScopedMessageRecorder messages;
};

TEST(ShapeFont, SortedGlyphsFollowTheirCodes)
{
    FontWithGlyphs f({66, 65, 300});
    std::vector<int> sorted;
    // Asking for the n-th smallest code must not depend on earlier calls: 66, 65, 300 come back as
    // 65, 66, 300 over three separate lookups.
    for (int n = 0; n < 3; ++n)
        sorted.push_back(f.font->GetSortedGlyph(n)->m_nLetter);
    EXPECT_EQ(sorted, (std::vector<int>{65, 66, 300}));
    // Marks are left on the outlines picked.
    f.font->GetSortedGlyph(1);
    // The loop's last lookup picked all three outlines. After asking for position 1, just 65 and
    // 66 are marked and 300 is clear again, so a lookup starts by resetting the marks of the one
    // before.
    EXPECT_EQ(f.font->GetGlyphAt(0)->m_bMark, 1);
    EXPECT_EQ(f.font->GetGlyphAt(1)->m_bMark, 1);
    EXPECT_EQ(f.font->GetGlyphAt(2)->m_bMark, 0);
    // One past the last position gives null, and a code that is absent, 67 below, gives -1.
    EXPECT_EQ(f.font->GetSortedGlyph(3), nullptr);
    EXPECT_EQ(f.font->IndexOfSortedGlyph(300), 2);
    EXPECT_EQ(f.font->IndexOfSortedGlyph(65), 0);
    EXPECT_EQ(f.font->IndexOfSortedGlyph(67), -1);

    // Sorted lookups and DeleteUnmarkedGlyphs share m_bMark. Without this reset, marks left by the
    // lookups above could keep outlines that ought to go.
    f.font->ClearGlyphMarks();
    f.font->GetGlyphAt(2)->m_bMark = 1;
    f.font->DeleteUnmarkedGlyphs();
    ASSERT_EQ(f.font->GetGlyphCount(), 1);
    EXPECT_EQ(f.font->GetGlyphAt(0)->m_nLetter, 300);
    EXPECT_TRUE(f.font->HasGlyph(300));
    EXPECT_FALSE(f.font->HasGlyph(65));
}

TEST(ShapeFont, RecordRoundTripsWithItsOutlines)
{
    FontWithGlyphs f({65, 66});
    f.font->m_LineHeight = 59;
    f.font->m_SizeUnits = 1;
    f.font->m_LinkageName = "fontA";
    f.font->m_CharSet = 204;
    RecordWriting w(f.movie);
    ASSERT_EQ(f.font->Save(w.writer, 1), 1);
    const std::string text = w.Text();

    // Load expects its class tag to be consumed already, so the caller reads $f$ first and then
    // hands over the reader.
    RecordReading r(text, f.movie);
    std::string tag;
    r.reader.ReadLine(tag);
    EXPECT_EQ(tag, "$f$");
    CShapeFont read;
    ASSERT_EQ(read.Load(r.reader), 1) << f.messages.LastText();
    EXPECT_EQ(read.GetName(), "DejaVu Sans");
    EXPECT_EQ(read.GetLineHeight(), 59);
    EXPECT_EQ(read.GetSizeUnits(), 1);
    EXPECT_EQ(read.GetCharSet(), 204);
    EXPECT_EQ(read.m_LinkageName, "fontA");
    EXPECT_TRUE(read.GetMergeKey() == f.font->GetMergeKey());
    // Load stops in front of the outlines: the next line is the tag of the first one, left for the
    // caller to dispatch on.
    r.reader.ReadLine(tag);
    EXPECT_EQ(tag, "$gs$");
}

TEST(ShapeFont, AFontWithoutOutlinesWritesTwentySevenLinesInBothForms)
{
    CShapeFont font("Arial", 700, 1, 0, 0);
    CZevMovie movie;
    // Separate writers keep the two forms apart, so each text can be counted and its first tag
    // compared from offset 0.
    RecordWriting plain(movie), library(movie);
    ASSERT_EQ(font.Save(plain.writer, 1), 1);
    ASSERT_EQ(font.SaveLibrary(library.writer, 1), 1);
    EXPECT_EQ(CountLines(plain.Text()), 27);
    EXPECT_EQ(CountLines(library.Text()), 27);
    EXPECT_EQ(library.Text().substr(0, 8), "$flib$\r\n");

    // Save checks m_Valid before it accepts the object. A zero makes it return 0 and add the
    // reason to the writing state rather than show a message.
    font.m_Valid = 0;
    RecordWriting bad(movie);
    EXPECT_EQ(font.Save(bad.writer, 1), 0);
    ASSERT_FALSE(bad.state.m_ProblemReport.empty());
    EXPECT_EQ(bad.state.m_ProblemReport.back(), "bad CShapeFont pointer");
}

TEST(ShapeFont, OlderVersionsAndBadValues)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    // The text ends right after the $cs$ tag, so the first line of a case's text is the character
    // set's value: "A" reads as 65, its character code.
    const std::string head = "$n$\nArial\n$w$\n400\n$cs$\n";
    struct Case {
        const char* text;
        int version;
        int charSet;
        int lineHeight;
    };
    // Version 27 keeps the character set as one raw character, an empty line
    // standing for 255; a version-14 font has no line height.
    for (const Case& c : {Case{"A\n$i$\n0\n$lh$\n7\n", 27, 65, 7}, Case{"\n$i$\n0\n$lh$\n7\n", 27, 255, 7},
                          Case{"", 14, 0, 0}}) {
        // Only cases from version 27 up use their text field. The version 14 record has neither
        // $cs$ nor $lh$, and both values are expected to be 0 after loading.
        const std::string text = c.version >= 27 ? head + c.text : "$n$\nArial\n$w$\n400\n$i$\n1\n";
        RecordReading r(text, movie, c.version);
        CShapeFont font;
        ASSERT_EQ(font.Load(r.reader), 1) << c.version << messages.LastText();
        EXPECT_EQ(font.GetCharSet(), c.charSet);
        EXPECT_EQ(font.GetLineHeight(), c.lineHeight);
    }
    // All pairs before $swi$ are well formed, so the failure can come from nothing but the value
    // 2.
    RecordReading swi(head + "0\n$sm$\n0\n$f2$\n0\n$i$\n0\n$lh$\n1\n$u$\n0\n$swi$\n2\n", movie, 100);
    EXPECT_EQ(CShapeFont().Load(swi.reader), 0);
    EXPECT_EQ(messages.LastText(), "bad value for $swi$ in CShapeFont");
    RecordReading name("$face$\nArial\n", movie);
    EXPECT_EQ(CShapeFont().Load(name.reader), 0);
    EXPECT_EQ(messages.LastText(), "expected $name$ in ShapeFont");
}

TEST(ShapeFont, LibraryOutlinesNameTheirDefinitionInTheFont)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    CShapeFont font("Arial", 400, 0, 0, 0);
    auto* definition = new CLibFontGlyphParent("A");
    // Library outlines refer to definitions held by the font itself, not by the movie. The
    // definition must be in the font's list before saving, because the outline is written with its
    // position there.
    font.AddGlyphParent(definition);
    EXPECT_EQ(definition->m_ListMark, kListCharGlyphParents);
    auto* glyph = new CLibFontCharGlyph(definition, 65, 0, 1, 0, 1);
    glyph->AddLineVertex(1, 2, 1);
    font.AddGlyph(glyph);
    RecordWriting w(movie);
    ASSERT_EQ(font.SaveLibrary(w.writer, 1), 1);
    const std::string text = w.Text();
    EXPECT_NE(text.find("$fglp$\r\n"), std::string::npos);
    // The 0 after $p$ is the definition's index in the font, the first and sole entry.
    EXPECT_NE(text.find("$lgs$\r\n$p$\r\n0\r\n"), std::string::npos);

    CLibFontCharGlyph read;
    // The font holds one definition, so 0 is the one valid index and 1 is already past the end.
    RecordReading far("$p$\n1\n", movie);
    EXPECT_EQ(read.LoadGlyph(far.reader, font), 0);
    EXPECT_EQ(messages.LastText(), "bad value for $p$ in CLibFontCharGlyph");

    // An outline whose definition the font does not hold cannot be written.
    CShapeFont other("Arial", 400, 0, 0, 0);
    RecordWriting lost(movie);
    EXPECT_EQ(glyph->SaveGlyph(lost.writer, other), 0);
    EXPECT_EQ(lost.state.m_ProblemReport.back(),
              "CLibFontCharGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
}

TEST(ShapeFont, CloneIntoMovieCopiesOutlinesOntoNewDefinitions)
{
    FontWithGlyphs f({65});
    f.font->m_LinkageName = "keep";
    f.font->m_LineHeight = 12;
    // This movie is not part of the fixture, so its contents are deleted by hand at the end of the
    // test.
    CZevMovie other;
    CShapeFont* copy = f.font->CloneIntoMovie(other);
    ASSERT_EQ(other.GetShapeFontCount(), 1);
    ASSERT_EQ(copy->GetGlyphCount(), 1);
    EXPECT_EQ(copy->GetLineHeight(), 12);
    // The line height is carried over, but the linkage name is not: the copy starts with an empty
    // one.
    EXPECT_EQ(copy->m_LinkageName, "");
    ASSERT_EQ(other.m_CharGlyphParents.GetSize(), 1);
    // The copied outline must point at the definition created in the target movie. Pointing at the
    // source's would leave it dangling once the source movie is emptied.
    EXPECT_EQ(copy->GetGlyphAt(0)->GetShape(), other.m_CharGlyphParents.GetAt(0));
    EXPECT_EQ(copy->GetGlyphAt(0)->m_nLetter, 65);
    EXPECT_EQ(other.m_CharGlyphParents.GetAt(0)->GetUseCount(), 1);
    other.DeleteContents();
}

// The fold of duplicate fonts and the pruning of outlines no text shows take
// an outline's definition out of the movie with its last outline, so that
// no save writes it; one another font's outline still uses stays.
TEST(ShapeFont, APrunedOutlineTakesItsDefinitionWithItsLastUse)
{
    FontWithGlyphs f({65, 66, 67});
    CShapeParent* a = f.movie.m_CharGlyphParents.GetAt(0);
    CShapeParent* b = f.movie.m_CharGlyphParents.GetAt(1);
    // Another face shares "B"'s definition; a duplicate of the first face
    // brings an outline of its own.
    auto* other = new CShapeFont("Liberation Serif", 400, 0, 0, 0);
    f.movie.AddShapeFont(other);
    // Index 1 is code 66, so the definition b now has two outlines on it, one in each face.
    other->AddGlyphFrom(*f.font, 1);
    auto* duplicate = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    f.movie.AddShapeFont(duplicate);
    auto* d = new CGlyphParent("68");
    f.movie.AddCharGlyphParent(d);
    // Definition 68 is the movie's fourth, and its outline belongs to the duplicate font alone.
    duplicate->AddGlyph(new CCharGlyph(d, 68, 0, 1, 0, 1));
    auto* text = new CShapeText("AB", "AB", f.font, 51, 0);
    f.movie.AddShapeParent(text);
    auto* second = new CShapeText("B", "B", other, 51, 0);
    f.movie.AddShapeParent(second);

    // The duplicate folds into the first font, then outlines no text shows are dropped: 67 and 68
    // go, 65 and 66 stay for "AB". Four definitions become two, and b keeps two uses because the
    // serif face still shows "B".
    f.movie.MergeDuplicateFonts();
    ASSERT_EQ(f.movie.GetShapeFontCount(), 2);
    EXPECT_EQ(f.font->GetGlyphCount(), 2);
    EXPECT_EQ(f.movie.m_CharGlyphParents.GetSize(), 2);
    EXPECT_EQ(f.movie.m_CharGlyphParents.GetAt(0), a);
    EXPECT_EQ(f.movie.m_CharGlyphParents.GetAt(1), b);
    EXPECT_EQ(b->GetUseCount(), 2);

    // The second face no longer shown: "B" stays for the first.
    second->ReplaceFont(other, f.font);
    text->SetText("A");
    f.movie.MergeDuplicateFonts();
    EXPECT_EQ(f.movie.GetShapeFontCount(), 1);
    ASSERT_EQ(f.movie.m_CharGlyphParents.GetSize(), 2);
    EXPECT_EQ(b->GetUseCount(), 1);
    // With no font on the second text, nothing shows "B": its last outline goes and b leaves the
    // movie with it.
    second->ReplaceFont(f.font, nullptr);
    f.movie.MergeDuplicateFonts();
    ASSERT_EQ(f.movie.m_CharGlyphParents.GetSize(), 1);
    EXPECT_EQ(f.movie.m_CharGlyphParents.GetAt(0), a);
    EXPECT_EQ(a->GetUseCount(), 1);
}

// ---- Glyph holders ----

struct HolderFixture {
    HolderFixture()
    {
        definition = new CNonTextGlyphParent("S1", 1);
        movie.AddSymbolGlyphParent(definition);
        host.m_CurrentMovie = &movie;
    }
    // The body runs before the members are destroyed, so the scoped host is still in place while
    // the movie's contents are deleted.
    ~HolderFixture() { movie.DeleteContents(); }
    // Makes a fresh one-vertex outline on the shared definition, for the caller to hand to a
    // holder.
    CNonTextGlyph* Outline()
    {
        auto* outline = new CNonTextGlyph(definition, 0xff, 1, 0, 1);
        outline->AddLineVertex(0, 0, 1);
        return outline;
    }
    CZevMovie movie;
    CNonTextGlyphParent* definition;
    CScopedDocumentHost host;
};

TEST(GlyphHolder, StatesFollowSetAddAndDelete)
{
    // Declared ahead of the holder so that it is destroyed after it: the holder's outlines point
    // at a definition the fixture's movie deletes.
    HolderFixture h;
    CGlyphHolder holder;
    ASSERT_EQ(holder.GetStateCount(), 1);
    EXPECT_EQ(holder.GetStateAt(0)->GetName(), "Initial empty mod");
    EXPECT_EQ(holder.GetPreviousState(), nullptr);

    CNonTextGlyph* first = h.Outline();
    // Filling the empty state keeps its name. Replacing an outline already held, further down,
    // renames the state to "New state" and still adds none.
    holder.SetCurrentShape(first);
    EXPECT_EQ(holder.GetStateAt(0)->GetName(), "Initial empty mod");
    // The outline held, set again, stays.
    EXPECT_EQ(holder.SetCurrentShape(first), first);
    EXPECT_EQ(holder.GetCurrentShape(), first);
    CNonTextGlyph* second = h.Outline();
    holder.SetCurrentShape(second);
    ASSERT_EQ(holder.GetStateCount(), 1);
    EXPECT_EQ(holder.GetStateAt(0)->GetName(), "New state");
    EXPECT_EQ(holder.GetCurrentShape(), second);

    CModifiedGlyph* a = holder.GetCurrentState();
    // AddState makes the added state current, so after B and C the current one is C and the
    // previous one is B.
    CModifiedGlyph* b = holder.AddState("B");
    CModifiedGlyph* c = holder.AddState("C");
    ASSERT_EQ(holder.GetStateCount(), 3);
    EXPECT_EQ(holder.GetStateAt(1), b);
    EXPECT_EQ(holder.GetCurrentState(), c);
    EXPECT_EQ(holder.GetPreviousState(), b);
    // Each new state holds its own copy of the drawing.
    ASSERT_NE(c->GetShape(), nullptr);
    EXPECT_NE(c->GetShape(), b->GetShape());
    EXPECT_EQ(c->GetShape()->GetShape(), h.definition);
    EXPECT_EQ(h.host.m_Modified, 1);

    // The state kept is the current one, C, and not the first in the list.
    holder.DeleteOtherStates();
    ASSERT_EQ(holder.GetStateCount(), 1);
    EXPECT_EQ(holder.GetStateAt(0), c);
    (void)a;
}

TEST(GlyphHolder, SavesItsCurrentOutlineOnlyWhenItHasOne)
{
    HolderFixture h;
    CGlyphHolder holder;
    RecordWriting empty(h.movie);
    // An empty holder returns 0 before writing its own tag, so no stray $gh$ is left in the
    // record.
    EXPECT_EQ(holder.Save(empty.writer, 1), 0);
    EXPECT_EQ(empty.Text(), "");

    holder.SetCurrentShape(h.Outline());
    RecordWriting w(h.movie);
    ASSERT_EQ(holder.Save(w.writer, 1), 1);
    EXPECT_EQ(w.Text().substr(0, 13), "$gh$\r\n$ntg$\r\n");
}

TEST(GlyphHolder, DuplicateDrawsOnACopyOfTheDefinition)
{
    HolderFixture h;
    CGlyphHolder holder;
    holder.SetCurrentShape(h.Outline());
    // The caller owns the duplicate. Its outline sits on a second definition, named "S2" after
    // "S1", so editing one drawing leaves the other alone.
    std::unique_ptr<CGlyphHolder> copy(holder.Duplicate());
    ASSERT_NE(copy->GetCurrentShape(), nullptr);
    ASSERT_EQ(h.movie.m_SymbolGlyphParents.GetSize(), 2);
    CShapeParent* copied = h.movie.m_SymbolGlyphParents.GetAt(1);
    EXPECT_EQ(copied->Name(), "S2");
    EXPECT_EQ(copy->GetCurrentShape()->GetShape(), copied);
    EXPECT_EQ(copy->GetCurrentShape()->GetVertexCount(), 1);
}

}  // namespace
