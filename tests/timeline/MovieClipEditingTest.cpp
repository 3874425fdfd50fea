// A movie clip made from the score document's first object, then renamed
// in the List of Objects and edited with the main movie shown behind it.
#include <gtest/gtest.h>

#include "ScoreDocument.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "overlayparent.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

constexpr int kOverlayMainMovie = 33084;

class MovieClipEditingTest : public ScoreDocumentTest {
protected:
    MovieClipEditingTest()
    {
        CVKeyFrame* first = doc.CurrentMovie().m_KeyFrames.GetAt(0);
        for (int i = 0; i < first->GetShapeCount(); ++i) {
            std::string name;
            first->GetShapeAt(i)->GetName(name);
            if (name == "S1")
                first->GetShapeAt(i)->Select();
        }
        clip = frame.SymbolContexts().ConvertSelectionToMovieClip();
        if (clip)
            clip->GetName(clipName);
    }

    // The rows under the List of Objects' root, by their text.
    platform::HTREEITEM Row(const std::string& text)
    {
        const HWND tree = frame.GetObjectList()->m_Tree.m_hWnd;
        for (platform::HTREEITEM root : TreeGetChildren(tree, TVI_ROOT))
            for (platform::HTREEITEM row : TreeGetChildren(tree, root))
                if (TreeGetItemText(tree, row) == text)
                    return row;
        return 0;
    }

    // The movie frame's pixels as the view draws them now, the frame moved
    // by (dx, dy) in the view.
    std::vector<COLORREF> Stage(int dx = 0, int dy = 0)
    {
        CZevView& view = *frame.GetZevView();
        // The pictures compared are the movie's: no selection marks over them.
        CZevMovie& shown = doc.CurrentMovie();
        for (int i = 0; i < shown.GetKeyFrameCount(); ++i)
            shown.m_KeyFrames.GetAt(i)->DeselectAll(1);
        view.DrawFrame();
        const CDibSurface& surface = view.GetDibSurface();
        const POINT at = view.MovieFrameTopLeft();
        std::vector<COLORREF> out;
        for (int y = 0; y < static_cast<int>(doc.m_MovieHeight); ++y)
            for (int x = 0; x < static_cast<int>(doc.m_MovieWidth); ++x) {
                const int px = at.x + x + dx, py = at.y + y + dy;
                const bool inside = px >= 0 && py >= 0 && px < surface.GetWidth() && py < surface.GetHeight();
                out.push_back(inside ? surface.GetPixel(px, py) : 0xFF000000u);
            }
        return out;
    }
    // Where the clip's instance lies in the main movie: the clip's own
    // origin shows there.
    POINT InstanceAt() const
    {
        CVKeyFrame* first = doc.GetMovie()->m_KeyFrames.GetAt(0);
        for (int i = 0; i < first->GetShapeCount(); ++i)
            if (first->GetShapeAt(i)->GetShape() == clip)
                return POINT{static_cast<int>(first->GetShapeAt(i)->GetXTranslate()),
                             static_cast<int>(first->GetShapeAt(i)->GetYTranslate())};
        return POINT{304, 203};
    }
    // The main movie's picture as it shows behind a clip: its stage's colour
    // gives way to the clip's canvas, the colour most of `alone` shows.
    std::vector<COLORREF> BehindTheClip(std::vector<COLORREF> picture, const std::vector<COLORREF>& alone) const
    {
        std::map<COLORREF, int> counts;
        for (COLORREF c : alone)
            ++counts[c];
        const COLORREF canvas =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        const COLORREF stage = picture.empty() ? 0 : picture.front();
        for (COLORREF& c : picture)
            if (c == stage)
                c = canvas;
        return picture;
    }
    // Pixels that differ by more than `near` in a channel.
    static int Differ(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, int near = 0)
    {
        auto apart = [near](COLORREF x, COLORREF y) {
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>((x >> shift) & 0xFF) - static_cast<int>((y >> shift) & 0xFF)) > near)
                    return true;
            return false;
        };
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += apart(a[i], b[i]);
        return n;
    }

    CShapeParent* clip = nullptr;
    std::string clipName;
    ScopedMessageRecorder messages;
};

// Renaming the clip's row checks the name, then renames the definition every
// key frame's instance shares; a plain object's row is not an instance.
TEST_F(MovieClipEditingTest, RenamingAnInstanceRowRenamesTheClipEverywhere)
{
    ASSERT_NE(clip, nullptr);
    frame.OpenObjectsList();
    ASSERT_NE(frame.GetObjectList(), nullptr);
    ui::CShapeTreeCtrl& tree = frame.GetObjectList()->m_Tree;
    ASSERT_NE(Row(clipName), 0) << clipName;
    doc.SetModifiedFlag(0);

    struct Case {
        const char* typed;
        const char* message;
    } refused[] = {
        {"9lives", "Name must contain no spaces and begin with a character (a-z or A-Z)."},
        {"my clip", "Name must contain no spaces and begin with a character (a-z or A-Z)."},
        {"", ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        messages.shown.clear();
        const std::string text = c.typed;
        EXPECT_FALSE(tree.OnEndLabelEdit(Row(clipName), &text));
        EXPECT_EQ(messages.shown.empty() ? std::string() : messages.shown[0].text, c.message);
        EXPECT_EQ(clip->Name(), clipName);
    }
    EXPECT_FALSE(doc.IsModified());

    const std::string hero = "Hero";
    ASSERT_TRUE(tree.OnEndLabelEdit(Row(clipName), &hero));
    EXPECT_EQ(clip->Name(), "Hero");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.IsInstanceNameUsed("Hero"));
    EXPECT_FALSE(doc.IsInstanceNameUsed(clipName));
    // The list made again from the frame shows the new name.
    frame.RefreshObjectList(false);
    EXPECT_NE(Row("Hero"), 0);
    EXPECT_EQ(Row(clipName), 0);

    // A name in use is refused.
    messages.shown.clear();
    EXPECT_FALSE(tree.OnEndLabelEdit(Row("Hero"), &hero));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Name is already in use.");
    frame.CloseObjectList();
}

