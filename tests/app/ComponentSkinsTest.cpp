// The skin pickers list the program's skins that fit the component, sorted
// by name, preselect the component's skin (the default one when it has
// none) and describe the chosen one; the movie-wide change gives a new skin
// to every component of a kind, nested clips included, asks first when the
// skin needs a later player, and sizes the placed records as the skin wants;
// the content dialogs store a pane's file, link or text. Everything is
// checked again on the saved and reopened document.
#include "AppTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/dialogs/ComponentContentDlgs.h"
#include "app/dialogs/ComponentSkinDlgs.h"
#include "componentskins.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/StoredFolder.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "ui/dialogs/FileDialog.h"

namespace component_skins_test {

using namespace platform;

// These describe functions need just the records, so the test runs without the fixture's document
// or window. The expected strings fix both the order of the phrases and the comma and space that
// join them.
TEST(SkinDescriptions, PhrasesFollowTheRecordsFields)
{
    CMediaPlayerStyle style;
    style.m_nMediaKinds = 2;
    style.m_bPlaylist = 1;
    style.m_nColors = 2;
    style.m_bSizeLimits = 1;
    // Equal limits are written as one number and unequal ones as a range: 100 and 100 give "Width:
    // 100", while 50 and 300 give "Height: 50 - 300".
    style.m_nMinWidth = style.m_nMaxWidth = 100;
    style.m_nMinHeight = 50;
    style.m_nMaxHeight = 300;
    EXPECT_EQ(DescribeMediaPlayerStyle(style),
              "Audio and video files supported, Playlist visible, Some colors parameterized, Width: 100, Height: 50 - 300");
    CMediaPlayerStyle plain;  // media kinds 3 names none
    EXPECT_EQ(DescribeMediaPlayerStyle(plain), "No colors parameterized");

    // The skin sets every field that could add a phrase, so a phrase absent from an expected
    // string was left out on purpose. Media kinds 1 reads as video files alone, against 2 above
    // for audio and video.
    CAS3ComponentSkin skin("Slate");
    skin.m_nMediaKinds = 1;
    skin.m_bPlaylist = 1;
    skin.m_bShadow = 1;
    skin.m_nFlashVersion = 10;
    skin.m_nColors = 7;  // no phrase
    // The skin takes over the record through the unique_ptr and hands back a plain pointer, so
    // info is valid as long as skin lives.
    auto* info = skin.AddComponent(std::make_unique<CAS3ComponentInfo>());
    // The kind is passed beside the record, and the media and playlist phrases appear for
    // "MediaPlayer" alone, though the same skin is described each time. The limits 100 - 600 and
    // 100 - 400 are the values a new record starts with, as the test sets none.
    struct Case {
        const char* kind;
        int sizeLimits;
        const char* expected;
    } cases[] = {
        {"MediaPlayer", 0, "Video files supported, Playlist visible, Shadow supported, Minimum Flash version required 10"},
        {"LabelButton", 0, "Shadow supported, Minimum Flash version required 10"},
        {"LabelButton", 1, "Shadow supported, Minimum Flash version required 10, Width: 100 - 600, Height: 100 - 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        info->m_bSizeLimits = c.sizeLimits;
        EXPECT_EQ(DescribeComponentSkin(*info, c.kind), c.expected);
    }
    // Version 9 adds no minimum-version phrase, where 10 did. Shadow, playlist and media kinds are
    // still set from above, yet the scroll-bar description leaves them out, so the colors phrase
    // stands alone.
    skin.m_nFlashVersion = 9;
    skin.m_nColors = 1;
    EXPECT_EQ(DescribeScrollBarSkin(skin), "All colors parameterized");
}

// Fixture for the tests that need dialogs: it opens a document in a main frame and loads the
// program's skins. Scripts are queued on the driver first; the modal dialog then plays them while
// DoModal or RunCommand is still running.
class ComponentSkinsTest : public AppTest {
protected:
    ComponentSkinsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 779);
        OpenStepsInMainFrame(doc, frame);
        // The pickers' blank preview page goes to the working folder, which
        // starting the program set to the test's own folder.
        app.m_WorkingFolder = Stored(scratch.Path());
        // Commands here work on the selected records, so each test starts with none selected and
        // marks its own.
        Shown().DeselectShapes();
        // Both lists must be loaded before a picker opens: the component skins feed the AS3 and
        // scroll-bar pickers, the player styles feed the media player's.
        doc.LoadComponentSkins();
        doc.LoadMediaPlayerStyles();
        // Slate asks for version 10, so starting from 9 makes the movie-wide change to Slate bring
        // up the question about a higher version.
        doc.m_SwfVersion = 9;
    }
    // The application must let go of the frame here, because the frame member is destroyed right
    // after this body while app lives on.
    ~ComponentSkinsTest() override { app.SetMainFrame(nullptr); }

