/*
 * Sets up and tears down what a dialog needs to work on: either the hidden main window with the
 * document it opened, or a bare document alone. Start checks the paths, opens the document and
 * selects the named objects, and Save writes the document out at the end. Document, ShownKeyFrame
 * and Selected serve either setup, so callers need not know which one is running. The document
 * host must follow the live document, which fixes the order of steps in Start and in the
 * destructor.
 */
#include "cli/DialogSession.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "cli/CommandLine.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace cli {

namespace {

DialogSession* g_Current = nullptr;

}  // namespace

DialogSession* DialogSession::Current() { return g_Current; }

// The session made last is the one Current returns.
DialogSession::DialogSession(DialogSessionOptions options) : m_Options(std::move(options)) { g_Current = this; }

DialogSession::~DialogSession()
{
    if (m_App) {
        // The previews' pages and movies go as at the program's exit: they
        // are written into the document's folder.
        if (m_bStarted)
            m_App->RemoveWorkingFiles();
        // The host is cleared while the document still exists, so nothing can reach it through the
        // host during the teardown below.
        SetDocumentHost(nullptr);
        m_App->SetMainFrame(nullptr);
    }
    // The frame was built on a reference to the application, so it has to go first.
    m_Frame.reset();
    m_App.reset();
    // Reads the folder from the document's settings, so it must run before the document is
    // released.
    if (m_OwnDocument && m_bStarted)
        RemoveWorkingFiles({}, {m_OwnDocument->m_Settings.m_WorkingFolder});
    if (m_OwnDocument)
        SetDocumentHost(nullptr);
    m_OwnDocument.reset();
    // A session made later has already taken this place and keeps it.
    if (g_Current == this)
        g_Current = nullptr;
}

// Returns false after telling the reason on stderr.
bool DialogSession::Start(bool withMainWindow)
{
    // Opening a document moves into its folder: the paths the user gave are
    // taken where the user stands first.
    std::string& path = m_Options.documentPath;
    if (!path.empty() && !ResolveArgumentPath(path))
        return false;
    if (!m_Options.savePath.empty()) {
        // The comparison is exact: "a.zev" passes, "a.ZEV" and "a" are refused.
        if (std::filesystem::path(m_Options.savePath).extension() != ".zev") {
            std::fprintf(stderr, "pellwick: --save writes a .zev document, not '%s'\n", m_Options.savePath.c_str());
            return false;
        }
        // The document it was opened from may be written over, as File > Save does.
        if (!ResolveArgumentPath(m_Options.savePath))
            return false;
    }
    if (!path.empty()) {
        std::error_code error;
        // A directory is refused too; with the error code passed, a failed lookup gives false
        // instead of throwing.
        if (!std::filesystem::is_regular_file(path, error)) {
            std::fprintf(stderr, "pellwick: %s: no such document\n", path.c_str());
            return false;
        }
    }
    if (withMainWindow) {
        m_App = std::make_unique<CZevApp>();
        m_App->m_bStartHidden = true;
        m_Frame = std::make_unique<CMainFrame>(*m_App);
        m_App->SetMainFrame(m_Frame.get());
        if (!m_Frame->Create()) {
            std::fprintf(stderr, "pellwick: the main window cannot be made\n");
            return false;
        }
        std::error_code error;
        // Noted before InitInstance, which may change the current folder, and put back even when
        // the start fails. If it could not be read, nothing is put back.
        const std::filesystem::path here = std::filesystem::current_path(error);
        const bool started = m_App->InitInstance(path);
        if (!error)
            std::filesystem::current_path(here, error);
        if (!started) {
            std::fprintf(stderr, "pellwick: the program cannot start\n");
            return false;
        }
        // Start-up falls back on a new document when the file cannot be read.
        if (!path.empty() && (!m_App->GetDocument() || m_App->GetDocument()->m_SavePath.empty())) {
            std::fprintf(stderr, "pellwick: %s cannot be opened\n", path.c_str());
            return false;
        }
        m_Frame->GoToTimelineFrame(1);
        // What the model builds registers with the open document, as once the
        // user has worked on the stage.
        SetDocumentHost(m_App->GetDocument());
    } else {
        m_OwnDocument = std::make_unique<CZevDoc>();
        // Set before the document is filled, so that what the model builds meanwhile finds its
        // host.
        SetDocumentHost(m_OwnDocument.get());
        if (path.empty() ? !m_OwnDocument->OnNewDocument() : !OpenDocumentInPlace(*m_OwnDocument, path)) {
            std::fprintf(stderr, "pellwick: %s cannot be opened\n", path.empty() ? "a new document" : path.c_str());
            return false;
        }
    }
    m_bStarted = true;
    // Comes after m_bStarted is set: a wrong name fails the start, yet the destructor still
    // removes the working files.
    return SelectNamed();
}

