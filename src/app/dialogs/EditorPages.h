// Preferences' lists of external audio and image editors (at most six of
// each, a name and a program apiece) and the dialog that adds or edits one.
// The pages edit the Preferences window's own copy of a list; the window's
// caller puts it back after OK.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/Wnd.h"
#include "ui/dialogs/StackedDialog.h"

class CPreferencesDlg;

// "Add Audio Editor", with the caption its opener passes: a name of at most
// 100 characters and a program chosen with "...". After IDOK the opener
// takes m_strName and m_strLocation.
class CAddAudioEditorDlg : public ui::CDialog {
public:
    static constexpr int kMaxName = 100;

    CAddAudioEditorDlg(std::string caption, std::string name, std::string location, ui::CWnd* parent = nullptr);

    std::string m_strCaption;
    std::string m_strName;
    std::string m_strLocation;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void ChooseProgram();
    ui::CToolTipCtrl m_ToolTip;
};

// What the two editor pages share: the list of (name, program) rows, the
// remembered row and the add, edit and delete buttons.
class CEditorsPage : public TStackedPage {
public:
    static constexpr int kMaxEditors = 6;

    using EditorList = std::vector<std::pair<std::string, std::string>>;

    struct Texts {
        platform::UINT templateId;
        int listId;
        int editId;
        unsigned tooMany;     // message when six are listed
        unsigned addCaption;  // captions of the add/edit dialog
        unsigned editCaption;
    };

    CEditorsPage(const Texts& texts, EditorList& editors, CPreferencesDlg* window);

    // The remembered row: the one Edit and Delete act on, -1 for none.
    int m_nSelected = -1;

    void OnAdd();
    void OnEdit();
    void OnDelete();

protected:
    bool OnInitDialog() override;
    void OnKickIdle() override;

private:
    platform::HWND List() const;
    void UpdateButtons();

    Texts m_Texts;
    EditorList& m_Editors;
    CPreferencesDlg* m_pWindow;
};

class CAudioEditorsPage : public CEditorsPage {
public:
    explicit CAudioEditorsPage(CPreferencesDlg* window);
};

class CImageEditorsPage : public CEditorsPage {
public:
    explicit CImageEditorsPage(CPreferencesDlg* window);
};