    // The key frame is looked up anew on each call from the frame's current position, so the
    // result follows that position rather than the one at setup.
    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    // Registers a definition in the movie and puts one record of it in the key frame, which has to
    // belong to that same movie. The height is a quarter of the width, so 80 gives 80 x 20. The
    // parameter named frame hides the fixture's main frame inside this function. The test does not
    // delete either object.
    template <class Definition, class Record>
    Definition* Place(CZevMovie& movie, CVKeyFrame& frame, const char* name, const char* skin, float width)
    {
        auto* definition = new Definition(name);
        // Version 2 is the script-3 form of a component. Tests that want the older media player or
        // scroll pane lower it after this call.
        definition->SetComponentVersion(2);
        definition->SetSkinName(skin);
        movie.AddShapeParent(definition);
        auto* record = new Record;
        record->SetShape(definition);
        record->SetWidth(width);
        record->SetHeight(width / 4);
        frame.AddShape(record);
        return definition;
    }
    // Wraps the getter, which fills an out parameter, so that a skin name can be compared inside
    // one expression.
    static std::string Skin(const CShapeParent* definition)
    {
        std::string name;
        definition->GetSkinName(name);
        return name;
    }
    // Reads the three columns of the movie-wide list: the component kind, the number of components
    // and their skin names joined by slashes.
    static std::vector<std::string> Row(HWND list, int row)
    {
        return {ListViewGetItemText(list, row, 0), ListViewGetItemText(list, row, 1), ListViewGetItemText(list, row, 2)};
    }
    // Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
    // After a failed save the path is still returned, and the caller's ASSERT on opening it ends
    // the test.
    std::filesystem::path Save(const char* name)
    {
        const std::filesystem::path saved = scratch.Path() / name;
        EXPECT_EQ(doc.OnSaveDocument(saved), 1);
        return saved;
    }

