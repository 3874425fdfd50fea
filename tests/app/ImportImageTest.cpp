// File > Import Image... in the main window: the picture chosen in the file
// dialog becomes a rectangle of its size filled with it, centred on the
// stage and selected, in the frames the user adds it to, as one undo step;
// kinds the style does not take and unreadable files add nothing.
#include "AppTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "addoptions.h"
#include "app/MainFrame.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "render/image/Image.h"
#include "resource.h"
#include "importdialogs.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/ImportDialogs.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

constexpr UINT kImportImage = 32979, kImportAnimatedGif = 6176, kImportFlv = 33195, kImport3D = 6177;

class ImportImageTest : public AppTest {
protected:
    ImportImageTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/picture-fill.png", picture_);
    }
    ~ImportImageTest() override
    {
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }
    // Runs the command and types `path` into its file dialog; `then` expects
    // the dialogs and messages that follow.
    void Import(const fs::path& path, const std::function<void(DialogDriver&)>& then = {})
    {
        DialogDriver driver;
        driver.ExpectDialog(0, [path](HWND chooser) {
            EXPECT_EQ(GetWindowText(chooser), "Import Image Graphic");
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), path.string());
            ClickButton(GetDlgItem(chooser, IDOK));
        });
        if (then)
            then(driver);
        frame.RunCommand(kImportImage);
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }
    int ShapeCount(int frameIndex) const
    {
        return static_cast<int>(doc.CurrentMovie().GetKeyFrame(frameIndex)->CurrentShapes().size());
    }
    int Pictures() const
    {
        int count = 0;
        for (int i = 0; i < doc.CurrentMovie().GetShapeBitmapCount(); ++i)
            count += doc.CurrentMovie().m_ShapeBitmaps.GetAt(i) ? 1 : 0;
        return count;
    }
    ShapeByFrame* Selected(int frameIndex) const
    {
        ShapeByFrame* found = nullptr;
        for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(frameIndex)->CurrentShapes())
            if (record && record->IsSelected())
                found = record;
        return found;
    }
    // The pixel at stage point (x, y) as the stage draws key frame 0.
    COLORREF Drawn(int x, int y)
    {
        const int w = static_cast<int>(doc.m_MovieWidth), h = static_cast<int>(doc.m_MovieHeight);
        CHeadlessStageView view(w, h);
        view.Settings().movieWidth = w;
        view.Settings().movieHeight = h;
        const IntPoint stage = view.StageTopLeft();
        DrawTimelineFrame(view, *doc.GetMovie(), 0, 0, IntPoint{-stage.x, -stage.y}, 1.0f);
        return view.GetDibSurface().GetPixel(x - stage.x, y - stage.y);
    }

    fs::path cwd_ = fs::current_path();
    fs::path picture_ = scratch.Path() / "picture-fill.png";
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(ImportImageTest, ThePictureBecomesARectangleOfItsSizeFilledWithItAndUndoTakesItBack)
{
    const int before0 = ShapeCount(0), before1 = ShapeCount(1);
    const int picturesBefore = Pictures();
    // Two key frames: the user is asked where it goes; "current frame to last" stands.
    Import(picture_, [](DialogDriver& driver) {
        driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); });
    });

    ASSERT_EQ(ShapeCount(0), before0 + 1);
    EXPECT_EQ(ShapeCount(1), before1 + 1);
    ShapeByFrame* placed = Selected(0);
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->GetShape()->GetFillBitmap(), nullptr);
    EXPECT_EQ(placed->GetShape()->GetFillBitmap()->GetWidth(), 40);
    EXPECT_EQ(Pictures(), picturesBefore + 1);
    float left = 0, top = 0, right = 0, bottom = 0;
    placed->GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
    EXPECT_FLOAT_EQ(right - left, 40.0f);
    EXPECT_FLOAT_EQ(bottom - top, 30.0f);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(frame.State().m_nCurrentTool, 0);

    // The stage shows the picture's own pixels, unscaled, at the rectangle.
    render::Image image;
    ASSERT_EQ(render::ReadImageFile(picture_.string(), image), render::kImageOk);
    for (const auto& [px, py] : {std::pair{5, 5}, std::pair{30, 20}}) {
        const std::uint32_t want = image.pixels[static_cast<std::size_t>(py * image.width + px)];
        const COLORREF got = Drawn(static_cast<int>(left) + px, static_cast<int>(top) + py);
        SCOPED_TRACE(std::to_string(px) + "," + std::to_string(py));
        EXPECT_EQ(got & 0xFF, (want >> 16) & 0xFF);
        EXPECT_EQ((got >> 16) & 0xFF, want & 0xFF);
    }

    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(ShapeCount(0), before0);
    EXPECT_EQ(ShapeCount(1), before1);
}

