// The main window with the score test document open (the score itself not
// opened at start-up), for the timeline windows' tests.
#pragma once

#include <filesystem>

#include "../app/AppTestSupport.h"
#include "app/MainFrame.h"
#include "document/ZevDoc.h"

class ScoreDocumentTest : public AppTest {
protected:
    ScoreDocumentTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("bShowScore", 0);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
        EXPECT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev").string()));
    }
    ~ScoreDocumentTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};
