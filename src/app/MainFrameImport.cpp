// File > Import Image..., File > Import Vector Graphic and File > Import SVG
// Graphic: the chosen picture or drawing comes into the current key frame as
// one undo step, centred on the stage and selected, with the select tool
// active afterwards.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "app/MainFrame.h"
#include "app/MainFrameTools.h"
#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "import/VectorImport.h"
#include "import/swf/SwfImport.h"
#include "model/MainFrameState.h"
#include "model/movie/ImageImport.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "publish/SwfExportDriver.h"
#include "resource.h"
#include "ui/dialogs/ImportDialogs.h"
#include "ui/dialogs/ImportSwfDialogs.h"
#include "ui/dialogs/SmallDialogs.h"

namespace {

constexpr platform::UINT kImportVector = 32978;
constexpr platform::UINT kImportSvg = 33291;
constexpr platform::UINT kImportImage = 32979;
constexpr platform::UINT kImportSwf = 635;
constexpr platform::UINT kImportSwfAsObject = 33031;
constexpr platform::UINT kImportSwfAsShapes = 33162;
constexpr platform::UINT kImportAnimatedGif = 6176;
constexpr platform::UINT kImportFlv = 33195;
constexpr platform::UINT kImportVideoObject = 915;
constexpr platform::UINT kImport3D = 6177;
constexpr const char* kGifTitle = "Import Animated Gif";
constexpr const char* kGifFilter = "GIF (*.gif)|*.gif||";
constexpr const char* kSwfFilter = "Flash Movie (*.swf)|*.swf||";

constexpr const char* kImageTitle = "Import Image Graphic";
constexpr const char* kImageFilter =
    "All Formats|*.bmp;*.gif;*.jpg;*.pcx;*.png;*.tif|BMP (Windows Bitmap)|*.bmp|GIF (Graphics Interchange Format)|*.gif|"
    "JPG (JPEG)|*.jpg|PCX (PC Paintbrush)|*.pcx|PNG (Portable Network Graphics)|*.png|TIF (Tagged Image File)|*.tif||";

constexpr const char* kVectorTitle = "Import Vector Graphic (Clip Art)";
constexpr const char* kVectorFilter =
    "All Formats|*.eps;*.emf;*.dxf;*.svg;*.wmf|EPS (Encapsulated Postscript)|*.eps|EMF (Enhanced Metafile)|*.emf|"
    "DXF (AutoCAD)|*.dxf|SVG (Scalable Vector Graphics)|*.svg|WMF (Windows Metafile)|*.wmf||";
constexpr const char* kSvgFilter = "SVG (*.svg)|*.svg||";

// The extension after the last dot when it is exactly three letters, lower
// case; a ".jpeg" or extension-less name gives "".
std::string ThreeLetterExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || path.size() - dot != 4)
        return {};
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// The picture kinds an import takes: the HTML5 styles only those a browser
// shows.
bool IsImportableImage(const std::string& ext, int style)
{
    if (style == kStyleHtml5KeyFrames || style == kStyleHtml5Pages)
        return ext == "jpg" || ext == "png" || ext == "gif";
    return ext == "bmp" || ext == "jpg" || ext == "png" || ext == "gif" || ext == "tif" || ext == "pcx";
}

void ImportImageFile(CMainFrameState& state, CZevDoc& doc, const std::string& path)
{
    if (!IsImportableImage(ThreeLetterExtension(path), state.m_SkillLevel)) {
        platform::AfxMessageBox("Not a supported image format");
        return;
    }
    // An HTML5 page refers to its pictures beside it: a document never saved
    // takes the picture's folder as its own (given back if nothing comes in).
    const int style = state.m_SkillLevel;
    const bool takesFolder = (style == kStyleHtml5KeyFrames || style == kStyleHtml5Pages) && doc.GetDocFolder().empty();
    if (takesFolder)
        doc.SetDocFolder(platform::StoredFolderOf(platform::MapPath(path).parent_path()));
    // A picture is kept by a path relative to the document, as the other
    // imports keep their files, so that the two move together.
    std::string stored = doc.MakeRelativePath(path);
    if (!ImportImageIntoMovie(doc.CurrentMovie(), stored)) {
        if (takesFolder)
            doc.SetDocFolder("");
        return;
    }
    doc.SetModifiedFlag(1);
}

}  // namespace