// The application's document comes first, and one is made on demand when there is none.
CZevDoc& DialogSession::Document()
{
    if (m_App && m_App->GetDocument())
        return *m_App->GetDocument();
    if (!m_OwnDocument) {
        // A dialog made before the session started (the picture of a
        // dialog): an empty document of its own.
        m_OwnDocument = std::make_unique<CZevDoc>();
        m_OwnDocument->OnNewDocument();
    }
    return *m_OwnDocument;
}

// Without a main window this is the frame at index 0. Null when the index is out of range or the
// entry is empty or a group.
CVKeyFrame* DialogSession::ShownKeyFrame()
{
    CZevMovie& movie = Document().CurrentMovie();
    const int index = m_Frame ? m_Frame->State().m_CurrentFrame : 0;
    if (index < 0 || index >= movie.m_KeyFrames.GetSize())
        return nullptr;
    CVKeyFrame* frame = movie.m_KeyFrames.GetAt(index);
    return frame && !frame->IsGroup() ? frame : nullptr;
}

// The first object in the order the names were given, not in stage order; null when nothing was
// selected by name.
ShapeByFrame* DialogSession::Selected() { return m_Selected.empty() ? nullptr : m_Selected.front(); }

bool DialogSession::Reselect(const std::string& names)
{
    m_Options.select.clear();
    m_Selected.clear();
    // Empty names are dropped and blanks kept: "a,,b" gives "a" at 0, nothing at 2 and "b" at 3,
    // then start becomes 5, past the size of 4.
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        if (comma > start)
            m_Options.select.push_back(names.substr(start, comma - start));
        start = comma + 1;
    }
    return SelectNamed();
}

// Stops at the first name not found; objects matched before it stay selected. An empty list
// succeeds even without a key frame.
bool DialogSession::SelectNamed()
{
    if (m_Options.select.empty())
        return true;
    CVKeyFrame* frame = ShownKeyFrame();
    if (!frame) {
        std::fprintf(stderr, "pellwick: the document shows no key frame to select in\n");
        return false;
    }
    frame->SelectOnly(nullptr);
    for (const std::string& name : m_Options.select) {
        ShapeByFrame* found = nullptr;
        for (ShapeByFrame* record : frame->CurrentShapes()) {
            std::string own;
            if (record && record->GetShape())
                record->GetShape()->GetName(own);
            // Names must match exactly, and among objects of the same name the first in the
            // frame's list wins.
            if (record && own == name) {
                found = record;
                break;
            }
        }
        if (!found) {
            std::fprintf(stderr, "pellwick: the first key frame has no object named \"%s\"\n", name.c_str());
            return false;
        }
        found->Select();
        m_Selected.push_back(found);
    }
    // The commands on a selection take it as they do after a click.
    if (m_Frame) {
        m_Frame->FollowImportedSelection();
        m_Frame->RefreshListsAndPanel();
    }
    return true;
}

bool DialogSession::Save()
{
    // Having no save path counts as success, so callers can call this unconditionally.
    if (m_Options.savePath.empty())
        return true;
    if (!Document().OnSaveDocument(m_Options.savePath)) {
        std::fprintf(stderr, "pellwick: %s cannot be written\n", m_Options.savePath.c_str());
        return false;
    }
    return true;
}

}  // namespace cli
