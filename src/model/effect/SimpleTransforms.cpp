#include "model/effect/SimpleTransforms.h"

#include <cmath>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The moment with the sub-frame folded into the key index where it reaches
// the next key frame: callers that draw key frames alone pass the frame
// as either index.
struct Moment {
    int k, s, K, D;
};

Moment Normalise(int k, int s, int K, int S)
{
    const int D = (S < 0 ? 0 : S) + 1;
    if (s >= D) {
        k += s / D;
        s %= D;
    }
    return {k, s, K, D};
}

float Squeeze(int degrees)
{
    return static_cast<float>(std::cos(static_cast<double>(degrees) * kPi / 180.0));
}

template <class T>
CEffect* CloneOf(const CEffect& from)
{
    auto* copy = new T;
    from.CopyTo(*copy);
    return copy;
}

}  // namespace

// ---- Spin and rotate ----

void CSpinRotateEffect::CopyTo(CEffect& target) const
{
    target.SetDirection(m_nDirection);
    target.SetDegrees(m_nDegrees);
    target.SetInitialFramesFlag(m_bInitialFrames);
    target.SetFinalFramesFlag(m_bFinalFrames);
    target.SetAllFramesFlag(m_bAllFrames);
    target.SetInitialFrameCount(m_nInitialFrames);
    target.SetFinalFrameCount(m_nFinalFrames);
    target.SetAddFramesIfNeeded(m_bAddFrames);
}

int CSpinEffect::Load(CRecordReader& reader)
{
    reader.SetClass("CSpinRotateEffect");
    return reader.LooseInt(m_nDirection, "$di$") && reader.LooseInt(m_nDegrees, "$de$") ? 1 : 0;
}

int CSpinEffect::Save(CRecordWriter& writer) const
{
    writer.Tag("$se$");
    writer.Int("$di$", m_nDirection);
    writer.Int("$de$", m_nDegrees);
    return 1;
}

CEffect* CSpinEffect::Clone() const
{
    return CloneOf<CSpinEffect>(*this);
}

int CSpinEffect::ApplyXScale(int k, int s, int K, int S, float& factor) const
{
    if (m_nDirection != 0)
        return 0;
    const Moment m = Normalise(k, s, K, S);
    factor = static_cast<float>(factor * static_cast<double>(Squeeze((m.s + m.k * m.D) * m_nDegrees / m.D)));
    return 1;
}

int CSpinEffect::ApplyYScale(int k, int s, int K, int S, float& factor) const
{
    if (m_nDirection != 1)
        return 0;
    const Moment m = Normalise(k, s, K, S);
    factor = static_cast<float>(factor * static_cast<double>(Squeeze((m.s + m.k * m.D) * m_nDegrees / m.D)));
    return 1;
}

int CRotateEffect::Load(CRecordReader& reader)
{
    reader.SetClass("CRotateEffect");
    return reader.LooseInt(m_nDirection, "$di$") && reader.LooseInt(m_nDegrees, "$de$") &&
                   reader.LooseBool(m_bAddFrames, "$af$") && reader.LooseBool(m_bInitialFrames, "$bif$") &&
                   reader.LooseBool(m_bFinalFrames, "$bff$") && reader.LooseBool(m_bAllFrames, "$baf$") &&
                   reader.LooseInt(m_nInitialFrames, "$if$") && reader.LooseInt(m_nFinalFrames, "$ff$")
               ? 1
               : 0;
}

int CRotateEffect::Save(CRecordWriter& writer) const
{
    writer.Tag("$re$");
    writer.Int("$di$", m_nDirection);
    writer.Int("$de$", m_nDegrees);
    writer.Int("$af$", m_bAddFrames);
    writer.Int("$bif$", m_bInitialFrames);
    writer.Int("$bff$", m_bFinalFrames);
    writer.Int("$baf$", m_bAllFrames);
    writer.Int("$if$", m_nInitialFrames);
    writer.Int("$ff$", m_nFinalFrames);
    return 1;
}

CEffect* CRotateEffect::Clone() const
{
    return CloneOf<CRotateEffect>(*this);
}

bool CRotateEffect::AngleAt(int k, int s, int K, int S, int& degrees) const
{
    const Moment m = Normalise(k, s, K, S);
    // 64-bit products: a long movie times a large turn would overflow.
    const long long D = m.D;
    if (m_bInitialFrames && m.k < m_nInitialFrames)
        degrees = static_cast<int>((m.s + m.k * D) * m_nDegrees / D);
    else if (m_bFinalFrames && m.K - m.k <= m_nFinalFrames)
        degrees = static_cast<int>(((m_nFinalFrames - (m.K - m.k)) * D + m.s) * m_nDegrees / D);
    else if (m_bAllFrames)
        degrees = static_cast<int>((m.s + m.k * D) * m_nDegrees / D);
    else
        return false;
    return true;
}

int CRotateEffect::ApplyXScale(int k, int s, int K, int S, float& factor) const
{
    if (int a = 0; AngleAt(k, s, K, S, a))
        factor = static_cast<float>(factor * static_cast<double>(Squeeze(a)));
    return 1;
}

int CRotateEffect::ApplyYScale(int k, int s, int K, int S, float& factor) const
{
    return ApplyXScale(k, s, K, S, factor);
}

int CRotateEffect::GetRotateSkew0(int k, int s, int K, int S, float& value) const
{
    if (int a = 0; AngleAt(k, s, K, S, a)) {
        const double radians = static_cast<double>(a) * kPi / 180.0;
        value = static_cast<float>(std::sin(m_nDirection == 0 ? -radians : radians));
    }
    return 1;
}