// Drawings and SWF movies come into the main movie only: neither a clip's
// frames nor a button's states take them.
bool CMainFrame::TakesDrawingsAndMovies() const
{
    return GetZevDoc() && !m_bPlaying && !IsBonesMode() && !IsEditingButtonStates() && IsCurrentMovieTopLevel();
}

void CMainFrame::FollowImportedSelection()
{
    State().UpdateSelectionKind();
    UpdatePropertiesPanel();
}

void CMainFrame::MapImportCommands()
{
    OnCommandId(kImportImage, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!doc || m_bPlaying || IsBonesMode())
            return;
        EndCurrentOperation(false, false);
        State().m_nCurrentTool = static_cast<int>(kImportImage);
        ShowImportToolActive();
        CImportImageDlg dialog(kImageTitle, true, "", "",
                               CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST | CImportDlg::OFN_EXPLORER,
                               kImageFilter, m_hWnd);
        if (dialog.DoModal() == ui::IDOK) {
            ImportImageFile(State(), *doc, dialog.GetPathName());
            FollowImportedSelection();
            InvalidateStage();
            TimelineChanged();
        }
        State().m_nCurrentTool = 0;
        PostCommand(ID_SELECT_OBJECTS);
    });
    OnUpdateId(kImportImage,
               [this](ui::CCmdUI* cmd) { cmd->Enable(GetZevDoc() && CanAddObjects() && !m_bPlaying && !IsBonesMode()); });

    auto usable = [this](ui::CCmdUI* cmd) { cmd->Enable(TakesDrawingsAndMovies()); };
    for (const platform::UINT id : {kImportVector, kImportSvg}) {
        OnCommandId(id, [this, id] {
            if (!TakesDrawingsAndMovies())
                return;
            EndCurrentOperation(false, false);
            State().m_nCurrentTool = static_cast<int>(kImportVector);
            // The SVG command has no picture on the palette.
            if (id != kImportSvg)
                ShowImportToolActive();
            CImportDlg dialog(kVectorTitle, true, "", "", CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST,
                              id == kImportSvg ? kSvgFilter : kVectorFilter, m_hWnd);
            if (dialog.DoModal() == ui::IDOK)
                ImportVectorFile(dialog.GetPathName(), id == kImportSvg);
            State().m_nCurrentTool = 0;
            PostCommand(ID_SELECT_OBJECTS);
        });
        OnUpdateId(id, usable);
    }
    MapSwfImportCommands();
    MapGifImportCommand();
    MapMediaImportCommands();
}

void CMainFrame::MapGifImportCommand()
{
    OnCommandId(kImportAnimatedGif, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!doc || m_bPlaying || IsBonesMode())
            return;
        EndCurrentOperation(false, false);
        State().m_nCurrentTool = static_cast<int>(kImportAnimatedGif);
        ShowImportToolActive();
        if (State().m_SkillLevel == ID_STYLE_WIZARDS)
            SwitchStyle(ID_STYLE_BASIC);
        // The exported movie plays the file through ActionScript 3 classes.
        if (State().ConvertMovieToAS3()) {
            CImportDlg dialog(kGifTitle, true, "", "",
                              CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST | CImportDlg::OFN_EXPLORER,
                              kGifFilter, m_hWnd);
            if (dialog.DoModal() == ui::IDOK) {
                if (ThreeLetterExtension(dialog.GetPathName()) != "gif")
                    platform::AfxMessageBox("Not a supported image format");
                else if (doc->ImportAnimatedGif(dialog.GetPathName())) {
                    doc->SetModifiedFlag(1);
                    FollowImportedSelection();
                }
                InvalidateStage();
                TimelineChanged();
                if (!publish::GifPlayerClassesInstalled()) {
                    CInstallOrgGifDlg install(this);
                    install.DoModal();
                }
            }
        }
        State().m_nCurrentTool = 0;
        PostCommand(ID_SELECT_OBJECTS);
    });
    OnUpdateId(kImportAnimatedGif, [this](ui::CCmdUI* cmd) { cmd->Enable(GetZevDoc() && !m_bPlaying && !IsBonesMode()); });
}

// The path as the document keeps it: backslashes, as a chosen file's are.
static std::string StoredImportPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

