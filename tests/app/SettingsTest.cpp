/*
 * Checks how stored settings become the program's values and how they are written back. A test
 * fills the store, sometimes sets the screen size or the system version, calls ReadSettings and
 * then looks at the app object. ReadFrameSettings fills the main window's state separately, and
 * ApplyLibraryPathDefaults comes after ReadSettings because it completes paths read there. Some
 * tests build a further CZevApp on the same store to see a first read again.
 */
#include "AppTestSupport.h"

#include "common/WindowsVersion.h"
#include "model/MainFrameState.h"

namespace {

using SettingsTest = AppTest;

TEST_F(SettingsTest, EmptyStoreGivesTheDefaults)
{
    app.ReadSettings();
    const AppSettings& s = app.Settings();
    EXPECT_EQ(s.nSkillLevel, 6196);
    EXPECT_EQ(app.m_DefaultMovieWidth, 550);
    EXPECT_EQ(app.m_DefaultMovieHeight, 300);
    EXPECT_EQ(app.m_DefaultFrameRate, 16);
    EXPECT_EQ(app.m_DefaultTweens, 6);
    EXPECT_EQ(s.nIconSize, 1);
    EXPECT_EQ(s.nIconColumns, 0);
    EXPECT_EQ(s.nTweenUnit, 1);
    EXPECT_EQ(app.m_bAnimationMissingMsg, 1);
    EXPECT_EQ(app.m_bShowScenesIcons, 0);
    EXPECT_FLOAT_EQ(app.m_ToolPaletteSize, 160.0f);
    // The default place is counted from the right edge of the current screen: a width of 1920
    // gives 1640. The score window is placed from the bottom in the same way.
    EXPECT_EQ(s.nXPropertyDlg, platform::GetSystemMetrics(platform::SM_CXFULLSCREEN) - 280);
    EXPECT_EQ(s.nYScoreDlg, platform::GetSystemMetrics(platform::SM_CYFULLSCREEN) - 185);
    EXPECT_TRUE(messages.shown.empty());
}

// One stored number with the level and the scenes icon flag that reading it must give.
struct LevelCase {
    uint32_t stored;
    int level;
    int scenesIcons;
};

class StoredLevelTest : public AppTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StoredLevelTest, OldLevelsStartInTheHtml5Level)
{
    SetNumber("nSkillLevel", GetParam().stored);
    app.ReadSettings();
    EXPECT_EQ(app.Settings().nSkillLevel, GetParam().level);
    EXPECT_EQ(app.m_bShowScenesIcons, GetParam().scenesIcons);
}

// 33096, 773 and 33095 are moved to 6196, while 779 and 6268 are kept; of these five only 6268
// turns the icons on. The test names come from the stored number, so the numbers have to differ.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLevelTest,
                         ::testing::Values(LevelCase{33096, 6196, 0}, LevelCase{773, 6196, 0},
                                           LevelCase{33095, 6196, 0}, LevelCase{779, 779, 0},
                                           LevelCase{6268, 6268, 1}),
                         [](const auto& info) { return "Stored" + std::to_string(info.param.stored); });

TEST_F(SettingsTest, ClampsAndPresenceRules)
{
    SetText("bGrid", "1");  // the wrong type counts as absent
    // Values out of range are not cut to the nearest accepted one: spacing 5 becomes 1 although 2
    // is accepted, and size 7 becomes 0 although 1 is.
    SetNumber("nIconSpacing", 5);
    SetNumber("nIconSize", 7);
    SetNumber("bAnimationMissing", 0);
    SetNumber("bViewSprites", 1);
    app.ReadSettings();
    app.ReadFrameSettings();
    EXPECT_EQ(app.MainFrame().State().m_bGrid, 0);
    EXPECT_EQ(app.Settings().nIconSpacing, 1);
    EXPECT_EQ(app.Settings().nIconSize, 0);
    // nIconSize was there, so nIconColumns defaults to 1.
    EXPECT_EQ(app.Settings().nIconColumns, 1);
    EXPECT_EQ(app.m_bAnimationMissingMsg, 0);
    // Nothing is stored for this unit, yet it is 0 here and 1 with an empty store, so its default
    // depends on what else is stored.
    EXPECT_EQ(app.Settings().nTweenUnit, 0);
    EXPECT_FLOAT_EQ(app.m_ToolPaletteSize, 130.0f);
}