// A picture taken back or deleted stays in the history for Ctrl+Y or
// Ctrl+Z, not in the file: the save then is the save before the import.
TEST_F(ImportImageTest, APictureTakenBackOrDeletedLeavesTheSavedFileWithItsImage)
{
    const fs::path path = scratch.Path() / "taken-back.zev";
    doc.m_Settings.m_bSaveCompressed = 0;
    const auto save = [&] {
        EXPECT_EQ(doc.SaveDocumentFile(path, 0), 1);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The count of images the main movie's save lists.
    const auto images = [](const std::string& saved) {
        const std::size_t at = saved.find("$nbi$");
        return at == std::string::npos ? -1 : std::atoi(saved.c_str() + saved.find_first_of("0123456789", at));
    };
    const std::string before = save();
    const auto import = [&] {
        Import(picture_, [](DialogDriver& driver) {
            driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND dialog) {
                ClickButton(GetDlgItem(dialog, IDC_ADD_CURRENT_FRAME));
                ClickButton(GetDlgItem(dialog, IDOK));
            });
        });
    };
    import();
    const std::string after = save();
    EXPECT_EQ(images(after), images(before) + 1);
    frame.RunCommand(ID_EDIT_UNDO);
    std::string gone = save();
    EXPECT_EQ(images(gone), images(before)) << "taken back: the image leaves the file";
    frame.RunCommand(ID_EDIT_REDO);
    EXPECT_TRUE(save() == after);
    ASSERT_NE(Selected(0), nullptr);
    frame.RunCommand(editing::kCmdDeleteObjects);
    EXPECT_EQ(Selected(0), nullptr);
    gone = save();
    EXPECT_EQ(images(gone), images(before)) << "deleted: the image leaves the file";
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_TRUE(save() == after) << "Ctrl+Z gives the picture back with its image";
}

// A picture is kept by a path relative to the document, with ".." steps
// when it lies outside its folder, and found again when the document is
// opened.
TEST_F(ImportImageTest, APictureBesideTheDocumentIsKeptRelativeToIt)
{
    const auto importedPath = [this] {
        Import(picture_, [](DialogDriver& driver) {
            driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); });
        });
        ShapeByFrame* placed = Selected(0);
        return placed && placed->GetShape()->GetFillBitmap() ? placed->GetShape()->GetFillBitmap()->GetFileName()
                                                             : std::string("(nothing imported)");
    };
    // The picture lies in a sibling folder of the document's.
    fs::create_directories(scratch.Path() / "work");
    ASSERT_TRUE(doc.OnSaveDocument(scratch.Path() / "work" / "picture.zev"));
    EXPECT_EQ(importedPath(), "..\\picture-fill.png");

    frame.RunCommand(ID_EDIT_UNDO);
    const fs::path saved = scratch.Path() / "picture.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    EXPECT_EQ(importedPath(), "picture-fill.png");
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    CZevDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(saved));
    CShapeBitmap* found = reopened.CurrentMovie().FindBitmapByFile("picture-fill.png");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->LoadImage(reopened, 1, 1, 0), 0);
    EXPECT_EQ(found->GetWidth(), 40);
}

