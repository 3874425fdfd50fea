// Library sets: their records inside a document, their definitions, and the
// scripts filled from the shipped definitions (JavaScript checked by Node,
// ActionScript 3 by our own compiler).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "LibraryTestSupport.h"
#include "../document/DocumentTextTest.h"
#include "../support/RunProgram.h"
#include "../script/ScriptTestSupport.h"
#include "document/ZevDoc.h"
#include "effects/CssSets.h"
#include "effects/LibrarySets.h"
#include "effects/ScriptText.h"
#include "model/effect/EffectFactory.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/ActionScriptCompiler.h"

namespace {

// Checks effects and library sets from both ends. The fixture's tests open text records through a
// document, inspect the resulting objects and save them again; the LibraryScripts tests load
// definitions directly and compare or compile the script they fill. Effect kinds are registered
// for the fixture's lifetime, since records become objects through them. The ActionScript 3 index
// is shared by the whole process, so its tests clear it before and after use, while the HTML5
// indexes belong to the document. Tests with made-up definitions point PELLWICK_HOME at a folder
// of their own.
class EffectDocumentTest : public DocumentTextTest {
protected:
    EffectDocumentTest() { effects::RegisterEffectKinds(); }
    // Leaves no effect maker behind for tests that run later in the same process; each fixture
    // registers the kinds again for itself.
    ~EffectDocumentTest() override { SetEffectMaker(nullptr); }
    // Index 0 is the shape the bodies define with PlainShapeDefinition(), so this is for use after
    // an Open() that has read one.
    CShapeParent* Shape() { return m_Doc.GetMovie()->GetShapeParent(0); }
};

TEST_F(EffectDocumentTest, EveryKindIsMadeOnOpenAndWrittenBackByteForByte)
{
    // The order counts as much as the values: the block must come back as one unbroken run of
    // text, so the records stand as a save lists them: transitions, spin and rotate, motion
    // scripts, 3D, filters, CSS. A set's $num$ gives the number of name and value pairs after it,
    // so Pulse with 2 is followed by four lines. The blanks in " 2 " check that a stored value is
    // kept untrimmed.
    const std::string effects = Lines({
        "$fai$", "$nk$", "2", "$af$", "0", "$fao$", "$nk$", "3", "$af$", "1", "$exp$", "$nk$", "4", "$af$", "1",
        "$shr$", "$nk$", "5", "$af$", "0", "$zi$", "$nk$", "3", "$af$", "1", "$zf$", "500", "$zo$", "$nk$", "2",
        "$af$", "1", "$zf$", "2000", "$se$", "$di$", "1", "$de$", "30", "$re$", "$di$", "0", "$de$", "90", "$af$",
        "1", "$bif$", "1", "$bff$", "0", "$baf$", "0", "$if$", "3", "$ff$", "4",
        // Library sets, then a filter.
        "$msh$", "$id$", "pw-msh-pulse", "$n$", "Pulse", "$num$", "2", "#period", "900", "#scale", "1.5",
        "$mas3$", "$id$", "pw-mas3-float", "$n$", "Float", "$num$", "0",
        "$3dh$", "$id$", "pw-3dh-turnaround", "$n$", "Turn Around", "$num$", "1", "#speed", " 2 ",
        "$blr$", "$bx$", "4", "$by$", "4", "$qu$", "1", "$bxs$", "0", "$bys$", "0",
        "$css$", "$id$", "pw-css-animation", "$n$", "bounce", "$lib$", "animate.min.css", "$num$", "1", "#duration",
        "2",
    });
    const std::string body = MovieRecord(1, 0) + PlainShapeDefinition() + effects;
    ASSERT_EQ(Open(body), 1) << m_Messages.LastText();
    CShapeParent* shape = Shape();
    ASSERT_TRUE(shape);
    // The first six records, $fai$ to $zo$, share one list in file order. Index 5 is therefore the
    // $zo$ record, whose $zf$ line gives the 2000 checked below.
    ASSERT_EQ(shape->GetTransitionCount(), 6);
    EXPECT_TRUE(dynamic_cast<CFadeIn*>(shape->GetTransitionAt(0)));
    EXPECT_TRUE(dynamic_cast<CZoomOut*>(shape->GetTransitionAt(5)));
    EXPECT_EQ(shape->GetTransitionAt(5)->GetZoomPercent(), 2000);
    ASSERT_EQ(shape->GetSpinRotateEffectCount(), 2);
    EXPECT_TRUE(dynamic_cast<CRotateEffect*>(shape->GetSpinRotateEffectAt(1)));
    // Both script languages share this list: the $msh$ record is entry 0 and the $mas3$ record
    // entry 1, told apart only by their class.
    ASSERT_EQ(shape->GetMotionScriptEffectCount(), 2);
    auto* pulse = dynamic_cast<CMotionScriptHtml5Parameters*>(shape->GetMotionScriptEffectAt(0));
    ASSERT_TRUE(pulse);
    std::string value;
    EXPECT_EQ(pulse->FindValueByName("#scale", value), 1);
    EXPECT_EQ(value, "1.5");
    EXPECT_TRUE(dynamic_cast<CMotionScriptAS3Parameters*>(shape->GetMotionScriptEffectAt(1)));
    EXPECT_TRUE(dynamic_cast<C3DHtml5Parameters*>(shape->Get3dEffectAt(0)));
    EXPECT_TRUE(shape->GetFilterEffectV8At(0)->IsBlurFilter());
    EXPECT_TRUE(dynamic_cast<CCSSEffectParameters*>(shape->GetCssEffectAt(0)));

    const std::string saved = Save();
    // Searches for the block instead of comparing the whole file, so the header, movie and shape
    // text around it may change without breaking this test.
    EXPECT_NE(saved.find(WithCrlf(effects)), std::string::npos) << saved;
}

// An effect's number line reads as the C library reads it: the leading
// number, 0 when there is none, the nearest limit past the int range. The
// document opens with every other setting, and a save writes the number
// read; `pellwick info` opens the same file.
TEST_F(EffectDocumentTest, AnEffectNumberThatIsNoNumberReadsAsTheCLibraryReadsIt)
{
    // In the order a save writes the lists.
    const struct {
        // The first half goes into the opened text, the second is what the save must hold in its
        // place. Reading skips leading blanks and stops at the first character that doesn't fit: "
        // 250%" gives 250, "45deg" 45 and "1.5x" 1.5. "two", "?" and an empty line give 0,
        // "99999999999" becomes 2147483647, and "-4" stays as it is.
        std::vector<std::string> read, written;
    } cases[] = {
        {{"$fai$", "$nk$", "two", "$af$", "1"}, {"$fai$", "$nk$", "0", "$af$", "1"}},
        {{"$zi$", "$nk$", "3", "$af$", "1", "$zf$", " 250%"}, {"$zi$", "$nk$", "3", "$af$", "1", "$zf$", "250"}},
        {{"$se$", "$di$", "1", "$de$", "abc"}, {"$se$", "$di$", "1", "$de$", "0"}},
        {{"$re$", "$di$", "x", "$de$", "45deg", "$af$", "", "$bif$", "1", "$bff$", "0", "$baf$", "yes", "$if$",
          "99999999999", "$ff$", "-4"},
         {"$re$", "$di$", "0", "$de$", "45", "$af$", "0", "$bif$", "1", "$bff$", "0", "$baf$", "0", "$if$",
          "2147483647", "$ff$", "-4"}},
        {{"$mas3$", "$id$", "pw-mas3-float", "$n$", "Float", "$num$", "none"},
         {"$mas3$", "$id$", "pw-mas3-float", "$n$", "Float", "$num$", "0"}},
        {{"$ts3d$", "$nf$", "forty", "$lo$", "0", "$fl$", "200", "$t$", "10", "$lt$", "0", "$pa$", "37", "$lx$", "0",
          "$ly$", "276", "$lz$", "155", "$ms$", "1", "$hf$", "1.5x", "$so$", "0", "$rs$", "0", "$xr$", "1", "$zr$",
          "2", "$my$", "lots"},
         {"$ts3d$", "$nf$", "0", "$lo$", "0", "$fl$", "200", "$t$", "10", "$lt$", "0", "$pa$", "37", "$lx$", "0",
          "$ly$", "276", "$lz$", "155", "$ms$", "1", "$hf$", "1.5", "$so$", "0", "$rs$", "0", "$xr$", "1", "$zr$",
          "2", "$my$", "0"}},
        {{"$blr$", "$bx$", "4px", "$by$", "?", "$qu$", "1", "$bxs$", "0", "$bys$", "0"},
         {"$blr$", "$bx$", "4", "$by$", "0", "$qu$", "1", "$bxs$", "0", "$bys$", "0"}},
        {{"$def$", "$am$", "half"}, {"$def$", "$am$", "0"}},
    };
    std::string read, written;
    // All cases share one document, so a single open shows that no odd number stops the read. The
    // written halves must then follow each other without a gap in the save, which is why a new
    // case has to be put in at its list's place.
    for (const auto& c : cases) {
        read += Lines(c.read);
        written += Lines(c.written);
    }
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + read), 1) << m_Messages.LastText();
    // The eight cases spread over six lists, two each for spin/rotate and transitions and one each
    // for the others, so the counts add up to eight and no record was dropped.
    EXPECT_EQ(Shape()->GetSpinRotateEffectCount(), 2);
    EXPECT_EQ(Shape()->GetTransitionCount(), 2);
    EXPECT_EQ(Shape()->Get3dEffectCount(), 1);
    EXPECT_EQ(Shape()->GetFilterEffectV8Count(), 1);
    EXPECT_EQ(Shape()->GetFilterEffectV10Count(), 1);
    EXPECT_EQ(Shape()->GetMotionScriptEffectCount(), 1);
    EXPECT_NE(Save().find(WithCrlf(written)), std::string::npos);

    const std::filesystem::path file = platform::TempFolder() / "effect-numbers.zev";
    // Open() gets the body alone, but a file for the program needs Header() before it and the
    // $end$ line after it. The stream is a temporary, so the file is closed at the end of this
    // statement, before the program reads it.
    std::ofstream(file, std::ios::binary) << Header() + MovieRecord(1, 0) + PlainShapeDefinition() + read + "$end$\n";
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"info", file.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(EffectDocumentTest, ALibrarySetCutShortStopsTheRead)
{
    // $name$ stands where the record must have $n$. The message names CMotionScriptParameters
    // although the tag is $msh$, so it is the shared part of the library sets that reads the id
    // and name.
    const std::string body = MovieRecord(1, 0) + PlainShapeDefinition() +
                             Lines({"$msh$", "$id$", "x", "$name$", "Pulse"});
    EXPECT_EQ(Open(body), 0);
    // Looks through every message shown, as the one about the tag need not be the last.
    bool named = false;
    for (const auto& shown : m_Messages.shown)
        named = named || shown.text == "expected $n$ in CMotionScriptParameters";
    EXPECT_TRUE(named) << m_Messages.LastText();
}

