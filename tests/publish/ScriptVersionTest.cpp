// Moving a document between ActionScript 1/2 and ActionScript 3 through the
// export settings: components change form, actions ActionScript 3 cannot run
// are removed and reported.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "document/LibraryItems.h"
#include "model/action/ActionKinds.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "publish/ExportSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/ScriptVersion.h"
#include "removedcode.h"

class ScriptVersion : public PublishFixture {
protected:
    // A library clip of the component file, found by either name.
    CZevMovie* ComponentClip(const char* linkage, const char* className)
    {
        auto* movie = new CZevMovie;
        movie->m_IsMainMovie = 0;
        movie->m_Linkage = linkage;
        movie->m_ClassName = className;
        movie->AddKeyFrame(CVKeyFrame::CreateEmpty());
        auto* entry = new CLibMovieClip(movie);
        entry->m_IsComponent = 1;
        m_Doc.AddLibMovieClip(entry, true);
        return movie;
    }

    template <class Definition, class Record>
    Definition* Component(const char* name, int form)
    {
        auto* component = new Definition(name);
        Main().AddShapeParent(component);
        auto* record = new Record;
        record->SetShape(component);
        m_Doc.GetKeyFrame(0)->AddShape(record);
        if (form == 1)
            component->AttachVC8(m_Doc, m_Doc.FindComponentClip(component->AS2ClipName()), 0);
        else if (form == 2)
            component->AttachAS3ComponentClip(m_Doc, m_Doc.FindComponentClip(component->AS3ClassName()), 0);
        return component;
    }

    static std::string ListText(const CAction& action)
    {
        std::string text;
        action.GetListText(text);
        return text;
    }

    publish::ExportSettings WithVersion(int version)
    {
        publish::ExportSettings s = publish::ReadExportSettings(m_Doc);
        s.versionIndex = publish::IndexOfVersion(version);
        return s;
    }
};

// Actions are visited from the last; the click tag stays; the walk reaches a
// clip nested two levels down, right after the clip; the report is headed
// once and separated by dashes.
TEST_F(ScriptVersion, RemovingAS1CodeReportsEachActionAndKeepsTheClickTag)
{
    NSidedShape* button = Definition(Main(), "btn");
    button->m_Actions.Add(new CActionScripting("a = 1;"));
    auto* clickTag = new CClickTagAction;
    button->m_Actions.Add(clickTag);
    auto* stop = new CBtnStopMovie;
    button->m_Actions.Add(stop);
    const std::string stopText = ListText(*stop);
    CShapeSprite* outer = AddClip(Main(), "outer", {0});
    CShapeSprite* inner = AddClip(*outer->GetMovie(), "inner", {0});
    NSidedShape* deep = Definition(*inner->GetMovie(), "deep");
    deep->m_Actions.Add(new CActionScripting("b = 2;"));
    // A definition after the clip is reached after the clip's timeline.
    NSidedShape* later = Definition(Main(), "later");
    later->m_Actions.Add(new CActionScripting("c = 3;"));

    std::string report;
    publish::RemoveAS1Code(m_Doc, Main(), report, 9);

    const std::string dashes = "\r\n" + std::string(45, '-') + "\r\n";
    EXPECT_EQ(report, "The following AS1 code was removed from the movie because it will definitely not compile as "
                      "AS3.\r\nIt is possible there is other code which will need to be converted to AS3.\r\n\r\n"
                      "Object btn:\r\n" +
                          stopText + dashes + "Object btn:\r\na = 1;" + dashes + "Object deep:\r\nb = 2;" + dashes +
                          "Object later:\r\nc = 3;");
    ASSERT_EQ(button->m_Actions.GetSize(), 1);
    EXPECT_EQ(button->m_Actions.GetAt(0), clickTag);
    EXPECT_EQ(deep->m_Actions.GetSize(), 0);

    // Nothing is left to remove the second time.
    std::string again;
    publish::RemoveAS1Code(m_Doc, Main(), again, 9);
    EXPECT_EQ(again, "");
}

