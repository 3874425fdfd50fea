// The component rows' choices, colours and typed values through the main
// window's commands: each reaches the selected objects of the kinds that keep
// it in the shown key frame only, as one step undo takes back.
#include "AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "addtext.h"
#include "colordialogs.h"
#include "mediaplayercolors.h"
#include "mediaplayercontent.h"
#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "properties/PropertyList.h"
#include "valuedialogs.h"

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

    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    // The text the property window's edit box committed, then its command.
    void Type(platform::UINT id, const std::string& text)
    {
        if (!frame.GetPropertiesPanel())
            frame.OpenPropertiesPanel();
        ASSERT_NE(frame.GetPropertiesPanel(), nullptr);
        properties::CPropertyList* list = frame.GetPropertiesPanel()->GetActivePropertyList();
        ASSERT_NE(list, nullptr);
        list->m_strLastText = text;
        frame.RunCommand(id);
    }
    // A control of a dialog, however deep in its pages.
    static platform::HWND Find(platform::HWND root, int id)
    {
        for (platform::HWND child = platform::GetWindow(root, platform::GW_CHILD); child;
             child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
            if (platform::GetDlgCtrlID(child) == id)
                return child;
            if (platform::HWND deeper = Find(child, id))
                return deeper;
        }
        return nullptr;
    }
    // The colour chooser's answer: OK with that colour (and transparency),
    // or Cancel.
    static platform::DialogDriver::Script Answer(int r, int g, int b, bool ok, int transparency = -1)
    {
        return [=](platform::HWND dialog) {
            platform::SetWindowText(Find(dialog, IDC_FILL_RED), std::to_string(r));
            platform::SetWindowText(Find(dialog, IDC_FILL_GREEN), std::to_string(g));
            platform::SetWindowText(Find(dialog, IDC_FILL_BLUE), std::to_string(b));
            if (transparency >= 0)
                platform::SetWindowText(Find(dialog, IDC_FILL_TRANSPARENCY), std::to_string(transparency));
            platform::SendMessage(dialog, platform::WM_COMMAND, ok ? platform::IDOK : platform::IDCANCEL, 0);
        };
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

// In a movie of the older script the version rows give only the selected
// push buttons their form; the row then shows the version chosen.
TEST_F(ComponentRowsTest, TheVersionRowsGivePushButtonsTheirFormInAnOlderMovie)
{
    ASSERT_FALSE(doc.IsAS3());
    chosen->m_ComponentVersion = 1;
    other->m_ComponentVersion = 1;
    doc.SetModifiedFlag(0);
    frame.RunCommand(967);  // Flash 6
    EXPECT_EQ(chosen->m_ComponentVersion, 0);
    EXPECT_EQ(other->m_ComponentVersion, 1) << "a button not selected keeps its form";
    EXPECT_TRUE(doc.IsModified());
    for (ShapeByFrame* record : Shown().CurrentShapes())
        if (record->GetShape() == slider)
            record->m_Selected = 0;
    EXPECT_EQ(frame.SelectionValues().summary.m_nComponentVersion, 2) << "the row shows Flash 6";
}

// A whole group selected takes the value for every component inside it.
TEST_F(ComponentRowsTest, ASelectedGroupPassesTheValueToItsComponents)
{
    CVKeyFrame& shown = Shown();
    auto* first = Place<CShapePushButton, CPushButtonByFrame>(shown, "first", true);
    frame.RunCommand(32816);  // Objects > Group
    auto* outside = Place<CShapePushButton, CPushButtonByFrame>(shown, "outside", false);
    const auto records = shown.CurrentShapes();
    const auto group = std::find_if(records.begin(), records.end(),
                                    [](ShapeByFrame* r) { return r && r->IsGroup() && r->IsSelected(); });
    ASSERT_NE(group, records.end());
    for (int i = 0; i < (*group)->GetChildCount(); ++i)
        (*group)->GetChildAt(i)->m_Selected = 0;  // selected as a whole only
    const int kept = outside->GetBorderShadow();
    frame.RunCommand(6010);
    EXPECT_EQ(first->GetBorderShadow(), 30);
    EXPECT_EQ(chosen->GetBorderShadow(), 30);
    EXPECT_EQ(outside->GetBorderShadow(), kept) << "an object not selected keeps its value";
}

// Each choice is a line of the kind's record, and only the kinds that keep
// it take it; a group passes it to the members that are selected themselves.
TEST_F(ComponentRowsTest, KindChoicesReachOnlyTheKindsThatKeepThem)
{
    CVKeyFrame& shown = Shown();
    auto* list = Place<CShapeListBox, CListBoxByFrame>(shown, "list", true);
    auto* pane = Place<CShapeScrollPane, CScrollPaneByFrame>(shown, "pane", true);
    auto* show = Place<CShapeSlideShow, CSlideShowByFrame>(shown, "show", true);
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>(shown, "player", true);
    auto* spectrum = Place<CShapeSpectrumAnalyzer, CSpectrumAnalyzerByFrame>(shown, "spectrum", true);
    const struct {
        platform::UINT id;
        CShapeComponent* kind;
        const char* tag;
        const char* value;
    } cases[] = {
        {1009, list, "$ah$", "3"},      {972, pane, "$ah$", "2"},     {969, pane, "$mp$", "1"},
        {981, list, "$ms$", "1"},       {6003, show, "$na$", "1"},    {6012, show, "$l$", "1"},
        {6047, show, "$ss$", "2"},      {6046, show, "$ss$", "1"},    {6088, player, "$r$", "0"},
        {6105, player, "$sb$", "1"},    {6108, player, "$sm$", "2"},  {6186, show, "$uf$", "1"},
        {6186, player, "$uf$", "1"},    {6157, spectrum, "$agl$", "0"}, {6160, spectrum, "$sba$", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        frame.RunCommand(c.id);
        EXPECT_EQ(c.kind->KindValue(c.tag), c.value);
    }
    EXPECT_EQ(chosen->KindValue("$ah$"), "") << "a push button keeps no scroll bars";
    EXPECT_EQ(pane->KindValue("$ms$"), "") << "a content pane has no multiple selection";
    EXPECT_EQ(player->KindValue("$ss$"), "") << "a media player has no slide timing";
}

// The fault of the shared definition: the values live in the component's
// definition, which every undo state shares; undo and redo put them back.
TEST_F(ComponentRowsTest, UndoAndRedoPutComponentValuesBack)
{
    CVKeyFrame& shown = Shown();
    auto* list = Place<CShapeListBox, CListBoxByFrame>(shown, "list", true);
    frame.RunCommand(801);
    frame.RunCommand(1009);
    frame.RunCommand(986);
    ASSERT_EQ(chosen->GetGradientStyle(), 1);
    ASSERT_EQ(list->KindValue("$ah$"), "3");
    ASSERT_FALSE(slider->IsHorizontal());

    frame.RunCommand(editing::kCmdUndo);
    EXPECT_TRUE(slider->IsHorizontal()) << "the orientation comes back first";
    EXPECT_EQ(list->KindValue("$ah$"), "3");
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(list->KindValue("$ah$"), "0");
    EXPECT_EQ(chosen->GetGradientStyle(), 1);
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(chosen->GetGradientStyle(), 0);
    EXPECT_EQ(slider->GetGradientStyle(), 0);

    frame.RunCommand(editing::kCmdRedo);
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(chosen->GetGradientStyle(), 1);
    EXPECT_EQ(list->KindValue("$ah$"), "3");
    EXPECT_TRUE(slider->IsHorizontal());
}

// A colour row starts the chooser from the topmost selected object's colour;
// OK gives the colour to every selected component, Cancel changes nothing.
TEST_F(ComponentRowsTest, ColourRowsChooseAndApplyTheColour)
{
    CVKeyFrame& shown = Shown();
    auto* spectrum = Place<CShapeSpectrumAnalyzer, CSpectrumAnalyzerByFrame>(shown, "spectrum", true);
    auto* editor = Place<CShapeRichTextEditor, CRichTextEditorByFrame>(shown, "editor", true);
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_COLOR_OPTION, Answer(0x12, 0x34, 0x56, true));
        frame.RunCommand(806);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(chosen->GetComponentColor("$ark$"), 0x563412u);
    EXPECT_EQ(slider->GetComponentColor("$ark$"), 0x563412u);
    EXPECT_EQ(other->GetComponentColor("$ark$"), 15790320u) << "an object not selected keeps its colour";

    doc.SetModifiedFlag(0);
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_COLOR_OPTION, Answer(1, 2, 3, false));
        frame.RunCommand(807);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(chosen->GetComponentColor("$bgk$"), 16777215u);
    EXPECT_FALSE(doc.IsModified()) << "Cancel changes nothing";

    // The bar colour: colour 1 for the three kinds, its transparency for the
    // spectrum analyzer alone.
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_COLOR_OPTION, Answer(255, 0, 0, true, 50));
        frame.RunCommand(6154);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(spectrum->KindValue("$cl1$"), "255");
    EXPECT_EQ(editor->KindValue("$cl1$"), "255");
    EXPECT_EQ(spectrum->KindValue("$bct$"), "128");

    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(spectrum->KindValue("$cl1$"), "8421504");
    EXPECT_EQ(spectrum->KindValue("$bct$"), "0");
}

