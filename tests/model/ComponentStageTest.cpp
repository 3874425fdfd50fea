// Components on the stage and their shared fields: the box they stand as,
// one place and size in every key frame, and the values the property
// commands set through a selected record.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <string>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"

namespace {

TEST(ComponentStage, TheBoxIgnoresTermsAndASliderIsABar)
{
    CShapePushButton button("b");
    CPushButtonByFrame record;
    record.SetShape(&button);
    record.m_X = 10;
    record.m_Y = 5;
    record.m_Width = 100.5f;
    record.m_Height = 20;
    record.m_fSx = 2;
    record.m_fSin = 0.5f;
    CRect box;
    record.GetBoundingRect(box, CPoint{}, 2.0f);
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array{20, 10, 220, 50}));
    EXPECT_EQ(record.GetSymbolScaleX(), 1.0f);
    EXPECT_EQ(record.GetSymbolSkew1(), 0.0f);
    // Kept as given, for the file.
    EXPECT_EQ(record.m_fSx, 2.0f);
    record.m_Width = 0.4f;
    record.GetBoundingRect(box, CPoint{}, 1.0f);
    EXPECT_EQ(box.right - box.left, 1);
    record.SetShape(nullptr);

    CShapeSlider slider("s");
    CSliderByFrame bar;
    bar.SetShape(&slider);
    bar.m_Width = 150;
    bar.m_Height = 60;
    for (const auto& [horizontal, width, height] : {std::tuple{1, 150, 19}, std::tuple{0, 19, 60}}) {
        slider.m_Horizontal = horizontal;
        bar.GetBoundingRect(box, CPoint{}, 1.0f);
        EXPECT_EQ(box.right - box.left, width) << horizontal;
        EXPECT_EQ(box.bottom - box.top, height) << horizontal;
    }
    bar.SetShape(nullptr);
}

TEST(ComponentStage, DrawsAFrameWithBothDiagonals)
{
    CShapeCheckBox check("");
    CCheckBoxByFrame record;
    record.SetShape(&check);
    record.m_X = 10;
    record.m_Y = 10;
    record.m_Width = 40;
    record.m_Height = 40;
    CDibSurface surface;
    surface.Create(60, 60);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    CRectFloat extent{1e9f, 1e9f, -1e9f, -1e9f};
    request.extent = &extent;
    record.Draw(request);
    auto dark = [&](int x, int y) { return render::RedOf(surface.GetPixel(x, y)) < 128; };
    EXPECT_TRUE(dark(30, 10));  // top edge
    EXPECT_TRUE(dark(10, 30));  // left edge
    EXPECT_TRUE(dark(30, 30));  // where the diagonals cross
    EXPECT_TRUE(dark(20, 20));
    EXPECT_TRUE(dark(39, 20));
    EXPECT_FALSE(dark(30, 20));
    EXPECT_FALSE(dark(5, 5));
    EXPECT_EQ(extent.left, 10);
    EXPECT_EQ(extent.bottom, 50);
    // A hidden definition draws nothing.
    surface.Clear(255, 255, 255);
    check.m_Visible = 0;
    record.Draw(request);
    EXPECT_FALSE(dark(30, 10));
    record.SetShape(nullptr);
}

// A component shown in two key frames of the current movie.
template <class Record, class Host = CScopedDocumentHost>
struct TwoFrames {
    explicit TwoFrames(CShapeParent* definition)
    {
        host.m_CurrentMovie = &movie;
        movie.AddShapeParent(definition);
        for (auto*& record : r) {
            auto* frame = new CVKeyFrame;
            movie.AddKeyFrame(frame);
            record = new Record;
            record->SetShape(definition);
            record->m_Width = 100;
            record->m_Height = 50;
            frame->AddShape(record);
        }
    }
    ~TwoFrames() { movie.DeleteContents(); }

    CScopedMainFrameState main;
    CZevMovie movie;
    Host host;
    Record* r[2] = {};
};

