/*
 * Splits one key frame's tween run in two: a duplicate of the key frame goes in right behind it,
 * and the shapes built for the chosen step replace those it was copied with.
 */
#include "timeline/SingleStep.h"

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/tween/TweenShape.h"

bool ConvertTweenToKeyFrame(CZevMovie& movie, int keyFrame, int step)
{
    CVKeyFrame* key = movie.m_KeyFrames.GetAt(keyFrame);
    if (!key || key->IsGroup() || step < 1)
        return false;
    const int tweens = key->GetTweens();
    if (step > tweens)
        return false;
    // Built before the counts change below, so the states belong to the undivided run.
    const CFrameTweens built = movie.BuildFrameTweens(movie.GetFrameNumberOfKeyFrame(keyFrame));
    CVKeyFrame* added = key->Duplicate();
    if (!added)
        return false;
    // With 5 in-betweens and step 2 the old key frame keeps 1 and the new one gets 3: 1 + 1 + 1 +
    // 3 is still 6 frames.
    key->SetTweens(step - 1);
    added->SetTweens(tweens - step);
    movie.m_KeyFrames.InsertAt(keyFrame + 1, added);
    // The new key frame takes what each tween showed at that step.
    for (int i = 0; i < built.GetTweenShapeCount(); ++i) {
        const CTweenShape* tween = built.GetAt(i);
        if (!tween || tween->IsMaskTween())
            continue;
        // A state that ReplaceShape turns down still belongs to this loop and is deleted here.
        ShapeByFrame* state = tween->CreateFrameState(step);
        if (state && !added->ReplaceShape(state))
            delete state;
    }
    return true;
}
