// The component rows' choices through the main window's commands: each
// reaches the selected components of the shown key frame only.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"

namespace {

class ComponentRowsTest : public AppTest {
protected:
    ComponentRowsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        CVKeyFrame& shown = *doc.GetKeyFrame(frame.State().m_CurrentFrame);
        shown.DeselectShapes();
        chosen = Place<CShapePushButton, CPushButtonByFrame>(shown, "chosen", true);
        other = Place<CShapePushButton, CPushButtonByFrame>(shown, "other", false);
        slider = Place<CShapeSlider, CSliderByFrame>(shown, "slider", true);
    }
    ~ComponentRowsTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    template <class Definition, class Record>
    Definition* Place(CVKeyFrame& shown, const char* name, bool selected)
    {
        auto* definition = new Definition(name);
        doc.CurrentMovie().AddShapeParent(definition);
        auto* record = new Record;
        record->SetShape(definition);
        shown.AddShape(record);
        record->m_Selected = selected ? 1 : 0;
        return definition;
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    CShapePushButton* chosen = nullptr;
    CShapePushButton* other = nullptr;
    CShapeSlider* slider = nullptr;
};

TEST_F(ComponentRowsTest, AChoiceReachesTheSelectedComponentsAsOneStep)
{
    doc.SetModifiedFlag(0);
    frame.RunCommand(801);
    EXPECT_EQ(chosen->GetGradientStyle(), 1);
    EXPECT_EQ(slider->GetGradientStyle(), 1);
    EXPECT_EQ(other->GetGradientStyle(), 0) << "an object not selected keeps its value";
    EXPECT_TRUE(doc.IsModified());

    const struct {
        platform::UINT id;
        int (CShapeComponent::*read)() const;
        int value;
    } cases[] = {
        {803, &CShapeComponent::GetLiquidStyle, 1}, {805, &CShapeComponent::GetShadedStyle, 1},
        {6001, &CShapeComponent::GetBorder, 1},     {6000, &CShapeComponent::GetBorder, 0},
        {6009, &CShapeComponent::GetBorderShadow, 20}, {6010, &CShapeComponent::GetBorderShadow, 30},
        {6007, &CShapeComponent::GetBorderShadow, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        frame.RunCommand(c.id);
        EXPECT_EQ((chosen->*c.read)(), c.value);
    }
    frame.RunCommand(986);
    EXPECT_FALSE(slider->IsHorizontal());
    frame.RunCommand(985);
    EXPECT_TRUE(slider->IsHorizontal());
    frame.RunCommand(6008);
    EXPECT_EQ(chosen->GetBorderShadow(), 10);
}

}  // namespace
