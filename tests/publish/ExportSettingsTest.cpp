// What the export settings window stores in the document.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "publish/ExportSettings.h"

TEST(ExportSettings, QualityTextAndVersionList)
{
    const struct {
        const char* text;
        int quality;
    } qualities[] = {{"75", 75}, {"150", 100}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"", 0}, {" 60", 60},
                     {"99999999999999999999", 100}, {"80%", 80}};
    for (const auto& c : qualities)
        EXPECT_EQ(publish::ParseJpegQuality(c.text), c.quality) << c.text;

    const int versions[] = {-1, 5, 6, 7, 8, 9, 10, 16};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(publish::VersionOfIndex(i), versions[i]);
        EXPECT_EQ(publish::IndexOfVersion(versions[i]), i);
    }
    // The recommended minimum of older documents shows as automatic.
    EXPECT_EQ(publish::IndexOfVersion(-2), 0);
}

class ExportSettingsDoc : public PublishFixture {};

// The window's values go back unchanged when nothing was edited; every
// setting lands in its own document member.
TEST_F(ExportSettingsDoc, ReadAndApply)
{
    m_Doc.m_SwfVersion = -2;
    m_Doc.SetModifiedFlag(0);
    publish::ExportSettings s = publish::ReadExportSettings(m_Doc);
    EXPECT_FALSE(publish::ApplyExportSettings(m_Doc, s));
    EXPECT_EQ(m_Doc.m_SwfVersion, -2);
    EXPECT_TRUE(m_Doc.IsModified());

    s.jpegQuality = "150";
    s.skinQualityIndex = 1;
    s.wavBitsIndex = 3;
    s.versionIndex = 4;
    s.placementIndex = 1;
    s.loop = 1;
    s.localSecurityIndex = 1;
    s.alphaIndex = 1;
    s.transitionsImage = 1;
    s.flashVars = "a=1&b=2";
    s.swfFolder = "swf";
    s.mobileViewport = 0;
    s.embedIndex = 1;
    EXPECT_TRUE(publish::ApplyExportSettings(m_Doc, s));
    EXPECT_EQ(m_Doc.m_JpegQuality, 100);
    EXPECT_EQ(m_Doc.m_AdvancedJpegQuality, 85);
    EXPECT_EQ(m_Doc.m_WavBits, 5);
    EXPECT_EQ(m_Doc.m_SwfVersion, 8);
    EXPECT_EQ(m_Doc.m_LoadFirst, 0);
    EXPECT_EQ(m_Doc.m_Loop, 1);
    EXPECT_EQ(m_Doc.m_LocalPlaybackSecurity, 1);
    EXPECT_EQ(m_Doc.m_AdvancedQualityFlag, 1);
    EXPECT_EQ(m_Doc.m_AdvancedExportFlag, 1);
    EXPECT_EQ(m_Doc.m_FlashVars, "a=1&b=2");
    EXPECT_EQ(m_Doc.m_SwfSubfolder, "swf");
    EXPECT_EQ(m_Doc.m_MetaViewport, 0);
    EXPECT_EQ(m_Doc.m_EmbedScript, 1);

    // Read back, the window shows what was stored.
    const publish::ExportSettings again = publish::ReadExportSettings(m_Doc);
    EXPECT_EQ(again.jpegQuality, "100");
    EXPECT_EQ(again.skinQualityIndex, 1);
    EXPECT_EQ(again.versionIndex, 4);
    EXPECT_EQ(again.placementIndex, 1);
    EXPECT_FALSE(publish::ApplyExportSettings(m_Doc, again));

    // Back to automatic is a change from a fixed version.
    s.versionIndex = 0;
    EXPECT_TRUE(publish::ApplyExportSettings(m_Doc, s));
    EXPECT_EQ(m_Doc.m_SwfVersion, -1);
}
