// Fonts, their outlines and glyph holders read through the document body and
// written back by their own records.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "format/zev/RecordWriter.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace {

// Puts a line break after each entry, the last one too, so the next record can be appended
// directly. An empty string becomes an empty line, which is how a tag with an empty value is
// spelled: {"$jpeg$", ""} gives "$jpeg$\n\n". Dropping such an entry would move the next tag into
// the value's place.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A header and a main movie record without frames.
std::string Opening()
{
    // The values from "$nso$" to "$nfr$" stay 0 even when a test appends glyph records, and those
    // records are still read. "$nfr$" must be 0 here because no "$kf$" record follows; a text with
    // a key frame needs its own header with 1.
    return Lines({"$v$", "113", "$mw$", "640", "$mh$", "480", "$fr$", "12", "$bgc$", "255", "$jpeg$", "", "$xi$", "3",
                  "$yi$", "4", "$q$", "80", "$sq$", "70", "$sb$", "5", "$dt$", "8", "$fnm$", "$si$", "1", "$nr$", "1",
                  "$des$", "", "$lnk$", "", "$cl$", "", "$bc$", "", "$ex$", "1", "$nso$", "0", "$nbi$", "0", "$ncp$",
                  "0", "$nfo$", "0", "$ngp$", "0", "$nho$", "0", "$nbp$", "0", "$nsp$", "0", "$nfr$", "0"});
}

// The records of the movie's outlines, fonts and holders, and of the
// document's library fonts, in the order a movie writes them.
std::string WriteGlyphRecords(CZevMovie& movie, const std::vector<CShapeFont*>& libraryFonts)
{
    std::ostringstream out;
    CWritingState state;
    // Records name one another by index, and the writer looks the index up in this movie, so it
    // must be set before the first Save.
    state.m_CurrentMovie = &movie;
    CRecordWriter writer(out, state);
    // The order matters: outlines go before the fonts and holders that name them, since the reader
    // looks an index up among what it has read so far. EXPECT is used because a fatal ASSERT
    // cannot stand in a function that returns a value; after a failed Save the text is still
    // returned and the later comparison fails too.
    for (int i = 0; i < movie.m_CharGlyphParents.GetSize(); ++i)
        EXPECT_EQ(movie.m_CharGlyphParents.GetAt(i)->Save(writer, 1), 1);
    for (int i = 0; i < movie.GetShapeFontCount(); ++i)
        EXPECT_EQ(movie.GetShapeFont(i)->Save(writer, 1), 1);
    for (int i = 0; i < movie.m_SymbolGlyphParents.GetSize(); ++i)
        EXPECT_EQ(movie.m_SymbolGlyphParents.GetAt(i)->Save(writer, 1), 1);
    for (int i = 0; i < movie.GetGlyphHolderCount(); ++i)
        EXPECT_EQ(movie.GetGlyphHolder(i)->Save(writer, 1), 1);
    // Library fonts belong to the document and not to the movie, so they are passed in and go
    // through SaveLibrary, which also writes the glyph definitions the font holds itself.
    for (CShapeFont* font : libraryFonts)
        EXPECT_EQ(font->SaveLibrary(writer, 1), 1);
    return out.str();
}

class GlyphRecordsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so m_Doc exists by the time m_Previous
    // takes the result of SetDocumentHost(&m_Doc). Moving m_Previous above m_Doc would register a
    // document that is not yet constructed.
    GlyphRecordsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    // The destructor body runs before the members are destroyed, so the host stops pointing at
    // m_Doc while m_Doc is still alive.
    ~GlyphRecordsTest() override { SetDocumentHost(m_Previous); }

    // Opens the records after the opening; answers the open's result.
    int Open(const std::string& records) { return m_Doc.OpenDocumentText(Opening() + records + "$end$\n"); }
    // The record's own message, shown before the reader's parse failure.
    std::string FirstMessage() const { return m_Messages.shown.empty() ? "" : m_Messages.shown.front().text; }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

