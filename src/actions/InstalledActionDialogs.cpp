#include "actions/InstalledActionDialogs.h"

#include <memory>

#include "actiondialogs.h"
#include "actions/FrameActionDialogs.h"
#include "model/DocumentHost.h"
#include "model/action/ActionDialogs.h"

namespace actions {

namespace {

bool Accepted(ui::CDialog& dialog) { return dialog.DoModal() == ui::IDOK; }

// Runs a dialog made from `values`; on OK `take` copies its members back.
template <class Dialog, class Take, class... Values>
bool Run(Take take, const Values&... values)
{
    Dialog dialog(values...);
    if (!Accepted(dialog))
        return false;
    take(dialog);
    return true;
}

class CWindowedActionDialogs : public CActionDialogs {
public:
    explicit CWindowedActionDialogs(KeyFrameViewer viewer) : m_Viewer(std::move(viewer)) {}

    bool DefineMovie(std::string& url, int& layer) override
    {
        return Run<CDefineMovieDlg>([&](auto& d) { url = d.m_strUrl, layer = d.m_nLayer; }, url, layer);
    }
    bool FsCommand(std::string& command, std::string& arguments) override
    {
        return Run<CFSCommandDlg>([&](auto& d) { command = d.m_strCommand, arguments = d.m_strArguments; }, command,
                                  arguments);
    }
    bool LoadMovie(std::string& url, int& level) override
    {
        return Run<CLoadMovieDlg>([&](auto& d) { url = d.m_strUrl, level = d.m_nLevel; }, url, level);
    }
    bool UnloadMovie(int& level) override
    {
        return Run<CUnloadMovieDlg>([&](auto& d) { level = d.m_nLevel; }, level);
    }
    bool LoadVariables(std::string& file) override
    {
        return Run<CLoadVariablesDlg>([&](auto& d) { file = d.m_strFile; }, file);
    }
    bool SendVariables(std::string& url, std::string& window, int& method) override
    {
        return Run<CSendVariablesDlg>(
            [&](auto& d) { url = d.m_strUrl, window = d.m_strWindow, method = d.m_nMethod; }, url, window, method);
    }
    bool SetDynamicText(std::string& text, std::string& object, std::string& variable) override
    {
        return Run<CSetDynamicTextDlg>(
            [&](auto& d) { text = d.m_strText, object = d.m_strObject, variable = d.m_strVariable; }, text, object);
    }
    bool GetUrl(std::string& url, std::string& window) override
    {
        return Run<CGetURLDlg>([&](auto& d) { url = d.m_strUrl, window = d.m_strWindow; }, url, window);
    }
    bool GetUrlOnly(std::string& url) override
    {
        return Run<CGetUrlMobileBtn>([&](auto& d) { url = d.m_strUrl; }, url);
    }
    bool GoToFrame(GoToFrameValues& values, bool mobile) override
    {
        // The scene list shows only where the document's scenes number the frames.
        const CDocumentHost& host = GetDocumentHost();
        const platform::UINT templateId =
            host.UsesSceneFrames() && host.GetSceneCount() > 1 ? IDD_GO_TO_FRAME_SCENES : IDD_GO_TO_FRAME;
        std::unique_ptr<CGoToFrameDlg> dialog =
            mobile ? std::make_unique<CGoToFrameMobileBtn>(values.byKeyFrame, values.stop, values.keyFrame)
                   : std::make_unique<CGoToFrameDlg>(templateId, values.byKeyFrame, values.stop, values.previous,
                                                     values.next, values.keyFrame);
        dialog->m_ViewKeyFrame = m_Viewer;
        if (!Accepted(*dialog))
            return false;
        values = {dialog->m_bStop, dialog->m_bByKeyFrame, dialog->m_bPrevious, dialog->m_bNext, dialog->m_nKeyFrame};
        return true;
    }

private:
    KeyFrameViewer m_Viewer;
};

}  // namespace

void RegisterActionDialogs(KeyFrameViewer viewer)
{
    static std::unique_ptr<CWindowedActionDialogs> installed;
    installed = std::make_unique<CWindowedActionDialogs>(std::move(viewer));
    SetActionDialogs(installed.get());
}

}  // namespace actions
