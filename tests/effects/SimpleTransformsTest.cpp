// The built-in transforms: their factors at moments of an object's life,
// their records, and their copies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/effect/EffectFactory.h"
#include "model/effect/SimpleTransforms.h"
#include "platform/Messages.h"

namespace {

std::unique_ptr<CEffect> Make(const char* tag)
{
    return std::unique_ptr<CEffect>(CreateEffectForTag(tag));
}

// One colour component after the effect's fade at the moment.
int Faded(const CEffect& e, int k, int s, int K, int S, int c = 0)
{
    int a = c, b = c;
    e.ApplyFade(k, s, K, S, a, b);
    EXPECT_EQ(a, b);
    return a;
}

float Scaled(const CEffect& e, int k, int s, int K, int S)
{
    float f = 1.0f;
    e.ApplyScale(k, s, K, S, f);
    return f;
}

TEST(SimpleTransforms, TransitionsFollowTheirProgress)
{
    auto fadeIn = Make("$fai$"), fadeOut = Make("$fao$"), grow = Make("$exp$"), shrink = Make("$shr$");
    auto zoomIn = Make("$zi$"), zoomOut = Make("$zo$");
    for (CEffect* e : {fadeIn.get(), fadeOut.get(), grow.get(), shrink.get(), zoomIn.get(), zoomOut.get()})
        e->SetKeyFrameCount(4);
    const struct {
        const CEffect* effect;
        int k, s, K, S;
        int component;  // -1: a scale case
        float expected;
    } cases[] = {
        // Fade in over 4 key frames: t = 0, 0.25, 0.5, 0.75, then unchanged.
        {fadeIn.get(), 0, 0, 10, 0, 0, 255},
        {fadeIn.get(), 1, 0, 10, 0, 0, 191},
        {fadeIn.get(), 2, 0, 10, 0, 100, 177},
        {fadeIn.get(), 3, 0, 10, 0, 0, 63},
        {fadeIn.get(), 4, 0, 10, 0, 0, 0},
        // In between: key 1, sub-frame 2 of 3 gives t = (2 + 4) / 16.
        {fadeIn.get(), 1, 2, 10, 3, 0, 159},
        // A sub-frame past the last counts into the next key frame.
        {fadeIn.get(), 0, 4, 10, 3, 0, 191},
        // Fade out over the last 4 of 10 key frames.
        {fadeOut.get(), 5, 0, 10, 0, 0, 0},
        {fadeOut.get(), 6, 0, 10, 0, 0, 63},
        {fadeOut.get(), 9, 0, 10, 0, 0, 255},
        // Grow from 5 % and shrink to it; zoom from and to 5 times.
        {grow.get(), 0, 0, 10, 0, -1, 0.05f},
        {grow.get(), 2, 0, 10, 0, -1, 0.525f},
        {grow.get(), 4, 0, 10, 0, -1, 1.0f},
        {shrink.get(), 8, 0, 10, 0, -1, 0.2875f},
        {zoomIn.get(), 2, 0, 10, 0, -1, 3.0f},
        {zoomIn.get(), 1, 1, 10, 1, -1, 3.5f},
        {zoomOut.get(), 9, 0, 10, 0, -1, 5.0f},
        {zoomOut.get(), 5, 0, 10, 0, -1, 1.0f},
        // Fades leave the scale and the others the colours.
        {fadeIn.get(), 0, 0, 10, 0, -1, 1.0f},
        {grow.get(), 0, 0, 10, 0, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.effect->GetRuntimeClass()) + " k=" + std::to_string(c.k) + " s=" +
                     std::to_string(c.s));
        if (c.component >= 0)
            EXPECT_EQ(Faded(*c.effect, c.k, c.s, c.K, c.S, c.component), static_cast<int>(c.expected));
        else
            EXPECT_NEAR(Scaled(*c.effect, c.k, c.s, c.K, c.S), c.expected, 1e-5);
    }
    // A count of no frames read from a damaged file shows nothing.
    fadeIn->SetKeyFrameCount(0);
    EXPECT_EQ(Faded(*fadeIn, 0, 0, 10, 0, 9), 9);
}

