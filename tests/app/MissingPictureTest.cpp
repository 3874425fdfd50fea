// A document whose picture file was moved, opened in the main window: the
// "Cannot Find File" dialog asks for it, the file chosen there is drawn, and
// a skipped one leaves the shape filled solid. The slide pictures and
// play-list files of a document are asked for the same way.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "filenotices.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "ui/dialogs/FileDialog.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class MissingPictureTest : public AppTest {
protected:
    MissingPictureTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
        fs::create_directories(scratch.Path() / "doc");
        fs::create_directories(scratch.Path() / "moved");
        fs::copy_file(data / "picture-fill.zev", document_);
        fs::copy_file(data / "picture-fill.png", moved_);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~MissingPictureTest() override
    {
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }
    CShapeBitmap* Picture() const { return doc.GetMovie()->m_ShapeBitmaps.GetAt(0); }
    // The stage pixel inside the filled rectangle, as the stage draws it.
    COLORREF DrawnInside()
    {
        CHeadlessStageView view(200, 150);
        CStageDrawSettings& s = view.Settings();
        s.movieWidth = 200;
        s.movieHeight = 150;
        const IntPoint stage = view.StageTopLeft();
        DrawTimelineFrame(view, *doc.GetMovie(), 0, 0, IntPoint{-stage.x, -stage.y}, 1.0f);
        return view.GetDibSurface().GetPixel(35, 25);
    }
    static int Blue(COLORREF c) { return static_cast<int>(c >> 16 & 0xFF); }

    fs::path cwd_ = fs::current_path();
    fs::path document_ = scratch.Path() / "doc" / "picture-fill.zev";
    fs::path moved_ = scratch.Path() / "moved" / "picture-fill.png";
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(MissingPictureTest, TheFileChosenInTheDialogIsDrawnAndItsFolderSearchedFirst)
{
    std::string message;
    std::string shownPath;
    LRESULT lookHereFirst = 0;
    DialogDriver driver;
    driver.ExpectDialog(IDD_CANT_FIND_FILE, std::vector<DialogDriver::Script>{
        [&](HWND dialog) {
            message = GetWindowText(GetDlgItem(dialog, IDC_CANT_FIND_MESSAGE));
            lookHereFirst = SendMessage(GetDlgItem(dialog, IDC_LOOK_HERE_FIRST), BM_GETCHECK, 0, 0);
            ClickButton(GetDlgItem(dialog, IDC_CANT_FIND_BROWSE));
        },
        [&shownPath](HWND dialog) {
            shownPath = GetWindowText(GetDlgItem(dialog, IDC_CANT_FIND_PATH));
            ClickButton(GetDlgItem(dialog, IDOK));
        }});
    driver.ExpectDialog(0, [this](HWND chooser) {
        SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), moved_.string());
        ClickButton(GetDlgItem(chooser, IDOK));
    });
    ASSERT_TRUE(frame.OpenDocumentFile(document_.string()));
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    EXPECT_EQ(message.rfind("Can't find image file  ", 0), 0u) << message;
    EXPECT_EQ(lookHereFirst, 1);  // on for a freshly opened document
    // The user reads the paths as the file system has them; the document
    // keeps its own form, relative to its folder.
    EXPECT_EQ(message, "Can't find image file  " + document_.parent_path().string() + "/picture-fill.png");
    EXPECT_EQ(shownPath, "../moved/picture-fill.png");
    EXPECT_EQ(Picture()->GetFileName(), "..\\moved\\picture-fill.png");
    EXPECT_FALSE(Picture()->m_LoadFailed);
    EXPECT_EQ(Blue(DrawnInside()), 0x40);  // the picture's blue, not the solid red
    // The check box made the chosen folder the place to look next time.
    std::string found;
    EXPECT_TRUE(doc.FindInAlternateFolder("C:\\elsewhere\\picture-fill.png", found));
    EXPECT_EQ(found, "..\\moved\\picture-fill.png");
}

TEST_F(MissingPictureTest, SkippingMarksThePictureMissingAndTheShapeFillsSolid)
{
    DialogDriver driver;
    driver.ExpectDialog(IDD_CANT_FIND_FILE, [](HWND dialog) {
        ClickButton(GetDlgItem(dialog, IDC_LOOK_HERE_FIRST));
        ClickButton(GetDlgItem(dialog, IDCANCEL));
    });
    ASSERT_TRUE(frame.OpenDocumentFile(document_.string()));
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_TRUE(Picture()->m_LoadFailed);
    // The check box reaches the document at once, even on Skip.
    EXPECT_EQ(doc.m_LookInAlternateFirst, 0);
    EXPECT_EQ(Picture()->GetFileName(), "picture-fill.png");
    // Drawn without asking again, solid.
    EXPECT_EQ(DrawnInside() & 0xFFFFFF, 0x0000FFu);
    EXPECT_TRUE(driver.Failures().empty());
}

