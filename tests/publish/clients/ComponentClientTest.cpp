// Components bound to the component file's ActionScript 2 clips, and to
// the program's own ActionScript 3 classes, saved, exported by the command
// and played by Ruffle: mouse clicks in the player reach each component,
// whose change handler traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "PublishFixture.h"
#include "RuffleHarness.h"
#include "model/action/ActionKinds.h"
#include "model/effect/Parameter.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "render/image/Image.h"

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
    // A player 10 movie whose first frame runs `script` in place of the
    // plain stop.
    void As3Movie(const std::string& script)
    {
        m_Doc.m_SwfVersion = 10;
        m_Doc.GetKeyFrame(0)->RemoveActionAt(0);
        m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(script));
    }
    // The document saved as NAME.zev and exported by the command as
    // NAME.swf, whose path comes back; empty when either failed.
    fs::path SaveAndExport(const std::string& name, ProgramRun& run)
    {
        const fs::path doc = m_Folder / (name + ".zev"), swf = m_Folder / (name + ".swf");
        if (m_Doc.OnSaveDocument(doc) != 1) {
            run.err = m_Messages.LastText();
            return {};
        }
        run = Pellwick({"export", doc.string(), "--swf", "-o", swf.string()});
        return run.exitCode == 0 ? swf : fs::path();
    }
    // A menu of `entries` and then "More", whose sub-menu of `more` (120
    // wide) runs down (orientation 1) or across (0).
    using Entries = std::vector<std::pair<const char*, const char*>>;
    static CShapeMenu* MenuWithMore(const char* name, const Entries& entries, int orientation, const Entries& more)
    {
        const auto add = [](auto& popup, const Entries& items) {
            for (const auto& [label, value] : items) {
                auto item = std::make_unique<CMenuTextItem>();
                item->SetLabelAndValue(label, value);
                popup.AddItem(std::move(item));
            }
        };
        auto main = std::make_unique<CMainmenuPopup>();
        add(*main, entries);
        auto sub = std::make_unique<CSubmenuPopup>();
        sub->SetOrientation(orientation);
        sub->SetItemWidth(120);
        add(*sub, more);
        auto opener = std::make_unique<CMenuPopupItem>();
        opener->SetLabelAndValue("More", "_blank");
        opener->SetSubmenu(std::move(sub));
        main->AddItem(std::move(opener));
        auto* menu = new CShapeMenu(name);
        menu->SetMainPopup(std::move(main));
        return menu;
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

    ProgramRun run;
    const fs::path swf = SaveAndExport("components", run);
    ASSERT_FALSE(swf.empty()) << run.err;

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

// One row of the ActionScript 3 table: a kind placed on one of the sheets
// (movies), the frame script's listener for it, the clicks on it and the
// lines its listener traces for them.
struct KindRow {
    const char* kind;
    int sheet;
    // Places the component; (dx, dy) shifts the page's top left from the
    // small sheet's to the sheet's own.
    std::function<void(float dx, float dy)> add;
    const char* script;
    std::vector<std::pair<int, int>> clicks;
    std::vector<std::string> traces;
    // Typed key by key after the row's last click.
    const char* typed = "";
};

// Every kind in its ActionScript 3 form: each its own class, set up from the
// saved document by its instance class, a click in the player reaching the
// listener a frame script adds; nothing is left a placeholder. The kinds
// share three movies played in one player, their rows' clicks one after the
// other.
TEST_F(ComponentClips, EachKindAnswersItsClickInActionScript3)
{
    constexpr int kAs3 = 2;
    const auto items = [](CShapeComponent& list, std::initializer_list<std::pair<const char*, const char*>> all) {
        AddItems(list, std::vector<std::pair<const char*, const char*>>(all));
    };
    // The sheets: the small page, a 640 by 480 one for the large kinds, and
    // the small page again for the players and the pane.
    const std::array<std::pair<int, int>, 3> sizes = {{{kWidth, kHeight}, {640, 480}, {kWidth, kHeight}}};
    const std::vector<KindRow> rows = {
        {"push button", 0,
         [&](float, float) {
             Add<CPushButtonByFrame>(new CShapePushButton("go"), 10, 10, 80, 24, "", kAs3)->SetLabel("Go \"now\"");
         },
         "function onGo(e:MouseEvent):void { trace(\"button \" + e.currentTarget.name); }\n"
         "go.addEventListener(MouseEvent.CLICK, onGo);\n",
         {{50, 22}},
         {"button go"}},
        {"slider", 0,
         [&](float, float) {
             auto* slider = new CShapeSlider("volume");
             slider->SetSliderMinimum(0);
             slider->SetSliderMaximum(100);
             slider->SetSliderStart(0);
             Add<CSliderByFrame>(slider, 10, 80, 150, 19, "", kAs3);
         },
         "function onVolume(e:Event):void { var v:Number = volume.scrollPosition;"
         " trace(\"slider \" + (v > 40 && v < 60)); }\n"
         "volume.addEventListener(Event.CHANGE, onVolume);\n",
         {{85, 89}},
         {"slider true"}},
        // The third row, one row down by the scroll bar, then the fourth.
        {"list box", 0,
         [&](float, float) {
             auto* list = Add<CListBoxByFrame>(new CShapeListBox("colours"), 180, 10, 120, 100, "", kAs3);
             items(*list, {{"red", "r"}, {"green", "g"}, {"blue", "b"}, {"cyan", "c"}, {"magenta", "m"},
                           {"yellow", "y"}, {"black", "k"}});
         },
         "function onColours(e:Event):void { trace(\"list \" + colours.value); }\n"
         "colours.addEventListener(Event.CHANGE, onColours);\n",
         {{220, 60}, {292, 104}, {220, 60}},
         {"list b", "list c"}},
        // Opens, then its second item is chosen.
        {"combo box", 0,
         [&](float, float) {
             auto* combo = Add<CComboBoxByFrame>(new CShapeComboBox("sizes"), 180, 130, 120, 100, "", kAs3);
             items(*combo, {{"one", "1"}, {"two", "2"}, {"three", "3"}});
         },
         "function onSizes(e:Event):void { trace(\"combo \" + sizes.value); }\n"
         "sizes.addEventListener(Event.CHANGE, onSizes);\n",
         {{200, 141}, {200, 182}},
         {"combo 2"}},
        // Ticked, then cleared by a click on its label.
        {"check box", 0,
         [&](float, float) {
             Add<CCheckBoxByFrame>(new CShapeCheckBox("agree"), 10, 150, 12, 12, "", kAs3)->SetLabel("I'm in");
         },
         "function onAgree(e:Event):void { trace(\"check \" + agree.checked); }\n"
         "agree.addEventListener(Event.CHANGE, onAgree);\n",
         {{16, 156}, {40, 156}},
         {"check true", "check false"}},
        // The lower arrow, then the middle of the track.
        {"scroll bar", 0,
         [&](float, float) { Add<CScrollBarByFrame>(new CShapeScrollBar("bar"), 130, 150, 16, 80, "", kAs3); },
         "function onBar(e:Event):void { trace(\"scroll \" + bar.scrollPosition); }\n"
         "bar.addEventListener(Event.CHANGE, onBar);\n",
         {{138, 222}, {138, 190}},
         {"scroll 1", "scroll 50"}},
        {"date chooser", 1,
         [&](float dx, float dy) {
             Add<CDateChooserByFrame>(new CShapeDateChooser("dates"), 10 + dx, 10 + dy, 176, 176, "", kAs3);
         },
         "function onDate(e:Event):void { var d:Date = dates.selectedDate;"
         " trace(\"date \" + (d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate())); }\n"
         "dates.showMonth(2024, 0);\n"
         "dates.addEventListener(Event.CHANGE, onDate);\n",
         {{97, 84}},  // the 10th of January 2024
         {"date 20240110"}},
        // The swatch opens its palette, and red is chosen.
        {"colour picker", 1,
         [&](float dx, float dy) {
             Add<CColorPickerByFrame>(new CShapeColorPicker("swatch"), 200 + dx, 10 + dy, 22, 22, "", kAs3);
         },
         "function onColour(e:Event):void { trace(\"colour \" + swatch.selectedColor.toString(16)); }\n"
         "swatch.addEventListener(Event.CHANGE, onColour);\n",
         {{211, 21}, {223, 57}},
         {"colour ff0000"}},
        // Each skin's entries take part: Slate's for the knob, the tree and
        // the window, Azure's for the others. The knob's right: 83 of 100.
        {"knob", 1,
         [&](float dx, float dy) {
             Add<CKnobByFrame>(new CShapeKnob("dial"), 340 + dx, 10 + dy, 60, 60, "", kAs3)->SetSkinName("Slate");
         },
         "function onKnob(e:Event):void { trace(\"knob \" + dial.value); }\n"
         "dial.addEventListener(Event.CHANGE, onKnob);\n",
         {{395, 40}},
         {"knob 83"}},
        // The second row, A, opens and is chosen; then A1 under it, then B.
        {"tree", 1,
         [&](float dx, float dy) {
             auto* tree = new CShapeTree("outline");
             auto root = std::make_unique<CTreeComponentTreeItem>();
             root->SetLabelAndId("Top", "t");
             auto a = std::make_unique<CTreeComponentTreeItem>();
             a->SetLabelAndId("A", "a");
             auto a1 = std::make_unique<CTreeComponentTreeItem>();
             a1->SetLabelAndId("A1", "a1");
             a->AddChild(std::move(a1));
             root->AddChild(std::move(a));
             auto b = std::make_unique<CTreeComponentTreeItem>();
             b->SetLabelAndId("B's & <b>", "b");
             root->AddChild(std::move(b));
             tree->SetTreeRoot(std::move(root));
             tree->SetSkinName("Slate");
             Add<CTreeByFrame>(tree, 10 + dx, 200 + dy, 150, 120, "", kAs3);
         },
         "function onTree(e:Event):void { trace(\"tree \" + outline.value + \" \" + outline.selectedItem.label); }\n"
         "outline.addEventListener(Event.CHANGE, onTree);\n",
         {{60, 230}, {60, 250}, {60, 270}},
         {"tree a A", "tree a1 A1", "tree b B's & <b>"}},
        {"window", 1,
         [&](float dx, float dy) {
             Add<CWindowByFrame>(new CShapeWindow("panel"), 200 + dx, 200 + dy, 200, 120, "", kAs3)
                 ->SetSkinName("Slate");
         },
         "function onWindow(e:Event):void { trace(\"window \" + panel.minimized); }\n"
         "panel.addEventListener(Event.CHANGE, onWindow);\n",
         {{390, 210}},  // folds
         {"window true"}},
        // Across: Home, then More opening down onto Help and Bob's.
        {"menu", 1,
         [&](float dx, float dy) {
             CShapeMenu* menu =
                 MenuWithMore("menuBar", {{"Home", "home"}}, 1, {{"Help", "help"}, {"Bob's", "x'y\\z?a=1&b=2"}});
             Add<CMenuByFrame>(menu, 400 + dx, 200 + dy, 200, 30, "", kAs3);
         },
         "function onMenu(e:Event):void { trace(\"menu \" + menuBar.value); }\n"
         "menuBar.addEventListener(Event.CHANGE, onMenu);\n",
         {{450, 215}, {550, 215}, {560, 275}},
         {"menu home", "menu x'y\\z?a=1&b=2"}},
        {"rich text editor", 1,
         [&](float dx, float dy) {
             Add<CRichTextEditorByFrame>(new CShapeRichTextEditor("editor"), 10 + dx, 330 + dy, 300, 140, "", kAs3)
                 ->SetLabel("Say \"hi\"");
         },
         "function onRich(e:Event):void { trace(\"rich \" + editor.bold + \" \" + editor.text); }\n"
         "editor.addEventListener(Event.CHANGE, onRich);\n",
         // The bold button, then the end of the text, which takes keys.
         {{22, 342}, {200, 420}},
         {"rich true Say \"hi\"", "rich true Say \"hi\"!"},
         "!"},
        {"spectrum analyzer", 1,
         [&](float dx, float dy) {
             Add<CSpectrumAnalyzerByFrame>(new CShapeSpectrumAnalyzer("bars"), 400 + dx, 330 + dy, 200, 100, "",
                                           kAs3);
         },
         "function onSpectrum(e:Event):void { trace(\"spectrum \" + bars.fftMode); }\n"
         "bars.addEventListener(Event.CHANGE, onSpectrum);\n",
         {{500, 380}},  // turns to the wave
         {"spectrum false"}},
        // The players' items are stills whose files are not there: each
        // keeps its time all the same. The first item starts by itself; the
        // bar's next button, 33 in and 12 up from the bottom left, moves on.
        {"media player", 2,
         [&](float, float) {
             auto* player = new CShapeMediaPlayer("player");
             Add<CMediaPlayerByFrame>(player, 10, 10, 200, 150, "", kAs3);
             for (const char* label : {"a", "b"}) {
                 auto item = std::make_unique<CPlayerItem>();
                 item->SetLabel(label);
                 item->SetFile(std::string("gone-") + label + ".png");
                 player->AddPlayerItem(std::move(item));
             }
         },
         "function onPlayer(e:Event):void { if (player.selectedIndex > 0)"
         " trace(\"player \" + player.selectedIndex + \" \" + player.selectedLabel); }\n"
         "player.addEventListener(Event.CHANGE, onPlayer);\n",
         {{43, 148}},
         {"player 1 b"}},
        {"slide show", 2,
         [&](float, float) {
             auto* show = new CShapeSlideShow("show");
             Add<CSlideShowByFrame>(show, 220, 10, 90, 100, "", kAs3);
             for (const char* file : {"gone-c.png", "gone-d.png"}) {
                 auto slide = std::make_unique<CSlidePage>();
                 slide->SetImageFile(file);
                 slide->SetSlideDuration(30);
                 show->AddSlidePage(std::move(slide));
             }
         },
         "function onShow(e:Event):void { if (show.selectedIndex > 0) trace(\"slide \" + show.selectedIndex); }\n"
         "show.addEventListener(Event.CHANGE, onShow);\n",
         {{253, 98}},
         {"slide 1"}},
        // A long text; the lower arrow of its scroll bar scrolls a step.
        {"scroll pane", 2,
         [&](float, float) {
             auto* pane = new CShapeScrollPane("pane");
             Add<CScrollPaneByFrame>(pane, 10, 170, 200, 60, "", kAs3);
             std::string text = "line 1";
             for (int i = 2; i <= 30; ++i)
                 text += "\nline " + std::to_string(i);
             auto page = std::make_unique<CContentPage>();
             page->SetKindAndText(0, text.c_str());
             pane->AddContentPage(std::move(page));
         },
         "function onPane(e:Event):void { trace(\"pane \" + pane.vScrollBar.scrollPosition); }\n"
         "pane.addEventListener(Event.SCROLL, onPane);\n",
         {{202, 222}},
         {"pane 10"}},
    };

    std::vector<clients::BatchMovie> movies;
    for (int sheet = 0; sheet < static_cast<int>(sizes.size()); ++sheet) {
        SCOPED_TRACE(sheet);
        // The last sheet's records come off the frame, and are freed.
        for (ShapeByFrame* placed : std::vector<ShapeByFrame*>(m_Doc.GetKeyFrame(0)->CurrentShapes())) {
            m_Doc.GetKeyFrame(0)->RemoveShape(placed);
            delete placed;
        }
        m_Doc.m_MovieWidth = sizes[sheet].first;
        m_Doc.m_MovieHeight = sizes[sheet].second;
        const float dx = (kWidth - sizes[sheet].first) / 2.0f, dy = (kHeight - sizes[sheet].second) / 2.0f;
        std::string script = "import flash.events.*;\n";
        clients::BatchMovie movie;
        for (const KindRow& row : rows)
            if (row.sheet == sheet) {
                row.add(dx, dy);
                script += row.script;
                movie.options.clicks.insert(movie.options.clicks.end(), row.clicks.begin(), row.clicks.end());
                if (*row.typed)
                    movie.options.typed.emplace_back(movie.options.clicks.size() - 1, row.typed);
            }
        As3Movie(script + "stop();");
        ProgramRun run;
        const std::string name = "kinds-as3-" + std::to_string(sheet);
        movie.swf = SaveAndExport(name, run);
        ASSERT_FALSE(movie.swf.empty()) << run.err;
        EXPECT_EQ(run.err.find("component"), std::string::npos) << run.err;
        const clients::ParseResult parsed = clients::ParseSwf(movie.swf);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        movie.options.frames = 2;
        movie.options.screenshot = clients::ClientOutput("publish", name + "-ruffle.png");
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), sizes.size());
    for (std::size_t sheet = 0; sheet < sizes.size(); ++sheet) {
        const clients::RuffleResult& result = played[sheet];
        // The players of the last sheet ask for files that are not there;
        // nothing else fails.
        if (sheet + 1 < sizes.size()) {
            EXPECT_TRUE(result.ok) << result.report;
        }
        for (const std::string& error : result.errors)
            EXPECT_EQ(error.find("Error #"), std::string::npos) << error;
        std::vector<std::string> wanted, kinds;
        for (const KindRow& row : rows)
            if (row.sheet == static_cast<int>(sheet)) {
                wanted.insert(wanted.end(), row.traces.begin(), row.traces.end());
                kinds.emplace_back(row.kind);
            }
        EXPECT_EQ(result.traces, wanted) << "sheet " << sheet << " of " << ::testing::PrintToString(kinds) << "\n"
                                         << result.report;
    }
}