TEST_F(ImportImageTest, KindsTheStyleDoesNotTakeAndUnreadableFilesAddNothing)
{
    std::ofstream(scratch.Path() / "broken.png") << "not a picture";
    fs::copy_file(picture_, scratch.Path() / "picture.jpeg");
    fs::copy_file(picture_, scratch.Path() / "picture.bmp");
    const struct {
        const char* name;
        int style;  // 0: the Flash style the walk starts in
        const char* message;
    } cases[] = {
        {"picture.jpeg", 0, "Not a supported image format"},          // four-letter extension
        {"picture.bmp", kStyleHtml5Pages, "Not a supported image format"},  // browsers show no BMP
        {"broken.png", 0, "Unexpected file format"},                    // the loader's own message
    };
    const int before = ShapeCount(0);
    const int picturesBefore = Pictures();
    const int style = frame.State().m_SkillLevel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame.State().m_SkillLevel = c.style ? c.style : style;
        Import(scratch.Path() / c.name, [&c](DialogDriver& driver) { driver.ExpectMessage(c.message, IDOK); });
        EXPECT_EQ(ShapeCount(0), before);
        EXPECT_EQ(frame.State().m_nCurrentTool, 0);
    }
    EXPECT_EQ(Pictures(), picturesBefore);
}

TEST_F(ImportImageTest, CancellingTheFrameChoiceDropsThePictureAndAnUnsavedHtml5DocumentTakesItsFolder)
{
    const int before = ShapeCount(0);
    const int picturesBefore = Pictures();
    Import(picture_, [](DialogDriver& driver) {
        driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); });
    });
    EXPECT_EQ(ShapeCount(0), before);
    EXPECT_EQ(Pictures(), picturesBefore);

    // The HTML5 pages style never asks; a document with no folder takes the picture's.
    frame.State().m_SkillLevel = kStyleHtml5Pages;
    doc.SetDocFolder("");
    Import(picture_);
    EXPECT_EQ(ShapeCount(0), before + 1);
    EXPECT_EQ(doc.GetDocFolder(), Stored(scratch.Path()) + "\\");
}

// An unsaved HTML5 document takes the picture's folder; saved into that
// same folder, the picture is kept relative to it and is found again when
// the folder has moved.
TEST_F(ImportImageTest, APictureOfAnUnsavedHtml5DocumentFollowsItsFolder)
{
    frame.State().m_SkillLevel = kStyleHtml5Pages;
    doc.SetDocFolder("");
    Import(picture_);
    ASSERT_EQ(doc.GetDocFolder(), Stored(scratch.Path()) + "\\");
    ASSERT_TRUE(doc.OnSaveDocument(scratch.Path() / "picture.zev"));
    ShapeByFrame* placed = Selected(0);
    ASSERT_TRUE(placed && placed->GetShape()->GetFillBitmap());
    EXPECT_EQ(placed->GetShape()->GetFillBitmap()->GetFileName(), "picture-fill.png");

    const fs::path moved = scratch.Path() / "moved";
    fs::create_directories(moved);
    fs::copy_file(scratch.Path() / "picture.zev", moved / "picture.zev");
    fs::copy_file(picture_, moved / "picture-fill.png");
    fs::remove(picture_);
    CZevDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(moved / "picture.zev"));
    CShapeBitmap* found = reopened.CurrentMovie().FindBitmapByFile("picture-fill.png");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->LoadImage(reopened, 1, 1, 0), 0);
}

