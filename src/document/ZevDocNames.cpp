#include <string>

#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

// A document without a current movie (between documents) still answers
// the first name of the kind.
template <class Maker>
void FromCurrentMovie(const CZevDoc& doc, std::string& out, Maker maker, const char* firstName)
{
    if (const CZevMovie* movie = doc.GetCurrentMovie())
        (movie->*maker)(out);
    else
        out = firstName;
}

}  // namespace

void CZevDoc::MakeUniqueSymbolName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeShapeName, "S1");
}

void CZevDoc::MakeUniqueSymbolGlyphName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeSymbolGlyphName, "S1");
}

void CZevDoc::MakeUniqueGroupName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeGroupName, "G1");
}

void CZevDoc::MakeUniqueBonesName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeBonesName, "B1");
}

void CZevDoc::MakeUniqueTextClipName(std::string& out) const
{
    // Clips built from glyphs that act as buttons.
    int n = 0;
    if (const CZevMovie* movie = GetCurrentMovie())
        for (int i = 0; i < movie->m_ShapeParents.GetSize(); ++i)
            if (const CShapeParent* p = movie->m_ShapeParents.GetAt(i);
                p && p->GetUseCount() != 0 && p->IsGlyphParent() && p->GetSpriteGlyphValue() != 0)
                ++n;
    out = "T" + std::to_string(n + 1);
}

std::string CZevDoc::MakeUniqueShapeName(const std::string& prefix) const
{
    std::string name;
    if (prefix == "G")
        MakeUniqueGroupName(name);
    else if (prefix == "S")
        MakeUniqueSymbolName(name);
    else
        name = CDocumentHost::MakeUniqueShapeName(prefix);
    return name;
}

#define PELLWICK_DOC_NAME(DocName, MovieName, first) \
    void CZevDoc::DocName(std::string& out) const { FromCurrentMovie(*this, out, &CZevMovie::MovieName, first); }

PELLWICK_DOC_NAME(MakeUniqueSwfName, MakeUniqueSwfName, "swf1")
PELLWICK_DOC_NAME(MakeUniqueVideoName, MakeUniqueFlvName, "vid1")
PELLWICK_DOC_NAME(MakeUniqueAnimatedGifName, MakeUniqueGifSpriteName, "animatedgif1")
PELLWICK_DOC_NAME(MakeUniqueImported3DName, MakeUnique3DImportName, "3Dimport1")
PELLWICK_DOC_NAME(MakeUniqueTextName, MakeUniqueTextName, "txt1")
PELLWICK_DOC_NAME(MakeUniqueClipName, MakeUniqueClipName, "mc1")
PELLWICK_DOC_NAME(MakeUniqueButtonName, MakeUniqueButtonName, "btn1")
PELLWICK_DOC_NAME(MakeUniqueScrollBarName, MakeUniqueScrollBarName, "scrollbar1")
PELLWICK_DOC_NAME(MakeUniquePushButtonName, MakeUniquePushButtonName, "pushbutton1")
PELLWICK_DOC_NAME(MakeUniqueCheckBoxName, MakeUniqueCheckBoxName, "checkbox1")
PELLWICK_DOC_NAME(MakeUniqueSliderName, MakeUniqueSliderName, "slider1")
PELLWICK_DOC_NAME(MakeUniqueListBoxName, MakeUniqueListBoxName, "listbox1")
PELLWICK_DOC_NAME(MakeUniqueComboBoxName, MakeUniqueComboBoxName, "combobox1")
PELLWICK_DOC_NAME(MakeUniqueContentPaneName, MakeUniqueContentPaneName, "contentpane1")
PELLWICK_DOC_NAME(MakeUniqueSlideShowName, MakeUniqueSlideShowName, "slideshow1")
PELLWICK_DOC_NAME(MakeUniqueMediaPlayerName, MakeUniqueMediaPlayerName, "mediaplayer1")
PELLWICK_DOC_NAME(MakeUniqueSpectrumAnalyzerName, MakeUniqueSpectrumAnalyzerName, "spectrumanalyzer1")
PELLWICK_DOC_NAME(MakeUniqueTextEditorName, MakeUniqueTextEditorName, "texteditor1")
PELLWICK_DOC_NAME(MakeUniqueDateChooserName, MakeUniqueDateChooserName, "datechooser1")
PELLWICK_DOC_NAME(MakeUniqueColorPickerName, MakeUniqueColorPickerName, "colorpicker1")
PELLWICK_DOC_NAME(MakeUniqueKnobName, MakeUniqueKnobName, "knob1")
PELLWICK_DOC_NAME(MakeUniqueMenuName, MakeUniqueMenuName, "menu1")
PELLWICK_DOC_NAME(MakeUniqueTreeName, MakeUniqueTreeName, "tree1")
PELLWICK_DOC_NAME(MakeUniqueWindowName, MakeUniqueWindowName, "window1")
PELLWICK_DOC_NAME(MakeUniqueDivName, MakeUniqueDivName, "div1")
PELLWICK_DOC_NAME(MakeUniqueJQueryTextName, MakeUniqueJQueryTextName, "jtxt1")
PELLWICK_DOC_NAME(MakeUniqueJQueryButtonName, MakeUniqueJQueryButtonName, "jbtn1")
PELLWICK_DOC_NAME(MakeUniqueJQueryToolbarName, MakeUniqueJQueryToolbarName, "tbar1")
PELLWICK_DOC_NAME(MakeUniqueJQueryListViewName, MakeUniqueJQueryListViewName, "listv1")
PELLWICK_DOC_NAME(MakeUniqueJQueryNavbarName, MakeUniqueJQueryNavbarName, "nbar1")
PELLWICK_DOC_NAME(MakeUniqueJQueryTextInputName, MakeUniqueJQueryTextInputName, "textin1")
PELLWICK_DOC_NAME(MakeUniqueJQueryCheckBoxName, MakeUniqueJQueryCheckBoxName, "check1")
PELLWICK_DOC_NAME(MakeUniqueJQueryRadioName, MakeUniqueJQueryRadioName, "radio1")
PELLWICK_DOC_NAME(MakeUniqueJQueryContainerName, MakeUniqueContainerName, "contain1")