// Builds objects in memory, saves them to text, opens that text and saves the result again. Equal
// text shows that no written field is lost on the way; the checks in between show that the indexes
// became pointers to the right objects, which equal text alone would not.
TEST_F(GlyphRecordsTest, FontsOutlinesAndHoldersReadBackAndWriteTheSameRecords)
{
    // Written from objects made in memory...
    CZevMovie source;
    auto* font = new CShapeFont("DejaVu Sans", 700, 1, 0, 1);
    font->m_LineHeight = 59;
    source.AddShapeFont(font);
    // The codes are 'H' and 'i'. Their definitions take positions 0 and 1 in the movie's list,
    // which is why glyph 105 is later expected to point at GetAt(1).
    for (int code : {72, 105}) {
        auto* definition = new CGlyphParent(std::string(1, static_cast<char>(code)));
        source.AddCharGlyphParent(definition);
        auto* glyph = new CCharGlyph(definition, code, 0, 1, 0, 1);
        glyph->m_fWidth = 14.0f;
        // The fractions used here, such as 0.5, -31.25 and 2.5, are exact in binary, so the text
        // comparison at the end does not hinge on rounding. One line vertex and one curve vertex
        // make the count of 2 checked after the read.
        glyph->AddLineVertex(0.5f, -31.25f, 1);
        glyph->AddCurveVertex(10, 0, 5, 2.5f, 0);
        font->AddGlyph(glyph);
    }
    auto* symbol = new CNonTextGlyphParent("S1", 1);
    source.AddSymbolGlyphParent(symbol);
    auto* holder = new CGlyphHolder;
    auto* outline = new CNonTextGlyph(symbol, 0xff0000, 2, 0x00ff00, 1);
    outline->AddLineVertex(0, 0, 1);
    outline->AddLineVertex(20, 0, 0);
    outline->AddCurveVertex(20, 20, 25, 10, 0);
    holder->SetCurrentShape(outline);
    source.AddGlyphHolder(holder);
    // This font stands on the stack and is not added to the movie. Its glyph refers to a
    // definition in the font's own list, which is checked again after the read.
    CShapeFont library("Liberation Serif", 400, 0, 0, 0);
    library.m_ClassName = "SerifFont";
    auto* libraryDefinition = new CLibFontGlyphParent("x");
    library.AddGlyphParent(libraryDefinition);
    auto* libraryGlyph = new CLibFontCharGlyph(libraryDefinition, 120, 0, 1, 0, 1);
    libraryGlyph->m_nCodePoint = 120;
    libraryGlyph->AddLineVertex(1, 1, 1);
    library.AddGlyph(libraryGlyph);
    const std::string text = WriteGlyphRecords(source, {&library});
    // The text is already a string of its own, so the source can be emptied before the open;
    // nothing read below can lean on the objects it was made from.
    source.DeleteContents();

    // ...read through the document body...
    ASSERT_EQ(Open(text), 1) << m_Messages.LastText();
    CZevMovie* movie = m_Doc.GetMovie();
    ASSERT_EQ(movie->GetShapeFontCount(), 1);
    CShapeFont* read = movie->GetShapeFont(0);
    ASSERT_EQ(read->GetGlyphCount(), 2);
    EXPECT_EQ(read->FindGlyph(105)->GetShape(), movie->m_CharGlyphParents.GetAt(1));
    EXPECT_EQ(read->FindGlyph(105)->GetVertexCount(), 2);
    // One glyph refers to this definition, so a count of 1 shows that the read took exactly one
    // use of it.
    EXPECT_EQ(movie->m_CharGlyphParents.GetAt(1)->GetUseCount(), 1);
    ASSERT_EQ(movie->GetGlyphHolderCount(), 1);
    CGlyphHolder* readHolder = movie->GetGlyphHolder(0);
    ASSERT_EQ(readHolder->GetStateCount(), 1);
    ASSERT_NE(readHolder->GetCurrentShape(), nullptr);
    EXPECT_EQ(readHolder->GetCurrentShape()->GetVertexCount(), 3);
    ASSERT_EQ(m_Doc.GetLibFontCount(), 1);
    auto* readLibrary = dynamic_cast<CShapeFont*>(m_Doc.GetLibFont(0)->GetItem());
    ASSERT_NE(readLibrary, nullptr);
    ASSERT_EQ(readLibrary->GetGlyphParentCount(), 1);
    ASSERT_EQ(readLibrary->GetGlyphCount(), 1);
    // The glyph must point at the definition held by its own font; the movie's list of character
    // outlines plays no part for a library font.
    EXPECT_EQ(readLibrary->GetGlyphAt(0)->GetShape(), readLibrary->GetGlyphParentAt(0));
    EXPECT_EQ(readLibrary->GetGlyphAt(0)->GetVertexCount(), 1);

    // ...and written again, line for line.
    EXPECT_EQ(WriteGlyphRecords(*movie, {readLibrary}), text);
}