// Import Animated GIF: the movie turns ActionScript 3 first; the file
// becomes one clip of its size centred on the stage, kept when saved and
// opened again; the player classes' notice follows while they are missing,
// and a file of another kind is refused.
TEST_F(ImportImageTest, AnAnimatedGifBecomesOneClipOfItsSizeCentredOnTheStage)
{
    const fs::path gif = scratch.Path() / "two-frames.gif";
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/import/gif/two-frames.gif", gif);
    const auto importGif = [&](const fs::path& path, const std::function<void(DialogDriver&)>& then) {
        DialogDriver driver;
        if (!doc.IsAS3())
            driver.ExpectMessage("", IDYES);
        driver.ExpectDialog(0, [path](HWND chooser) {
            EXPECT_EQ(GetWindowText(chooser), "Import Animated Gif");
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), path.string());
            ClickButton(GetDlgItem(chooser, IDOK));
        });
        then(driver);
        driver.ExpectDialog(IDD_INSTALL_ORG_GIF, [](HWND notice) { SendMessage(notice, WM_COMMAND, IDCANCEL, 0); });
        frame.RunCommand(kImportAnimatedGif);
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    };
    ASSERT_TRUE(frame.QueryCommand(kImportAnimatedGif).m_bEnabled);
    const int before = ShapeCount(0);
    importGif(gif, [](DialogDriver& driver) {
        driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); });
    });
    EXPECT_TRUE(doc.IsAS3());
    ASSERT_EQ(ShapeCount(0), before + 1);
    ShapeByFrame* placed = Selected(0);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->IsGifSprite());
    float left = 0, top = 0, right = 0, bottom = 0;
    placed->GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
    EXPECT_FLOAT_EQ(right - left, 24.0f);
    EXPECT_FLOAT_EQ(bottom - top, 16.0f);
    // Where Add to Movie centres what it places, as for a picture.
    EXPECT_FLOAT_EQ((left + right) / 2, 304.0f);
    EXPECT_FLOAT_EQ((top + bottom) / 2, 203.0f);
    EXPECT_EQ(frame.State().m_nCurrentTool, 0);

    const fs::path saved = scratch.Path() / "gif.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    CZevDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(saved));
    const CShapeGifSprite* clip = nullptr;
    for (ShapeByFrame* record : reopened.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (record && record->IsGifSprite())
            clip = dynamic_cast<const CShapeGifSprite*>(record->GetShape());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->m_rcDesign.right - clip->m_rcDesign.left, 24);
    EXPECT_EQ(clip->m_rcDesign.bottom - clip->m_rcDesign.top, 16);
    EXPECT_EQ(clip->m_strMediaPath, "two-frames.gif") << "beside the document: stored relative";

    importGif(picture_, [](DialogDriver& driver) { driver.ExpectMessage("Not a supported image format", IDOK); });
    EXPECT_EQ(ShapeCount(0), before + 1);
}

