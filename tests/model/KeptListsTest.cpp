// What a step keeps of a component's lists (a slide show's slides and skin,
// a scroll pane's pages, a media player's play list, a menu's entries) and of a definition's
// blend mode: put back whole, and only when they differ.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/effect/HeldEffect.h"
#include "model/movie/ModifiedFrame.h"
#include "model/shape/component/ShapeComponent.h"

namespace {

// Runs one round trip over a table of components: build a definition, keep its values, change one
// thing, restore, and compare. Each row supplies the maker, the change and a text view of the part
// that changes, so a single loop can drive very different component types. The order matters: the
// values are kept before the change, because restoring compares the definition with what was kept.
// The helpers above the test build the slide show and menu samples and flatten nested popups into
// text.
struct Case {
    const char* what;
    std::function<std::unique_ptr<CShapeParent>()> make;
    std::function<void(CShapeParent&)> change;
    std::function<std::string(const CShapeParent&)> shown;
};

// Two slides, so that deleting one still leaves a list that is not empty.
std::unique_ptr<CShapeSlideShow> TwoSlides()
{
    auto show = std::make_unique<CShapeSlideShow>("s");
    for (const char* file : {"one.png", "two.png"}) {
        auto slide = std::make_unique<CSlidePage>();
        slide->SetImageFile(file);
        show->AddSlidePage(std::move(slide));
    }
    return show;
}

// A menu of one entry and a sub-menu holding another.
std::unique_ptr<CShapeMenu> MenuWithSubmenu()
{
    auto menu = std::make_unique<CShapeMenu>("m");
    auto main = std::make_unique<CMainmenuPopup>();
    auto home = std::make_unique<CMenuTextItem>();
    home->SetLabelAndValue("Home", "home");
    main->AddItem(std::move(home));
    auto sub = std::make_unique<CSubmenuPopup>();
    auto help = std::make_unique<CMenuTextItem>();
    help->SetLabelAndValue("Help", "help");
    sub->AddItem(std::move(help));
    auto more = std::make_unique<CMenuPopupItem>();
    more->SetLabelAndValue("More", "_blank");
    // The sub-menu is filled before this move, since sub is null afterwards.
    more->SetSubmenu(std::move(sub));
    // Home is entry 0 and More entry 1; the sub-menu width row reaches the nested popup through
    // index 1.
    main->AddItem(std::move(more));
    menu->SetMainPopup(std::move(main));
    return menu;
}

// Recurses through sub-menus, so a change at any depth alters the text. With w as the item width,
// the sample menu reads "[w Home- More[w Help-]]".
std::string PopupText(const CMenuPopup* popup)
{
    // Ends the recursion; the dash tells an entry without a popup from one whose popup is empty,
    // which reads "[w]".
    if (!popup)
        return "-";
    std::string text = "[" + std::to_string(popup->GetItemWidth());
    for (int i = 0; i < popup->GetItemCount(); ++i)
        text += " " + popup->GetItemAt(i)->GetLabel() + PopupText(popup->GetItemAt(i)->GetPopup());
    return text + "]";
}

std::string MenuText(const CShapeParent& d)
{
    // The cast is unchecked, so only rows whose maker returns a CShapeMenu may use this.
    return PopupText(static_cast<const CShapeMenu&>(d).GetMainPopup());
}

TEST(KeptLists, AChangedListOrModeIsPutBackWholeAndAnUnchangedOneIsLeft)
{
    const Case cases[] = {
        {"a slide deleted", [] { return TwoSlides(); },
         [](CShapeParent& d) { static_cast<CShapeSlideShow&>(d).m_Slides.pop_back(); },
         [](const CShapeParent& d) {
             // Reads "one.png;two.png;" before the change and "one.png;" after it, so both content
             // and order are compared.
             std::string files;
             for (const auto& slide : static_cast<const CShapeSlideShow&>(d).m_Slides)
                 files += slide->GetImageFile() + ";";
             return files;
         }},
        {"a skin given", [] { return TwoSlides(); },
         [](CShapeParent& d) { static_cast<CShapeSlideShow&>(d).SetHtml5Skin(std::make_unique<CHeldEffect>(*FindHeldKind("$ch5$"))); },
         [](const CShapeParent& d) { return std::to_string(static_cast<const CShapeSlideShow&>(d).HasHtml5Skin()); }},
        {"a page's text", [] {
             auto pane = std::make_unique<CShapeScrollPane>("p");
             auto page = std::make_unique<CContentPage>();
             page->SetKindAndText(0, "Hello");
             pane->AddContentPage(std::move(page));
             return pane;
         },
         [](CShapeParent& d) { static_cast<CShapeScrollPane&>(d).GetPage(0)->SetKindAndText(2, "one.txt"); },
         [](const CShapeParent& d) { return static_cast<const CShapeScrollPane&>(d).GetPage(0)->GetText(); }},
        {"a play item added", [] { return std::make_unique<CShapeMediaPlayer>("m"); },
         [](CShapeParent& d) {
             auto item = std::make_unique<CPlayerItem>();
             item->SetFile("intro.mp4");
             static_cast<CShapeMediaPlayer&>(d).AddPlayItem(std::move(item));
         },
         [](const CShapeParent& d) { return std::to_string(static_cast<const CShapeMediaPlayer&>(d).GetPlayItemCount()); }},
        {"a menu entry added", [] { return MenuWithSubmenu(); },
         [](CShapeParent& d) {
             auto walk = std::make_unique<CMenuTextItem>();
             walk->SetLabelAndValue("Walk", "walk");
             static_cast<CShapeMenu&>(d).GetMainPopup()->AddItem(std::move(walk));
         },
         MenuText},
        {"a sub-menu's entry width", [] { return MenuWithSubmenu(); },
         [](CShapeParent& d) { static_cast<CShapeMenu&>(d).GetMainPopup()->GetItemAt(1)->GetPopup()->SetItemWidth(150); },
         MenuText},
        {"a blend mode", [] { return std::make_unique<CShapeMediaPlayer>("m"); },
         [](CShapeParent& d) { d.SetBlendMode(3); }, [](const CShapeParent& d) { return std::to_string(d.GetBlendMode()); }},
    };
    for (const Case& c : cases) {
        // The checks are shared by all rows, so the trace names the failing one.
        SCOPED_TRACE(c.what);
        std::unique_ptr<CShapeParent> definition = c.make();
        const std::string before = c.shown(*definition);
        CModifiedFrame::KeptValues kept;
        // RestoreValues receives only kept, and this raw pointer ties it to the definition, which
        // is declared earlier and so outlives kept.
        kept.definition = definition.get();
        ASSERT_TRUE(CModifiedFrame::KeepValues(*definition, kept));
        EXPECT_FALSE(CModifiedFrame::RestoreValues(kept)) << "nothing changed yet";
        c.change(*definition);
        // Without this, a change the text view cannot see would let the comparison after restoring
        // pass for nothing.
        ASSERT_NE(c.shown(*definition), before);
        EXPECT_TRUE(CModifiedFrame::RestoreValues(kept));
        EXPECT_EQ(c.shown(*definition), before);
        // A second restore must find no difference, so the first has to leave the definition equal
        // to the kept values and those values still usable.
        EXPECT_FALSE(CModifiedFrame::RestoreValues(kept)) << "put back once";
    }
}

}  // namespace
