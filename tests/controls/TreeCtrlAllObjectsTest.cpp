// The movie overview's tree: its search and numbering, container
// propagation, the right button, the occurrence highlighting in action texts,
// the stage-selection marker and rows whose object is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <memory>

#include "ParentWindow.h"
#include "model/movie/VKeyFrame.h"
#include "model/tree/TreeList.h"
#include "objectlist/TreeCtrlAllObjects.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TreeImages.h"
#include "render/surface/DibSurface.h"
#include "ui/Bitmaps.h"
#include "ui/Paint.h"

using namespace platform;

namespace {

// The position counts: Row adds 10 to it for its value, so a Shape row has 2 + 10 = 12.
enum class Kind { Plain, Frame, Shape, Actions, ActionText, Shapes };

// A movie item that answers the tree's questions from its kind and a few open members, so a test
// can change an answer, such as the stage selection, between two calls.
class Row : public CMovieItem {
public:
    Row(Kind kind, std::string label, CVKeyFrame* key = nullptr) : m_Kind(kind), m_Text(std::move(label)), m_Key(key) {
        // Only the two block kinds are containers. A key frame is not, which is why selecting one
        // leaves the rows below it alone.
        m_bContainer = kind == Kind::Actions || kind == Kind::Shapes;
        // Never 0, so a row's real value differs from the 0 that GetItemValue gives for a row
        // whose object is gone.
        m_Value = static_cast<int>(kind) + 10;
    }
    bool IsFrameItem() const override { return m_Kind == Kind::Frame; }
    bool IsShapeItem() const override { return m_Kind == Kind::Shape; }
    bool IsFrameActionBlock() const override { return m_Kind == Kind::Actions; }
    bool IsShapeBlock() const override { return m_Kind == Kind::Shapes; }
    bool IsActionText() const override { return m_Kind == Kind::ActionText; }
    bool MatchesSearch(const std::string& text) const override {
        // Only the item's own text is lowered here, so the search text must come in lower case
        // already: a search for "BALL" works only because the tree lowers it first. An empty text
        // would match each row.
        return ui::LowerMultibyte(m_Search.empty() ? m_Text : m_Search).find(text) != std::string::npos;
    }
    bool IsShapeSelected() const override { return m_Selected; }
    CVKeyFrame* GetKeyFrame() const override { return m_Key; }

