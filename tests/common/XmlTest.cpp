/*
 * Checks that CXmlDocument reads, walks, searches, builds and writes a tree of CXmlElement, and
 * what the user sees meanwhile. The children of an element are visited through the document, first
 * with a "first" call and then with "next" calls on the same parent, so the walk has a remembered
 * position. Values and attributes are compared in their escaped form, as they stand in the file.
 * The last tests record messages and cursor changes around Load and Save.
 */
#include "common/Xml.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"

#include <filesystem>
#include "ScratchFolder.h"

#include <gtest/gtest.h>


namespace {

// The folder comes from a macro that must expand to a string literal.
const std::string kMenuFile = std::string(PELLWICK_TEST_DATA) + "/common/menu.xml";

TEST(CXmlDocument, ReadsAMenuFileWrittenOverSeveralLines)
{
    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(kMenuFile));
    CXmlElement* root = doc.GetRoot();
    EXPECT_EQ(root->GetName(), "menu");
    EXPECT_EQ(root->GetAttribute("title"), "Script words");
    ASSERT_EQ(root->GetChildCount(), 3u);

    CXmlElement* timeline = doc.GetFirstChild(root);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->GetAttribute("name"), "Timeline");
    CXmlElement* play = doc.GetFirstChild(timeline);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetValue(), "plays   the movie") << "line breaks are gone, tabs too";
    EXPECT_EQ(play->GetAttribute("name"), "Play");
    // The name is looked for as bare text within the attributes, so "ame" is found at the end of
    // "name".
    EXPECT_EQ(play->GetAttribute("ame"), "Play") << "a plain search";
    // An attribute that is not there gives an empty text.
    EXPECT_EQ(play->GetAttribute("file"), "");
    CXmlElement* stop = doc.GetNextChild(timeline);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetAttribute("name"), "Stop");
    EXPECT_FALSE(stop->HasChildren());
    EXPECT_EQ(stop->GetValue(), "");
    EXPECT_EQ(doc.GetNextChild(timeline), nullptr);

    // Goes on after the first child of root, although the children of timeline were walked in
    // between: each parent has its own position.
    CXmlElement* sound = doc.GetNextChild(root);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetName(), "Group");
    EXPECT_EQ(sound->GetChild(0)->GetAttribute("file"), "sound/volume.txt");
    EXPECT_EQ(sound->GetParent(), root);

    // Found by name without regard to case, one after the other.
    std::vector<std::string> groups;
    // The next call is given no name; it goes on with the one from the first call.
    for (CXmlElement* g = doc.FindFirstChild(root, "GROUP"); g; g = doc.FindNextChild(root))
        groups.push_back(g->GetAttribute("name"));
    EXPECT_EQ(groups, (std::vector<std::string>{"Timeline", "Sound", "Empty"}));
    EXPECT_EQ(doc.FindFirstChild(root, "none"), nullptr);
    // After a search that found nothing, going on finds nothing either.
    EXPECT_EQ(doc.FindNextChild(root), nullptr);
}

TEST(CXmlDocument, ScannerCases)
{
    // One document serves all the cases. Each Parse replaces the tree, so the root is asked for
    // again every time.
    CXmlDocument doc;
    doc.Parse("<a><b>1</b><c/>tail</a>");
    CXmlElement* a = doc.GetRoot();
    EXPECT_EQ(a->GetValue(), "tail") << "the text after the last child";
    ASSERT_EQ(a->GetChildCount(), 2u);
    EXPECT_EQ(a->GetChild(0)->GetValue(), "1");
    EXPECT_EQ(a->GetChild(1)->GetName(), "c");
    EXPECT_FALSE(a->GetChild(1)->HasChildren());

    // A closing tag closes the current element whatever its name.
    doc.Parse("<r><x></y><z/></r>");
    // "</y>" closes x, so z becomes the second child of r and not a child of x.
    ASSERT_EQ(doc.GetRoot()->GetChildCount(), 2u);
    EXPECT_EQ(doc.GetRoot()->GetChild(1)->GetName(), "z");

    // A ">" where no tag began ends an empty tag: it is not text.
    doc.Parse("<a>x>y</a>");
    EXPECT_EQ(doc.GetRoot()->GetValue(), "xy");
    EXPECT_EQ(doc.GetRoot()->GetChildCount(), 0u);

    // Empty input still gives a root, without a name or children, so GetRoot needs no null check
    // here.
    doc.Parse("");
    EXPECT_EQ(doc.GetRoot()->GetName(), "");
    EXPECT_EQ(doc.GetRoot()->GetChildCount(), 0u);
}

TEST(CXmlDocument, WritesTheDeclarationAndOneBlankPerLevel)
{
    CXmlDocument doc;
    doc.Parse("<root/>");
    CXmlElement* root = doc.GetRoot();
    // The blanks around the name are dropped, and the value is escaped as it is stored, not only
    // when it is written. The last argument is attribute text, put into the tag as given.
    doc.AddElement(root, " leaf ", "a<b", "id=\"1\"");
    CXmlElement* branch = doc.AddElement(root, "branch");
    doc.AddElement(branch, "inner", "x");
    EXPECT_EQ(root->GetChild(0)->GetValue(), "a&lt;b");
    // An element with children has its closing tag on a line of its own, one without stays on a
    // single line, and lines end in "\r\n".
    EXPECT_EQ(doc.GetXml(),
              "<?xml version=\"1.0\"?>\r\n"
              "<root>\r\n"
              " <leaf id=\"1\">a&lt;b</leaf>\r\n"
              " <branch>\r\n"
              "  <inner>x</inner>\r\n"
              " </branch>\r\n"
              "</root>\r\n");
}

TEST(CXmlDocument, LoadFailureSaysOneFixedMessage)
{
    platform::ScopedMessageRecorder messages;
    CXmlDocument doc;
    EXPECT_FALSE(doc.Load("C:\\nowhere\\libcategories.xml"));
    EXPECT_EQ(messages.LastText(), "can't find language.xml") << "whatever the file's name";
}

TEST(CXmlDocument, SaveFailsWithoutAMessage)
{
    ScratchFolder folder;
    platform::ScopedMessageRecorder messages;
    CXmlDocument doc;
    doc.Parse("<a/>");
    // The folder "missing" was never made, so the file cannot be created. Unlike Load, Save leaves
    // it to the caller to tell the user.
    EXPECT_FALSE(doc.Save((folder.Path() / "missing" / "a.xml").string()));
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace

TEST(XmlWaitCursor, LoadAndSaveShowTheWaitCursorAndPutTheOldOneBack)
{
    platform::RecordingBackend backend;
    // Gives the document a known cursor to put back.
    platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW));
    // Drops the event of the arrow just set, so that only the changes made by Save and Load are
    // counted.
    backend.events.clear();
    CXmlDocument doc;
    const std::string path = (std::filesystem::temp_directory_path() / "pellwick-wait-cursor.xml").string();
    // The results of both calls are ignored: only the cursor matters here, and the document is
    // empty.
    doc.Save(path);
    doc.Load(path);
    std::filesystem::remove(path);
    std::vector<int> cursors;
    for (const auto& e : backend.events)
        if (e.kind == "cursor")
            cursors.push_back(e.cursorId);
    // One pair for each call: the wait cursor, then the arrow that was there before.
    EXPECT_EQ(cursors, (std::vector<int>{platform::IDC_WAIT, platform::IDC_ARROW, platform::IDC_WAIT,
                                         platform::IDC_ARROW}));
}
