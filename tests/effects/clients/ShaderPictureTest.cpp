// Shader filters on a movie clip of an ActionScript 3 movie for player 10:
// the movie's script block read by the SWF parser, and Ruffle making the
// clip's instance with its filters, in order, from stand-in filter classes
// that tell their arguments. A kind whose class the class folders do not
// hold stops the export with its name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "ExportFixture.h"
#include "RuffleHarness.h"
#include "effects/LibrarySets.h"
#include "effects/ShaderFilters.h"
#include "model/effect/EffectFactory.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/StoredFolder.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace shader_pictures {

fs::path Output(const std::string& name) { return clients::ClientOutput("effects", "shaders/" + name); }

class ShaderPictures : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingClients(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF clients unavailable: " << missing);
        // The reopened document builds the kinds, as the program does.
        effects::RegisterEffectKinds();
    }
    void TearDown() override { SetEffectMaker(nullptr); }
    std::string m_ClassFolder = PELLWICK_BUILD_DIR "/resources/Bin/AS3/Classes";

    // The clip with the filters, saved, opened again and exported under `tag`.
    SwfExportResult Build(const std::string& tag, std::vector<CEffect*> filters)
    {
        m_Doc.DeleteContents();
        EXPECT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Doc.m_SwfVersion = 10;
        CShapeSprite* clip = AddClip(Main(), "clip", {0});
        NSidedShape* square = Definition(*clip->GetMovie(), "square");
        auto* record = new NSidedByFrame(square, 0xCC6633, 0, 0, 1);
        for (auto [x, y] : {std::pair{-50.0f, -50.0f}, {50.0f, -50.0f}, {50.0f, 50.0f}, {-50.0f, 50.0f}})
            record->AddLineVertex(x, y, 0);
        clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
        Place<CSpriteByFrame>(clip, 0, 200, 200);
        for (CEffect* filter : filters)
            clip->AddFilterEffectV10(filter);
        const std::string zev = Output(tag + ".zev").string();
        EXPECT_EQ(m_Doc.OnSaveDocument(zev), 1) << m_Messages.LastText();
        m_Doc.DeleteContents();
        EXPECT_EQ(m_Doc.OnOpenDocument(zev), 1) << m_Messages.LastText();
        SwfExportOptions options;
        options.classSearch.m_BuiltInClassPath = platform::StoredFolderOf(fs::path(m_ClassFolder));
        if (!options.classSearch.m_BuiltInClassPath.empty() && options.classSearch.m_BuiltInClassPath.back() == '\\')
            options.classSearch.m_BuiltInClassPath.pop_back();
        return ExportSwfMovie(m_Doc, Output(tag + ".swf").string(), options);
    }
};

TEST_F(ShaderPictures, TheClipsInstanceIsMadeWithItsFiltersInOrder)
{
    m_ClassFolder = PELLWICK_SOURCE_DIR "/tests/data/shader-classes";
    auto* key = new CKeyFilter;
    key->m_clrKey = 255;
    key->m_bPreBlur = 0;
    key->m_bInvertMask = 1;
    auto* vignet = new CVignetFilter;
    vignet->m_fStrength = 1.5f;
    const SwfExportResult result = Build("key-vignet", {key, vignet});
    ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
    const clients::ParseResult parsed = clients::ParseSwf(Output("key-vignet.swf"));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.movie["header"].value("swfVersion", 0), 10);
    bool bound = false;
    for (const auto& tag : parsed.movie["tags"])
        if (tag.value("type", "") == "SymbolClass")
            for (const auto& symbol : tag["symbols"])
                bound = bound || symbol.value("name", "") == "zq.instances.clip";
    EXPECT_TRUE(bound) << parsed.movie.dump().substr(0, 3000);
    std::vector<clients::BatchMovie> batch(1);
    batch[0].swf = Output("key-vignet.swf");
    batch[0].options.traces = 3;
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    ASSERT_EQ(results.size(), 1u);
    // The stand-ins carry no shader, which the player cannot apply: the
    // constructions and their arguments are what is judged here.
    EXPECT_EQ(results[0].traces,
              (std::vector<std::string>{"KeyFilter 255 0.4 1 0 false true", "VignetFilter 1.5", "sized to clip"}))
        << results[0].report;
}

TEST_F(ShaderPictures, AKindWithoutItsClassStopsTheExportNamingIt)
{
    m_ClassFolder = PELLWICK_SOURCE_DIR "/tests/data/shader-classes";
    for (const char* tag : {"$def$", "$htf$", "$pzf$", "$rff$", "$slf$", "$shf$", "$skf$", "$trf$", "$zmf$"}) {
        SCOPED_TRACE(tag);
        CEffect* filter = effects::CreateFilterEffectV10(tag);
        ASSERT_TRUE(filter);
        std::string className;
        filter->GetScriptClassName(className);
        fs::remove(Output("missing.swf"));
        const SwfExportResult result = Build("missing", {filter});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.problem.find("zq.filters." + className + " is not in the class folders"), std::string::npos)
            << result.problem;
        EXPECT_FALSE(fs::exists(Output("missing.swf"))) << "no half-written movie";
    }
}

}  // namespace shader_pictures
