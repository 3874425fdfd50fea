// The main window's commands for a button's actions and sounds, a jQuery
// Mobile button's action, a clip's documentation and parameters rows, and
// Add to Symbol Library, on the walks' steps.zev with some of its shapes
// made into a movie clip and a button.
#include "AppTestSupport.h"

#include <filesystem>

#include "document/LibraryItems.h"
#include "library.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"

namespace action_commands_test {

using namespace platform;

constexpr UINT kButtonEvents = 767, kJQueryButtonEvents = 6221, kDocumentation = 754, kParameters = 755;
constexpr UINT kAddToSymbolLibrary = 33205, kConvertToClip = 33081, kConvertToButton = 33222;
constexpr UINT kEditButtonStates = 960;
constexpr const char* kTwoButtons =
    "Button sounds can only be viewed or edit for a single button. Reduce the selections to one.";
constexpr const char* kTwoClips =
    "Actions can only be viewed or edited for a single button. Reduce the selections to one.";

class ActionCommandsTest : public AppTest {
protected:
    explicit ActionCommandsTest(int style = ID_STYLE_ADVANCED)
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("bAddToSymbolLibrary", 0);  // converting leaves the library alone
        OpenStepsInMainFrame(doc, frame);
        UseStyle(style);
    }
    ~ActionCommandsTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    // The advanced styles are not switched into from the menus.
    void UseStyle(int style)
    {
        if (style == ID_STYLE_ADVANCED || style == ID_STYLE_BONES)
            app.Settings().nSkillLevel = style;
        else
            frame.SwitchStyle(style);
    }
    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    std::vector<ShapeByFrame*> Records() { return Shown().CurrentShapes(); }
    // Only record `index` selected.
    void SelectOnly(std::initializer_list<std::size_t> indexes)
    {
        Shown().DeselectShapes();
        for (std::size_t i : indexes)
            Records().at(i)->m_Selected = 1;
        frame.State().UpdateSelectionKind();
    }
    // Record `index` made into a clip or a button by the Objects menu's command.
    void Convert(std::size_t index, UINT command)
    {
        SelectOnly({index});
        frame.RunCommand(static_cast<int>(command));
        PumpPostedMessages();
    }
    bool Enabled(UINT id) { return frame.QueryCommand(id).m_bEnabled; }
    void Report()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }
    // The records' indexes by kind.
    std::size_t Plain(int nth = 0)
    {
        for (std::size_t i = 0; i < Records().size(); ++i)
            if (!Records()[i]->IsSprite() && nth-- == 0)
                return i;
        ADD_FAILURE() << "too few plain shapes";
        return 0;
    }
    std::size_t Clip()
    {
        for (std::size_t i = 0; i < Records().size(); ++i)
            if (Records()[i]->IsSprite() && !Records()[i]->IsButton())
                return i;
        ADD_FAILURE() << "no clip";
        return 0;
    }
    std::size_t Button(int nth = 0)
    {
        for (std::size_t i = 0; i < Records().size(); ++i)
            if (Records()[i]->IsButton() && nth-- == 0)
                return i;
        ADD_FAILURE() << "too few buttons";
        return 0;
    }
    // A movie clip, two buttons and a plain shape.
    void MakeClipAndButtons()
    {
        // A fourth shape: a complete copy of the third.
        SelectOnly({2});
        frame.RunCommand(57634);
        frame.RunCommand(33241);
        PumpPostedMessages();
        ASSERT_EQ(Records().size(), 4u);
        Convert(Plain(), kConvertToClip);
        Convert(Plain(), kConvertToButton);
        Convert(Plain(), kConvertToButton);
        ASSERT_EQ(Records().size(), 4u);
        Clip(), Button(1), Plain();
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

// A clip and a button selected: the button's dialog opens for the button,
// the documentation refuses the two symbols; two buttons are refused; the
// parameters row is off beside a plain shape.
TEST_F(ActionCommandsTest, TheCapturesTakeOneSymbolOfTheirKind)
{
    MakeClipAndButtons();
    SelectOnly({Clip(), Button()});
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); });
    frame.RunCommand(kButtonEvents);
    driver.ExpectMessage(kTwoClips, IDOK);
    frame.RunCommand(kDocumentation);
    SelectOnly({Button(0), Button(1)});
    driver.ExpectMessage(kTwoButtons, IDOK);
    frame.RunCommand(kButtonEvents);  // and no dialog

    struct Case {
        std::vector<std::size_t> selected;
        bool documentation, parameters;
    } cases[] = {
        {{}, false, false},
        {{Clip()}, true, true},
        {{Button()}, true, true},
        {{Clip(), Button()}, true, true},
        {{Clip(), Plain()}, true, false},
        {{Plain()}, true, false},
    };
    for (const Case& c : cases) {
        Shown().DeselectShapes();
        for (std::size_t i : c.selected)
            Records()[i]->m_Selected = 1;
        frame.State().UpdateSelectionKind();
        SCOPED_TRACE(::testing::PrintToString(c.selected));
        EXPECT_EQ(Enabled(kDocumentation), c.documentation);
        EXPECT_EQ(Enabled(kParameters), c.parameters);
    }
    Report();
}

