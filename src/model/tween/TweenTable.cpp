// The movie's table of tweens for one key frame, and the records' part in
// filling it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/FrameTweens.h"
#include "model/tween/TweenBuild.h"
#include "model/tween/TweenFrameIndex.h"
#include "model/tween/TweenShapeWV.h"

CTweenShape* ShapeWV::CreateTween(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start,
                                  int count, ShapeByFrame* end, int value)
{
    return new CTweenShapeWV(document, smoothing, background, start, count, end, value);
}

// Unlike the other factories here, a mask's takes no background colour. As with them, the caller
// gets a bare new object and has to hand it on; AddBuiltTween puts it in the frame's table.
CTweenShape* ShapeWV::CreateMaskTween(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count,
                                      ShapeByFrame* end, int value)
{
    return new CTweenMaskWV(document, smoothing, start, count, end, value);
}

CTweenShape* ShapeWV::CreateTweenTL(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start,
                                    int count, ShapeByFrame* end, int value)
{
    return new CTweenShapeWVTL(document, smoothing, background, start, count, end, value);
}

// Four states enclose three intervals, so s1 to s3 each come with a count and s4 has none.
CTweenShape* ShapeWV::CreateCubicTween(CDocumentHost* document, int segment, int smoothing, uint32_t background,
                                       ShapeByFrame* s1, int count1, ShapeByFrame* s2, int count2, ShapeByFrame* s3,
                                       int count3, ShapeByFrame* s4, int value)
{
    return new CTweenShapeWVCubic(document, segment, smoothing, background, s1, count1, s2, count2, s3, count3, s4,
                                  value);
}

// Rebuilds the index from nothing. The size is a power of two because SlotOf masks with size - 1:
// 5 records give 16 slots, 20 records give bit_ceil(40) = 64. Group members are not in the list's
// size, so Add may still have to grow the table.
void CDefinitionIndex::Fill(const CVKeyFrame& frame)
{
    const auto& list = frame.Shapes();
    m_Slots.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * static_cast<std::size_t>(list.GetSize()))), {});
    m_Used = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        if (ShapeByFrame* record = list.GetAt(i))
            Add(*record);
}

// Answers the slot that holds the definition or, failing that, the empty slot where it belongs.
// The probe ends only because Add keeps at least half of the slots empty. A slot counts as empty
// by its null record, not by its key, so a null definition can be a key too.
std::size_t CDefinitionIndex::SlotOf(const CShapeParent* definition) const
{
    const std::size_t mask = m_Slots.size() - 1;
    // The product is what gets shifted, since * binds tighter than >>. This brings its higher bits
    // down to where the mask picks the slot.
    std::size_t slot = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(definition) >> 4) *
                                                0x9E3779B97F4A7C15ull >> 20) & mask;
    while (m_Slots[slot].second && m_Slots[slot].first != definition)
        slot = (slot + 1) & mask;
    return slot;
}

void CDefinitionIndex::Add(ShapeByFrame& record)
{
    // The search's order: a group's members before the group, and the
    // first record found keeps its definition.
    for (int k = 0; k < record.GetChildCount(); ++k)
        if (ShapeByFrame* child = record.GetChildAt(k))
            Add(*child);
    // The check counts the entry about to come: with 16 slots and 8 in use, 2 * 9 > 16 doubles the
    // table to 32. The swap has to precede the loop, because SlotOf probes m_Slots and must
    // already see the larger, empty table. Entries have distinct keys, so each one lands in an
    // empty slot and m_Used stays as it is.
    if (2 * (m_Used + 1) > m_Slots.size()) {
        std::vector<std::pair<const CShapeParent*, ShapeByFrame*>> old(2 * m_Slots.size());
        old.swap(m_Slots);
        for (const auto& entry : old)
            if (entry.second)
                m_Slots[SlotOf(entry.first)] = entry;
    }
    // Looked up after any growth, since a reference taken earlier would point into the old
    // storage.
    auto& slot = m_Slots[SlotOf(record.GetShape())];
    if (!slot.second) {
        slot = {record.GetShape(), &record};
        ++m_Used;
    }
}

