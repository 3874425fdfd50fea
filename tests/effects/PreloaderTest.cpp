// The preloader kinds: their records, the settings they put into frame
// scripts and the variable block of the gradient bar.
#include <gtest/gtest.h>

#include <sstream>

#include "effects/Preloaders.h"
#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/effect/HeldEffect.h"
#include "platform/Messages.h"

namespace {

// Builds preloader effects in memory, then checks the record text they save, what loads back from
// it, and the text they put into scripts. Record and ReadBack are the two halves of a round trip:
// an effect becomes a string, and the string becomes a held record with its parts, then a new
// effect. Round trips are compared as record text, so a setting counts as kept when it is written
// out identically again.
std::string Record(const CEffect& effect)
{
    std::ostringstream text;
    CWritingState writing;
    CRecordWriter writer(text, writing);
    EXPECT_EQ(effect.Save(writer), 1);
    return text.str();
}

// The record read back as the document reader keeps it, then as its kind.
std::unique_ptr<CPreloaderEffect> ReadBack(const std::string& record, int version = kZevFormatVersion)
{
    // The version goes into the state before any reading, so that loading can depend on it; a test
    // passes 73 to read a record that lacks a later setting.
    CReadingState reading;
    reading.m_LoadedVersion = version;
    CRecordReader reader(std::string_view(record), reading);
    std::string tag;
    // Taking the tag line first picks the kind and leaves the reader at the body, where Load
    // begins.
    reader.ReadLine(tag);
    const HeldKind* kind = FindHeldKind(tag);
    if (!kind)
        return nullptr;
    CHeldEffect held(*kind);
    if (!held.Load(reader))
        return nullptr;
    // What follows the main record is read as parts, each opened by its own tag. One unknown tag
    // or failed part makes the whole read return null.
    for (std::string line; reader.ReadLine(line);) {
        const HeldKind* part = FindHeldKind(line);
        if (!part)
            return nullptr;
        auto band = std::make_unique<CHeldRecord>(part->layout);
        if (!band->Load(reader))
            return nullptr;
        // The role from the part's tag tells the held effect where the band belongs; ownership
        // moves with it.
        held.TakePart(part->role, std::move(band));
    }
    return effects::PreloaderFromHeld(held);
}

// The colour has red in its low byte, position runs from 0 to 1, and transparency counts down from
// opaque at 0.
std::unique_ptr<CFilterGradientBand> Band(uint32_t color, float position, int transparency = 0)
{
    auto band = std::make_unique<CFilterGradientBand>();
    band->m_Color = color;
    band->m_Position = position;
    band->m_Transparency = transparency;
    return band;
}

}  // namespace

// Every kind, with settings away from its defaults, reads back as itself and
// writes the same record again.
TEST(Preloaders, RecordsReadBackAsTheirKind)
{
    auto text = std::make_unique<CTextPreloader>();
    text->m_Message = "Wait, it's coming";
    text->m_FontName = "DejaVu Sans";
    text->m_BarColor = static_cast<int>(0xFF123456u);
    text->m_HasBar = 0;
    auto bar = std::make_unique<CTolvanePreloader>();
    bar->m_DelayShowing = 250;
    bar->m_ProgressType = 2;
    // Two bands in one gradient and one in the other, so bands landing in the wrong gradient would
    // change the record.
    bar->AddFirstGradientBand(Band(0x353535, 0.0f));
    bar->AddFirstGradientBand(Band(0xFFFFFF, 1.0f, 40));
    bar->AddSecondGradientBand(Band(0xE0D0D0, 0.5f));
    auto file = std::make_unique<CZevFilePreloader>();
    file->m_FileName = "intro/loader.zev";
    file->m_Percent = 40;
    auto glow = std::make_unique<CGlowBarPreloader>();
    glow->m_Shadow = 0;
    auto lines = std::make_unique<CMovingLinesPreloader>();
    lines->m_LineColor = 0x102030;
    CUserDefinedPreloader user("MyLoader");
    // Borrowed pointers: the owners above must outlive the loop.
    const CEffect* kinds[] = {text.get(), bar.get(), file.get(), glow.get(), lines.get(), &user};
    for (const CEffect* kind : kinds) {
        const std::string record = Record(*kind);
        const auto back = ReadBack(record);
        ASSERT_TRUE(back) << record;
        EXPECT_STREQ(back->GetRuntimeClass(), kind->GetRuntimeClass());
        EXPECT_EQ(Record(*back), record);
        // Cloning the effect that was read back, not the original, checks both steps in a row.
        std::unique_ptr<CEffect> clone(back->Clone());
        ASSERT_TRUE(clone);
        EXPECT_EQ(Record(*clone), record);
        EXPECT_EQ(back->GetRequiredPlayerVersion(), kind == glow.get() || kind == lines.get() || kind == &user ? 9 : 6);
    }
}

TEST(Preloaders, AGradientBarOfAnOlderFileHasNoDelay)
{
    CTolvanePreloader bar;
    bar.m_DelayShowing = 900;
    std::string record = Record(bar);
    // Cuts from the delay's tag to the end of the record, so the 900 set above cannot be read.
    record.erase(record.find("$ds$"));
    const auto back = ReadBack(record, 73);
    ASSERT_TRUE(back);
    EXPECT_EQ(static_cast<CTolvanePreloader&>(*back).m_DelayShowing, 0);
}

