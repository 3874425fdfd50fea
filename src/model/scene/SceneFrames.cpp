#include "model/scene/SceneFrames.h"

#include "model/scene/Scene.h"

int SceneStartFrame(const CSceneList& scenes, int index)
{
    int start = 0;
    for (int i = 0; i < index && i < scenes.GetSize(); ++i)
        start += scenes.GetAt(i)->GetFrameCount();
    return start;
}

int SceneEndFrame(const CSceneList& scenes, int index)
{
    int end = SceneStartFrame(scenes, index);
    if (scenes.IsValidIndex(index))
        end += scenes.GetAt(index)->GetFrameCount();
    return end;
}

int FindSceneOfFrame(const CSceneList& scenes, int frame)
{
    int start = 0;
    for (int i = 0; i < scenes.GetSize(); ++i) {
        const int end = start + scenes.GetAt(i)->GetFrameCount();
        if (frame >= start && frame < end)
            return i;
        start = end;
    }
    return 0;
}

int CurrentSceneEndFrame(const CSceneList& scenes, int current, int keyFrameCount)
{
    if (scenes.GetSize() == 1)
        scenes.GetAt(0)->SetFrameCount(keyFrameCount);
    return SceneEndFrame(scenes, current);
}