// A spin record without its degrees: the document read stops with the
// class's message, and `pellwick info` fails with it.
TEST_F(EffectDocumentTest, AnEffectRecordMissingATagStopsTheReadWithItsMessage)
{
    // $dx$ takes the place of $de$ while its value 30 would be a fine number, so it is the tag
    // alone that stops the read.
    const std::string body = MovieRecord(1, 0) + PlainShapeDefinition() + Lines({"$se$", "$di$", "1", "$dx$", "30"});
    EXPECT_EQ(Open(body), 0);
    bool named = false;
    for (const auto& shown : m_Messages.shown)
        named = named || shown.text == "expected $de$ in CSpinRotateEffect";
    EXPECT_TRUE(named) << m_Messages.LastText();

    const std::filesystem::path file = platform::TempFolder() / "effect-missing-tag.zev";
    std::ofstream(file, std::ios::binary) << Header() + body + "$end$\n";
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"info", file.string()});
    // The same body given to the program must fail with a nonzero exit code and carry the reader's
    // message to the error output.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("expected $de$ in CSpinRotateEffect"), std::string::npos) << run.err;
}

// A tag no effect kind reads, where an effect may stand, is refused by
// name: the read stops instead of dropping it.
TEST_F(EffectDocumentTest, AnUnknownEffectKindIsRefusedByName)
{
    // A valid $fai$ record comes first, so the unknown tag stands just where the next effect could
    // begin.
    const std::string body = MovieRecord(1, 0) + PlainShapeDefinition() +
                             Lines({"$fai$", "$nk$", "2", "$af$", "0", "$qqx$", "$v$", "1"});
    // The reader puts the tag to its caller, who stops the read here.
    std::vector<std::string> asked;
    // Returning false is the answer that ends the read. The handler also notes each tag it is
    // asked about, which lets the test check the question as well as the outcome.
    m_Doc.m_UnknownTagAnswer = [&asked](const std::string& tag) {
        asked.push_back(tag);
        return false;
    };
    EXPECT_EQ(Open(body), 0);
    // Exactly one entry: the tag is put to the handler once, and the $v$ line after it isn't asked
    // about at all.
    EXPECT_EQ(asked, std::vector<std::string>{"$qqx$"}) << m_Messages.LastText();
}