void CMainFrame::MapMediaImportCommands()
{
    const auto browseHost = [this] {
        CImportBrowseHost host;
        host.makeRelative = [this](const std::string& path) {
            CZevDoc* doc = GetZevDoc();
            return doc ? doc->MakeRelativePath(path) : path;
        };
        host.setImportFolder = [this](const std::string& folder) {
            if (CZevDoc* doc = GetZevDoc())
                doc->SetImportFolder(folder);
        };
        return host;
    };
    OnCommandId(kImportFlv, [this] {
        if (m_bPlaying || IsBonesMode())
            return;
        EndCurrentOperation(false, false);
        State().m_nCurrentTool = static_cast<int>(kImportFlv);
        ShowImportToolActive();
        PostCommand(kImportVideoObject);
    });
    OnUpdateId(kImportFlv, [this](ui::CCmdUI* cmd) { cmd->Enable(Usable() && !m_bPlaying && !IsBonesMode()); });
    OnCommandId(kImportVideoObject, [this, browseHost] {
        CZevDoc* doc = GetZevDoc();
        if (!doc)
            return;
        CImportFlvObjectDlg dialog(this);
        dialog.m_Host = browseHost();
        if (dialog.DoModal() != ui::IDOK) {
            State().m_nCurrentTool = 0;
            PostCommand(ID_SELECT_OBJECTS);
            return;
        }
        const std::string path = StoredImportPath(dialog.m_strVideoFile);
        doc->ClearLabelFrames();
        const std::string ext = ThreeLetterExtension(path);
        if (ext != "flv" && ext != "mp4" && ext != "m4v" && ext != "mov" && ext != "3gp")
            platform::AfxMessageBox("Not a video file.");
        else if (doc->ImportMediaAsSymbol(path, dialog.m_nWidth, dialog.m_nHeight)) {
            doc->SetModifiedFlag(1);
            FollowImportedSelection();
            InvalidateStage();
            TimelineChanged();
        }
        doc->ClearLabelFrames();
        State().m_nCurrentTool = 0;
        PostCommand(ID_SELECT_OBJECTS);
    });
    OnCommandId(kImport3D, [this, browseHost] {
        CZevDoc* doc = GetZevDoc();
        if (!doc || m_bPlaying || IsBonesMode())
            return;
        EndCurrentOperation(false, false);
        State().m_nCurrentTool = static_cast<int>(kImport3D);
        ShowImportToolActive();
        if (State().m_SkillLevel == ID_STYLE_WIZARDS)
            SwitchStyle(ID_STYLE_BASIC);
        // The exported movie shows the model through ActionScript 3 classes.
        bool imported = false;
        if (State().ConvertMovieToAS3()) {
            CImport3DDlg dialog(this);
            dialog.m_Host = browseHost();
            if (dialog.DoModal() == ui::IDOK) {
                const std::string model = StoredImportPath(dialog.m_strModelFile);
                const std::string texture = StoredImportPath(dialog.m_strTextureFile);
                doc->ClearLabelFrames();
                const std::string ext = ThreeLetterExtension(model);
                if (ext != "3ds" && ext != "ase" && ext != "obj" && ext != "md2")
                    platform::AfxMessageBox("Not a supported 3D format");
                else if (doc->Import3DModel(model, dialog.m_nWidth, dialog.m_nHeight, texture)) {
                    doc->SetModifiedFlag(1);
                    FollowImportedSelection();
                    imported = true;
                    InvalidateStage();
                    TimelineChanged();
                }
                doc->ClearLabelFrames();
            }
        }
        State().m_nCurrentTool = 0;
        PostCommand(ID_SELECT_OBJECTS);
        // The new object's properties: its view settings are set there.
        if (imported)
            StartPlayTimer();
    });
    OnUpdateId(kImport3D, [this](ui::CCmdUI* cmd) { cmd->Enable(GetZevDoc() && !m_bPlaying && !IsBonesMode()); });
}

