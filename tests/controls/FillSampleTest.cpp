// The fill sample: the picture of an image fill as the dialog's transform
// places it (tiled, shifted, lightened off a grid when transparent), the
// solid colour with its grid, and which picture files it takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "objectlist/gradient/ColorSample.h"
#include "platform/Messages.h"
#include "render/image/Image.h"
#include "ui/Dc.h"
#include "ui/controls/ColorMath.h"

using namespace objectlist;
using platform::COLORREF;

namespace {

class Source : public CFillSampleSource {
public:
    int GetFillKind() const override { return kind; }
    const float* GetBitmapTransform() const override { return transform; }
    const CMarkerList& GetSampleMarkers() const override { return markers; }
    int IsRadialGradient() const override { return radial; }
    const float* GetGradientGeometry() const override { return geometry; }
    void Add(float pos, COLORREF color) {
        auto m = std::make_unique<CMarker>();
        m->m_fPos = pos;
        m->m_crColor = color;
        markers.AddMarker(std::move(m));
    }
    CMarkerList markers;
    int radial = 0;
    float geometry[6] = {1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f};
    int kind = 2;
    float transform[6] = {1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};

// A 4 by 3 picture whose pixel (x, y) is red 10 x + 1, green 20 y + 1.
COLORREF PictureAt(int x, int y) { return ui::MakeColor(10 * x + 1, 20 * y + 1, 0); }

class FillSample : public ::testing::Test {
protected:
    FillSample() {
        m_Dir = std::filesystem::temp_directory_path() / ("pellwick-sample-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Dir);
        render::Image image;
        render::AllocateImage(image, 4, 3, false);
        image.bitCount = 24;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const COLORREF c = PictureAt(x, y);
                image.pixels[static_cast<std::size_t>(y) * 4 + x] =
                    0xFF000000u | static_cast<std::uint32_t>(ui::GetRValue(c)) << 16 |
                    static_cast<std::uint32_t>(ui::GetGValue(c)) << 8 | static_cast<std::uint32_t>(ui::GetBValue(c));
            }
        m_Picture = (m_Dir / "tile.bmp").string();
        EXPECT_EQ(render::WriteImageFile(m_Picture, image), render::kImageOk);
        m_Sample.m_pFillDlg = &m_Source;
    }
    ~FillSample() override { std::filesystem::remove_all(m_Dir); }

    // Draws the sample at 30 by 24 and reads the screen back.
    COLORREF Drawn(int x, int y) {
        if (!m_Screen.IsCreated())
            m_Screen.Create(30, 24);
        ui::CDC dc(&m_Screen);
        m_Sample.DrawItem(dc, platform::RECT{0, 0, 30, 24});
        return m_Screen.GetPixel(x, y);
    }

