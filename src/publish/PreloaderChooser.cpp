#include "publish/PreloaderChooser.h"

#include <algorithm>
#include <filesystem>

#include "document/ZevDoc.h"
#include "effects/MotionScriptEffect.h"
#include "effects/Preloaders.h"
#include "model/effect/HeldEffect.h"
#include "platform/Folders.h"
#include "preloaderchooser.h"

namespace publish {

namespace {

enum : int {
    kNone = 1003,
    kTextMessage = 1004,
    kZevMovie = 1005,
    kGradientBar = 1006,
    kUserDefined = 6151,
    kGlowBar = 6161,
    kMovingLines = 6162,
};

// The preloader the entries compare with: one kept as read is looked at as
// its kind.
std::unique_ptr<CPreloaderEffect> KindOf(const CEffect* preloader)
{
    if (auto* held = dynamic_cast<const CHeldEffect*>(preloader))
        return effects::PreloaderFromHeld(*held);
    return nullptr;
}

}  // namespace

std::vector<std::string> LoadPreloaderClassNames()
{
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = platform::ProgramFolder() / "Bin" / "AS3" / "Preloader frames";
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<PreloaderEntry> PreloaderEntries(const CZevDoc& doc, const std::vector<std::string>& classNames)
{
    std::vector<PreloaderEntry> entries = {{kNone, "No Preloader"}};
    if (!doc.IsAS3()) {
        entries.push_back({kGradientBar, "Gradient Bar"});
        entries.push_back({kTextMessage, "Text Message"});
        entries.push_back({kZevMovie, "Pellwick Movie (.zev)"});
        return entries;
    }
    for (const std::string& name : classNames) {
        if (name == "GlowBarPreloader")
            entries.push_back({kGlowBar, "Glow Bar"});
        else if (name == "GradientBarPreloader")
            entries.push_back({kGradientBar, "Gradient Bar"});
        else if (name == "MovingLinesPreloader")
            entries.push_back({kMovingLines, "Moving Lines"});
        else if (name == "TextMessagePreloader")
            entries.push_back({kTextMessage, "Text Message"});
        else
            entries.push_back({kUserDefined, name});
    }
    return entries;
}

std::unique_ptr<CEffect> CreatePreloaderOf(const PreloaderEntry& entry)
{
    switch (entry.command) {
    case kTextMessage:
        return std::make_unique<CTextPreloader>();
    case kZevMovie:
        return std::make_unique<CZevFilePreloader>();
    case kGradientBar:
        return std::make_unique<CTolvanePreloader>();
    case kGlowBar:
        return std::make_unique<CGlowBarPreloader>();
    case kMovingLines:
        return std::make_unique<CMovingLinesPreloader>();
    case kUserDefined:
        return std::make_unique<CUserDefinedPreloader>(entry.text);
    default:
        return nullptr;
    }
}

bool IsPreloaderOf(const CEffect* preloader, const PreloaderEntry& entry)
{
    const std::unique_ptr<CPreloaderEffect> kind = KindOf(preloader);
    const CEffect* effect = kind ? kind.get() : preloader;
    switch (entry.command) {
    case kNone:
        return !effect;
    case kTextMessage:
        return dynamic_cast<const CTextPreloader*>(effect) != nullptr;
    case kZevMovie:
        return dynamic_cast<const CZevFilePreloader*>(effect) != nullptr;
    case kGradientBar:
        return dynamic_cast<const CTolvanePreloader*>(effect) != nullptr;
    case kGlowBar:
        return dynamic_cast<const CGlowBarPreloader*>(effect) != nullptr;
    case kMovingLines:
        return dynamic_cast<const CMovingLinesPreloader*>(effect) != nullptr;
    case kUserDefined: {
        auto* user = dynamic_cast<const CUserDefinedPreloader*>(effect);
        return user && user->GetPreloaderName() == entry.text;
    }
    default:
        return false;
    }
}

CPreloaderDlg::CPreloaderDlg(CZevDoc& doc, ui::CWnd* parent) : CDialog(IDD_PRELOADER, parent), m_Doc(doc)
{
    OnNotifyCode(IDC_PRE_LIST, platform::LBN_SELCHANGE, [this] { OnSelect(); });
}

CPreloaderDlg::~CPreloaderDlg() = default;

bool CPreloaderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Entries = PreloaderEntries(m_Doc, m_Doc.IsAS3() ? LoadPreloaderClassNames() : std::vector<std::string>{});
    ui::CWnd* list = GetDlgItem(IDC_PRE_LIST);
    if (!list)
        return true;
    const CEffect* current = m_Doc.m_HasPreloader ? m_Doc.m_PreloaderEffect.get() : nullptr;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        list->SendMessage(platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(m_Entries[i].text.c_str()));
        if (m_Selection < 0 && IsPreloaderOf(current, m_Entries[i]))
            m_Selection = static_cast<int>(i);
    }
    if (m_Selection >= 0)
        list->SendMessage(platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_Selection));
    m_HadPreloader = m_Doc.m_HasPreloader;
    ShowParameters();
    return true;
}

void CPreloaderDlg::OnSelect()
{
    ui::CWnd* list = GetDlgItem(IDC_PRE_LIST);
    const int index = list ? static_cast<int>(list->SendMessage(platform::LB_GETCURSEL)) : -1;
    if (index < 0 || index >= static_cast<int>(m_Entries.size()) || index == m_Selection)
        return;
    m_Selection = index;
    // What the document had is kept aside, to go back on Cancel.
    if (!m_Taken) {
        m_Saved = std::move(m_Doc.m_PreloaderEffect);
        m_Taken = true;
    }
    m_Doc.SetPreloaderEffect(CreatePreloaderOf(m_Entries[static_cast<size_t>(index)]));
    ShowParameters();
}

void CPreloaderDlg::ShowParameters()
{
    ui::CWnd* rows = GetDlgItem(IDC_PRE_PARAMETERS);
    if (!rows)
        return;
    rows->SendMessage(platform::LB_RESETCONTENT);
    auto* effect = dynamic_cast<CMotionScriptEffect*>(m_Doc.m_PreloaderEffect.get());
    if (!m_Doc.m_HasPreloader || !effect || !effect->IsBuiltInEffect())
        return;
    effect->RemoveAllParameters();
    effect->BuildParameters();
    CMotionScriptParmList grid;
    grid.ShowParameters(*effect);
    for (int i = 0; i < grid.GetItemCount(); ++i) {
        const properties::CPropertyItem* row = grid.GetItem(i);
        std::string label = row->m_strLabel;
        if (const auto* parameter = dynamic_cast<const effects::CParameter*>(row->GetOwnerObject());
            label.empty() && parameter)
            label = CPreloaderEffect::RowLabelText(parameter->GetLabelId());
        std::string value;
        row->GetDisplayText(value);
        const std::string line = label + ": " + value;
        rows->SendMessage(platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(line.c_str()));
    }
}

void CPreloaderDlg::OnOK()
{
    if (auto* effect = dynamic_cast<CMotionScriptEffect*>(m_Doc.m_PreloaderEffect.get()))
        effect->RemoveAllParameters();
    m_Saved.reset();
    m_Doc.m_HasPreloader = m_Doc.m_PreloaderEffect ? 1 : 0;
    m_Doc.SetModifiedFlag(1);
    CDialog::OnOK();
}

void CPreloaderDlg::OnCancel()
{
    if (m_Taken) {
        m_Doc.m_PreloaderEffect = std::move(m_Saved);
        m_Doc.m_HasPreloader = m_HadPreloader;
    }
    CDialog::OnCancel();
}

}  // namespace publish
