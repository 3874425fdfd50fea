// The rich edit: RTF streamed in (in blocks, in order), the text and its
// colours shown, plain text streamed out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ui/Backend.h"
#include "ui/Paint.h"
#include "ui/controls/RichEditCtrl.h"

using namespace platform;
using namespace ui;

namespace {

// The header the script library's preview puts before its text.
const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Shell Dlg;}}"
    "{\\colortbl ;\\red128\\green0\\blue0;}{\\*\\generator Msftedit 5.41.15.1507;}"
    "\\viewkind4\\uc1\\pard\\f0\\fs16 ";

TEST(RichText, ReadsTheTextTheColoursAndTheEscapes)
{
    struct Case {
        std::string body;
        std::string text;
    };
    const Case cases[] = {
        {"gotoAndPlay(\\cf1 12\\cf0 );", "gotoAndPlay(12);"},
        {"if (a) \\{\\par  b = \"c:\\\\d\";\\par \\}", "if (a) {\r\n b = \"c:\\d\";\r\n}"},
        {"caf\\'e9 \\b bold\\b0  end", "caf\xe9 bold end"},
        {"{\\*\\unknown hidden}shown\\tab x", "shown\tx"},
    };
    for (const Case& c : cases) {
        const RichText read = ParseRtf(kHeader + c.body + "}");
        EXPECT_EQ(read.text, c.text) << c.body;
    }

    const RichText read = ParseRtf(kHeader + "x = \\cf1 42\\cf0 ;}");
    ASSERT_EQ(read.runs.size(), 3u);
    EXPECT_TRUE(read.runs[0].automatic);
    EXPECT_EQ(read.runs[0].halfPoints, 16);
    EXPECT_EQ(read.runs[1].start, 4u);
    EXPECT_FALSE(read.runs[1].automatic);
    EXPECT_EQ(read.runs[1].colour, RGB(128, 0, 0));
    EXPECT_EQ(read.runs[2].start, 6u);
    EXPECT_TRUE(read.runs[2].automatic);

    const RichText bold = ParseRtf("{\\rtf1 a\\b b\\b0 c}");
    ASSERT_EQ(bold.runs.size(), 3u);
    EXPECT_TRUE(bold.runs[1].bold);
    EXPECT_FALSE(bold.runs[2].bold);
}

class RichEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{100, 100, 400, 200};
        parent_.Attach(CreateWindowEx(p));
        ASSERT_TRUE(edit_.CreateEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, RECT{0, 0, 300, 100},
                                   &parent_, 1000));
    }
    void TearDown() override
    {
        edit_.DestroyWindow();
        parent_.Detach();
        ResetWindowLayer();
    }
    // How many pixels of the edit are near the colour.
    int Pixels(COLORREF colour)
    {
        CDibSurface s;
        EXPECT_TRUE(PaintWindow(parent_, s));
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x) {
                const COLORREF p = s.GetPixel(x, y);
                bool near = true;
                for (int shift : {0, 8, 16})
                    near = near && std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                            static_cast<int>((colour >> shift) & 0xFF)) < 24;
                n += near ? 1 : 0;
            }
        return n;
    }

    CWnd parent_;
    CAutoRichEditCtrl edit_;
};

TEST_F(RichEdit, StreamsInOverSeveralBlocksAndOutAsPlainText)
{
    // Longer than two blocks, every line numbered: a lost or repeated block shows.
    std::string body, expected;
    for (int i = 0; i < 1500; ++i) {
        body += "line " + std::to_string(i) + "\\par ";
        expected += "line " + std::to_string(i) + "\r\n";
    }
    const std::string rtf = kHeader + body + "}";
    ASSERT_GT(rtf.size(), 2u * CRichEditCtrl::kStreamBlock);
    edit_.SetRtf(rtf);
    EXPECT_EQ(edit_.GetWindowText(), expected);
    std::string out;
    edit_.GetText(out);
    EXPECT_EQ(out, expected);

    // An empty string leaves it empty.
    edit_.SetRtf("");
    EXPECT_EQ(edit_.GetWindowText(), "");
    edit_.GetText(out);
    EXPECT_EQ(out, "");

    // A callback's error ends the stream and keeps what was shown.
    edit_.SetRtf(kHeader + "kept}");
    EDITSTREAM failing;
    failing.callback = [](char*, long, long* done) {
        *done = 0;
        return 5L;
    };
    EXPECT_EQ(edit_.SendMessage(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&failing)), 0);
    EXPECT_EQ(failing.error, 5);
    EXPECT_EQ(edit_.GetWindowText(), "kept");
}

TEST_F(RichEdit, ShowsTheColouredValuesUntilTheTextIsChanged)
{
    const COLORREF darkRed = RGB(128, 0, 0);
    edit_.SetRtf(kHeader + "play(\\cf1 MMMMMMMM\\cf0 );}");
    const int red = Pixels(darkRed);
    EXPECT_GT(red, 20);
    // The same text without colours draws no dark red.
    edit_.SetRtf(kHeader + "play(MMMMMMMM);}");
    EXPECT_EQ(Pixels(darkRed), 0);
    EXPECT_EQ(edit_.RunAt(6).automatic, true);

    // Typed over, the formatting no longer fits the text and is dropped.
    edit_.SetRtf(kHeader + "play(\\cf1 MMMMMMMM\\cf0 );}");
    EXPECT_FALSE(edit_.RunAt(6).automatic);
    edit_.SetWindowText("other(MMMMMMMM);");
    EXPECT_TRUE(edit_.RunAt(6).automatic);
    EXPECT_EQ(Pixels(darkRed), 0);
}

}  // namespace