    // The order matters on destruction: members go in reverse, so the driver and the frame are
    // gone before the document that the frame shows.
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(ComponentSkinsTest, PickersListFittingSkinsSortedAndPreselectTheDefault)
{
    // The empty skin name is the case under test: the picker has to fall back to the default skin
    // by itself.
    auto* button = Place<CShapePushButton, CPushButtonByFrame>(doc.CurrentMovie(), Shown(), "go", "", 100);
    CAS3ComponentSkinsDlg picker(button, &frame, &doc, &app);
    driver.ExpectDialog(IDD_SKIN_PICKER, std::vector<DialogDriver::Script>{
        [&](HWND d) {
            EXPECT_EQ(GetWindowText(d), "AS3 Component Skins for LabelButton");
            EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_SKP_LIST)), (std::vector<std::string>{"Azure", "Slate"}));
            EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_SKP_LIST)), 0) << "an empty skin name starts on Azure";
            // The required version is already filled in while the dialog is open. It is 9 for
            // Azure, yet the description does not mention it, since 9 yields no version phrase.
            EXPECT_EQ(picker.m_nRequiredVersion, 9);
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SKP_DESCRIPTION)), "No colors parameterized");
            SelectListItem(GetDlgItem(d, IDC_SKP_LIST), 1);
        },
        [&](HWND d) {
            // For a button Slate has equal minimum and maximum sizes, so the text shows plain
            // numbers. The same 120 x 30 turns up later as the size given to placed buttons.
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SKP_DESCRIPTION)),
                      "Shadow supported, Minimum Flash version required 10, Some colors parameterized, Width: 120, "
                      "Height: 30");
            ClickButton(GetDlgItem(d, IDOK));
        }});
    // Cleared just before the dialog runs, so that a set flag afterwards can come from nothing but
    // the dialog.
    doc.SetModifiedFlag(0);
    EXPECT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(picker.m_SkinName, "Slate");
    EXPECT_EQ(picker.m_nRequiredVersion, 10);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Skin(button), "") << "the picker stores nothing itself";

    // The media player's styles and the text field's scroll-bar skins.
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>(doc.CurrentMovie(), Shown(), "player", "", 200);
    // Version 1 makes this the older player, whose skins are the media player styles rather than
    // component skins.
    player->SetComponentVersion(1);
    CMediaPlayerSkinsDlg styles(player, &frame, &doc, &app);
    driver.ExpectDialog(IDD_SKIN_PICKER, [&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Media Player Skins");
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_SKP_LIST)), (std::vector<std::string>{"Graphite", "iSilver"}));
        // The default is not simply the first row: with no skin set, iSilver is preselected
        // although Graphite sorts before it.
        EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_SKP_LIST)), 1);
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SKP_DESCRIPTION)),
                  "Audio and video files supported, Playlist visible, Frequency data display supported, "
                  "Some colors parameterized");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_EQ(styles.DoModal(), IDCANCEL);
    // The dialog is handed the button as its component, but its title and list are for ScrollBar.
    CTextFieldScrollBarDlg bars(button, &frame, &doc, &app);
    driver.ExpectDialog(IDD_SCROLL_BAR_SKINS, [&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "AS3 Component Skins for ScrollBar");
        SelectListItem(GetDlgItem(d, IDC_SKP_LIST), 1);
        // The shadow and size phrases of Slate's button description are absent here, as the
        // scroll-bar text covers just the version and colors.
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SKP_DESCRIPTION)),
                  "Minimum Flash version required 10, Some colors parameterized");
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(bars.DoModal(), IDOK);
    EXPECT_EQ(bars.m_SkinName, "Slate");
    // Problems that the driver noted while the scripts ran are turned into test failures here.
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// The Skin row's choice, a Flash 8 media player's skin or a script-3
// component's, is one undo step that redo makes again.
TEST_F(ComponentSkinsTest, TheSkinChosenIsOneStep)
{
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>(doc.CurrentMovie(), Shown(), "player", "", 200);
    player->SetComponentVersion(1);
    auto* button = Place<CShapePushButton, CPushButtonByFrame>(doc.CurrentMovie(), Shown(), "go", "Azure", 100);
    // The starting style is read from the player instead of being written as a constant, because
    // it is the value that the last undo has to bring back.
    const std::string style = player->KindValue("$st$");
    // Sets the mark on every record of the key frame, to 1 or 0, so the earlier choice is dropped
    // and the next command meets one selected component.
    auto select = [this](const CShapeParent* definition) {
        for (ShapeByFrame* record : Shown().CurrentShapes())
            record->m_Selected = record->GetShape() == definition ? 1 : 0;
    };
    select(player);
    driver.ExpectDialog(IDD_SKIN_PICKER, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Media Player Skins");
        SelectListItem(GetDlgItem(d, IDC_SKP_LIST), 0);
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(6087);
    // Fatal, because the undo checks below mean nothing unless this first step was really made.
    ASSERT_EQ(player->KindValue("$st$"), "Graphite");
    select(button);
    // Raised to the 10 that Slate asks for, so the step scripts no message box about the version.
    doc.m_SwfVersion = 10;
    driver.ExpectDialog(IDD_SKIN_PICKER, [](HWND d) {
        SelectListItem(GetDlgItem(d, IDC_SKP_LIST), 1);
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(6087);
    ASSERT_EQ(Skin(button), "Slate");
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;

    // The first undo takes back the button's skin and leaves the player on Graphite, which proves
    // that the two choices are separate steps undone newest first.
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(Skin(button), "Azure");
    EXPECT_EQ(player->KindValue("$st$"), "Graphite");
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(player->KindValue("$st$"), style);
    // Two redos replay both choices, oldest first, and end in the state before the undos.
    frame.RunCommand(editing::kCmdRedo);
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(player->KindValue("$st$"), "Graphite");
    EXPECT_EQ(Skin(button), "Slate");

    // The HTML5 styles' skin gallery holds the slide show's skins alone: a
    // push button there still chooses its own skin, for the SWF movie.
    frame.State().m_SkillLevel = 6196;
    driver.ExpectDialog(IDD_SKIN_PICKER, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "AS3 Component Skins for LabelButton");
        SelectListItem(GetDlgItem(d, IDC_SKP_LIST), 0);
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(6087);
    EXPECT_EQ(Skin(button), "Azure");
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    // Undo leads back to Slate, the skin the redo had restored, so the choice made under this
    // style is one step as well.
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(Skin(button), "Slate");
}

TEST_F(ComponentSkinsTest, OneSkinForEveryComponentOfAKindNestedClipsIncluded)
{
    CZevMovie& main = doc.CurrentMovie();
    Place<CShapePushButton, CPushButtonByFrame>(main, Shown(), "b1", "Azure Deep", 100);
    // The buttons start at different widths, 100, 140 and 60, so that a common size at the end
    // must come from the skin.
    Place<CShapePushButton, CPushButtonByFrame>(main, Shown(), "b2", "Azure", 140);
    Place<CShapeCheckBox, CCheckBoxByFrame>(main, Shown(), "c1", "Azure", 80);
    // A clip holding a third button in another skin, in two key frames.
    auto* clip = new CShapeSprite("holder");
    main.AddShapeParent(clip);
    // The clip's movie is used only after InitMovie has run with the document.
    clip->InitMovie(doc);
    CVKeyFrame* inner = clip->GetMovie()->AppendNewKeyFrame();
    auto* clipRecord = new CSpriteByFrame;
    clipRecord->SetShape(clip);
    Shown().AddShape(clipRecord);
    auto* nested = Place<CShapePushButton, CPushButtonByFrame>(*clip->GetMovie(), *inner, "b3", "Slate", 60);
    // A second record of the same button, far wider than the first. The list still counts 3
    // buttons, not 4, because it counts definitions and not records, while the resize must reach
    // both records.
    CVKeyFrame* second = clip->GetMovie()->AppendNewKeyFrame();
    auto* later = new CPushButtonByFrame;
    later->SetShape(nested);
    later->SetWidth(300);
    second->AddShape(later);

    std::vector<std::vector<std::string>> before, afterNo, afterYes;
    // Queues the picker and the version question, then returns the step that clicks Edit. The
    // queueing must come first: the click opens both dialogs and returns once they are closed, so
    // the rows read after it show the outcome. The step keeps a reference to rows, which therefore
    // has to outlive the command.
    const auto edit = [&](int answer, std::vector<std::vector<std::string>>& rows) {
        driver.ExpectDialog(IDD_SKIN_PICKER, [](HWND picker) {
            SelectListItem(GetDlgItem(picker, IDC_SKP_LIST), 1);
            ClickButton(GetDlgItem(picker, IDOK));
        });
        driver.ExpectMessage("The selected skin requires a higher Flash version, version 10. \r\n\r\n"
                             "Do you want to export at the higher Flash version?",
                             answer);
        return [&rows](HWND d) {
            ClickButton(GetDlgItem(d, IDC_CS_EDIT));
            const HWND list = GetDlgItem(d, IDC_CS_LIST);
            for (int r = 0; r < ListViewGetItemCount(list); ++r)
                rows.push_back(Row(list, r));
        };
    };
    // One dialog goes through three steps: answer No, answer Yes, close. The script selects no
    // row, so Edit is enabled from the start and works on the first one, LabelButton.
    driver.ExpectDialog(IDD_CHANGE_SKINS, std::vector<DialogDriver::Script>{
        [&](HWND d) {
            const HWND list = GetDlgItem(d, IDC_CS_LIST);
            for (int r = 0; r < ListViewGetItemCount(list); ++r)
                before.push_back(Row(list, r));
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_CS_EDIT)));
            edit(IDNO, afterNo)(d);
        },
        [&](HWND d) { edit(IDYES, afterYes)(d); },
        [&](HWND d) { SendMessage(d, WM_CLOSE, 0, 0); }});
    frame.RunCommand(33272);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    // "Azure" is part of "Azure Deep", listed first: it is not added again.
    const std::vector<std::vector<std::string>> start{{"LabelButton", "3", "Azure Deep/Slate"},
                                                      {"CheckBox", "1", "Azure"}};
    EXPECT_EQ(before, start);
    EXPECT_EQ(afterNo, start) << "No keeps every skin";
    EXPECT_EQ(afterYes, (std::vector<std::vector<std::string>>{{"LabelButton", "3", "Slate"}, {"CheckBox", "1", "Azure"}}));
    // Answering Yes also raised the document from 9 to the 10 that Slate requires.
    EXPECT_EQ(doc.m_SwfVersion, 10);

    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(Save("skins.zev")), 1);
    EXPECT_EQ(reopened.m_SwfVersion, 10);
    std::vector<std::string> types, skins;
    std::vector<CShapeComponent*> definitions;
    // Fills three parallel lists with one entry per component definition, so the same index names
    // the same component. The main movie's b1, b2 and c1 come first, then b3 from the clip.
    reopened.CollectAS3ComponentSkins(reopened.CurrentMovie(), types, skins, definitions);
    EXPECT_EQ(types, (std::vector<std::string>{"LabelButton", "LabelButton", "CheckBox", "LabelButton"}));
    EXPECT_EQ(skins, (std::vector<std::string>{"Slate", "Slate", "Azure", "Slate"}));
    // Every placed button takes the skin's fixed size, in the nested clip's
    // two key frames as well; the check box keeps its own.
    std::vector<std::pair<float, float>> sizes;
    // Finds the movie that holds each definition and visits all its key frames. A key frame
    // without the component adds nothing, as the cast then gives null. So b1, b2 and c1 yield one
    // size each and b3 yields two, five in all.
    for (CShapeComponent* definition : definitions) {
        CZevMovie* timeline = reopened.FindTimelineOfShape(reopened.CurrentMovie(), definition);
        ASSERT_NE(timeline, nullptr);
        for (int k = 0; k < timeline->GetKeyFrameCount(); ++k)
            if (auto* record =
                    dynamic_cast<CComponentByFrame*>(timeline->GetKeyFrame(k)->FindShapeByDefinition(definition)))
                sizes.emplace_back(record->GetWidth(), record->GetHeight());
    }
    // The check box stays at 80 x 20, the width it was placed with and a quarter of that, because
    // the change was made for LabelButton alone.
    EXPECT_EQ(sizes, (std::vector<std::pair<float, float>>{{120, 30}, {120, 30}, {80, 20}, {120, 30}, {120, 30}}));
}