TEST(SimpleTransforms, SpinSqueezesOneAxisAndRotateTurns)
{
    auto spin = Make("$se$");
    float x = 1.0f, y = 1.0f;
    EXPECT_EQ(spin->ApplyXScale(1, 0, 10, 0, x), 1);
    EXPECT_EQ(spin->ApplyYScale(1, 0, 10, 0, y), 0);
    EXPECT_NEAR(x, 0.0f, 1e-6);
    EXPECT_EQ(y, 1.0f);
    x = 1.0f;
    spin->ApplyXScale(2, 0, 10, 0, x);
    EXPECT_NEAR(x, -1.0f, 1e-6);  // mirrored
    // Half way between key frames 0 and 1 with one sub-frame: 45 degrees.
    x = 1.0f;
    spin->ApplyXScale(0, 1, 10, 1, x);
    EXPECT_NEAR(x, std::sqrt(0.5f), 1e-6);
    spin->SetDirection(1);
    y = 1.0f;
    EXPECT_EQ(spin->ApplyYScale(1, 0, 10, 0, y), 1);
    EXPECT_NEAR(y, 0.0f, 1e-6);

    // Rotate during the last 4 of 10 key frames only, 30 degrees a frame.
    auto rotate = Make("$re$");
    rotate->SetDegrees(30);
    rotate->SetAllFramesFlag(0);
    rotate->SetFinalFramesFlag(1);
    rotate->SetFinalFrameCount(4);
    const struct {
        int k;
        float sine;
    } frames[] = {{5, 7.0f}, {6, 0.0f}, {7, -0.5f}, {9, -1.0f}};
    for (const auto& f : frames) {
        float sine = 7.0f, negated = 7.0f, scale = 1.0f;
        EXPECT_EQ(rotate->GetRotateSkew0(f.k, 0, 10, 0, sine), 1);
        rotate->GetRotateSkew1(f.k, 0, 10, 0, negated);
        rotate->ApplyXScale(f.k, 0, 10, 0, scale);
        EXPECT_NEAR(sine, f.sine, 1e-6) << f.k;
        if (f.sine != 7.0f) {
            EXPECT_NEAR(negated, -f.sine, 1e-6) << f.k;
            EXPECT_NEAR(scale, std::sqrt(1.0f - f.sine * f.sine), 1e-6) << f.k;
        }
    }
    // Turning the other way flips the sine.
    rotate->SetDirection(1);
    float sine = 0.0f;
    rotate->GetRotateSkew0(7, 0, 10, 0, sine);
    EXPECT_NEAR(sine, 0.5f, 1e-6);
}

struct Read {
    std::unique_ptr<CEffect> effect;
    int ok = 0;
    std::string saved;
};

// Reads one record (class tag first) and writes it back.
Read ReadRecord(const std::string& text)
{
    CReadingState state;
    CRecordReader reader(std::string_view(text), state);
    std::string tag;
    reader.ReadLine(tag);
    Read r;
    r.effect = Make(tag.c_str());
    if (!r.effect)
        return r;
    r.ok = r.effect->Load(reader);
    std::ostringstream out;
    CWritingState writing;
    CRecordWriter writer(out, writing);
    if (r.ok)
        r.effect->Save(writer);
    r.saved = out.str();
    return r;
}

