// The skin folders read into records: key files (a sign and blanks allowed,
// a non-number 0, lines that are no key passed over), display names from the
// first line, pictures by their extension in any case, texts joined by
// CR LF, and a line past the reading buffer ending its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/ScratchFolder.h"
#include "model/shape/component/ComponentSkins.h"
#include "platform/StoredFolder.h"

namespace {

std::string Program(const ScratchFolder& scratch)
{
    std::string folder = platform::StoredFolderOf(scratch.Path());
    folder.pop_back();
    return folder;
}

TEST(ComponentSkins, MediaPlayerStylesTakeTheirKeysNamesScriptsAndPictures)
{
    ScratchFolder scratch;
    scratch.Write("Bin/media player/Blue/name.txt", "Deep blue\r\nsecond line\r\n");
    scratch.Write("Bin/media player/Blue/info.txt", "minw\n  -40\nnote\nmaxw\nwide\npl\n+1\naudvid\n1\nfd");
    scratch.Write("Bin/media player/Blue/load.as", "a();\r\nb();\r\n");
    scratch.Write("Bin/media player/Blue/face.PNG", "picture");
    scratch.Write("Bin/media player/Blue/back.gif", "picture");
    scratch.Write("Bin/media player/Blue/readme.bmp", "not a picture");
    scratch.Write("Bin/media player/Blue/sub/ignored.png", "in a subfolder");
    scratch.Write("Bin/media player/Plain/name.txt", std::string(3000, 'x'));
    scratch.Write("Bin/media player/Dark.Glass/load.as", "\r\n\r\nplay();\r\n\r\nstop();\r\n");
    scratch.Write("Bin/media player/Dark.Glass/play.png", "picture");
    const auto styles = ReadMediaPlayerStyles(Program(scratch));
    ASSERT_EQ(styles.size(), 3u);
    const CMediaPlayerStyle& blue = *styles[0];
    EXPECT_EQ(blue.m_Name, "Blue");
    EXPECT_EQ(blue.m_DisplayName, "Deep blue");
    EXPECT_EQ(blue.m_LoadScript, "a();\r\nb();");
    EXPECT_EQ(blue.m_bSizeLimits, 1);
    EXPECT_EQ(blue.m_nMinWidth, -40);
    EXPECT_EQ(blue.m_nMaxWidth, 0);  // "wide" is no number
    EXPECT_EQ(blue.m_bPlaylist, 1);
    EXPECT_EQ(blue.m_nMediaKinds, 1);
    EXPECT_EQ(blue.m_bFrequencyData, 0);  // a key without its value line
    EXPECT_EQ(blue.m_nMinHeight, 100);
    EXPECT_EQ(blue.m_nMaxHeight, 400);
    const std::string folder = Program(scratch) + "\\Bin\\media player\\Blue\\";
    EXPECT_EQ(blue.m_Images, (std::vector<std::string>{folder + "back.gif", folder + "face.PNG"}));
    // A folder is known by its title; its load script loses the empty lines
    // before its first text and its last line end, the others stay.
    const CMediaPlayerStyle& dark = *styles[1];
    EXPECT_EQ(dark.m_Name, "Dark");
    EXPECT_EQ(dark.m_LoadScript, "play();\r\n\r\nstop();");
    EXPECT_EQ(dark.m_Images,
              (std::vector<std::string>{Program(scratch) + "\\Bin\\media player\\Dark.Glass\\play.png"}));
    const CMediaPlayerStyle& plain = *styles[2];
    EXPECT_EQ(plain.m_DisplayName, std::string(2559, 'x'));
    EXPECT_EQ(plain.m_bSizeLimits, 0);
    EXPECT_EQ(plain.m_nMediaKinds, 3);
}

TEST(ComponentSkins, ComponentSkinsHoldOneRecordPerKindFolder)
{
    ScratchFolder scratch;
    scratch.Write("Bin/AS3/Skins/Azure/name.txt", "Azure sky");
    scratch.Write("Bin/AS3/Skins/Azure/info.txt", "swfv\n10\ncolors\n2");
    scratch.Write("Bin/AS3/Skins/Azure/Button/setup.as", "init(w, h);\n");
    scratch.Write("Bin/AS3/Skins/Azure/Button/imports.as", "import a.*;\nimport b.*;");
    scratch.Write("Bin/AS3/Skins/Azure/Button/size.txt", "maxh\n50");
    scratch.Write("Bin/AS3/Skins/Azure/Button/imagelist.txt", "Button\\up.png\n\nButton\\down.png\n");
    scratch.Write("Bin/AS3/Skins/Azure/ScrollBar/size.txt", "minw\n12");
    const auto skins = ReadComponentSkins(Program(scratch));
    ASSERT_EQ(skins.size(), 1u);
    const CAS3ComponentSkin& azure = *skins[0];
    EXPECT_EQ(azure.m_Name, "Azure");
    EXPECT_EQ(azure.m_DisplayName, "Azure sky");
    EXPECT_EQ(azure.m_nFlashVersion, 10);
    EXPECT_EQ(azure.m_nColors, 2);
    EXPECT_EQ(azure.m_RootFolder, Program(scratch) + "\\Bin\\AS3\\Skins\\");
    ASSERT_EQ(azure.GetComponentCount(), 2);
    const CAS3ComponentInfo* button = azure.FindComponent("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_pSkin, &azure);
    EXPECT_EQ(button->m_SetupScript, "init(w, h);");
    EXPECT_EQ(button->m_ImportsScript, "import a.*;\r\nimport b.*;");
    EXPECT_EQ(button->m_EventsScript, "");
    EXPECT_EQ(button->m_bSizeLimits, 0);
    EXPECT_EQ(button->m_nMaxHeight, 50);
    EXPECT_EQ(button->m_Images, (std::vector<std::string>{"Button\\up.png", "Button\\down.png"}));
    const CAS3ComponentInfo* bar = azure.FindComponent("ScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_bSizeLimits, 1);
    EXPECT_EQ(bar->m_nMinWidth, 12);
    EXPECT_EQ(azure.FindComponent("scrollbar"), nullptr);
}

// Files are taken by their exact names; one that is there but cannot be
// read (here a folder of that name) is given back to be told, and the
// rest of the skin is still read.
TEST(ComponentSkins, NamesAreExactAndAnUnreadableFileIsTold)
{
    ScratchFolder scratch;
    scratch.Write("Bin/AS3/Skins/Azure/Name.txt", "wrong case");
    scratch.Write("Bin/AS3/Skins/Azure/Button/Setup.as", "wrong();");
    scratch.Write("Bin/AS3/Skins/Azure/Button/events.as", "on();\r\n");
    scratch.Write("Bin/AS3/Skins/Azure/Button/imports.as/inside.txt", "a folder, not a file");
    std::vector<std::string> unreadable;
    const auto skins = ReadComponentSkins(Program(scratch), &unreadable);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]->m_DisplayName, "");
    const CAS3ComponentInfo* button = skins[0]->FindComponent("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_SetupScript, "");
    EXPECT_EQ(button->m_ImportsScript, "");
    EXPECT_EQ(button->m_EventsScript, "on();");
    EXPECT_EQ(unreadable, (std::vector<std::string>{Program(scratch) + "\\Bin\\AS3\\Skins\\Azure\\Button\\imports.as"}));
}

TEST(ComponentSkins, AMissingFolderGivesNone)
{
    ScratchFolder scratch;
    EXPECT_TRUE(ReadMediaPlayerStyles(Program(scratch)).empty());
    EXPECT_TRUE(ReadComponentSkins(Program(scratch)).empty());
}

}  // namespace