// Each text places a record where nothing before it can own it. The open must fail, and the first
// message must name the missing owner or the bad index.
TEST_F(GlyphRecordsTest, RecordsOutsideTheirOwnerAreRefused)
{
    struct Case {
        std::string records;
        const char* message;
    };
    const std::string symbol = Lines({"$ntg$", "$bsx$", "1", "$bsy$", "1", "$bco$", "0", "$bsi$", "0", "$btx$", "0",
                                      "$bty$", "0", "$p$", "0"});
    const std::string glyph = Lines({"$gs$", "$p$", "0"});
    // The list holds explicit Case objects because a range-for over bare braces has to deduce its
    // element type. The last two cases share the same outline text: without "$gh$" the holder is
    // missing, while with it the outline has an owner and fails one step later, as "$p$" 0 names
    // an entry in an empty list.
    for (const Case& c : {
             Case{glyph, "glyph record without its font in CZevFile"},
             Case{Lines({"$lgs$", "$p$", "0"}), "glyph record without its font in CZevFile"},
             Case{Lines({"$fglp$"}), "glyph definition without its font in CZevFile"},
             Case{symbol, "symbol outline without its glyph holder in CZevFile"},
             // A holder's outline must name a symbol definition that was read.
             Case{"$gh$\n" + symbol, "bad value for $p$ in ShapeByFrame"},
         }) {
        // FirstMessage looks at the front of the list, so messages of the previous case have to go
        // first.
        m_Messages.shown.clear();
        CZevDoc doc;
        // Each case reads into a new document, which must be the host during its open. The checks
        // below are EXPECT and not ASSERT: a fatal failure would leave the function before the
        // host is set back, with doc already destroyed.
        SetDocumentHost(&doc);
        doc.m_ComponentsLoaded = 1;
        doc.m_Defaults.m_ObjectLibrary = 0;
        EXPECT_EQ(doc.OpenDocumentText(Opening() + c.records + "$end$\n"), 0) << c.records;
        EXPECT_EQ(FirstMessage(), c.message);
        SetDocumentHost(&m_Doc);
    }
}

TEST_F(GlyphRecordsTest, AFontRecordWithABadFlagStopsTheRead)
{
    // Every field before "$ex$" must be one the reader accepts, otherwise the read would stop
    // earlier and with another message. The 2 is refused because the field is a flag.
    const std::string font = Lines({"$f$", "$n$", "Arial", "$w$", "400", "$cs$", "0", "$sm$", "0", "$f2$", "0", "$i$",
                                    "0", "$lh$", "0", "$u$", "0", "$swi$", "0", "$lk$", "", "$cl$", "", "$bc$", "",
                                    "$ex$", "2"});
    EXPECT_EQ(Open(font), 0);
    EXPECT_EQ(FirstMessage(), "bad value for $ex$ in CShapeFont");
}