void CMainFrame::MapSwfImportCommands()
{
    // The import report's Stop or Close: the window goes once its import
    // has ended.
    OnCommandId(CSwfImportProgressDlg::kCloseCommand, [this] {
        if (m_bImportingSwf)
            m_bSwfReportClosed = true;
        else
            m_pSwfImportReport.reset();
    });
    OnCommandId(kImportSwf, [this] {
        if (!TakesDrawingsAndMovies())
            return;
        EndCurrentOperation(false, false);
        State().m_nCurrentTool = static_cast<int>(kImportSwf);
        ShowImportToolActive();
        if (State().m_SkillLevel == ID_STYLE_WIZARDS)
            SwitchStyle(ID_STYLE_BASIC);
        int* options = m_nSwfObjectOptions;
        CImportSwfWarningsDlg dialog(m_nSwfImportMode, m_bSwfUseSize, options[0], options[1], options[2], this);
        if (dialog.DoModal() != ui::IDOK) {
            State().m_nCurrentTool = 0;
            PostCommand(ID_SELECT_OBJECTS);
            return;
        }
        m_nSwfImportMode = dialog.m_nImportMode;
        m_bSwfUseSize = dialog.m_bUseSwfSize;
        options[0] = dialog.m_nObjectOption1;
        options[1] = dialog.m_nObjectOption2;
        options[2] = dialog.m_nObjectOption3;
        // The import command runs once this dialog is gone; the tool stays
        // the import until it ends.
        PostCommand(m_nSwfImportMode == 1 ? kImportSwfAsShapes : kImportSwfAsObject);
    });
    OnUpdateId(kImportSwf, [this](ui::CCmdUI* cmd) { cmd->Enable(TakesDrawingsAndMovies()); });
    for (const platform::UINT id : {kImportSwfAsObject, kImportSwfAsShapes}) {
        OnCommandId(id, [this, id] {
            if (!GetZevDoc())
                return;
            const bool asShapes = id == kImportSwfAsShapes;
            CImportDlg dialog(asShapes ? "Import SWF as an Editable Movie" : "Import SWF as an Object", true, "", "",
                              CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST, kSwfFilter, m_hWnd);
            if (dialog.DoModal() == ui::IDOK)
                ImportSwfFile(dialog.GetPathName(), asShapes);
            State().m_nCurrentTool = 0;
            PostCommand(ID_SELECT_OBJECTS);
        });
        OnUpdateId(id, [this](ui::CCmdUI* cmd) { cmd->Enable(GetZevDoc() != nullptr); });
    }
}

void CMainFrame::ImportSwfFile(const std::string& path, bool asShapes)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc)
        return;
    if (ThreeLetterExtension(path) != "swf") {
        platform::AfxMessageBox("Not a swf file.");
        return;
    }
    if (!asShapes) {
        CMainFrameState& state = State();
        state.m_SlidesOption = m_nSwfObjectOptions[0];
        state.m_NameKeyFramesByLabel = m_nSwfObjectOptions[1];
        state.m_SlideTweenMode = m_nSwfObjectOptions[2];
        if (doc->ImportSwfAsObject(path)) {
            doc->SetModifiedFlag(1);
            FollowImportedSelection();
        }
    } else {
        // The movie's pictures and sounds go to the folder the user picks,
        // offered as the movie's own; Cancel ends the import here.
        CImportedSwfFolder chosen(CImportedSwfFolder::FolderOf(path), this);
        if (chosen.DoModal() != ui::IDOK)
            return;
        swfimport::SwfImportOptions options;
        options.startFrame = State().m_CurrentFrame;
        options.adoptMovieProperties = m_bSwfUseSize != 0;
        // None typed: beside the document, else beside the movie.
        const std::filesystem::path folder = !chosen.m_strFolder.empty() ? platform::MapPath(chosen.m_strFolder)
                                             : doc->GetDocFolder().empty()
                                                 ? platform::MapPath(path).parent_path()
                                                 : platform::MapPath(doc->GetDocFolder());
        options.mediaFolder = folder.string();
        // The report shows the progress, lets the user stop, and lists what
        // the movie holds that could not come in.
        constexpr int kReportRange = 1000;
        bool keepGoing = true;
        m_pSwfImportReport.reset();
        auto report = std::make_unique<CSwfImportProgressDlg>(kReportRange, &keepGoing, this);
        if (report->Create(this))
            m_pSwfImportReport = std::move(report);
        CSwfImportProgressDlg* shown = m_pSwfImportReport.get();
        if (shown)
            options.progress = [shown, &keepGoing](size_t done, size_t total) {
                // The window answers as often as the bar moves.
                const int position = total ? static_cast<int>(done * kReportRange / total) : kReportRange;
                if (position != shown->m_nPosition) {
                    shown->SetProgress(position);
                    shown->Pump();
                }
                return keepGoing;
            };
        // What could not come in is listed as the walk meets it.
        if (shown)
            options.warned = [shown](const std::string& line) {
                shown->AddMissingElement(line);
                shown->Pump();
            };
        swfimport::SwfImportReport imported;
        {
            platform::WaitCursor wait;
            m_bImportingSwf = true;
            m_bSwfReportClosed = false;
            imported = swfimport::ImportSwfFile(*doc, path, options);
            m_bImportingSwf = false;
        }
        if (imported.ok)
            doc->SetModifiedFlag(1);
        // A stage that took the movie's size is shown whole, at full size.
        if (imported.ok && options.adoptMovieProperties)
            m_pToolLink->CenterStage(1.0f);
        // The user who closed the report has seen what it listed.
        const bool dismissed = shown && !keepGoing;
        if (shown) {
            shown->m_pKeepGoing = nullptr;
            // A movie that could not be read is told in its own message.
            if (m_bSwfReportClosed || !imported.ok) {
                m_pSwfImportReport.reset();
                shown = nullptr;
            }
        }
        if (shown) {
            // The whole movie came in unless the user stopped it.
            if (!imported.stopped)
                shown->SetProgress(kReportRange);
            shown->ShowDone();
        }
        // A movie that could not be read says why in a message of its own.
        if (!imported.ok) {
            platform::AfxMessageBox(imported.error);
        } else if (!shown && !dismissed && !imported.warnings.empty()) {
            std::string text;
            for (const std::string& warning : imported.warnings)
                text += (text.empty() ? "" : "\r\n") + warning;
            CImportErrorsDlg errors(text, this);
            errors.DoModal();
        }
    }
    InvalidateStage();
    TimelineChanged();
}