// A definition that is not in the table leads to an empty slot, whose record is null, so no
// separate test for a miss is needed.
ShapeByFrame* CDefinitionIndex::Find(const CShapeParent* definition) const
{
    return m_Slots[SlotOf(definition)].second;
}

void PrefetchRecords(const CVKeyFrame& frame)
{
    const auto& list = frame.Shapes();
    for (int i = 0; i < list.GetSize(); ++i)
        if (const ShapeByFrame* record = list.GetAt(i)) {
            // The fields read first are in a record's first 192 bytes, which
            // span four lines when it is not line-aligned.
            const char* bytes = reinterpret_cast<const char*>(record);
            // Offset 191 is the last of the 192 bytes. For a record that starts 16 bytes into a
            // line, 0, 64 and 128 touch the first three lines and 191 reaches byte 207, in the
            // fourth. For an aligned record it repeats the third line.
            for (int offset : {0, 64, 128, 191})
                __builtin_prefetch(bytes + offset);
        }
}

// Null means that the definition is not shown in the next key frame, or that there is none. The
// callers then use the start record as the end too, and mark the tween as the last interval. The
// index replaces the walk through the frame's records when the context has one.
ShapeByFrame* FindInNextFrame(const TweenBuildContext& context, const CShapeParent* definition)
{
    if (!context.next[0])
        return nullptr;
    if (context.nextIndex)
        return context.nextIndex->Find(definition);
    return context.next[0]->FindShapeByDefinition(definition);
}

namespace {

// The drawn shape's own tween kinds: a cubic path through the key frames
// around this one when the definition asks for smooth paths, the band of a
// tapered line; null for the plain morph.
CTweenShape* MakeVectorTween(ShapeWV& definition, ShapeByFrame& record, const TweenBuildContext& c,
                             uint32_t background)
{
    if (definition.m_NmFlag) {
        const int vertices = definition.GetVertexParentCount();
        // A neighbour counts as a state of the path only when its vertex count equals the
        // definition's; otherwise it is treated like a frame that does not show the shape.
        auto held = [&](CVKeyFrame* frame) -> ShapeByFrame* {
            ShapeByFrame* state = frame ? frame->FindShapeByDefinition(&definition) : nullptr;
            return state && state->GetVertexCount() == vertices ? state : nullptr;
        };
        if (record.GetVertexCount() != vertices)
            return nullptr;
        ShapeByFrame* next[3] = {held(c.next[0]), held(c.next[1]), held(c.next[2])};
        ShapeByFrame* previous[3] = {held(c.previous[0]), held(c.previous[1]), held(c.previous[2])};
        auto make = [&](int segment, ShapeByFrame* s1, int m1, ShapeByFrame* s2, int m2, ShapeByFrame* s3, int m3,
                        ShapeByFrame* s4) {
            return definition.CreateCubicTween(c.document, segment, c.smoothing, background, s1, m1, s2, m2, s3, m3,
                                               s4, c.tweenOption);
        };
        // The cubic needs four states in neighbouring key frames, and the segment is minus the
        // number of states before this record. Later frames are preferred. With the shape in
        // frames 0 to 4, frames 0 and 1 get segment 0, frame 2 gets -1, frame 3 gets -2 and frame
        // 4 gets -3.
        if (next[0] && next[1] && next[2])
            return make(0, &record, c.count, next[0], c.nextCounts[0], next[1], c.nextCounts[1], next[2]);
        if (previous[0] && next[0] && next[1])
            return make(-1, previous[0], c.previousCounts[0], &record, c.count, next[0], c.nextCounts[0], next[1]);
        if (previous[1] && previous[0] && next[0])
            return make(-2, previous[1], c.previousCounts[1], previous[0], c.previousCounts[0], &record, c.count,
                        next[0]);
        // Here this record is the fourth state, so its own count is not passed.
        if (previous[2] && previous[1] && previous[0])
            return make(-3, previous[2], c.previousCounts[2], previous[1], c.previousCounts[1], previous[0],
                        c.previousCounts[0], &record);
        // With fewer than four usable neighbouring states the answer is null, and BuildTweens
        // falls back to the definition's plain tween.
        return nullptr;
    }
    if (record.GetBos() != 0 && !record.IsClosed() && !record.HasFill() && dynamic_cast<NSidedByFrame*>(&record)) {
        ShapeByFrame* end = FindInNextFrame(c, &definition);
        return definition.CreateTweenTL(c.document, c.smoothing, background, &record, c.count, end ? end : &record,
                                        c.tweenOption);
    }
    return nullptr;
}

}  // namespace