// Import FLV: the video dialog's tips, its sizes (the custom one through "Other..."),
// the H.264 note for an MP4 and not for an M4V; the video comes in as a clip
// holding it at the chosen size, kept when saved and opened again.
TEST_F(ImportImageTest, AVideoBecomesAClipHoldingItAtTheChosenSize)
{
    for (const char* name : {"clip.mp4", "clip.m4v"})
        std::ofstream(scratch.Path() / name) << "video";
    const int before = ShapeCount(0);
    DialogDriver driver;
    driver.ExpectDialog(IDD_IMPORT_FLV, std::vector<DialogDriver::Script>{[&](HWND d) {
        auto* dialog = dynamic_cast<CImportFlvObjectDlg*>(ui::CWnd::FromHandlePermanent(d));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_nSizeChoice, 3);
        EXPECT_EQ(dialog->m_ToolTip.GetText(GetDlgItem(d, IDC_FLV_HELP)), "Help");
        EXPECT_EQ(dialog->m_ToolTip.GetText(GetDlgItem(d, IDC_FLV_BROWSE)), "Select File");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_FLV_CUSTOM_BUTTON)));
        dialog->ChooseSize(5);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_FLV_CUSTOM_BUTTON)));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_FLV_CUSTOM_TEXT)), "320 x 240");
        dialog->ChooseSize(0);
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_FLV_CUSTOM_TEXT)), "");
        EXPECT_EQ(dialog->m_nWidth * 1000 + dialog->m_nHeight, 128096);
        dialog->TakeVideoFile((scratch.Path() / "clip.m4v").string());  // no note
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_FLV_FILE)), "clip.m4v");
        driver.ExpectMessage("If this video doesn't display in the Flash player", IDOK);
        dialog->TakeVideoFile((scratch.Path() / "clip.mp4").string());
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_FLV_FILE)), "clip.mp4");
        dialog->ChooseSize(1);
        driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND options) { ClickButton(GetDlgItem(options, IDOK)); });
        ClickButton(GetDlgItem(d, IDOK));
    }});
    frame.RunCommand(kImportFlv);
    PumpPostedMessages();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    ASSERT_EQ(ShapeCount(0), before + 1);
    ShapeByFrame* placed = Selected(0);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->IsFlvSprite());
    EXPECT_EQ(frame.State().m_nCurrentTool, static_cast<int>(ID_SELECT_OBJECTS)) << "the select tool follows";

    const fs::path saved = scratch.Path() / "video.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    CZevDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(saved));
    const CShapeParent* clip = nullptr;
    for (ShapeByFrame* record : reopened.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (record && record->IsFlvSprite())
            clip = record->GetShape();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetVideoWidth(), 160);
    EXPECT_EQ(clip->GetVideoHeight(), 120);
    std::string path;
    clip->GetFilePath(path);
    EXPECT_EQ(path.substr(path.size() - 8), "clip.mp4");
    EXPECT_EQ(reopened.ResolvePath(path), Stored(scratch.Path() / "clip.mp4")) << "the folder is kept";
}

// An animated GIF or a video is one undo step with everything it changed:
// Ctrl+Z gives back the bytes saved before the import, Ctrl+Y those after.
TEST_F(ImportImageTest, AGifOrAVideoImportIsOneUndoStep)
{
    const fs::path gif = scratch.Path() / "two-frames.gif";
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/import/gif/two-frames.gif", gif);
    std::ofstream(scratch.Path() / "clip.m4v") << "video";
    // The GIF needs an ActionScript 3 movie: that conversion is the user's
    // answer before the import, not part of it.
    doc.m_SwfVersion = 9;
    doc.OnSwfVersionChanged();
    ASSERT_TRUE(doc.IsAS3());
    const fs::path path = scratch.Path() / "steps.zev";
    const auto save = [&] {
        EXPECT_EQ(doc.SaveDocumentFile(path, 0), 1);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto addOptions = [](DialogDriver& driver) {
        driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND options) { ClickButton(GetDlgItem(options, IDOK)); });
    };
    const struct {
        const char* name;
        std::function<void()> run;
    } imports[] = {
        {"gif",
         [&] {
             DialogDriver driver;
             driver.ExpectDialog(0, [&](HWND chooser) {
                 SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), gif.string());
                 ClickButton(GetDlgItem(chooser, IDOK));
             });
             addOptions(driver);
             driver.ExpectDialog(IDD_INSTALL_ORG_GIF, [](HWND notice) { SendMessage(notice, WM_COMMAND, IDCANCEL, 0); });
             frame.RunCommand(kImportAnimatedGif);
             PumpPostedMessages();
             EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
         }},
        {"video",
         [&] {
             DialogDriver driver;
             driver.ExpectDialog(IDD_IMPORT_FLV, [&](HWND d) {
                 auto* dialog = dynamic_cast<CImportFlvObjectDlg*>(ui::CWnd::FromHandlePermanent(d));
                 ASSERT_NE(dialog, nullptr);
                 dialog->TakeVideoFile((scratch.Path() / "clip.m4v").string());
                 dialog->ChooseSize(1);
                 addOptions(driver);
                 ClickButton(GetDlgItem(d, IDOK));
             });
             frame.RunCommand(kImportFlv);
             PumpPostedMessages();
             EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
         }},
    };
    for (const auto& import : imports) {
        SCOPED_TRACE(import.name);
        const std::string before = save();
        const int shapes = ShapeCount(0);
        import.run();
        ASSERT_EQ(ShapeCount(0), shapes + 1);
        const std::string after = save();
        frame.RunCommand(ID_EDIT_UNDO);
        EXPECT_EQ(ShapeCount(0), shapes);
        EXPECT_TRUE(save() == before) << "Ctrl+Z gives back the bytes before the import";
        frame.RunCommand(ID_EDIT_REDO);
        EXPECT_TRUE(save() == after) << "Ctrl+Y gives back the import";
    }
}

