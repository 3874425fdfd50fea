// The dialogs around a vector or picture import: the open-file dialogs that
// carry their own caption, the point reduction of metafiles and the list of
// warnings an import leaves; and the scope of an SVG export.
#pragma once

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
