// What `pellwick dialog` opens a dialog on: the document named by --doc (or
// a new one), the objects --select names selected in its shown key frame,
// and, for a dialog the main window's command opens, the main window itself
// (hidden) holding that document. --save writes the document afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CZevApp;
class CZevDoc;
class CVKeyFrame;
class ShapeByFrame;

namespace cli {

struct DialogSessionOptions {
    std::string documentPath;         // empty: a new document
    std::string savePath;             // empty: nothing is saved
    std::vector<std::string> select;  // definition names selected in the shown key frame
};

class DialogSession {
public:
    // The session the running command set up; null before Start.
    static DialogSession* Current();

    explicit DialogSession(DialogSessionOptions options);
    ~DialogSession();
    DialogSession(const DialogSession&) = delete;
    DialogSession& operator=(const DialogSession&) = delete;

    // Opens the document, in the main window when `withMainWindow`, and
    // selects the named objects. False after the message on stderr.
    bool Start(bool withMainWindow);

    CZevDoc& Document();
    // Null unless started with the main window.
    CMainFrame* Frame() const { return m_Frame.get(); }
    CZevApp* App() const { return m_App.get(); }
    // The key frame shown (the current key frame of the current movie).
    CVKeyFrame* ShownKeyFrame();
    // The first record --select named, else null.
    ShapeByFrame* Selected();
    bool HasDocument() const { return !m_Options.documentPath.empty(); }
    // Another selection, the names given with commas between; false when
    // one is not in the shown key frame.
    bool Reselect(const std::string& names);

    // Writes the document to --save when it was given. False after the message.
    bool Save();

private:
    bool SelectNamed();

    DialogSessionOptions m_Options;
    std::unique_ptr<CZevDoc> m_OwnDocument;
    std::unique_ptr<CZevApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    std::vector<ShapeByFrame*> m_Selected;
    bool m_bStarted = false;
};

}  // namespace cli
