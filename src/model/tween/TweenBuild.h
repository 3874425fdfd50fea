// What a record needs to make its tweens towards the next key frame: the
// neighbouring key frames with their in-between counts and the build's
// options. Both the stage's frame build and the output-frame build fill it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/Geometry.h"

class CDocumentHost;
class CFrameTweens;
class CShapeParent;
class CTweenFrameIndex;
class CTweenShape;
class CVKeyFrame;
class CZevMovie;
class ShapeByFrame;

// The records of a key frame by definition, each the one
// CVKeyFrame::FindShapeByDefinition answers, for a build that asks for the
// partner of every record: one walk instead of one per record.
class CDefinitionIndex {
public:
    CDefinitionIndex() = default;
    explicit CDefinitionIndex(const CVKeyFrame& frame) { Fill(frame); }
    // The frame's records in place of what the index held, in the same
    // block when it is large enough.
    void Fill(const CVKeyFrame& frame);
    ShapeByFrame* Find(const CShapeParent* definition) const;

private:
    void Add(ShapeByFrame& record);
    std::size_t SlotOf(const CShapeParent* definition) const;
    // An open table by definition, at most half full: one block for a
    // frame's thousand records, built once a step.
    std::vector<std::pair<const CShapeParent*, ShapeByFrame*>> m_Slots;
    std::size_t m_Used = 0;
};

struct TweenBuildContext {
    // The "not set" marks of the bounds the builders compute.
    static constexpr float kUnsetFloat = -2147483648.0f;
    static constexpr int kUnsetInt = -2147483647;

    CDocumentHost* document = nullptr;
    const CZevMovie* movie = nullptr;
    // Where the made tweens go.
    CFrameTweens* tweens = nullptr;
    CVKeyFrame* keyFrame = nullptr;
    int frameNumber = 0;
    // In-between frames after the key frame.
    int count = 0;
    // [0] is the next key frame, [1] the one after ...; null when none. The
    // count of the third next one is never read.
    CVKeyFrame* next[3] = {};
    int nextCounts[3] = {};
    CVKeyFrame* previous[3] = {};
    int previousCounts[3] = {};
    CRect ranges[2] = {{0, 1, 0, 1}, {0, 1, 0, 1}};
    int smoothing = 1;
    // The main window's tween option flag.
    int mainWindowOption = 0;
    // Passed through to every tween for the writers.
    int tweenOption = 0;
    // What an enclosing group's effects impose on the tweens of its members,
    // for this frame and the next: the size factor, the x and y scale
    // factors (floatBounds, in pairs), the body and border fade values,
    // then the centre x, centre y, width and height of the group's box
    // (intBounds, in pairs); unset where the group imposes nothing. The
    // spinning group is the definition whose spin and rotate effects the
    // members' tweens follow.
    float floatBounds[6] = {kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat};
    int intBounds[12] = {kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt,
                         kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt};
    CShapeParent* spinningGroup = nullptr;
    // The movie's frame index when a run of builds keeps one, else null.
    const CTweenFrameIndex* frameIndex = nullptr;
    // The index of next[0] when the build made one, else null.
    const CDefinitionIndex* nextIndex = nullptr;
    // Where the made tweens that build alone go unbuilt, when the caller
    // builds them.
    std::vector<CTweenShape*>* unbuilt = nullptr;
};

// The record of the next key frame that shows the definition; null when none.
ShapeByFrame* FindInNextFrame(const TweenBuildContext& context, const CShapeParent* definition);

// Asks the cache for the first bytes of a key frame's records, read a step
// later: a long timeline's records do not stay cached from one pass to the
// next, and one wait on memory per record is most of a pass's time.
void PrefetchRecords(const CVKeyFrame& frame);

// Hands what an enclosing group imposes (the context's factors, box and
// spinning group) to a tween made for one of its members or for itself.
void ApplyGroupTweenFactors(CTweenShape& tween, const TweenBuildContext& context);

// The interval's index among the key frames of the movie that show the
// definition.
int AppearanceIndex(const TweenBuildContext& context, const CShapeParent* definition);
// Gives a new tween its interval, index and group factors, adds it to the
// build's tweens and builds it.
void AddBuiltTween(const TweenBuildContext& context, CTweenShape* tween, bool lastInterval);
// The tween of the mask over `record`, unless the table holds one already;
// 1 when one was made.
int BuildMaskTweenOf(const TweenBuildContext& context, ShapeByFrame& record);
