// Pick lists from XML files: labels, submenus, consecutive ids over the
// leaves only, the library's hidden categories and the effects' carried file.
#include <gtest/gtest.h>

#include <fstream>

#include "../common/ScratchFolder.h"
#include "app/menus/XmlMenu.h"
#include "platform/Messages.h"

namespace {

std::string Write(const ScratchFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = (folder.Path() / name).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the text is on disk before the caller hands the path to a reader.
    std::ofstream(path) << text;
    return path;
}

// The menu's rows, submenus as "Name>" then their rows indented.
void Rows(const ui::CMenu& menu, std::vector<std::string>& out, const std::string& indent = "") {
    for (int k = 0; k < menu.GetMenuItemCount(); ++k) {
        const auto& item = menu.GetItem(k);
        if (item.popup) {
            out.push_back(indent + item.text + ">");
            // Each level down adds two spaces, so the depth can be read from the row: "abs" lies
            // under "Math" and "h" and comes out with four spaces before it.
            Rows(*item.popup, out, indent + "  ");
        } else {
            out.push_back(indent + item.text + " " + std::to_string(item.id));
        }
    }
}

TEST(XmlMenu, ElementsBecomeItemsAndSubmenusWithConsecutiveIds) {
    ScratchFolder folder;
    // The fixture holds the different sources of a label: the name attribute ("gotoAndPlay"), the
    // element's text where the attribute is empty ("stop"), and the tag itself where there is
    // neither ("blank", "h").
    const std::string file = Write(folder, "language.xml",
                                   "<?xml version=\"1.0\"?>\n<dict>\n"
                                   " <group name=\"Movie\">\n  <f name=\"gotoAndPlay\"/>\n  <f name=\"\">stop</f>\n </group>\n"
                                   " <blank name=\"\"/>\n"
                                   " <g name=\"Math\"><h><f name=\"abs\"/></h></g>\n</dict>\n");
    CXmlMenu menu;
    ASSERT_TRUE(menu.Build(file, "name", 500));
    std::vector<std::string> rows;
    Rows(*menu.GetMenu(), rows);
    // Counting starts at the 500 given to Build and passes over "Movie", "Math" and "h", which
    // open submenus, so the four leaves take 500 to 503.
    EXPECT_EQ(rows, (std::vector<std::string>{"Movie>", "  gotoAndPlay 500", "  stop 501", "blank 502", "Math>", "  h>",
                                              "    abs 503"}));
    std::string result;
    EXPECT_TRUE(menu.TakeChoice(501, result));
    EXPECT_EQ(result, "stop");
    // 499 and 504 lie one step outside the ids in use. The text is set again in each round, so an
    // empty result shows that TakeChoice cleared it.
    for (int outside : {0, 499, 504}) {
        result = "before";
        EXPECT_FALSE(menu.TakeChoice(outside, result));
        EXPECT_EQ(result, "");
    }
}

TEST(XmlMenu, AMissingFileShowsTheReadersMessageAndAnswersNothing) {
    platform::ScopedMessageRecorder messages;
    ScratchFolder folder;
    CXmlMenu menu;
    // Not empty at the start, so the check below can tell a cleared result from an untouched one.
    std::string result = "before";
    menu.ShowAt(result, nullptr, (folder.Path() / "none.xml").string(), "name", 0, 0, 500);
    EXPECT_EQ(result, "");
    EXPECT_EQ(menu.GetMenu(), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
}

TEST(XmlMenu, TheLibraryHidesCategoriesWithTheirChildrenAndKeepsIdsAligned) {
    ScratchFolder folder;
    const std::string file = Write(folder, "libcategories.xml",
                                   "<cats><c name=\"All\" id=\"ID_LIBRARY_ALL\"/>"
                                   "<c name=\"Scripts\" id=\"ID_SCRIPTS_AS1\"><c name=\"Loops\" id=\"L\"/></c>"
                                   "<c name=\"Shapes\" id=\"ID_SHAPES\"/><c name=\"AS3\" id=\"ID_SCRIPTS_AS3\"/>"
                                   "<c name=\"Buttons\" id=\"ID_BUTTONS\"/></cats>");
    CXmlMenuLibrary library;
    // Both switches are set before Build, which leaves the entries out while it numbers the rest:
    // "Shapes" becomes 500 and "Buttons" 501, with no gap where "Scripts", "Loops" and "AS3"
    // stood.
    library.HideAllEntry();
    library.HideScriptEntries();
    ASSERT_TRUE(library.Build(file, "name", 500));
    EXPECT_EQ(library.GetItemTexts(), (std::vector<std::string>{"Shapes", "Buttons"}));
    EXPECT_EQ(library.GetItemIds(), (std::vector<std::string>{"ID_SHAPES", "ID_BUTTONS"}));
    std::string result;
    ASSERT_TRUE(library.TakeChoice(501, result));
    EXPECT_EQ(library.m_ChosenId, "ID_BUTTONS");
    // Dismissed: the chosen id stays.
    EXPECT_FALSE(library.TakeChoice(0, result));
    EXPECT_EQ(library.m_ChosenId, "ID_BUTTONS");

    // With nothing hidden the same file gives five texts for six elements, because "Scripts" opens
    // a submenu and counts through its child "Loops".
    CXmlMenuLibrary everything;
    ASSERT_TRUE(everything.Build(file, "name", 500));
    EXPECT_EQ(everything.GetItemTexts().size(), 5u);
}

TEST(XmlMenu, EffectsCarryTheFirstFileOfTheDocument) {
    ScratchFolder folder;
    const std::string file = Write(folder, "cssmenuitems.xml",
                                   "<fx><e name=\"None\"/><g name=\"Fades\" file=\"fade.css\"><e name=\"In\"/>"
                                   "<e name=\"Out\" file=\"out.css\"/></g><e name=\"Spin\" file=\"spin.css\"/></fx>");
    CXmlMenuCSSEfects effects;
    ASSERT_TRUE(effects.Build(file, "name", 500));
    EXPECT_EQ(effects.GetItemTexts(), (std::vector<std::string>{"None", "In", "Out", "Spin"}));
    // "None" comes before any file is named and gets an empty one. From "Fades" on, fade.css is
    // carried along, even past the entries that name a file of their own.
    EXPECT_EQ(effects.GetItemFiles(), (std::vector<std::string>{"", "fade.css", "fade.css", "fade.css"}));
    std::string result;
    ASSERT_TRUE(effects.TakeChoice(503, result));
    EXPECT_EQ(result, "Spin");
    EXPECT_EQ(effects.m_ChosenFile, "fade.css");
}

}  // namespace