TEST(ComponentStage, MovesAndSizesReachEveryKeyFrame)
{
    TwoFrames<CListBoxByFrame> frames(new CShapeListBox("list"));
    auto& r = frames.r;
    r[1]->m_X = 7;
    r[0]->ScaleAbout(2, 0, 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r[i]->m_Width, 200);
        EXPECT_EQ(r[i]->m_Height, 100);
        EXPECT_EQ(r[i]->m_X, 0);
    }
    // Never mirrored or turned.
    r[0]->m_Selected = 1;
    r[0]->FlipSelectedHorizontally(50);
    r[0]->RotateSelected(*r[1], 0, 200, 0, 100, 1, 0, 0.5f, 0.5f);
    EXPECT_EQ(r[0]->m_X, 0);
    EXPECT_EQ(r[0]->m_fSin, 0);
    // A handle drag that widens by less than a pixel changes the height alone.
    CListBoxByFrame start;
    r[0]->CopyTo(start);
    r[0]->StretchSelected(start, 0, 200, 0, 100, 0, 0.004f, 0, 0.3f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r[i]->m_Width, 200) << i;
        EXPECT_FLOAT_EQ(r[i]->m_Height, 130) << i;
    }
    start.SetShape(nullptr);
}

TEST(ComponentStage, CheckBoxAndSliderKeepTheirFixedSides)
{
    {
        TwoFrames<CCheckBoxByFrame> frames(new CShapeCheckBox("check"));
        auto& r = frames.r;
        r[0]->SetWidthInAllFrames(300);
        EXPECT_EQ(r[1]->m_Width, 100);
        // Without the ActionScript 3 class the box is 12 by 12 everywhere.
        r[0]->CopySizeToAllFrames();
        EXPECT_EQ(r[1]->m_Width, 12);
        EXPECT_EQ(r[1]->m_Height, 12);
    }
    auto* slider = new CShapeSlider("slider");
    slider->m_Horizontal = 0;
    TwoFrames<CSliderByFrame> frames(slider);
    auto& r = frames.r;
    r[0]->SetWidthInAllFrames(300);
    r[0]->SetHeightInAllFrames(250);
    EXPECT_EQ(r[1]->m_Width, 100);
    EXPECT_EQ(r[1]->m_Height, 250);
    // Turned through the property row, the slider keeps its length in every
    // key frame (it shrank to its thickness); the same orientation again
    // changes nothing.
    r[0]->m_Selected = 1;
    r[1]->m_Width = 100;
    for (int horizontal : {1, 1, 0}) {
        r[0]->ApplyHorizontal(horizontal);
        CRect box;
        r[1]->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
        const int w = box.right - box.left, h = box.bottom - box.top;
        EXPECT_EQ(horizontal ? w : h, 250) << horizontal;
        EXPECT_EQ(horizontal ? h : w, 19) << horizontal;
    }
}

// A date chooser is as large on the stage as its class draws it, whatever
// size its frames were given.
TEST(ComponentStage, ADateChooserShowsItsOwnSize)
{
    TwoFrames<CDateChooserByFrame> frames(new CShapeDateChooser("dates"));
    CRect box;
    frames.r[0]->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    EXPECT_EQ(box.right - box.left, 176);
    EXPECT_EQ(box.bottom - box.top, 176);
}

// A document with one version 9 skin, "Azure", and one version 8 player
// style, "iSilver", each limiting sizes to 100..600 by 100..400.
struct SkinHost : CScopedDocumentHost {
    SkinHost()
    {
        for (const char* kind : {"LabelButton", "ScrollBar", "ScrollPane", "MediaPlayer"}) {
            auto entry = std::make_unique<CAS3ComponentInfo>();
            entry->m_Name = kind;
            entry->m_bSizeLimits = 1;
            skin.AddComponent(std::move(entry));
        }
        style.m_Name = "iSilver";
        style.m_bSizeLimits = 1;
    }
    const CAS3ComponentSkin* FindSkinForSize(const std::string& name) const override
    {
        return name == skin.m_Name ? &skin : nullptr;
    }
    const CMediaPlayerStyle* FindPlayerStyleForSize(const std::string& name) const override
    {
        return name == style.m_Name ? &style : nullptr;
    }
    CAS3ComponentSkin skin{"Azure"};
    CMediaPlayerStyle style;
};