// Follows a symbol from its outline definition through its holder to its state in a key frame.
// Each record names the one before it by index, so they are saved, read and compared in that
// order.
TEST_F(GlyphRecordsTest, NonTextSymbolsOpenOnTheirHoldersAndWriteTheSameRecords)
{
    CZevMovie source;
    CScopedDocumentHost host;
    // While the symbol and its state are built, the host names the source as the current movie.
    // Before the text is opened, the host is switched to the fixture's document.
    host.m_CurrentMovie = &source;
    auto* outlineDefinition = new CNonTextGlyphParent("S1", 1);
    source.AddSymbolGlyphParent(outlineDefinition);
    auto* holder = new CGlyphHolder;
    auto* outline = new CNonTextGlyph(outlineDefinition, 0xff, 1, 0, 1);
    outline->AddLineVertex(0, 0, 1);
    outline->AddLineVertex(30, 0, 0);
    outline->AddLineVertex(30, 30, 0);
    holder->SetCurrentShape(outline);
    source.AddGlyphHolder(holder);
    auto* symbol = new CShapeNonText("Star", holder);
    symbol->m_InstanceId = "star1";
    symbol->m_HitAreaValue = 80;
    // The reader numbers the levels from 0.
    symbol->SetLevel(0);
    source.AddShapeParent(symbol);
    // An over holder without a drawing is written as none.
    auto* empty = new CGlyphHolder;
    // This makes two holders in the source, yet the empty one is not saved below. The text stays
    // complete without it, because the symbol writes -1 in place of its index; the movie read back
    // then has the drawn holder at index 0.
    source.AddGlyphHolder(empty);
    symbol->SetOverStateHolder(empty);
    CNonTextByFrame state;
    state.SetShape(symbol);
    state.m_fSx = 2;
    state.m_fSin = 0.5f;

    std::ostringstream out;
    CWritingState writing;
    writing.m_CurrentMovie = &source;
    CRecordWriter writer(out, writing);
    ASSERT_EQ(outlineDefinition->Save(writer, 1), 1);
    ASSERT_EQ(holder->Save(writer, 1), 1);
    ASSERT_EQ(symbol->Save(writer, 1), 1);
    // The definitions are taken out and the stream emptied because a key frame header has to stand
    // between them and the state's record. The writer stays attached to the same stream
    // throughout.
    const std::string definitions = out.str();
    EXPECT_NE(definitions.find("$oh$\r\n-1\r\n"), std::string::npos);
    out.str("");
    ASSERT_EQ(state.Save(writer, 1), 1);
    const std::string record = out.str();
    // The state outlives the contents of the source, so it lets go of its symbol before
    // DeleteContents.
    state.SetShape(nullptr);
    source.DeleteContents();
    SetDocumentHost(&m_Doc);

    const std::string frame = Lines({"$kf$", "$n$", "", "$g$", "-1", "$t$", "-1", "$tu$", "0", "$sl$", "0", "$ss$", "0",
                                     "$nsh$", "1"});
    // The header is spelled out again because Opening() announces no key frame, while here "$nfr$"
    // has to be 1 for the frame that carries the record.
    ASSERT_EQ(m_Doc.OpenDocumentText(Lines({"$v$", "113", "$mw$", "640", "$mh$", "480", "$fr$", "12", "$bgc$", "255",
                                            "$jpeg$", "", "$xi$", "3", "$yi$", "4", "$q$", "80", "$sq$", "70", "$sb$",
                                            "5", "$dt$", "8", "$fnm$", "$si$", "1", "$nr$", "1", "$des$", "", "$lnk$",
                                            "", "$cl$", "", "$bc$", "", "$ex$", "1", "$nso$", "0", "$nbi$", "0",
                                            "$ncp$", "0", "$nfo$", "0", "$ngp$", "0", "$nho$", "0", "$nbp$", "0",
                                            "$nsp$", "0", "$nfr$", "1"}) +
                                     definitions + frame + record + "$end$\n"),
              1)
        << m_Messages.LastText();
    CZevMovie* movie = m_Doc.GetMovie();
    auto* read = dynamic_cast<CShapeNonText*>(movie->GetShapeParent(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetGlyphHolder(), movie->GetGlyphHolder(0));
    EXPECT_EQ(read->GetOverStateHolder(), nullptr);
    EXPECT_EQ(read->m_InstanceId, "star1");
    // Both the symbol and its state in the key frame have been read by now, and the count is still
    // 1: the symbol uses the holder, and the state adds no use of its own.
    EXPECT_EQ(movie->GetGlyphHolder(0)->GetUseCount(), 1);
    auto* readState = dynamic_cast<CNonTextByFrame*>(movie->m_KeyFrames.GetAt(0)->GetShapeAt(0));
    ASSERT_NE(readState, nullptr);
    EXPECT_FLOAT_EQ(readState->m_fSin, 0.5f);
    // The state was saved without vertices of its own; the 3 found here are those of the outline
    // drawn on the holder.
    ASSERT_NE(readState->GetOutline(), nullptr);
    EXPECT_EQ(readState->GetOutline()->GetVertexCount(), 3);

    std::ostringstream again;
    CWritingState rewriting;
    rewriting.m_CurrentMovie = movie;
    CRecordWriter rewriter(again, rewriting);
    ASSERT_EQ(movie->m_SymbolGlyphParents.GetAt(0)->Save(rewriter, 1), 1);
    ASSERT_EQ(movie->GetGlyphHolder(0)->Save(rewriter, 1), 1);
    ASSERT_EQ(read->Save(rewriter, 1), 1);
    ASSERT_EQ(readState->Save(rewriter, 1), 1);
    // The key frame header is left out on both sides, since these four saves write definitions and
    // the state's record but no frame.
    EXPECT_EQ(again.str(), definitions + record);
}

// The failed save serves as a tool: it leaves a record that is right up to the point where "$gh$"
// would come. Adding "$gh$" with 5 by hand then gives a record whose one fault is an index into an
// empty list of holders.
TEST_F(GlyphRecordsTest, ANonTextSymbolMustNameAHolderRead)
{
    CShapeNonText probe;
    std::ostringstream out;
    CWritingState writing;
    CZevMovie movie;
    writing.m_CurrentMovie = &movie;
    CRecordWriter writer(out, writing);
    // Without a holder in the movie the save stops at "$gh$".
    EXPECT_EQ(probe.Save(writer, 1), 0);
    // back() needs an element, so an empty report has to end the test here.
    ASSERT_FALSE(writing.m_ProblemReport.empty());
    EXPECT_EQ(writing.m_ProblemReport.back(), "CShapeNonText: bAllParent = TRUE, finding index for m_pGlyphHolder, Index < 0");
    const std::string text = out.str() + "$gh$\n5\n";
    EXPECT_EQ(Open(text), 0);
    EXPECT_EQ(FirstMessage(), "bad value for $gh$ in CShapeNonText");
}

}  // namespace
