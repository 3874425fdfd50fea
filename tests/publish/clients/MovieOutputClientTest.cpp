// Saved documents exported by the command and judged by the Ruffle player:
// frame captures against the player's frames of the exported movie, a
// filtered shape, a dynamic text set through its variable, and the
// component clips only a movie with components carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "../../support/ClientMissing.h"
#include "PublishFixture.h"
#include "PictureCompare.h"
#include "RuffleHarness.h"
#include "clients/FrameHold.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/SimpleTransforms.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

// The test fonts, not the machine's.
const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

int Count(const std::vector<std::string>& types, const std::string& type)
{
    return static_cast<int>(std::count(types.begin(), types.end(), type));
}

}  // namespace

class MovieOutputs : public PublishFixture {
protected:
    // The stage's top left in document points.
    static constexpr float kX0 = 304 - kWidth / 2, kY0 = 203 - kHeight / 2;

    void SetUp() override
    {
        // Ruffle and the parser are part of the test set-up: a machine
        // without them fails here.
        ASSERT_EQ(clients::MissingClients(), "");
        m_Doc.m_MovieWidth = kWidth;
        m_Doc.m_MovieHeight = kHeight;
        m_Doc.m_FrameRate = kRate;
        m_Doc.m_BackgroundColor = 0xFFFFFF;
        // Held at a frame by a patch of the uncompressed file.
        m_Doc.m_CompressSwf = 0;
    }
    fs::path Save(const std::string& name)
    {
        const fs::path path = m_Folder / name;
        EXPECT_EQ(m_Doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        return path;
    }
    fs::path ExportSwf(const fs::path& doc)
    {
        const fs::path swf = m_Folder / (doc.stem().string() + ".swf");
        const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "-o", swf.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return swf;
    }
    // The player's pictures of the movie held at each of the frames (from 1).
    std::vector<render::Image> PlayerFrames(const fs::path& swf, const std::vector<int>& held)
    {
        std::vector<clients::BatchMovie> batch;
        for (int frame : held) {
            clients::BatchMovie movie;
            movie.swf = m_Folder / (swf.stem().string() + "-held" + std::to_string(frame) + ".swf");
            EXPECT_TRUE(HoldAtFrame(swf, movie.swf, frame - 1));
            movie.options.frames = 2;
            movie.options.screenshot = m_Folder / (swf.stem().string() + "-ruffle" + std::to_string(frame) + ".png");
            batch.push_back(movie);
        }
        const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(batch);
        std::vector<render::Image> pictures;
        EXPECT_EQ(played.size(), batch.size());
        for (size_t i = 0; i < played.size() && i < batch.size(); ++i) {
            EXPECT_TRUE(played[i].ok) << played[i].report;
            pictures.push_back(played[i].ok ? Read(batch[i].options.screenshot) : render::Image{});
        }
        return pictures;
    }
    // The frame capture of a frame (from 1) in the folder of `--frames`.
    static render::Image Capture(const fs::path& frames, int frame)
    {
        char name[32];
        std::snprintf(name, sizeof name, "capture%05d.png", frame);
        return Read(frames / name);
    }
    // `render --movie` of the saved document at a frame (from 1).
    render::Image RenderMovie(const fs::path& doc, int frame)
    {
        const fs::path rendered = m_Folder / (doc.stem().string() + "-render" + std::to_string(frame) + ".png");
        const ProgramRun run = Pellwick({"render", doc.string(), "--movie", "--frame", std::to_string(frame), "-o",
                                         rendered.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.exitCode == 0 ? Read(rendered) : render::Image{};
    }
    // A square and a clip seen through a moving mask, a shape fading in, a
    // clip at half transparency and a clip fading out, over three key frames
    // with four in-betweens each (11 frames).
    void BuildMaskedMovie()
    {
        m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
        m_Doc.AppendNewKeyFrame()->SetTweensRaw(4);
        m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
        NSidedShape* under = Definition(Main(), "under");
        under->m_Level = 1;
        CShapeSprite* inside = AddClip(Main(), "Inside", {0});
        inside->m_Level = 2;
        Polygon(*inside->GetMovie(), Definition(*inside->GetMovie(), "dot"), 0, 0, 0, 4, 30, 0x40C040);
        NSidedShape* hole = Definition(Main(), "hole");
        hole->m_Level = 3;
        hole->SetIsMask(1);
        hole->SetMaskDepth(2);
        NSidedShape* fading = Definition(Main(), "fading");
        fading->m_Level = 4;
        fading->AddTransition(new CFadeIn);
        CShapeSprite* half = AddClip(Main(), "Half", {0});
        half->m_Level = 5;
        Polygon(*half->GetMovie(), Definition(*half->GetMovie(), "disc"), 0, 0, 0, 16, 40, 0xC03030);
        CShapeSprite* fader = AddClip(Main(), "Fader", {0});
        fader->m_Level = 6;
        fader->AddTransition(new CFadeOut);
        Polygon(*fader->GetMovie(), Definition(*fader->GetMovie(), "box"), 0, 0, 0, 4, 45, 0x20A0E0);
        const float holeAt[3][2] = {{60, 70}, {110, 90}, {80, 120}};
        for (int k = 0; k < 3; ++k) {
            Polygon(Main(), under, k, kX0 + 90, kY0 + 100, 4, 85, 0x2030D0);
            Place<CSpriteByFrame>(inside, k, kX0 + 120, kY0 + 60);
            Polygon(Main(), hole, k, kX0 + holeAt[k][0], kY0 + holeAt[k][1], 4, 50, 0x000000);
            Polygon(Main(), fading, k, kX0 + 240, kY0 + 60, 6, 45, 0x30A030);
            Place<CSpriteByFrame>(half, k, kX0 + 200, kY0 + 170)->SetBodyTransparency(128);
            Place<CSpriteByFrame>(fader, k, kX0 + 270, kY0 + 180);
        }
    }
    clients::RuffleResult Play(const fs::path& swf, int frames, int traces = -1)
    {
        clients::RuffleOptions options;
        options.frames = frames;
        options.traces = traces;
        options.screenshot = m_Folder / (swf.stem().string() + "-ruffle.png");
        return clients::RunRuffle(swf, options);
    }
};

// A square and a clip seen through a moving mask, a shape fading in, a clip at
// half transparency and a clip fading out, over three key frames with four
// in-betweens each: the captures of every frame held match the player's
// frames of the exported movie, key frames and in-betweens alike, and
// `render --movie` draws what the captures draw. Between key frames `render`
// shows the clip's fade as the player does.
TEST_F(MovieOutputs, FrameCapturesShowTheMovieAsThePlayerDoes)
{
    BuildMaskedMovie();
    const fs::path doc = Save("movie.zev");
    const fs::path swf = ExportSwf(doc);
    const fs::path frames = m_Folder / "frames";
    const ProgramRun captured = Pellwick({"export", doc.string(), "--frames", frames.string()});
    ASSERT_EQ(captured.exitCode, 0) << captured.err;

    // Key frames 1, 6 and 11 and in-betweens of both tweens.
    const std::vector<int> held{1, 3, 6, 8, 9, 11};
    const std::vector<render::Image> players = PlayerFrames(swf, held);
    ASSERT_EQ(players.size(), held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        const int frame = held[i];
        SCOPED_TRACE("frame " + std::to_string(frame));
        const render::Image& player = players[i];
        const render::Image capture = Capture(frames, frame);
        EXPECT_GE(Psnr(capture, player), 25.0);
        EXPECT_TRUE(SamePixels(RenderMovie(doc, frame), capture));
        if (frame == 8 || frame == 9) {
            // The clip's fade between key frames, as the stage draws it.
            const fs::path rendered = m_Folder / ("render" + std::to_string(frame) + ".png");
            const ProgramRun run =
                Pellwick({"render", doc.string(), "--frame", std::to_string(frame), "-o", rendered.string()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_GE(Psnr(Read(rendered), player), 25.0);
        }
    }
}

// The animated GIF and the MP4 video of the same movie: the frames
// ImageMagick and ffmpeg read from them, key frames and in-betweens, are
// those `render --movie` draws (the mask applied, the see-through clip and
// the fades blended), and ffprobe counts every frame.
TEST_F(MovieOutputs, GifAndVideoShowTheMaskAndTheTransparency)
{
    for (const char* program : {"/usr/bin/ffmpeg", "/usr/bin/ffprobe", "/usr/bin/convert"})
        if (!fs::exists(program))
            PELLWICK_CLIENT_MISSING(program << " is not installed");
    BuildMaskedMovie();
    const fs::path doc = Save("movie.zev");
    const fs::path gif = m_Folder / "movie.gif", mp4 = m_Folder / "movie.mp4";
    for (const auto& [option, out] : {std::pair{"--gif", gif}, {"--mp4", mp4}}) {
        const ProgramRun run = Pellwick({"export", doc.string(), option, out.string()});
        ASSERT_EQ(run.exitCode, 0) << option << run.err;
    }
    const ProgramRun probe = RunProgram("/usr/bin/ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                             "-show_entries", "stream=nb_read_frames", "-of",
                                                             "csv=p=0", mp4.string()});
    EXPECT_EQ(probe.out, "11\n") << probe.err;
    const ProgramRun frames =
        RunProgram("/usr/bin/convert", {gif.string(), "-coalesce", (m_Folder / "gif-%d.png").string()});
    ASSERT_EQ(frames.exitCode, 0) << frames.err;
    EXPECT_TRUE(fs::exists(m_Folder / "gif-10.png") && !fs::exists(m_Folder / "gif-11.png"));
    for (int frame : {1, 3, 6, 8, 9, 11}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const render::Image drawn = RenderMovie(doc, frame);
        const double fromGif = Psnr(Read(m_Folder / ("gif-" + std::to_string(frame - 1) + ".png")), drawn);
        EXPECT_GE(fromGif, 25.0);
        const fs::path decoded = m_Folder / ("mp4-" + std::to_string(frame) + ".png");
        const ProgramRun run = RunProgram("/usr/bin/ffmpeg", {"-v", "error", "-i", mp4.string(), "-vf",
                                                              "select=eq(n\\," + std::to_string(frame - 1) + ")",
                                                              "-frames:v", "1", "-y", decoded.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const double fromVideo = Psnr(Read(decoded), drawn);
        EXPECT_GE(fromVideo, 25.0);
        std::printf("frame %d: GIF %.1f dB, MP4 %.1f dB\n", frame, fromGif, fromVideo);
        std::fflush(stdout);  // before the next program starts
    }
}

// Two clips, each holding a text, a symbol instance and a picture: one has
// a mask of its own over them, the other lies under a mask of the main
// timeline that moves. Saved, reopened by the command and exported,
// `render --movie` and the frame captures cut all three as the player does,
// at the key frame and between key frames.
TEST_F(MovieOutputs, MasksCutTextsSymbolsAndPicturesInClips)
{
    ASSERT_TRUE(kFontsPinned);
    m_Doc.GetKeyFrame(0)->SetTweensRaw(2);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 60, 40, false));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            picture.pixels[static_cast<std::size_t>(y) * 60 + x] =
                0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 6) << 8 | 0x40;
    const fs::path png = m_Folder / "stripes.png";
    ASSERT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);

    // The clip's own objects around its origin, levels 1 to 3, a mask at
    // level 4 over them when `ownMask`.
    auto fill = [&](CShapeSprite* clip, bool ownMask) {
        CZevMovie& movie = *clip->GetMovie();
        CZevMovie* current = m_Doc.m_CurrentMovie;
        m_Doc.m_CurrentMovie = &movie;
        auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
        movie.AddShapeFont(font);
        platform::LOGFONT described = DescribeForOutlines(*font);
        ASSERT_EQ(BuildGlyphs(described, *font, "MASK", 0), 1);
        auto* text = new CShapeText("MASK", "MASK", font, 40, 0);
        text->m_Visible = 1;
        text->m_Level = 1;
        movie.AddShapeParent(text);
        auto* placed = new CTextByFrame;
        placed->SetShape(text);
        placed->m_X = -60;
        placed->m_Y = 0;
        movie.GetKeyFrame(0)->AddShape(placed);
        NSidedShape* star = Definition(movie, "star");
        NSidedByFrame* outline = Polygon(movie, star, 0, 30, 30, 5, 35, 0x2080E0);
        int ask = 1, answer = 0;
        ShapeByFrame* instance = outline->BuildSymbolInstance(ask, answer);
        ASSERT_NE(instance, nullptr);
        CTypedPtrArray<ShapeByFrame>& shapes = movie.GetKeyFrame(0)->Shapes();
        shapes.SetAt(shapes.Find(outline), instance);
        delete outline;
        instance->GetShape()->m_Level = 2;
        CShapeBitmap* bitmap = movie.GetBitmapForFile(png.string());
        ASSERT_NE(bitmap, nullptr) << m_Messages.LastText();
        NSidedShape* framed = Definition(movie, "picture");
        framed->m_Level = 3;
        framed->SetFillBitmap(bitmap);
        auto* rectangle = new NSidedByFrame(framed, 0xFFFFFF, 0, 0, 1);
        for (auto [x, y] : {std::pair{-40.0f, 0.0f}, {20.0f, 0.0f}, {20.0f, 40.0f}, {-40.0f, 40.0f}})
            rectangle->AddLineVertex(x, y, 0);
        rectangle->SetFillBitmapX(-40);
        rectangle->SetFillBitmapY(0);
        movie.GetKeyFrame(0)->AddShape(rectangle);
        if (ownMask) {
            NSidedShape* window = Definition(movie, "window");
            window->m_Level = 4;
            window->SetIsMask(1);
            window->SetMaskDepth(3);
            Polygon(movie, window, 0, -5, 0, 12, 45, 0x000000);
        }
        m_Doc.m_CurrentMovie = current;
    };
    CShapeSprite* masking = AddClip(Main(), "Masking", {0});
    masking->m_Level = 1;
    fill(masking, true);
    for (int k = 0; k < 2; ++k)
        Place<CSpriteByFrame>(masking, k, kX0 + 85, kY0 + 120);
    CShapeSprite* covered = AddClip(Main(), "Covered", {0});
    covered->m_Level = 2;
    fill(covered, false);
    for (int k = 0; k < 2; ++k)
        Place<CSpriteByFrame>(covered, k, kX0 + 235, kY0 + 120);
    NSidedShape* hole = Definition(Main(), "hole");
    hole->m_Level = 3;
    hole->SetIsMask(1);
    hole->SetMaskDepth(1);
    Polygon(Main(), hole, 0, kX0 + 230, kY0 + 120, 12, 45, 0x000000);
    Polygon(Main(), hole, 1, kX0 + 250, kY0 + 100, 12, 45, 0x000000);

    const fs::path doc = Save("clips.zev");
    const std::vector<int> held{1, 2};
    const std::vector<render::Image> players = PlayerFrames(ExportSwf(doc), held);
    ASSERT_EQ(players.size(), held.size());
    const fs::path frames = m_Folder / "frames";
    const ProgramRun run = Pellwick({"export", doc.string(), "--frames", frames.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(held[i]));
        EXPECT_GE(Psnr(RenderMovie(doc, held[i]), players[i]), 25.0);
        EXPECT_GE(Psnr(Capture(frames, held[i]), players[i]), 25.0);
    }
}

// A clip's own mask on the stage of the editor: `render` (the stage as the
// editor draws a key frame) cuts the clip's square by it as the player does,
// and the mask shape itself is not drawn.
TEST_F(MovieOutputs, TheStageShowsAClipCutByItsOwnMask)
{
    CShapeSprite* clip = AddClip(Main(), "Windowed", {0});
    clip->m_Level = 1;
    CZevMovie& inner = *clip->GetMovie();
    NSidedShape* square = Definition(inner, "square");
    square->m_Level = 1;
    Polygon(inner, square, 0, 0, 0, 4, 90, 0x2030D0);
    NSidedShape* window = Definition(inner, "window");
    window->m_Level = 2;
    window->SetIsMask(1);
    window->SetMaskDepth(1);
    Polygon(inner, window, 0, 30, 30, 4, 50, 0x000000);
    Place<CSpriteByFrame>(clip, 0, kX0 + 160, kY0 + 120);
    const fs::path doc = Save("windowed.zev");
    const std::vector<render::Image> players = PlayerFrames(ExportSwf(doc), {1});
    ASSERT_EQ(players.size(), 1u);
    const fs::path rendered = m_Folder / "windowed-stage.png";
    const ProgramRun run = Pellwick({"render", doc.string(), "-o", rendered.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const render::Image stage = Read(rendered);
    EXPECT_GE(Psnr(stage, players[0]), 25.0);
    // Where the mask lies over the square, the square shows, not the mask.
    ASSERT_GT(stage.width, 0);
    const std::uint32_t middle = stage.pixels[static_cast<std::size_t>(120 + 30) * stage.width + 160 + 30];
    EXPECT_NE(middle & 0xFFFFFFu, 0u) << "the mask is drawn black";
}

// Masks fill by the non-zero rule, shapes by even-odd, as in the player: a
// 24-sided mask moving and growing winds twice round its middle between key
// frames (its points are matched off by some) and cuts no hole there, a
// 24-sided shape morphing the same way shows the player's hole, and a
// five-pointed star drawn with crossing sides masks its middle at a key
// frame.
TEST_F(MovieOutputs, MasksFillByTheNonZeroRule)
{
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    NSidedShape* under = Definition(Main(), "under");
    under->m_Level = 1;
    NSidedShape* hole = Definition(Main(), "hole");
    hole->m_Level = 2;
    hole->SetIsMask(1);
    hole->SetMaskDepth(1);
    for (int k = 0; k < 2; ++k)
        Polygon(Main(), under, k, kX0 + 160, kY0 + 120, 4, 150, 0x2030D0);
    Polygon(Main(), hole, 0, kX0 + 90, kY0 + 90, 24, 50, 0x000000);
    Polygon(Main(), hole, 1, kX0 + 200, kY0 + 140, 24, 70, 0x000000);
    NSidedShape* disc = Definition(Main(), "disc");
    disc->m_Level = 3;
    Polygon(Main(), disc, 0, kX0 + 250, kY0 + 60, 24, 30, 0x30A030);
    Polygon(Main(), disc, 1, kX0 + 60, kY0 + 190, 24, 40, 0x30A030);
    NSidedShape* field = Definition(Main(), "field");
    field->m_Level = 4;
    NSidedShape* star = Definition(Main(), "star");
    star->m_Level = 5;
    star->SetIsMask(1);
    star->SetMaskDepth(1);
    for (int k = 0; k < 2; ++k) {
        Polygon(Main(), field, k, kX0 + 260, kY0 + 180, 4, 60, 0xC08020);
        // Five points joined every second one: the middle is wound twice.
        NSidedByFrame* crossing = Polygon(Main(), star, k, kX0 + 260, kY0 + 180, 0);
        for (int i = 0; i < 5; ++i) {
            const float a = 6.2831853f * static_cast<float>(i * 2) / 5.0f;
            crossing->AddLineVertex(kX0 + 260 + 40 * std::cos(a), kY0 + 180 + 40 * std::sin(a), 0);
        }
    }
    const fs::path doc = Save("round.zev");
    const std::vector<int> held{1, 2, 3, 4, 5};
    const std::vector<render::Image> players = PlayerFrames(ExportSwf(doc), held);
    ASSERT_EQ(players.size(), held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(held[i]));
        EXPECT_GE(Psnr(RenderMovie(doc, held[i]), players[i]), 25.0);
    }
}

// A shape with a drop shadow: the placement leaves out the filter it cannot
// write yet, so the player reads the movie and shows the shape.
TEST_F(MovieOutputs, AShapeWithADropShadowPlays)
{
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    NSidedShape* shaded = Definition(Main(), "shaded");
    const HeldKind* shadow = FindHeldKind("$dsf$");
    ASSERT_NE(shadow, nullptr);
    shaded->AddFilterEffectV8(new CHeldEffect(*shadow));
    Polygon(Main(), shaded, 0, kX0 + 160, kY0 + 120, 4, 80, 0x2030D0);
    const fs::path swf = ExportSwf(Save("shadow.zev"));
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const clients::RuffleResult played = Play(swf, 2);
    ASSERT_TRUE(played.ok) << played.report;
    const render::Image stage = Read(played.screenshot);
    ASSERT_EQ(stage.width, kWidth);
    // The shape's red (0xD03020 as the stage stores it) fills the middle.
    EXPECT_EQ(stage.At(kWidth / 2, kHeight / 2) & 0xFFFFFF, 0xD03020u);
}

// Set Dynamic Text of a player 6 movie sets the field's variable: the field
// shows the text the action gave.
TEST_F(MovieOutputs, SetDynamicTextChangesTheFieldThroughItsVariable)
{
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.m_SwfVersion = 6;
    auto* field = new CTextField("notes");
    field->m_Visible = 1;
    field->m_VariableName = "notesText";
    Main().AddShapeParent(field);
    for (int k = 0; k < 2; ++k) {
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        record->m_X = kX0 + 20;
        record->m_Y = kY0 + 20;
        record->SetBoxWidth(200);
        record->SetBoxHeight(40);
        m_Doc.GetKeyFrame(k)->AddShape(record);
    }
    auto* set = new CSetDynamicText;
    set->m_strTextObject = "notes";
    set->m_strVariableName = "notesText";
    set->m_strText = "changed";
    m_Doc.GetKeyFrame(0)->AddAction(set);
    m_Doc.GetKeyFrame(1)->AddAction(new CActionScripting("trace(notesText);\r\ntrace(notes.text);\r\nstop();"));
    const fs::path swf = ExportSwf(Save("dynamic.zev"));
    const clients::RuffleResult played = Play(swf, 4, 2);
    ASSERT_TRUE(played.ok) << played.report;
    EXPECT_EQ(played.traces, (std::vector<std::string>{"changed", "changed"})) << played.report;
}

// The component library's clips go out only with a movie that places a
// component: a plain movie has no clip and no asset table, in ActionScript
// 1/2 and 3 alike; a movie with a push button carries them and plays.
TEST_F(MovieOutputs, ComponentClipsOnlyWithComponents)
{
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    Polygon(Main(), Definition(Main(), "square"), 0, kX0 + 160, kY0 + 120, 4, 60, 0x2030D0);
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("trace(\"playing\");\r\nstop();"));
    for (int version : {6, 9}) {
        SCOPED_TRACE("version " + std::to_string(version));
        m_Doc.m_SwfVersion = version;
        const fs::path swf = ExportSwf(Save("plain" + std::to_string(version) + ".zev"));
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        const std::vector<std::string> types = clients::TagTypes(parsed);
        EXPECT_EQ(Count(types, "DefineSprite"), 0);
        EXPECT_EQ(Count(types, "ExportAssets"), 0);
        const clients::RuffleResult played = Play(swf, 3, 1);
        ASSERT_TRUE(played.ok) << played.report;
        EXPECT_EQ(played.traces, (std::vector<std::string>{"playing"})) << played.report;
    }

    m_Doc.m_SwfVersion = 6;
    auto* button = new CShapePushButton("Go");
    button->m_Visible = 1;
    Main().AddShapeParent(button);
    Place<CPushButtonByFrame>(button, 0, kX0 + 40, kY0 + 40);
    const fs::path swf = ExportSwf(Save("button.zev"));
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::vector<std::string> types = clients::TagTypes(parsed);
    EXPECT_GT(Count(types, "DefineSprite"), 0);
    EXPECT_EQ(Count(types, "ExportAssets"), 1);
    const clients::RuffleResult played = Play(swf, 3, 1);
    ASSERT_TRUE(played.ok) << played.report;
    EXPECT_EQ(played.traces, (std::vector<std::string>{"playing"})) << played.report;
}