TEST(ComponentStage, EachKindLimitsTheSizeItTakesIntoEveryKeyFrame)
{
    // Version 0 plain, 1 ActionScript 2, 2 ActionScript 3; every record
    // starts 100 by 50 and asks for its width and height in every frame.
    const auto check = [](auto frames, float w, float h, float expectW, float expectH, const char* what) {
        auto& r = frames->r;
        r[0]->m_Width = w;
        r[0]->m_Height = h;
        r[0]->CopySizeToAllFrames();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(r[i]->m_Width, expectW) << what << " frame " << i;
            EXPECT_EQ(r[i]->m_Height, expectH) << what << " frame " << i;
        }
    };
    const auto component = [](auto* c, int version) {
        c->m_ComponentVersion = version;
        return c;
    };
    // The skin's limits for an ActionScript 3 push button; none for the plain one.
    check(std::make_unique<TwoFrames<CPushButtonByFrame, SkinHost>>(component(new CShapePushButton("b"), 2)), 50, 700,
          100, 400, "button 9");
    check(std::make_unique<TwoFrames<CPushButtonByFrame, SkinHost>>(component(new CShapePushButton("b"), 0)), 50, 700,
          50, 700, "button 0");
    // A horizontal slider's length is bounded by the height limits.
    auto* slider = component(new CShapeSlider("s"), 2);
    slider->m_Horizontal = 1;
    check(std::make_unique<TwoFrames<CSliderByFrame, SkinHost>>(slider), 500, 20, 400, 100, "horizontal slider");
    // Without the ActionScript 3 class the panes keep room for their bars.
    check(std::make_unique<TwoFrames<CScrollPaneByFrame, SkinHost>>(component(new CShapeScrollPane("p"), 1)), 40, 300,
          75, 300, "pane 8");
    check(std::make_unique<TwoFrames<CScrollPaneByFrame, SkinHost>>(component(new CShapeScrollPane("p"), 2)), 40, 300,
          100, 300, "pane 9");
    check(std::make_unique<TwoFrames<CSlideShowByFrame, SkinHost>>(component(new CShapeSlideShow("s"), 0)), 40, 30,
          75, 75, "slide show 0");
    // The media player's version 8 form follows its style, version 0 nothing.
    check(std::make_unique<TwoFrames<CMediaPlayerByFrame, SkinHost>>(component(new CShapeMediaPlayer("m"), 1)), 40,
          900, 100, 400, "player 8");
    check(std::make_unique<TwoFrames<CMediaPlayerByFrame, SkinHost>>(component(new CShapeMediaPlayer("m"), 0)), 40,
          900, 40, 900, "player 0");
    // A date chooser is one size whatever it is given.
    check(std::make_unique<TwoFrames<CDateChooserByFrame, SkinHost>>(component(new CShapeDateChooser("d"), 2)), 40,
          900, 176, 176, "date chooser");
}

