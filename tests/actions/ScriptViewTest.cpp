// The script view's colouring of lines: the blocks each line gets and the
// state it hands to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/ScriptView.h"

namespace script_view {

// "position:colour" of each block, blanks between.
std::string Blocks(const CScriptView& view, unsigned& state, const std::string& line)
{
    std::vector<CScriptView::TextBlock> blocks;
    // The state goes in and is overwritten with the result, so a caller that keeps one variable
    // can feed lines in order, each starting where the last one stopped.
    state = view.ParseLine(state, line.data(), static_cast<int>(line.size()), &blocks);
    std::string out;
    for (const auto& b : blocks)
        out += (out.empty() ? "" : " ") + std::to_string(b.m_nCharPos) + ":" + std::to_string(b.m_nColorIndex);
    return out;
}

TEST(ScriptView, LinesGetTheirBlocksAndPassTheirStateOn)
{
    struct Case {
        const char* name;
        bool as3;
        std::vector<std::string> lines;
        // The list is compared whole, so each entry of lines needs its own entry here, an empty
        // string for a line that gets no blocks.
        std::vector<std::string> blocks;  // per line
        unsigned end;                     // the state after the last line
    };
    // Neighbouring blocks may share a colour, so the rows pin where blocks start and not just what
    // is seen. In the numbers row 0x1F and 1e5 get colour 8, while 0X1F, 12a and a bare 0x stay at
    // 2; 1.5 starts at 21 and splits at its dot into 21:8 22:2 23:8.
    const std::vector<Case> cases = {
        {"empty line", false, {""}, {""}, 0},
        {"statement and line comment", false, {"x = 10; // hi", "y"},
         {"0:2 1:2 4:8 6:2 8:7", "0:2"}, 0},
        {"block comment over two lines, then var as the table says", true, {"a /* open", "still */ var b"},
         {"0:2 1:2 2:7", "0:7 8:2 9:6 12:2"}, 0},
        {"the same in the ActionScript 1/2 table", false, {"/* x", "*/ var"}, {"0:2 0:7", "0:7 2:2"}, 0},
        {"escaped quote inside a string", false, {"s = \"a\\\"b\";"}, {"0:2 1:2 4:10 10:2"}, 0},
        {"backslash at the end inside a string", false, {"s = 'abc\\", "def';"}, {"0:2 1:2 4:10", "0:10 4:2"}, 0},
        {"directive lines", false, {"  #include \"a.as\"", "x #y"}, {"0:2 2:11", "0:2 1:2"}, 0},
        {"paths stop words at dots and underscores", false, {"_root._x"}, {"0:2 5:2"}, 0},
        {"paths in the ActionScript 3 table", true, {"_root._x"}, {"0:2 1:6 5:2 7:6"}, 0},
        {"numbers", false, {"0x1F 1e5 0X1F 12a 0x 1.5"},
         {"0:2 0:8 4:2 5:8 8:2 13:2 17:2 20:2 21:8 22:2 23:8"}, 0},
        {"keywords are case-sensitive", false, {"Math math"}, {"0:2 0:6 4:2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptView view;
        view.m_bAS3Keywords = c.as3;
        // Declared outside the loop over lines, so an open comment or string carries into the next
        // line; 0 means nothing is open.
        unsigned state = 0;
        std::vector<std::string> got;
        for (const std::string& line : c.lines)
            got.push_back(Blocks(view, state, line));
        EXPECT_EQ(got, c.blocks);
        EXPECT_EQ(state, c.end);
    }
}

TEST(ScriptView, WithoutBlocksOnlyTheStateIsWorkedOut)
{
    CScriptView view;
    const std::string open = "f(); /* still open";
    EXPECT_EQ(view.ParseLine(0, open.data(), static_cast<int>(open.size()), nullptr), CScriptView::kBlockComment);
    // The text itself ends in one backslash, which keeps the unclosed string going into the next
    // line.
    const std::string string = "t = \"go on\\";
    EXPECT_EQ(view.ParseLine(0, string.data(), static_cast<int>(string.size()), nullptr), CScriptView::kDoubleQuoted);
    // The state is a set of bits. A line comment ends with its line, a block comment does not,
    // even when the line is empty.
    EXPECT_EQ(view.ParseLine(CScriptView::kBlockComment | CScriptView::kLineComment, "", 0, nullptr),
              CScriptView::kBlockComment);
}

}  // namespace script_view