// Copies the factors handed down through the context onto the tween. Each block is tested by its
// first value alone: f[0] stands for f[0..1], f[2] for f[2..5], i[0] for i[0..3] and i[4] for
// i[4..11]. Whoever sets the first value of a block must therefore fill the whole block.
void ApplyGroupTweenFactors(CTweenShape& tween, const TweenBuildContext& c)
{
    constexpr float unsetFloat = TweenBuildContext::kUnsetFloat;
    constexpr int unsetInt = TweenBuildContext::kUnsetInt;
    const float* f = c.floatBounds;
    const int* i = c.intBounds;
    if (f[0] != unsetFloat)
        tween.m_ZoomOverride[0] = f[0], tween.m_ZoomOverride[1] = f[1];
    if (f[2] != unsetFloat) {
        tween.m_ScaleXOverride[0] = f[2], tween.m_ScaleXOverride[1] = f[3];
        tween.m_ScaleYOverride[0] = f[4], tween.m_ScaleYOverride[1] = f[5];
    }
    if (c.spinningGroup)
        tween.m_pSpinningGroup = c.spinningGroup;
    if (i[0] != unsetInt) {
        tween.m_BodyOverride[0] = i[0], tween.m_BodyOverride[1] = i[1];
        tween.m_BorderOverride[0] = i[2], tween.m_BorderOverride[1] = i[3];
    }
    if (i[4] != unsetInt) {
        tween.m_CentreX[0] = i[4], tween.m_CentreX[1] = i[5];
        tween.m_CentreY[0] = i[6], tween.m_CentreY[1] = i[7];
        tween.m_Width[0] = i[8], tween.m_Width[1] = i[9];
        tween.m_Height[0] = i[10], tween.m_Height[1] = i[11];
    }
}

int AppearanceIndex(const TweenBuildContext& context, const CShapeParent* definition)
{
    // The interval's index among the key frames that show the definition.
    if (context.frameIndex)
        return context.frameIndex->CountFramesShowing(definition, context.frameNumber);
    // Without an index, each earlier frame is searched. For a definition shown in frames 0, 2 and
    // 3, the interval starting at frame 3 gets 2.
    int segment = 0;
    for (int p = 0; p < context.frameNumber; ++p) {
        const int index = context.movie->GetKeyFrameOfFrameNumber(p);
        const CVKeyFrame* frame = index >= 0 ? context.movie->GetKeyFrame(index) : nullptr;
        if (frame && frame->FindShapeByDefinition(definition))
            ++segment;
    }
    return segment;
}

// Takes over a newly made tween. Its segment, last-interval mark and group factors are set before
// Build runs or the tween is queued for it.
void AddBuiltTween(const TweenBuildContext& context, CTweenShape* tween, bool lastInterval)
{
    tween->m_bLastInterval = lastInterval ? 1 : 0;
    tween->m_nSegment = AppearanceIndex(context, tween->GetDefinition());
    ApplyGroupTweenFactors(*tween, context);
    context.tweens->AddTweenShape(tween);
    // A tween that can be built alone is left to the caller when a list is given, and the caller
    // must then call Build on it. The list holds bare pointers to tweens that are also in the
    // table, so the table has to stay alive until they are built.
    if (context.unbuilt && tween->BuildsAlone())
        context.unbuilt->push_back(tween);
    else
        tween->Build();
}