// Import 3D Model: the model's kinds (its extension in any case), the missing
// model refused with the dialog open; the model comes in as one clip of the
// typed size with its texture, kept when saved and opened again.
TEST_F(ImportImageTest, A3DModelBecomesOneClipOfTheTypedSizeWithItsTexture)
{
    for (const char* name : {"Cube.OBJ", "notes.txt", "old wood-2.png"})
        std::ofstream(scratch.Path() / name) << "model";
    const int before = ShapeCount(0);
    DialogDriver driver;
    if (!doc.IsAS3())
        driver.ExpectMessage("", IDYES);
    driver.ExpectDialog(IDD_IMPORT_3D, std::vector<DialogDriver::Script>{[&](HWND d) {
        auto* dialog = dynamic_cast<CImport3DDlg*>(ui::CWnd::FromHandlePermanent(d));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_IMPORT3D_WIDTH)), "300");
        // The width takes digits only.
        for (const char c : {'x', '7'})
            SendMessage(GetDlgItem(d, IDC_IMPORT3D_WIDTH), WM_CHAR, static_cast<WPARAM>(c), 0);
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_IMPORT3D_WIDTH)).find('x'), std::string::npos);
        EXPECT_NE(GetWindowText(GetDlgItem(d, IDC_IMPORT3D_WIDTH)).find('7'), std::string::npos);
        SetWindowText(GetDlgItem(d, IDC_IMPORT3D_WIDTH), "300");
        driver.ExpectMessage("Not a supported 3D format", IDOK);
        EXPECT_FALSE(dialog->TakeModelFile((scratch.Path() / "notes.txt").string()));
        driver.ExpectMessage("Not a supported image format", IDOK);
        EXPECT_FALSE(dialog->TakeTextureFile((scratch.Path() / "Cube.OBJ").string()));
        EXPECT_TRUE(dialog->TakeTextureFile((scratch.Path() / "old wood-2.png").string()));
        driver.ExpectMessage("Missing 3D model file.", IDOK);
        ClickButton(GetDlgItem(d, IDOK));
        EXPECT_TRUE(IsWindow(d)) << "the dialog stays open without a model";
        EXPECT_TRUE(dialog->TakeModelFile((scratch.Path() / "Cube.OBJ").string()));
        SetWindowText(GetDlgItem(d, IDC_IMPORT3D_WIDTH), "200");
        SetWindowText(GetDlgItem(d, IDC_IMPORT3D_HEIGHT), "150");
        driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND options) { ClickButton(GetDlgItem(options, IDOK)); });
        ClickButton(GetDlgItem(d, IDOK));
    }});
    frame.RunCommand(kImport3D);
    PumpPostedMessages();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_TRUE(doc.IsAS3());
    ASSERT_EQ(ShapeCount(0), before + 1);
    ShapeByFrame* placed = Selected(0);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->IsImported3DSprite());
    // A quarter second later its properties open for the view settings.
    SendMessage(frame.m_hWnd, WM_TIMER, 1222, 0);
    PumpPostedMessages();
    EXPECT_NE(frame.GetPropertiesPanel(), nullptr) << "its properties open for the view settings";

    const fs::path saved = scratch.Path() / "model.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    CZevDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(saved));
    const CShapeImported3DSprite* model = nullptr;
    for (ShapeByFrame* record : reopened.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (record && record->IsImported3DSprite())
            model = dynamic_cast<const CShapeImported3DSprite*>(record->GetShape());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_rcDesign.right - model->m_rcDesign.left, 200);
    EXPECT_EQ(model->m_rcDesign.bottom - model->m_rcDesign.top, 150);
    EXPECT_EQ(reopened.ResolvePath(model->m_strMediaPath), Stored(scratch.Path() / "Cube.OBJ"));
    std::string texture;
    model->GetTextureFile(texture);
    EXPECT_EQ(reopened.ResolvePath(texture), Stored(scratch.Path() / "old wood-2.png"));
    // The material is a library bitmap class the model's script draws from.
    std::string material;
    model->GetTextureClass(material);
    EXPECT_EQ(material, "__old_wood_2") << "a class name the script can use";
    ASSERT_EQ(reopened.GetLibBitmapCount(), 1);
    const auto* bitmap = dynamic_cast<const CShapeBitmap*>(reopened.GetLibBitmap(0)->GetItem());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(reopened.ResolvePath(bitmap->GetFileName()), Stored(scratch.Path() / "old wood-2.png"));
    EXPECT_EQ(bitmap->m_strClass, material);
    EXPECT_EQ(bitmap->m_strBaseClass, "flash.display.BitmapData");
    EXPECT_EQ(bitmap->m_bExport, 1);
    frame.ClosePropertiesPanel();
}

}  // namespace