bool CMainFrame::ImportVectorFile(const std::string& path, bool svgOnly)
{
    CZevDoc* doc = GetZevDoc();
    CVKeyFrame* frame = doc ? doc->GetCurrentKeyFrame() : nullptr;
    if (!frame)
        return false;
    const std::string ext = ThreeLetterExtension(path);
    const bool known = svgOnly ? ext == "svg" : (ext == "svg" || ext == "eps" || ext == "emf" || ext == "wmf");
    if (!known) {
        // DXF drawings needed a conversion library we do not have.
        platform::AfxMessageBox("Not a supported vector format");
        return false;
    }
    vector_import::ImportOptions options;
    options.keepSvgShapesBeforeAFailure = true;
    if (ext == "emf") {
        CImportedSwfFolder folder(IDD_IMPORTED_EMF_FOLDER, CImportedSwfFolder::FolderOf(path), this);
        if (folder.DoModal() != ui::IDOK)
            return false;
        options.imageFolder = folder.m_strFolder;
    }
    if (ext == "emf" || ext == "wmf") {
        CWmfOptions reduction(this);
        if (reduction.DoModal() != ui::IDOK)
            return false;
        options.reductionLevel = reduction.m_nLevel;
    }
    if (ext == "eps")
        platform::AfxMessageBox(
            "Importing eps files is under development. So far, only paths with vector data can be imported.");

    frame->DeselectShapes();
    std::string label = "Import ";
    for (const char c : ext)
        label += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    frame->BeginModification(0, label, 0);
    // The import's shapes are plain shapes, whatever the drawing preference.
    const int drawSymbols = m_App.m_bDrawSymbols;
    m_App.m_bDrawSymbols = 0;
    vector_import::ImportOutcome outcome;
    {
        platform::WaitCursor wait;
        outcome = vector_import::ImportFile(*doc, path, options);
    }
    m_App.m_bDrawSymbols = drawSymbols;
    // The import may have moved to a fresh modified frame.
    frame = doc->GetCurrentKeyFrame();
    bool any = false;
    if ((outcome.ok || outcome.kept) && frame) {
        for (ShapeByFrame* record : frame->CurrentShapes())
            any = any || (record && record->IsSelected());
        if (any)
            frame->CenterOnStage();
        State().m_bShapesSelected = any ? 1 : 0;
        if (outcome.ok || any)
            doc->SetModifiedFlag(1);
    }
    InvalidateStage();
    TimelineChanged();
    if (!outcome.log.empty()) {
        CImportErrorsDlg errors(outcome.log, this);
        errors.DoModal();
    } else if (!outcome.ok) {
        platform::AfxMessageBox(path + " could not be imported.");
    }
    return outcome.ok && any;
}