TEST_F(SettingsTest, OpenGlDefaultsOnOnlyOnNtAfterVersion4)
{
    struct Case {
        uint32_t platformId, major;
        int enabled;
    };
    for (const Case c : {Case{VER_PLATFORM_WIN32_NT, 5, 1}, Case{VER_PLATFORM_WIN32_NT, 4, 0},
                         Case{VER_PLATFORM_WIN32_WINDOWS, 5, 0}}) {
        OSVERSIONINFOEX record{};
        record.dwPlatformId = c.platformId;
        record.dwMajorVersion = c.major;
        // The record is declared before this object, so it outlives the object that was given its
        // address.
        ScopedSystemVersion system(&record);
        CZevApp fresh;
        fresh.ReadSettings();
        EXPECT_EQ(fresh.Settings().bEnableOpenGL, c.enabled) << c.platformId << " " << c.major;
        // A stored value wins whatever the system.
        SetNumber("bEnableOpenGL", 1 - c.enabled);
        fresh.ReadSettings();
        EXPECT_EQ(fresh.Settings().bEnableOpenGL, 1 - c.enabled);
        // Without this the next case would read the stored value instead of its system's default.
        registry.DeleteEntry(kSettingsKey, "bEnableOpenGL");
    }
    CWindowsVersion::Init();
}

TEST_F(SettingsTest, ToolPaletteSizeFollowsIconSizeAndSpacing)
{
    SetNumber("nIconSize", 1);
    SetNumber("nIconSpacing", 2);
    app.ReadSettings();
    // With the same icon size the empty store gives 160, so spacing 2 adds 10.
    EXPECT_FLOAT_EQ(app.m_ToolPaletteSize, 170.0f);
    EXPECT_DOUBLE_EQ(app.PaletteDpi(), 170.0);
}

TEST_F(SettingsTest, NarrowScreenUsesSmallIcons)
{
    // The screen width has to be set before the read, because the icon size is chosen there. On
    // the fixture's usual screen the size is 1.
    platform::SetSystemMetric(platform::SM_CXFULLSCREEN, 1024);
    app.ReadSettings();
    EXPECT_EQ(app.Settings().nIconSize, 0);
}

TEST_F(SettingsTest, PalettePositionsFitTheScreenWhenAsked)
{
    platform::SetSystemMetric(platform::SM_CXFULLSCREEN, 1920);
    platform::SetSystemMetric(platform::SM_CYFULLSCREEN, 1000);
    // Positions beyond the screen are pulled back by a margin: 1920 - 50 = 1870 for the property
    // window, 1920 - 30 = 1890 for the tools and 1000 - 50 = 950 for the score window.
    SetNumber("nXPropertyDlg", 5000);
    SetNumber("nXToolsDlg", 5000);
    SetNumber("nYScoreDlg", 5000);
    // The store holds unsigned numbers, so -40 goes in as 4294967256 and is read back as signed.
    // With the limit on it becomes 0.
    SetNumber("nYFillDlg", static_cast<uint32_t>(-40));
    app.ReadSettings();
    EXPECT_EQ(app.Settings().nXPropertyDlg, 1870);
    EXPECT_EQ(app.Settings().nXToolsDlg, 1890);
    EXPECT_EQ(app.Settings().nYScoreDlg, 950);
    EXPECT_EQ(app.Settings().nYFillDlg, 0);

    CZevApp unlimited;
    SetNumber("bLimitCheckPopups", 0);
    unlimited.ReadSettings();
    EXPECT_EQ(unlimited.Settings().nXPropertyDlg, 5000);
    EXPECT_EQ(unlimited.Settings().nYFillDlg, -40);
}

