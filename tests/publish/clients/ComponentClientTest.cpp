// Components bound to the component file's ActionScript 2 clips, and to
// the program's own ActionScript 3 classes, saved, exported by the command
// and played by Ruffle: mouse clicks in the player reach each component,
// whose change handler traces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "PublishFixture.h"
#include "RuffleHarness.h"
#include "model/action/ActionKinds.h"
#include "model/effect/Parameter.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"

namespace fs = std::filesystem;

namespace {

class ComponentClips : public PublishFixture {
protected:
    static constexpr float kX0 = 304 - kWidth / 2, kY0 = 203 - kHeight / 2;

    void SetUp() override
    {
        ASSERT_EQ(clients::MissingClients(), "");
        m_Doc.m_MovieWidth = kWidth;
        m_Doc.m_MovieHeight = kHeight;
        m_Doc.m_FrameRate = kRate;
        m_Doc.m_BackgroundColor = 0xFFFFFF;
        m_Doc.m_SwfVersion = 8;
        m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
        m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("stop();"));
    }
    // A component at (x, y) on the stage with `handler` as its first action
    // (none when empty); form 1 binds it to its ActionScript 2 clip once the
    // document is opened again, form 2 to its ActionScript 3 class, form 0
    // leaves it to the run-time classes.
    template <class Record>
    CShapeComponent* Add(CShapeComponent* component, float x, float y, float w, float h, const char* handler,
                         int form = 1)
    {
        component->m_Visible = 1;
        component->SetComponentVersion(form);
        if (*handler)
            component->AddAction(new CComponentActionScripting(handler));
        Main().AddShapeParent(component);
        auto* record = new Record;
        record->SetShape(component);
        record->m_X = kX0 + x;
        record->m_Y = kY0 + y;
        record->m_Width = w;
        record->m_Height = h;
        m_Doc.GetKeyFrame(0)->AddShape(record);
        return component;
    }
    static void AddItems(CShapeComponent& list, const std::vector<std::pair<const char*, const char*>>& items)
    {
        for (const auto& [label, value] : items) {
            auto item = std::make_unique<CParameter>(*FindParameterLayout("$tpn$"));
            item->m_Record.Assign("$n$", label);
            item->m_Record.Assign("$v$", value);
            list.AddParameter(std::move(item));
        }
    }
};

TEST_F(ComponentClips, ClicksReachEachKindsHandler)
{
    auto* slider = new CShapeSlider("volume");
    slider->SetSliderMinimum(0);
    slider->SetSliderMaximum(100);
    slider->SetSliderStart(0);
    Add<CPushButtonByFrame>(new CShapePushButton("go"), 10, 10, 80, 24, "trace(\"button \" + this._name);")
        ->SetLabel("Go \"now\"");
    Add<CSliderByFrame>(slider, 10, 80, 150, 19, "trace(\"slider \" + (v > 40 && v < 60));");
    auto* list = Add<CListBoxByFrame>(new CShapeListBox("colours"), 180, 10, 120, 100, "trace(\"list \" + v);");
    AddItems(*list, {{"red", "r"}, {"green", "g"}, {"blue", "b"}, {"cyan", "c"}, {"magenta", "m"}, {"yellow", "y"},
                     {"black", "k"}});
    auto* combo = Add<CComboBoxByFrame>(new CShapeComboBox("sizes"), 180, 130, 120, 100, "trace(\"combo \" + v);");
    AddItems(*combo, {{"one", "1"}, {"two", "2"}, {"three", "3"}});
    // The check box has no clip of its own in ActionScript 2.
    auto* check = Add<CCheckBoxByFrame>(new CShapeCheckBox("agree"), 10, 150, 12, 12,
                                        "trace(\"check \" + this.getValue());", 0);
    check->SetLabel("I agree");
    // A push button and a list box may stay in that form too.
    Add<CPushButtonByFrame>(new CShapePushButton("plainGo"), 10, 190, 70, 22, "trace(\"plain button\");", 0)
        ->SetLabel("Plain");
    auto* plainList = Add<CListBoxByFrame>(new CShapeListBox("plainList"), 100, 180, 70, 54,
                                           "trace(\"plain list \" + this.getValue());", 0);
    AddItems(*plainList, {{"x", "1"}, {"y", "2"}, {"z", "3"}});

    const fs::path doc = m_Folder / "components.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const fs::path swf = m_Folder / "components.swf";
    const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    clients::BatchMovie movie;
    movie.swf = swf;
    movie.options.frames = 2;
    movie.options.screenshot = clients::ClientOutput("publish", "components-ruffle.png");
    movie.options.clicks = {
        {50, 22},    // the button
        {90, 89},    // the slider's middle
        {220, 60},   // the list's third row
        {292, 104},  // the list's scroll bar, one row down
        {220, 60},   // now the fourth item
        {200, 141},  // the combo box opens
        {200, 182},  // and its second item is chosen
        {16, 156},   // the check box is ticked
        {60, 156},   // and cleared by a click on its label
        {40, 200},   // the plain button
        {130, 207},  // the plain list's second row
    };
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].ok) << played[0].report;
    EXPECT_EQ(played[0].traces,
              (std::vector<std::string>{"button go", "slider true", "list b", "list c", "combo 2",
                                        "check true", "check false", "plain button", "plain list 2"}))
        << played[0].report;
}