// A sub-menu opened over a tree placed after the menu, and a colour
// picker's palette over a list placed after it, lie on top: a click on
// them reaches the menu and the picker, not what lies under them.
TEST_F(ComponentClips, WhatAComponentOpensLiesOverWhatWasPlacedAfterIt)
{
    As3Movie(
        "import flash.events.*;\n"
        "function onTree(e:Event):void { trace(\"tree \" + outline.value); }\n"
        "function onMenu(e:Event):void { trace(\"menu \" + bar.value); }\n"
        "function onColour(e:Event):void { trace(\"colour \" + swatch.selectedColor.toString(16)); }\n"
        "function onList(e:Event):void { trace(\"list \" + colours.value); }\n"
        "outline.addEventListener(Event.CHANGE, onTree);\n"
        "bar.addEventListener(Event.CHANGE, onMenu);\n"
        "swatch.addEventListener(Event.CHANGE, onColour);\n"
        "colours.addEventListener(Event.CHANGE, onList);\n"
        "stop();");
    constexpr int kAs3 = 2;
    CShapeMenu* menu = MenuWithMore("bar", {}, 1, {{"one", "one"}, {"two", "two"}, {"three", "three"}});
    Add<CMenuByFrame>(menu, 10, 10, 200, 30, "", kAs3);
    auto* tree = new CShapeTree("outline");
    auto root = std::make_unique<CTreeComponentTreeItem>();
    root->SetLabelAndId("Top", "t");
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        auto leaf = std::make_unique<CTreeComponentTreeItem>();
        leaf->SetLabelAndId(id, id);
        root->AddChild(std::move(leaf));
    }
    tree->SetTreeRoot(std::move(root));
    Add<CTreeByFrame>(tree, 10, 45, 200, 150, "", kAs3);
    Add<CColorPickerByFrame>(new CShapeColorPicker("swatch"), 230, 10, 22, 22, "", kAs3);
    auto* list = Add<CListBoxByFrame>(new CShapeListBox("colours"), 230, 40, 80, 100, "", kAs3);
    AddItems(*list, {{"red", "r"}, {"green", "g"}, {"blue", "b"}, {"cyan", "c"}, {"magenta", "m"}});

    ProgramRun run;
    const fs::path swf = SaveAndExport("menuovertree", run);
    ASSERT_FALSE(swf.empty()) << run.err;
    clients::BatchMovie movie;
    movie.swf = swf;
    movie.options.frames = 2;
    movie.options.screenshot = clients::ClientOutput("publish", "menu-over-tree-ruffle.png");
    movie.options.clicks = {
        {40, 25},   // More opens down, over the tree
        {40, 115},  // its third entry, where the tree's rows lie too
        {241, 21},  // the swatch opens its palette over the list
        {253, 57},  // and red is chosen where the list's rows lie
    };
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].ok) << played[0].report;
    EXPECT_EQ(played[0].traces, (std::vector<std::string>{"menu three", "colour ff0000"})) << played[0].report;
}