// While a clip is edited the list still covers the whole movie.
TEST_F(ComponentSkinsTest, TheListCoversTheWholeMovieWhileAClipIsEdited)
{
    CZevMovie& main = doc.CurrentMovie();
    Place<CShapePushButton, CPushButtonByFrame>(main, Shown(), "b1", "Azure", 100);
    auto* clip = new CShapeSprite("holder");
    main.AddShapeParent(clip);
    clip->InitMovie(doc);
    auto* clipRecord = new CSpriteByFrame;
    clipRecord->SetShape(clip);
    Shown().AddShape(clipRecord);
    Place<CShapePushButton, CPushButtonByFrame>(*clip->GetMovie(), *clip->GetMovie()->AppendNewKeyFrame(), "b2",
                                                "Slate", 60);
    // Makes the clip's movie the document's current one, as when a user edits the clip. A list
    // built from the current movie would then find b2 but miss b1.
    CCurrentMovieGuard editing(doc);
    editing.SwitchTo(clip->GetMovieHolder());
    std::vector<std::vector<std::string>> rows;
    driver.ExpectDialog(IDD_CHANGE_SKINS, [&](HWND d) {
        const HWND list = GetDlgItem(d, IDC_CS_LIST);
        for (int r = 0; r < ListViewGetItemCount(list); ++r)
            rows.push_back(Row(list, r));
        SendMessage(d, WM_CLOSE, 0, 0);
    });
    frame.RunCommand(33272);
    // The main movie is put back before the results are checked.
    editing.Restore();
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"LabelButton", "2", "Azure/Slate"}}));
}