    platform::ScopedMessageRecorder m_Messages;
    std::filesystem::path m_Dir;
    std::string m_Picture;
    Source m_Source;
    CColorSample m_Sample;
    CDibSurface m_Screen;
};

TEST_F(FillSample, TakesOnlyThreeLetterPictureExtensions) {
    EXPECT_EQ(m_Sample.SetImageFile(m_Picture), 1);
    EXPECT_EQ(m_Sample.m_PictureWidth, 4);
    EXPECT_EQ(m_Sample.m_PictureHeight, 3);
    EXPECT_TRUE(m_Messages.shown.empty());

    // An empty path clears the picture without a word.
    EXPECT_EQ(m_Sample.SetImageFile(""), 0);
    EXPECT_FALSE(m_Sample.HasPicture());
    EXPECT_TRUE(m_Sample.m_FileName.empty());
    EXPECT_TRUE(m_Messages.shown.empty());

    // Capitals are the same extension; a four-letter one is refused.
    const std::string upper = (m_Dir / "TILE.BMP").string();
    std::filesystem::copy_file(m_Picture, upper);
    EXPECT_EQ(m_Sample.SetImageFile(upper), 1);
    EXPECT_EQ(m_Sample.SetImageFile((m_Dir / "tile.jpeg").string()), 0);
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_EQ(m_Messages.shown[0].text, "Not a supported image format");
    EXPECT_TRUE(m_Sample.m_FileName.empty());
    EXPECT_FALSE(m_Sample.HasPicture());
}

TEST_F(FillSample, PicturePlacedByTheTransformAndTiled) {
    ASSERT_EQ(m_Sample.SetImageFile(m_Picture), 1);
    const COLORREF face = ui::GetSysColor(ui::COLOR_BTNFACE);
    // Identity, opaque: the picture once at its own size, the face around it.
    EXPECT_EQ(Drawn(0, 0), PictureAt(0, 0));
    EXPECT_EQ(Drawn(3, 2), PictureAt(3, 2));
    EXPECT_EQ(Drawn(4, 0), face);
    EXPECT_EQ(Drawn(0, 3), face);

    // Shifted 1 to the right: the tiling moves with it.
    m_Source.transform[4] = 1.0f;
    EXPECT_EQ(Drawn(1, 0), PictureAt(0, 0));
    EXPECT_EQ(Drawn(0, 0), PictureAt(3, 0));

    // Twice the size: each picture pixel covers two.
    m_Source.transform[4] = 0.0f;
    m_Source.transform[0] = m_Source.transform[1] = 2.0f;
    EXPECT_EQ(Drawn(3, 2), PictureAt(1, 1));

    // A matrix without an inverse leaves the face.
    m_Source.transform[0] = m_Source.transform[1] = 0.0f;
    EXPECT_EQ(Drawn(0, 0), face);
}

TEST_F(FillSample, TransparencyLightensOffTheGrid) {
    // The grid is every 12th column and every 19th row: a wide picture shows it.
    render::Image image;
    render::AllocateImage(image, 30, 24, false);
    image.bitCount = 24;
    for (auto& p : image.pixels)
        p = 0xFF000080u;  // blue 128
    const std::string wide = (m_Dir / "wide.png").string();
    ASSERT_EQ(render::WriteImageFile(wide, image), render::kImageOk);
    ASSERT_EQ(m_Sample.SetImageFile(wide), 1);
    m_Sample.SetColor(0, 128);
    const COLORREF pure = ui::MakeColor(0, 0, 128);
    const COLORREF light = ui::LightenForTransparency(pure, 128);
    ASSERT_NE(light, pure);
    EXPECT_EQ(Drawn(1, 1), light);
    EXPECT_EQ(Drawn(12, 1), pure);
    EXPECT_EQ(Drawn(1, 19), pure);
    EXPECT_EQ(Drawn(0, 0), light) << "column 0 and row 0 are not grid lines";
    EXPECT_EQ(Drawn(1, 12), light) << "rows go by 19, not 12";
}

TEST_F(FillSample, SolidColourCrossedByItsGridWhenTransparent) {
    m_Source.kind = 0;
    m_Sample.SetColor(ui::MakeColor(200, 0, 0), 0);
    EXPECT_EQ(Drawn(11, 11), ui::MakeColor(200, 0, 0));
    EXPECT_EQ(Drawn(5, 5), ui::MakeColor(200, 0, 0));
    m_Sample.SetColor(ui::MakeColor(200, 0, 0), 1);
    EXPECT_EQ(Drawn(11, 5), ui::MakeColor(200, 0, 0));
    EXPECT_EQ(Drawn(5, 11), ui::MakeColor(200, 0, 0));
    EXPECT_EQ(Drawn(5, 5), ui::LightenForTransparency(ui::MakeColor(200, 0, 0), 1));
}

TEST_F(FillSample, GradientFromTheMarkersLinearOrRadial) {
    m_Source.kind = 1;
    m_Source.Add(0.0f, ui::MakeColor(255, 0, 0));
    m_Source.Add(1.0f, ui::MakeColor(0, 0, 255));
    const auto redder = [](COLORREF c) { return ui::GetRValue(c) > ui::GetBValue(c); };
    // Linear: red on the left, blue on the right, the same down a column.
    EXPECT_TRUE(redder(Drawn(0, 12)));
    EXPECT_FALSE(redder(Drawn(29, 12)));
    EXPECT_EQ(Drawn(2, 0), Drawn(2, 23));
    EXPECT_LT(ui::GetRValue(Drawn(20, 5)), ui::GetRValue(Drawn(10, 5)));
    // Radial: red in the middle, blue at the corners.
    m_Source.radial = 1;
    EXPECT_TRUE(redder(Drawn(15, 12)));
    EXPECT_FALSE(redder(Drawn(0, 0)));
    EXPECT_FALSE(redder(Drawn(29, 23)));
}

TEST_F(FillSample, BitmapSampleShowsThePictureUnscaled) {
    CBitmapSample sample;
    ASSERT_EQ(sample.SetImageFile(m_Picture), 1);
    m_Screen.Create(30, 24);
    ui::CDC dc(&m_Screen);
    sample.DrawItem(dc, platform::RECT{0, 0, 30, 24});
    EXPECT_EQ(m_Screen.GetPixel(2, 1), PictureAt(2, 1));
    EXPECT_EQ(m_Screen.GetPixel(10, 10), ui::GetSysColor(ui::COLOR_BTNFACE));
}

}  // namespace
