// The scripts filled from every shipped HTML5 definition, judged by Node:
// with the defaults and with values that try to break out of their place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../clients/ClientOutput.h"
#include "../LibraryTestSupport.h"
#include "effects/LibrarySets.h"
#include "platform/Messages.h"
#include "../../support/ClientMissing.h"

namespace {

// Fills each titled set of four HTML5 libraries into script code, writes every result to its own
// .js file and then has Node compile and run the files one by one. Three libraries go through a
// shared check that writes a plain and a hostile script per title; the 3D sets are filled once,
// with a scene. Files are gathered first and judged last.
TEST(LibraryScripts, EveryShippedHtml5DefinitionFillsToJavaScriptThatNodeParses)
{
    std::string node;
    // The first path that exists wins, since later candidates are tried only while node is empty.
    for (const char* candidate : {"/usr/bin/node", "/usr/local/bin/node", "/usr/bin/nodejs"})
        if (node.empty() && std::filesystem::exists(candidate))
            node = candidate;
    if (node.empty())
        PELLWICK_CLIENT_MISSING("node is not installed");
    platform::ScopedMessageRecorder messages;
    std::vector<std::filesystem::path> files;
    auto write = [&](const std::string& name, const std::string& code) {
        // Defined beforehand so that the check is about syntax alone.
        const std::filesystem::path path = clients::ClientOutput("effects", name + ".js");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Node reads it.
        std::ofstream(path, std::ios::binary) << "var shape1 = {};\n" << code << "\n";
        files.push_back(path);
    };
    int index = 0;
    // A failed ASSERT leaves only this lambda; the loops go on to the next title.
    auto check = [&](CMotionScriptHtml5Parameters& set, const std::string& title) {
        std::string code;
        ASSERT_EQ(set.WriteHtml5(code, "shape1"), 1) << title;
        EXPECT_EQ(code.find('\n'), std::string::npos);
        EXPECT_NE(code.find("shape1."), std::string::npos) << title;
        write("plain" + std::to_string(index), code);
        // The same set again with every value hostile.
        std::vector<effects::Replacement> values;
        ASSERT_TRUE(set.DefinitionValues(values));
        set.RemoveAllNameValues();
        for (const auto& value : values)
            set.AddNameValue(value.first, kHostile);
        std::string risky;
        ASSERT_EQ(set.WriteHtml5(risky, "shape1"), 1);
        // An HTML page ends its script element at this text even inside a string literal, which
        // Node alone would not notice.
        EXPECT_EQ(risky.find("</script>"), std::string::npos) << risky;
        // The number moves on only here, so plain0 and hostile0 belong to one title.
        write("hostile" + std::to_string(index++), risky);
    };
    for (const std::string& title : Titles("Motion Scripts Html5")) {
        CMotionScriptHtml5Parameters set(title);
        check(set, title);
    }
    for (const std::string& title : Titles("Motion Scripts Html5 Text")) {
        CMotionScriptHtml5TextParameters set(title);
        check(set, title);
    }
    for (const std::string& title : Titles("Transitions Html5")) {
        CTransitionHtml5Parameters set(title);
        check(set, title);
    }
    for (const std::string& title : Titles("3D Scripts Html5")) {
        C3DHtml5Parameters set(title);
        // The inner quotation marks would end a double-quoted literal early if they went in
        // unescaped.
        Html5Scene3d scene{"shape1", "div3d", "Hello \"world\"", 24, 30, 100, 80, 640, 480, false};
        std::string code;
        ASSERT_EQ(set.WriteHtml5With3D(code, scene), 1) << title;
        EXPECT_EQ(code.find("#text"), std::string::npos);
        write("scene" + std::to_string(index++), code);
    }
    for (const auto& file : files) {
        // Parsed and run once: a value that escaped its literal would throw.
        const auto result = clients::RunProcess({node, "-e",
            "const fs=require('fs');new Function(fs.readFileSync(process.argv[1],'utf8'))();", file.string()}, 60);
        EXPECT_EQ(result.exitCode, 0) << file << "\n" << result.err;
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

}  // namespace