// The media player's six colours: one dialog, each button its chooser.
TEST_F(ComponentRowsTest, MediaPlayerColoursGoToEveryPlayer)
{
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>(Shown(), "player", true);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MEDIA_PLAYER_COLORS, [](platform::HWND dialog) {
        platform::SendMessage(dialog, platform::WM_COMMAND,
                              platform::MAKEWPARAM(IDC_MPC_CONTROL2, platform::BN_CLICKED), 0);
        platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK, 0);
    });
    driver.ExpectDialog(IDD_COLOR_OPTION, Answer(0, 0, 255, true));
    frame.RunCommand(6097);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(player->KindValue("$c2$"), std::to_string(0xFF0000));
    EXPECT_EQ(player->KindValue("$c1$"), "8624571") << "the colours not chosen stay";
}

// The playlist row's command opens the play list on the selected player,
// which changes the player at once; the document is then changed.
TEST_F(ComponentRowsTest, ThePlayListChangesTheSelectedPlayerInPlace)
{
    frame.State().m_SkillLevel = 0;
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>(Shown(), "player", true);
    for (const char* file : {"a.flv", "b.flv"}) {
        auto item = std::make_unique<CPlayerItem>();
        item->SetFile(file);
        player->AddPlayItem(std::move(item));
    }
    doc.SetModifiedFlag(0);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_PLAY_LIST, [](platform::HWND dialog) {
        platform::ClickButton(platform::GetDlgItem(dialog, IDC_PLAY_DOWN));
        platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    frame.RunCommand(6083);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ASSERT_EQ(player->GetPlayItemCount(), 2);
    EXPECT_EQ(player->GetPlayItem(0)->GetFile(), "b.flv");
    EXPECT_EQ(player->GetPlayItem(1)->GetFile(), "a.flv");
    EXPECT_TRUE(doc.IsModified());
}

// Typed values: held in their range; empty text changes nothing or counts as
// 0 where the row says so.
TEST_F(ComponentRowsTest, TypedValuesAreHeldInTheirRange)
{
    CVKeyFrame& shown = Shown();
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>(shown, "player", true);
    auto* menu = Place<CShapeMenu, CMenuByFrame>(shown, "menu", true);
    auto* model = Place<CShapeImported3DSprite, CSpriteByFrame>(shown, "model", true);
    const struct {
        platform::UINT id;
        const char* text;
        std::function<std::string()> read;
        const char* value;
    } cases[] = {
        {6096, "150", [&] { return player->KindValue("$av$"); }, "100"},
        {6096, "", [&] { return player->KindValue("$av$"); }, "100"},
        {6096, "-5", [&] { return player->KindValue("$av$"); }, "0"},
        {6094, "2000", [&] { return player->KindValue("$sd$"); }, "1000"},
        {6095, "12abc", [&] { return player->KindValue("$ft$"); }, "12"},
        {6193, "", [&] { return menu->KindValue("$ih$"); }, "0"},
        {6193, "44", [&] { return menu->KindValue("$ih$"); }, "44"},
        {6188, "", [&] { return std::to_string(model->GetAnimationLoops()); }, "0"},
        {6179, "", [&] { return std::to_string(model->GetRotationX()); }, "90"},
        {6183, "-20", [&] { return std::to_string(model->GetCameraZ()); }, "-20"},
        {6178, "2,5", [&] { return std::to_string(model->GetModelScaling()); }, "2.500000"},
        {6187, "", [&] {
             std::string name = "unset";
             model->GetSequenceName(name);
             return name;
         }, ""},
    };
    model->SetSequenceName("walk");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
        Type(c.id, c.text);
        EXPECT_EQ(c.read(), c.value);
    }
    frame.RunCommand(editing::kCmdUndo);
    std::string name;
    model->GetSequenceName(name);
    EXPECT_EQ(name, "walk") << "undo gives the model its sequence name back";
}