// A group that holds a selected button passes the question to it.
TEST_F(ActionCommandsTest, AGroupsButtonAnswersForTheGroup)
{
    MakeClipAndButtons();
    SelectOnly({Button(), Plain()});
    frame.RunCommand(32816);  // Group
    PumpPostedMessages();
    const auto groups = Records();
    const auto group = std::find_if(groups.begin(), groups.end(), [](ShapeByFrame* r) { return r->IsGroup(); });
    ASSERT_NE(group, groups.end());
    SelectOnly({static_cast<std::size_t>(group - groups.begin())});
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); });
    frame.RunCommand(kButtonEvents);
    Report();
}

// Inside a button's states the dialog is the button's own on Over and
// Down, and nothing opens on Up.
TEST_F(ActionCommandsTest, InAButtonsStatesOnlyOverAndDownOpenTheDialog)
{
    MakeClipAndButtons();
    SelectOnly({Button()});
    frame.RunCommand(kEditButtonStates);
    PumpPostedMessages();
    ASSERT_TRUE(frame.IsEditingSymbol());
    frame.GoToFrame(0);
    frame.RunCommand(kButtonEvents);  // the driver fails on any dialog
    for (int state : {1, 2}) {
        frame.GoToFrame(state);
        driver.ExpectDialog(IDD_BUTTON_EVENTS, [](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); });
        frame.RunCommand(kButtonEvents);
    }
    Report();
}

// Add to Symbol Library: refusals without changes, then the clip under
// the proposed name, refused a second time, kept by save and reopen.
TEST_F(ActionCommandsTest, AddToSymbolLibraryNamesTheClipOnceAndSavesIt)
{
    MakeClipAndButtons();
    const int before = doc.GetLibMovieClipCount();
    for (int style : {ID_STYLE_HTML5, ID_STYLE_JQUERY, ID_STYLE_WIZARDS, ID_STYLE_BONES, ID_STYLE_ADVANCED}) {
        UseStyle(style);
        EXPECT_EQ(Enabled(kAddToSymbolLibrary), style == ID_STYLE_BONES || style == ID_STYLE_ADVANCED) << style;
    }
    SelectOnly({});
    driver.ExpectMessage("First select a shape.", IDOK);
    frame.RunCommand(kAddToSymbolLibrary);
    SelectOnly({Plain()});
    driver.ExpectMessage("At this time, only movie clip and button symbols can be added to the Symbol Library.", IDOK);
    frame.RunCommand(kAddToSymbolLibrary);
    EXPECT_EQ(doc.GetLibMovieClipCount(), before);

    SelectOnly({Button(1)});
    CZevMovie* timeline = Records()[Button(1)]->GetShape()->GetMovieHolder()->GetMovie();
    int proposed = 1;  // component timelines are not counted
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        proposed += doc.GetLibMovieClip(i)->GetMovie()->m_IsComponentTimeline ? 0 : 1;
    driver.ExpectDialog(IDD_NAME_SYMBOL, [proposed](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_NAME_SYMBOL_EDIT)), "Symbol " + std::to_string(proposed));
        SetWindowText(GetDlgItem(d, IDC_NAME_SYMBOL_EDIT), "Go button");
        ClickButton(GetDlgItem(d, IDOK));
    });
    // The class box keeps its tick where it is hidden: the class follows.
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "GoButton");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kAddToSymbolLibrary);
    ASSERT_EQ(doc.GetLibMovieClipCount(), before + 1);
    const CLibMovieClip* added = doc.GetLibMovieClip(before);
    EXPECT_EQ(added->GetMovie(), timeline);
    EXPECT_EQ(added->m_IsButton, 1);
    EXPECT_EQ(timeline->m_Description, "Go button");
    EXPECT_TRUE(doc.IsModified());
    driver.ExpectMessage("Symbol is already in the library.", IDOK);
    frame.RunCommand(kAddToSymbolLibrary);
    EXPECT_EQ(doc.GetLibMovieClipCount(), before + 1);

    const std::filesystem::path saved = scratch.Path() / "library.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    CZevDoc again;
    ASSERT_EQ(again.OnOpenDocument(saved), 1);
    ASSERT_EQ(again.GetLibMovieClipCount(), before + 1);
    EXPECT_EQ(again.GetLibMovieClip(before)->GetMovie()->m_Description, "Go button");
    EXPECT_EQ(again.GetLibMovieClip(before)->m_IsButton, 1);
    std::string linkage, className, baseClass;
    int order = 0, exported = 0;
    again.GetLibMovieClip(before)->GetMovie()->GetLinkageSettings(linkage, className, baseClass, order, exported);
    EXPECT_EQ(className, "GoButton");
    Report();
}

