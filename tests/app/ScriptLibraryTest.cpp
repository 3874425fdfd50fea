#include "AppTestSupport.h"

#include "platform/Resources.h"
#include "resource.h"

namespace {

std::string ScriptFile(const std::string& keywords, const std::string& code)
{
    return "<?xml version=\"1.0\"?>\n<script description=\"d\" author=\"a\" keywords=\"" + keywords +
           "\">\n<parameters><parameter description=\"p\">1</parameter></parameters>\n<code>" + code +
           "</code></script>\n";
}

class ScriptLibraryTest : public AppTest {
protected:
    void Add(const std::string& path, const std::string& text) { scratch.Write("Bin/AS3/Script library/" + path, text); }
};

TEST(ScriptKeywordsTest, SplitsTrimsAndKeepsAHundred)
{
    EXPECT_EQ(SplitScriptKeywords("a,,b, c"), (std::vector<std::string>{"a", "", "b", "c"}));
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += (i ? "," : "") + std::to_string(i);
    const auto pieces = SplitScriptKeywords(many);
    ASSERT_EQ(pieces.size(), 100u);
    EXPECT_EQ(pieces.back(), "99");
}

TEST_F(ScriptLibraryTest, ReadsTheTreeAndTheIndex)
{
    Add("b folder/Second.xml", ScriptFile("x", "trace(2);"));
    Add("A folder/First.xml", ScriptFile("a,,b, c", "trace(1);"));
    Add("A folder/No code.xml", ScriptFile("gone", ""));
    Add("A folder/Broken.xml", "<script><code>x</script>");
    std::filesystem::create_directories(scratch.Path() / "Bin/AS3/Script library/Empty");
    app.LoadScriptLibrary();
    app.LoadScriptLibrary();

    ASSERT_EQ(app.GetScriptLibraryRootCount(), 3);
    const CScriptLibraryTreeItem* first = app.GetScriptLibraryRootAt(0);
    EXPECT_EQ(first->m_Name, "A folder");
    ASSERT_EQ(first->GetChildCount(), 1);
    const auto* file = static_cast<const CScriptLibraryFile*>(first->GetChildAt(0));
    EXPECT_EQ(file->m_Title, "First");
    EXPECT_EQ(file->m_Code, "trace(1);");
    EXPECT_EQ(file->m_Description, "d");
    EXPECT_EQ(app.GetScriptLibraryRootAt(1)->m_Name, "b folder");
    EXPECT_TRUE(app.GetScriptLibraryRootAt(2)->IsFolder());
    EXPECT_EQ(app.GetScriptLibraryRootAt(2)->GetChildCount(), 0);

    ASSERT_EQ(app.m_ScriptLibraryIndex.size(), 5u);
    EXPECT_EQ(app.m_ScriptLibraryIndex[1].m_Keyword, "");
    EXPECT_EQ(app.m_ScriptLibraryIndex[3].m_Keyword, "c");
    EXPECT_EQ(app.m_ScriptLibraryIndex[3].m_File, file);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText().rfind("Broken.xml " + platform::LoadString(IDS_XML_ERROR), 0), 0u);
}

TEST_F(ScriptLibraryTest, ExternalEntitiesAreNotRead)
{
    scratch.Write("secret.txt", "top secret");
    const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY x SYSTEM \"file://" +
                             (scratch.Path() / "secret.txt").string() +
                             "\">]>\n<script keywords=\"k\"><code>a&x;b</code></script>\n";
    ScriptLibraryEntry entry;
    std::string error;
    ParseScriptLibraryText(text, entry, error);
    EXPECT_EQ(entry.code.find("top secret"), std::string::npos);
}

}  // namespace

TEST_F(ScriptLibraryTest, EachFolderIsWalkedOnceWhateverLinksLeadBackToIt)
{
    Add("Loop/Only.xml", ScriptFile("k", "trace(1);"));
    const std::filesystem::path library = scratch.Path() / "Bin/AS3/Script library";
    // A link to the folder itself and one to the library: without a check by
    // device and inode the walk never ends.
    std::filesystem::create_directory_symlink(".", library / "Loop" / "Again");
    std::filesystem::create_directory_symlink(library, library / "Loop" / "Up");
    app.LoadScriptLibrary();
    ASSERT_EQ(app.GetScriptLibraryRootCount(), 1);
    const CScriptLibraryTreeItem* loop = app.GetScriptLibraryRootAt(0);
    // The links are listed as folders, each empty: their places were seen.
    ASSERT_EQ(loop->GetChildCount(), 3);
    for (int i = 0; i < loop->GetChildCount(); ++i) {
        if (loop->GetChildAt(i)->IsFolder()) {
            EXPECT_EQ(loop->GetChildAt(i)->GetChildCount(), 0);
        }
    }
    EXPECT_EQ(app.m_ScriptLibraryIndex.size(), 1u);
}