TEST_F(MissingPictureTest, OkWithoutAChosenFileIsASkip)
{
    DialogDriver driver;
    driver.ExpectDialog(IDD_CANT_FIND_FILE, [](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); });
    ASSERT_TRUE(frame.OpenDocumentFile(document_.string()));
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_TRUE(Picture()->m_LoadFailed);
    std::string found;
    EXPECT_FALSE(doc.FindInAlternateFolder("picture-fill.png", found));
}

// A document whose slide picture and play-list file were moved: the slide's
// picture is asked for as the document opens, and the folder chosen there is
// where the play-list file is then found, unasked. Saved and opened again,
// a play-list file gone from there too is asked for once and, skipped, marks
// its item.
class MissingMediaTest : public AppTest {
protected:
    MissingMediaTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
        fs::create_directories(scratch.Path() / "doc");
        fs::create_directories(scratch.Path() / "moved");
        fs::copy_file(data / "every-component.zev", document_);
        fs::copy_file(data / "pics" / "one.png", scratch.Path() / "moved" / "one.png");
        fs::copy_file(data / "pics" / "slide.jpg", scratch.Path() / "moved" / "slide.jpg");
        fs::copy_file(data / "media" / "intro.mp4", scratch.Path() / "moved" / "intro.mp4");
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~MissingMediaTest() override { app.SetMainFrame(nullptr); }
    template <class T>
    T* First() const
    {
        for (int i = 0; i < doc.GetMovie()->GetShapeParentCount(); ++i)
            if (auto* found = dynamic_cast<T*>(doc.GetMovie()->GetShapeParent(i)))
                return found;
        return nullptr;
    }

    fs::path document_ = scratch.Path() / "doc" / "every.zev";
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(MissingMediaTest, TheFolderChosenForAPictureServesThePlayListAndASkippedFileMarksItsItem)
{
    std::string message;
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_CANT_FIND_FILE, std::vector<DialogDriver::Script>{
            [&](HWND dialog) {
                message = GetWindowText(GetDlgItem(dialog, IDC_CANT_FIND_MESSAGE));
                ClickButton(GetDlgItem(dialog, IDC_CANT_FIND_BROWSE));
            },
            [](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); }});
        driver.ExpectDialog(0, [this](HWND chooser) {
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), (scratch.Path() / "moved" / "one.png").string());
            ClickButton(GetDlgItem(chooser, IDOK));
        });
        ASSERT_TRUE(frame.OpenDocumentFile(document_.string()));
        ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(message.rfind("Can't find image file  ", 0), 0u) << message;
    EXPECT_NE(message.find("one.png"), std::string::npos) << message;
    auto* show = First<CShapeSlideShow>();
    auto* player = First<CShapeMediaPlayer>();
    ASSERT_TRUE(show && player && player->GetPlayItemCount() == 1 && !show->m_Slides.empty());
    EXPECT_EQ(show->m_Slides[0]->GetImageFile(), "..\\moved\\one.png");
    EXPECT_EQ(show->m_Slides[0]->m_ImageMissing, 0);
    EXPECT_EQ(player->GetPlayItem(0)->GetFile(), "..\\moved\\intro.mp4");
    EXPECT_EQ(player->GetPlayItem(0)->m_FileMissing, 0);

    ASSERT_EQ(doc.OnSaveDocument(document_), 1);
    fs::remove(scratch.Path() / "moved" / "intro.mp4");
    std::string asked;
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_CANT_FIND_FILE, [&](HWND dialog) {
            asked = GetWindowText(GetDlgItem(dialog, IDC_CANT_FIND_MESSAGE));
            ClickButton(GetDlgItem(dialog, IDCANCEL));
        });
        ASSERT_TRUE(frame.OpenDocumentFile(document_.string()));
        ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(asked.rfind("Can't find media file  ", 0), 0u) << asked;
    EXPECT_NE(asked.find("intro.mp4"), std::string::npos) << asked;
    show = First<CShapeSlideShow>();
    player = First<CShapeMediaPlayer>();
    ASSERT_TRUE(show && player && player->GetPlayItemCount() == 1 && !show->m_Slides.empty());
    EXPECT_EQ(show->m_Slides[0]->m_ImageMissing, 0);
    EXPECT_EQ(player->GetPlayItem(0)->m_FileMissing, 1);
    EXPECT_EQ(player->GetPlayItem(0)->GetFile(), "..\\moved\\intro.mp4") << "a skipped file keeps its path";
}

}  // namespace
