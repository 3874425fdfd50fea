// The naming dialogs of library symbols: the linkage identifier of an
// ActionScript 1/2 document, the description of a symbol, and the class a
// symbol takes in an ActionScript 3 document (one kind per symbol kind,
// each with its own base classes).
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

class CZevDoc;
class CZevMovie;

// "Symbol Linkage ID": any text, the empty one included.
class CLinkNameDlg : public ui::CDialog {
public:
    explicit CLinkNameDlg(std::string name, ui::CWnd* parent = nullptr);
    std::string m_strLinkName;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Description of Symbol": the description and whether a class is assigned
// (the box shows in ActionScript 3 documents only and starts ticked).
class CNameSymbolLibrary : public ui::CDialog {
public:
    CNameSymbolLibrary(std::string text, bool as3, ui::CWnd* parent = nullptr);
    std::string m_strName;
    int m_bAssignClass = 1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    bool m_bAS3;
};

// "Export": whether a library item goes into the movie and, where the kind
// has one, its export order.
class CLibraryExportDlg : public ui::CDialog {
public:
    CLibraryExportDlg(int showOrder, int exportOrder, int exportFlag, ui::CWnd* parent = nullptr);

    int m_bShowOrder;
    int m_nExportOrder;
    int m_bExport;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Class Name": class, base class, export flag and order of one symbol.
class CSymbolClassDetailsDlg : public ui::CDialog {
public:
    // `doc` (may be null) is searched for instances that already carry the name.
    CSymbolClassDetailsDlg(std::string linkage, std::string className, std::string baseClass, int exportOrder,
                           int exportFlag, const CZevDoc* doc = nullptr, ui::CWnd* parent = nullptr);

    int m_bExport;
    std::string m_strClassName;
    std::string m_strLinkage;
    std::string m_strBaseClass;
    int m_nExportOrder;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
    // The kind's base classes (the first is the default) and whether the
    // export order applies; none in the base dialog, which fills no lists.
    void OfferBaseClasses(const std::vector<std::string>& choices, bool exportOrder);

    const CZevDoc* m_pDoc;
};

#define PELLWICK_CLASS_DETAILS_KIND(Name)                                                                    \
    class Name : public CSymbolClassDetailsDlg {                                                             \
    public:                                                                                                  \
        using CSymbolClassDetailsDlg::CSymbolClassDetailsDlg;                                                \
                                                                                                             \
    protected:                                                                                               \
        bool OnInitDialog() override;                                                                        \
    };

PELLWICK_CLASS_DETAILS_KIND(CMovieClassDetailsDlg)
PELLWICK_CLASS_DETAILS_KIND(CButtonClassDetailsDlg)
PELLWICK_CLASS_DETAILS_KIND(CBitmapClassDetailsDlg)
PELLWICK_CLASS_DETAILS_KIND(CSoundClassDetailsDlg)
PELLWICK_CLASS_DETAILS_KIND(CBinaryClassDetailsDlg)
PELLWICK_CLASS_DETAILS_KIND(CFontClassDetailsDlg)

// "Useage": where a library symbol is placed, one line a placement.
class CLibraryUseage : public ui::CDialog {
public:
    explicit CLibraryUseage(std::vector<std::string> lines, ui::CWnd* parent = nullptr);
    std::vector<std::string> m_Lines;

protected:
    bool OnInitDialog() override;
};

// "Replace Occurrences of": the library timeline that takes the place of
// another. Offered are those of the same kind (clip, button, component)
// that neither hold the replaced one nor are held by it.
class CReplaceLibMovieClip : public ui::CDialog {
public:
    CReplaceLibMovieClip(const CZevDoc& doc, CZevMovie& replaced, ui::CWnd* parent = nullptr);
    CZevMovie* m_pReplaced;
    // Null until a choice is made.
    CZevMovie* m_pReplacement = nullptr;

protected:
    bool OnInitDialog() override;

private:
    const CZevDoc& m_Doc;
};

// Whether no text field, movie clip or motion-scripted object of the
// document's current timeline, or of a clip nested in it, is named `name`.
bool IsNameFreeOfInstances(const CZevDoc& doc, const std::string& name);