TEST_F(ActionCommandsTest, TheJQueryButtonActionDoesNothingInOtherStyles)
{
    auto* widget = new CShapeJQueryButton("go");
    doc.CurrentMovie().AddShapeParent(widget);
    auto* record = new CJQueryButtonByFrame;
    record->SetShape(widget);
    Shown().DeselectShapes();
    record->m_Selected = 1;
    Shown().AddShape(record);
    frame.RunCommand(kJQueryButtonEvents);  // no dialog, no message
    Report();
}

// Converting to a movie clip, with the getting-started question not yet
// asked, asks nothing and opens no tutorial: only Help and the first
// start's Yes open it.
TEST_F(ActionCommandsTest, ConvertingToAMovieClipOpensNoTutorial)
{
    app.Settings().bDontAskGuideWizard = 0;
    const std::size_t count = Records().size();
    Convert(Plain(), kConvertToClip);
    ASSERT_EQ(Records().size(), count);
    Clip();
    EXPECT_EQ(frame.GetGuide(), nullptr);
    Report();
}

class JQueryActionCommandsTest : public ActionCommandsTest {
protected:
    JQueryActionCommandsTest() : ActionCommandsTest(ID_STYLE_JQUERY) {}
};

// The topmost selected object decides: a jQuery button opens its action,
// anything else is named in a message.
TEST_F(JQueryActionCommandsTest, TheTopmostSelectedWidgetMustBeAButton)
{
    auto* widget = new CShapeJQueryButton("go");
    doc.CurrentMovie().AddShapeParent(widget);
    auto* record = new CJQueryButtonByFrame;
    record->SetShape(widget);
    Shown().DeselectShapes();
    Shown().AddShape(record);
    ASSERT_GE(Records().size(), 2u);
    SelectOnly({0, Records().size() - 1});
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); });
    frame.RunCommand(kJQueryButtonEvents);
    SelectOnly({0});
    driver.ExpectMessage("Selected object is not a JQuery widget button", IDOK);
    frame.RunCommand(kJQueryButtonEvents);
    EXPECT_FALSE(Enabled(kAddToSymbolLibrary)) << "the symbol library is the advanced styles'";
    Report();
}

// In a button's state a clip takes no filter: the effect commands are
// greyed while a symbol is edited, and the command opens nothing.
TEST_F(ActionCommandsTest, AClipInAButtonsStateTakesNoFilter)
{
    constexpr UINT kFlash8Filters = 33227;
    MakeClipAndButtons();
    // The clip copied, pasted into the button's Up state.
    SelectOnly({Clip()});
    frame.RunCommand(ID_EDIT_COPY);
    SelectOnly({Button()});
    frame.RunCommand(kEditButtonStates);
    PumpPostedMessages();
    ASSERT_TRUE(frame.IsEditingSymbol());
    frame.GoToFrame(0);
    frame.RunCommand(ID_EDIT_PASTE);
    PumpPostedMessages();
    SelectOnly({Clip()});
    ASSERT_EQ(frame.State().m_EditingButtonState, 1);
    EXPECT_FALSE(Enabled(kFlash8Filters));
    frame.RunCommand(kFlash8Filters);  // the driver fails on any dialog or message
    Report();
}

}  // namespace action_commands_test