// Which version changes convert what: crossing to ActionScript 3 (automatic
// counts as below 9) converts components and removes code; crossing back
// converts ActionScript 3 components; a change within one generation
// converts nothing.
TEST_F(ScriptVersion, ExportSettingsConvertOnlyWhenTheScriptGenerationChanges)
{
    ComponentClip("VC8_Button", "zq.components.LabelButton");
    const struct {
        int from, to;
        int startForm, endForm;  // the push button's form before and after
        bool removed;            // the note's script is taken out and listed
    } cases[] = {
        {8, 9, 1, 2, true},   {-1, 10, 0, 2, true}, {5, 16, 1, 2, true},  // to ActionScript 3
        {9, 8, 2, 1, false},  {10, -1, 2, 1, false},                      // back
        {9, 10, 2, 2, false}, {6, 8, 1, 1, false},                        // no crossing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        m_Doc.m_SwfVersion = c.from;
        auto* button = Component<CShapePushButton, CPushButtonByFrame>("button", c.startForm);
        NSidedShape* note = Definition(Main(), "note");
        note->m_Actions.Add(new CActionScripting("trace(1);"));
        std::string report;
        publish::ApplyExportSettings(m_Doc, WithVersion(c.to), &report);
        EXPECT_EQ(m_Doc.m_SwfVersion, c.to);
        EXPECT_EQ(button->m_ComponentVersion, c.endForm);
        EXPECT_EQ(report.find("Object note:\r\ntrace(1);") != std::string::npos, c.removed) << report;
        EXPECT_EQ(note->m_Actions.GetSize(), c.removed ? 0 : 1);
        for (CShapeParent* definition : {static_cast<CShapeParent*>(button), static_cast<CShapeParent*>(note)}) {
            m_Doc.GetKeyFrame(0)->DeleteShapesOfDefinition(definition);
            Main().RemoveShapeParent(definition);
            delete definition;
        }
    }
}

// Moving to ActionScript 3 binds the ActionScript 3 clip (a timeline of the
// component's own) and drops the component's old actions without listing
// them; moving back binds the library's ActionScript 2 clip, gives the check
// box its plain form, and takes the kinds with no older form off the stage.
TEST_F(ScriptVersion, ComponentsTakeTheFormOfTheirNewScriptGeneration)
{
    CZevMovie* as2Clip = ComponentClip("VC8_Button", "zq.components.LabelButton");
    ComponentClip("", "zq.components.CheckBox");
    ComponentClip("", "zq.components.Knob");
    m_Doc.m_SwfVersion = 8;
    auto* button = Component<CShapePushButton, CPushButtonByFrame>("button", 1);
    button->m_Actions.Add(new CActionScripting("on (release) {}"));
    ASSERT_EQ(button->GetMovie(), as2Clip);
    auto* check = Component<CShapeCheckBox, CCheckBoxByFrame>("check", 0);

    std::string report;
    publish::ApplyExportSettings(m_Doc, WithVersion(9), &report);
    EXPECT_EQ(report, "");
    EXPECT_EQ(button->m_ComponentVersion, 2);
    ASSERT_NE(button->GetMovie(), nullptr);
    EXPECT_NE(button->GetMovie(), as2Clip);
    EXPECT_EQ(button->GetMovie()->m_ClassName, "zq.components.LabelButton");
    EXPECT_EQ(button->m_Actions.GetSize(), 0);
    EXPECT_EQ(check->m_ComponentVersion, 2);
    auto* knob = Component<CShapeKnob, CKnobByFrame>("knob", 2);
    ASSERT_EQ(knob->m_ComponentVersion, 2);

    publish::ApplyExportSettings(m_Doc, WithVersion(8), &report);
    EXPECT_EQ(button->m_ComponentVersion, 1);
    EXPECT_EQ(button->GetMovie(), as2Clip);
    EXPECT_EQ(check->m_ComponentVersion, 0);
    EXPECT_EQ(check->GetMovie(), nullptr);
    EXPECT_EQ(m_Doc.GetKeyFrame(0)->FindShapeByDefinition(knob), nullptr);
    EXPECT_NE(Main().FindShapeParent(knob), -1);
    EXPECT_NE(m_Doc.GetKeyFrame(0)->FindShapeByDefinition(button), nullptr);
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
}