// The Skin row names the skin by the display name of the program's skin or
// player style the component uses.
TEST_F(ComponentSkinsTest, TheSkinRowNamesTheProgramsSkin)
{
    auto* button = Place<CShapePushButton, CPushButtonByFrame>(doc.CurrentMovie(), Shown(), "b1", "Slate", 100);
    auto* player = Place<CShapeMediaPlayer, CMediaPlayerByFrame>(doc.CurrentMovie(), Shown(), "mp1", "", 200);
    player->SetComponentVersion(1);
    player->SetPlayerSkin("Graphite");
    const std::pair<CShapeComponent*, const char*> cases[] = {{button, "Slate"}, {player, "Graphite"}};
    for (const auto& [definition, skin] : cases) {
        ShapeByFrame* record = Shown().FindShapeByDefinition(definition);
        ASSERT_NE(record, nullptr);
        // Each record is selected just for its own turn and deselected at the end, and the
        // properties object is new each time, so neither case can see the other's skin.
        record->Select();
        CSelectionProperties p;
        record->AddToSelectionProperties(p);
        EXPECT_EQ(p.m_sSkin, skin);
        record->Deselect();
    }
}

TEST_F(ComponentSkinsTest, WithoutComponentsTheListIsEmptyAndEditStaysOff)
{
    driver.ExpectDialog(IDD_CHANGE_SKINS, [](HWND d) {
        EXPECT_EQ(ListViewGetItemCount(GetDlgItem(d, IDC_CS_LIST)), 0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_CS_EDIT)));
        // BM_GETIMAGE answers with the handle of the button's picture, or zero when it has none.
        EXPECT_NE(SendMessage(GetDlgItem(d, IDC_CS_HELP), BM_GETIMAGE, 0, 0), 0) << "help picture";
        SendMessage(d, WM_CLOSE, 0, 0);
    });
    frame.RunCommand(33272);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(ComponentSkinsTest, TheContentDialogStoresAFileLinkOrTextPage)
{
    // A library clip named for scripts, one without a name.
    auto* named = new CShapeSprite("named");
    doc.CurrentMovie().AddShapeParent(named);
    named->InitMovie(doc);
    named->GetMovie()->SetLinkageOrClassName(doc, "Banner");
    doc.AddLibMovieClip(new CLibMovieClip(named->GetMovie()));
    auto* unnamed = new CShapeSprite("unnamed");
    doc.CurrentMovie().AddShapeParent(unnamed);
    unnamed->InitMovie(doc);
    doc.AddLibMovieClip(new CLibMovieClip(unnamed->GetMovie()));
    const std::filesystem::path movie =
        std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/as3doc/timeline8.swf";
    // The file holds no picture data. That is enough, since the page keeps the file's name and a
    // width of 0 for it.
    const auto photo = scratch.Write("content/Photo.JPG", "not decoded");

    // The document's own references resolve against its folder, which a
    // content file chosen elsewhere must leave alone.
    const std::string folder = doc.GetDocFolder();
    ASSERT_FALSE(folder.empty());
    const std::string photoFolder = platform::StoredFolderOf(photo.parent_path());
    // Were the two folders equal, the later checks that the document's folder stays unchanged
    // would pass without proving anything.
    ASSERT_NE(folder, photoFolder);

    auto* pane = Place<CShapeScrollPane, CScrollPaneByFrame>(doc.CurrentMovie(), Shown(), "pane", "", 200);
    // The component version decides which form command 821 opens: version 1 gives the page dialog,
    // 2 the ActionScript 3 form and 0 the oldest form with a single file.
    pane->SetComponentVersion(1);
    // Place adds its record at the end, so the last shape is the pane. Marking it lets the command
    // find it.
    Shown().CurrentShapes().back()->m_Selected = 1;
    // The file chooser is scripted before the click that opens it, and the click returns after the
    // chooser has closed, so a case can check the file field on its next line.
    const auto choose = [this](HWND d, const std::string& file) {
        driver.ExpectDialog(0, [file](HWND chooser) {
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), file);
            ClickButton(GetDlgItem(chooser, IDOK));
        });
        ClickButton(GetDlgItem(d, IDC_SC_BROWSE));
    };
    // The cases run in order on the same pane, and each dialog opens on the page the one before
    // stored. A negative width stands for any value above zero, for when the size comes from the
    // movie file.
    struct Case {
        const char* what;
        std::function<void(HWND)> script;
        int kind;
        std::string text;
        int width;
    } cases[] = {
        {"a new page: text, transition on, cross fade, 3 s",
         [&](HWND d) {
             EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_SC_SOURCE_TEXT), BM_GETCHECK, 0, 0), BST_CHECKED);
             EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SC_TEXT)), "");
             EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_SC_TRANSITION_ON), BM_GETCHECK, 0, 0), BST_CHECKED);
             EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SC_TRANSITION)), "Cross fade");
             EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SC_DURATION)), "3");
             // The link list is filled even while text is the source, but it stays disabled until
             // the link source is chosen.
             EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_SC_LINK)));
             EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_SC_LINK)), std::vector<std::string>{"Banner"});
             // The edit control breaks lines with a carriage return and line feed, while the
             // stored page keeps the line feed alone. Ticking HTML makes the kind 1, where plain
             // text is 0.
             SetWindowText(GetDlgItem(d, IDC_SC_TEXT), "Hello\r\nthere");
             ClickButton(GetDlgItem(d, IDC_SC_HTML));
             ClickButton(GetDlgItem(d, IDOK));
         },
         1, "Hello\nthere", 0},
        {"a picture file in capitals",
         [&](HWND d) {
             ClickButton(GetDlgItem(d, IDC_SC_SOURCE_FILE));
             choose(d, photo.string());
             EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SC_FILE)), "Photo.JPG");
             ClickButton(GetDlgItem(d, IDOK));
         },
         4, "Photo.JPG", 0},
        {"a movie keeps its frame size",
         [&](HWND d) {
             // The source is still set to file from the page stored in the case before, so this
             // case goes straight to browsing.
             EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_SC_SOURCE_FILE), BM_GETCHECK, 0, 0), BST_CHECKED);
             choose(d, movie.string());
             ClickButton(GetDlgItem(d, IDOK));
         },
         4, "timeline8.swf", -1},
        {"the library clip by its link name",
         [&](HWND d) {
             ClickButton(GetDlgItem(d, IDC_SC_SOURCE_LINK));
             EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_SC_LINK)));
             SelectListItem(GetDlgItem(d, IDC_SC_LINK), 0);
             ClickButton(GetDlgItem(d, IDOK));
         },
         5, "Banner", -1},  // the page's movie size stays until another file is chosen
        {"a picture named like the clip is the one the page shows",
         [&](HWND d) {
             // The bitmap joins the library while the dialog is open and shares the name "Banner"
             // with the clip. The stored text is the same as before, so the kind tells them apart:
             // 6 for the picture, 5 for the clip.
             auto* picture = new CShapeBitmap(photo.string());
             picture->SetExportName(doc, "Banner");
             auto* entry = new CLibBitmap(picture);
             entry->OwnItem();
             doc.AddLibBitmap(entry);
             ClickButton(GetDlgItem(d, IDC_SC_SOURCE_LINK));
             SelectListItem(GetDlgItem(d, IDC_SC_LINK), 0);
             ClickButton(GetDlgItem(d, IDOK));
         },
         6, "Banner", -1},
        {"text typed after choosing a file is what is kept",
         [&](HWND d) {
             // Choosing the picture and then going back to text must leave no trace of the file:
             // the kind is 0, the text is "Plain" and the width falls back to 0 from the movie's.
             ClickButton(GetDlgItem(d, IDC_SC_SOURCE_FILE));
             choose(d, photo.string());
             ClickButton(GetDlgItem(d, IDC_SC_SOURCE_TEXT));
             SetWindowText(GetDlgItem(d, IDC_SC_TEXT), "Plain");
             ClickButton(GetDlgItem(d, IDOK));
         },
         0, "Plain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        driver.ExpectDialog(IDD_SET_CONTENT, c.script);
        frame.RunCommand(821);
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
        // The count stays at 1 over all the cases, so OK rewrites the pane's page and does not
        // append another.
        ASSERT_EQ(pane->GetPageCount(), 1);
        const CContentPage& page = *pane->GetPage(0);
        EXPECT_EQ(page.GetKind(), c.kind);
        EXPECT_EQ(page.GetText(), c.text);
        // The width is kept as text under a key in the page's record, and Find gives null when the
        // key is missing, hence the fatal check before it is read.
        const std::string* width = page.m_Record.Find("$wd$");
        ASSERT_NE(width, nullptr);
        if (c.width < 0)
            EXPECT_GT(std::stoi(*width), 0);
        else
            EXPECT_EQ(*width, std::to_string(c.width));
        EXPECT_EQ(doc.GetDocFolder(), folder) << "the document keeps its folder";
    }
    // The last case browsed to the photo, so its folder is the one left here, and no longer that
    // of the movie chosen earlier.
    EXPECT_EQ(doc.m_Settings.m_WorkingFolder, photoFolder) << "the test movie plays beside the content file";

    // The last page, and an ActionScript 3 pane's form with the link hidden.
    pane->SetComponentVersion(2);
    // The form reads the same page that the version 1 dialog wrote, so "Plain" shows up here.
    // Cancel leaves it as it is for the check after reopening.
    driver.ExpectDialog(IDD_SET_CONTENT_PANE, [](HWND d) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_SC_SOURCE_LINK)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_SC_TRANSITION)));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SC_TEXT)), "Plain");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(821);
    // The oldest form names one file.
    pane->SetComponentVersion(0);
    // Set back to the document's folder, so that finding the photo's folder afterwards shows that
    // the oldest form changes it too.
    doc.m_Settings.m_WorkingFolder = folder;
    driver.ExpectDialog(IDD_SCROLL_PANE_FILE, [&](HWND d) {
        driver.ExpectDialog(0, [&](HWND chooser) {
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), photo.string());
            ClickButton(GetDlgItem(chooser, IDOK));
        });
        ClickButton(GetDlgItem(d, IDC_SPF_BROWSE));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SPF_FILE)), "Photo.JPG");
        // The name typed over the chosen one is what OK stores, while the working folder still
        // follows the file picked in the chooser.
        SetWindowText(GetDlgItem(d, IDC_SPF_FILE), "picture.jpg");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(821);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    // The oldest form writes its file name to a key of the component itself, apart from the
    // content page, so the two can differ.
    EXPECT_EQ(pane->KindValue("$ip$"), "picture.jpg");
    EXPECT_EQ(doc.GetDocFolder(), folder) << "the oldest form's file leaves the document's folder too";
    EXPECT_EQ(doc.m_Settings.m_WorkingFolder, photoFolder);
    // The pane is saved as version 1 again, carrying both the page and the oldest form's file
    // name, and both must survive the round trip.
    pane->SetComponentVersion(1);

    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(Save("content.zev")), 1);
    // Searches by type, as pointers into the first document say nothing about the reopened one.
    // Just one scroll pane was placed, so the last match is that pane.
    const CShapeScrollPane* kept = nullptr;
    for (int i = 0; i < reopened.CurrentMovie().GetShapeParentCount(); ++i)
        if (auto* p = dynamic_cast<CShapeScrollPane*>(reopened.CurrentMovie().GetShapeParent(i)))
            kept = p;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->KindValue("$ip$"), "picture.jpg");
    ASSERT_EQ(kept->GetPageCount(), 1);
    EXPECT_EQ(kept->GetPage(0)->GetText(), "Plain");
    EXPECT_EQ(kept->GetPage(0)->GetKind(), 0);
}

}  // namespace component_skins_test
