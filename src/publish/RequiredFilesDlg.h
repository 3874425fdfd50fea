// "List Files to Upload...": what an HTML5 export of the document needs on
// the server, in an editable list the user copies.
#pragma once

#include <string>

#include "export/html5/page/PageWriter.h"
#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// The list as the dialog shows it: the script and style files (behind the
// script subfolder when it is on), then the required files with
// backslashes, one a line; empty when nothing is required.
std::string BuildRequiredFilesText(CZevDoc& doc);
// The same for a page named `base` (its script and style sheet too), laid
// out as `style`; with `withPage` the page itself comes first.
std::string RequiredFilesText(CZevDoc& doc, const std::string& base, html5::PageStyle style, bool withPage);

class CRequiredFilesDlg : public ui::CDialog {
public:
    explicit CRequiredFilesDlg(CZevDoc& doc, ui::CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    CZevDoc& m_Doc;
    ui::CToolTipCtrl m_ToolTip;
};

}  // namespace publish
