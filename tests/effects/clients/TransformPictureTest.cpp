// Each simple transform on a drawn shape and on a symbol: the exported movie
// held by Ruffle at a middle in-between frame, against `pellwick render` of
// the same frame of the saved document.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../model/clients/CommandSupport.h"
#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "FrameHold.h"
#include "RuffleHarness.h"
#include "export/swf/SwfMovieExport.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/SimpleTransforms.h"
#include "render/image/Image.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

fs::path Output(const std::string& name) { return clients::ClientOutput("effects", "transforms/" + name); }

double Psnr(const fs::path& a, const fs::path& b)
{
    std::string out;
    RunCommand("compare -metric PSNR '" + a.string() + "' '" + b.string() + "' null:", out);
    return ParsePsnr(out);
}

struct Case {
    const char* name;
    std::function<CEffect*()> make;
    bool spin;  // spin-and-rotate list, else transitions
};

class TransformPictures : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingClients(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
        if (!Have("compare"))
            PELLWICK_CLIENT_MISSING("compare (imagemagick) is not installed");
    }
    // A new document of four key frames, three in-betweens after each of
    // the first three.
    void FourKeyFrames()
    {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        for (int k = 1; k < 4; ++k)
            m_Doc.AppendNewKeyFrame();
        for (int k = 0; k < 4; ++k)
            m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 3 ? 3 : 0);
    }
    // Saves and exports the document as `tag`, holds the movie at frame
    // index `held`, and draws that frame and frame `plain` (from 1) with
    // `pellwick render`; the held movie waits for CompareQueued.
    void Queue(const std::string& tag, int held, int plain)
    {
        const fs::path zev = Output(tag + ".zev"), swf = Output(tag + ".swf");
        ASSERT_EQ(m_Doc.OnSaveDocument(zev), 1) << m_Messages.LastText();
        SwfExportResult result = ExportSwfMovie(m_Doc, swf.string(), {});
        ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        ASSERT_TRUE(HoldAtFrame(swf, Output(tag + "-held.swf"), held));
        for (const auto& [frame, png] : {std::pair{held + 1, tag + ".png"}, std::pair{plain, tag + "-plain.png"}}) {
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM,
                {"render", zev.string(), "--frame", std::to_string(frame), "-o", Output(png).string()},
                {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
        clients::BatchMovie movie;
        movie.swf = Output(tag + "-held.swf");
        movie.options.frames = 2;
        movie.options.screenshot = Output(tag + "-ruffle.png");
        m_Batch.push_back(movie);
        m_Tags.push_back(tag);
    }
    // Each queued movie, played by Ruffle, looks like our drawing of its
    // held frame, and more so than like the plain frame.
    void CompareQueued()
    {
        const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(m_Batch);
        ASSERT_EQ(results.size(), m_Batch.size());
        for (size_t i = 0; i < m_Batch.size(); ++i) {
            SCOPED_TRACE(m_Tags[i]);
            ASSERT_TRUE(results[i].ok) << results[i].report;
            const double own = Psnr(m_Batch[i].options.screenshot, Output(m_Tags[i] + ".png"));
            std::printf("%s: %.1f dB\n", m_Tags[i].c_str(), own);
            EXPECT_GE(own, 25.0);
            EXPECT_LT(Psnr(m_Batch[i].options.screenshot, Output(m_Tags[i] + "-plain.png")), own);
        }
    }
    std::vector<clients::BatchMovie> m_Batch;
    std::vector<std::string> m_Tags;
};

// Four key frames with three in-betweens each: the shape (and a symbol made
// of it) shows in all of them, so a transition over two key frames is
// half way at the second key frame's middle in-between.
TEST_F(TransformPictures, RuffleMatchesRenderAtAMiddleFrame)
{
    const Case cases[] = {
        {"fade-in", [] { return new CFadeIn; }, false},
        {"fade-out", [] { return new CFadeOut; }, false},
        {"grow", [] { return new CExpand; }, false},
        {"shrink", [] { return new CShrink; }, false},
        {"zoom-in", [] { auto* e = new CZoomIn; e->SetZoomPercent(200); return e; }, false},
        {"zoom-out", [] { auto* e = new CZoomOut; e->SetZoomPercent(200); return e; }, false},
        {"spin", [] { auto* e = new CSpinEffect; e->SetDegrees(20); return e; }, true},
        {"rotate", [] { auto* e = new CRotateEffect; e->SetDegrees(20); return e; }, true},
    };
    for (const bool symbol : {false, true})
    for (const Case& c : cases) {
        FourKeyFrames();
        NSidedShape* shape = Definition(Main(), "square");
        // An octagon, the same in every key frame (copies share its corners).
        auto* record = new NSidedByFrame(shape, 0x2060C0, 0, 0, 1);
        for (int i = 0; i < 8; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
            record->AddLineVertex(220 + 70 * std::cos(a), 240 + 70 * std::sin(a), 0);
        }
        m_Doc.GetKeyFrame(0)->AddShape(record);
        for (int k = 1; k < 4; ++k)
            m_Doc.GetKeyFrame(k)->AddShape(static_cast<ShapeByFrame*>(record->Clone()));
        CShapeParent* owner = shape;
        if (symbol) {
            // Every key frame's copy becomes the symbol's instance.
            platform::ScopedMessageRecorder asked;
            asked.Answer(platform::IDYES);
            int ask = 1, answer = 0;
            ShapeByFrame* instance = record->BuildSymbolInstance(ask, answer);
            ASSERT_NE(instance, nullptr);
            CTypedPtrArray<ShapeByFrame>& first = m_Doc.GetKeyFrame(0)->Shapes();
            first.SetAt(first.Find(record), instance);
            delete record;
            owner = instance->GetShape();
        }
        CEffect* effect = c.make();
        effect->SetKeyFrameCount(2);
        c.spin ? owner->AddSpinRotateEffect(effect) : owner->AddTransition(effect);

        const std::string tag = std::string(c.name) + (symbol ? "-symbol" : "");
        // Fade in, grow and zoom in are half way at key frame 1, step 2
        // (frame 7); the end transitions at key frame 2, step 2 (frame 11).
        // The plain frame is where the effect is over (or not begun).
        const bool atEnd = effect->AppliesAtEnd();
        Queue(tag, atEnd ? 10 : 6, atEnd ? 1 : 13);
    }
    CompareQueued();
}

// A square filled with a picture of four coloured quarters, three times its
// size and its origin away from the square's corner and centre, turned and
// zoomed between key frames: the fill turns and scales with the shape, at an
// in-between as at the key frames' middle, where the player puts it too.
TEST_F(TransformPictures, BitmapFillsTurnAndZoomWithTheirShape)
{
    const fs::path png = Output("quarters.png");
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 40, 30, false));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.pixels[static_cast<size_t>(y * 40 + x)] =
                0xFF000000u | (x < 20 ? (y < 15 ? 0xD02020u : 0x20A040u) : (y < 15 ? 0x2040D0u : 0xE0C020u));
    ASSERT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);
    const auto rotate = [] { auto* e = new CRotateEffect; e->SetDegrees(40); return static_cast<CEffect*>(e); };
    // The last case's picture is itself turned by 30 degrees in the fill.
    const Case cases[] = {
        {"bitmap-rotate", rotate, true},
        {"bitmap-spin", [] { auto* e = new CSpinEffect; e->SetDegrees(40); return e; }, true},
        {"bitmap-zoom-in", [] { auto* e = new CZoomIn; e->SetZoomPercent(200); return e; }, false},
        {"bitmap-grow", [] { return new CExpand; }, false},
        {"bitmap-turned-rotate", rotate, true},
    };
    for (const Case& c : cases) {
        const bool turnedFill = std::string(c.name) == "bitmap-turned-rotate";
        FourKeyFrames();
        auto* bitmap = new CDavBitmap(png.string());
        ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 0, 0));
        Main().AddShapeBitmap(bitmap);
        NSidedShape* shape = Definition(Main(), "pictured");
        shape->SetFillBitmap(bitmap);
        auto* record = new NSidedByFrame(shape, 0xC0C0C0, 0, 0, 1);
        for (auto [x, y] : {std::pair{180.0f, 170.0f}, {320.0f, 170.0f}, {320.0f, 290.0f}, {180.0f, 290.0f}})
            record->AddLineVertex(x, y, 0);
        const float cosine = turnedFill ? 3 * std::cos(0.5235988f) : 3, sine = turnedFill ? 3 * std::sin(0.5235988f) : 0;
        record->SetBsx(cosine);
        record->SetBco(sine);
        record->SetBsi(-sine);
        record->SetBsy(cosine);
        record->SetFillBitmapX(205);
        record->SetFillBitmapY(188);
        m_Doc.GetKeyFrame(0)->AddShape(record);
        for (int k = 1; k < 4; ++k)
            m_Doc.GetKeyFrame(k)->AddShape(static_cast<ShapeByFrame*>(record->Clone()));
        CEffect* effect = c.make();
        effect->SetKeyFrameCount(2);
        c.spin ? shape->AddSpinRotateEffect(effect) : shape->AddTransition(effect);

        // Key frame 1, step 2 (frame 7): half way for zoom and grow, turned
        // for rotate and spin.
        Queue(c.name, 6, 13);
    }
    CompareQueued();
}

}  // namespace