// The slide show's sound mode keeps its meaning across the two players; a
// plain scroll pane's single file becomes the first page of its
// ActionScript 2 form. Both hold through a save and an open.
TEST_F(ScriptVersion, TheSlideShowAndScrollPaneCarryTheirSettingsAcrossTheChange)
{
    ComponentClip("VC8_SlideShow", "zq.components.MediaPlayer");
    ComponentClip("VC8_ContentPane", "zq.components.ContentPane");
    m_Doc.m_SwfVersion = 8;
    auto* show = Component<CShapeSlideShow, CSlideShowByFrame>("show", 1);
    show->SetKindValue("$ss$", "1");
    auto* pane = Component<CShapeScrollPane, CScrollPaneByFrame>("pane", 0);
    pane->SetKindValue("$ip$", "pictures\\sea.png");

    publish::ApplyExportSettings(m_Doc, WithVersion(9));
    EXPECT_EQ(show->m_ComponentVersion, 2);
    EXPECT_EQ(show->KindValue("$ss$"), "0") << "1 in the old player is 0 in the new";
    show->SetKindValue("$ss$", "1");
    publish::ApplyExportSettings(m_Doc, WithVersion(8));
    EXPECT_EQ(show->m_ComponentVersion, 1);
    EXPECT_EQ(show->KindValue("$ss$"), "2");
    EXPECT_EQ(pane->m_ComponentVersion, 1);
    ASSERT_EQ(pane->GetPageCount(), 1);
    EXPECT_EQ(pane->GetPageKind(0), 4);
    EXPECT_EQ(pane->KindValue("$ip$"), "");

    const std::filesystem::path saved = m_Folder / "converted.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1) << m_Messages.LastText();
    CZevDoc again;
    again.m_ComponentsLoaded = 1;
    CDocumentHost* previous = SetDocumentHost(&again);
    ASSERT_EQ(again.OnOpenDocument(saved), 1) << m_Messages.LastText();
    CZevMovie& movie = *again.GetMovie();
    CShapeSlideShow* shown = nullptr;
    CShapeScrollPane* paned = nullptr;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        shown = shown ? shown : dynamic_cast<CShapeSlideShow*>(movie.GetShapeParent(i));
        paned = paned ? paned : dynamic_cast<CShapeScrollPane*>(movie.GetShapeParent(i));
    }
    ASSERT_TRUE(shown && paned);
    EXPECT_EQ(shown->KindValue("$ss$"), "2");
    ASSERT_EQ(paned->GetPageCount(), 1);
    std::string file;
    paned->GetPageFile(0, file);
    EXPECT_EQ(file, "pictures\\sea.png");
    SetDocumentHost(previous);
}

// Without the component file's clips the user is told once per change.
TEST_F(ScriptVersion, AMissingComponentClipIsReportedOnce)
{
    m_Doc.m_SwfVersion = 8;
    Component<CShapePushButton, CPushButtonByFrame>("one", 0);
    Component<CShapePushButton, CPushButtonByFrame>("two", 0);
    publish::ApplyExportSettings(m_Doc, WithVersion(9));
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_EQ(m_Messages.LastText(), "VC9: can't find AS3 component movie clip");
}

// The oldest form of each component kind: the check box's plain one, the
// player's version 8 clip, or none for the kinds made for ActionScript 3.
TEST(LegacyComponentVersion, EachKindHasItsOldestForm)
{
    const std::pair<std::unique_ptr<CShapeComponent>, int> kinds[] = {
        {std::make_unique<CShapeCheckBox>(), 6},        {std::make_unique<CShapeScrollBar>(), 8},
        {std::make_unique<CShapePushButton>(), 8},      {std::make_unique<CShapeSlider>(), 8},
        {std::make_unique<CShapeListBox>(), 8},         {std::make_unique<CShapeComboBox>(), 8},
        {std::make_unique<CShapeScrollPane>(), 8},      {std::make_unique<CShapeSlideShow>(), 8},
        {std::make_unique<CShapeMediaPlayer>(), 8},     {std::make_unique<CShapeSpectrumAnalyzer>(), -1},
        {std::make_unique<CShapeRichTextEditor>(), -1}, {std::make_unique<CShapeDateChooser>(), -1},
        {std::make_unique<CShapeColorPicker>(), -1},    {std::make_unique<CShapeKnob>(), -1},
        {std::make_unique<CShapeMenu>(), -1},           {std::make_unique<CShapeTree>(), -1},
        {std::make_unique<CShapeWindow>(), -1},
    };
    for (const auto& [component, version] : kinds)
        EXPECT_EQ(publish::GetLegacyComponentVersion(*component), version) << component->GetRuntimeClass();
}

// The removed-code notice fills its box from a timer once it shows, not
// while it is set up.
TEST(RemovedAS1CodeNotice, FillsItsBoxOnceShown)
{
    platform::DialogDriver driver;
    platform::VirtualClock clock;
    publish::CRemovedAS1Code notice("Object b:\r\nstop();");
    const auto box = [](platform::HWND d) { return platform::GetWindowText(platform::GetDlgItem(d, IDC_RC_TEXT)); };
    driver.ExpectDialog(IDD_REMOVED_AS1_CODE, std::vector<platform::DialogDriver::Script>{
                                                  [&](platform::HWND d) {
                                                      EXPECT_EQ(box(d), "");
                                                      clock.Advance(90);
                                                      EXPECT_EQ(box(d), "") << "the box fills after 100 ms";
                                                      clock.Advance(10);
                                                  },
                                                  [&](platform::HWND d) {
                                                      EXPECT_EQ(box(d), "Object b:\r\nstop();");
                                                      platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
                                                  },
                                              });
    EXPECT_EQ(notice.DoModal(), platform::IDCANCEL);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    platform::ResetWindowLayer();
}