namespace {

// A metafile's pictures go to a folder of their own choosing: the question
// names images only, and Cancel ends the import before anything is read.
TEST_F(ImportImageTest, AMetafileAsksForTheFolderOfItsImages)
{
    const fs::path drawing = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/import/metafile/drawing.emf";
    DialogDriver driver;
    driver.ExpectDialog(IDD_IMPORTED_EMF_FOLDER, [&drawing](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Folder for Images");
        std::vector<std::string> texts;
        for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            texts.push_back(GetWindowText(child));
        EXPECT_NE(std::find(texts.begin(), texts.end(),
                            "Select a folder to hold the individual images contained in this graphic:"),
                  texts.end())
            << ::testing::PrintToString(texts);
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SWF_FOLDER)), drawing.parent_path().string());
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    const size_t before = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().size();
    EXPECT_FALSE(frame.ImportVectorFile(drawing.string(), false));
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().size(), before);
}

}  // namespace

namespace {

// An SVG element that fails stops the reading there: what came before stays
// in the key frame, selected, with the failing shape as far as it was read,
// and the window tells the reader's error.
TEST_F(ImportImageTest, AnSvgElementThatFailsKeepsTheShapesReadBeforeIt)
{
    const fs::path drawing = fs::current_path() / "stops.svg";
    std::ofstream(drawing) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\">"
                              "<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\" fill=\"blue\"/>"
                              "<rect x=\"100\" y=\"10\" width=\"50\" height=\"50\" transform=\"translate(1,2,3)\"/>"
                              "<rect x=\"200\" y=\"10\" width=\"50\" height=\"50\" fill=\"green\"/></svg>\n";
    CVKeyFrame& key = *doc.CurrentMovie().GetKeyFrame(0);
    const size_t before = key.CurrentShapes().size();
    std::string told;
    DialogDriver driver;
    driver.ExpectDialog(IDD_IMPORT_WARNINGS, [&told](HWND d) {
        told = GetWindowText(GetDlgItem(d, IDC_IMPORT_WARNINGS_TEXT));
        EndDialog(d, IDCANCEL);  // its close box
    });
    frame.ImportVectorFile(drawing.string(), true);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_NE(told.find("too many arguments to translate"), std::string::npos) << told;
    const auto shapes = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes();
    ASSERT_EQ(shapes.size(), before + 2) << "the rectangle before the failing one and that one stay, none after";
    EXPECT_TRUE(shapes.back()->IsSelected() && shapes[shapes.size() - 2]->IsSelected());
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