// A static text turned by an effect, or between key frames, stands in the
// player where the stage draws it: its glyphs are written about the point
// it turns about, which its placement puts in place.
TEST_F(TransformPictures, TurnedTextsStandWhereTheStageDrawsThem)
{
    struct TextCase {
        const char* name;
        std::function<CEffect*()> make;
        bool shadow;
    };
    const TextCase cases[] = {
        {"text-spin", [] { auto* e = new CSpinEffect; e->SetDegrees(40); return e; }, false},
        {"text-rotate", [] { auto* e = new CRotateEffect; e->SetDegrees(40); return e; }, false},
        // Its shadow turns with it, offset as the text is.
        {"text-rotate-shadow", [] { auto* e = new CRotateEffect; e->SetDegrees(40); return e; }, true},
        // No effect: the text is turned by 60 degrees in the second key frame.
        {"text-key-turn", nullptr, false},
    };
    for (const TextCase& c : cases) {
        FourKeyFrames();
        CShapeText* text = OutlinedText("Pellwick", 700, 60);
        if (c.shadow) {
            text->SetShadow(true);
            text->SetShadowOffsetX(8);
            text->SetShadowOffsetY(6);
        }
        for (int k = 0; k < 4; ++k) {
            auto* record = new CTextByFrame;
            record->SetShape(text);
            record->m_X = 180;
            record->m_Y = 220;
            if (!c.make && k > 0) {
                record->SetSymbolScaleX(0.5f);
                record->SetSymbolScaleY(0.5f);
                record->SetSymbolSkew0(-0.8660254f);
                record->SetSymbolSkew1(0.8660254f);
            }
            m_Doc.GetKeyFrame(k)->AddShape(record);
        }
        if (c.make) {
            CEffect* effect = c.make();
            effect->SetKeyFrameCount(2);
            text->AddSpinRotateEffect(effect);
        }
        // Half way through the effect's second key frame, or through the turn.
        Queue(c.name, c.make ? 6 : 2, 1);
    }
    CompareQueued();
}