int CRotateEffect::GetRotateSkew1(int k, int s, int K, int S, float& value) const
{
    GetRotateSkew0(k, s, K, S, value);
    value = -value;
    return 1;
}

// ---- Transitions ----

std::string CSimpleTransition::GetDisplayName() const
{
    return Names().displayPrefix + std::to_string(m_nKeyFrames) + " key frames";
}

void CSimpleTransition::CopyTo(CEffect& target) const
{
    target.SetKeyFrameCount(m_nKeyFrames);
    target.SetAddFramesIfNeeded(m_bAddFrames);
}

int CSimpleTransition::Load(CRecordReader& reader)
{
    reader.SetClass("CSimpleTransition");
    return reader.LooseInt(m_nKeyFrames, "$nk$") && reader.LooseBool(m_bAddFrames, "$af$") ? 1 : 0;
}

int CSimpleTransition::Save(CRecordWriter& writer) const
{
    writer.Tag(Names().tag);
    writer.Int("$nk$", m_nKeyFrames);
    writer.Int("$af$", m_bAddFrames);
    return 1;
}

bool CSimpleTransition::ProgressAt(int k, int s, int K, int S, float& t) const
{
    // A count of no frames (only a damaged file holds one) has no
    // transition to show.
    if (m_nKeyFrames <= 0)
        return false;
    const Moment m = Normalise(k, s, K, S);
    const long long D = m.D;
    const long long numerator = AppliesAtStart() ? m.s + m.k * D : (m.K - m.k - 1) * D - m.s;
    t = static_cast<float>(numerator) / static_cast<float>(D * m_nKeyFrames);
    if (t >= 1.0f)
        return false;
    if (t < 0.0f)
        t = 0.0f;
    return true;
}

void CSimpleTransition::ApplyFade(int k, int s, int K, int S, int& a, int& b) const
{
    float t = 0.0f;
    if ((!IsFadeIn() && !IsFadeOut()) || !ProgressAt(k, s, K, S, t))
        return;
    const auto fade = [t](int c) {
        return static_cast<int>((1.0 - static_cast<double>(t)) * 255.0 + static_cast<double>(static_cast<float>(c) * t));
    };
    a = fade(a);
    b = fade(b);
}

void CSimpleTransition::ApplyScale(int k, int s, int K, int S, float& factor) const
{
    float t = 0.0f;
    if ((!IsExpand() && !IsShrink()) || !ProgressAt(k, s, K, S, t))
        return;
    factor = static_cast<float>((1.0 - static_cast<double>(t)) * 0.05 + static_cast<double>(factor * t));
}

void CZoom::CopyTo(CEffect& target) const
{
    CSimpleTransition::CopyTo(target);
    target.SetZoomPercent(m_nZoomPercent);
}

int CZoom::Load(CRecordReader& reader)
{
    if (!CSimpleTransition::Load(reader))
        return 0;
    reader.SetClass("CZoom");
    return reader.LooseInt(m_nZoomPercent, "$zf$") ? 1 : 0;
}

int CZoom::Save(CRecordWriter& writer) const
{
    CSimpleTransition::Save(writer);
    writer.Int("$zf$", m_nZoomPercent);
    return 1;
}

void CZoom::ApplyScale(int k, int s, int K, int S, float& factor) const
{
    float t = 0.0f;
    if (!ProgressAt(k, s, K, S, t))
        return;
    const float z = static_cast<float>(m_nZoomPercent * 0.01);
    factor = static_cast<float>(static_cast<double>(z * (1.0f - t)) + static_cast<double>(factor * t));
}

#define PELLWICK_TRANSITION_BODY(Name, atStart, tag, title, prefix, shortName)          \
    bool Name::AppliesAtStart() const { return atStart; }                              \
    CEffect* Name::Clone() const { return CloneOf<Name>(*this); }                      \
    const CSimpleTransition::KindNames& Name::Names() const                            \
    {                                                                                  \
        static const KindNames names{tag, title, prefix, shortName};                   \
        return names;                                                                  \
    }

PELLWICK_TRANSITION_BODY(CFadeIn, true, "$fai$", "Initial Fade In", "Initial fade in over ", "initial fade in")
PELLWICK_TRANSITION_BODY(CFadeOut, false, "$fao$", "Final Fade Out", "Final fade out over ", "final fade out")
PELLWICK_TRANSITION_BODY(CExpand, true, "$exp$", "Initial Expand from Nothing", "Initial grow over ", "initial grow")
PELLWICK_TRANSITION_BODY(CShrink, false, "$shr$", "Final Shrink to Nothing", "Final shrink over ", "final shrink")
PELLWICK_TRANSITION_BODY(CZoomIn, true, "$zi$", "Initial Zoom In", "Initial zoom in over", "initial zoom in")
PELLWICK_TRANSITION_BODY(CZoomOut, false, "$zo$", "Final Zoom Out", "Final zoom out over", "Final zoom out")
#undef PELLWICK_TRANSITION_BODY

CEffect* CreateBuiltInEffect(std::string_view tag)
{
    if (tag == "$se$")
        return new CSpinEffect;
    if (tag == "$re$")
        return new CRotateEffect;
    if (tag == "$fai$")
        return new CFadeIn;
    if (tag == "$fao$")
        return new CFadeOut;
    if (tag == "$exp$")
        return new CExpand;
    if (tag == "$shr$")
        return new CShrink;
    if (tag == "$zi$")
        return new CZoomIn;
    if (tag == "$zo$")
        return new CZoomOut;
    return nullptr;
}
