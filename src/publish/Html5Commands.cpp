// The document commands of the HTML5 interface styles.
#include "document/ZevDoc.h"
#include "platform/Messages.h"
#include "publish/DocumentCommands.h"
#include "publish/SwfPublishing.h"

namespace publish {

void CDocumentCommands::PlayHtml5()
{
    Play([](CZevDoc& doc) { return PlayHtml5Page(doc, true); });
}

void CDocumentCommands::ExportAsFlashAnimation()
{
    if (!Document() || !Enabled(EnableRule::MainTimelineIdle))
        return;
    platform::AfxMessageBox("Flash export from an Html5 project will most likely omit some of the project depending "
                            "on the use of components and effects.\n\nYou are being switched to the advanced Flash "
                            "gui which reflects the functionality supported by Flash export.",
                            platform::MB_OK | platform::MB_ICONINFORMATION);
    ExportSwfAndPage();
}

// Only ever switched on here: a document read with the flag off keeps its
// movie's background on the pages until then.
void CDocumentCommands::UsePageTheme()
{
    CZevDoc* doc = Document();
    if (!doc)
        return;
    doc->m_UpSetting = 1;
    doc->SetModifiedFlag(1);
}

}  // namespace publish
