#include "app/ClassFileCommands.h"

#include <string>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "ui/dialogs/SmallDialogs.h"

namespace {

constexpr platform::UINT kDocumentClass = 33260;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool EnsureAs3ForClasses(CZevDoc& doc)
{
    if (doc.IsAS3())
        return true;
    const int answer = platform::AfxMessageBox(
        "In order to create or edit a class, the editor must be set for Action Script 3.0.\n\n"
        "Do you want the Flash export to be changed to version 9 with Action Script 3.0 capability?",
        platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer != platform::IDYES)
        return false;
    doc.m_SwfVersion = 9;
    doc.SetModifiedFlag();
    return true;
}

void MapClassFileCommands(CMainFrame& frame)
{
    frame.OnCommandId(kDocumentClass, [&frame] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || !doc->GetMovie() || frame.IsPlayerRunning())
            return;
        frame.EndCurrentOperation(true, true);
        if (!EnsureAs3ForClasses(*doc))
            return;
        CZevMovie& main = *doc->GetMovie();
        CDocumentClass dialog(main.m_ClassName, &frame);
        if (dialog.DoModal() != platform::IDOK)
            return;
        const std::string name = Trimmed(dialog.m_strClassName);
        if (name == main.m_ClassName)
            return;
        main.m_ClassName = name;
        doc->SetModifiedFlag();
    });
    frame.OnUpdateId(kDocumentClass, [&frame](ui::CCmdUI* ui) {
        ui->Enable(frame.GetZevDoc() != nullptr && !frame.IsPlayerRunning());
    });
}
