#include <gtest/gtest.h>

#include <thread>

#include "common/Notices.h"
#include "platform/Messages.h"

namespace {

std::vector<std::string> Texts(const std::vector<common::Notice>& notices)
{
    std::vector<std::string> texts;
    for (const common::Notice& n : notices)
        texts.push_back(n.text);
    return texts;
}

// Without a collector a notice reaches the program's sink, which answers it;
// a collector takes the notices of its own thread only, answers the default
// button, and hands them on in order to whoever was there before it.
TEST(Notices, ACollectorTakesItsThreadsNoticesAndHandsThemOnInOrder)
{
    platform::ScopedMessageRecorder sink;
    sink.Answer(platform::IDNO);
    EXPECT_EQ(common::Tell("asked", platform::MB_YESNO), platform::IDNO);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].caption, platform::AppCaption());

    {
        common::NoticeCollector outer;
        common::Tell("first");
        {
            common::NoticeCollector inner;
            EXPECT_EQ(common::Tell("second", platform::MB_YESNO | platform::MB_DEFBUTTON2), platform::IDNO);
            std::thread other([] { common::Tell("from another thread"); });
            other.join();
            EXPECT_EQ(Texts(inner.Notices()), std::vector<std::string>{"second"});
            inner.PassOn();
            EXPECT_TRUE(inner.Notices().empty());
        }
        common::Tell("third");
        EXPECT_EQ(Texts(outer.Notices()), (std::vector<std::string>{"first", "second", "third"}));
        EXPECT_EQ(outer.Notices()[1].flags, platform::MB_YESNO | platform::MB_DEFBUTTON2);
        outer.PassOn();
    }
    std::vector<std::string> shown;
    for (const platform::MessageRequest& r : sink.shown)
        shown.push_back(r.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"asked", "from another thread", "first", "second", "third"}));
    // A collector closed without passing its notices on keeps them to itself.
    {
        common::NoticeCollector quiet;
        common::Tell("kept");
        EXPECT_EQ(Texts(quiet.Take()), std::vector<std::string>{"kept"});
    }
    EXPECT_EQ(sink.shown.size(), 5u);
}

}  // namespace
