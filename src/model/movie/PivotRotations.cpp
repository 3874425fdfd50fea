// Symbols that only turn between key frames: when every pair of
// consecutive states turns about the same stage point, the symbol tweens
// rotate about that point instead of sliding their translation.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/TweenBuild.h"

namespace {

struct Placement {
    float x = 0, y = 0;
    // Stage = translation + M * own point, M = [[a, c], [b, d]].
    float a = 1, b = 0, c = 0, d = 1;
};

Placement PlacementOf(const ShapeByFrame& state, float unit)
{
    return {state.m_X,
            state.m_Y,
            state.GetSymbolScaleX() * unit,
            state.GetSymbolSkew0() * unit,
            state.GetSymbolSkew1() * unit,
            state.GetSymbolScaleY() * unit};
}

bool IsTurn(const Placement& p, float unit)
{
    return std::fabs(p.b + p.c) <= 0.05f * unit && std::fabs(p.b) <= 1.05f * unit;
}

// The own point both placements put on one stage point, and that point;
// false when the two are no turn of one size about a point.
bool PivotOf(const Placement& p, const Placement& q, float unit, float& stageX, float& stageY, float& ownX,
             float& ownY)
{
    if (!IsTurn(p, unit) || !IsTurn(q, unit))
        return false;
    const double dp = static_cast<double>(p.a) * p.d - static_cast<double>(p.b) * p.c;
    const double dq = static_cast<double>(q.a) * q.d - static_cast<double>(q.b) * q.c;
    if (std::fabs(dp - dq) > std::fabs(dp) * 0.05)
        return false;
    const float step = 0.1f * unit;
    if (std::fabs(p.a - q.a) < step || std::fabs(p.b - q.b) < step || std::fabs(p.c - q.c) < step ||
        std::fabs(p.d - q.d) < step)
        return false;
    // (Mp - Mq) u = Tq - Tp.
    const double a = p.a - q.a, b = p.b - q.b, c = p.c - q.c, d = p.d - q.d;
    const double det = a * d - b * c;
    if (std::fabs(det) < 1e-9)
        return false;
    const double rx = q.x - p.x, ry = q.y - p.y;
    const double ux = (d * rx - c * ry) / det, uy = (a * ry - b * rx) / det;
    ownX = static_cast<float>(ux);
    ownY = static_cast<float>(uy);
    stageX = static_cast<float>(p.x + p.a * ux + p.c * uy);
    stageY = static_cast<float>(p.y + p.b * ux + p.d * uy);
    return true;
}

}  // namespace

void CZevMovie::DetectPivotRotations(int outputFrames) const
{
    const CTypedPtrArray<CVKeyFrame>& frames = outputFrames ? m_OutputFrames : m_KeyFrames;
    // Only symbols turn about a pivot: without a symbol's record in any
    // frame no definition needs the frames' indexes (a long timeline opens
    // without making one per frame).
    const std::function<bool(const ShapeByFrame&)> holdsSymbol = [&](const ShapeByFrame& record) {
        if (record.IsSymbol())
            return true;
        for (int k = 0; k < record.GetChildCount(); ++k)
            if (const ShapeByFrame* child = record.GetChildAt(k); child && holdsSymbol(*child))
                return true;
        return false;
    };
    bool anySymbol = false;
    for (int k = 0; k < frames.GetSize() && !anySymbol; ++k)
        if (const CVKeyFrame* frame = frames.GetAt(k))
            for (int j = 0; j < frame->Shapes().GetSize() && !anySymbol; ++j)
                if (const ShapeByFrame* record = frame->Shapes().GetAt(j))
                    anySymbol = holdsSymbol(*record);
    // Each frame's records by definition, made the first time a definition
    // asks for its state there: most definitions are settled by their first
    // two or three states, so a long timeline indexes only its first frames.
    const int definitions = m_ShapeParents.GetSize();
    auto asks = [](const CShapeParent* definition) {
        return definition && !definition->IsButton() && !definition->GetNu();
    };
    std::vector<std::unique_ptr<CDefinitionIndex>> records(anySymbol ? static_cast<size_t>(frames.GetSize()) : 0);
    // The definition's state in the first frame from `k` on that shows it,
    // and k past that frame; null when no frame does.
    auto nextState = [&](const CShapeParent* definition, int& k) -> const ShapeByFrame* {
        for (; k < static_cast<int>(records.size()); ++k) {
            const CVKeyFrame* frame = frames.GetAt(k);
            if (!frame)
                continue;
            std::unique_ptr<CDefinitionIndex>& index = records[static_cast<size_t>(k)];
            if (!index)
                index = std::make_unique<CDefinitionIndex>(*frame);
            if (const ShapeByFrame* state = index->Find(definition)) {
                ++k;
                return state;
            }
        }
        return nullptr;
    };
    for (int i = 0; i < definitions; ++i) {
        CShapeParent* definition = m_ShapeParents.GetAt(i);
        if (!definition)
            continue;
        // Stored once, final, and only where changed, for drawings on other
        // threads.
        auto store = [definition](int found, float x, float y, float localX, float localY) {
            auto set = [](auto& field, auto value) {
                if (field != value)
                    field = value;
            };
            set(definition->m_bPivotRotation, found);
            set(definition->m_fPivotX, x), set(definition->m_fPivotY, y);
            set(definition->m_fPivotLocalX, localX), set(definition->m_fPivotLocalY, localY);
        };
        if (!asks(definition)) {
            store(0, 0, 0, 0, 0);
            continue;
        }
        // Text is measured in glyph units.
        const float unit = definition->IsText() && definition->GetFontSize() > 0
                               ? static_cast<float>(definition->GetFontSize()) / 51.0f
                               : 1.0f;
        // Symbols only: their states carry a transform. The first state
        // tells, before the others are read (most definitions are not).
        int k = 0;
        const ShapeByFrame* before = nextState(definition, k);
        if (!before || !before->IsSymbol()) {
            store(0, 0, 0, 0, 0);
            continue;
        }
        // Every pair of states in turn turns about one point; read until a
        // pair does not, or the states end (fewer than three never turn).
        int agreeing = 0, count = 1;
        float px = 0, py = 0, ux = 0, uy = 0;
        bool ok = true;
        while (ok) {
            const ShapeByFrame* state = nextState(definition, k);
            if (!state)
                break;
            ++count;
            float sx = 0, sy = 0, ox = 0, oy = 0;
            ok = PivotOf(PlacementOf(*before, unit), PlacementOf(*state, unit), unit, sx, sy, ox, oy);
            before = state;
            if (!ok)
                break;
            if (count == 2) {
                px = sx, py = sy, ux = ox, uy = oy;
                continue;
            }
            ok = std::fabs(sx - px) <= 5.0f && std::fabs(sy - py) <= 5.0f;
            if (ok)
                ++agreeing;
        }
        ok = ok && count >= 3;
        if (!ok || agreeing < 1)
            store(0, 0, 0, 0, 0);
        else
            store(1, px, py, ux, uy);
    }
}