TEST(LibraryScripts, EveryShippedAs3DefinitionFillsToCodeOurCompilerAccepts)
{
    platform::ScopedMessageRecorder messages;
    for (const std::string& title : Titles("Motion Scripts AS3")) {
        // Each title runs twice, first with the definition's own defaults and then with the values
        // from HostileSet(), as a stored value must not be able to turn the script into code that
        // no longer compiles.
        for (bool hostile : {false, true}) {
            SCOPED_TRACE(title + (hostile ? " (hostile values)" : ""));
            auto set = hostile ? HostileSet<CMotionScriptAS3Parameters>(title)
                               : std::make_unique<CMotionScriptAS3Parameters>(title);
            std::string code;
            ASSERT_EQ(set->GetAS3Code(code), 1);
            std::vector<effects::Replacement> values;
            // The pairs hold each placeholder's name and its value. Only the names matter here:
            // one still found in the code would be a placeholder that was never filled.
            ASSERT_TRUE(set->DefinitionValues(values));
            for (const auto& value : values)
                EXPECT_EQ(code.find(value.first), std::string::npos) << value.first;
            EXPECT_EQ(set->GetRequiredPlayerVersion(), 9);
            // The compiler is handed pointers to the document and the holder. Both are declared
            // before it, so they are destroyed after it.
            SimpleScriptDocument document(10);
            CSymbolHolder holder;
            CAS3Compiler compiler(&document, -1, nullptr, &holder);
            EXPECT_TRUE(compiler.CheckScript("import flash.events.Event;\n" + code, false))
                << code << "\n" << messages.LastText();
        }
    }
}

TEST(LibraryScripts, DefinitionsBuildTypedParametersAndKeepStoredValues)
{
    CMotionScriptHtml5Parameters stored("Pulse");
    // The line end belongs to the stored name on purpose: it must still match the definition's
    // #scale, and the merged list must show the name without it.
    stored.AddNameValue("#scale\r\n", "2.5");
    stored.AddNameValue("#gone", "1");
    CMotionScriptHtml5Parameters set("Pulse");
    // The definition decides which names exist and in what order, and the stored set only supplies
    // values. Of the two pairs added above, #scale keeps 2.5 at index 1 and #gone disappears.
    set.ReadLibraryDefinition(&stored);
    EXPECT_EQ(set.GetDefinitionId(), "pw-msh-pulse");
    ASSERT_EQ(set.GetParameterCount(), 4);
    // The value lists follow the definition: stored values where given,
    // defaults elsewhere, names the definition lost dropped.
    ASSERT_EQ(set.GetNameValueCount(), 4);
    std::string name, value;
    set.GetNameValueAt(1, name, value);
    EXPECT_EQ(name, "#scale");
    EXPECT_EQ(value, "2.5");
    EXPECT_EQ(set.FindValueByName("#gone", value), 0);
    const effects::CParameter* easing = set.GetParameterAt(3);
    EXPECT_TRUE(easing->IsChoice());
    // The 31 choices match the easing table, whose valid indexes run from 0 to 30. The value is
    // the index as text, here the default 15.
    EXPECT_EQ(easing->GetItemCount(), 31);
    EXPECT_EQ(easing->GetDisplayValueText(), "15");
    EXPECT_EQ(set.GetParameterAt(0)->GetMinText(), "100");
    // Edited values come back by position.
    set.GetParameterAt(0)->SetValueText("300");
    // SetValueText() works on the parameter object and FindValueByName() on the name and value
    // list. ReadParameters() carries the values from one to the other, so it has to run before the
    // lookup.
    set.ReadParameters();
    EXPECT_EQ(set.FindValueByName("#period", value), 1);
    EXPECT_EQ(value, "300");

    CMotionScriptHtml5Parameters copy("Pulse");
    set.CopyTo(copy);
    EXPECT_EQ(copy.IsSameAs(set), 1);
    // A single differing value, 301 against 300, is enough to make two sets unequal.
    copy.SetValueByName("#period", 301);
    EXPECT_EQ(copy.IsSameAs(set), 0);
}