// A variable name goes only to text fields, and only when nothing else is
// selected.
TEST_F(ComponentRowsTest, AVariableNameNeedsOnlyTextFieldsSelected)
{
    CVKeyFrame& shown = Shown();
    auto* field = Place<CTextField, CTextFieldByFrame>(shown, "field", true);
    field->m_VariableName = "before";
    Type(930, "score");
    EXPECT_EQ(field->m_VariableName, "before") << "the selected push buttons are no text fields";
    for (ShapeByFrame* record : shown.CurrentShapes())
        if (record && record->GetShape() != field)
            record->m_Selected = 0;
    Type(930, "score");
    EXPECT_EQ(field->m_VariableName, "score");
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(field->m_VariableName, "before");
}

// The label row: the dialog starts from the topmost selected component's
// label; OK gives the label and the font to every selected component, Cancel
// leaves them.
TEST_F(ComponentRowsTest, TheLabelGoesToEverySelectedComponent)
{
    chosen->SetLabel("Stop");
    slider->SetLabel("Knob");
    std::string started;
    for (const bool ok : {false, true}) {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_LABEL_TEXT, [&](platform::HWND dialog) {
            started = platform::GetWindowText(platform::GetDlgItem(dialog, IDC_TEXT_EDIT));
            platform::SetWindowText(platform::GetDlgItem(dialog, IDC_TEXT_EDIT), "Go");
            platform::SendMessage(dialog, platform::WM_COMMAND, ok ? platform::IDOK : platform::IDCANCEL, 0);
        });
        frame.RunCommand(817);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        std::string label;
        chosen->GetText(label);
        EXPECT_EQ(label, ok ? "Go" : "Stop");
    }
    EXPECT_EQ(started, "Knob") << "the slider is the topmost selected component";
    std::string label;
    slider->GetText(label);
    EXPECT_EQ(label, "Go");
    other->GetText(label);
    EXPECT_NE(label, "Go") << "an object not selected keeps its label";
}

