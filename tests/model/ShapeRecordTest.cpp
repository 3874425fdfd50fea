/*
 * Checks how shape definitions and their per-frame records are written as tagged text, a tag line
 * followed by a value line, and read back. A round trip saves an object through a RecordWriting,
 * feeds the text to a RecordReading over a movie and compares the fields. Records refer to
 * definitions by index in the movie's list, so the movie given to the reader decides which
 * references are valid. Other tests pin the defaults for older versions, the exact error messages
 * and the outcome on damaged text; the last one covers held records with text of several lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>
#include <sstream>
#include <string>

#include "format/zev/HeldRecord.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/Messages.h"
#include "RecordTestSupport.h"

namespace {

// A movie that owns `n` vector definitions and deletes them at the end.
struct Movie {
    explicit Movie(int n)
    {
        // The level equals the index while the names count from one: Movie(2) holds S1 at level 0
        // and S2 at level 1.
        for (int i = 0; i < n; ++i) {
            auto* p = new CShapeParent("S" + std::to_string(i + 1));
            p->m_Level = i;
            movie.AddShapeParent(p);
        }
    }
    ~Movie() { movie.DeleteContents(); }
    CShapeParent* At(int i) { return movie.GetShapeParent(i); }
    CZevMovie movie;
};

// Runs `save` against a fresh writer for `movie` and returns the text it produced. A result other
// than `expect` fails the test without stopping it, so the caller still gets the text.
std::string Write(CZevMovie& movie, const std::function<int(CRecordWriter&)>& save, int expect = 1)
{
    RecordWriting w(movie);
    EXPECT_EQ(save(w.writer), expect);
    return w.Text();
}

using Reading = RecordReading;

// The acts-as-button line that starts a sprite glyph's record.
struct GlyphClipHead : CSpriteGlyphParent {
    // The using-declaration that follows makes LoadKindHead a public member of this struct, so a
    // test can call this one step without loading a whole record.
    GlyphClipHead() : CSpriteGlyphParent("g") {}
    using CSpriteGlyphParent::LoadKindHead;
};

TEST(SpriteGlyphRecord, TheButtonFlagIsReadFromVersion50On)
{
    Movie m(0);
    platform::ScopedMessageRecorder messages;
    struct Case {
        const char* text;
        // The version is handed to the reader, so the same kind of text can be read as an older or
        // a newer file. `told` is the expected message, empty when none may appear.
        int version;
        int read, flag;
        const char* told;
    };
    const Case cases[] = {
        {"$sf$\n1\n", 50, 1, 1, ""},
        {"$sf$\n2\n", 50, 0, 0, "bad value for $sf$ in CSpriteGlyphParent"},
        {"$n$\ng\n", 50, 0, 0, "expected $sf$ in CSpriteGlyphParent"},
        // An older file has no such line: the next one is left for the clip.
        {"$n$\ng\n", 49, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.version));
        // One recorder serves all cases, so its list is emptied before each; a message from an
        // earlier case would otherwise be taken for this one's.
        messages.shown.clear();
        Reading r(c.text, m.movie, c.version);
        GlyphClipHead clip;
        EXPECT_EQ(clip.LoadKindHead(r.reader), c.read);
        EXPECT_EQ(clip.m_SpriteGlyphValue, c.flag);
        EXPECT_EQ(messages.shown.empty() ? std::string() : messages.LastText(), c.told);
        // At version 49 the call must succeed without consuming a line. Reading on from the same
        // reader proves it: the next line is still the `$n$` tag.
        if (c.version < 50) {
            std::string next;
            r.reader.ReadLine(next);
            EXPECT_EQ(next, "$n$");
        }
    }
}

// A glyph holder's clip placement: its own messages for every tag, and its
// four matrix values in every version of the file.
TEST(SpriteGlyphRecord, ThePlacementNamesItsOwnTagsAndHasNoVersionGates)
{
    Movie m(0);
    // The movie has no vector definitions. `$p$` 0 in the record is resolved among the symbol
    // glyph definitions and so yields this clip.
    auto* clip = new CSpriteGlyphParent("g");
    m.movie.AddSymbolGlyphParent(clip);
    platform::ScopedMessageRecorder messages;
    const std::string record = "$p$\n0\n$x$\n3\n$y$\n4\n$ba$\n20\n$sx$\n2\n$sy$\n5\n$cos$\n0.5\n$sin$\n0.25\n";
    // Both versions must load the same text with the same result. A gate on one of the matrix tags
    // would leave its line unread in the older pass, and the next tag would no longer be found in
    // its place.
    for (const int version : {8, kZevFormatVersion}) {
        SCOPED_TRACE(version);
        Reading r(record, m.movie, version);
        CSpriteGlyph glyph;
        ASSERT_EQ(glyph.Load(r.reader), 1) << messages.LastText();
        EXPECT_EQ(glyph.GetShape(), clip);
        EXPECT_FLOAT_EQ(glyph.m_fSx, 2.0f);
        EXPECT_FLOAT_EQ(glyph.m_fSy, 5.0f);
        EXPECT_FLOAT_EQ(glyph.m_fCos, 0.5f);
        EXPECT_FLOAT_EQ(glyph.m_fSin, 0.25f);
        glyph.SetShape(nullptr);
    }
    for (const std::string tag : {"$x$", "$y$", "$ba$", "$sx$", "$sy$", "$cos$", "$sin$"}) {
        SCOPED_TRACE(tag);
        // One tag is spoiled per pass while the value lines and the other tags stay intact, so
        // reading gets exactly as far as that tag and the message has to name it.
        std::string broken = record;
        // "$scale$" is another kind's spelling: not this record's.
        broken.replace(broken.find(tag + "\n"), tag.size(), tag == "$sx$" ? "$scale$" : "$zz$");
        Reading r(broken, m.movie);
        CSpriteGlyph glyph;
        EXPECT_EQ(glyph.Load(r.reader), 0);
        EXPECT_EQ(messages.LastText(), "expected " + tag + " in CSpriteGlyph");
        glyph.SetShape(nullptr);
    }
}

TEST(ShapeParentRecord, SavedAndReadBackGivesEveryField)
{
    Movie m(0);
    // A stored name takes a single line, so the line breaks inside it cannot survive the round
    // trip: `Star\r\n one\r\r\n` comes back as `Star one`.
    CShapeParent saved("Star\r\n one\r\r\n");
    saved.m_Closed = 0;
    saved.m_Level = 4;
    saved.m_LegacyButton = 1;
    saved.m_NmFlag = 1;
    saved.SetMaskDepth(3);
    saved.SetIsMask(1);
    saved.SetShadow(true);
    saved.m_ShadowOffsetX = -7;
    saved.m_ShadowOffsetY = 9;
    saved.m_ShadowColor = 0x00FF8040;
    saved.m_ShadowTransparency = 200;
    saved.m_BlendMode = 13;
    saved.m_Rx = 12.5f;
    saved.m_Ry = -0.25f;
    std::string text = Write(m.movie, [&](CRecordWriter& w) { return saved.Save(w, 1); });

    Reading r(text, m.movie);
    r.state.m_ShapeParentBase = 2;
    CShapeParent loaded;
    ASSERT_EQ(loaded.Load(r.reader), 1);
    EXPECT_EQ(loaded.m_Name, "Star one");
    EXPECT_EQ(loaded.m_Closed, 0);
    EXPECT_EQ(loaded.m_Level, 6);  // the stored level plus the reading base
    EXPECT_EQ(loaded.m_LegacyButton, 1);
    EXPECT_EQ(loaded.m_NmFlag, 1);
    EXPECT_EQ(loaded.GetMaskDepth(), 3);
    EXPECT_TRUE(loaded.IsMask());
    EXPECT_TRUE(loaded.HasShadow());
    EXPECT_EQ(loaded.m_ShadowOffsetX, -7);
    EXPECT_EQ(loaded.m_ShadowOffsetY, 9);
    EXPECT_EQ(loaded.m_ShadowColor, 0x00FF8040u);
    EXPECT_EQ(loaded.m_ShadowTransparency, 200);
    EXPECT_EQ(loaded.m_BlendMode, 13);
    EXPECT_FLOAT_EQ(loaded.m_Rx, 12.5f);
    EXPECT_FLOAT_EQ(loaded.m_Ry, -0.25f);
    // Twenty-eight lines are fourteen pairs of tag and value. The mask flag has no pair of its
    // own: it follows from a mask depth above zero.
    EXPECT_EQ(r.state.m_ReaderLine, 28);
    EXPECT_EQ(r.state.m_ReaderClass, "CShapeParent");
}

TEST(ShapeByFrameRecord, SavedAndReadBackIntoAMovieWithFiveDefinitions)
{
    Movie source(2);
    ShapeByFrame saved;
    // In the source movie the shape has index 1 and the group index 0. These indices, not names,
    // are what the text holds.
    saved.SetShape(source.At(1));
    saved.SetGroupParent(source.At(0));
    saved.m_X = 120.5f;
    saved.m_Y = -3.25f;
    saved.m_BodyColor = 0x00123456;
    saved.m_HasFill = 0;
    saved.m_BorderThickness = 3;
    saved.m_BorderColor = 0x00FFFFFF;
    saved.m_BodyTransparency = 100;
    saved.m_BorderTransparency = 255;
    saved.m_Rx = 1.5f;
    saved.m_Ry = 2.5f;
    saved.m_Easing = 17;
    std::string text = Write(source.movie, [&](CRecordWriter& w) { return saved.Save(w, 1); });
    // rfind with position 0 can match only at the very start, so this is a prefix test: the shape
    // reference comes first and the group reference second.
    EXPECT_EQ(text.rfind("$p$\r\n1\r\n$gp$\r\n0\r\n", 0), 0u);

    // Five definitions were there before the file's; "$p$" 1 is the
    // seventh entry, "$gp$" 0 the sixth.
    Movie target(7);
    Reading r(text, target.movie);
    // Without the base, the stored 1 and 0 would pick definitions that belonged to the target
    // movie before the read.
    r.state.m_ShapeParentBase = 5;
    ShapeByFrame loaded;
    ASSERT_EQ(loaded.Load(r.reader), 1);
    EXPECT_EQ(loaded.GetShape(), target.At(6));
    EXPECT_EQ(target.At(6)->GetUseCount(), 1);
    EXPECT_EQ(loaded.GetGroupParent(), target.At(5));
    EXPECT_EQ(target.At(5)->GetUseCount(), 0);  // a group link takes no use
    EXPECT_FLOAT_EQ(loaded.m_X, 120.5f);
    EXPECT_FLOAT_EQ(loaded.m_Y, -3.25f);
    EXPECT_EQ(loaded.m_BodyColor, 0x00123456u);
    EXPECT_EQ(loaded.m_HasFill, 0);
    EXPECT_EQ(loaded.m_BorderThickness, 3);
    EXPECT_EQ(loaded.m_BorderColor, 0x00FFFFFFu);
    EXPECT_EQ(loaded.m_BodyTransparency, 100);
    EXPECT_EQ(loaded.m_BorderTransparency, 255);
    EXPECT_FLOAT_EQ(loaded.m_Rx, 1.5f);
    EXPECT_FLOAT_EQ(loaded.m_Ry, 2.5f);
    EXPECT_EQ(loaded.m_Easing, 17);
    // Thirteen fields at two lines each. Another count would mean that a field was skipped or that
    // reading went too far.
    EXPECT_EQ(r.state.m_ReaderLine, 26);
}

TEST(ShapeByFrameRecord, ADetachedRecordLeavesItsGroup)
{
    Movie m(2);
    ShapeByFrame record;
    record.SetShape(m.At(1));
    record.SetGroupParent(m.At(0));
    RecordWriting w(m.movie);
    // The record keeps its group link; this flag in the writer's state alone makes the save put -1
    // where index 0 would stand.
    w.state.m_DetachFromGroup = 1;
    ASSERT_EQ(record.Save(w.writer, 1), 1);
    EXPECT_EQ(w.Text().rfind("$p$\r\n1\r\n$gp$\r\n-1\r\n", 0), 0u);
}

TEST(ShapeByFrameRecord, AMissingDefinitionIsWrittenAsNoneAndMarksTheSave)
{
    Movie m(1);
    // This definition is never added to the movie, so the save finds no index for it. It still
    // returns 1, and the caller learns of the loss only from the writer's state.
    CShapeParent orphan("Lost");
    ShapeByFrame record;
    record.SetShape(&orphan);
    RecordWriting w(m.movie);
    EXPECT_EQ(record.Save(w.writer, 1), 1);
    // Must stop the test on failure, since back() on an empty report is undefined.
    ASSERT_FALSE(w.state.m_ProblemReport.empty());
    EXPECT_EQ(w.state.m_ProblemReport.back(), "unknown, bAllParent = TRUE, Index < 0\r\nname = Lost");
    EXPECT_EQ(w.state.m_SaveProblem, 1);
    EXPECT_EQ(w.Text().rfind("$p$\r\n-1\r\n$gp$\r\n-1\r\n", 0), 0u);
    record.SetShape(nullptr);
}

TEST(ShapeRecordVersions, FieldsOfLaterVersionsKeepTheirDefaults)
{
    Movie m(1);
    platform::ScopedMessageRecorder messages;
    {
        // Version 1: no level.
        Reading r("$n$\nA\n$c$\n1\n", m.movie, 1);
        CShapeParent p;
        ASSERT_EQ(p.Load(r.reader), 1);
        // The text ends after the closed flag, so no level is read and the reader's base has no
        // part in the result.
        EXPECT_EQ(p.m_Level, -1);
    }
    // Only a positive depth makes a mask: 0 and -4 both come back as -1 with no mask, while 3
    // comes back as 3 with one.
    for (int depth : {0, -4, 3}) {
        std::string text = "$n$\nA\n$c$\n1\n$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n" + std::to_string(depth) + "\n";
        Reading r(text, m.movie, 19);
        CShapeParent p;
        ASSERT_EQ(p.Load(r.reader), 1) << depth;
        EXPECT_EQ(p.GetMaskDepth(), depth > 0 ? depth : -1);
        EXPECT_EQ(p.IsMask(), depth > 0);
        EXPECT_EQ(p.m_ShadowTransparency, 192);  // "$wt$" came with version 20
    }
    {
        // Version 2 per-frame record: no transparencies, no "$rx$", no "$ea$".
        Reading r("$p$\n0\n$gp$\n-1\n$x$\n1\n$y$\n2\n$bc$\n3\n$fc$\n1\n$ot$\n4\n$oc$\n5\n", m.movie, 2);
        ShapeByFrame s;
        ASSERT_EQ(s.Load(r.reader), 1);
        EXPECT_EQ(s.m_BodyTransparency, 0);
        EXPECT_EQ(s.m_BorderTransparency, 0);
        EXPECT_FLOAT_EQ(s.m_Rx, -1.0f);
        EXPECT_EQ(s.m_Easing, 0);
        EXPECT_EQ(s.m_BorderThickness, 4);
    }
    // A field that is absent because of the file's age is no error, so none of the reads above may
    // have shown a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ShapeRecordErrors, ExactMessagesAndTheReadStops)
{
    Movie m(1);
    struct Case {
        std::string text;
        bool perFrame;
        const char* message;
    };
    std::string fourteenStrayLines;
    // Fourteen stray lines are more than the search for the closed flag puts up with, although a
    // valid `$c$` follows them. Three, tried in the next test, are passed over.
    for (int i = 0; i < 14; ++i)
        fourteenStrayLines += "junk\n";
    // The message has a spelling of its own, which need not be the one in the text: a wrong tag
    // where `$n$` would do is reported as `$name$`, and a bad value after `$fc$` as one for
    // `$fillcolor$`.
    const Case cases[] = {
        {"$n$\nA\n$c$\n2\n", false, "bad value for $c$ in CShapeParent"},
        {"$nm$\nA\n$c$\n1\n", false, "expected $name$ in CShapeParent"},
        {"$n$\nA\n" + fourteenStrayLines + "$c$\n1\n", false, "expected $c$ in CShapeParent"},
        {"$n$\nA\n$l$\n1\n", false, "expected $c$ in CShapeParent"},
        {"$n$\nA\n$c$\n1\n$level$\n0\n$bt$\n3\n", false, "bad value for $bt$ in CShapeParent"},
        {"$n$\nA\n$c$\n1\n$lev$\n0\n", false, "expected $level$ in CShapeParent"},
        {"$p$\n0\n$gp$\n-1\n$x$\n0\n$y$\n0\n$bc$\n0\n$fc$\n2\n", true, "bad value for $fillcolor$ in ShapeByFrame"},
        {"$p$\n0\n$gp$\n-1\n$xt$\n0\n", true, "expected $xtranslate$ in ShapeByFrame"},
        {"$pp$\n0\n", true, "expected $p$ in ShapeByFrame"},
        // References outside the movie's list are bad values, not accesses.
        {"$p$\n1\n", true, "bad value for $p$ in ShapeByFrame"},
        {"$p$\n-2\n", true, "bad value for $p$ in ShapeByFrame"},
        {"$p$\n2147483647\n", true, "bad value for $p$ in ShapeByFrame"},
        {"$p$\n0\n$gp$\n7\n", true, "bad value for $gp$ in ShapeByFrame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The recorder lives for one case, so exactly one message can be required: a failed read
        // has to stop at its first error instead of reporting what follows from it.
        platform::ScopedMessageRecorder messages;
        Reading r(c.text, m.movie);
        int result = 1;
        if (c.perFrame) {
            ShapeByFrame s;
            result = s.Load(r.reader);
        } else {
            CShapeParent p;
            result = p.Load(r.reader);
        }
        EXPECT_EQ(result, 0);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.LastText(), c.message);
    }
    // Several cases name definition 0 and then fail at a later field. Once their records are
    // destroyed, no use of it may remain.
    EXPECT_EQ(m.At(0)->GetUseCount(), 0);
}

TEST(ShapeRecordErrors, StrayLinesBeforeTheClosedFlagArePassedOver)
{
    Movie m(0);
    for (const char* tag : {"$c$", "$closed$"}) {
        // At version 1 the record ends with the closed flag, so this short text is complete.
        // Either spelling of the tag has to end the search.
        Reading r(std::string("$name$\nA\nx\ny\nz\n") + tag + "\n0\n", m.movie, 1);
        CShapeParent p;
        ASSERT_EQ(p.Load(r.reader), 1) << tag;
        EXPECT_EQ(p.m_Closed, 0);
    }
}

TEST(ShapeByFrameRecord, ADefinitionOfMinusOneLeavesTheRecordWithoutOne)
{
    Movie m(1);
    // A reference of -1 means none and is accepted, whereas -2 is refused as a bad value. The long
    // tag spellings are read here just as the short ones are elsewhere.
    Reading r("$parent$\n-1\n$groupparent$\n-1\n$xtranslate$\n1\n$ytranslate$\n2\n$bodycolor$\n3\n$fillcolor$\n0\n"
              "$borderthickness$\n4\n$bordercolor$\n5\n$bodytrans$\n6\n$bordertrans$\n7\n$rx$\n1\n$ry$\n1\n$ea$\n0\n",
              m.movie);
    ShapeByFrame s;
    ASSERT_EQ(s.Load(r.reader), 1);
    EXPECT_EQ(s.GetShape(), nullptr);
    EXPECT_EQ(s.GetGroupParent(), nullptr);
    // A value from late in the record shows that the fields after the two empty references were
    // still read in their places.
    EXPECT_EQ(s.m_BorderTransparency, 7);
}

}  // namespace

namespace {

// Damaged copies of valid records: every read either succeeds or stops with
// exactly one message, and never touches memory it does not own.
TEST(ShapeRecordErrors, DamagedRecordsAreReadSafely)
{
    Movie m(3);
    CShapeParent definition("Shape");
    ShapeByFrame record;
    // This record holds one use of definition 2 through all the rounds; the counts at the end of
    // the test rely on it.
    record.SetShape(m.At(2));
    record.SetGroupParent(m.At(1));
    const std::string definitionText = Write(m.movie, [&](CRecordWriter& w) { return definition.Save(w, 1); });
    const std::string recordText = Write(m.movie, [&](CRecordWriter& w) { return record.Save(w, 1); });

    // Splits at line feeds only, so an untouched line keeps its carriage return and regains its
    // full ending when joined. A replaced line ends in a bare line feed, so both endings can occur
    // in one text.
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    // Many of these sit at a limit: 3 is the first index past a movie of three, 99999999999 does
    // not fit in 32 bits, and the tags turn up where values belong.
    const char* replacements[] = {"-1", "-2", "3", "99999999999", "", "x", "$c$", "$p$", "2147483647", "-2147483648"};
    // The fixed seed repeats the same damage on every run. Plain remainders are used because the
    // standard fixes this generator's output, but not that of its distributions.
    std::mt19937 random(1234);
    for (int round = 0; round < 600; ++round) {
        const bool perFrame = round % 2 == 1;
        std::vector<std::string> text = lines(perFrame ? recordText : definitionText);
        size_t at = random() % text.size();
        // Replaces one line, drops one line, or cuts the text off before line `at`. A cut at 0
        // leaves an empty text, which falls under the same rule as the rest.
        switch (random() % 3) {
        case 0: text[at] = replacements[random() % std::size(replacements)]; break;
        case 1: text.erase(text.begin() + static_cast<long>(at)); break;
        default: text.resize(at); break;
        }
        std::string damaged;
        for (const std::string& line : text)
            damaged += line + "\n";

        platform::ScopedMessageRecorder messages;
        Reading r(damaged, m.movie);
        int result = 0;
        if (perFrame) {
            ShapeByFrame s;
            result = s.Load(r.reader);
            // A damaged reference may still be in range, so which definition is bound stays open;
            // it only has to be one of the movie's.
            if (s.GetShape()) {
                EXPECT_NE(m.movie.FindShapeParent(s.GetShape()), -1);
            }
        } else {
            CShapeParent p;
            result = p.Load(r.reader);
        }
        EXPECT_EQ(messages.shown.size(), result ? 0u : 1u) << damaged;
    }
    // The records read in the rounds are gone by now and must have given back their uses:
    // definition 2 keeps the one held by `record`, the others have none.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.At(i)->GetUseCount(), i == 2 ? 1 : 0);
    record.SetShape(nullptr);
}

}  // namespace

TEST(HeldRecordText, ATextSetWithoutAFinalLineFeedKeepsItsLastLine)
{
    static constexpr HeldFieldLayout kFields[] = {{"$cdm$", HeldField::Block, "", 0, nullptr, nullptr, "$cde$"},
        {"$tx$", HeldField::Text, "", 0, nullptr, "$txm$", "$txe$"}};
    static constexpr HeldLayout kLayout{"$held$", "CHeld", kFields};
    CZevMovie movie;
    for (const char* text : {"stop();\nplay();", "one line", "ends\n", ""}) {
        CHeldRecord record(kLayout);
        record.Assign("$cdm$", text);
        record.Assign("$tx$", std::string("a\n") + text);
        RecordWriting w(movie);
        record.Save(w.writer);
        RecordReading r(w.Text(), movie);
        std::string tag;
        // Load starts after the record's opening line, so that line is consumed here first.
        r.reader.ReadLine(tag);
        CHeldRecord back(kLayout);
        ASSERT_EQ(back.Load(r.reader), 1) << w.Text();
        // A block reads back with a line feed after every line.
        std::string expect = text;
        // `one line` comes back with a line feed added, `ends\n` gains nothing, and the empty text
        // stays empty instead of turning into one blank line.
        if (!expect.empty() && expect.back() != '\n')
            expect += '\n';
        // Values follow the order of the field table: 0 is `$cdm$` and 1 is `$tx$`.
        EXPECT_EQ(back.Values()[0], expect) << w.Text();
        EXPECT_EQ(back.Values()[1], "a\n" + expect) << w.Text();
    }
}