TEST(LibraryScripts, MalformedAndMissingDefinitions)
{
    LibraryDefinition definition;
    std::string error;
    // <parameters> is never closed, so the text is no well-formed XML: the parse returns false and
    // gives a reason.
    EXPECT_FALSE(ParseLibraryDefinition("<a id=\"x\"><parameters></a>", definition, error));
    EXPECT_FALSE(error.empty());
    // The line break right after <code> is not part of the script, so "\r\nf();" comes back as
    // "f();". A definition without a parameters element is valid and has no entries.
    ASSERT_TRUE(ParseLibraryDefinition("<a id=\"x\"><code>\r\nf();</code></a>", definition, error));
    EXPECT_EQ(definition.id, "x");
    EXPECT_TRUE(definition.entries.empty());
    EXPECT_EQ(definition.code, "f();");

    // A set whose file is gone says so and writes nothing of its own.
    platform::ScopedMessageRecorder messages;
    CMotionScriptHtml5Parameters missing("No Such Effect");
    std::string out;
    // Returns 1 even though the definition is missing: the caller goes on with empty output, and
    // the problem is told only through the messages.
    EXPECT_EQ(missing.WriteHtml5(out, "shape1"), 1);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(messages.shown.empty());
    // ... until it finds the file that now carries its id.
    missing.SetDefinitionId("pw-msh-drift");
    messages.shown.clear();
    // Finds the file by the id, not by the name. On success the set takes that file's title, so
    // "No Such Effect" becomes "Drift".
    EXPECT_EQ(missing.LocateLibraryFile(), 1);
    EXPECT_EQ(missing.GetDefinitionName(), "Drift");
}

// A definition that is no XML is told once for a page, however often the
// page's parts read it; the page is written without its script.
TEST(LibraryScripts, AMalformedDefinitionIsToldOncePerPage)
{
    namespace fs = std::filesystem;
    // Builds a program folder of its own: everything in the real one is linked in except the HTML5
    // motion scripts, which are a real folder holding just the broken definition. The export thus
    // finds whatever else it needs, and the shipped files stay untouched.
    const fs::path home = fs::path(::testing::TempDir()) / "malformed-definition";
    // Clears what an earlier run that stopped halfway may have left, since creating a link that
    // already exists would throw.
    fs::remove_all(home);
    fs::create_directories(home / "Motion Scripts Html5");
    for (const auto& entry : fs::directory_iterator(platform::ProgramFolder()))
        if (entry.path().filename() != "Motion Scripts Html5")
            fs::create_symlink(entry.path(), home / entry.path().filename());
    std::ofstream(home / "Motion Scripts Html5" / "Broken.xml") << "<motionscript id=\"broken\">\n<parameters>\n";
    std::ifstream in(fs::path(PELLWICK_TEST_DATA) / "document" / "justified.zev", std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the whole file is read unchanged.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The text's definition carries the set, ahead of the key frames.
    const size_t at = text.find("$kf$\n");
    ASSERT_NE(at, std::string::npos);
    text.insert(at, Lines({"$msh$", "$id$", "broken", "$n$", "Broken", "$num$", "0"}));
    std::ofstream(home / "broken.zev", std::ios::binary) << text;
    fs::create_directories(home / "page");
    // PELLWICK_HOME is passed to the started program only; this process keeps its own program
    // folder.
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM,
                                      {"export", (home / "broken.zev").string(), "--html5", "-o",
                                       (home / "page" / "broken.html").string()},
                                      {{"PELLWICK_HOME", home.string()}});
    // A broken definition doesn't fail the export: the program reports it and still writes the
    // page.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string told = "Broken has the following xml error:";
    size_t count = 0;
    // Each search starts one character past the last hit, so every appearance of the message is
    // counted, not just the first.
    for (size_t i = run.err.find(told); i != std::string::npos; i = run.err.find(told, i + 1))
        ++count;
    EXPECT_EQ(count, 1u) << run.err;
    EXPECT_TRUE(fs::exists(home / "page" / "broken.html"));
    fs::remove_all(home);
}

TEST(LibraryScripts, ValuesAreMadeSafeForWhereTheyLand)
{
    using effects::FillTemplate;
    using effects::ScriptLanguage;
    const std::vector<effects::Replacement> values = {{"#a", "12.5"}, {"#b", "x\"y"}, {"#ab", "never"}};
    // How a value is written depends on where its placeholder stands. The number 12.5 goes in
    // bare; x"y has its quote escaped inside either kind of quotes, and outside of quotes it also
    // gets a pair of its own, so the script always sees one string.
    EXPECT_EQ(FillTemplate("f(#a, \"#b\", '#b', #b);", values, ScriptLanguage::JavaScript),
              "f(12.5, \"x\\\"y\", 'x\\\"y', \"x\\\"y\");");
    // Inserted values are not searched again; a comment is left alone.
    EXPECT_EQ(FillTemplate("#b // #a", {{"#b", "#a"}, {"#a", "1"}}, ScriptLanguage::JavaScript), "\"#a\" // #a");
    // In CSS the characters ; { and } are dropped from the value, so "red;} body {x" becomes "red
    // body x" and can't end the declaration. The semicolon at the end is the template's own.
    EXPECT_EQ(FillTemplate("color: #a;", {{"#a", "red;} body {x"}}, ScriptLanguage::Css), "color: red body x;");
    EXPECT_EQ(FillTemplate("title=\"#a\"", {{"#a", "<b>&"}}, ScriptLanguage::HtmlAttribute),
              "title=\"&lt;b&gt;&amp;\"");
    // The table ends at index 30. The next index gives an empty name instead of reading past the
    // end.
    EXPECT_EQ(effects::EasingName(30), "Bounce.InOut");
    EXPECT_EQ(effects::EasingName(31), "");
}

