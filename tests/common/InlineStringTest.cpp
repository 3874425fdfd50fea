#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/InlineString.h"

namespace {

using common::InlineString;

// Texts on both sides of the room kept in place: every change from one
// length to another (in place to heap, heap to in place, heap to a heap
// text that fits or does not fit its block) keeps what a std::string keeps,
// with a terminating zero, and so does a copy, a move and a text taken from
// a part of the object's own bytes.
TEST(InlineString, EveryChangeOfLengthKeepsWhatAStringKeeps)
{
    const size_t lengths[] = {0, 1, 15, 16, InlineString::kInline - 1, InlineString::kInline,
                              InlineString::kInline + 1, 32, 100};
    auto text = [](size_t length, char first) {
        std::string out;
        for (size_t i = 0; i < length; ++i)
            out += static_cast<char>(first + i % 26);
        return out;
    };
    auto expectHolds = [](const InlineString& value, const std::string& wanted) {
        EXPECT_EQ(value.view(), wanted);
        EXPECT_EQ(value.size(), wanted.size());
        EXPECT_EQ(value.empty(), wanted.empty());
        EXPECT_EQ(value.c_str()[wanted.size()], '\0');
        EXPECT_EQ(value.str(), wanted);
    };
    for (size_t from : lengths)
        for (size_t to : lengths) {
            SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
            const std::string first = text(from, 'a'), second = text(to, 'A');
            InlineString value(first);
            expectHolds(value, first);
            value = second;
            expectHolds(value, second);

            InlineString copy = value;
            expectHolds(copy, second);
            copy = InlineString(first);
            expectHolds(copy, first);
            expectHolds(value, second);

            InlineString moved = std::move(copy);
            expectHolds(moved, first);
            expectHolds(copy, "");
            moved = std::move(value);
            expectHolds(moved, second);
            expectHolds(value, "");

            // The tail of its own text, wherever that lies.
            const size_t skip = to / 2;
            moved.assign(moved.data() + skip, to - skip);
            expectHolds(moved, second.substr(skip));
            moved = moved;
            expectHolds(moved, second.substr(skip));
        }
}

// The forms callers use a name in: compared, joined, passed on as a view,
// and read back from a list of them.
TEST(InlineString, ReadsAsTheTextItHolds)
{
    const std::string longName = "a key frame name longer than its room";
    std::vector<InlineString> names{"Intro", longName, ""};
    EXPECT_EQ(names[0], "Intro");
    EXPECT_EQ(names[0], std::string("Intro"));
    EXPECT_FALSE(names[0] == "Intr");
    EXPECT_EQ(names[1], longName);
    EXPECT_EQ(names[1], InlineString(longName));
    EXPECT_EQ("frame " + names[0], "frame Intro");
    EXPECT_EQ(names[0] + " part", "Intro part");
    EXPECT_EQ(std::string("<") + names[1] + std::string(">"), "<" + longName + ">");
    std::string out;
    out = names[1];
    EXPECT_EQ(out, longName);
    EXPECT_TRUE(names[2].empty());
    EXPECT_TRUE(InlineString(static_cast<const char*>(nullptr)).empty());
    names[1].clear();
    EXPECT_EQ(names[1], "");
    static_assert(sizeof(InlineString) == sizeof(std::string));
}

}  // namespace
