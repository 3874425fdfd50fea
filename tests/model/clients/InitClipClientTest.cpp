// A clip's init actions as the movie writes them, read back by swf-parser
// and avm1-parser and played by Ruffle; the frame script stand-in compiles
// with our ActionScript compiler.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RuffleHarness.h"
#include "format/swf/ExportSwf0.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SimpleSwfDocument.h"
#include "model/DocumentHost.h"
#include "model/movie/InitClipScript.h"
#include "model/movie/ZevMovie.h"
#include "platform/Folders.h"
#include "script/avm1/Avm1Generator.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Compiles small scripts into a clip's init actions and a frame script, writes both into a
// one-frame movie, and checks the tags through a parser and the run order through a player. A
// second test needs no movie: it reads the order number that the script's directive gives the
// clip. The one version constant serves the compiler, the code generator and the movie header, so
// they cannot disagree; init action tags need SWF 6 or later.
constexpr int kVersion = 6;

// The script action as the action model will answer for it.
struct CompiledScript : CObject, CInitClipScript {
    explicit CompiledScript(std::string text) : m_Text(std::move(text)) {}
    // Falls back to -2 when the compiler reports no order, which keeps "no directive" apart from
    // the -1 of a directive without a number.
    int CompileForInitClipOrder() override
    {
        SimpleScriptDocument document(kVersion);
        CActionScriptCompiler compiler(&document);
        int order = -2;
        return compiler.GetInitClipOrder(m_Text, order) ? order : -2;
    }
    int WriteSwfActions(CExportSwf& writer) override { return Compile(m_Text, writer); }
    // Static, so that WriteMovie can compile the frame's script without an action object. A parse
    // error returns 0 before the generator is given the writer.
    static int Compile(const std::string& text, CExportSwf& writer)
    {
        SimpleScriptDocument document(kVersion);
        SimpleSwfDocument swf;
        CActionScriptCompiler compiler(&document);
        compiler.Parse(text);
        if (compiler.HasError())
            return 0;
        CExportSwf1stPass measuring;
        measuring.SetDocument(&swf);
        return GenerateFrameScript(compiler, measuring, writer, kVersion).ok ? 1 : 0;
    }
    std::string m_Text;
};

// A movie of one frame: an empty clip with id 1, the clip's init actions
// written by `clip`, then the frame's own script.
fs::path WriteMovie(CZevMovie& clip, const std::string& frameScript, const std::string& name)
{
    SimpleSwfDocument document;
    // Leaves the movie body uncompressed.
    document.compress = false;
    CExportSwf0 writer;
    writer.SetDocument(&document);
    if (!writer.Begin(kVersion))
        return {};
    writer.WriteFrameSize(document.GetMovieWidth(), document.GetMovieHeight());
    writer.WriteFrameRate(document.GetFrameRate());
    writer.WriteFrameCount(1);
    writer.WriteSetBackgroundColor(document.GetBackgroundColor());
    writer.BeginTag(kSwfTagDefineSprite);
    writer.WriteUI16(1);
    writer.WriteUI16(1);
    // A short tag header holds the code shifted left by 6 plus the length: 1 << 6 is 0x0040, code
    // 1 with no body.
    writer.WriteUI16(0x0040);  // ShowFrame
    writer.WriteUI16(0);       // End
    writer.EndTag(0);
    // Comes after the sprite's definition, whose id the init tag names, and before the frame's own
    // actions.
    clip.WriteInitClipAction(writer);
    // Writing the init actions must leave this mode at 0 again before the ordinary action tag
    // begins.
    EXPECT_EQ(writer.m_InitActionMode, 0);
    writer.BeginDoAction();
    EXPECT_TRUE(CompiledScript::Compile(frameScript, writer));
    writer.EndActionTag();
    writer.WriteShowFrame();
    writer.PatchFrameCount(1);
    writer.WriteEndTag();
    fs::path out = fs::path(platform::TempFolder()) / name;
    // An empty path tells the caller that writing failed, as it does when Begin fails.
    return writer.Finish(out.string()) == 1 ? out : fs::path();
}

TEST(InitClipClient, InitActionsRunBeforeTheFrameScript)
{
    const std::string missing = clients::MissingClients();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    CScopedDocumentHost host;
    CZevMovie clip;
    clip.AppendNewKeyFrame()->AddAction(new CompiledScript("trace(\"init\");"));
    // Must equal the sprite id that WriteMovie writes, as the init tag refers to the clip by it.
    clip.SetSwfCharacterId(1);
    const fs::path swf = WriteMovie(clip, "trace(\"frame\");", "initclip.swf");
    ASSERT_FALSE(swf.empty());

    clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::vector<std::string> types = clients::TagTypes(parsed);
    const auto init = std::find(types.begin(), types.end(), "DoInitAction");
    ASSERT_NE(init, types.end());
    // The position in types serves as an index into the tags, so TagTypes must give one entry per
    // tag in file order.
    const auto& tag = parsed.movie["tags"][init - types.begin()];
    EXPECT_EQ(tag["spriteId"], 1);
    ASSERT_FALSE(tag["decoded"].empty());
    for (const auto& action : tag["decoded"])
        EXPECT_NE(action["action"], "Error");
    // The action list has to close with its terminator.
    EXPECT_EQ(tag["decoded"].back()["action"], "End");

    clients::RuffleOptions options;
    options.frames = 2;
    options.traces = 2;
    clients::RuffleResult played = clients::RunRuffle(swf, options);
    ASSERT_TRUE(played.ran) << played.report;
    // The traces are compared as a sequence, so the right lines in the wrong order fail too.
    EXPECT_EQ(played.traces, (std::vector<std::string>{"init", "frame"})) << played.report;
    clip.DeleteContents();
}

TEST(InitClipClient, TheOrderComesFromTheInitClipDirective)
{
    CScopedDocumentHost host;
    struct Case {
        const char* script;
        int order;
    };
    for (const Case& c : {Case{"#initclip 3\ntrace(1);\n#endinitclip\n", 3},
             Case{"#initclip\ntrace(1);\n#endinitclip\n", -1}, Case{"trace(1);", -2}}) {
        // A new clip for each case, so no order is carried over from the one before.
        CZevMovie clip;
        clip.AppendNewKeyFrame()->AddAction(new CompiledScript(c.script));
        clip.ReadInitClipOrder();
        EXPECT_EQ(clip.m_InitClipOrder, c.order) << c.script;
        clip.DeleteContents();
    }
}

}  // namespace
