// "Diagnose Web Page Problems": the user picks what goes wrong with the
// published movie on the web server and gets one page of advice.
#pragma once

#include "ui/dialogs/StackedDialog.h"

namespace publish {

class CServerSymptomsWizard : public TStackedDialog {
public:
    explicit CServerSymptomsWizard(ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;

    // The symptom chosen on the first page: 0, 1, 2, or -1 for none.
    int m_Symptom = -1;

private:
    void OnNext();
};

// The first page: the three symptoms as radio buttons.
class CServerSymptomsPage : public TStackedPage {
public:
    explicit CServerSymptomsPage(ui::CWnd* parent = nullptr);
};

// Advice for media files that do not play on the server.
class CNotOnServerPage : public TStackedPage {
public:
    explicit CNotOnServerPage(ui::CWnd* parent = nullptr);
};

// Advice for a movie that does not download or show.
class CFtpCheckListPage : public TStackedPage {
public:
    explicit CFtpCheckListPage(ui::CWnd* parent = nullptr);
};

// The last page, for a movie that downloads slowly.
class CSwfTooLargePage : public TStackedPage {
public:
    explicit CSwfTooLargePage(ui::CWnd* parent = nullptr);
};

}  // namespace publish
