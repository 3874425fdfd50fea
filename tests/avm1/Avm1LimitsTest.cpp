/*
 * Checks that blocks too long for a 16-bit size or jump give an error instead of bytes.
 */
#include "Avm1TestSupport.h"

#include <gtest/gtest.h>

using avm1_test::Compile;

namespace {

// Statements enough to pass the 64 KB a 16-bit size or jump can span.
std::string ManyStatements()
{
    // Each statement takes 31 bytes: two 10-byte pushes of the name, an 8-byte number and three
    // one-byte actions. 6000 of them make 186,000, far above 65,535.
    std::string body;
    for (int i = 0; i < 6000; ++i)
        body += "total = total + " + std::to_string(100000 + i) + ";\n";
    return body;
}

}  // namespace

TEST(Avm1Limits, BodiesBeyondSixteenBitsAreRefusedNotWrittenCorrupt)
{
    const std::string cases[] = {
        "function f() {\n" + ManyStatements() + "}\n",
        "if (go) {\n" + ManyStatements() + "}\n",
        "while (go) {\n" + ManyStatements() + "}\n",
        "with (o) {\n" + ManyStatements() + "}\n",
        "try {\n" + ManyStatements() + "} finally { done = 1; }\n",
    };
    for (const std::string& script : cases) {
        std::string result = Compile(script);
        EXPECT_EQ(result.rfind("error: The script is too long", 0), 0u) << script.substr(0, 20);
    }
    // A short body still compiles.
    EXPECT_EQ(Compile("function f() { total = total + 1; }").rfind("error", 0), std::string::npos);
}
