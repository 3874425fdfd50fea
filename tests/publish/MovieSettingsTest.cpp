// The movie's size and speed as the Movie menu's two windows change them.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "moviesettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/MovieSettings.h"

class MovieSettings : public PublishFixture {};

// Growth shared out to the right and bottom moves every shape of every key
// frame by minus half the growth, truncated; without the box nothing moves.
TEST_F(MovieSettings, SizeChangeMovesShapesByHalfTheGrowth)
{
    const struct {
        int width, height;
        bool addToRight;
        float x, y;  // where the clip placed at (100, 80) ends
        bool modified;
    } cases[] = {
        {551, 401, true, 100, 80, true},   // half of one pixel truncates to nothing
        {600, 500, true, 75, 30, true},    // (-25, -50)
        {500, 300, true, 125, 130, true},  // shrinking moves the other way
        {600, 500, false, 100, 80, true},
        {550, 400, true, 100, 80, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        m_Doc.m_MovieWidth = 550;
        m_Doc.m_MovieHeight = 400;
        m_Doc.SetModifiedFlag(0);
        CShapeSprite* clip = AddClip(Main(), "clip", {0});
        auto* first = Place<CSpriteByFrame>(clip, 0, 100, 80);
        CVKeyFrame* second = m_Doc.AppendNewKeyFrame();
        auto* later = new CSpriteByFrame;
        later->SetShape(clip);
        later->m_X = 100;
        later->m_Y = 80;
        second->AddShape(later);

        EXPECT_EQ(publish::ApplyMovieSize(m_Doc, c.width, c.height, c.addToRight), c.modified);
        EXPECT_EQ(m_Doc.m_MovieWidth, static_cast<uint32_t>(c.width));
        EXPECT_EQ(m_Doc.m_MovieHeight, static_cast<uint32_t>(c.height));
        EXPECT_EQ(m_Doc.IsModified(), c.modified);
        for (const CSpriteByFrame* record : {first, later}) {
            EXPECT_FLOAT_EQ(record->GetXTranslate(), c.x);
            EXPECT_FLOAT_EQ(record->GetYTranslate(), c.y);
        }
        m_Doc.GetKeyFrame(1)->DeleteShapesOfDefinition(clip);
        Main().m_KeyFrames.RemoveAt(1);
        delete second;
        m_Doc.GetKeyFrame(0)->DeleteShapesOfDefinition(clip);
        Main().RemoveShapeParent(clip);
        delete clip;
    }
}

// In-betweens counted in frames keep their playing time, in nested clips
// too; key frames counted in another unit keep their counts.
TEST_F(MovieSettings, SpeedChangeRescalesFrameCountedTweens)
{
    const struct {
        int from, to, tweens, scaled;
    } cases[] = {{12, 24, 5, 11}, {12, 24, 0, 1}, {24, 12, 1, 0}, {24, 12, 0, 0}, {10, 30, 6, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " with " + std::to_string(c.tweens));
        m_Doc.m_FrameRate = static_cast<uint32_t>(c.from);
        CVKeyFrame* frame = m_Doc.GetKeyFrame(0);
        frame->SetTweenUnit(1);
        frame->SetTweensRaw(c.tweens);
        CShapeSprite* clip = AddClip(Main(), "clip", {c.tweens});
        CVKeyFrame* nested = clip->GetMovie()->GetKeyFrame(0);
        nested->SetTweenUnit(1);
        CShapeSprite* seconds = AddClip(Main(), "seconds", {c.tweens});
        seconds->GetMovie()->GetKeyFrame(0)->SetTweenUnit(0);

        EXPECT_TRUE(publish::ApplyMovieSpeed(m_Doc, c.to));
        EXPECT_EQ(m_Doc.m_FrameRate, static_cast<uint32_t>(c.to));
        EXPECT_EQ(frame->GetTweens(), c.scaled);
        EXPECT_EQ(nested->GetTweens(), c.scaled);
        EXPECT_EQ(seconds->GetMovie()->GetKeyFrame(0)->GetTweens(), c.tweens);
        for (CShapeSprite* s : {clip, seconds}) {
            Main().RemoveShapeParent(s);
            delete s;
        }
    }
    // A count rescaled onto the document's default follows the default again.
    m_Doc.m_DefaultTweens = 6;
    m_Doc.m_FrameRate = 24;
    CVKeyFrame* frame = m_Doc.GetKeyFrame(0);
    frame->SetTweenUnit(1);
    frame->SetTweensRaw(13);
    EXPECT_TRUE(publish::ApplyMovieSpeed(m_Doc, 12));
    EXPECT_EQ(frame->m_Tweens, -1) << "13 tweens at 24 fps are the default 6 at 12 fps";
    // The same rate again rescales nothing.
    m_Doc.SetModifiedFlag(0);
    EXPECT_FALSE(publish::ApplyMovieSpeed(m_Doc, 12));
    EXPECT_FALSE(m_Doc.IsModified());
}

// A size that is a banner preset shows "Standard" with it; any other shows
// "User defined" with the first preset in the disabled list. A preset fills
// the edits; a width of 1 is refused.
TEST_F(MovieSettings, MovieSettingsOfferTheBannerPresets)
{
    using namespace platform;
    struct Case {
        int width, height;
        bool standard;
        const char* shown;
    };
    for (const Case c : {Case{468, 60, true, "468 x 60"}, Case{500, 500, false, "88 x 31"}}) {
        DialogDriver driver;
        driver.ExpectDialog(IDD_MOVIE_SETTINGS_WIZARD, [c](HWND d) {
            const HWND list = GetDlgItem(d, IDC_MS_PRESETS);
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_MS_STANDARD), BM_GETCHECK, 0, 0) != 0, c.standard);
            const std::vector<std::string> items = GetListItems(list);
            const int at = GetListSelection(list);
            ASSERT_GE(at, 0);
            EXPECT_EQ(items[static_cast<std::size_t>(at)], c.shown);
            EXPECT_EQ(IsWindowEnabled(list), c.standard);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(d, IDC_MS_WIDTH)), !c.standard);
            if (c.standard) {
                SendMessage(list, CB_SETCURSEL, 2, 0);
                SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_MS_PRESETS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
                EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_MS_HEIGHT)), "600");
            } else {
                TypeIntoEdit(GetDlgItem(d, IDC_MS_WIDTH), "1");
            }
            ClickButton(GetDlgItem(d, IDOK));
            if (!c.standard) {
                EXPECT_TRUE(IsWindow(d)) << "a width of 1 keeps the dialog";
                TypeIntoEdit(GetDlgItem(d, IDC_MS_WIDTH), "640");
                ClickButton(GetDlgItem(d, IDOK));
            }
        });
        if (!c.standard)
            driver.ExpectMessage("between 2 and 2880", IDOK);
        publish::CMovieSettingsWizardDlg dialog(c.width, c.height, 0x00FF00, nullptr);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_Width, c.standard ? 120 : 640);
        EXPECT_EQ(dialog.m_Height, c.standard ? 600 : 500);
        EXPECT_EQ(dialog.m_Background, 0x00FF00u);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        ResetWindowLayer();
    }
}

// The duration starts at the estimate; Next gives the seconds typed, a
// word is refused.
TEST_F(MovieSettings, MovieTimeGivesTheSecondsTyped)
{
    using namespace platform;
    DialogDriver driver;
    int played = 0;
    driver.ExpectDialog(IDD_MOVIE_DURATION, [&played](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_MD_SECONDS)).substr(0, 3), "2.5");
        ClickButton(GetDlgItem(d, IDC_MD_PLAY));
        EXPECT_EQ(played, 1);
        TypeIntoEdit(GetDlgItem(d, IDC_MD_SECONDS), "soon");
        ClickButton(GetDlgItem(d, IDOK));
        TypeIntoEdit(GetDlgItem(d, IDC_MD_SECONDS), "7");
        ClickButton(GetDlgItem(d, IDOK));
    });
    driver.ExpectMessage("number", IDOK);
    publish::CMovieTime dialog(2.5, nullptr);
    dialog.m_PlayMovie = [&played] { ++played; };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_Seconds, 7.0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ResetWindowLayer();
}