TEST(LibraryScripts, CssAndTextillateSetsWriteTheirDeclarationsAndAttributes)
{
    platform::ScopedMessageRecorder messages;
    CCSSEffectParameters css("bounce", "animate.min.css");
    std::string out;
    // With no values stored, only the name and a duration of one second are written; the other
    // parts are left out.
    ASSERT_EQ(css.WriteCssAnimation(out), 1);
    EXPECT_EQ(out, "bounce 1s");
    const struct {
        const char* name;
        const char* value;
    } values[] = {{"#duration", "2.5"}, {"#ease", "7"}, {"#delay", "1"}, {"#count", "3"}, {"#direction", "9"}};
    // Duration and delay get the unit s, so 2.5 becomes 2.5s, while the count stays a plain 3.
    // Easing and direction are stored as numbers and written as words: 7 gives linear and 9 gives
    // normal.
    for (const auto& v : values)
        css.AddNameValue(v.name, v.value);
    // The same string is passed again and again: each call replaces its content rather than adding
    // to it, as the full comparison below shows.
    ASSERT_EQ(css.WriteCssAnimation(out), 1);
    EXPECT_EQ(out, "bounce 2.5s linear 1s 3 normal");
    // A value that would end the declaration loses what could.
    CCSSEffectParameters risky("bounce;}", "animate.min.css");
    // Both the name and the duration carry characters that could close the declaration, as either
    // one is written into the style.
    risky.AddNameValue("#duration", "1;} body{display:none");
    ASSERT_EQ(risky.WriteCssAnimation(out), 1);
    EXPECT_EQ(out.find_first_of(";{}"), std::string::npos) << out;

    CTextillateInEffectParameters in("fadeIn", "animate.min.css");
    ASSERT_EQ(in.WriteCssAnimation(out), 1);
    // The leading blank belongs to the output, so the attributes can be put straight after others
    // in a tag.
    EXPECT_EQ(out, " data-in-effect=\"fadeIn\"");
    // Added before #delay but written after it, so the attributes have a fixed order of their own.
    // A stored 0 is the choice written as true. The quotes in the delay become &quot;, which keeps
    // the whole value inside its attribute.
    in.AddNameValue("#sync", "0");
    in.AddNameValue("#delay", "80\" onmouseover=\"x");
    ASSERT_EQ(in.WriteCssAnimation(out), 1);
    EXPECT_EQ(out, " data-in-effect=\"fadeIn\" data-in-delay=\"80&quot; onmouseover=&quot;x\" data-in-sync=true");
    // A yes/no value that is neither choice, and an empty one, stay inside their own attribute.
    CTextillateInEffectParameters odd("fadeIn", "animate.min.css");
    odd.AddNameValue("#shuffle", "5");
    odd.AddNameValue("#delay", "");
    ASSERT_EQ(odd.WriteCssAnimation(out), 1);
    EXPECT_EQ(out, " data-in-effect=\"fadeIn\" data-in-delay=\"\" data-in-shuffle=\"\"");
    CTextillateEffectOptions options("options", "animate.min.css");
    options.AddNameValue("#loop", "0");
    ASSERT_EQ(options.WriteCssAnimation(out), 1);
    // The options set writes no effect attribute, so its name "options" doesn't show up in the
    // output.
    EXPECT_EQ(out, " data-loop=true");
    CTextillateEffectOptions oddOptions("options", "animate.min.css");
    oddOptions.AddNameValue("#loop", "2");
    ASSERT_EQ(oddOptions.WriteCssAnimation(out), 1);
    EXPECT_EQ(out, " data-loop=\"\"");
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

}  // namespace

// The program's ActionScript 3 motion scripts are indexed once: each file's
// title with its id, required player version and ActionScript 1 equivalent.
TEST(LibraryScripts, TheAs3IndexNamesEveryDefinitionAndFindsARenamedOne)
{
    // An index left over from an earlier test would make the load below do nothing, so it is
    // cleared first.
    effects::ClearAS3MotionScripts();
    effects::LoadAS3MotionScripts();
    const std::vector<std::string> titles = Titles("Motion Scripts AS3");
    ASSERT_EQ(effects::GetMotionScriptAS3Count(), static_cast<int>(titles.size()));
    const CMotionScriptAS3Parameters* fade = nullptr;
    for (int i = 0; i < effects::GetMotionScriptAS3Count(); ++i)
        if (effects::GetMotionScriptAS3(i)->GetDefinitionName() == "Fade Letters")
            fade = effects::GetMotionScriptAS3(i);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->GetDefinitionId(), "pw-mas3-fadeletters");
    EXPECT_EQ(fade->GetRequiredPlayerVersion(), 9);
    EXPECT_EQ(fade->GetAS1Equivalent(), "");
    // An index equal to the count gives null, so callers can tell that they have passed the end.
    EXPECT_EQ(effects::GetMotionScriptAS3(effects::GetMotionScriptAS3Count()), nullptr);

    // A set whose file was renamed takes the name of the file with its id;
    // an id no file has is not found.
    CMotionScriptAS3Parameters renamed("Old Float");
    renamed.SetDefinitionId("pw-mas3-float");
    EXPECT_EQ(renamed.LocateLibraryFile(), 1);
    EXPECT_EQ(renamed.GetDefinitionName(), "Float");
    std::string code;
    // With the new name in place the set finds its file again and can fill its code.
    EXPECT_EQ(renamed.GetAS3Code(code), 1);
    CMotionScriptAS3Parameters lost("Gone");
    lost.SetDefinitionId("pw-mas3-none");
    // A failed search leaves the set unchanged: it returns 0 and the old name stays.
    EXPECT_EQ(lost.LocateLibraryFile(), 0);
    EXPECT_EQ(lost.GetDefinitionName(), "Gone");
    effects::ClearAS3MotionScripts();
    EXPECT_EQ(effects::GetMotionScriptAS3Count(), 0);
}