// The list box and slide show font rows show a sample line, not the
// component's label.
TEST_F(ComponentRowsTest, TheFontRowsShowASampleLine)
{
    slider->SetLabel("Knob");
    for (auto [command, templateId] : {std::pair{818u, IDD_LIST_BOX_TEXT}, {6043u, IDD_SLIDE_SHOW_TEXT}}) {
        SCOPED_TRACE(command);
        std::string example;
        platform::DialogDriver driver;
        driver.ExpectDialog(templateId, [&](platform::HWND dialog) {
            example = platform::GetWindowText(platform::GetDlgItem(dialog, IDC_TEXT_EDIT));
            platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK, 0);
        });
        frame.RunCommand(command);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(example, "Item 1");
    }
}

// The script editor's answers in turn: OK with a text, or Cancel; what it
// was shown.
struct ScriptAnswers : CActionDialogs {
    bool ScriptEditor(std::string& text, int, int& hasErrors) override
    {
        shown.push_back(text);
        if (answers.empty())
            return false;
        const auto [ok, answer] = answers.front();
        answers.erase(answers.begin());
        if (ok)
            text = answer;
        hasErrors = 0;
        return ok;
    }
    std::vector<std::pair<bool, std::string>> answers;
    std::vector<std::string> shown;
};

// "On move" (the slider is the topmost selected): the editor makes the
// handler on first use, edits it after, and an emptied script drops it.
TEST_F(ComponentRowsTest, TheActionRowEditsTheHandlerOfTheTopmostComponent)
{
    ScriptAnswers dialogs;
    dialogs.answers = {{false, "trace(1);"}, {true, "trace(v);"}, {false, ""}, {true, "trace(\"moved\");"},
                       {true, " \r\n"}};
    CActionDialogs* before = SetActionDialogs(&dialogs);
    doc.SetModifiedFlag(0);
    frame.RunCommand(820);
    EXPECT_EQ(slider->GetActionCount(), 0) << "Cancel adds nothing";
    EXPECT_FALSE(doc.IsModified());

    frame.RunCommand(820);
    ASSERT_EQ(slider->GetActionCount(), 1);
    EXPECT_TRUE(slider->GetActionAt(0)->IsComponentActionScripting());
    std::string text;
    slider->GetActionAt(0)->GetText(text);
    EXPECT_EQ(text, "trace(v);");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(chosen->GetActionCount(), 0) << "only the topmost component's";

    frame.RunCommand(820);  // cancelled
    frame.RunCommand(820);
    ASSERT_EQ(slider->GetActionCount(), 1);
    slider->GetActionAt(0)->GetText(text);
    EXPECT_EQ(text, "trace(\"moved\");");
    frame.RunCommand(820);
    EXPECT_EQ(slider->GetActionCount(), 0) << "an emptied script is no handler";
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"", "", "trace(v);", "trace(v);", "trace(\"moved\");"}));
    SetActionDialogs(before);
}

