// A library clip's timeline as its ActionScript 3 class sees it: the frames
// that have script (counted in SWF frames), the named instances with their
// player classes, and the order the class's methods get their functions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/action/ActionKinds.h"
#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/ClassTimeline.h"
#include "model/movie/FrameGroup.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWV.h"

namespace {

struct Recorder : CClassTimelineBuilder {
    void AddFrameScript(int frameIndex, const std::string& name, const std::string& text) override
    {
        frames.push_back(std::to_string(frameIndex) + " " + name + " " + text);
    }
    void AddInstanceSlot(const std::string& name, const std::string& package, const std::string& type) override
    {
        slots.push_back(name + ":" + package + "::" + type);
    }
    int GetMethodCount() const override { return methods; }
    void AddFunctionMethods(int method) override { order.push_back(method); }
    std::vector<std::string> frames, slots;
    std::vector<int> order;
    int methods = 0;
};

void AddScript(CVKeyFrame* frame, const std::string& text, const char* tag = "$as$")
{
    std::unique_ptr<CAction> action(CreateActionForTag(tag));
    action->SetText(text);
    if (frame->AddAction(action.get()))  // a frame group keeps none
        action.release();
}

struct ClassTimelineTest : ::testing::Test {
    ~ClassTimelineTest() override
    {
        m_Nested.DeleteContents();
        m_Clip.DeleteContents();
    }
    CScopedDocumentHost m_Host;
    CZevMovie m_Clip;
    CZevMovie m_Nested;
};

TEST_F(ClassTimelineTest, FramesWithScriptAreCountedInSwfFrames)
{
    FrameAt(m_Clip, 3);
    m_Clip.m_KeyFrames.GetAt(0)->SetTweensRaw(2);  // frames 0 to 2
    m_Clip.m_KeyFrames.GetAt(1)->SetTweensRaw(0);  // frame 3, a stop action and an empty script
    m_Clip.m_KeyFrames.GetAt(2)->SetTweensRaw(4);  // frame 4 to 8
    m_Clip.m_KeyFrames.GetAt(3)->SetTweensRaw(7);  // the last: frame 9 only
    AddScript(m_Clip.m_KeyFrames.GetAt(0), "a();");
    AddScript(m_Clip.m_KeyFrames.GetAt(0), "b();");
    AddScript(m_Clip.m_KeyFrames.GetAt(1), "");
    m_Clip.m_KeyFrames.GetAt(1)->AddAction(new CStopMovie);
    AddScript(m_Clip.m_KeyFrames.GetAt(2), "c();");
    AddScript(m_Clip.m_KeyFrames.GetAt(3), "stop();");
    // A frame group takes no frame.
    auto* group = new CFrameGroup;
    AddScript(group, "never();");
    m_Clip.InsertKeyFrameBefore(2, group);

    Recorder recorder;
    m_Clip.AddClassFrameScripts(recorder);
    EXPECT_EQ(recorder.frames,
              (std::vector<std::string>{"0 frame1 a();\nb();", "3 frame4 stop(); \r\n", "4 frame5 c();",
                                        "9 frame10 stop();"}));
}

TEST_F(ClassTimelineTest, NamedInstancesGetSlotsOfTheirPlayerClass)
{
    Place(m_Clip, new CTextField("label"));
    Place(m_Clip, new CShapeText("static"));       // static text is no instance
    Place(m_Clip, new CShapeSprite("spinner"));
    Place(m_Clip, new NestedClip<>("dial", &m_Nested));
    Place(m_Clip, new CShapeSprite(""));           // unnamed: nothing to call it by
    Place(m_Clip, new ShapeWV("drawing"));         // a drawing is no instance
    Define(m_Clip, new CShapeSprite("unplaced"));  // not on the timeline
    Place(m_Clip, new CTextField("spinner"), 1);   // a name gets one slot

    // A clip whose timeline has a class is typed by it, split at the last dot.
    for (const auto& [className, slot] : std::vector<std::pair<std::string, std::string>>{
             {"", "dial:flash.display::MovieClip"}, {"Dial", "dial:::Dial"}, {"game.ui.Dial", "dial:game.ui::Dial"}}) {
        m_Nested.m_ClassName = className;
        Recorder recorder;
        m_Clip.AddClassInstanceSlots(recorder);
        EXPECT_EQ(recorder.slots, (std::vector<std::string>{"label:flash.text::TextField",
                                      "spinner:flash.display::MovieClip", slot}));
    }
}

TEST_F(ClassTimelineTest, MethodsGetTheirFunctionsFromTheLast)
{
    Recorder recorder;
    recorder.methods = 3;
    m_Clip.AddClassFunctionMethods(recorder);
    EXPECT_EQ(recorder.order, (std::vector<int>{2, 1, 0}));
}

}  // namespace