namespace {

// A mask's tween is made once per build, by the mask or by the first record
// it covers that asks for it.
bool HasTweenFrom(const TweenBuildContext& context, const ShapeByFrame* start)
{
    return context.tweens->FindFrom(start) != nullptr;
}

// `end` comes back null when the next frame lacks the mask, although the tween itself is then
// given the mask as both ends. Callers need that null to recognise the last interval.
CTweenShape* MakeMaskTween(const TweenBuildContext& context, ShapeByFrame& mask, ShapeByFrame*& end)
{
    CShapeParent* definition = mask.GetShape();
    end = FindInNextFrame(context, definition);
    return definition->CreateMaskTween(context.document, context.smoothing, &mask, context.count,
                                       end ? end : &mask, context.tweenOption);
}

}  // namespace

// Answers the number of tweens added, 0 or 1. When several records share a mask, the first call
// adds its tween and later ones find it and answer 0.
int BuildMaskTweenOf(const TweenBuildContext& context, ShapeByFrame& record)
{
    ShapeByFrame* mask = record.m_MaskRecord;
    if (!context.tweens || !mask || !mask->GetShape() || HasTweenFrom(context, mask))
        return 0;
    ShapeByFrame* end = nullptr;
    CTweenShape* tween = MakeMaskTween(context, *mask, end);
    if (!tween)
        return 0;
    AddBuiltTween(context, tween, end == nullptr);
    return 1;
}

int ShapeByFrame::BuildTweens(const TweenBuildContext& context)
{
    CShapeParent* definition = m_Shape;
    if (!definition || !context.tweens || definition->IsJQuery())
        return 0;
    ShapeByFrame* end = FindInNextFrame(context, definition);
    CDocumentHost* document = context.document;
    const uint32_t background = document ? document->GetBackgroundColor() : 0xFFFFFF;
    CTweenShape* tween = nullptr;
    if (definition->IsMask()) {
        if (HasTweenFrom(context, this))
            return 0;
        tween = MakeMaskTween(context, *this, end);
    } else if (auto* vector = definition->IsVectorShape() ? dynamic_cast<ShapeWV*>(definition) : nullptr;
               vector && IsVectorShape()) {
        // Only drawn shapes answer IsVectorShape: the cast is not tried on
        // the many clips and symbols of a frame, where it costs most.
        tween = MakeVectorTween(*vector, *this, context, background);
    }
    // Reached by non-vector shapes and by vector shapes for which MakeVectorTween gave null. A
    // mask is kept out, so one without a mask tween does not get an ordinary tween instead.
    if (!tween && !definition->IsMask())
        tween = definition->CreateTween(document, context.smoothing, background, this, context.count,
                                        end ? end : this, context.tweenOption);
    if (!tween)
        return 0;
    AddBuiltTween(context, tween, end == nullptr);
    return 1;
}

// Deletes the tweens and then empties the table, so no pointer to a deleted one remains in it.
void CZevMovie::DeleteTweenShapes()
{
    for (int i = m_TweenShapes.GetSize() - 1; i >= 0; --i)
        delete m_TweenShapes.RawAt(i);
    m_TweenShapes.RemoveAll();
    m_TweenShapeCount = 0;
}

// Frees nothing, so tweens still in the table must be deleted first, as TakeTweenShapes does. With
// n of 0 the table's size is left alone and only the count is cleared.
void CZevMovie::ResetTweenShapeTable(int n)
{
    if (n > 0)
        m_TweenShapes.SetSize(n);
    m_TweenShapeCount = 0;
}