// The first line's quoted values: a missing one stays as it was, a line
// without quotes empties all three.
TEST(LibraryScripts, As3DefinitionHeaders)
{
    const std::filesystem::path file = platform::TempFolder() / "as3-header.xml";
    // One first line with the result and the three outputs expected from it. "kept" is the value
    // each output starts with, so it shows up where the header must leave that output alone.
    struct Case {
        const char* line;
        int result;
        std::string id, version, equivalent;
    };
    const Case cases[] = {
        {"<m id=\"spin\" flash_required=\"12\" as1_equivalent=\"Spin Old\">", 1, "spin", "12", "Spin Old"},
        {"<m id=\"spin\" flash_required=\"10\">", 1, "spin", "10", "kept"},
        {"<m>", 0, "", "", ""},
    };
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::binary) << c.line << "\n<code>x</code>\n";
        // Set anew for each case. A start value that isn't empty makes an untouched output look
        // different from an emptied one: the second header leaves the equivalent as "kept", the
        // third empties all three.
        std::string id = "kept", version = "kept", equivalent = "kept";
        EXPECT_EQ(CMotionScriptAS3Parameters::ReadDefinitionHeader(file.string(), id, version, equivalent), c.result)
            << c.line;
        EXPECT_EQ(id, c.id) << c.line;
        EXPECT_EQ(version, c.version) << c.line;
        EXPECT_EQ(equivalent, c.equivalent) << c.line;
    }
    // Removed before the last check, which needs the same path to name a file that can't be
    // opened.
    std::filesystem::remove(file);
    // A file that cannot be opened is told by its path and leaves the outputs.
    platform::ScopedMessageRecorder messages;
    std::string id = "kept", version = "kept", equivalent = "kept";
    EXPECT_EQ(CMotionScriptAS3Parameters::ReadDefinitionHeader(file.string(), id, version, equivalent), 0);
    EXPECT_EQ(messages.LastText(), "Could not open the file " + file.string());
    EXPECT_EQ(id + version + equivalent, "keptkeptkept");
}

