#include "model/scene/Scene.h"
#include "model/scene/SceneFrames.h"

#include <gtest/gtest.h>

namespace {

// Scenes with the given frame counts; the vector owns them.
struct Scenes {
    explicit Scenes(std::initializer_list<int> counts)
    {
        for (int count : counts) {
            owned.push_back(std::make_unique<CScene>("s"));
            owned.back()->SetFrameCount(count);
            list.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<CScene>> owned;
    std::vector<CScene*> list;
};

}  // namespace

TEST(SceneFrames, RangesAreSummedFromTheCounts)
{
    Scenes s{2, 5, 1};
    EXPECT_EQ(SceneStartFrame(s.list, 1), 2);
    EXPECT_EQ(SceneEndFrame(s.list, 1), 7);  // frames 2 ... 6
    const struct {
        int frame, scene;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {6, 1}, {7, 2}, {8, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FindSceneOfFrame(s.list, c.frame), c.scene) << "frame " << c.frame;
    // Counts changed by a command are seen at once: nothing is cached.
    s.list[0]->SetFrameCount(3);
    EXPECT_EQ(FindSceneOfFrame(s.list, 2), 0);
    EXPECT_EQ(SceneStartFrame(s.list, 2), 8);
}

TEST(Scene, NewSceneDefaults)
{
    CScene named("Intro");
    std::string name;
    named.GetName(name);
    EXPECT_EQ(name, "Intro");
    EXPECT_EQ(named.GetFrameCount(), 1);
    EXPECT_EQ(named.GetTheme(), "a");
    EXPECT_EQ(named.IsDialog(), 0);
    EXPECT_EQ(named.IsSelected(), 0);
    named.Select();
    EXPECT_EQ(named.IsSelected(), 1);
    named.Deselect();
    EXPECT_EQ(named.IsSelected(), 0);
}
