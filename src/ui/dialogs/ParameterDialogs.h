// The small dialogs around typed parameters: naming one (with a number's
// range), and the parameter text a placed SWF movie is loaded with.
#pragma once

#include <string>

#include "ui/Wnd.h"

namespace ui {

// Empty, or digits with at most one "." and a sign only in front, blanks
// around allowed.
bool IsNumberText(const std::string& text);

// "Name of Parameter": the caption is the parameter's kind.
class CParameterNameDlg : public CDialog {
public:
    CParameterNameDlg(std::string caption, std::string name, std::string description, CWnd* parent = nullptr);

    std::string m_Caption;
    std::string m_Name;
    std::string m_Description;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    CParameterNameDlg(int templateId, std::string caption, std::string name, std::string description, CWnd* parent);
};

// "Number Parameter": the name dialog with the minimum and maximum, each
// checked as a number when its box loses the focus.
class CParmNumericName : public CParameterNameDlg {
public:
    CParmNumericName(std::string caption, std::string name, std::string description, std::string minimum,
                     std::string maximum, CWnd* parent = nullptr);

    std::string m_Min;
    std::string m_Max;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // False (after the message, with the box emptied) for a text that is no
    // number.
    bool CheckNumberBox(int id, std::string& copy, unsigned messageId);
};

// "Pass Parameters to SWF": an empty text, or one that begins with "?".
class CPassParametersDlg : public CDialog {
public:
    explicit CPassParametersDlg(std::string parameters, CWnd* parent = nullptr);

    std::string m_Parameters;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

}  // namespace ui