TEST_F(SettingsTest, EditorsPairUpToTheShorterList)
{
    // The third name has no path beside it, so two editors remain, and position 1 joins Two with
    // /opt/two.
    SetList("AudEditors", {"One", "Two", "Three"});
    SetList("AudEditorLocs", {"/opt/one", "/opt/two"});
    SetList("ImgEditors", {"Paint"});  // no paths: no image editors
    SetList("SharedClassPaths", {"/src/a", "/src/b"});
    app.ReadSettings();
    ASSERT_EQ(app.GetAudioEditorCount(), 2);
    EXPECT_EQ(app.GetAudioEditorAt(1)->m_Name, "Two");
    EXPECT_EQ(app.GetAudioEditorAt(1)->m_Path, "/opt/two");
    EXPECT_EQ(app.GetImageEditorCount(), 0);
    EXPECT_EQ(app.m_SharedClassPaths, (std::vector<std::string>{"/src/a", "/src/b"}));
}

TEST_F(SettingsTest, FrameValuesAndTheViewOffsetClamp)
{
    // Each offset is held between -300 and 300, so 900 becomes 300 and -900 becomes -300.
    SetNumber("nViewOffsetX", 900);
    SetNumber("nViewOffsetY", static_cast<uint32_t>(-900));
    SetNumber("nFillColorDef", 0x123456);
    app.ReadSettings();
    app.ReadFrameSettings();
    const CMainFrameState& f = app.MainFrame().State();
    EXPECT_EQ(f.m_ptViewOffsetX, 300);
    EXPECT_EQ(f.m_ptViewOffsetY, -300);
    EXPECT_EQ(f.m_nFillColorDef, 0x123456u);
    EXPECT_EQ(f.m_crUnselectedPoint, 0x333333u);
}

TEST_F(SettingsTest, LibraryFoldersFallBackToTheProgramFolder)
{
    SetText("Clip Art Path", "D:\\Art");
    SetText("Insert Movie Path", "C:\\Mo?vies?");
    app.ReadSettings();
    app.ApplyLibraryPathDefaults();
    // No "Last Version": the stored library paths are another version's.
    EXPECT_EQ(app.Settings().ClipArtPath, app.m_ProgramFolder + "\\Clip Art");
    EXPECT_EQ(app.Settings().WebInterfacesPath, app.m_ProgramFolder + "\\Web Interfaces");
    // The question marks are removed. This path is kept without a stored version, unlike the clip
    // art path above.
    EXPECT_EQ(app.Settings().InsertMoviePath, "C:\\Movies");

    CZevApp same;
    same.m_ProgramFolder = app.m_ProgramFolder;
    // With this entry in the store the second app keeps the stored clip art path. It was given the
    // same program folder, so only the entry makes the difference.
    SetText("Last Version", "7.0");
    same.ReadSettings();
    same.ApplyLibraryPathDefaults();
    EXPECT_EQ(same.Settings().ClipArtPath, "D:\\Art");
}

TEST_F(SettingsTest, WritesTheKeptValuesInTheirOrder)
{
    SetNumber("nMovieWidth", 800);  // read, never written back
    app.ReadSettings();
    app.MainFrame().OpenObjectsList();
    app.Settings().nMouseWheel = 2;
    app.WriteSettings();
    // nMovieWidth was stored first and so comes first among the names; WriteSettings adds its own
    // list behind it.
    std::vector<std::string> expected = {"nMovieWidth"};
    expected.insert(expected.end(), CZevApp::SavedSettingNames().begin(), CZevApp::SavedSettingNames().end());
    EXPECT_EQ(StoredNames(), expected);
    EXPECT_EQ(CZevApp::SavedSettingNames().size(), 33u);
    uint32_t value = 0;
    // The flag is written from the windows as they are now: the objects list was opened above, so
    // this is 1.
    ASSERT_TRUE(registry.ReadDWord(kSettingsKey, "bShowShapes", value));
    EXPECT_EQ(value, 1u);
    ASSERT_TRUE(registry.ReadDWord(kSettingsKey, "bShowScore", value));
    EXPECT_EQ(value, 0u);  // the score window is not open now
    ASSERT_TRUE(registry.ReadDWord(kSettingsKey, "nMouseWheel", value));
    EXPECT_EQ(value, 2u);
}

}  // namespace