TEST(ComponentStage, CommandsReachTheDefinitionOfASelectedRecordOnly)
{
    CScopedMainFrameState main;
    CZevMovie movie;
    CScopedDocumentHost host;
    host.m_CurrentMovie = &movie;
    auto* button = new CShapePushButton("b");
    movie.AddShapeParent(button);
    auto* frame = new CVKeyFrame;
    movie.AddKeyFrame(frame);
    auto* record = new CPushButtonByFrame;
    record->SetShape(button);
    frame->AddShape(record);

    record->ApplyBevel(30, 5);
    EXPECT_EQ(button->GetBevelAngle(), 45);
    record->m_Selected = 1;
    record->ApplyBevel(30, 5);
    record->ApplyTextEdit("Verdana", "Go \"now\"", 1, 700, 14, 0x1A0);
    record->ApplyComponentColor("$fak$", 0x00112233);
    record->ApplyBorderFlag(7);
    EXPECT_EQ(button->GetBevelAngle(), 30);
    EXPECT_EQ(button->GetBevelThickness(), 5);
    EXPECT_EQ(button->GetItalic(), 1);
    EXPECT_EQ(button->GetFontWeight(), 700);
    EXPECT_EQ(button->GetCharSet(), 0xA0);
    EXPECT_EQ(button->GetComponentColor("$fak$"), 0x00112233u);
    EXPECT_EQ(button->GetBorder(), 1);
    std::string escaped;
    button->GetEscapedText(escaped);
    EXPECT_EQ(escaped, "Go \\\"now\\\"");

    // What was set is what is saved.
    RecordWriting w(movie);
    ASSERT_EQ(button->Save(w.writer, 1), 1);
    const std::string text = w.Text();
    for (const char* line : {"$it$\r\n1\r\n", "$fn$\r\nVerdana\r\n", "$w$\r\n700\r\n", "$fak$\r\n1122867\r\n",
                             "$bth$\r\n5\r\n", "$ban$\r\n30\r\n", "$bo$\r\n1\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    movie.DeleteContents();

    // A kind without the italic flag ignores it.
    CShapeScrollBar bar("bar");
    bar.SetItalic(1);
    EXPECT_EQ(bar.GetItalic(), 0);
    // A slider's range goes with its orientation.
    CShapeSlider slider("s");
    slider.SetHorizontal(0);
    slider.SetSliderMinimum(10);
    slider.SetSliderMaximum(20);
    slider.SetSliderStart(15);
    EXPECT_EQ(slider.m_Horizontal, 0);
    EXPECT_EQ((std::array{slider.GetSliderMin(), slider.GetSliderMax(), slider.GetSliderStep()}),
              (std::array{10, 20, 15}));
}

// The pane's own flag and page-number colour go through a selected record
// only; dropping its pages leaves none to save.
TEST(ComponentStage, ThePaneTakesItsFlagAndColourThroughASelectedRecordAndDropsItsPages)
{
    CScopedMainFrameState main;
    CZevMovie movie;
    CScopedDocumentHost host;
    host.m_CurrentMovie = &movie;
    auto* pane = new CShapeScrollPane("p");
    movie.AddShapeParent(pane);
    auto* frame = new CVKeyFrame;
    movie.AddKeyFrame(frame);
    auto* record = new CScrollPaneByFrame;
    record->SetShape(pane);
    frame->AddShape(record);
    for (const char* text : {"one", "two", "three"}) {
        auto page = std::make_unique<CContentPage>();
        page->SetKindAndText(0, text);
        pane->AddContentPage(std::move(page));
    }

    record->ApplyBtFlag(0);
    record->ApplyPcColor(0x00ABCDEF);
    EXPECT_EQ(pane->KindValue("$bt$"), "1");
    // The default page-number colour, 0x602000 as the scripts write it.
    EXPECT_EQ(pane->GetPageNumberColor(), 0x002060u) << "the default stays";
    record->m_Selected = 1;
    record->ApplyBtFlag(0);
    record->ApplyPcColor(0x00ABCDEF);
    EXPECT_EQ(pane->KindValue("$bt$"), "0");
    EXPECT_EQ(pane->GetPageNumberColor(), 0x00ABCDEFu);

    pane->DiscardPages();
    EXPECT_EQ(pane->GetPageCount(), 0);
    pane->DiscardPages();
    EXPECT_EQ(pane->GetPageCount(), 0);
    RecordWriting w(movie);
    ASSERT_EQ(pane->Save(w.writer, 1), 1);
    const std::string text = w.Text();
    EXPECT_NE(text.find("$bt$\r\n0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("$pc$\r\n11259375\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("$cp$"), std::string::npos) << text;
    movie.DeleteContents();
}

TEST(ComponentStage, ColourWithAlphaForTheScripts)
{
    std::string out;
    for (const auto& [transparency, text] :
         {std::pair{0, "0xff9e876d"}, {300, "0x009e876d"}, {-10, "0xff9e876d"}, {55, "0xc89e876d"}}) {
        CShapeComponent::GetColorAlphaScriptValue(0x006D879E, transparency, out);
        EXPECT_EQ(out, text) << transparency;
    }
    CShapeComponent::GetColorScriptValue(0x00000A, out);
    EXPECT_EQ(out, "0x0a0000");
}

// The value commands on the selection reach the definitions of selected
// records at any depth of a group and leave the others as they are.
TEST(ComponentStage, SelectionValueCommandsPassThroughGroups)
{
    CScopedMainFrameState main;
    CZevMovie movie;
    CScopedDocumentHost host;
    host.m_CurrentMovie = &movie;
    auto* show = new CShapeSlideShow("s");
    auto* player = new CShapeMediaPlayer("m");
    auto* list = new CShapeListBox("l");
    auto* field = new CTextField("t");
    auto* outer = new CShapeGroupParent("G1");
    auto* inner = new CShapeGroupParent("G2");
    for (CShapeParent* d : std::initializer_list<CShapeParent*>{show, player, list, field, outer, inner})
        movie.AddShapeParent(d);
    auto member = [](ShapeByFrame* record, CShapeParent* definition, int selected) {
        record->SetShape(definition);
        record->m_Selected = selected;
        return record;
    };
    {
        CShapeGroup group(outer);
        group.AddChild(member(new CSlideShowByFrame, show, 1));
        group.AddChild(member(new CMediaPlayerByFrame, player, 0));
        auto* nested = new CShapeGroup(inner);
        nested->AddChild(member(new CListBoxByFrame, list, 1));
        nested->AddChild(member(new CTextFieldByFrame, field, 1));
        group.AddChild(nested);

        EXPECT_EQ(group.SetSlideShowNaOnSelected(1), 0);  // the last child changed nothing
        EXPECT_EQ(show->GetSlideShowNa(), 1);
        group.SetSlideShowSsOnSelected(2);
        EXPECT_EQ(show->GetSlideShowSs(), 2);
        group.SetMultipleSelectionOnSelected(1);
        EXPECT_TRUE(list->AllowsMultipleSelection());
        const uint32_t colours[6] = {1, 2, 3, 4, 5, 6};
        const uint32_t before = player->GetColor3();
        group.SetPlayerColorsOnSelected(colours);
        EXPECT_EQ(player->GetColor3(), before);  // not selected
        group.GetChildAt(1)->m_Selected = 1;
        group.SetPlayerColorsOnSelected(colours);
        EXPECT_EQ(player->GetDc(), 1u);
        EXPECT_EQ(player->GetColor3(), 6u);
        EXPECT_EQ(group.SetFontAliasOnSelected("_sans"), 1);
        std::string alias;
        field->GetFontAlias(alias);
        EXPECT_EQ(alias, "_sans");
        list->GetFontAlias(alias);
        EXPECT_EQ(alias, "_sans");
        // A kind without the value keeps its record as it was.
        group.SetMenuIhOnSelected(30);
        EXPECT_EQ(list->GetMenuIh(), 0);
    }
    movie.DeleteContents();
}

// A slide show's files for the export: each picture and sound once, at its
// last slide; loaded files and empty sounds are not counted.
TEST(ComponentStage, ASlideShowCountsEachEmbeddedFileOnce)
{
    CZevMovie movie;
    auto* show = new CShapeSlideShow("s");
    movie.AddShapeParent(show);
    const struct {
        const char *image, *sound, *imageLoaded, *soundLoaded;
    } slides[] = {
        {"a.png", "s.mp3", "0", "0"},
        {"b.png", "", "0", "0"},
        {"a.png", "s.mp3", "0", "0"},
        {"c.png", "t.mp3", "1", "1"},
    };
    for (const auto& row : slides) {
        auto slide = std::make_unique<CSlidePage>();
        slide->SetImageFile(row.image);
        slide->SetField("$au$", row.sound);
        slide->SetField("$ei$", row.imageLoaded);
        slide->SetField("$es$", row.soundLoaded);
        show->AddSlidePage(std::move(slide));
    }
    EXPECT_EQ(show->GetSlideImageFileCount(), 2);
    EXPECT_EQ(show->GetSlideSoundFileCount(), 1);
    int counter = 10;
    movie.CountSlideFiles(counter);
    EXPECT_EQ(counter, 13);
    movie.DeleteContents();
}

// Each single-value setter answers the definition and stores the value the
// kind's query reads back; a kind that keeps no such value ignores it.
TEST(ComponentStage, SingleValueSettersReachTheirQueries)
{
    using Set = CShapeComponent* (CShapeComponent::*)(long long);
    const struct {
        const char* label;
        std::function<CShapeComponent*()> make;
        Set set;
        std::function<long long(const CShapeComponent&)> get;
        long long value, expected;
    } cases[] = {
        {"navigation", [] { return new CShapeSlideShow("s"); }, &CShapeComponent::SetSlideShowNa,
         [](const CShapeComponent& c) { return c.GetSlideShowNa(); }, 1, 1},
        {"scale mode", [] { return new CShapeMediaPlayer("m"); }, &CShapeComponent::SetMediaPlayerSm,
         [](const CShapeComponent& c) { return c.GetMediaPlayerSm(); }, 3, 3},
        {"afterglow", [] { return new CShapeSpectrumAnalyzer("a"); }, &CShapeComponent::SetSpectrumAgl,
         [](const CShapeComponent& c) { return c.GetSpectrumAgl(); }, 1, 1},
        {"multiple", [] { return new CShapeListBox("l"); }, &CShapeComponent::SetMultipleSelection,
         [](const CShapeComponent& c) { return c.AllowsMultipleSelection() ? 1 : 0; }, 1, 1},
        {"text background", [] { return new CShapeScrollPane("p"); }, &CShapeComponent::SetTbg,
         [](const CShapeComponent& c) { return c.GetTbg(); }, 255, 255},
        {"arrow colour", [] { return new CShapePushButton("b"); }, &CShapeComponent::SetStyleArk,
         [](const CShapeComponent& c) { return c.GetStyleArk(); }, 4660, 4660},
        {"border", [] { return new CShapePushButton("b"); }, &CShapeComponent::SetComponentBo,
         [](const CShapeComponent& c) { return c.GetComponentBo(); }, 1, 1},
        {"not a slide show", [] { return new CShapePushButton("b"); }, &CShapeComponent::SetSlideShowNa,
         [](const CShapeComponent& c) { return c.GetSlideShowNa(); }, 1, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CShapeComponent> definition(c.make());
        EXPECT_EQ(((*definition).*c.set)(c.value), definition.get()) << c.label;
        EXPECT_EQ(c.get(*definition), c.expected) << c.label;
    }
}

// The slide show's sound mode steps one place when its form changes, and
// stays at either end.
TEST(ComponentStage, TheSlideShowSoundModeStepsOnePlace)
{
    const struct {
        const char* start;
        int down, up;
    } cases[] = {{"0", 0, 1}, {"1", 0, 2}, {"2", 1, 2}};
    for (const auto& c : cases) {
        CShapeSlideShow show("s");
        show.SetKindValue("$ss$", c.start);
        show.DecreaseSlideShowSs();
        EXPECT_EQ(show.GetSlideShowSs(), c.down) << c.start;
        show.SetKindValue("$ss$", c.start);
        show.IncreaseSlideShowSs();
        EXPECT_EQ(show.GetSlideShowSs(), c.up) << c.start;
    }
}

}  // namespace
