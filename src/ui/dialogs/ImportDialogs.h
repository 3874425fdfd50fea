// The dialogs around a vector or picture import: the open-file dialogs that
// carry their own caption, the point reduction of metafiles and the list of
// warnings an import leaves; and the scope of an SVG export.
#pragma once

#include <functional>
#include <string>

#include "ui/Wnd.h"
#include "ui/dialogs/FileDialog.h"

// An open-file dialog for movies, drawings and documents, captioned with
// `title`.
class CImportDlg : public ui::CFileDialog {
public:
    static constexpr unsigned OFN_HIDEREADONLY = 0x4, OFN_EXPLORER = 0x80000;
    CImportDlg(const std::string& title, bool openFileDialog, const std::string& defaultExt,
               const std::string& fileName, unsigned flags, const std::string& filter,
               platform::HWND parent = nullptr);

    std::string m_strTitle;
};

// The same for pictures.
class CImportImageDlg : public CImportDlg {
public:
    using CImportDlg::CImportDlg;
};

// "Reduction in Points": how many metafile points become one vertex.
class CWmfOptions : public ui::CDialog {
public:
    explicit CWmfOptions(ui::CWnd* parent = nullptr);

    // 0 none, 1 "2 to 1", 2 "4 to 1", 3 "9 to 1".
    int m_nLevel = 1;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Import Warnings": the importer's log, to read and close.
class CImportErrorsDlg : public ui::CDialog {
public:
    explicit CImportErrorsDlg(const std::string& text, ui::CWnd* parent = nullptr);

    std::string m_strText;

protected:
    bool OnInitDialog() override;
};

// "SVG Export": whether the selected shapes of the current frame or all of
// them are written.
class CSvgOptionsDlg : public ui::CDialog {
public:
    explicit CSvgOptionsDlg(ui::CWnd* parent = nullptr);

    // 0 the selected shapes, 1 all shapes.
    int m_nScope = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// What the two object imports need of the document while browsing: the file
// name as it is stored (relative to the document's folder where it can be),
// and the folder the next import starts in.
struct CImportBrowseHost {
    std::function<std::string(const std::string&)> makeRelative;
    std::function<void(const std::string&)> setImportFolder;
};

// "Import 3D Model as an Object": the model file, an optional texture and the
// size of the view, 1 to 2000 pixels a side.
class CImport3DDlg : public ui::CDialog {
public:
    explicit CImport3DDlg(ui::CWnd* parent = nullptr);

    std::string m_strTextureFile;
    std::string m_strModelFile;
    int m_nHeight = 300;
    int m_nWidth = 300;
    CImportBrowseHost m_Host;

    // The browse buttons' second half, after the file dialog: false, after
    // the message, for a kind the import does not read.
    bool TakeModelFile(const std::string& path);
    bool TakeTextureFile(const std::string& path);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    std::string Stored(const std::string& path) const;
};

// "Import Video as an Object": the video file and the size it is shown at.
class CImportFlvObjectDlg : public ui::CDialog {
public:
    explicit CImportFlvObjectDlg(ui::CWnd* parent = nullptr);

    // 0 to 4 the fixed sizes, 5 the custom one.
    int m_nSizeChoice = 3;
    std::string m_strVideoFile;
    int m_nWidth = 320;
    int m_nHeight = 240;
    CImportBrowseHost m_Host;

    // The browse button's second half, after the file dialog.
    void TakeVideoFile(const std::string& path);
    // A size button: its choice and size, as a click on it.
    void ChooseSize(int choice);
    // The custom size's button, after its dialog's OK.
    void TakeCustomSize(int width, int height);

    // The help and browse buttons' tips.
    ui::CToolTipCtrl m_ToolTip;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void ShowCustomSize();
    // The browsed file where the box still shows its name: the name alone
    // would lose the folder of a video outside the document's.
    std::string m_strBrowsed;
};