// The ActionScript 3 form: each kind's class, set up by its instance class,
// with the handlers a frame script adds as listeners.
TEST_F(ComponentClips, ClicksReachEachKindsListenerInActionScript3)
{
    m_Doc.m_SwfVersion = 10;
    m_Doc.GetKeyFrame(0)->RemoveActionAt(0);
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "import flash.events.*;\n"
        "function onGo(e:MouseEvent):void { trace(\"button \" + e.currentTarget.name); }\n"
        "function onVolume(e:Event):void { var v:Number = volume.scrollPosition; trace(\"slider \" + (v > 40 && v < 60)); }\n"
        "function onColours(e:Event):void { trace(\"list \" + colours.value); }\n"
        "function onSizes(e:Event):void { trace(\"combo \" + sizes.value); }\n"
        "function onAgree(e:Event):void { trace(\"check \" + agree.checked); }\n"
        "function onBar(e:Event):void { trace(\"scroll \" + bar.scrollPosition); }\n"
        "go.addEventListener(MouseEvent.CLICK, onGo);\n"
        "volume.addEventListener(Event.CHANGE, onVolume);\n"
        "colours.addEventListener(Event.CHANGE, onColours);\n"
        "sizes.addEventListener(Event.CHANGE, onSizes);\n"
        "agree.addEventListener(Event.CHANGE, onAgree);\n"
        "bar.addEventListener(Event.CHANGE, onBar);\n"
        "stop();"));
    auto* slider = new CShapeSlider("volume");
    slider->SetSliderMinimum(0);
    slider->SetSliderMaximum(100);
    slider->SetSliderStart(0);
    constexpr int kAs3 = 2;
    Add<CPushButtonByFrame>(new CShapePushButton("go"), 10, 10, 80, 24, "", kAs3)->SetLabel("Go \"now\"");
    Add<CSliderByFrame>(slider, 10, 80, 150, 19, "", kAs3);
    auto* list = Add<CListBoxByFrame>(new CShapeListBox("colours"), 180, 10, 120, 100, "", kAs3);
    AddItems(*list, {{"red", "r"}, {"green", "g"}, {"blue", "b"}, {"cyan", "c"}, {"magenta", "m"}, {"yellow", "y"},
                     {"black", "k"}});
    auto* combo = Add<CComboBoxByFrame>(new CShapeComboBox("sizes"), 180, 130, 120, 100, "", kAs3);
    AddItems(*combo, {{"one", "1"}, {"two", "2"}, {"three", "3"}});
    Add<CCheckBoxByFrame>(new CShapeCheckBox("agree"), 10, 150, 12, 12, "", kAs3)->SetLabel("I'm in");
    Add<CScrollBarByFrame>(new CShapeScrollBar("bar"), 130, 150, 16, 80, "", kAs3);

    const fs::path doc = m_Folder / "components3.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const fs::path swf = m_Folder / "components3.swf";
    const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("component"), std::string::npos) << run.err;

    clients::BatchMovie movie;
    movie.swf = swf;
    movie.options.frames = 2;
    movie.options.screenshot = clients::ClientOutput("publish", "components-as3-ruffle.png");
    movie.options.clicks = {
        {50, 22},    // the button
        {85, 89},    // the slider's middle
        {220, 60},   // the list's third row
        {292, 104},  // the list's scroll bar, one row down
        {220, 60},   // now the fourth item
        {200, 141},  // the combo box opens
        {200, 182},  // and its second item is chosen
        {16, 156},   // the check box is ticked
        {40, 156},   // and cleared by a click on its label
        {138, 222},  // the scroll bar's lower arrow
        {138, 190},  // the middle of its track
    };
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].ok) << played[0].report;
    EXPECT_EQ(played[0].traces, (std::vector<std::string>{"button go", "slider true", "list b", "list c", "combo 2",
                                                          "check true", "check false", "scroll 1", "scroll 50"}))
        << played[0].report;
}

}  // namespace