TEST(SimpleTransforms, RecordsAreWrittenBackAsRead)
{
    const char* records[] = {
        "$se$\r\n$di$\r\n1\r\n$de$\r\n30\r\n",
        "$re$\r\n$di$\r\n0\r\n$de$\r\n90\r\n$af$\r\n1\r\n$bif$\r\n1\r\n$bff$\r\n0\r\n$baf$\r\n0\r\n$if$\r\n3\r\n$ff$\r\n4\r\n",
        "$fai$\r\n$nk$\r\n2\r\n$af$\r\n0\r\n",
        "$fao$\r\n$nk$\r\n5\r\n$af$\r\n1\r\n",
        "$exp$\r\n$nk$\r\n3\r\n$af$\r\n1\r\n",
        "$shr$\r\n$nk$\r\n7\r\n$af$\r\n0\r\n",
        "$zi$\r\n$nk$\r\n3\r\n$af$\r\n1\r\n$zf$\r\n500\r\n",
        "$zo$\r\n$nk$\r\n2\r\n$af$\r\n0\r\n$zf$\r\n2000\r\n",
    };
    for (const char* record : records) {
        const Read r = ReadRecord(record);
        ASSERT_TRUE(r.effect) << record;
        EXPECT_EQ(r.ok, 1) << record;
        EXPECT_EQ(r.saved, record);
        // A clone is the same kind with the same settings.
        std::unique_ptr<CEffect> copy(r.effect->Clone());
        ASSERT_TRUE(copy);
        std::ostringstream out;
        CWritingState writing;
        CRecordWriter writer(out, writing);
        copy->Save(writer);
        EXPECT_EQ(out.str(), record);
        EXPECT_EQ(copy->GetDisplayName(), r.effect->GetDisplayName());
    }
}

TEST(SimpleTransforms, BadRecordsNameTheClassAndTag)
{
    platform::ScopedMessageRecorder messages;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"$se$\r\n$di$\r\n0\r\n$dx$\r\n9\r\n", "expected $de$ in CSpinRotateEffect"},
        {"$re$\r\n$di$\r\n0\r\n$de$\r\n9\r\n$af$\r\n1\r\n$bif$\r\n0\r\n$bff$\r\n0\r\n$baf$\r\n2\r\n",
            "bad value for $baf$ in CRotateEffect"},
        {"$fai$\r\n$nk$\r\n2\r\n$af$\r\n3\r\n", "bad value for $af$ in CSimpleTransition"},
        {"$fao$\r\n$n$\r\n2\r\n", "expected $nk$ in CSimpleTransition"},
        {"$zo$\r\n$nk$\r\n2\r\n$af$\r\n1\r\n$zz$\r\n5\r\n", "expected $zf$ in CZoom"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(ReadRecord(c.text).ok, 0) << c.message;
        ASSERT_FALSE(messages.shown.empty()) << c.message;
        EXPECT_EQ(messages.shown.back().text, c.message);
    }
}

TEST(SimpleTransforms, NamesAndSpinKeepsOnlyItsTurn)
{
    auto zoomIn = Make("$zi$");
    zoomIn->SetKeyFrameCount(3);
    EXPECT_EQ(zoomIn->GetDisplayName(), "Initial zoom in over3 key frames");
    EXPECT_EQ(zoomIn->GetTitle(), "Initial Zoom In");
    auto fadeOut = Make("$fao$");
    EXPECT_EQ(fadeOut->GetDisplayName(), "Final fade out over 2 key frames");
    EXPECT_EQ(fadeOut->GetShortName(), "final fade out");
    EXPECT_TRUE(fadeOut->AppliesAtEnd() && !fadeOut->AppliesAtStart());
    // A spin read back has the defaults of the fields it does not save.
    const Read spin = ReadRecord("$se$\r\n$di$\r\n0\r\n$de$\r\n45\r\n");
    EXPECT_EQ(spin.effect->GetAllFramesFlag(), 1);
    EXPECT_EQ(spin.effect->GetInitialFrameCount(), 4);
    EXPECT_EQ(spin.effect->GetFinalFrameCount(), 4);
    EXPECT_EQ(spin.effect->GetAddFramesIfNeeded(), 1);
    // The base's neutral answers.
    CEffect base;
    EXPECT_EQ(base.GetZoomPercent(), 300);
    EXPECT_EQ(base.GetDegrees(), 90);
    EXPECT_EQ(base.GetRequiredPlayerVersion(), 5);
}

}  // namespace