// The handler made, edited and dropped: one undo step each, which redo
// makes again.
TEST_F(ComponentRowsTest, EachEditOfTheHandlerIsOneStep)
{
    ScriptAnswers dialogs;
    dialogs.answers = {{true, "trace(v);"}, {true, "trace(w);"}, {true, ""}};
    CActionDialogs* before = SetActionDialogs(&dialogs);
    auto script = [this] {
        std::string text;
        if (slider->GetActionCount() == 1)
            slider->GetActionAt(0)->GetText(text);
        return std::to_string(slider->GetActionCount()) + ":" + text;
    };
    for (int i = 0; i < 3; ++i)
        frame.RunCommand(820);
    ASSERT_EQ(script(), "0:");
    for (const char* expected : {"1:trace(w);", "1:trace(v);", "0:"}) {
        frame.RunCommand(editing::kCmdUndo);
        EXPECT_EQ(script(), expected);
    }
    for (const char* expected : {"1:trace(v);", "1:trace(w);", "0:"}) {
        frame.RunCommand(editing::kCmdRedo);
        EXPECT_EQ(script(), expected);
    }
    SetActionDialogs(before);
}

// The window's box of a selection is the same inside a movie clip as on the
// main stage, where the objects sit around the clip's centre (it was one
// pixel smaller: the bounds' rounding is toward zero).
TEST_F(ComponentRowsTest, AShapeKeepsItsSizeInsideTheClipItBecame)
{
    CVKeyFrame& shown = Shown();
    shown.DeselectShapes();
    ASSERT_FALSE(shown.CurrentShapes().empty());
    ShapeByFrame* first = shown.CurrentShapes().front();
    ASSERT_NE(first, nullptr);
    first->m_Selected = 1;
    const CSelectionValues before = frame.SelectionValues();
    ASSERT_TRUE(before.any);
    frame.RunCommand(33081);  // Convert to Movie Clip
    frame.RunCommand(33192);  // into the clip's timeline
    frame.RunCommand(32823);  // Select All
    const CSelectionValues inside = frame.SelectionValues();
    ASSERT_TRUE(inside.any);
    EXPECT_FLOAT_EQ(inside.width, before.width);
    EXPECT_FLOAT_EQ(inside.height, before.height);
}

}  // namespace

// Slider settings start from the topmost selected slider's values and reach
// every selected slider; a document saved and opened again keeps them.
TEST_F(ComponentRowsTest, SliderSettingsReachEverySelectedSliderAndAreKept)
{
    slider->SetSliderMinimum(0);
    slider->SetSliderMaximum(10);
    slider->SetSliderStart(5);
    CShapeSlider* second = Place<CShapeSlider, CSliderByFrame>(Shown(), "second", true);
    CShapeSlider* unselected = Place<CShapeSlider, CSliderByFrame>(Shown(), "unselected", false);
    unselected->SetSliderMaximum(10);
    frame.State().UpdateSelectionKind();
    // The topmost selected object is a slider: the dialog shows its values.
    second->SetSliderMinimum(0);
    second->SetSliderMaximum(10);
    second->SetSliderStart(5);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_SLIDER_VALUES, [](platform::HWND d) {
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_SLIDER_MAXIMUM)), "10");
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_SLIDER_INITIAL)), "5");
        platform::SetWindowText(platform::GetDlgItem(d, IDC_SLIDER_MINIMUM), "-5");
        platform::SetWindowText(platform::GetDlgItem(d, IDC_SLIDER_MAXIMUM), "50");
        platform::SetWindowText(platform::GetDlgItem(d, IDC_SLIDER_INITIAL), "20");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    frame.RunCommand(989);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    for (const CShapeSlider* s : {slider, second}) {
        EXPECT_EQ(s->GetSliderMin(), -5);
        EXPECT_EQ(s->GetSliderMax(), 50);
        EXPECT_EQ(s->GetSliderStep(), 20);
    }
    EXPECT_EQ(unselected->GetSliderMax(), 10) << "a slider not selected keeps its range";

    const std::filesystem::path saved = scratch.Path() / "sliders.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    int found = 0;
    for (ShapeByFrame* record : Shown().CurrentShapes())
        if (const auto* s = dynamic_cast<const CShapeSlider*>(record->GetShape()); s && s->Name() != "unselected") {
            ++found;
            EXPECT_EQ(s->GetSliderMin(), -5);
            EXPECT_EQ(s->GetSliderMax(), 50);
            EXPECT_EQ(s->GetSliderStep(), 20);
        }
    EXPECT_EQ(found, 2);
}
