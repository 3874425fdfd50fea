#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/InitClipScript.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/sound/SwfSound.h"

namespace {

// A sound whose file is found or not, as the test says.
struct FakeSound : CWavSound {
    FakeSound(std::string file, bool present) : CWavSound(std::move(file)), m_Present(present) {}
    int LocateFile(CDocumentHost&) override
    {
        if (!m_Present)
            m_bMissing = 1;
        return m_Present;
    }
    int Play(CDocumentHost&, int infoOnly) override
    {
        m_Measured += infoOnly;
        m_fDuration = 1.5f;
        return 1;
    }
    bool m_Present;
    int m_Measured = 0;
};

struct FakeBitmap : CShapeBitmap {
    FakeBitmap(std::string file, bool present) : CShapeBitmap(std::move(file)), m_Present(present) {}
    int LocateFile(CDocumentHost&) override { return m_Present; }
    int LoadImage(CDocumentHost&, int, int, int) override
    {
        m_Pixels.assign(1, 0);
        return 1;
    }
    bool m_Present;
};

// A button with sounds and a fill, each held by one use.
struct SoundButton : CShapeButton {
    SoundButton() : CShapeButton("b") {}
    CSwfSound* GetUpSound() const override { return m_Up; }
    CSwfSound* GetOverSound() const override { return m_Over; }
    CSwfSound* GetDownSound() const override { return m_Down; }
    void SetUpSound(CSwfSound* s) override { Swap(m_Up, s); }
    void SetOverSound(CSwfSound* s) override { Swap(m_Over, s); }
    void SetDownSound(CSwfSound* s) override { Swap(m_Down, s); }
    CShapeBitmap* GetFillBitmap() const override { return m_Fill; }
    void SetFillBitmap(CShapeBitmap* b) override { m_Fill = b; }
    static void Swap(CSwfSound*& slot, CSwfSound* s)
    {
        if (slot)
            slot->Release();
        slot = s;
        if (slot)
            slot->AddRef();
    }
    CSwfSound *m_Up = nullptr, *m_Over = nullptr, *m_Down = nullptr;
    CShapeBitmap* m_Fill = nullptr;
};

struct Script : CObject, CInitClipScript {
    explicit Script(int order) : m_Order(order) {}
    int CompileForInitClipOrder() override { return m_Order; }
    int m_Order;
};

struct PassesTest : ::testing::Test {
    ~PassesTest() override { m_Movie.DeleteContents(); }
    CScopedDocumentHost m_Host;
    CScopedMainFrameState m_Window;
    CZevMovie m_Movie;
};

TEST_F(PassesTest, ReloadMediaDropsWhatCannotBeFound)
{
    auto* missing = new FakeSound("gone.wav", false);
    auto* later = new FakeSound("here.wav", true);
    m_Movie.AddSound(missing);
    m_Movie.AddSound(later);
    CVKeyFrame* frame = FrameAt(m_Movie, 0);
    frame->AddSound(missing);
    frame->AddSound(later);
    auto* button = new SoundButton;
    Define(m_Movie, button);
    button->SetDownSound(missing);
    auto* lost = new FakeBitmap("gone.png", false);
    auto* found = new FakeBitmap("here.png", true);
    m_Movie.AddShapeBitmap(lost);
    m_Movie.AddShapeBitmap(found);
    button->SetFillBitmap(lost);

    m_Movie.ReloadMedia(0, 1);
    ASSERT_EQ(frame->GetSoundCount(), 1);
    EXPECT_EQ(frame->GetSoundAt(0), later);
    EXPECT_EQ(later->m_Measured, 1);
    EXPECT_EQ(button->m_Down, nullptr);
    EXPECT_EQ(button->m_Fill, nullptr);
    EXPECT_EQ(lost->m_LoadFailed, 1);
    EXPECT_TRUE(found->HasImageData());
    EXPECT_EQ(missing->GetUseCount(), 0);  // the next purge deletes it
}

TEST_F(PassesTest, SkippingSoundsLeavesThemAlone)
{
    auto* missing = new FakeSound("gone.wav", false);
    m_Movie.AddSound(missing);
    FrameAt(m_Movie, 0)->AddSound(missing);
    m_Movie.ReloadMedia(1, 1);
    EXPECT_EQ(FrameAt(m_Movie, 0)->GetSoundCount(), 1);
    EXPECT_EQ(missing->m_bMissing, 0);
}

TEST_F(PassesTest, ReferencedFilesLeaveWebAddressesOutAndListEachFileOnce)
{
    struct Player : CShapeMediaPlayer {
        Player() : CShapeMediaPlayer("p") {}
        int GetMediaItemCount() const override { return static_cast<int>(m_Items.size()); }
        void GetMediaItemFile(int i, std::string& out) const override { out = m_Items.at(i); }
        std::vector<std::string> m_Items{"media/a.flv", "HTTP://example.com/x.flv", "media/a.flv", "WWW.example.com"};
    };
    Define(m_Movie, new Player);
    std::vector<std::string> list{"https://earlier.example"};
    m_Movie.CollectReferencedFiles(list);
    EXPECT_EQ(list, (std::vector<std::string>{"media\\a.flv"}));
}

TEST_F(PassesTest, AFilterSpanInTheLastKeyFrameIsOneFrame)
{
    auto* filtered = new CShapeNonText("f");
    filtered->m_FilterEffectsV8.AddRaw(new CObject);
    auto* early = new CShapeNonText("e");
    early->m_FilterEffectsV8.AddRaw(new CObject);
    for (int k = 0; k < 3; ++k)
        FrameAt(m_Movie, k)->SetTweensRaw(6);
    Place(m_Movie, filtered, 2);
    Place(m_Movie, early, 0);
    Place(m_Movie, early, 1);
    m_Movie.ComputeFilterFrameSpans();
    EXPECT_EQ(filtered->m_FilterFrameSpan, 1);
    EXPECT_EQ(early->m_FilterFrameSpan, 14);
}

TEST_F(PassesTest, ExportIdsAreResetAndGivenByFile)
{
    auto* sound = new CWavSound("a.wav");
    auto* bitmap = new CShapeBitmap("a.png");
    m_Movie.AddSound(sound);
    m_Movie.AddShapeBitmap(bitmap);
    sound->m_nExportId = 3;
    bitmap->m_ExportId = 4;
    m_Movie.ResetExportIds();
    EXPECT_EQ(sound->m_nExportId, -1);
    EXPECT_EQ(bitmap->m_ExportId, -1);
    m_Movie.SetSoundExportIdByFile("A.wav", 8);
    EXPECT_EQ(sound->m_nExportId, -1);
    m_Movie.SetSoundExportIdByFile("a.wav", 8);
    m_Movie.SetSoundExportIdByFile("a.wav", 9);  // the first id stays
    m_Movie.SetBitmapExportIdByFile("a.png", 5);
    EXPECT_EQ(sound->m_nExportId, 8);
    EXPECT_EQ(bitmap->m_ExportId, 5);
}

TEST_F(PassesTest, ReferencePointsBecomeStageUnits)
{
    auto* moved = Define(m_Movie, new CShapeNonText("m"));
    auto* unset = Define(m_Movie, new CShapeNonText("u"));
    moved->m_Rx = 120;
    moved->m_Ry = 60;
    unset->m_Rx = unset->m_Ry = -1;
    m_Window.m_StageOriginX = 20;
    m_Window.m_StageOriginY = 10;
    m_Window.m_Zoom = 2;
    m_Movie.ConvertReferencePoints();
    EXPECT_EQ(moved->m_Rx, 50);
    EXPECT_EQ(moved->m_Ry, 25);
    EXPECT_EQ(unset->m_Rx, -1);
}

TEST_F(PassesTest, TheInitClipOrderIsReadOnce)
{
    FrameAt(m_Movie, 0)->AddAction(new CObject);
    FrameAt(m_Movie, 0)->AddAction(new Script(3));
    m_Movie.ReadInitClipOrder();
    EXPECT_EQ(m_Movie.m_InitClipOrder, 3);
    EXPECT_EQ(m_Host.m_InitClipMovies, std::vector<CZevMovie*>{&m_Movie});
    m_Movie.ReadInitClipOrder();
    EXPECT_EQ(m_Host.m_InitClipMovies.size(), 1u);

    for (int order : {-1, -2}) {
        CZevMovie other;
        FrameAt(other, 0)->AddAction(new Script(order));
        m_Host.m_InitClipMovies.clear();
        other.ReadInitClipOrder();
        EXPECT_EQ(other.m_InitClipOrder, order);
        EXPECT_EQ(m_Host.m_InitClipMovies.size(), order == -1 ? 1u : 0u);
        other.DeleteContents();
    }
}

TEST_F(PassesTest, UsedMarksFollowTheKeyFrames)
{
    auto* sound = new CWavSound("a.wav");
    auto* idle = new CWavSound("b.wav");
    auto* bitmap = new CShapeBitmap("a.png");
    for (auto* s : {sound, idle})
        m_Movie.AddSound(s);
    m_Movie.AddShapeBitmap(bitmap);
    auto* button = new SoundButton;
    Place(m_Movie, button);
    button->SetUpSound(sound);
    button->SetFillBitmap(bitmap);
    auto* unused = new SoundButton;
    Define(m_Movie, unused);
    unused->SetUpSound(idle);
    m_Movie.MarkUsedResources();
    EXPECT_EQ(button->m_UsedMark, 1);
    EXPECT_EQ(unused->m_UsedMark, 0);
    EXPECT_EQ(sound->m_UsedMark, 1);
    EXPECT_EQ(idle->m_UsedMark, 0);
    EXPECT_EQ(bitmap->m_UsedMark, 1);
    unused->SetUpSound(nullptr);
    button->SetUpSound(nullptr);
}

}  // namespace
