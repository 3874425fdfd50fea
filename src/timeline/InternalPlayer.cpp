/*
 * Turns elapsed clock time into a count of frames played, and that count into a timeline frame.
 * Start fixes the range, rate and starting moment; after that FrameNow is asked for the picture
 * and StartSounds for the sounds, each at its own pace. At the fastest speed a counter that moves
 * on with each look takes the clock's place.
 */
#include "timeline/InternalPlayer.h"

#include <algorithm>

#include "model/shape/ShapeParent.h"
#include "model/sound/FrameSounds.h"
#include "platform/Audio.h"
#include "platform/ui/Window.h"

std::int64_t CInternalPlayer::Now() const
{
    return m_pClock ? m_pClock->NowMs() : platform::CurrentClock().NowMs();
}

void CInternalPlayer::Start(long long first, long long last, unsigned rate, bool once)
{
    // The last frame is settled first because the clamp needs a range that is not inverted: first
    // 9 with last 5 starts at 5.
    m_nLast = std::max(1LL, last);
    m_nFirst = std::clamp(first, 1LL, m_nLast);
    m_nRate = std::max(1u, rate);
    m_bOnce = once;
    m_nStartMs = Now();
    m_nFastNext = 0;
    m_bRunning = true;
    m_nSoundsDue = 0;
    m_pPointerButton = nullptr;
    platform::CurrentAudioSink().StartTimeline();
}

void CInternalPlayer::PrepareSounds(const CZevMovie& movie, const CDocumentHost& document)
{
    for (const SoundStart& start : MovieSoundStarts(movie, document))
        platform::CurrentAudioSink().Prepare(start.path);
}

void CInternalPlayer::Stop()
{
    if (m_bRunning)
        platform::CurrentAudioSink().StopAll();
    m_bRunning = false;
    m_pPointerButton = nullptr;
}

void CInternalPlayer::PointerOver(const CShapeParent* button, bool pressed, const CDocumentHost& document)
{
    if (!m_bRunning)
        return;
    auto play = [&document](const CSwfSound* sound, int loops) {
        if (const std::optional<SoundStart> start = SoundStartOf(sound, loops, document))
            platform::CurrentAudioSink().Play(start->path, start->plays);
    };
    // The old button's up sound goes before the new one's over sound. Staying on the same button
    // plays neither again.
    if (button != m_pPointerButton) {
        if (m_pPointerButton)
            play(m_pPointerButton->GetUpSound(), m_pPointerButton->GetUpSoundLoops());
        if (button)
            play(button->GetOverSound(), button->GetOverSoundLoops());
        // The definition is not owned and is read again when the pointer leaves it, so it must
        // live until then or until Stop.
        m_pPointerButton = button;
    }
    if (pressed && button)
        play(button->GetDownSound(), button->GetDownSoundLoops());
}

void CInternalPlayer::StartSounds(const CZevMovie& movie, const CDocumentHost& document)
{
    if (!m_bRunning)
        return;
    // A quarter of a second ahead (a frame at least), so that the output has
    // them before their moment comes even when the window is slow to ask.
    const long long upTo = PlayedNow() + std::max(1u, m_nRate / 4);
    // The count is kept between calls, so no frame's sounds are set off twice. At 12 frames per
    // second the loop looks 3 frames ahead, at 2 it looks 1.
    for (; m_nSoundsDue <= upTo; ++m_nSoundsDue) {
        const long long frame = FrameAt(m_nSoundsDue);
        if (frame == 0)
            continue;
        // The moment is in seconds from the start of play: count 24 at 12 frames per second is due
        // at 2.0.
        for (const SoundStart& start : FrameSoundStarts(movie, frame, document))
            platform::CurrentAudioSink().Play(start.path, start.plays, static_cast<double>(m_nSoundsDue) / m_nRate);
    }
}

long long CInternalPlayer::PlayedNow() const
{
    // The counter already points at the next frame, so the one shown last is one less.
    if (m_bFastest)
        return std::max(0LL, m_nFastNext - 1);
    const std::int64_t elapsed = std::max<std::int64_t>(0, Now() - m_nStartMs);
    // Frame k starts at k * 1000 / rate ms.
    return static_cast<long long>(elapsed * m_nRate / 1000);
}

// Only the first pass begins at the first frame. With first 3 and last 5, counts 0 to 2 give 3, 4,
// 5; looped play then gives 1 for count 3 and 2 for count 4.
long long CInternalPlayer::FrameAt(long long played) const
{
    const long long firstPass = m_nLast - m_nFirst + 1;
    if (played < firstPass)
        return m_nFirst + played;
    if (m_bOnce)
        return 0;
    return 1 + (played - firstPass) % m_nLast;
}

long long CInternalPlayer::FrameNow()
{
    if (!m_bRunning)
        return 0;
    const long long frame = FrameAt(m_bFastest ? m_nFastNext++ : PlayedNow());
    if (frame == 0)
        m_bRunning = false;  // the sounds set off play to their end
    return frame;
}

// At 12 frames per second 500 / 12 is 41, cut to 21; at 30 it is 16. Rates over 500 would give 0
// and are raised to 1.
unsigned CInternalPlayer::TickPeriodMs() const { return m_bFastest ? 1u : std::clamp(500u / m_nRate, 1u, 21u); }

void CInternalPlayer::SetFastest(bool on)
{
    if (on == m_bFastest)
        return;
    if (on) {
        // This reads the clock, as the fast flag is not set until the end; setting it earlier
        // would make PlayedNow answer from the old counter.
        m_nFastNext = PlayedNow();
    } else {
        // The clock's frame count goes on from the one shown last.
        const long long played = std::max(0LL, m_nFastNext - 1);
        // The start is moved back by the time the frames played would have taken: 20 frames at 10
        // per second put it 2000 ms before now.
        m_nStartMs = Now() - static_cast<std::int64_t>(played * 1000 / m_nRate);
    }
    m_bFastest = on;
}
