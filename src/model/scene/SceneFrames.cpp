#include "model/scene/SceneFrames.h"

#include "model/scene/Scene.h"

int SceneStartFrame(const std::vector<CScene*>& scenes, int index)
{
    int start = 0;
    for (int i = 0; i < index && i < static_cast<int>(scenes.size()); ++i)
        start += scenes[static_cast<size_t>(i)]->GetFrameCount();
    return start;
}

int SceneEndFrame(const std::vector<CScene*>& scenes, int index)
{
    int end = SceneStartFrame(scenes, index);
    if (index >= 0 && index < static_cast<int>(scenes.size()))
        end += scenes[static_cast<size_t>(index)]->GetFrameCount();
    return end;
}

int FindSceneOfFrame(const std::vector<CScene*>& scenes, int frame)
{
    int start = 0;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const int end = start + scenes[i]->GetFrameCount();
        if (frame >= start && frame < end)
            return static_cast<int>(i);
        start = end;
    }
    return 0;
}

int CurrentSceneEndFrame(const std::vector<CScene*>& scenes, int current, int keyFrameCount)
{
    if (scenes.size() == 1)
        scenes[0]->SetFrameCount(keyFrameCount);
    return SceneEndFrame(scenes, current);
}