TEST(Preloaders, ATagOutOfOrderIsRefusedByClass)
{
    platform::ScopedMessageRecorder messages;
    std::string record = Record(CGlowBarPreloader());
    // Both tags are four characters long, so only the tag itself differs.
    record.replace(record.find("$c2$"), 4, "$c9$");
    EXPECT_FALSE(ReadBack(record));
    EXPECT_NE(messages.LastText().find("expected $c2$ in CGlowBarPreloader"), std::string::npos) << messages.LastText();
}

TEST(Preloaders, SettingsGoWhereTheScriptAsksForThem)
{
    CGlowBarPreloader glow;
    glow.m_Shadow = 2;
    // One marker stands on its own line and one follows other text; both are replaced. The block
    // ends in a line break and the first marker's own break stays, which leaves an empty line.
    std::string script = "a\r\n// customize here\r\nb // customize here";
    glow.CustomizeFrameScript(script);
    const std::string block = "_pl_.bar_width = 100;\r\n_pl_.bar_height = 10;\r\n_pl_.line_color = 32768;\r\n"
                              "_pl_.fill_color = 49280;\r\n_pl_.glow_color = 65408;\r\n_pl_.shadow = false;\r\n";
    EXPECT_EQ(script, "a\r\n" + block + "\r\nb " + block);

    std::string plain = "no marker here";
    CMovingLinesPreloader().CustomizeFrameScript(plain);
    EXPECT_EQ(plain, "no marker here");

    CTextPreloader text;
    text.m_HasBar = 0;
    text.m_Message = "it's";
    std::string framed = "// customize here";
    text.CustomizeFrameScript(framed);
    // The quote is escaped; no line break after the format or the flag.
    EXPECT_EQ(framed.rfind("_pl_.text_message = 'it\\'s'; \r\n_pl_.text_format = new TextFormat('',10,0,0,0);"
                           "_pl_.has_progress_bar = false;_pl_.progress_bar_width = 80; \r\n",
                           0),
              0u)
        << framed;
}

TEST(Preloaders, TextValuesTravelAsWindowsColours)
{
    CTextPreloader text;
    TextPreloaderValues in;
    in.textColor = 0x00332211;  // blue 0x33, green 0x22, red 0x11
    in.barColor = 0x000000FF;
    in.message = "Loading";
    text.SetTextPreloaderValues(in);
    // The stored form is opaque ARGB: red 0x11, green 0x22 and blue 0x33 become 0xFF112233.
    // Reading back swaps the bytes again and drops the alpha.
    EXPECT_EQ(static_cast<uint32_t>(text.m_TextColor), 0xFF112233u);
    TextPreloaderValues out;
    text.GetTextPreloaderValues(out);
    EXPECT_EQ(out.textColor, 0x00332211u);
    EXPECT_EQ(out.barColor, 0x000000FFu);
}

TEST(Preloaders, TheGradientBarsVariables)
{
    CTolvanePreloader bar;
    bar.AddSecondGradientBand(Band(0x0000FF, 0.0f));           // red
    bar.AddSecondGradientBand(Band(0xFF0000, 1.0f, 55));       // blue, partly transparent
    std::string text;
    bar.WriteScriptVariables(text);
    EXPECT_NE(text.find("text_format = new TextFormat('Verdana',11,5592405,1);\r\n"), std::string::npos) << text;
    // Red 0x0000FF is written as 0xFF0000, or 16711680; transparency 55 gives alpha 255 - 55 =
    // 200; position 1.0 gives ratio 255.
    EXPECT_NE(text.find("os_fill_colors = [16711680,255];\r\nos_fill_alphas = [255,200];\r\nos_fill_ratios = [0,255];\r\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("is_fill_colors = [];\r\nis_fill_alphas = [];\r\nis_fill_ratios = [];\r\n"), std::string::npos);
    EXPECT_NE(text.find("delay_showing = 0;\r\n"), std::string::npos);
    std::string script = "// customize here";
    bar.CustomizeFrameScript(script);
    // The delay appears among the script variables but not in the customized frame script.
    EXPECT_EQ(script.find("delay_showing"), std::string::npos);
    EXPECT_EQ(script.rfind("_pl_.dx = 0;\r\n", 0), 0u);
}

// A number line without a number reads as 0, as the C library reads it.
TEST(Preloaders, ASettingThatIsNoNumberReadsAsZero)
{
    platform::ScopedMessageRecorder messages;
    CGlowBarPreloader bar;
    bar.m_Width = 300;
    std::string record = Record(bar);
    // The nine characters are the tag, its line break and "300"; the line count stays the same.
    record.replace(record.find("$dx$\r\n300"), 9, "$dx$\r\nwide");
    const auto back = ReadBack(record);
    ASSERT_TRUE(back) << messages.LastText();
    EXPECT_EQ(static_cast<CGlowBarPreloader&>(*back).m_Width, 0);
    // An untouched height shows that the reader kept its place after the bad line.
    EXPECT_EQ(static_cast<CGlowBarPreloader&>(*back).m_Height, CGlowBarPreloader().m_Height);
}