    Kind m_Kind;
    std::string m_Text;
    // Not owned; null for a row outside the key frames, such as the root.
    CVKeyFrame* m_Key;
    bool m_Selected = false;
    std::string m_Search;  // what a block matches: its rows' texts
};

class MenuOwner : public ui::CAllObjectsMenuOwner {
public:
    // Opens no menu and just notes the row, so a test can tell how often and for which row it was
    // asked.
    void ShowItemMenu(ui::TreeHandle item, POINT) override { items.push_back(item); }
    std::vector<ui::TreeHandle> items;
};

class AllObjectsTree : public ParentWindowTest {
protected:
    void SetUp() override {
        // The base class comes first because parent_ is used right below.
        ParentWindowTest::SetUp();
        platform::SetWindowPos(parent_.m_hWnd, nullptr, 0, 0, 300, 400, SWP_NOZORDER);
        CreateParams p;
        p.className = "SysTreeView32";
        p.style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
        p.parent = parent_.m_hWnd;
        // The same 300 x 400 as the surfaces that the tests paint into, so client coordinates of
        // the tree can be used as pixel positions there.
        p.rect = RECT{0, 0, 300, 400};
        p.id = 1595;
        ASSERT_TRUE(tree.SubclassWindow(CreateWindowEx(std::move(p))));
        tree.m_pOwnerDlg = &owner;
        // movie.zev
        //   Key frame 1 (frame 1)   Actions: "stop(); ball = 1", "stopwatch()"   Objects: ball, wall
        //   intro ball (frame 2)    Objects: Ballroom
        Add("movie.zev", Kind::Plain, "");
        // A parent must be added before its children, since its handle is looked up by name. Names
        // are the keys of both maps and must be unique, hence "Objects2" for the second block.
        Add("Key frame 1", Kind::Frame, "movie.zev", &key1);
        Add("Actions", Kind::Actions, "Key frame 1", &key1);
        Add("stop(); ball = 1", Kind::ActionText, "Actions", &key1);
        Add("stopwatch()", Kind::ActionText, "Actions", &key1);
        // The block answers a search through the texts of its rows, so it matches as soon as one
        // of them does.
        rows["Actions"]->m_Search = "stop(); ball = 1\nstopwatch()";
        Add("Objects", Kind::Shapes, "Key frame 1", &key1);
        Add("ball", Kind::Shape, "Objects", &key1);
        Add("wall", Kind::Shape, "Objects", &key1);
        Add("intro ball", Kind::Frame, "movie.zev", &key2);
        Add("Objects2", Kind::Shapes, "intro ball", &key2);
        Add("Ballroom", Kind::Shape, "Objects2", &key2);
        // Everything is opened so that each row has a place on the screen for Click and
        // CountInRow.
        for (const char* open : {"movie.zev", "Key frame 1", "Actions", "Objects", "intro ball", "Objects2"})
            TreeExpand(tree.m_hWnd, items[open], TVE_EXPAND);
    }
    void TearDown() override {
        // This frees the row objects, so the pointers in `rows` are dead from here on. The tree
        // then lets go of its window before the base class cleans up.
        tree.m_ItemObjects.clear();
        tree.Detach();
        ParentWindowTest::TearDown();
    }
    void Add(const std::string& name, Kind kind, const std::string& parent, CVKeyFrame* key = nullptr) {
        auto row = std::make_unique<Row>(kind, name, key);
        // The plain pointer is noted before the row is moved into the tree, which owns it from
        // then on. It holds only as long as the tree keeps the object.
        rows[name] = row.get();
        // The cast to CTreeItem* comes before the one to LPARAM because the number is read back as
        // that type, and a base pointer need not have the same address as the Row.
        const auto handle = TreeInsertItem(tree.m_hWnd, parent.empty() ? TVI_ROOT : items[parent], name,
                                           reinterpret_cast<LPARAM>(static_cast<CTreeItem*>(row.get())));
        // The link goes both ways: the tree row carries the object and the object knows its row.
        row->SetTreeHandle(ui::CTreeCtrlEx::ToRow(handle));
        items[name] = handle;
        tree.AddItemObject(std::move(row));
    }
    std::set<std::string> Selected() {
        std::set<std::string> out;
        for (auto item : tree.GetSelectedItems())
            out.insert(TreeGetItemText(tree.m_hWnd, item));
        return out;
    }
    POINT Centre(const std::string& name) {
        // With true the rectangle is that of the label alone, so the point falls on the text and
        // not on the expand button or the picture.
        const RECT r = TreeGetItemRect(tree.m_hWnd, items[name], true);
        return platform::ClientToScreen(tree.m_hWnd, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // The modifier is held from before the press until after the release. Messages are pumped
    // after each step so the tree handles the press on its own, and the centre is worked out again
    // for the release in case the press moved the row.
    void Click(const std::string& name, unsigned modifier = 0, MouseButton button = MouseButton::Left) {
        if (modifier)
            InjectKeyDown(modifier);
        InjectMouseButton(Centre(name), button, true);
        PumpPostedMessages();
        InjectMouseButton(Centre(name), button, false);
        PumpPostedMessages();
        if (modifier)
            InjectKeyUp(modifier);
        PumpPostedMessages();
        // Moves the virtual clock on, so the next click does not pair with this one as a double
        // click.
        clock.Skip(1000);
    }
    // How many pixels of the label's row carry `color`.
    int CountInRow(const CDibSurface& s, const std::string& name, COLORREF color) {
        // Starts at the label and runs to the right edge of the surface, so it also takes in what
        // is drawn behind the text, such as the selection marker.
        const RECT r = TreeGetItemRect(tree.m_hWnd, items[name], true);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < s.GetWidth(); ++x)
                n += s.GetPixel(x, y) == color;
        return n;
    }

    ui::CTreeCtrlAllObjects tree;
    MenuOwner owner;
    // The rows point to these without owning them. The rows are freed in TearDown, before the
    // members of the fixture go.
    CVKeyFrame key1, key2;
    std::map<std::string, platform::HTREEITEM> items;
    std::map<std::string, Row*> rows;
    VirtualClock clock;
};

TEST_F(AllObjectsTree, SearchNumbersFramesAndShapesInTreeOrder) {
    struct Case {
        bool shapes, frames, actions;
        int n;
        const char* found;  // null: no such match
    };
    // "ball" matches: the object ball, the key frame "intro ball", Ballroom;
    // with actions on, ShowMatch also counts the action text (after the shapes
    // and frames before it in tree order).
    const Case cases[] = {
        {true, true, false, 1, "ball"},      {true, true, false, 2, "intro ball"},
        {true, true, false, 3, "Ballroom"},  {true, true, false, 4, nullptr},
        {false, true, false, 1, "intro ball"}, {true, false, false, 2, "Ballroom"},
        {true, true, true, 1, "stop(); ball = 1"}, {true, true, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The search is in capitals on purpose, as case must not matter.
        const auto item = tree.FindMatch("BALL", c.shapes, c.frames, c.actions, c.n);
        EXPECT_EQ(item ? TreeGetItemText(tree.m_hWnd, item) : "", c.found ? c.found : "");
        EXPECT_EQ(tree.ShowMatch("BALL", c.shapes, c.frames, c.actions, c.n), c.found != nullptr);
    }
    EXPECT_FALSE(tree.ShowMatch("", true, true, true, 1));
    EXPECT_EQ(tree.MarkMatches("", true, true, true, 1), 0);
    // The result is the number of rows gone through, here all 11, and not the number of matches,
    // which is 3. The last argument makes the second match, "intro ball", the current one.
    EXPECT_EQ(tree.MarkMatches("ball", true, true, false, 2), static_cast<int>(tree.m_ItemObjects.size()));
    EXPECT_TRUE(rows["ball"]->IsMarkedMatch());
    EXPECT_FALSE(rows["wall"]->IsMarkedMatch());
    EXPECT_FALSE(rows["Actions"]->IsMarkedMatch());  // actions are off by default
    EXPECT_TRUE(rows["intro ball"]->TakeCurrentMatch());
    EXPECT_FALSE(rows["intro ball"]->TakeCurrentMatch());  // the question clears it
}

TEST_F(AllObjectsTree, RunSearchShowsTheCurrentMatchAndOpensAnActionBlock) {
    // SetUp opened the block, so it is closed first; otherwise finding it open would prove
    // nothing.
    TreeExpand(tree.m_hWnd, items["Actions"], TVE_COLLAPSE);
    tree.m_strSearch = "stop";
    tree.m_bSearchActions = 1;
    tree.m_nCurrentMatch = 1;
    // Takes no arguments: text, switch for actions and number of the match come from the members
    // set above.
    tree.RunSearch();
    EXPECT_TRUE(TreeIsExpanded(tree.m_hWnd, items["Actions"]));
    EXPECT_TRUE(rows["Actions"]->IsMarkedMatch());
    // The match shown comes first in a short window.
    platform::SetWindowPos(tree.m_hWnd, nullptr, 0, 0, 300, 3 * TreeGetRowHeight(tree.m_hWnd), SWP_NOZORDER);
    // "wall" is the eighth row and the window now holds three, so it cannot come first without
    // scrolling.
    ASSERT_TRUE(tree.ShowMatch("wall", true, true, false, 1));
    const auto rowsShown = TreeVisibleRows(tree.m_hWnd);
    // The top row is an index into the list of rows in open branches, which also has those
    // scrolled out of the window.
    EXPECT_EQ(rowsShown[static_cast<std::size_t>(TreeGetTopRow(tree.m_hWnd))].item, items["wall"]);
}

TEST_F(AllObjectsTree, SelectionPropagatesOnlyThroughContainers) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, unsigned>> clicks;
        std::set<std::string> selected;
    };
    const Case cases[] = {
        {"all objects select their block", {{"ball", 0}, {"wall", VK_CONTROL}}, {"ball", "wall", "Objects"}},
        {"a block selects its objects", {{"Objects", 0}}, {"Objects", "ball", "wall"}},
        {"a child off takes the block off", {{"Objects", 0}, {"wall", VK_CONTROL}}, {"ball"}},
        // A key frame is no container: its children stay as they are.
        {"a key frame alone", {{"intro ball", 0}}, {"intro ball"}},
        {"the only object of a block", {{"Ballroom", 0}}, {"Ballroom", "Objects2"}},
        {"the root item changes nothing else", {{"movie.zev", 0}}, {"movie.zev"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with nothing selected, whatever the one before left behind.
        tree.ClearSelectionQuietly();
        for (const auto& [name, modifier] : c.clicks)
            Click(name, modifier);
        EXPECT_EQ(Selected(), c.selected);
    }
    // Relies on the last case, which leaves the root item as the only selected row.
    CMovieItem* selected = tree.GetSelectedObject();
    EXPECT_EQ(selected, rows["movie.zev"]);
}

TEST_F(AllObjectsTree, RightButtonSelectsAndAsksTheOwnerForTheMenu) {
    Click("ball");
    Click("wall", VK_CONTROL);
    Click("ball", 0, MouseButton::Right);  // on a selected row: the selection stays
    // "Objects" is in the set because both of its objects are selected, though it was never
    // clicked.
    EXPECT_EQ(Selected(), (std::set<std::string>{"ball", "wall", "Objects"}));
    // On a row outside the selection the right button first selects that row alone, then asks for
    // the menu.
    Click("intro ball", 0, MouseButton::Right);
    EXPECT_EQ(Selected(), std::set<std::string>{"intro ball"});
    // One request for each right click; the two left clicks before them made none.
    ASSERT_EQ(owner.items.size(), 2u);
    EXPECT_EQ(owner.items[0], items["ball"]);
    EXPECT_EQ(owner.items[1], items["intro ball"]);
}

TEST_F(AllObjectsTree, StageSelectionAndDeselection) {
    // This is what IsShapeSelected answers, so it sets the stage's side only; the tree learns of
    // it in the call below.
    rows["wall"]->m_Selected = true;
    rows["Ballroom"]->m_Selected = true;
    // "Ballroom" is the only object of its block. A click on it would select "Objects2" as well,
    // but this call must not.
    tree.SelectStageSelection();
    // The tree takes the stage's selection as it stands, without propagation.
    EXPECT_EQ(Selected(), (std::set<std::string>{"wall", "Ballroom"}));
    tree.DeselectAllExcept(items["wall"]);
    EXPECT_EQ(Selected(), std::set<std::string>{"wall"});
}

TEST_F(AllObjectsTree, ActionTextsHighlightWholeWordsOnly) {
    tree.m_strSearch = "stop";
    CDibSurface surface;
    surface.Create(300, 400);
    ASSERT_TRUE(ui::PaintWindow(tree.m_hWnd, surface));
    const COLORREF mark = ui::CTreeCtrlAllObjects::kMatchColor;
    // Kept as the measure of one highlighted four-letter word for the comparison at the end.
    const int word = CountInRow(surface, "stop(); ball = 1", mark);
    EXPECT_GT(word, 0);                                    // "stop" stands alone before "("
    EXPECT_EQ(CountInRow(surface, "stopwatch()", mark), 0);  // inside a longer word
    EXPECT_EQ(CountInRow(surface, "ball", mark), 0);         // a shape that does not match
    // Other rows: the whole label on the highlight when the object matches.
    tree.m_strSearch = "ball";
    ASSERT_TRUE(ui::PaintWindow(tree.m_hWnd, surface));
    EXPECT_GT(CountInRow(surface, "ball", mark), 0);
    EXPECT_GT(CountInRow(surface, "stop(); ball = 1", mark), 0);
    // "ball" has four letters as "stop" has, while the whole text has sixteen characters. Three
    // times the first count leaves room for letters of other widths and still rules out a
    // highlight over the full label.
    EXPECT_LT(CountInRow(surface, "stop(); ball = 1", mark), word * 3);  // one word, not the line
}

TEST_F(AllObjectsTree, SelectionMarkerFollowsTheStage) {
    auto marker = std::make_unique<CDibSurface>();
    marker->Create(6, 6);
    // A plain square in a colour of its own, so that each pixel of the marker can be counted: 6 x
    // 6 = 36.
    marker->FillRect(0, 0, 6, 6, 0, 160, 0);
    const HBITMAP bitmap = ui::CreateBitmapFromSurface(std::move(marker));
    tree.SetSelectionMarker(bitmap);
    EXPECT_EQ(tree.m_szSelectionMarker.cx, 6);
    CDibSurface surface;
    surface.Create(300, 400);
    ASSERT_TRUE(ui::PaintWindow(tree.m_hWnd, surface));
    // No such pixel before the selection, so those counted later come from the marker.
    EXPECT_EQ(CountInRow(surface, "wall", ui::RGB(0, 160, 0)), 0);
    rows["wall"]->m_Selected = true;
    ASSERT_TRUE(ui::PaintWindow(tree.m_hWnd, surface));
    EXPECT_EQ(CountInRow(surface, "wall", ui::RGB(0, 160, 0)), 36);
    EXPECT_EQ(CountInRow(surface, "ball", ui::RGB(0, 160, 0)), 0);
    // The test made the bitmap and deletes it, after the last painting that uses it.
    ui::DeleteBitmap(bitmap);
}

TEST_F(AllObjectsTree, ExpansionIsKeptInTheKeyFramesAndTheObjectsFreed) {
    TreeExpand(tree.m_hWnd, items["Actions"], TVE_EXPAND);
    TreeExpand(tree.m_hWnd, items["Objects2"], TVE_COLLAPSE);
    // Each block's open state goes into the key frame its row points to, and then the row objects
    // are freed. The pointers in `rows` must not be followed after this.
    tree.SaveExpansionAndFree();
    EXPECT_EQ(key1.GetAttr2(), 1);  // actions open
    EXPECT_EQ(key1.GetAttr4(), 1);  // objects open
    EXPECT_EQ(key2.GetAttr4(), 0);
    EXPECT_TRUE(tree.m_ItemObjects.empty());
}

TEST_F(AllObjectsTree, ARowWhoseObjectIsGoneIsReportedAndEndsTheOperation) {
    // The value while the object still exists, 2 + 10 = 12, to set against the 0 below.
    EXPECT_EQ(tree.GetItemValue(items["wall"]), static_cast<int>(Kind::Shape) + 10);
    // The object of "wall" goes behind the tree's back.
    auto& objects = tree.m_ItemObjects;
    // Erasing frees the object, but the tree row still carries its address. The address is
    // compared while the object is alive; afterwards rows["wall"] is dead too.
    objects.erase(std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.get() == rows["wall"]; }));
    ScopedMessageRecorder messages;
    EXPECT_EQ(tree.GetItemValue(items["wall"]), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind from position 0 is a test for how the text begins; whom to report to is left open.
    EXPECT_EQ(messages.LastText().rfind("wall has CMovieItem pointer which was previously deleted. Report this to ", 0), 0u);
    EXPECT_EQ(messages.LastText().back(), '.');
    const std::size_t before = objects.size();
    // The dead row is met on the way and reported a second time, and the call stops before
    // freeing, so the other ten objects stay for TearDown.
    tree.SaveExpansionAndFree();
    EXPECT_EQ(objects.size(), before);  // nothing freed
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The labels of an item's children, in the tree's order.
std::vector<std::string> ChildLabels(HWND tree, platform::HTREEITEM parent) {
    std::vector<std::string> out;
    for (platform::HTREEITEM child : TreeGetChildren(tree, parent))
        out.push_back(TreeGetItemText(tree, child));
    return out;
}

class GroupMakingList : public CTreeList {
public:
    GroupMakingList() : CTreeList(0, nullptr) {}
    // The list keeps the object and hands out a plain pointer, so a group's object lives as long
    // as this list.
    CTreeItem* CreateGroupItem() override { return made.emplace_back(std::make_unique<CTreeItem>()).get(); }
    std::vector<std::unique_ptr<CTreeItem>> made;
};

TEST_F(AllObjectsTree, PastedAndNewGroupRowsStandWhereTheSelectionIs) {
    GroupMakingList list;
    // The finder is shared by the whole class and refers to the local list, so it is taken out
    // again before the test ends.
    ui::CTreeCtrlEx::SetTreeListFinder([&](int) -> CTreeList* { return &list; });
    const platform::HTREEITEM frame = items["Key frame 1"];

    // Row's constructor fills only m_Text. The label of the base item is set here, as the row is
    // expected to read "ball" again once it is pasted.
    rows["ball"]->SetLabel("ball");
    Click("ball");
    tree.CutSelection();
    // "Actions" is a block: its texts come with it, the block is first.
    Click("Actions");
    tree.PasteCut();
    EXPECT_EQ(ChildLabels(tree.m_hWnd, frame), (std::vector<std::string>{"Actions", "ball", "Objects"}));
    // The handle noted before the cut belongs to the row that was taken out. The object knows its
    // present row, and the clicks below need that one.
    items["ball"] = ui::CTreeCtrlEx::FromRow(rows["ball"]->GetTreeHandle());
    EXPECT_EQ(TreeGetItemData(tree.m_hWnd, items["ball"]), reinterpret_cast<LPARAM>(static_cast<CTreeItem*>(rows["ball"])));

    Click("ball");
    tree.InsertGroupAfter();
    EXPECT_EQ(ChildLabels(tree.m_hWnd, frame), (std::vector<std::string>{"Actions", "ball", "New Group", "Objects"}));
    Click("Key frame 1");
    // Inside means as the first child, ahead of "Actions", whereas the call before put its group
    // right behind the selected row.
    tree.InsertGroupInside();
    EXPECT_EQ(ChildLabels(tree.m_hWnd, frame),
              (std::vector<std::string>{"New Group", "Actions", "ball", "New Group", "Objects"}));

    // Each group row carries the object its list made, which knows the row.
    ASSERT_EQ(list.made.size(), 2u);
    for (const auto& made : list.made) {
        const platform::HTREEITEM row = ui::CTreeCtrlEx::FromRow(made->GetTreeHandle());
        EXPECT_EQ(TreeGetItemText(tree.m_hWnd, row), "New Group");
        EXPECT_EQ(TreeGetItemData(tree.m_hWnd, row), reinterpret_cast<LPARAM>(made.get()));
    }
    // The root item has no parent to take a sibling.
    Click("movie.zev");
    tree.InsertGroupAfter();
    EXPECT_EQ(TreeGetChildren(tree.m_hWnd, 0).size(), 1u);
    ui::CTreeCtrlEx::SetTreeListFinder({});
    // The rows of a closed root still make the selection deletable.
    TreeExpand(tree.m_hWnd, items["movie.zev"], TVE_COLLAPSE);
    Click("movie.zev");
    EXPECT_TRUE(tree.HasDeletableSelection());
}

TEST_F(AllObjectsTree, RowPicturesSitLeftOfTheLabelAndAnswerClicks) {
    // Measured before any picture is set, to compare with the shifted label and again after the
    // pictures are gone.
    const RECT plain = TreeGetItemRect(tree.m_hWnd, items["ball"], true);
    // Two pictures of 16 x 15: blue, and green for a selected row.
    CDibSurface strip;
    strip.Create(32, 15);
    strip.FillRect(0, 0, 16, 15, 0, 0, 250);
    strip.FillRect(16, 0, 16, 15, 0, 250, 0);
    // A local that the tree only points to, so it is taken off the tree again before the test
    // ends.
    ui::CImageList list;
    ASSERT_TRUE(list.Create(16, 15, ui::ILC_COLOR24, 0, 20));
    // The strip is cut into pictures of the list's width, 32 / 16 = 2, and the result is the index
    // of the first, 0. Blue is then picture 0 and green picture 1.
    ASSERT_EQ(list.Add(strip, nullptr), 0);
    tree.SetImageList(&list);
    for (const char* name : {"ball", "wall", "Objects"})
        tree.SetItemImage(items[name], 0, 1);

    // The label moves right by the picture and its gap; the row fits the picture.
    const RECT label = TreeGetItemRect(tree.m_hWnd, items["ball"], true);
    // 16 for the picture and 2 for the gap. The text itself keeps its width.
    EXPECT_EQ(label.left, plain.left + 18);
    EXPECT_EQ(label.right - label.left, plain.right - plain.left);
    EXPECT_GE(label.bottom - label.top, 16);
    const RECT icon = TreeGetItemIconRect(tree.m_hWnd, items["ball"]);
    EXPECT_EQ(icon.right + 2, label.left);
    EXPECT_EQ(icon.bottom - icon.top, 15);

    // Where a press lands: the button, the picture, the label, right of it.
    const RECT objects = TreeGetItemIconRect(tree.m_hWnd, items["Objects"]);
    const int y = (label.top + label.bottom) / 2;
    // The points lie close to the borders: the right edge of a rectangle is not part of it, so
    // icon.right - 1 is the last column of the picture.
    struct Case {
        POINT at;
        ui::TreeHandle item;
        unsigned where;
    } cases[] = {
        {{objects.left - 8, (objects.top + objects.bottom) / 2}, items["Objects"], TVHT_ONITEMBUTTON},
        {{icon.left, y}, items["ball"], TVHT_ONITEMICON},
        {{icon.right - 1, y}, items["ball"], TVHT_ONITEMICON},
        {{label.left, y}, items["ball"], TVHT_ONITEMLABEL},
        {{label.right + 1, y}, items["ball"], TVHT_ONITEMRIGHT},
    };
    for (const Case& c : cases) {
        // Reset for each case so that a result left from the one before cannot pass.
        unsigned where = 0;
        EXPECT_EQ(TreeHitTest(tree.m_hWnd, c.at, &where), c.item) << c.at.x;
        EXPECT_EQ(where, c.where) << c.at.x;
    }

    // A press on the picture selects the row, which then shows its selected picture.
    const POINT press = platform::ClientToScreen(tree.m_hWnd, POINT{icon.left + 3, y});
    InjectMouseButton(press, MouseButton::Left, true);
    PumpPostedMessages();
    InjectMouseButton(press, MouseButton::Left, false);
    PumpPostedMessages();
    EXPECT_EQ(Selected(), std::set<std::string>{"ball"});
    CDibSurface surface;
    surface.Create(300, 400);
    ASSERT_TRUE(ui::PaintWindow(tree.m_hWnd, surface));
    // Counts inside the given rectangle only, unlike CountInRow, so 16 x 15 = 240 means that the
    // picture fills its place to the last pixel.
    const auto count = [&](const RECT& r, COLORREF color) {
        int n = 0;
        for (int py = r.top; py < r.bottom; ++py)
            for (int px = r.left; px < r.right; ++px)
                n += surface.GetPixel(px, py) == color;
        return n;
    };
    EXPECT_EQ(count(icon, ui::RGB(0, 250, 0)), 16 * 15);
    // "wall" is not selected and shows its first picture, the blue one.
    EXPECT_EQ(count(TreeGetItemIconRect(tree.m_hWnd, items["wall"]), ui::RGB(0, 0, 250)), 16 * 15);
    // A row without a picture keeps the room empty; no label ink in the pictures' room.
    EXPECT_EQ(count(TreeGetItemIconRect(tree.m_hWnd, items["stopwatch()"]), ui::RGB(255, 255, 255)), 16 * 15);

    // The row editor opens over the moved label.
    ASSERT_TRUE(tree.EditLabel(items["wall"]));
    const RECT edit = GetWindowRectInParent(tree.GetEditControl());
    EXPECT_EQ(edit.left, TreeGetItemRect(tree.m_hWnd, items["wall"], true).left);
    // Escape ends the editing, so no editor is open when the labels move back.
    SendMessage(tree.GetEditControl(), WM_KEYDOWN, VK_ESCAPE, 0);
    PumpPostedMessages();

    // Taking the list away gives the labels their room back.
    tree.SetImageList(nullptr);
    EXPECT_EQ(TreeGetItemRect(tree.m_hWnd, items["ball"], true).left, plain.left);
    EXPECT_TRUE(TreeGetItemIconRect(tree.m_hWnd, items["ball"]).IsEmpty());
}

}  // namespace