namespace {

// The document's indexes of the program's HTML5 script libraries, one kind
// per folder.
struct Html5Library {
    const char* folder;
    void (CZevDoc::*load)();
    int (CZevDoc::*count)() const;
    // The document's getters each return their own set class, so one member pointer type can't
    // hold them all. These wrappers turn each result into a pointer to the common base class.
    std::function<const CMotionScriptParameters*(const CZevDoc&, int)> at;
    std::function<bool(const CMotionScriptParameters&)> isKind;
};

std::vector<Html5Library> Html5Libraries()
{
    // Takes a null pointer only to learn the class from its type. Comparing typeid matches the
    // exact class, so a set of a derived class in the wrong index would be noticed, which a
    // dynamic_cast would let pass.
    auto kind = [](auto* sample) {
        using Set = std::remove_pointer_t<decltype(sample)>;
        return [](const CMotionScriptParameters& set) { return typeid(set) == typeid(Set); };
    };
    return {
        {"Motion Scripts Html5", &CZevDoc::LoadMotionScriptsHtml5, &CZevDoc::GetMotionScriptHtml5ParametersCount,
         [](const CZevDoc& d, int i) { return d.GetMotionScriptHtml5Parameters(i); },
         kind(static_cast<CMotionScriptHtml5Parameters*>(nullptr))},
        {"Motion Scripts Html5 Text", &CZevDoc::LoadMotionScriptsHtml5Text,
         &CZevDoc::GetMotionScriptHtml5TextParametersCount,
         [](const CZevDoc& d, int i) { return d.GetMotionScriptHtml5TextParameters(i); },
         kind(static_cast<CMotionScriptHtml5TextParameters*>(nullptr))},
        {"Transitions Html5", &CZevDoc::LoadTransitionsHtml5, &CZevDoc::GetTransitionHtml5ParametersCount,
         [](const CZevDoc& d, int i) { return d.GetTransitionHtml5Parameters(i); },
         kind(static_cast<CTransitionHtml5Parameters*>(nullptr))},
        {"3D Scripts Html5", &CZevDoc::Load3DHtml5Effects, &CZevDoc::Get3DHtml5ParametersCount,
         [](const CZevDoc& d, int i) { return d.Get3DHtml5Parameters(i); },
         kind(static_cast<C3DHtml5Parameters*>(nullptr))},
    };
}

// The program folder lent to a test and given back.
class ProgramFolderLent {
public:
    // Changes the variable for this process, as these tests call the library code directly.
    // Anything needed from the usual program folder has to be looked up before this object is
    // made.
    explicit ProgramFolderLent(const std::filesystem::path& folder)
    {
        if (const char* home = std::getenv("PELLWICK_HOME"))
            m_Saved = home;
        ::setenv("PELLWICK_HOME", folder.c_str(), 1);
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    ~ProgramFolderLent() { ::setenv("PELLWICK_HOME", m_Saved.c_str(), 1); }

private:
    std::string m_Saved;
};

// A definition whose root names no player version needs player 9, also where
// its next quoted value stands in the version's place.
TEST(LibraryScripts, AnAs3DefinitionWithoutAVersionNeedsPlayer9)
{
    const std::filesystem::path home = platform::TempFolder() / "as3-versions";
    std::filesystem::create_directories(home / "Motion Scripts AS3");
    // Each file is named by the version it needs and its id.
    const std::pair<const char*, const char*> files[] = {
        {"9plain", "<motionscript id=\"plain\" description=\"Bobs.\">"},
        {"9empty", "<motionscript id=\"empty\" as1_equivalent=\"\" description=\"Bobs.\">"},
        {"12twelve", "<motionscript id=\"twelve\" flash_required=\"12\" as1_equivalent=\"\">"},
    };
    for (const auto& [name, line] : files)
        std::ofstream(home / "Motion Scripts AS3" / (std::string(name) + ".xml"))
            << line << "\n<code>x</code>\n</motionscript>\n";
    {
        // The block ends the loan before the folder is removed below, so the variable never points
        // to a folder that is gone.
        ProgramFolderLent lent(home);
        effects::ClearAS3MotionScripts();
        effects::LoadAS3MotionScripts();
        ASSERT_EQ(effects::GetMotionScriptAS3Count(), 3);
        for (int i = 0; i < 3; ++i) {
            const CMotionScriptAS3Parameters* set = effects::GetMotionScriptAS3(i);
            // The version and id put together must give the file's title, for example 12 and
            // "twelve" for 12twelve.xml. This ties each entry to its own file without relying on
            // the order of the index.
            EXPECT_EQ(std::to_string(set->GetRequiredPlayerVersion()) + set->GetDefinitionId(),
                      set->GetDefinitionName());
        }
        // The folder is read once: a file added later waits for a clear, and
        // a folder named like a definition is no definition.
        std::ofstream(home / "Motion Scripts AS3" / "9later.xml") << "<motionscript id=\"later\">\n";
        std::filesystem::create_directories(home / "Motion Scripts AS3" / "folder.xml");
        // The index is already filled, so this call doesn't look at the folder again and the count
        // stays 3.
        effects::LoadAS3MotionScripts();
        EXPECT_EQ(effects::GetMotionScriptAS3Count(), 3);
        effects::ClearAS3MotionScripts();
        effects::LoadAS3MotionScripts();
        // The three first files and 9later.xml make four; folder.xml has the right ending but is a
        // directory and isn't counted.
        EXPECT_EQ(effects::GetMotionScriptAS3Count(), 4);
        // Drops the entries made from the borrowed folder, so that a later load reads the usual
        // one.
        effects::ClearAS3MotionScripts();
    }
    std::filesystem::remove_all(home);
}

// A 3D script's fixed placeholders: the clear colour is the program's own
// code, written as it stands; the easing past the table is empty; a font
// past the list is the first.
TEST(LibraryScripts, A3dScriptFillsItsSceneAndNamedPlaceholders)
{
    namespace fs = std::filesystem;
    const fs::path home = fs::path(::testing::TempDir()) / "scene-placeholders";
    fs::remove_all(home);
    fs::create_directories(home / "3D Scripts Html5");
    // Linked in before the folder is lent, while ProgramFolder() still leads to the real fonts.
    // The font placeholders are filled from that list.
    fs::create_symlink(platform::ProgramFolder() / "Typeface Fonts", home / "Typeface Fonts");
    std::ofstream(home / "3D Scripts Html5" / "Probe.xml")
        << "<script3d id=\"probe\">\n<parameters>\n"
           "<parameter title=\"E\" type=\"EasingCombo\" default=\"0\">#easing</parameter>\n"
           "<parameter title=\"F\" type=\"TypefaceFontCombo\" default=\"0\">#typeface</parameter>\n"
           "</parameters>\n<code>\nc(#bgcolor); t(#text); e(#easing); f('#font', '#weight');</code>\n</script3d>\n";
    ProgramFolderLent lent(home);
    Html5Scene3d scene;
    scene.instance = "_1";
    scene.text = "a\"b";
    // The code has no #typeface of its own: the number picks the font that fills #font and
    // #weight. Index 1 gives gentilis normal, and 99 falls back to the first entry, gentilis bold.
    // Easing 30 is written as a bare name because it is code, while 31 has no name and leaves an
    // empty string in quotes.
    const struct {
        const char* easing;
        const char* typeface;
        const char* expected;
    } cases[] = {
        {"30", "1", "c(0x000000, 0); t(\"a\\\"b\"); e(Bounce.InOut); f('gentilis', 'normal');"},
        {"31", "99", "c(0x000000, 0); t(\"a\\\"b\"); e(\"\"); f('gentilis', 'bold');"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.easing);
        C3DHtml5Parameters set("Probe");
        set.AddNameValue("#easing", c.easing);
        set.AddNameValue("#typeface", c.typeface);
        std::string out;
        ASSERT_EQ(set.WriteHtml5With3D(out, scene), 1);
        EXPECT_EQ(out, c.expected);
    }
    fs::remove_all(home);
}

// A page script filled past the huge text buffer is told and left out; one
// that just fits is written whole.
TEST(LibraryScripts, APageScriptPastTheHugeBufferIsToldAndLeftOut)
{
    namespace fs = std::filesystem;
    const fs::path home = fs::path(::testing::TempDir()) / "huge-transition";
    fs::remove_all(home);
    fs::create_directories(home / "Transitions Html5");
    ProgramFolderLent lent(home);
    // "this.t = '" and "';" around the run of x: 12 characters.
    for (const size_t length : {size_t{40960}, size_t{40961}}) {
        SCOPED_TRACE(length);
        const std::string run(length - 12, 'x');
        std::ofstream(home / "Transitions Html5" / "Long.xml")
            << "<transition id=\"long\">\n<parameters>\n</parameters>\n<code>effect.t = '" << run
            << "';</code>\n</transition>\n";
        platform::ScopedMessageRecorder messages;
        CTransitionHtml5Parameters set("Long");
        std::string out;
        // Both lengths return 1. The script that is too long differs only in its empty output and
        // its one message.
        ASSERT_EQ(set.WriteHtml5(out, "this"), 1);
        if (length == 40960) {
            EXPECT_EQ(out, "this.t = '" + run + "';");
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(out, "");
            ASSERT_EQ(messages.shown.size(), 1u);
            // The message holds the whole filled script in front of its reason, so it is longer
            // than the script that was refused.
            EXPECT_EQ(messages.LastText(), "this.t = '" + run + "'; -- couldn't be copied in GetHugeCharPointer");
        }
    }
    fs::remove_all(home);
}

TEST_F(EffectDocumentTest, EachHtml5LibraryIndexHoldsEveryShippedDefinitionOfItsKind)
{
    for (const Html5Library& library : Html5Libraries()) {
        SCOPED_TRACE(library.folder);
        const std::vector<std::string> titles = Titles(library.folder);
        // A second load rebuilds rather than adds.
        (m_Doc.*library.load)();
        (m_Doc.*library.load)();
        ASSERT_EQ((m_Doc.*library.count)(), static_cast<int>(titles.size()));
        for (int i = 0; i < (m_Doc.*library.count)(); ++i) {
            const CMotionScriptParameters* set = library.at(m_Doc, i);
            ASSERT_TRUE(set);
            EXPECT_TRUE(library.isKind(*set)) << set->GetRuntimeClass();
            // Compares by title without relying on the order. Together with the equal counts this
            // ties the index to the folder's files.
            EXPECT_NE(std::find(titles.begin(), titles.end(), set->GetDefinitionName()), titles.end());
            std::string id;
            // Reads the id straight from the file, so the index is checked against its source and
            // not against a list kept in this test.
            ASSERT_EQ(CMotionScriptParameters::ReadDefinitionId(set->GetDefinitionPath(), id), 1);
            EXPECT_FALSE(id.empty());
            EXPECT_EQ(set->GetDefinitionId(), id);
        }
        // An index on either side of the valid range gives null.
        EXPECT_EQ(library.at(m_Doc, -1), nullptr);
        EXPECT_EQ(library.at(m_Doc, (m_Doc.*library.count)()), nullptr);
    }
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
    // Deletes two of the four indexes by hand to check that each then reports a count of zero.
    m_Doc.DeleteMotionScriptHtml5TextParameters();
    m_Doc.Delete3DHtml5Parameters();
    EXPECT_EQ(m_Doc.GetMotionScriptHtml5TextParametersCount(), 0);
    EXPECT_EQ(m_Doc.Get3DHtml5ParametersCount(), 0);
}

// Only the folder's definition files count, in name order; one that cannot
// be read is named and kept without an id; a kind without its folder has
// an empty index.
TEST_F(EffectDocumentTest, AnHtml5LibraryIndexSkipsWhatIsNoDefinitionFile)
{
    namespace fs = std::filesystem;
    const fs::path home = fs::path(::testing::TempDir()) / "html5-library-index";
    fs::remove_all(home);
    const fs::path folder = home / "Motion Scripts Html5";
    // A directory whose name ends like a definition file; it must not be counted.
    fs::create_directories(folder / "Folder.xml");
    std::ofstream(folder / "Pulse.xml") << "<effect id=\"pw-pulse\">\n</effect>\n";
    // The ending is in capitals and the file still counts as a definition.
    std::ofstream(folder / "Bounce.XML") << "<effect id=\"pw-bounce\">\n</effect>\n";
    // No id and no closing tag, yet it stays in the index with an empty id, and no message is
    // shown for it.
    std::ofstream(folder / "NoId.xml") << "<effect>\n";
    // Has a quoted value that could pass for an id, so an index that ignored the file ending would
    // show one entry too many.
    std::ofstream(folder / "readme.txt") << "\"not a definition\"\n";
    // The link's target doesn't exist, so the folder lists Lost.xml but opening it fails. That
    // gives an unreadable file without depending on access rights.
    fs::create_symlink(folder / "gone.xml", folder / "Lost.xml");
    ProgramFolderLent lent(home);

    m_Doc.LoadMotionScriptsHtml5();
    ASSERT_EQ(m_Doc.GetMotionScriptHtml5ParametersCount(), 4);
    // Sorted by name, although Pulse was created first.
    const std::pair<const char*, const char*> expected[] = {
        {"Bounce", "pw-bounce"}, {"Lost", ""}, {"NoId", ""}, {"Pulse", "pw-pulse"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m_Doc.GetMotionScriptHtml5Parameters(i)->GetDefinitionName(), expected[i].first);
        EXPECT_EQ(m_Doc.GetMotionScriptHtml5Parameters(i)->GetDefinitionId(), expected[i].second);
    }
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_EQ(m_Messages.shown[0].text, "Could not open the file " + (folder / "Lost.xml").string());

    // The lent folder has no transitions at all. That counts as an empty library and not as an
    // error, so the number of messages stays at one.
    m_Doc.LoadTransitionsHtml5();
    EXPECT_EQ(m_Doc.GetTransitionHtml5ParametersCount(), 0);
    EXPECT_EQ(m_Messages.shown.size(), 1u);
    fs::remove_all(home);
}

}  // namespace
