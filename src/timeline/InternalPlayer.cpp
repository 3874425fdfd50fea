#include "timeline/InternalPlayer.h"

#include <algorithm>

#include "platform/ui/Window.h"

std::int64_t CInternalPlayer::Now() const
{
    return m_pClock ? m_pClock->NowMs() : platform::CurrentClock().NowMs();
}

void CInternalPlayer::Start(long long first, long long last, unsigned rate, bool once)
{
    m_nLast = std::max(1LL, last);
    m_nFirst = std::clamp(first, 1LL, m_nLast);
    m_nRate = std::max(1u, rate);
    m_bOnce = once;
    m_nStartMs = Now();
    m_bRunning = true;
}

long long CInternalPlayer::FrameNow()
{
    if (!m_bRunning)
        return 0;
    const std::int64_t elapsed = std::max<std::int64_t>(0, Now() - m_nStartMs);
    // Frames begun since the start: frame k starts at k * 1000 / rate ms.
    const long long played = static_cast<long long>(elapsed * m_nRate / 1000);
    const long long firstPass = m_nLast - m_nFirst + 1;
    if (played < firstPass)
        return m_nFirst + played;
    if (m_bOnce) {
        m_bRunning = false;
        return 0;
    }
    return 1 + (played - firstPass) % m_nLast;
}

unsigned CInternalPlayer::TickPeriodMs() const { return std::clamp(500u / m_nRate, 1u, 21u); }
