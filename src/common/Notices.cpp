/*
 * Routes each notice to the collector that t_collector names for the current thread, or to the
 * message sink when there is none. A collector remembers the one before it in m_Previous, which
 * forms the chain that PassOn uses.
 */
#include "common/Notices.h"

#include <utility>

#include "platform/Messages.h"
#include "platform/Resources.h"

namespace common {

namespace {
thread_local NoticeCollector* t_collector = nullptr;
}  // namespace

int Tell(std::string_view text, unsigned flags)
{
    if (t_collector) {
        t_collector->m_Notices.push_back(Notice{std::string(text), flags});
        return platform::DefaultAnswer(flags);
    }
    return platform::CurrentMessageSink().Show(
        platform::MessageRequest{std::string(text), platform::AppCaption(), flags});
}

int TellString(unsigned id, unsigned flags)
{
    return Tell(platform::LoadString(id), flags);
}

NoticeCollector::NoticeCollector() : m_Previous(t_collector)
{
    t_collector = this;
}

NoticeCollector::~NoticeCollector()
{
    // Collectors close in the order they opened, on their own thread.
    t_collector = m_Previous;
}

std::vector<Notice> NoticeCollector::Take()
{
    return std::exchange(m_Notices, {});
}

void NoticeCollector::PassOn()
{
    NoticeCollector* current = t_collector;
    // With this collector still current, Tell would put the notices straight back into the list
    // that Take has just emptied.
    t_collector = m_Previous;
    for (const Notice& notice : Take())
        Tell(notice.text, notice.flags);
    t_collector = current;
}

}  // namespace common