// Overlay Main Movie: enabled only inside a clip; the dialog shows the fade
// as a percentage and stores it back; the stage then shows the main movie's
// other objects faded, lined up with the clip's instance.
TEST_F(MovieClipEditingTest, OverlayMainMovieShowsTheMovieAroundTheClip)
{
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(frame.QueryCommand(kOverlayMainMovie).m_bEnabled) << "the main movie is edited";
    const std::vector<COLORREF> main = Stage();
    const POINT instance = InstanceAt();
    ASSERT_TRUE(frame.SymbolContexts().EnterMovieClipFrames(clip, 0));
    // The clip's origin shows where the main movie's frame has its middle,
    // (304, 203); the main movie behind is moved so that the clip's instance
    // lies on it.
    const int dx = 304 - instance.x, dy = 203 - instance.y;
    EXPECT_TRUE(frame.QueryCommand(kOverlayMainMovie).m_bEnabled);
    EXPECT_EQ(frame.QueryCommand(kOverlayMainMovie).m_nCheck, 0);
    const std::vector<COLORREF> alone = Stage(dx, dy);
    EXPECT_GT(Differ(main, alone), 500) << "without the overlay only the clip shows";
    const std::vector<COLORREF> behind = BehindTheClip(main, alone);

    app.Settings().nViewSpriteParentTrans = 210;
    DialogDriver driver;
    driver.ExpectDialog(IDD_VIEW_SPRITE_PARENT, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_OVERLAY_TRANS_EDIT)), "82");
        ClickButton(GetDlgItem(d, IDC_OVERLAY_MOVIE));
        SetWindowText(GetDlgItem(d, IDC_OVERLAY_TRANS_EDIT), "0");
        ClickButton(GetDlgItem(d, ui::IDOK));
    });
    frame.RunCommand(kOverlayMainMovie);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_TRUE(frame.m_bOverlayMainMovie);
    EXPECT_EQ(frame.QueryCommand(kOverlayMainMovie).m_nCheck, 1);
    EXPECT_EQ(app.Settings().nViewSpriteParentTrans, 0);
    // Unfaded, the main movie behind the clip gives the main movie's picture
    // but for the clip's origin cross.
    // Edges smoothed against the clip's canvas rather than the stage's white
    // differ by as much as those two colours do.
    const std::vector<COLORREF> clear = Stage(dx, dy);
    EXPECT_LT(Differ(behind, clear, 40), 40);

    // Faded: the other objects show, paler.
    driver.ExpectDialog(IDD_VIEW_SPRITE_PARENT, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_OVERLAY_TRANS_EDIT)), "0");
        SetWindowText(GetDlgItem(d, IDC_OVERLAY_TRANS_EDIT), "82");
        ClickButton(GetDlgItem(d, ui::IDOK));
    });
    frame.RunCommand(kOverlayMainMovie);
    EXPECT_EQ(app.Settings().nViewSpriteParentTrans, 209);
    const std::vector<COLORREF> faded = Stage(dx, dy);
    int paler = 0, around = 0;
    for (std::size_t i = 0; i < behind.size(); ++i)
        if (behind[i] != alone[i]) {
            ++around;
            paler += faded[i] != behind[i] && faded[i] != alone[i];
        }
    EXPECT_GT(paler, around * 3 / 4) << paler << " of " << around;

    // Cancel keeps both; a full fade goes 255 -> 100 % -> 255.
    app.Settings().nViewSpriteParentTrans = 255;
    driver.ExpectDialog(IDD_VIEW_SPRITE_PARENT, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_OVERLAY_TRANS_EDIT)), "100");
        ClickButton(GetDlgItem(d, ui::IDCANCEL));
    });
    frame.RunCommand(kOverlayMainMovie);
    driver.ExpectDialog(IDD_VIEW_SPRITE_PARENT, [](HWND d) { ClickButton(GetDlgItem(d, ui::IDOK)); });
    frame.RunCommand(kOverlayMainMovie);
    EXPECT_EQ(app.Settings().nViewSpriteParentTrans, 255);
    EXPECT_TRUE(frame.m_bOverlayMainMovie);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});

    // Back in the main movie the command is off again.
    ASSERT_TRUE(frame.SymbolContexts().Leave());
    EXPECT_FALSE(frame.QueryCommand(kOverlayMainMovie).m_bEnabled);
    EXPECT_EQ(Differ(main, Stage()), 0);
}

}  // namespace
