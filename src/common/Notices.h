// What the readers, the model and the document have to tell the user. They
// never show it: they hand it to their caller, and the caller decides.
//
// A caller takes the notices of the calls it makes as values by opening a
// `NoticeCollector` around them (on its own thread; collectors nest). Where
// no collector is open, a notice goes to the program's message sink
// (platform::SetMessageSink), which the window shows as a box, the command
// line prints and a test records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

struct Notice {
    std::string text;
    // Buttons and icon as the message sinks take them (platform::MB_...).
    unsigned flags = 0;
};

// Hands `text` to the caller. The answer is the caller's: a collector
// answers the default button of `flags`.
int Tell(std::string_view text, unsigned flags = 0);
// The same with string-table entry `id` as the text.
int TellString(unsigned id, unsigned flags = 0);

// Collects the notices told on this thread while it lives.
class NoticeCollector {
public:
    NoticeCollector();
    ~NoticeCollector();
    NoticeCollector(const NoticeCollector&) = delete;
    NoticeCollector& operator=(const NoticeCollector&) = delete;

    const std::vector<Notice>& Notices() const { return m_Notices; }
    std::vector<Notice> Take();
    // Tells what was collected, in order, to whoever was there before this
    // collector (the enclosing collector or the program's sink), and
    // forgets it.
    void PassOn();

private:
    friend int Tell(std::string_view, unsigned);
    std::vector<Notice> m_Notices;
    NoticeCollector* m_Previous;
};

}  // namespace common