// The result is a separate table; the movie's own is replaced only by TakeTweenShapes. A frame
// number without a key frame gives an empty result.
CFrameTweens CZevMovie::BuildFrameTweens(int p, const FrameTweenOptions& options) const
{
    CFrameTweens tweens;
    // Frame numbers skip the group headers of the key-frame list; the
    // neighbours go through the same mapping. A run of builds shares one
    // index and finds the pivots once.
    std::optional<CTweenFrameIndex> ownIndex;
    // A private index is made only when the caller passes none. It is declared at function level
    // because the context keeps pointers to it, and into it, while the records build.
    const CTweenFrameIndex* frameIndex = options.frameIndex ? options.frameIndex : &ownIndex.emplace(*this);
    if (frameIndex->TakePivotsDue())
        DetectPivotRotations(0);
    const int frames = frameIndex->GetFrameCount();
    const int index = frameIndex->GetKeyFrameOfFrameNumber(p);
    CVKeyFrame* keyFrame = index >= 0 ? m_KeyFrames.GetAt(index) : nullptr;
    if (!keyFrame)
        return tweens;
    keyFrame->ResolveMasks(0);
    const std::vector<ShapeByFrame*> records = keyFrame->CurrentShapes();

    TweenBuildContext context;
    context.document = &GetDocumentHost();
    context.movie = this;
    context.tweens = &tweens;
    context.keyFrame = keyFrame;
    context.frameNumber = p;
    context.mainWindowOption = options.mainWindowOption;
    context.smoothing = options.smoothing;
    context.tweenOption = options.tweenOption;
    context.frameIndex = frameIndex;
    context.unbuilt = options.unbuilt;
    // Numbers off either end give null, so for p = 0 all three previous frames are null.
    auto frameAt = [&](int number) -> CVKeyFrame* {
        if (number < 0 || number >= frames)
            return nullptr;
        const int i = frameIndex->GetKeyFrameOfFrameNumber(number);
        return i >= 0 ? m_KeyFrames.GetAt(i) : nullptr;
    };
    for (int k = 0; k < 3; ++k) {
        context.next[k] = frameAt(p + 1 + k);
        context.previous[k] = frameAt(p - 1 - k);
        // The third count ahead stays 0: a cubic path uses next[2] only as its fourth state, which
        // has no count. All three counts behind can be needed.
        context.nextCounts[k] = context.next[k] && k < 2 ? context.next[k]->GetTweens() : 0;
        context.previousCounts[k] = context.previous[k] ? context.previous[k]->GetTweens() : 0;
    }
    if (context.next[0])
        context.nextIndex = &frameIndex->RecordsOf(*context.next[0]);
    // Two frames ahead: the next one's records are read while its index is
    // filled, too soon for a hint.
    if (context.next[1])
        PrefetchRecords(*context.next[1]);
    // The last key frame has nothing to tween towards, so its count becomes 0: with three frames,
    // that is p = 2. A movie's only frame, p = 0, keeps its own count.
    int count = keyFrame->GetTweens();
    if (p > 0 && p + 1 == frames)
        count = 0;
    context.count = count;
    tweens.Reserve(records.size());
    for (ShapeByFrame* record : records)
        if (record && !(record->GetShape() && record->GetShape()->IsJQuery()))
            record->BuildTweens(context);
    tweens.SetTweens(count);
    // Runs after the loop, once the records have added their tweens.
    tweens.PairMasks();
    return tweens;
}

// Moves the built tweens into the movie's table. The old ones go first, since resizing does not
// free them, and release() passes each new tween to the table, which deletes it in
// DeleteTweenShapes.
void CZevMovie::TakeTweenShapes(CFrameTweens& tweens)
{
    DeleteTweenShapes();
    std::vector<std::unique_ptr<CTweenShape>> shapes = tweens.Release();
    ResetTweenShapeTable(static_cast<int>(shapes.size()));
    for (auto& shape : shapes)
        AddTweenShape(shape.release());
}
