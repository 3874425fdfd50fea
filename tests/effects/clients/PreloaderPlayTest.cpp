// A saved document with a gradient bar preloader, exported by the program
// and played in Ruffle: the preloader's two frames come first, then the
// movie plays, and a go-to action of the movie still lands on its key frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "RuffleHarness.h"
#include "effects/Preloaders.h"
#include "model/action/ActionKinds.h"

namespace fs = std::filesystem;

class PreloaderPlay : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingPlayer(); !missing.empty())
            GTEST_SKIP() << "SWF player unavailable: " << missing;
    }
};

TEST_F(PreloaderPlay, TheMovieStartsAfterTheGradientBar)
{
    m_Doc.m_CompressSwf = 0;
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("trace(\"start \" + _currentframe + \" \" + perc);"));
    m_Doc.GetKeyFrame(0)->AddAction(new CGoToFrame(true, true, false, false, 2));
    m_Doc.GetKeyFrame(1)->AddAction(new CActionScripting("trace(\"skipped\");"));
    m_Doc.GetKeyFrame(2)->AddAction(new CActionScripting("trace(\"third \" + _currentframe);"));
    auto bar = std::make_unique<CTolvanePreloader>();
    bar->m_Display = 1;
    for (int i = 0; i < 2; ++i) {
        auto band = std::make_unique<CFilterGradientBand>();
        band->m_Color = i ? 0xFFFFFF : 0x353535;
        band->m_Position = static_cast<float>(i);
        bar->AddFirstGradientBand(std::move(band));
        auto outer = std::make_unique<CFilterGradientBand>();
        outer->m_Color = 0xE0D0D0;
        outer->m_Position = static_cast<float>(i);
        bar->AddSecondGradientBand(std::move(outer));
    }
    m_Doc.SetPreloaderEffect(std::move(bar));

    const fs::path doc = clients::ClientOutput("effects", "preloader/bar.zev");
    const fs::path swf = doc.parent_path() / "bar.swf";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", doc.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    clients::RuffleOptions options;
    options.frames = 8;
    options.traces = 2;
    const clients::RuffleResult played = clients::RunRuffle(swf, options);
    ASSERT_TRUE(played.ran) << played.report;
    EXPECT_TRUE(played.errors.empty()) << played.report;
    // The movie's first frame is the third of the file, after the loaded
    // share reached 1; its go-to skips the second key frame.
    ASSERT_EQ(played.traces.size(), 2u) << played.report;
    EXPECT_EQ(played.traces[0], "start 3 1");
    EXPECT_EQ(played.traces[1], "third 5");
}
