// What the XML writer makes, checked by an XML parser nobody here wrote.
#include "common/Xml.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "../../support/ClientMissing.h"

namespace {

// Runs xmllint --noout on the file and gives its exit status; -1 when
// xmllint is missing.
int XmlLint(const std::filesystem::path& file)
{
    std::string path = file.string();
    char program[] = "xmllint";
    char noout[] = "--noout";
    char* argv[] = {program, noout, path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

TEST(CXmlDocument, WhatItWritesIsWellFormedForXmllint)
{
    ScratchFolder folder;
    CXmlDocument doc;
    doc.Parse("<menu/>");
    CXmlElement* root = doc.GetRoot();
    CXmlElement* item = doc.AddElement(root, "item", "Tom & Jerry <3", nullptr);
    item->SetAttribute("name", "say \"hi\" <now> & then");
    item->SetAttribute("file", "a&b.txt");
    // Attribute texts given raw, as a caller or a sloppy file may have them.
    doc.AddElement(root, "raw", nullptr, "name=\"a & b < c\" title='single \"quoted\"' bare=value flag");
    doc.AddElement(root, "kept", nullptr, "name=\"already &amp; escaped &#38;\"");

    auto file = folder.Path() / "menu.xml";
    ASSERT_TRUE(doc.Save(file.string()));
    std::string written = ScratchFolder::Read(file);
    EXPECT_NE(written.find("name=\"say &quot;hi&quot; &lt;now&gt; &amp; then\""), std::string::npos) << written;
    EXPECT_NE(written.find("name=\"a &amp; b &lt; c\""), std::string::npos) << written;
    EXPECT_NE(written.find("name=\"already &amp; escaped &#38;\""), std::string::npos) << written;

    // Read back by our own reader: the same tree.
    CXmlDocument again;
    ASSERT_TRUE(again.Load(file.string()));
    ASSERT_EQ(again.GetRoot()->GetChildCount(), 3u);
    EXPECT_EQ(again.GetRoot()->GetChild(0)->GetValue(), "Tom &amp; Jerry &lt;3");
    EXPECT_EQ(again.GetRoot()->GetChild(0)->GetAttribute("file"), "a&amp;b.txt");

    int lint = XmlLint(file);
    if (lint < 0)
        PELLWICK_CLIENT_MISSING("xmllint is not installed (Debian package libxml2-utils); the well-formedness check did not run");
    EXPECT_EQ(lint, 0) << written;
}

}  // namespace