// The box of what differs from the white page in a picture: left, top,
// right and bottom (exclusive); all zero when nothing does.
std::array<int, 4> InkBox(const fs::path& png)
{
    render::Image image;
    if (render::ReadImageFile(png.string(), image) != render::kImageOk)
        return {0, 0, 0, 0};
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (r > 240 && g > 240 && b > 240)
                continue;
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
        }
    return right ? std::array<int, 4>{left, top, right, bottom} : std::array<int, 4>{0, 0, 0, 0};
}

struct BoxCase {
    const char* name;
    // Places the component at (x, y) of the page, w by h.
    std::function<void(float x, float y)> add;
};

// What the stage shows of a component is what the movie shows: each kind
// alone on a white page, its box in the stage's picture and in Ruffle's
// agree within two pixels. (An empty menu, content pane or analyser at rest
// draws nothing to measure.)
TEST_F(ComponentClips, EachKindsBoxInTheMovieIsItsBoxOnTheStage)
{
    As3Movie("stop();");
    constexpr int kAs3 = 2;
    const std::vector<BoxCase> cases = {
        {"scrollbar", [&](float x, float y) { Add<CScrollBarByFrame>(new CShapeScrollBar("bar"), x, y, 150, 50, "", kAs3); }},
        {"slider", [&](float x, float y) { Add<CSliderByFrame>(new CShapeSlider("s"), x, y, 150, 19, "", kAs3); }},
        {"vslider", [&](float x, float y) {
             auto* slider = new CShapeSlider("v");
             slider->SetHorizontal(0);
             Add<CSliderByFrame>(slider, x, y, 19, 150, "", kAs3);
         }},
        {"datechooser",
         [&](float x, float y) { Add<CDateChooserByFrame>(new CShapeDateChooser("d"), x, y, 150, 150, "", kAs3); }},
        {"knob", [&](float x, float y) { Add<CKnobByFrame>(new CShapeKnob("k"), x, y, 60, 60, "", kAs3); }},
        {"colorpicker",
         [&](float x, float y) { Add<CColorPickerByFrame>(new CShapeColorPicker("c"), x, y, 22, 22, "", kAs3); }},
        {"listbox", [&](float x, float y) { Add<CListBoxByFrame>(new CShapeListBox("l"), x, y, 120, 100, "", kAs3); }},
        {"button", [&](float x, float y) { Add<CPushButtonByFrame>(new CShapePushButton("b"), x, y, 80, 24, "", kAs3); }},
        {"window", [&](float x, float y) { Add<CWindowByFrame>(new CShapeWindow("w"), x, y, 200, 120, "", kAs3); }},
        {"combobox", [&](float x, float y) { Add<CComboBoxByFrame>(new CShapeComboBox("cb"), x, y, 120, 22, "", kAs3); }},
        {"tree", [&](float x, float y) { Add<CTreeByFrame>(new CShapeTree("t"), x, y, 150, 120, "", kAs3); }},
        {"richtext", [&](float x, float y) {
             Add<CRichTextEditorByFrame>(new CShapeRichTextEditor("r"), x, y, 200, 120, "", kAs3);
         }},
        {"mediaplayer",
         [&](float x, float y) { Add<CMediaPlayerByFrame>(new CShapeMediaPlayer("mp"), x, y, 200, 150, "", kAs3); }},
        {"checkbox", [&](float x, float y) { Add<CCheckBoxByFrame>(new CShapeCheckBox("x"), x, y, 12, 12, "", kAs3); }},
    };
    std::vector<clients::BatchMovie> movies;
    std::vector<std::array<int, 4>> stage;
    ShapeByFrame* placed = nullptr;
    for (const BoxCase& c : cases) {
        if (placed) {
            m_Doc.GetKeyFrame(0)->RemoveShape(placed);
            delete placed;
        }
        c.add(40, 40);
        placed = m_Doc.GetKeyFrame(0)->CurrentShapes().back();
        ProgramRun run;
        const fs::path swf = SaveAndExport(c.name, run);
        ASSERT_FALSE(swf.empty()) << c.name << ": " << run.err;
        const fs::path doc = m_Folder / (std::string(c.name) + ".zev");
        const fs::path png = clients::ClientOutput("publish", std::string("box-") + c.name + "-stage.png");
        const ProgramRun drawn = Pellwick({"render", doc.string(), "-o", png.string()});
        ASSERT_EQ(drawn.exitCode, 0) << c.name << ": " << drawn.err;
        stage.push_back(InkBox(png));
        clients::BatchMovie movie;
        movie.swf = swf;
        movie.options.frames = 2;
        movie.options.screenshot = clients::ClientOutput("publish", std::string("box-") + c.name + "-ruffle.png");
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(played[i].ok) << played[i].report;
        const std::array<int, 4> movie = InkBox(movies[i].options.screenshot);
        for (int side = 0; side < 4; ++side)
            EXPECT_NEAR(movie[side], stage[i][side], 2) << "side " << side << " stage " << stage[i][0] << ","
                                                        << stage[i][1] << "-" << stage[i][2] << "," << stage[i][3]
                                                        << " movie " << movie[0] << "," << movie[1] << "-" << movie[2]
                                                        << "," << movie[3];
    }
}

}  // namespace
