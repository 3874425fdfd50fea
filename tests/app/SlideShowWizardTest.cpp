// The slide-show wizard of the Wizards style, walked page by page as a user
// does: a folder of pictures becomes one slide-show component or a symbol
// per picture on key frames of its own; the document keeps it through a
// save and an open.
#include "SlideShowWalk.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/bars/MainBars.h"
#include "app/dialogs/SlideShowWizard.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/PngFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "slidecontent.h"
#include "slideshowwizard.h"

namespace slide_show_wizard_test {

using namespace platform;
using slide_show_walk::SlideShowWizardTest;
namespace fs = std::filesystem;

// Checks the wizard's ordering and naming helpers directly, then walks the whole wizard once for
// each kind of show. The two direct tests need no window and work on plain items and strings. The
// walks build a picture folder, fill in Choices, call Walk, check the movie size, and then save
// and reopen before looking at slides or key frames. That order matters because the later checks
// are about what the document file kept, not what the wizard left in memory.
std::vector<std::string> Names(const std::vector<std::unique_ptr<CFrameItem>>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item->m_sFileName);
    return names;
}

TEST(SlideOrder, UpAndDownMoveTheSelectionAsABlock)
{
    // The selected items are gathered into one block, not moved one by one. With B and D selected,
    // up puts the block one place before B's old spot, giving BDACE; down ends it one place after
    // D's old spot, giving ACEBD. A block already at the edge stays put.
    struct Case {
        const char* selected;
        bool up;
        const char* order;
    } cases[] = {{"BD", true, "BDACE"}, {"BD", false, "ACEBD"}, {"B", true, "BACDE"}, {"B", false, "ACBDE"},
                 {"A", true, "ABCDE"},  {"E", false, "ABCDE"},  {"", true, "ABCDE"},  {"AC", false, "BDACE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + (c.up ? " up" : " down"));
        std::vector<std::unique_ptr<CFrameItem>> items;
        for (char name : std::string("ABCDE")) {
            items.push_back(std::make_unique<CFrameItem>(std::string(1, name)));
            // An empty selection string matches no letter, so nothing is selected in that case.
            items.back()->m_bSelected = std::string(c.selected).find(name) != std::string::npos;
        }
        const bool moved = MoveSelectedFrameItems(items, c.up);
        std::string order;
        for (const std::string& name : Names(items))
            order += name;
        EXPECT_EQ(order, c.order);
        // The result tells whether the order changed: false for A moved up, E moved down and an
        // empty selection.
        EXPECT_EQ(moved, order != "ABCDE" || std::string(c.selected) == "AC");
    }
}

TEST(SlideNames, TheSymbolNameDropsTheExtensionAndBlanksAndStopsAt18Characters)
{
    EXPECT_EQ(SlideShortName("my holiday.jpg"), "my_holiday");
    EXPECT_EQ(SlideShortName("a very long picture name.png"), "a_very_long_pictur");
    // The limit counts characters, not bytes. Each accented letter takes two bytes in UTF-8, so
    // these 18 characters fill 20 bytes; a cut at 18 bytes would lose the end of the name.
    EXPECT_EQ(SlideShortName("\xC3\xA9t\xC3\xA9 au bord de la mer.png"), "\xC3\xA9t\xC3\xA9_au_bord_de_la_");
    // A name that is all extension leaves nothing, so callers have to cope with an empty result.
    EXPECT_EQ(SlideShortName(".gif"), "");
}

TEST_F(SlideShowWizardTest, TheScriptBasedShowHoldsASlidePerPictureInTheOrderArranged)
{
    // The BMP never reaches the list, which starts as a, c. The sizes differ so that the movie
    // size shows which picture it was fitted to.
    const fs::path folder = Pictures("pictures", {{"a.png", {50, 40}}, {"b.bmp", {10, 10}}, {"c.png", {30, 20}}});
    std::vector<std::string> listed;
    Choices c;
    c.folder = folder;
    c.duration = 4;
    // Row 1 is c.png; one click up turns a, c into c, a.
    c.raise = {1};
    c.listed = &listed;
    c.placesComponent = true;
    Walk(c);
    EXPECT_EQ(listed, (std::vector<std::string>{"c.png", "a.png"})) << "BMP only for key frames; c moved up";
    CShapeSlideShow* show = SlideShow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(doc.m_MovieWidth, 50u) << "fit to the largest picture";
    EXPECT_EQ(doc.m_MovieHeight, 40u);

    SaveAndOpen("script-show");
    // The earlier pointer belongs to the document as it was before the reload, so the show is
    // looked up again.
    show = SlideShow();
    ASSERT_NE(show, nullptr) << "saved and opened again";
    EXPECT_TRUE(show->IsAttachedAS2Component()) << "bound to the library's slide-show clip";
    ASSERT_EQ(show->m_Slides.size(), 2u);
    // The pictures folder lies beside the saved file in the scratch folder, hence a path with no
    // more than the folder and the name.
    EXPECT_EQ(show->m_Slides[0]->GetImageFile(), "pictures\\c.png") << "relative to the document";
    EXPECT_EQ(show->m_Slides[1]->GetImageFile(), "pictures\\a.png");
    for (const auto& slide : show->m_Slides) {
        EXPECT_EQ(slide->GetSlideDuration(), 5);
        // Walk picks row 1 of the transition list, and the slide stores that entry's id rather
        // than its row.
        EXPECT_EQ(slide->GetTransitionId(), app.GetTransitionIdAt(1)->m_Id) << "the second of the list";
        EXPECT_EQ(slide->GetCropScale(), 2);
        EXPECT_EQ(slide->GetImageEmbedLoad(), 0);
    }
    for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (record->GetShape() == show) {
            auto& box = static_cast<CComponentByFrame&>(*record);
            // No picture reaches 75 on either side, so both sides come out at the floor.
            EXPECT_FLOAT_EQ(box.m_Width, 75.0f) << "never smaller than 75";
            EXPECT_FLOAT_EQ(box.m_Height, 75.0f);
            // The command sent below is meant for the selected show.
            record->Select();
        }
    // The show's pop-up command lists the slides the wizard made.
    driver.ExpectDialog(IDD_SLIDE_SHOW_CONTENT, [](HWND d) {
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_SSC_LIST)),
                  (std::vector<std::string>{"pictures\\c.png", "pictures\\a.png"}));
        ClickButton(GetDlgItem(d, IDOK));
    });
    // SendMessage returns only after the command is handled, so the dialog's script has to be
    // queued before it.
    SendMessage(frame.m_hWnd, WM_COMMAND, 6006, 0);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(SlideShowWizardTest, TheKeyFrameShowFadesEachPictureInHoldsItAndFadesItOut)
{
    const fs::path folder = Pictures("frames", {{"one.png", {40, 30}}, {"two.png", {60, 20}}});
    CZevMovie& movie = doc.CurrentMovie();
    // Taken before the walk, so that the check after reopening also catches key frames the movie
    // already had being lost.
    const int before = movie.GetKeyFrameCount();
    Choices c;
    c.folder = folder;
    c.keyFrames = true;
    c.duration = 4;
    c.onSettings = [&](HWND sheet) {
        HWND page = Page(sheet, IDD_MOVIE_SETTINGS_PAGE);
        ClickButton(GetDlgItem(page, IDC_MSP_USER_DEFINED));
        // One below the smallest width accepted. The refusal keeps the sheet on this page, so the
        // same page handle serves for the good values, and Walk's own Next then moves on.
        TypeIntoEdit(GetDlgItem(page, IDC_MSP_WIDTH), "1");
        driver.ExpectMessage("Enter an integer between 2 and 2880.", IDOK);
        Next(sheet);
        EXPECT_TRUE(IsWindowVisible(page)) << "a width of 1 keeps the page";
        TypeIntoEdit(GetDlgItem(page, IDC_MSP_WIDTH), "320");
        TypeIntoEdit(GetDlgItem(page, IDC_MSP_HEIGHT), "240");
    };
    Walk(c);
    EXPECT_EQ(doc.m_MovieWidth, 320u) << "user defined: the pictures do not size the movie";
    EXPECT_EQ(doc.m_MovieHeight, 240u);

    SaveAndOpen("key-frame-show");
    // Fetched anew after the reload; the reference taken before the walk is not used past this
    // point.
    CZevMovie& reopened = doc.CurrentMovie();
    // Two pictures with five key frames each make ten.
    ASSERT_GE(reopened.GetKeyFrameCount(), std::max(before, 10));
    // Per picture: in (6 frames), half (6), held 5 s at 12 fps, half, out.
    struct Expect {
        // Frames 0 to 4 belong to the first picture and 5 to 9 to the second. Transparency runs
        // 255, 127, 0, 127, 255, so 255 is unseen and 0 fully shown. Only the first key frame of a
        // picture carries its name. The held frame alone uses unit 1, with 5 x 12 = 60 tweens.
        int frame;
        const char* name;
        int transparency;
        int unit;
        int tweens;
    } expected[] = {{0, "one", 255, 0, 6}, {1, "", 127, 0, 6}, {2, "", 0, 1, 60}, {3, "", 127, 0, 6},
                    {4, "", 255, 0, 6}, {5, "two", 255, 0, 6}, {7, "", 0, 1, 60}, {9, "", 255, 0, 6}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.frame);
        CVKeyFrame* k = reopened.GetKeyFrame(e.frame);
        ASSERT_NE(k, nullptr);
        std::string name;
        k->GetName(name);
        EXPECT_EQ(name, e.name);
        EXPECT_EQ(k->GetTweenUnit(), e.unit);
        EXPECT_EQ(k->GetTweens(), e.tweens);
        const char* symbol = e.frame < 5 ? "one" : "two";
        const ShapeByFrame* slide = nullptr;
        // The slide is found by its symbol's name, since the key frame may hold other shapes as
        // well.
        for (ShapeByFrame* record : k->CurrentShapes())
            if (record->GetShape()->Name() == symbol)
                slide = record;
        ASSERT_NE(slide, nullptr) << symbol;
        EXPECT_TRUE(slide->IsNonText());
        EXPECT_EQ(slide->GetBodyTransparency(), e.transparency);
        EXPECT_NE(slide->GetShape()->GetGlyphHolder(), nullptr);
    }
}

}  // namespace slide_show_wizard_test
